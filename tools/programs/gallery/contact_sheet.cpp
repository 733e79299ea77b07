/*
 * Shrinks pictures and lays them out in rows on pages, then renders each page to one bitmap. Add
 * places a cell as soon as it arrives and keeps the next free spot in _next, so pictures appear in
 * the order they were added. Print has the studio draw only the captions, captures that, and
 * pastes the pictures in afterwards.
 */
#include "contact_sheet.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"
#include "studio.h"

namespace {

constexpr int PAGE_WIDTH = 2000;
constexpr int PAGE_HEIGHT = 1500;
constexpr int GAP = 6;
constexpr int CAPTION_HEIGHT = 26;
// Pictures shrink by a third on a sheet, or further if they would not fit on it.
constexpr float SCALE = 2 / 3.f;
constexpr float MAX_CELL_SIDE = 1400;

void AddCaption(const Ref<Transform>& canvas, const std::string& text, glm::ivec2 topLeft, int width) {
    const Ref<TextLabel> label = GameObject::Create<RectTransform>("Caption", canvas)->AddComponent<TextLabel>();
    label->GetRect()->SetSize({width, CAPTION_HEIGHT});
    label->GetRect()->Pin(Align::TopLeft, {topLeft.x, -topLeft.y});
    label->SetWrap(false);
    label->SetAutoSize(9, 17);
    label->SetText(text);
}

}  // namespace

void ContactSheet::Add(std::string caption, const Bitmap& picture) {
    const Vec2 fullSize(picture.Width(), picture.Height());
    // A 1080x1920 picture becomes 720x1280; a 3000x1500 one would still be 2000 wide, so the side
    // limit makes it 1400x700. With sides of at most 1400, a cell and its caption fit on an empty
    // page.
    const glm::ivec2 size = glm::round(fullSize * std::min(SCALE, MAX_CELL_SIDE / std::max(fullSize.x, fullSize.y)));
    const glm::ivec2 room = size + glm::ivec2(GAP, CAPTION_HEIGHT + GAP);
    // The new row starts below the lowest cell of the page, not merely below the last one.
    if (!_pages.empty() && _next.x + room.x > PAGE_WIDTH) _next = {0, _pages.back().size.y};
    if (_pages.empty() || _next.y + room.y > PAGE_HEIGHT) {
        _pages.emplace_back();
        _next = {0, 0};
    }
    Page& page = _pages.back();
    page.cells.push_back({std::move(caption), picture.Resized(size.x, size.y), _next + GAP});
    page.size = glm::max(page.size, _next + room);
    _next.x += room.x;
}

std::vector<Bitmap> ContactSheet::Print(Studio& studio) const {
    std::vector<Bitmap> prints;
    for (const Page& page : _pages) prints.push_back(Print(page, studio));
    return prints;
}

Bitmap ContactSheet::Print(const Page& page, Studio& studio) {
    studio.Clear();
    Screen::SetSystemSize(page.size.x + GAP, page.size.y);
    const Ref<GameObject> canvas = GameObject::Create<RectTransform>("Captions");
    canvas->AddComponent<Canvas>();
    for (const Cell& cell : page.cells)
        AddCaption(canvas->transform, cell.caption, cell.topLeft + glm::ivec2(0, cell.picture.Height()),
                   cell.picture.Width());
    studio.Step();
    Bitmap print = Screen::Capture();
    Destroy(canvas);
    // The cleared run is used again, so the captions have to be gone before the next page.
    studio.Step();

    // Paste counts from the bottom: in a print 1312 high, a picture 1280 high and 6 from the top
    // goes to 26, right above its caption.
    for (const Cell& cell : page.cells)
        print.Paste(cell.picture, cell.topLeft.x, print.Height() - cell.topLeft.y - cell.picture.Height());
    return print;
}

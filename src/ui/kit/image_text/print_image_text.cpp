/*
 * Turns a number into a row of glyph cells. Start builds the row and, if the settings ask for it,
 * the printer's own pools. PrintText returns the previous cells to their pools and stacks the new
 * characters from last to first; ShowStack then walks the stack backwards and fetches a cell for
 * each. The second class uses no cells: it swaps sprites on a fixed set of images, taken from
 * Theme01 of the shared manager.
 */
#include "ui/kit/image_text/print_image_text.h"

#include <cmath>
#include <ranges>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "ui/kit/image_text/image_text_manager.h"

namespace {

const Vec2 ROW_SIZE(1000, 200);
constexpr double LARGEST_REAL = 1e15;

// Relies on the digits being numbered 0 to 9 in CharacterType: 47 gives _7.
CharacterType LastDigit(uint64_t number) { return static_cast<CharacterType>(number % 10); }

}  // namespace

void PrintImageText::Start() {
    if (!GetComponentInParent<Canvas>())
        return DebugLogger::LogError("There is No Parent Canvas, please do canvas setting.");
    CreateRow();

    const ImageTextSetting& setting = ImageTextSetting::Instance();
    const ImageTextThemeData* data = setting.ThemeData(theme);
    if (!data) return DebugLogger::LogError("Theme is None");
    if (setting.setInnerObjectPool) CreateOwnPools(*data);
    // Reached only when both a canvas and the theme's data were found; after either error above,
    // BeginPrint refuses to print.
    _isInit = true;
}

void PrintImageText::CreateRow() {
    const Ref<GameObject> row = GameObject::Create<RectTransform>("Parent", transform);
    RectOf(row)->SetSize(ROW_SIZE);
    _horizontalLayoutGroup = row->AddComponent<RowLayout>();
    _horizontalLayoutGroup->SetPadding(paddingOffset);
    _canvasGroup = row->AddComponent<CanvasGroup>();
    _canvasGroup->interactable = _canvasGroup->blocksRaycasts = false;
}

void PrintImageText::CreateOwnPools(const ImageTextThemeData& data) {
    constexpr const char* NAME = "ParentOfPools";
    if (!parentOfPools) parentOfPools = transform->Find(NAME);
    if (!parentOfPools) parentOfPools = GameObject::Create(NAME, transform)->transform;
    // Pools that already lie below the parent are adopted first, and the printer's theme is built
    // only if none of them covers it.
    for (const auto& module : parentOfPools->GetComponentsInChildren<ThemeModule>(true)) _ownPools.Adopt(*module);
    if (!_ownPools.Has(theme)) _ownPools.Build(data, parentOfPools);
}

void PrintImageText::PrintText(int value) {
    if (!BeginPrint()) return;
    // Widened before the abs, since the magnitude of the smallest int does not fit in an int.
    PushWhole(std::abs(static_cast<int64_t>(value)));
    ShowStack(value < 0);
}

void PrintImageText::PrintText(float value) {
    if (!BeginPrint()) return;
    // The cap keeps the cast to uint64_t below in range, for infinity too. As fmin prefers a
    // number to NaN, NaN also becomes the cap.
    const float magnitude = std::fmin(std::abs(value), LARGEST_REAL);
    const float whole = std::trunc(magnitude);
    const int hundredths = RoundToInt((magnitude - whole) * 100);
    _indexStack = {LastDigit(hundredths), LastDigit(hundredths / 10), CharacterType::Period};
    // Carries a fraction that rounds up to a whole: 3.999 gives 100 hundredths, so both decimals
    // are 0 and 100 / 100 raises 3 to 4, which prints "4.00".
    PushWhole(static_cast<uint64_t>(whole) + hundredths / 100);
    ShowStack(value < 0);
}

bool PrintImageText::BeginPrint() {
    if (!_isInit || theme == ImageTextTheme::None) {
        DebugLogger::LogError(_isInit ? "Please, Set 'Image Text Theme'" : "no init complete");
        return false;
    }
    HideText();
    _indexStack.clear();
    return true;
}

void PrintImageText::PushWhole(uint64_t number) {
    // The test for place 0 lets zero print one digit. With commas, 1234 is stacked as 4, 3, 2,
    // comma, 1.
    for (int place = 0; place == 0 || number > 0; ++place, number /= 10) {
        if (needComma && place > 0 && place % 3 == 0) _indexStack.push_back(CharacterType::Comma);
        _indexStack.push_back(LastDigit(number));
    }
}

void PrintImageText::ShowStack(bool negative) {
    // Governs the minus as well: without needSign, -5 prints as 5. With it, zero gets a plus.
    if (needSign) _indexStack.push_back(negative ? CharacterType::Minus : CharacterType::Plus);
    _horizontalLayoutGroup->SetAlignment(align);
    _horizontalLayoutGroup->SetSpacing(spacing);

    ImageTextPoolTable& pools =
        ImageTextSetting::Instance().setInnerObjectPool ? _ownPools : ImageTextManager::Instance();
    for (const CharacterType character : _indexStack | std::views::reverse) {
        const auto cell = pools.GetImageTextFromObjectPool(theme, character, _horizontalLayoutGroup->transform);
        // A character without a cell is left out, and the rest of the number still prints.
        if (!cell) continue;
        cell->SetImageSize(GetFontSize(character));
        _list.push_back(cell);
    }
}

void PrintImageText::HideText() {
    for (const auto& cell : _list)
        if (cell) cell->ReturnToPool();
    _list.clear();
}

void PrintImageText::ChangeAlpha(float alpha) {
    if (_canvasGroup) _canvasGroup->alpha = alpha;
}

void PrintImageText::ChangeColor(Color color) {
    for (const auto& cell : _list)
        if (cell) cell->SetColor(color);
}

Vec2 PrintImageText::GetFontSize(CharacterType character) const {
    const ImageTextThemeData* data = ImageTextSetting::Instance().ThemeData(theme);
    // A theme without an entry falls back to fontSize even when theme sizes are asked for.
    return usingImageTextSettingFontSize && data ? data->GetProperSize(character) : fontSize;
}

void PrintImageText::Release() {
    // The cells go back while their pools still stand.
    HideText();
    _ownPools.Release();
    _isInit = false;
}

// The sign is dropped. With three images, -42 fills the first two and hides the third, while 1234
// shows as 999.
void PrintImageTextWithFixedImageComponents::PrintWithFixedImageComponent(int value) {
    std::string digits = std::to_string(std::abs(static_cast<int64_t>(value)));
    if (digits.size() > printImages.size()) digits.assign(printImages.size(), '9');
    for (size_t i = 0; i < printImages.size(); ++i) {
        printImages[i]->gameObject->SetActive(i < digits.size());
        if (i >= digits.size()) continue;
        printImages[i]->SetSprite(
            ImageTextManager::Instance().GetTargetSprite(ImageTextTheme::Theme01, LastDigit(digits[i] - '0')));
    }
}

/*
 * Runs the enabled drawers once in each LateUpdate and turns their calls into pooled scene objects
 * on a canvas of its own. Each call takes the next pool element, so an element belongs to a place
 * in the order of calls, not to a particular button. A click is stored on the element when the
 * event system delivers it, and the Button call that takes that element in a later pass reports
 * it. Elements left over at the end of a pass are hidden.
 */
#include "engine/ui/immediate_gui.h"

#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

namespace {

// Catches the presses of one pooled element.
class GuiHit final : public Component, public PressHandler {
public:
    bool clicked = false;

    void OnPointerClick(PointerEvent&) override { clicked = true; }
};

}  // namespace

struct ImmediateGui::Element {
    Ref<RectTransform> rect;
    Ref<Image> box;
    Ref<TextLabel> text;
    Ref<GuiHit> hit;
};

struct ImmediateGui::State : Object {
    Ref<Canvas> canvas;
    std::vector<Element> pool;
    // Elements taken so far in this pass. Those from this index on are free.
    size_t used = 0;
    std::vector<Ref<GuiDrawer>> drawers;
    ImmediateGui* gui = nullptr;
};

namespace {

struct Holder {
    std::unique_ptr<ImmediateGui> gui;
};

}  // namespace

ImmediateGui& ImmediateGui::Current() {
    auto& holder = PerRun<Holder>();
    // The constructor is private, so std::make_unique could not reach it.
    if (!holder.gui) holder.gui.reset(new ImmediateGui());
    return *holder.gui;
}

ImmediateGui::ImmediateGui() : _state(&PerRun<State>()) {
    const Ref<GameObject> root = GameObject::Create<RectTransform>("[ImmediateGui]");
    DontDestroyOnLoad(root);
    _state->canvas = root->AddComponent<Canvas>();
    _state->canvas->sortingOrder = SORTING_ORDER;
    _state->canvas->overrideSorting = true;
    Runtime::Current().On(Phase::LateUpdate).Add(_state, [this] { Pass(); });
}

void ImmediateGui::Add(GuiDrawer& drawer) { _state->drawers.emplace_back(drawer); }

void ImmediateGui::Remove(GuiDrawer& drawer) { std::erase(_state->drawers, Ref<GuiDrawer>(drawer)); }

Vec2 ImmediateGui::ScreenSize() const { return Screen::Size(); }

void ImmediateGui::Pass() {
    _state->used = 0;
    // A copy, because OnGUI may enable or disable drawers, and Add and Remove would then change
    // the list under the loop.
    const auto drawers = _state->drawers;
    for (const Ref<GuiDrawer>& drawer : drawers)
        if (GuiDrawer* live = drawer.Get()) Guarded(typeid(*live), [&] { live->OnGUI(*this); });
    for (size_t i = 0; i < _state->pool.size(); ++i) {
        Element& element = _state->pool[i];
        // An element that went unused loses its click, so that it cannot surface when a later pass
        // needs that many elements again.
        element.hit->clicked = element.hit->clicked && i < _state->used;
        element.rect->gameObject->SetActive(i < _state->used);
    }
}

// Takes the next element, growing the pool by one when it runs out. The reference holds only until
// a later call, since growing may move the pool.
ImmediateGui::Element& ImmediateGui::Next(const GuiRect& rect) {
    if (_state->used == _state->pool.size()) {
        Element element;
        const Ref<GameObject> object = GameObject::Create<RectTransform>("Element", _state->canvas->transform);
        element.rect = RectOf(*object);
        element.box = object->AddComponent<Image>();
        element.hit = object->AddComponent<GuiHit>();
        const Ref<GameObject> label = GameObject::Create<RectTransform>("Text", object->transform);
        element.text = label->AddComponent<TextLabel>();
        const Ref<RectTransform> labelRect = RectOf(*label);
        labelRect->SetAnchors({0, 0}, {1, 1});
        labelRect->SetOffsets({6, 2}, {-6, -2});
        _state->pool.push_back(element);
    }
    Element& element = _state->pool[_state->used++];
    element.rect->gameObject->SetActive(true);
    element.rect->SetAnchors({0, 1}, {0, 1});
    element.rect->SetPivot({0, 1});
    element.rect->SetSizeDelta({rect.width, rect.height});
    // GuiRect counts y downwards from the top and the anchored position counts it upwards, so y =
    // 40 becomes -40.
    element.rect->SetAnchoredPosition({rect.x, -rect.y});
    // The element may have served as a button or label in the last pass. All that shows or catches
    // touches is switched off here, and the caller turns on what it needs.
    element.box->color = Color::CLEAR;
    element.box->raycastTarget = false;
    element.text->gameObject->SetActive(false);
    return element;
}

void ImmediateGui::Box(const GuiRect& rect, Color color) { Next(rect).box->color = color; }

namespace {

void Write(TextLabel& label, std::string_view text, const GuiTextStyle& style) {
    label.gameObject->SetActive(true);
    label.SetText(text);
    label.SetFontSize(style.size);
    label.SetAlignment(style.alignment);
    label.SetWrap(style.wrap);
    label.SetRichText(false);
    label.color = style.color;
}

}  // namespace

void ImmediateGui::Label(const GuiRect& rect, std::string_view text, const GuiTextStyle& style) {
    Write(*Next(rect).text, text, style);
}

bool ImmediateGui::Button(const GuiRect& rect, std::string_view text, const GuiTextStyle& style) {
    Element& element = Next(rect);
    element.box->color = Color{0.3f, 0.33f, 0.42f, 0.95f};
    element.box->raycastTarget = true;
    Write(*element.text, text, style);
    // Clears the flag as it reads it, so one click is reported once.
    return std::exchange(element.hit->clicked, false);
}

// Borrows the next element to measure with, then hides it and gives it back, so the count of used
// elements ends as it began. The label's side offsets apply here too: at a width of 200 the text
// has 188. The click flag stays untouched for the call that takes the element next.
float ImmediateGui::TextHeight(std::string_view text, float width, const GuiTextStyle& style) {
    Element& element = Next({0, 0, width, 1});
    Write(*element.text, text, style);
    element.text->gameObject->SetActive(false);
    const float height = element.text->PreferredHeight();
    element.rect->gameObject->SetActive(false);
    --_state->used;
    return height;
}

void GuiDrawer::OnEnable() { ImmediateGui::Current().Add(*this); }

void GuiDrawer::OnDisable() { ImmediateGui::Current().Remove(*this); }

/*
 * Builds controls out of plain elements: buttons, switches, sliders, dropdowns, text fields and
 * scroll areas. Control makes the object with its touch area, Surface gives it a face, and the
 * control's links are then filled with the parts. Where a widget's `inside` is set, later children
 * land there instead of on the control itself, which is how buttons take icons and labels and
 * scroll areas take content.
 */
#include "content/kit/ui/controls.h"

#include "engine/ui/controls/back_key.h"

namespace ui {
namespace {

constexpr float PRESS_DEPTH = 8;
constexpr float FIELD_HEIGHT = 80;
constexpr int DROPDOWN_ORDER = 30000;
// Far past every edge of the screen, wherever the dropdown is.
constexpr float DROPDOWN_COVER = 8000;

template <class T>
Widget<T> Control(Parent parent, std::string name, Vec2 size) {
    const Widget<T> control = Make<T>(parent, std::move(name)).Size(size.x, size.y);
    control.template Add<TouchArea>()->minTouchLength = MIN_TOUCH_LENGTH;
    return control;
}

template <class T>
Widget<Image> Surface(const Widget<T>& control, std::string_view sprite) {
    const Widget<Image> surface = Picture(control, sprite).Named("Face").Stretch();
    control->targetGraphic = surface;
    return surface;
}

// Three stacked plates: an outline, a darker shade inset by 4, and the colour inset by 9 at the
// top, which leaves a strip of shade 5 units high there. Radii shrink with the insets, so the rim
// stays even.
Widget<Image> SwitchSide(Parent parent, Color color, Align knobSide) {
    const Widget<Image> side = Plate(parent, INK, 30).Stretch();
    Plate(side, Shade(color, 0.2f), 26).Stretch(4);
    Plate(side, color, 24).Stretch({4, 9, 4, 4});
    Icon(side, "Knob", 68).Pin(knobSide, knobSide == Align::Left ? -2 : 2);
    return side;
}

Ref<Toggle> DropdownRow(Ref<Transform> parent) {
    // A row is built while its list is closed, so it awakes with its links filled.
    const Widget<Toggle> row = Control<Toggle>(parent, "Option", {0, FIELD_HEIGHT}).Fill();
    row->shownWhenOn = Plate(row, Highlight(YELLOW, 0.45f), 18).Stretch({0, 4});
    row->targetGraphic = Label(row, "").Stretch({16, 0});
    return row;
}

// Nests a scroll area, a masking viewport and the content. The fitter lets the content grow along
// the scroll axis only.
template <class LayoutType>
Widget<ScrollRect> ScrollArea(Parent parent, Axis axis, float gap) {
    Widget<ScrollRect> area = Make<ScrollRect>(parent, "Scroll");
    const auto viewport = Make<RectMask>(area, "Viewport").Stretch().Solid();
    const auto content = Make<LayoutType>(viewport, "Content").Stretch().Gap(gap);
    const Ref<ContentSizeFitter> fitter = content.template Add<ContentSizeFitter>();
    area->horizontal = fitter->fitWidth = axis == AXIS_X;
    area->vertical = fitter->fitHeight = axis == AXIS_Y;
    content.Pivot(axis == AXIS_X ? Align::Left : Align::Top);
    // A column hangs from the top edge at full width, anchors (0, 1) to (1, 1); a row starts at
    // the left edge at full height, (0, 0) to (0, 1). With the pivot on that edge, content grows
    // away from it.
    content.rect->SetAnchors({0, axis == AXIS_X ? 0 : 1}, {axis == AXIS_X ? 0 : 1, 1});
    area->viewport = viewport;
    area->content = area.inside = content.rect;
    return area;
}

}  // namespace

Widget<Button> PushButton(Parent parent, std::string_view sprite) {
    Widget<Button> button = Control<Button>(parent, "Button", {260, 100});
    const Widget<Image> face = Surface(button, sprite);
    face.Add<RowLayout>();
    // Only the face sinks; the touch area on the button stays where it is. Being `inside` too, the
    // face carries its children down with it.
    button->sinkingPart = button.inside = face.rect;
    button->sinkDepth = PRESS_DEPTH;
    return button.Gap(8).Pad({18, 4, 18, 4 + BUTTON_LIP});
}

// Relies on Surface having made the target graphic an Image, so it is meant for buttons that come
// from PushButton.
Ref<Image> FaceOf(const Widget<Button>& button) { return button->targetGraphic.As<Image>(); }

Widget<Button> TextButton(Parent parent, const Words& words, std::string_view sprite) {
    const Widget<Button> button = PushButton(parent, sprite);
    Label(button, words, NUMBER.Sized(38));
    return button;
}

Widget<Button> IconButton(Parent parent, std::string_view icon, std::string_view sprite, float size) {
    const Widget<Button> button = PushButton(parent, sprite).Size(size, size);
    Icon(button, icon, size * 0.66f);
    return button;
}

Captioned<Button> PriceButton(Parent parent, std::string_view icon, const Words& price, std::string_view sprite) {
    const Widget<Button> button = PushButton(parent, sprite).Size(220, 88);
    // Braces evaluate left to right, so the icon is made first and stands before the price in the
    // row.
    return {button, Icon(button, icon, 52), Label(button, price, NUMBER.Sized(36))};
}

Widget<Button> CloseButton(Parent parent) {
    const Widget<Button> button = PushButton(parent, "Btn_Red").Named("Close").Size(80, 84);
    button.Add<BackKeyTarget>();
    Icon(button, "Cross", 48);
    return button;
}

Ref<Button> Tappable(const Node& node) {
    const Ref<Button> button = node.Add<Button>();
    button->targetGraphic = node.rect->GetComponent<Graphic>();
    // A node without a graphic gets a touch area to catch taps. That is not made the target
    // graphic, as it has nothing to darken.
    const Ref<Graphic> area = button->targetGraphic ? button->targetGraphic : Ref<Graphic>(node.Add<TouchArea>());
    area->raycastTarget = true;
    area->minTouchLength = MIN_TOUCH_LENGTH;
    return button;
}

void HideOnClick(const Ref<Button>& button, const Ref<GameObject>& object) {
    button->onClick.Add(object, [object] { object->SetActive(false); });
}

Widget<Toggle> Switch(Parent parent, bool on) {
    const Widget<Toggle> toggle = Control<Toggle>(parent, "Switch", {124, 60});
    toggle->shownWhenOn = SwitchSide(toggle, GREEN, Align::Right).Named("On");
    toggle->shownWhenOff = SwitchSide(toggle, GRAY, Align::Left).Named("Off");
    // Set once both sides are linked, and without telling listeners.
    toggle->SetIsOnWithoutNotify(on);
    return toggle;
}

Widget<Toggle> Checkbox(Parent parent, bool on) {
    const Widget<Toggle> toggle = Control<Toggle>(parent, "Checkbox", {60, 60});
    Surface(toggle, "Balloon")->borderScale = 0.75f;
    const Widget<Image> tick = Plate(toggle, GREEN, 16).Stretch(3);
    Icon(tick, "Check", 48);
    // There is no part for off: the bare face shows then.
    toggle->shownWhenOn = tick;
    toggle->SetIsOnWithoutNotify(on);
    return toggle;
}

Widget<Slider> SliderBar(Parent parent, Color color, float value) {
    constexpr float KNOB = 60;
    const Widget<Slider> slider = Gauge(parent, color, value).Named("Slider").Height(32).Solid();
    // Gauge puts the slider on the track image, so that image takes the touches; at 32 units high
    // it needs the longer touch length.
    slider->GetComponent<Graphic>()->minTouchLength = MIN_TOUCH_LENGTH;
    // The travel is inset by 20, a third of the knob and not half, so a knob centred on its end
    // reaches 10 past the bar.
    const Widget<Image> knob = Icon(Box(slider, "KnobTravel").Stretch({KNOB / 3, 0}), "Knob", KNOB);
    slider->handleRect = knob;
    slider->targetGraphic = knob;
    return slider;
}

Widget<Dropdown> DropdownBox(Parent parent) {
    const Widget<Dropdown> box = Control<Dropdown>(parent, "Dropdown", {320, FIELD_HEIGHT});
    Surface(box, "Btn_Cream2");
    // The chevron takes 40 + 18 = 58 units on the right, so 62 leaves a gap of 4.
    box->captionText = Label(box, "").Stretch({18, 4, 62, 4 + BUTTON_LIP});
    Icon(box, "Chevron", 40).Pin(Align::Right, -18, BUTTON_LIP / 2);

    const auto popup = Make<Canvas>(box, "Popup").Stretch({0, -4}).Hidden();
    popup->overrideSorting = true;
    popup->sortingOrder = DROPDOWN_ORDER;
    // A tap beside the list closes it, and so does the back key.
    Box(popup, "Cover").Size(DROPDOWN_COVER, DROPDOWN_COVER).Solid().Add<BackKeyTarget>();
    // Built after the cover, so the list lies over it and gets its own taps.
    const auto list = ScrollColumn(popup, 0).On("Balloon").Pad({6, 4});
    list->viewport->Stretch(6);
    list->movementType = ScrollMovement::Clamped;

    // A row that is cut in half shows that there are more.
    box->maxListHeight = FIELD_HEIGHT * 5.7f;
    box->popup = popup;
    box->list = list;
    box->buildRow = DropdownRow;
    return box;
}

Widget<InputField> TextField(Parent parent, const Words& placeholder) {
    const Widget<InputField> field = Control<InputField>(parent, "TextField", {440, FIELD_HEIGHT});
    Surface(field, "Balloon");
    const auto line = Make<RectMask>(field, "Line").Stretch({22, 6});
    field->placeholder = Label(line, placeholder, BODY.In(TAUPE).To(Align::Left)).Named("Placeholder").Stretch();
    const Widget<TextLabel> text = Label(line, "", BODY.To(Align::Left)).Stretch();
    // Equal limits undo the shrinking that Label sets up, so the text keeps its size however much
    // is typed.
    text->SetAutoSize(BODY.size, BODY.size);
    // Markup that a player types shows as typed.
    text->SetRichText(false);
    field->textLabel = text;
    field->caret = Plate(text, BLUE, 2).Named("Caret").Size(4, 40).Pin(Align::Left);
    return field;
}

Widget<ScrollRect> ScrollColumn(Parent parent, float gap) { return ScrollArea<ColumnLayout>(parent, AXIS_Y, gap); }

Widget<ScrollRect> ScrollRow(Parent parent, float gap) { return ScrollArea<RowLayout>(parent, AXIS_X, gap); }

}  // namespace ui

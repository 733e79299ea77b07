/*
 * Builds the elements that show things: canvases, layouts, pictures, labels and gauges. A function
 * makes an object under the given parent and hands back a widget to adjust further. Larger
 * elements are put together from smaller ones: Picture is under icons, plates and gauges, and Row
 * under balloons, tags and amounts. Later calls override earlier ones, so the size a picture
 * starts with is often replaced at once.
 */
#include "content/kit/ui/elements.h"

#include "content/kit/sprites.h"
#include "engine/core/time.h"
#include "ui/kit/locale/font_change_listener.h"
#include "ui/kit/locale/locale_info.h"

namespace ui {
namespace {

constexpr float METRES_PER_UNIT = TextLabel::WORLD_UNITS_PER_LABEL_UNIT;
// Label text shrinks to fit, at most to half its size: 38 down to 19.
constexpr float SMALLEST_TEXT_SHARE = 0.5f;
constexpr float GAUGE_RIM = 4;
// The shortest that a gauge's fill gets, so that its ends stay round.
constexpr float GAUGE_STUB = 28;

// Turns its object clockwise, also while the game is paused.
class Spin final : public Component {
public:
    void Update() override { transform->Rotate({0, 0, -DEGREES_PER_SECOND * Time::UnscaledDelta()}); }

private:
    static constexpr float DEGREES_PER_SECOND = 18;
};

template <class T>
Widget<T> Fitted(Widget<T> widget) {
    const Ref<ContentSizeFitter> fitter = widget.template Add<ContentSizeFitter>();
    fitter->fitWidth = fitter->fitHeight = true;
    return widget;
}

Widget<Image> GaugeTrack(Parent parent) { return Picture(parent, "GaugeTrack").Named("Gauge").Size(360, 40); }

Widget<Image> Filled(Widget<Image> image, FillMethod method, float amount) {
    image->type = ImageType::Filled;
    image->fillMethod = method;
    image->fillAmount = amount;
    return image.Named("Fill");
}

}  // namespace

Widget<Canvas> ScreenCanvas(Parent parent, std::string name, int sortingOrder) {
    const Widget<Canvas> canvas = Make<Canvas>(parent, std::move(name));
    canvas->sortingOrder = sortingOrder;
    canvas->overrideSorting = true;
    canvas.Add<CanvasScaler>();
    return canvas.Stretch();
}

Widget<Canvas> WorldCanvas(Parent parent, std::string name, Vec2 size, int sortingOrder) {
    const Widget<Canvas> canvas = Make<Canvas>(parent, std::move(name));
    canvas->renderMode = RenderMode::World;
    canvas->sortingOrder = sortingOrder;
    return canvas.Size(size.x, size.y).Scaled(METRES_PER_UNIT);
}

Widget<SafeArea> SafePanel(Parent parent) { return Make<SafeArea>(parent, "SafeArea").Stretch(); }

Widget<RectTransform> Box(Parent parent, std::string name) {
    const Node node(parent, std::move(name));
    return {node, node.rect};
}

// It has no size of its own and takes up the room left over in a row or column.
Widget<RectTransform> Spacer(Parent parent) { return Box(parent, "Spacer").Size(0, 0).Grow(); }

Widget<RowLayout> Row(Parent parent, float gap) { return Fitted(Make<RowLayout>(parent, "Row")).Gap(gap); }

Widget<ColumnLayout> Column(Parent parent, float gap) { return Fitted(Make<ColumnLayout>(parent, "Column")).Gap(gap); }

Widget<GridLayout> Grid(Parent parent, int columns, Vec2 cellSize, float gap) {
    const Widget<GridLayout> grid = Fitted(Make<GridLayout>(parent, "Grid")).Gap(gap);
    grid->SetColumns(columns);
    grid->SetCellSize(cellSize);
    return grid;
}

Widget<Image> Picture(Parent parent, std::string_view sprite) {
    const Widget<Image> image = Make<Image>(parent, sprite.empty() ? "Picture" : std::string(sprite)).On(sprite);
    // Comes after the sprite is set, as the size is taken from it.
    image->SetNativeSize();
    return image;
}

Widget<Image> Icon(Parent parent, std::string_view sprite, float size) {
    const Widget<Image> icon = Picture(parent, sprite).Named("Icon").Size(size, size);
    icon->preserveAspect = true;
    return icon;
}

Widget<Image> Plate(Parent parent, Color color, float cornerRadius) {
    const Widget<Image> plate = Picture(parent, "Round").Named("Plate").Tinted(color);
    // Scaling the sprite's border by this ratio draws its corners at `cornerRadius`; at
    // ROUND_RADIUS the scale is 1.
    plate->borderScale = cornerRadius / ROUND_RADIUS;
    return plate;
}

Widget<Image> Divider(Parent parent) { return Plate(parent, SAND, 2).Named("Divider").Height(4).Fill(); }

// The empty name leaves a plain rectangle of colour. Solid makes it catch taps before they reach
// what lies behind.
Widget<Image> Dim(Parent parent, float alpha) {
    return Picture(parent, "").Named("Dim").Tinted(DUSK.WithAlpha(alpha)).Stretch().Solid();
}

Widget<Image> Rays(Parent parent, float size, Color color) {
    const Widget<Image> rays = Picture(parent, "Rays").Size(size, size).Tinted(color).At(0, 0);
    rays.Add<Spin>();
    return rays;
}

Widget<Image> Badge(Parent parent) { return Picture(parent, "Badge").Size(34, 34).At(Align::TopRight, -8, -8); }

Widget<RowLayout> Balloon(Parent parent) {
    constexpr float TAIL_LENGTH = 17, TAIL_OVERLAP = 7;
    const Widget<RowLayout> balloon = Row(parent, 6).Named("Balloon").On("Balloon").Pad({18, 12});
    // The tail hangs by its top from the bottom edge, raised 7 units into the balloon so that no
    // gap shows.
    Picture(balloon, "BalloonTail").Pin(Align::Bottom, 0, TAIL_OVERLAP).Pivot(Align::Top);
    // Lifted by the tail's length, which leaves room for the tail between the balloon and the
    // parent's point.
    return balloon.At(0, TAIL_LENGTH).Pivot(Align::Bottom);
}

Widget<TextLabel> Label(Parent parent, const Words& words, const TextStyle& style) {
    const Widget<TextLabel> label = Fitted(Make<TextLabel>(parent, "Label")).Tinted(style.color);
    label->SetAutoSize(style.size * SMALLEST_TEXT_SHARE, style.size);
    label->SetAlignment(style.alignment);
    label->SetWrap(false);
    if (style.outlined) {
        label->SetOutline(INK);
        label->SetShadow(INK, {0, -0.07f});
    }
    label.Add<FontChangeListener>()->label = label;
    // A key is left to the locale component, which is given the label to fill; other text is set
    // as it stands.
    if (words.isKey) {
        const Ref<LocaleInfoForTMP> locale = label.Add<LocaleInfoForTMP>();
        locale->label = label;
        locale->localeKey = words.text;
    } else {
        label->SetText(words.text);
    }
    return label;
}

Widget<TextLabel> Paragraph(Parent parent, const Words& words, const TextStyle& style) {
    // Label keeps to one line, so a paragraph needs a set width for its lines to break at, and
    // wrapping turned on afterwards.
    const Widget<TextLabel> paragraph = Label(parent, words, style).Named("Paragraph").Width(480).Wide();
    paragraph->SetWrap(true);
    return paragraph;
}

Widget<TextLabel> Tag(Parent parent, const Words& words, Color color) {
    const Widget<RowLayout> pill = Row(parent).Named("Tag").On("Pill", color).Pad({18, 4, 18, 9});
    // Pairs the pill's object with the label's component: placing the widget moves the pill, while
    // `->` reaches the text.
    return {pill, Label(pill, words, CAPTION)};
}

Captioned<RowLayout> Amount(Parent parent, std::string_view icon, const Words& value, float textSize) {
    const Widget<RowLayout> row = Row(parent, textSize / 4).Named("Amount");
    // At a text size of 40 the gap is 10 and the icon 56. The icon is made first, so it comes
    // before the value.
    return {row, Icon(row, icon, textSize * 1.4f), Label(row, value, NUMBER.Sized(textSize))};
}

Captioned<Image> CounterPill(Parent parent, std::string_view icon, const Words& value, Vec2 size) {
    const Widget<Image> pill = Plate(parent, DUSK.WithAlpha(0.7f), size.y / 2).Named("Counter").Size(size.x, size.y);
    // At a height of 60 the icon is 75, taller than the pill, and the text starts 60 units in.
    return {pill, Icon(pill, icon, size.y * 1.25f).At(Align::Left, size.y * 0.3f),
            Label(pill, value, NUMBER.Sized(size.y * 0.66f)).Stretch({size.y, 0, size.y * 0.3f, 0})};
}

Widget<Slider> Gauge(Parent parent, Color color, float value) {
    const Widget<Image> track = GaugeTrack(parent);
    // Travel starts 28 units late and the fill reaches back by as much, so an empty gauge still
    // shows a stub. On a track of 360, Travel is 360 - 32 - 4 = 324 wide: half full is 162 + 28 =
    // 190, and full is 352, the track less its rims.
    const auto travel = Box(track, "Travel").Stretch({GAUGE_RIM + GAUGE_STUB, GAUGE_RIM, GAUGE_RIM, GAUGE_RIM});
    // The slider goes on the track itself, so sizing the gauge sizes the track.
    const Widget<Slider> gauge(track, track.Add<Slider>());
    gauge->fillRect = Picture(travel, "GaugeFill").Named("Fill").Tinted(color).Stretch({-GAUGE_STUB, 0, 0, 0});
    gauge->SetValueWithoutNotify(value);
    return gauge;
}

// Unlike Gauge, it cuts the fill off instead of resizing it, so there is no stub at 0 and the cut
// end is not round.
FillGauge BarGauge(Parent parent, Color color, float amount) {
    const Widget<Image> track = GaugeTrack(parent);
    return {track,
            Filled(Picture(track, "GaugeFill").Tinted(color).Stretch(GAUGE_RIM), FillMethod::LeftToRight, amount)};
}

FillGauge RingGauge(Parent parent, float size, Color color, float amount) {
    const Widget<Image> track = Icon(parent, "Disc", size).Named("Gauge").Tinted(INK);
    const float rim = size * 0.05f;
    // This ring is the empty part that shows under the fill. Both are inset by a twentieth, 5
    // units at a size of 100, which leaves a rim of the disc.
    Picture(track, "Ring").Tinted(PLUM).Stretch(rim);
    const Widget<Image> fill = Picture(track, "Ring").Tinted(color).Stretch(rim);
    return {track, Filled(fill, FillMethod::Clockwise, amount)};
}

}  // namespace ui

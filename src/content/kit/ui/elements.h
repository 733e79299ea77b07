// The words for what only shows: canvases, layouts, pictures, text and gauges.
#pragma once

#include "content/kit/ui/skin.h"
#include "content/kit/ui/widget.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/text_label.h"

namespace ui {

// An overlay that holds 720 x 1280 on any screen. Under another canvas it fills its parent and keeps its own order.
Widget<Canvas> ScreenCanvas(Parent parent, std::string name, int sortingOrder = 0);
// In its object's x-y plane, seen from -z, a hundred units to the metre.
Widget<Canvas> WorldCanvas(Parent parent, std::string name, Vec2 size, int sortingOrder = 0);
// Fills its parent but for notches and gesture bars.
Widget<SafeArea> SafePanel(Parent parent);

// An empty rectangle of 100 x 100.
Widget<RectTransform> Box(Parent parent, std::string name = "Box");
// Takes up the spare length of a row or column.
Widget<RectTransform> Spacer(Parent parent);
// These are as large as their content, which they centre, until they are given a size.
Widget<RowLayout> Row(Parent parent, float gap = 12);
Widget<ColumnLayout> Column(Parent parent, float gap = 16);
Widget<GridLayout> Grid(Parent parent, int columns, Vec2 cellSize, float gap = 12);

// A sprite at its own size. With an empty name it is a plain rectangle.
Widget<Image> Picture(Parent parent, std::string_view sprite);
// A sprite that keeps its proportions in a square. Leave the name empty where code sets the sprite.
Widget<Image> Icon(Parent parent, std::string_view sprite, float size = 64);
Widget<Image> Plate(Parent parent, Color color, float cornerRadius = 20);
// A thin line across a column.
Widget<Image> Divider(Parent parent);
// Darkens its parent and stops touches.
Widget<Image> Dim(Parent parent, float alpha = 0.66f);
// Slowly turning light, to put behind a prize.
Widget<Image> Rays(Parent parent, float size, Color color = YELLOW);
// The red dot on its parent's top right corner.
Widget<Image> Badge(Parent parent);
// A row in a speech balloon, whose tail points down at its position.
Widget<RowLayout> Balloon(Parent parent);

// A label's first text: a literal, or Key("SETTING_TITLE") to follow the player's language. Where code writes the text,
// give a literal: a key is applied at the label's first frame, over whatever was written before.
struct Words {
    std::string text;
    bool isKey = false;

    Words(const char* literal) : text(literal) {}
    Words(std::string literal, bool isKey = false) : text(std::move(literal)), isKey(isKey) {}
};

inline Words Key(std::string_view key) { return {std::string(key), true}; }

struct TextStyle {
    float size;
    Color color;
    bool outlined = false;
    Align alignment = Align::Center;

    constexpr TextStyle Sized(float points) const { return {points, color, outlined, alignment}; }
    constexpr TextStyle In(Color other) const { return {size, other, outlined, alignment}; }
    constexpr TextStyle To(Align side) const { return {size, color, outlined, side}; }
};

// Outlined, for any background.
inline constexpr TextStyle TITLE{48, WHITE, true};
inline constexpr TextStyle NUMBER{40, WHITE, true};
inline constexpr TextStyle CAPTION{26, WHITE, true};
// For cream and white.
inline constexpr TextStyle HEADING{36, BROWN};
inline constexpr TextStyle BODY{29, BROWN};
inline constexpr TextStyle NOTE{24, TAUPE};

// One line, as large as its text. Its letters shrink where it is given less room.
Widget<TextLabel> Label(Parent parent, const Words& words, const TextStyle& style = BODY);
// Wrapped text that is as wide as its row or column allows and as high as it needs. Given a height, its letters shrink.
Widget<TextLabel> Paragraph(Parent parent, const Words& words, const TextStyle& style = BODY);
// A short text on a coloured pill, such as "NEW" or "-20%".
Widget<TextLabel> Tag(Parent parent, const Words& words, Color color = RED);

// A widget with an icon and a text that code may change.
template <class T>
struct Captioned {
    Widget<T> root;
    Widget<Image> icon;
    Widget<TextLabel> text;
};

// An icon with a number beside it.
Captioned<RowLayout> Amount(Parent parent, std::string_view icon, const Words& value, float textSize = NUMBER.size);
// A dark pill for the HUD, with its icon over the left end.
Captioned<Image> CounterPill(Parent parent, std::string_view icon, const Words& value, Vec2 size = {180, 48});

// A bar of 360 x 40 that code fills through its Slider.
Widget<Slider> Gauge(Parent parent, Color color = GREEN, float value = 0);
// The same look, for code that sets an image's `fillAmount`.
struct FillGauge {
    Widget<Image> root, fill;
};
FillGauge BarGauge(Parent parent, Color color = GREEN, float amount = 0);
FillGauge RingGauge(Parent parent, float size, Color color = GREEN, float amount = 0);

}  // namespace ui

// The words for what the player works. However small it is drawn, a control catches touches over 80 x 80.
#pragma once

#include "content/kit/ui/elements.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/toggle.h"

namespace ui {

inline constexpr float MIN_TOUCH_LENGTH = 80;

// A thick-bottomed button of 260 x 100 that presses down. Its children go on its face, in a row.
Widget<Button> PushButton(Parent parent, std::string_view sprite = "Btn_Green");
// The image that shows the button's sprite, for code that swaps it.
Ref<Image> FaceOf(const Widget<Button>& button);
Widget<Button> TextButton(Parent parent, const Words& words, std::string_view sprite = "Btn_Green");
// A square one.
Widget<Button> IconButton(Parent parent, std::string_view icon, std::string_view sprite = "Btn_Cream", float size = 96);
Captioned<Button> PriceButton(Parent parent, std::string_view icon, const Words& price,
                              std::string_view sprite = "Btn_Green2");
// Named "Close". The back key taps it whenever a tap would reach it.
Widget<Button> CloseButton(Parent parent);
// Makes a button of any widget. Its picture, if it has one, darkens while pressed.
Ref<Button> Tappable(const Node& node);
// For a button that needs no code behind it.
void HideOnClick(const Ref<Button>& button, const Ref<GameObject>& object);

Widget<Toggle> Switch(Parent parent, bool on = false);
Widget<Toggle> Checkbox(Parent parent, bool on = false);
Widget<Slider> SliderBar(Parent parent, Color color = BLUE, float value = 0);
Widget<Dropdown> DropdownBox(Parent parent);
Widget<InputField> TextField(Parent parent, const Words& placeholder);

// Give these a size. Their children go into the content, a column or a row that grows with them.
Widget<ScrollRect> ScrollColumn(Parent parent, float gap = 12);
Widget<ScrollRect> ScrollRow(Parent parent, float gap = 12);

}  // namespace ui

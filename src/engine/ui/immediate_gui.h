// Labels, boxes and buttons that a component states anew every frame, drawn above every canvas and hit-tested with the
// same pointer as the rest of the interface.
//
//     class Meter : public GuiDrawer {
//         void OnGUI(ImmediateGui& gui) override {
//             gui.Box({0, 0, 200, 40}, Color::BLACK.WithAlpha(0.5f));
//             if (gui.Button({0, 40, 200, 60}, "Reset")) Reset();
//         }
//     };
#pragma once

#include <string_view>

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"

class ImmediateGui;

// Rectangles are screen pixels from the top left, as x, y, width, height.
struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct GuiTextStyle {
    float size = 20;
    Color color = Color::WHITE;
    Align alignment = Align::TopLeft;
    bool wrap = false, bold = false;
};

// A component that draws in the pass. The pass exists only while one is enabled, and costs nothing otherwise.
class GuiDrawer : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnGUI(ImmediateGui& gui) = 0;
};

class ImmediateGui {
public:
    // Far in front of every canvas of the game.
    static constexpr int SORTING_ORDER = 32'000;

    void Box(const GuiRect& rect, Color color);
    void Label(const GuiRect& rect, std::string_view text, const GuiTextStyle& style = {});
    // Whether it was pressed since the last pass.
    bool Button(const GuiRect& rect, std::string_view text, const GuiTextStyle& style = {.alignment = Align::Center});
    // The height that the text needs at the width.
    float TextHeight(std::string_view text, float width, const GuiTextStyle& style);
    Vec2 ScreenSize() const;

    static ImmediateGui& Current();
    void Add(GuiDrawer& drawer);
    void Remove(GuiDrawer& drawer);

private:
    struct Element;

    ImmediateGui();
    void Pass();
    Element& Next(const GuiRect& rect);

    friend ImmediateGui& PerRunGui();
    struct State;
    State* _state;
};

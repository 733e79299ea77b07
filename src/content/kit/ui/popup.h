#pragma once

#include "content/kit/ui/controls.h"

namespace ui {

struct PopupOptions {
    float width = 620;
    // Of the title band.
    float bandHeight = 112;
    bool hasClose = true;
    // Leave this off where code animates the window itself.
    bool popsIn = true;
    // The close button deactivates the root, with no code behind it.
    bool closesItself = false;
    // In the HUD's host, the close button comes a moment after the popup shows.
    bool closeComesLater = true;
};

struct Popup {
    // Fills its parent, which must be a canvas or lie under one.
    Widget<RectTransform> root;
    Widget<Image> dim;
    // The panel, which is as high as its body needs.
    Widget<ColumnLayout> window;
    Widget<TextLabel> title;
    // Empty without one.
    Widget<Button> close;
    // A padded column for the content.
    Widget<ColumnLayout> body;
};

// A cream panel with a coloured title band, in the middle of a dimmed screen.
Popup PopupFrame(Parent parent, std::string name, const Words& title, Color band = ORANGE, PopupOptions options = {});

// Makes a widget grow into place, with an overshoot, each time it is shown.
void PopIn(const Node& node);

// A white row that spans its column: one entry of a list.
Widget<RowLayout> CardRow(Parent parent);

}  // namespace ui

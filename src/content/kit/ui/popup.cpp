/*
 * Assembles the popup frame from the kit's widgets: a root stretched over its parent, a dim inside
 * it, and a column window whose band and body stack with no gap. The parts come back in a Popup,
 * so a caller fills the body and the window grows with it.
 */
#include "content/kit/ui/popup.h"

#include "engine/tween/tweens.h"

namespace ui {
namespace {

// Runs on unscaled time, as some popups stop the game.
class GrowOnShow final : public Component {
public:
    void OnEnable() override {
        _tween = Tweens::Scale(transform, 1, SECONDS).From(START_SCALE).Eased(Ease::OutBack).Unscaled();
    }
    void OnDisable() override { _tween.Kill(); }

private:
    static constexpr float SECONDS = 0.25f;
    static constexpr float START_SCALE = 0.6f;

    Tween _tween;
};

}  // namespace

Popup PopupFrame(Parent parent, std::string name, const Words& title, Color band, PopupOptions options) {
    Popup popup;
    popup.root = Box(parent, std::move(name)).Stretch();
    popup.dim = Dim(popup.root);
    // On goes before Solid, because Solid looks for a graphic to take the touches and adds a
    // TouchArea when it finds none.
    popup.window = Column(popup.root, 0).Named("Window").Width(options.width).On("Panel").Solid();
    if (options.popsIn) PopIn(popup.window);

    const Widget<Image> header = Picture(popup.window, "").Named("Band").Height(options.bandHeight).Fill();
    header->SetSprite(BandSprite(band));
    // The margin is the same on both sides to keep the title centred: with a close button, 620 - 2
    // x 78 leaves it 464.
    const float side = options.hasClose ? 78 : 32;
    popup.title = Label(header, title, TITLE).Named("Title").Stretch({side, 8, side, 18});
    popup.body = Column(popup.window, 20).Named("Body").Fill().Pad({34, 24, 34, 46});

    if (options.hasClose) popup.close = CloseButton(popup.window).At(Align::TopRight, -24, -22);
    if (options.hasClose && options.closesItself) HideOnClick(popup.close, popup.root);
    return popup;
}

void PopIn(const Node& node) { node.Add<GrowOnShow>(); }

Widget<RowLayout> CardRow(Parent parent) {
    return Row(parent, 16).Named("Card").On("Card").Fill().Pad({20, 16, 20, 21});
}

}  // namespace ui

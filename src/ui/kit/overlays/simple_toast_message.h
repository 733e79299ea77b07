#pragma once

#include "engine/engine.h"
#include "engine/render/assets.h"
#include "engine/text/font_asset.h"

class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class TextLabel;

// A short notice that rises, stays two seconds and goes, and stops no touches. A new one replaces the last.
namespace SimpleToastMessage {
// `done` is not called for a toast that is replaced. Without an order, that of the settings holds.
void Show(std::string_view message, Callback<> done = {}, std::optional<int> sortingOrder = {});
// For a notice about the world, with no screen open to speak about: it rests lower and narrower, clear of the top bar
// and of the columns of buttons at the sides.
void ShowOverTheWorld(std::string_view message);
void SetFont(FontHandle fontAsset, std::optional<TextMaterial> fontMaterial);
}  // namespace SimpleToastMessage

struct SimpleToastMessageSettings {
    static constexpr const char* PATH = "Varnholt/SimpleToastMessageSettings";

    // Without one, the view keeps its own.
    SpritePtr bgSprite;
    Color bgColor = Color::BLACK.WithAlpha(0.5f);
    Vec2 posOffset{0};
    FontHandle fontAsset;
    std::optional<TextMaterial> fontMaterial;
    int sortingOrder = 20;
    bool useAutoSizing = false;
    float fontSizeMin = 18, fontSizeMax = 36;
};

// The strip that moves.
class SimpleToastMessageItemView : public Component {
public:
    // How far the strip rises above where it comes from to where it stays, and further as it goes.
    static constexpr float REST_Y = 50, GONE_Y = 120;

    Ref<Image> imageBg;
    Ref<TextLabel> tmpMessage;
    Ref<CanvasGroup> canvasGroup;
    Curve curve;
    LINKS(imageBg, tmpMessage, canvasGroup, curve)

    void SetFont(FontHandle fontAsset, const std::optional<TextMaterial>& fontMaterial);
    void Show(std::string_view message, Callback<> done);

private:
    Routine Appear(Callback<> done);
    Routine Rise(float fromY, float toY, float fromAlpha, float toAlpha);

    RoutineHandle _coShow;
};

class SimpleToastMessageView : public Component {
public:
    static constexpr const char* PATH = "SimpleToastMessageView";

    Ref<Canvas> canvas;
    Ref<RectTransform> rtfAlign;
    Ref<SimpleToastMessageItemView> itemView;
    LINKS(canvas, rtfAlign, itemView)

    // Where the align rectangle stands, and how wide the strip is, for a notice over the world. The strip hangs from
    // its top there; the authored place, for one over a screen, holds its middle.
    struct Spot {
        Vec2 alignPosition{0};
        float width = 0;
    } overTheWorld;

    // Call once.
    void Init(const SimpleToastMessageSettings& settings);
    void Place(bool isOverTheWorld);

private:
    std::optional<Spot> _overScreens;
};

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

    // Call once.
    void Init(const SimpleToastMessageSettings& settings);
};

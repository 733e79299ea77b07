#pragma once

#include "engine/ui/image.h"

// A dimming with one hole, through which touches pass.
class TransparentPartImage : public Image {
public:
    // The hole's centre, width and height, as shares of the image.
    Vec4 transparentArea{0.5f, 0.5f, 0.2f, 0.2f};
    // 0 is a circle; anything else a rectangle.
    float shape = 0;

    void Awake() override;
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

    // Becomes a square that covers its canvas.
    void UpdateCanvas();
    // In canvas units, from the canvas's centre.
    void SetTransparentAreaPosition(Vec2 position);
    void SetTransparentAreaSize(Vec2 size);
    void UpdateColor();
};

// Points the player at one spot of the screen. It is the root of the template at PATH.
class UpdateTransparentPartShader : public Component {
public:
    static constexpr const char* PATH = "UI/FocusDimed";

    Ref<TransparentPartImage> image;
    LINKS(image)

    void Awake() override;

    // Points and sizes are in canvas units, from the screen's centre.
    void Focus(Vec2 point, Vec2 size);
    void FocusTween(Vec2 point, Vec2 sizeFrom, Vec2 sizeTo, float duration);
    void Hide();
    void HideTween(float duration);
    void UpdateColor() { image->UpdateColor(); }

private:
    void Tint(Color color);

    Color _originColor;
};

// Moves the dimming to a canvas of its own, above all others.
class AlwaysOnTopCanvas : public Component {
public:
    Ref<TransparentPartImage> image;
    LINKS(image)

    void Awake() override;
    void OnDestroy() override { Destroy(_overlayCanvas); }

private:
    Ref<GameObject> _overlayCanvas;
};

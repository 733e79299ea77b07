/*
 * Dims the screen except for one hole, whose place and size live in the material as shares of a
 * square image. The component that points the player at a spot converts nothing itself: it sizes
 * the image to its canvas, then sets the hole in canvas units. Colour changes go through Tint,
 * which keeps the image and its material in step. A further component can move the image to a
 * canvas of its own.
 */
#include "ui/hud/widgets/focus_overlay.h"

#include "engine/render/material.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas.h"

namespace {

constexpr std::string_view AREA = "_TransparentArea", FADE_ID = "FocusDimed";
constexpr int TOPMOST_ORDER = 32767;

}  // namespace

void TransparentPartImage::Awake() {
    Image::Awake();
    UpdateCanvas();
}

void TransparentPartImage::UpdateCanvas() {
    if (const Ref<Canvas> canvas = GetRect()->EnclosingCanvas()) {
        const Vec2 size = RectOf(canvas)->Size();
        // The longer side is used for both: a canvas of 1080 by 1920 gives a square of 1920. A
        // square lets the setters below divide both axes by the same length.
        GetRect()->SetSize(Vec2(std::max(size.x, size.y)));
        transform->SetLocalScale(1);
    }
    if (!material) return;
    transparentArea = material->GetVector(AREA);
    shape = material->GetFloat("_Shape");
}

void TransparentPartImage::SetTransparentAreaPosition(Vec2 position) {
    if (!material) return;
    // The centre of the image is 0.5, so on a square of 1920 a point 480 to the right becomes 0.25
    // + 0.5 = 0.75.
    transparentArea = {position / GetRect()->Size().y + 0.5f, transparentArea.z, transparentArea.w};
    material->SetVector(AREA, transparentArea);
}

void TransparentPartImage::SetTransparentAreaSize(Vec2 size) {
    if (!material) return;
    transparentArea = {transparentArea.x, transparentArea.y, size / GetRect()->Size().y};
    material->SetVector(AREA, transparentArea);
}

void TransparentPartImage::UpdateColor() {
    if (material) material->SetColor("_ImageColor", color);
}

// True means that the dimming takes the touch, false that the touch falls through the hole.
// Without a material or a local point, it is taken.
bool TransparentPartImage::IsRaycastLocationValid(Vec2 screenPoint) const {
    const std::optional<Vec2> local = GetRect()->ScreenToLocal(screenPoint);
    if (!material || !local) return true;
    const Rect& rect = GetRect()->LocalRect();
    // The distance from the hole's centre, in shares of the image. The area holds full widths,
    // hence the halves below: a circle of width 0.2 lets through what is nearer than 0.1.
    const Vec2 away = glm::abs((*local - rect.Min()) / rect.Size() - Vec2(transparentArea));
    if (shape == 0) return Length(away) >= transparentArea.z / 2;
    return away.x >= transparentArea.z / 2 || away.y >= transparentArea.w / 2;
}

void UpdateTransparentPartShader::Awake() {
    // Kept before any fade changes it, as Focus and HideTween return to this colour.
    _originColor = image->color;
    UpdateColor();
}

void UpdateTransparentPartShader::Focus(Vec2 point, Vec2 size) {
    // A fade that ran on would hide the new focus.
    Tweens::KillId(FADE_ID);
    // Ends a running change of size, which would overwrite the hole set below.
    Tweens::Kill(this);
    Tint(_originColor);
    image->SetEnabled(true);
    // Comes before the position and the size, which are divided by the image's size.
    image->UpdateCanvas();
    image->SetTransparentAreaPosition(point);
    image->SetTransparentAreaSize(size);
}

void UpdateTransparentPartShader::FocusTween(Vec2 point, Vec2 sizeFrom, Vec2 sizeTo, float duration) {
    gameObject->SetActive(true);
    Focus(point, sizeFrom);
    // Started after Focus, which kills the tweens of this component.
    Tweens::Value(this, sizeFrom, sizeTo, duration, [this](Vec2 size) { image->SetTransparentAreaSize(size); });
}

void UpdateTransparentPartShader::Hide() { image->SetEnabled(false); }

void UpdateTransparentPartShader::HideTween(float duration) {
    Tweens::KillId(FADE_ID);
    Tweens::Value(this, image->color, image->color.WithAlpha(0), duration, [this](Color color) { Tint(color); })
        .Id(FADE_ID)
        .OnComplete(this, [this] {
            // The image is hidden before its colour returns, so that the full dimming does not
            // flash up.
            Hide();
            Tint(_originColor);
        });
}

void UpdateTransparentPartShader::Tint(Color color) {
    image->color = color;
    UpdateColor();
}

void AlwaysOnTopCanvas::Awake() {
    const Ref<GameObject> object = GameObject::Create<RectTransform>("Canvas_FocusDimed");
    object->AddComponent<CanvasScaler>();
    const Ref<Canvas> canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = TOPMOST_ORDER;
    canvas->FitToScreen();
    // The canvas outlives a change of scene, so OnDestroy has to remove it.
    DontDestroyOnLoad(object);
    _overlayCanvas = object;

    image->transform->SetParent(object->transform, false);
    // Only after the move, so that the image takes its size from the new canvas.
    image->UpdateCanvas();
}

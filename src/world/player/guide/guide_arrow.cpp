#include "world/player/guide/guide_arrow.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/gameplay/object_pool_manager.h"
#include "statics/remote_config/remote_config_helper.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/cafe_opening.h"
#include "world/player/guide/guide_arrow_ui.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/player.h"

namespace {

const Vec3 ARROW_UI_POSITION{0, 80, 0};
constexpr float REST_HEIGHT = 5, GREEN_REST_HEIGHT = 5.9f;
constexpr float BOB_HEIGHT = 1, BOB_SECONDS = 0.5f;
constexpr float NEAR_DISTANCE = 5;

bool IsInView(Vec3 point) { return Rect{0, 0, 1, 1}.Contains(GameCamera().camera->WorldToViewportPoint(point)); }

}  // namespace

void GuideArrow::Init() { SetArrow(RemoteConfigHelper::GetToInt("AB_ARROW")); }

void GuideArrow::SetArrow(int index) {
    const bool isTransparent = index == ToInt(ArrowColor::Transparent),
               isKnown = index >= 0 && index < std::ssize(materials);
    _arrowColor = isTransparent ? ArrowColor::Red : isKnown ? static_cast<ArrowColor>(index) : ArrowColor::Pink;
    _modelInitPosition = {0, _arrowColor == ArrowColor::Green ? GREEN_REST_HEIGHT : REST_HEIGHT, 0};
    renderer->SetSharedMaterial(materials.at(ToInt(_arrowColor)));
    renderer->SetEnabled(!isTransparent);
    if (_guideArrowUI) _guideArrowUI->SetArrow(ToInt(_arrowColor));
}

void GuideArrow::Active(Vec3 offsetPosition, bool isGuide) {
    _isGuide = isGuide;
    modelTransform->SetLocalPosition(_modelInitPosition + offsetPosition);
    gameObject->SetActive(true);
}

void GuideArrow::OnEnable() {
    _tween = Tweens::LocalMove(bobTransform, Tweens::Y, BOB_HEIGHT, BOB_SECONDS).From(Vec::ZERO).Yoyo();
    _guideArrowUI = Pools().PopFromPoolGuideArrowUI<GuideArrowUI>(ARROW_UI_POSITION);
    _guideArrowUI->transform->SetLocalScale(1);
    _guideArrowUI->SetArrow(ToInt(_arrowColor));
}

void GuideArrow::OnDisable() {
    _tween.Kill();
    if (_guideArrowUI && Singletons::objectPoolManager()) Pools().PushToPoolGuideArrowUI(_guideArrowUI->transform);
    _guideArrowUI = {};
}

void GuideArrow::LateUpdate() {
    const bool isShown = NeedsPointer();
    _guideArrowUI->gameObject->SetActive(isShown);
    if (!isShown) return;
    // Unturned, the pointer points up the screen, the way that the camera faces.
    const Vec3 way = transform->Position() - CurPlayer().transform->Position();
    const float bearing = std::atan2(way.x, way.z) * RAD_TO_DEG;
    _guideArrowUI->transform->SetLocalEulerAngles({0, 0, GameCamera().GetRotation().y - bearing});
}

bool GuideArrow::NeedsPointer() const {
    if (!Game().curPlayer || (_isGuide && !Guides().showGuideArrowUI)) return false;
    const Vec3 target = transform->Position();
    if (IsInView(target) && Distance(target, CurPlayer().transform->Position()) < NEAR_DISTANCE) return false;
    return !GameCamera().IsFocusing() && !CafeOpening::IsPlaying();
}

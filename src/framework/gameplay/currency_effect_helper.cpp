/*
 * Aims and starts flights of currency icons, and plays pooled particle effects once. World and
 * viewport points are turned into screen points by a camera and then go through the two plain
 * screen-point setters, which hand them to the effector. A particle effect runs as a coroutine
 * that borrows an object from the pool and returns it after its duration.
 */
#include "framework/gameplay/currency_effect_helper.h"

#include "app/app.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/gameplay/object_pool_manager.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/custome_currency_effector.h"
#include "ui/hud/widgets/ui_occlusion.h"
#include "world/player/camera/follow_camera.h"

namespace Common::Helper {
namespace {

using Effector = Ref<CustomeCurrencyEffector>;

// When no camera is given, the follow camera must already exist, since the result is a reference.
Camera& OrFollowCamera(const Ref<Camera>& camera) { return camera ? *camera : *GameCamera().camera; }

// The parameters are taken by value because the coroutine outlives the call that started it.
Routine PlayOnce(ParticleType type, Vec3 position, Ref<Transform> parent, float scale) {
    const Ref<ObjectPoolManager> pools = Singletons::objectPoolManager();
    const Ref<Transform> effect = pools->PopFromPool(type, position);
    // Noted before the wait, to be compared after it: if the object was lent as 7 and is by then
    // out as 8, it is left to its new borrower.
    const uint64_t loan = pools->LoanNumber(effect);
    if (parent) effect->SetParent(parent);
    effect->SetLocalScale(effect->LocalScale() * scale);
    // Without a particle system there is nothing to wait for, and the object goes back at once.
    if (const Ref<ParticleSystem> particles = effect->GetComponent<ParticleSystem>()) {
        particles->Restart();
        co_await WaitForSeconds(particles->Duration());
    }
    // It may have gone back meanwhile, and even be playing for somebody else.
    if (pools && pools->LoanNumber(effect) == loan) pools->PushToPool(type, effect);
}

}  // namespace

void CurrencyEffectorSetSpreadPoint(const Effector& effector, Vec2 screenPoint) {
    if (effector) effector->SetSpreadPoint_FromUI({screenPoint, 0});
}

void CurrencyEffectorSetSpreadPoint_WorldToScreen(const Effector& effector, Vec3 worldPoint,
                                                  const Ref<Camera>& camera) {
    CurrencyEffectorSetSpreadPoint(effector, OrFollowCamera(camera).WorldToScreenPoint(worldPoint));
}

void CurrencyEffectorSetSpreadPoint_ViewPortToScreen(const Effector& effector, Vec2 viewportPoint,
                                                     const Ref<Camera>& camera) {
    CurrencyEffectorSetSpreadPoint(effector, OrFollowCamera(camera).ViewportToScreenPoint({viewportPoint, 0}));
}

void CurrencyEffectorSetAbsorbPoint(const Effector& effector, Vec2 screenPoint) {
    if (effector) effector->SetAbsorbPoint_FromUI({screenPoint, 0});
}

void CurrencyEffectorSetAbsorbPoint_WorldToScreen(const Effector& effector, Vec3 worldPoint,
                                                  const Ref<Camera>& camera) {
    CurrencyEffectorSetAbsorbPoint(effector, OrFollowCamera(camera).WorldToScreenPoint(worldPoint));
}

void CurrencyEffectorSetAbsorbPoint_ViewPortToScreen(const Effector& effector, Vec2 viewportPoint,
                                                     const Ref<Camera>& camera) {
    CurrencyEffectorSetAbsorbPoint(effector, OrFollowCamera(camera).ViewportToScreenPoint({viewportPoint, 0}));
}

void CurrencyEffectorPlay(const Effector& effector, const CurrencyFlight& flight) {
    if (!effector || !effector->gameObject->ActiveInHierarchy()) return;
    const Ref<Transform> counter = effector->AbsorbCenterPoint;
    // Without a counter or an occlusion checker this test is passed over and the icons fly.
    if (counter && Hud().occlusionChecker && Hud().occlusionChecker->IsUIOccluded(counter)) return;
    // The callback is copied, as the icons may land after `flight` is gone. The wrapper drops the
    // two numbers that the effector passes.
    const CurrencyEffector::OnPlayAbsorb onAbsorb{effector, [callback = flight.onAbsorb](float, float) { callback(); }};
    effector->Play(flight.sprite, flight.size, flight.count, onAbsorb, flight.onFinish, flight.spreadOrigin);
}

void ParticlePlay(ParticleType type, Vec3 position, const Ref<Transform>& parent, float scale) {
    App::Coroutine(PlayOnce(type, position, parent, scale));
}

}  // namespace Common::Helper

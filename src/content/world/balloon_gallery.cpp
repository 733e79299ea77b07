/*
 * Sets up two gallery pictures of the balloons, gauges and notices that hang over the world,
 * filled with sample values. Both build the showroom first, since placing things needs its camera,
 * then build the balloons, place them by their spot in the picture and at the end turn them to
 * that camera. RegisterBalloonGallery hands the two functions to the gallery.
 */
#include "content/gallery.h"
#include "content/models/showroom.h"
#include "content/world/balloons.h"
#include "engine/render/camera.h"
#include "ui/hud/world/object_gauge.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "ui/hud/world/special_order_balloon_view.h"
#include "ui/hud/world/vip_balloon.h"
#include "ui/kit/currency/get_currency_ui.h"
#include "world/player/camera/follow_target.h"
#include "world/player/camera/look_at_the_camera.h"

namespace {

// The spot on the showroom's floor that is seen this far right of and above the middle of the picture.
Vec3 Spot(float right, float up) {
    const Transform& eye = *FindObjectsOfType<Camera>().back()->transform;
    const Vec3 point = eye.Position() + eye.Right() * right + eye.Up() * up;
    // Goes from the shifted point along the view direction down to y 0. From a height of 10 with a
    // forward y of -0.5, the quotient is -20, so the point moves 20 forward and drops by 10. The
    // camera must not look level, or this divides by zero.
    return point - eye.Forward() * (point.y / eye.Forward().y);
}

Ref<Transform> Marker(float right, float up) {
    const Ref<Transform> marker = GameObject::Create("Marker")->transform;
    marker->SetPosition(Spot(right, up));
    return marker;
}

// Builds under an inactive holder, as a scene does.
template <class Build>
auto Staged(Build build) {
    // The holder becomes active after `build` has returned, so the new objects have their fields
    // filled by then. It stays in the scene as their parent.
    const Ref<GameObject> holder = GameObject::Create("Holder");
    holder->SetActive(false);
    const auto built = build(holder->transform);
    holder->SetActive(true);
    return built;
}

// The showroom's camera is not the game's, which is the one that balloons turn to by themselves.
void FaceTheCamera() {
    // Turns just what is there at the time of the call, so it comes last in both pictures.
    const Quat facing = FindObjectsOfType<Camera>().back()->transform->Rotation();
    for (const auto& balloon : FindObjectsOfType<LookAtTheCamera>()) balloon->transform->SetRotation(facing);
    for (const auto& follower : FindObjectsOfType<FollowTarget>()) {
        // Following is switched off so that it does not undo the rotation set here.
        follower->SetEnabled(false);
        follower->transform->SetRotation(facing);
    }
}

// `foods` may be 1 to 3, as there are three sample items. The rows count down from full, 12, 7 and
// 2 of 12, to show different amounts.
void ShowPhoneOrder(OrderBalloonManager& balloons, int zone, int foods, Vec3 position) {
    constexpr ItemType ITEMS[] = {ItemType::Zerazo1, ItemType::Coke1, ItemType::Icecream};
    SpecialOrderBalloonView& view = *balloons.zoneSpecialOrderBalloonView[zone];
    view.SetTransform(foods);
    view.transform->SetPosition(position);
    for (int row = 0; row < foods; ++row) view.orderList[row]->Init(ITEMS[row], 12 - 5 * row, 12);
    balloons.ActiveCustomerOrder(zone, true);
    balloons.RefreshTimer("04:59");
}

void ShowOrders(GalleryRun&) {
    BuildShowroom();
    OrderBalloonManager& balloons = *Staged(AddBalloonManagers);
    balloons.ActiveOrderBalloon(Spot(-3, 4), "<sprite=1> 3", 1, 0);
    balloons.ActiveOrderBalloon(Spot(-1, 4), "<sprite=1> 12\n<sprite=3> 1", 2, 1);
    balloons.SetCarOrder(Spot(1, 4), "<sprite=2> 5", 0);
    balloons.ActiveCarOrder(0);
    balloons.ActiveNoSeatBalloon(Spot(3, 4), 0);
    ShowPhoneOrder(balloons, 0, 1, Spot(-3, 2));
    ShowPhoneOrder(balloons, 1, 3, Spot(-0.5f, 2));

    const auto vip = Staged([](Ref<Transform> parent) { return BuildVipBalloon(parent, Spot(2.5f, 1.5f)); });
    // Making the holder active leaves the balloon's own switch as the builder set it, so the
    // balloon is turned on by itself.
    vip->gameObject->SetActive(true);
    Staged([](Ref<Transform> parent) { return BuildObjectGauge(parent, Spot(-3, -2)); })->SetGaugeValue(100);
    Staged([](Ref<Transform> parent) {
        return BuildObjectGauge(parent, Spot(-1, -2), "Icon/Angry", Color::Hex(0xF8574F));
    })->SetGaugeValue(100, false);

    FindObjectOfType<GetCurrencyUIManager>()->transform->SetPosition(Spot(2, -2));
    GetCurrencyUIManager::ShowCurrencyUI(1500, ECurrencyType::Money);
    FaceTheCamera();
}

void ShowNotices(GalleryRun&) {
    BuildShowroom();
    // Each pass builds its own managers, so that the locked and the unlocked notice, alike but for
    // that flag and their place, can stand in one picture.
    for (const bool locked : {true, false})
        Staged(AddBalloonManagers)
            ->ActiveOpenExpandConditionBalloon(locked, Marker(0, locked ? 3 : -0.6f), 0, Zone::Zone_1);
    Balloons().ActiveZoneLockBalloon(Marker(0, -3.4f), 12);
    Balloons().ActiveDirectionBalloon(1, Marker(0, -6.6f));
    FaceTheCamera();
}

}  // namespace

void RegisterBalloonGallery() {
    Gallery::AddScene("balloons/orders", ShowOrders).After(0.9f);
    Gallery::AddView("balloons/notices", ShowNotices);
}

#include "world/upgrades/upgrade_pad.h"

#include "app/haptics/taptic.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "features/boosts/floor_offer.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/star_level_manager.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_helper.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/label_corners.h"
#include "ui/hud/world/object_gauge.h"
#include "ui/kit/audio/sound_manager.h"
#include "world/customers/customer_spawner.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"
#include "world/stations/service/counter.h"
#include "world/upgrades/upgrade_ad_spot.h"
#include "world/upgrades/upgrade_object_view.h"
#include "world/zones/camera_side_reach.h"
#include "world/zones/pad_face.h"
#include "world/zones/worked_floor.h"

namespace {

// A label's box as measured before it shows falls a little short of where its text is laid out.
Rect Grown(Rect box) {
    constexpr float SHORT_BY = 0.1f;
    const Vec2 margin = Vec2(box.width, box.height) * SHORT_BY;
    return {box.x - margin.x, box.y - margin.y, box.width + 2 * margin.x, box.height + 2 * margin.y};
}

}  // namespace

UpgradePad::UpgradePad() {
    _visit.needsWalkIn = true;
    _rules.releasesAfterRun = false;
}

EStarLevelFacilityType UpgradePad::ExpType() const {
    using enum EStarLevelFacilityType;
    return std::array{Machine, Counter, DriveThru, PackageTable, Table}.at(ToInt(Kind()));
}

int UpgradePad::BonusExp(int type) const {
    return StarLevelHelper::GetExp(ExpType(), type < FIRST_PREMIUM_TYPE) - StarLevelHelper::GetExp(ExpType(), true);
}

void UpgradePad::Awake() {
    PayArea::Awake();
    // A load may have given it a remainder before it awakes.
    if (curCost.Count() == 0) InitPrice();
}

void UpgradePad::OnEnable() {
    PayArea::OnEnable();
    upgradeAreaObject->SetActive(!isUpgrade);
    SetGauge(adSlide, 0);
    ShowAdOffer(false);
}

void UpgradePad::Update() {
    if (isUpgrade) return;
    upgradeAreaObject->SetActive(FacilityTransform()->gameObject->ActiveInHierarchy());
    if (IsOnSale() || Tweens::IsTweening(slide) || Tweens::IsTweening(adSlide)) return;
    InitPrice();
    Retire();
}

// The price.

std::span<const CostItem> UpgradePad::FullCost() const {
    // Entry 0 is the build pad's.
    const size_t next = std::max(Grade() + 1, 1);
    if (next >= LevelCost().size()) return {};
    return LevelCost()[next].cost;
}

bool UpgradePad::IsOnSale() const {
    const auto isMoney = [](const CostItem& item) { return item.itemType == ItemType::Money && item.itemCount > 0; };
    return std::ranges::any_of(FullCost(), isMoney) && RemainingCount() > 0;
}

void UpgradePad::PriceSetting() {
    PayArea::Reset();
    if (FullCost().empty()) Retire();
}

void UpgradePad::SetPrice(const CostMap& cost) {
    PayArea::SetPrice(cost);
    if (!IsPaidOff()) return;
    PayArea::Reset();
    Retire();
}

void UpgradePad::SetSprite(SpritePtr sprite1, SpritePtr sprite2) {
    if (sprite1) upgradeIconRenderer->sprite = std::move(sprite1);
    if (sprite2) upgradeIconRenderer2->sprite = std::move(sprite2);
}

// The facility puts it out again while upgrades are granted.
void UpgradePad::Retire() { gameObject->SetActive(false); }

// Paying.

void UpgradePad::OnLastUnitTaken(ItemType type) {
    if (type == ItemType::Money) Report(EUpgradeCurrentType::Money, TotalCount());
    // A save from now on holds no price, so it must hold the grade.
    RaiseFacility();
    // From here on the pad stays out, or the last unit would land on nothing.
    isUpgrade = true;
    // The level-up waits for the choice of a type.
    StarLevelManager::AddExp(ExpType(), true, false);
}

void UpgradePad::OnLastUnitLanded(ItemType) {
    // The label keeps its text until the grade is applied.
    LoadCost(FullCost());
    if (!HasTypeChoice()) StarLevelHelper::AcquireExp(0, FacilityTransform()->Position());
    Game().Saves().SaveInstanceData();

    constexpr float FILL_SECONDS = 0.1f;
    UpdateAreaGauge(slide, slideMaxValue, FILL_SECONDS);
    // Unlike a gauge's completion, this comes even if the pad is switched off meanwhile.
    Invoke("Complete", FILL_SECONDS, [this] {
        Withdraw();
        PresentGrade(true);
    });
}

void UpgradePad::Withdraw() {
    isUpgrade = true;
    ReleasePlayer();
    upgradeAreaObject->SetActive(false);
    // The grade is had: its ad is no longer on offer beside the pad.
    if (isADArea) ShowAdOffer(false);
}

// The player has just paid for the grade beside the facility: the popup opens with the camera left on him, and the view
// moves only as far as it takes to show the facility above the popup.
void UpgradePad::PresentGrade(bool enableSave) {
    if (!HasTypeChoice()) return Upgrade(0, true, enableSave);
    OpenPopup();
}

void UpgradePad::OpenPopup() {
    Hud().upgradeObjectView->Select(this);
    Hud().upgradeObjectView->Open(Kind());
}

void UpgradePad::Report(EUpgradeCurrentType costType, int costValue) const {
    AnalyticsHelper::Upgrade(EUpgradeType::Facility, WhereToUse(), Grade(), costType, costValue);
}

// Applying.

void UpgradePad::Upgrade(int type, bool focus, bool enableSave) {
    UpgradeCount() = std::max(UpgradeCount() - 1, 0);
    ApplyType(type, true);
    if (focus && GameCamera().isFollowingMode) {
        GameCamera().Focus(FacilityTransform(), {.completeAction = {this, &UpgradePad::OfferNextGrade}});
    } else {
        OnUpgradedInPlace();
        OfferNextGrade();
    }
    if (enableSave) Game().Saves().SaveInstanceData();
}

void UpgradePad::OfferNextGrade() {
    PayArea::Reset();
    ReleasePlayer();
    if (UpgradeCount() == 0) Retire();
    upgradeAreaObject->SetActive(true);
    isUpgrade = false;
}

void UpgradePad::ChangeType(int type) {
    ApplyType(type, false);
    Game().Saves().SaveInstanceData();
}

// The ad in place of the price.

void UpgradePad::ShowAdOffer(bool offered) {
    isADArea = offered;
    adObject->SetActive(offered);
}

void UpgradePad::ChangeADArea() { StartRoutine("ChangeADAreaCoroutine", ChangeADAreaCoroutine()); }

bool UpgradePad::IsWorthAnAd() const { return Game().Wallets().SpendableMoney() < RemainingMoneyCost(); }

bool UpgradePad::IsInSight() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !PlayerAttention::IsFree()) return false;
    const Vec3 point = camera->WorldToViewportPoint(transform->Position());
    return point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

std::optional<Vec3> UpgradePad::AdSpotPlace() const {
    // Out from the pad's middle, nearest first, and at each reach in the ways along the floor as the camera sees it: to
    // either side first, where the spot reads as the pad's neighbour, then beyond the pad and in front of it, then
    // aslant. Where the guests' line leaves no room beside it, as by the first restaurant's first table, it lies
    // further off, where its picture still says what it buys.
    constexpr float FIRST_REACH = 1.2f, LAST_REACH = 5.4f, REACH_STEP = 0.2f;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 right = Normalized(WithY(camera->transform->Right(), 0));
    const Vec3 away = Normalized(WithY(camera->transform->Forward(), 0));
    std::vector<Vec3> ways{right, -right, away, -away};
    for (const Vec3& side : {right, -right})
        for (const float lean : {0.4f, 1.f, 2.5f}) ways.insert(ways.end(), {side + away * lean, side - away * lean});
    const Vec3 middle = Floor()->Position(), was = adSpot->transform->Position();
    // With the pad's own, whether it shows yet or not.
    std::vector<Solid> others = OtherTriggers();
    others.push_back(createCollider->WorldSolid());
    const std::vector<Solid> guests = GuestsInLine();
    const std::vector<Rect> labels = OtherLabels(*camera);
    const WorkedFloor worked = WorkedFloor::Now();
    // Its writing lies flat on the floor, turned to the camera as it will be once it shows.
    for (const Ref<PadFace>& face : adSpot->GetComponentsInChildren<PadFace>(true)) face->Turn(*camera);
    // How far its rim lies from the nearest mark at which he works, as far as the floor round the pad has room: a
    // few steps off, where a player who steps off a mark to look round stops short of it, or else as far as fits.
    constexpr float FROM_THE_MARKS[] = {3.5f, 2.5f, 0};
    std::optional<Vec3> place;
    for (const float fromTheMarks : FROM_THE_MARKS)
        for (float reach = FIRST_REACH; reach <= LAST_REACH && !place; reach += REACH_STEP)
            for (const Vec3& way : ways) {
                adSpot->PlaceAt(middle + Normalized(way) * reach);
                if (!IsClearForTheSpot(others, worked, fromTheMarks) ||
                    std::ranges::any_of(
                        guests, [&](const Solid& guest) { return guest.Touches(adSpot->trigger->WorldSolid()); }))
                    continue;
                const Rect drawn = Grown(DrawnOnScreen(*camera, *adSpot->transform, true));
                if (std::ranges::any_of(labels, [&](const Rect& label) { return label.Overlaps(drawn); })) continue;
                place = adSpot->transform->Position();
                break;
            }
    adSpot->PlaceAt(was);
    return place;
}

// Where the pictures and the writing of what lies under `root` are drawn. With `asItWillShow` those of an object that
// does not show yet count as well, but for parts that it keeps hidden.
Rect UpgradePad::DrawnOnScreen(const Camera& camera, const Transform& root, bool asItWillShow) {
    const auto shows = [&](const GameObject& part) {
        if (!asItWillShow) return part.ActiveInHierarchy();
        for (Ref<Transform> at = part.transform; at && at != &root; at = at->Parent())
            if (!at->gameObject->ActiveSelf()) return false;
        return true;
    };
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<SpriteRenderer>> pictures;
    for (const Ref<Canvas>& canvas : root.GetComponentsInChildren<Canvas>(true))
        if (shows(*canvas->gameObject)) canvases.push_back(canvas);
    for (const Ref<SpriteRenderer>& picture : root.GetComponentsInChildren<SpriteRenderer>(true))
        if (shows(*picture->gameObject)) pictures.push_back(picture);
    Vec2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    ForEachLabelCorner(
        canvases, pictures,
        [&](Vec3 corner) {
            const Vec2 point = camera.WorldToScreenPoint(corner);
            low = glm::min(low, point), high = glm::max(high, point);
        },
        true);
    return low.x > high.x ? Rect{} : Rect::FromMinMax(low, high);
}

// The writing that the spot's must not lie over: this pad's, that of the offers on the floor, shown or where they
// come by themselves, and that of the other spots that show.
std::vector<Rect> UpgradePad::OtherLabels(const Camera& camera) const {
    std::vector<Rect> labels{DrawnOnScreen(camera, *Floor()->Find("Face"), false)};
    for (const Ref<FloorOffer>& offer : FindObjectsOfType<FloorOffer>(true))
        labels.push_back(DrawnOnScreen(camera, *offer->TR_BoostInfoText, true));
    for (const Ref<UpgradeAdSpot>& spot : FindObjectsOfType<UpgradeAdSpot>())
        if (spot != adSpot) labels.push_back(DrawnOnScreen(camera, *spot->transform, false));
    std::erase_if(labels, [](const Rect& label) { return label.width <= 0; });
    return labels;
}

// Those that show, the places where an offer on the floor comes by itself, the stations' marks and the rooms' mats.
std::vector<Solid> UpgradePad::OtherTriggers() {
    std::vector<Solid> triggers;
    for (const Ref<Area>& area : FindObjectsOfType<Area>(true)) {
        if (area.As<UpgradeAdSpot>() || (!area->gameObject->ActiveInHierarchy() && !area.As<FloorOffer>())) continue;
        for (const Ref<Collider>& other : area->gameObject->GetComponents<Collider>())
            if (other->isTrigger) triggers.push_back(other->WorldSolid());
    }
    for (const Ref<SpotTrigger>& spot : FindObjectsOfType<SpotTrigger>()) triggers.push_back(spot->WorldSolid());
    return triggers;
}

// Where the guests stand who queue at the counters, as far back as a line grows: a spot there lay hidden under them,
// with its tag over their heads and their balloons, where it read as another price of the pad beside it.
std::vector<Solid> UpgradePad::GuestsInLine() {
    // Half a guest's breadth, arms and all, and as tall as one stands.
    constexpr float GUEST = 0.4f, GUEST_HEIGHT = 2;
    const float spacing = Singletons::customerSpawner() ? Singletons::customerSpawner()->customerSize : 1;
    const int places = Game().curStage ? Game().curStage->maxCustomerCount : 0;
    std::vector<Solid> guests;
    for (const Ref<Counter>& counter : FindObjectsOfType<Counter>()) {
        const QueuePath& path = counter->customerPath;
        for (int place = 0; place < places; ++place)
            if (const std::optional<Vec3> at = QueueTarget(path, spacing, place, static_cast<int>(path.size())))
                guests.push_back({.center = *at + Vec3(0, GUEST_HEIGHT / 2, 0),
                                  .extents = {0, GUEST_HEIGHT / 2, 0},
                                  .radius = GUEST});
    }
    return guests;
}

// On open floor that the player can walk all over, away from him, clear of where he works and of the others, with room
// between for his body: one who stood on both would be held by the spot, and the pad that he meant to pay would wait.
// Its rim lies `fromTheMarks` from each mark at which he works: on Golden Crown the counter's spot lay just past the
// counter's end, and one who stepped off the counter's mark to rest and look round watched an ad.
bool UpgradePad::IsClearForTheSpot(const std::vector<Solid>& others, const WorkedFloor& worked,
                                   float fromTheMarks) const {
    constexpr float ON_THE_FLOOR = 0.1f, SEARCH = 0.5f, ROOM_FROM_THE_PLAYER = 1.5f;
    Solid spot = adSpot->trigger->WorldSolid();
    const Solid body = CurPlayer().GetComponent<Collider>()->WorldSolid();
    spot.radius += 2 * body.radius;
    const Vec3 middle = adSpot->transform->Position();
    if (Distance(WithY(middle, 0), WithY(CurPlayer().transform->Position(), 0)) < ROOM_FROM_THE_PLAYER) return false;
    if (worked.FromTheNearestMark(middle) < fromTheMarks + adSpot->Radius()) return false;
    if (std::ranges::any_of(others, [&](const Solid& other) { return other.Touches(spot); })) return false;
    const Vec3 across = spot.axes[0] * spot.extents.x, along = spot.axes[2] * spot.extents.z;
    for (const Vec3& point : {middle, middle + across, middle - across, middle + along, middle - along}) {
        const std::optional<Vec3> ground = NavMesh::SamplePosition(point, SEARCH);
        if (!ground || Distance(WithY(*ground, 0), WithY(point, 0)) > ON_THE_FLOOR) return false;
    }
    return !worked.Meets(*adSpot->trigger);
}

Routine UpgradePad::ChangeADAreaCoroutine() {
    const std::optional<Vec3> place = AdSpotPlace();
    if (!place) co_return;
    adSpot->PlaceAt(*place);
    ShowAdOffer(true);
    adTimerGauge->SetGaugeValue(0, false);
    // Seconds that the player could not see it are not his. Money that comes to him meanwhile, as the takings that he
    // picks up on his way to the spot, leaves it there: the pad beside it goes on taking its price.
    bool wasCounting = false;
    for (float left = AD_OFFER_SECONDS; left > 0 && isADArea; co_await NextFrame()) {
        const bool counts = IsInSight();
        if (counts && !wasCounting) adTimerGauge->GaugeChange(left, 1 - left / AD_OFFER_SECONDS, false);
        if (!counts && wasCounting) adTimerGauge->SetGaugeValue(adTimerGauge->GetGaugeValue(false), false);
        wasCounting = counts;
        if (counts) left -= Time::Delta();
    }
    while (adSpot->HoldsPlayer()) co_await NextFrame();
    if (isADArea) ShowAdOffer(false);
}

void UpgradePad::OnAdCharged() {
    adCharge = true;
    if (Game().Wallets().UseJewelSkipAD()) {
        UpgradeReward();
        if (Kind() != EUpgradeObjectView::TABLE) AnalyticsHelper::SendWhereToUseTutorialJewel(WhereToUse());
        return Report(EUpgradeCurrentType::Jewel, WalletSet::AD_JEWEL_USE_VALUE);
    }
    // An ad is reported when it is asked for, and again when it is earned.
    Report(EUpgradeCurrentType::Ad, 1);
    const auto earned = [this] {
        Report(EUpgradeCurrentType::Ad, 1);
        UpgradeReward();
    };
    RewardedAd::Watch(RewardedPlacement::best_upgrade, {this, earned});
}

void UpgradePad::UpgradeReward() {
    if (isUpgrade || FullCost().empty()) return;
    Sounds().PlayFXOneShot(SoundId::BuildComplete);
    Pools().PopFromPool(ParticleType::BuildEffect, transform->Position());
    Taptic::Light();
    Settle();
    SetGauge(adSlide, 0);
    adCharge = false;
    ShowAdOffer(false);

    RaiseFacility();
    LoadCost(FullCost());
    Withdraw();
    PresentGrade(false);
    if (HasTypeChoice()) {
        StarLevelManager::AddExp(ExpType());
    } else {
        StarLevelManager::AcquireExp(ExpType(), FacilityTransform()->Position(), true);
    }
    Game().Saves().SaveInstanceData();
}

void UpgradePad::CreateForCheat() {
    if (!gameObject->ActiveInHierarchy()) return;
    StopAllRoutines();
    UpgradeReward();
}

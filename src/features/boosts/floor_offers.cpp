#include "features/boosts/floor_offers.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/boosts/bright_data_area.h"
#include "features/boosts/money_boost_area.h"
#include "game/game_manager.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/label_corners.h"
#include "ui/hud/world/screen_lists.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/stations/kitchen/package_table.h"
#include "world/zones/camera_side_reach.h"
#include "world/zones/standing_pad.h"

namespace {

bool HoldsMoney(const FloorOffer& offer) {
    const auto* money = dynamic_cast<const MoneyBoostArea*>(&offer);
    return money && money->moneyArea && money->moneyArea->HasMoney();
}

// Within a body's width of a pad that shows, an offer reads as a second price of the pad's, and its tag lies over the
// pad's picture: on the first restaurant the ride's "180%" lay over the hire pad's. Such a place waits.
bool LiesAgainstAPad(const FloorOffer& offer, const std::vector<Ref<StandingPad>>& pads) {
    const Ref<Collider> own = offer.GetComponent<Collider>();
    const Ref<Collider> body = CurPlayer().GetComponent<Collider>();
    if (!own || !body) return false;
    Solid disc = own->WorldSolid();
    disc.radius += 2 * body->WorldSolid().radius;
    for (const Ref<StandingPad>& pad : pads)
        for (const Component* component : pad->gameObject->Components())
            if (const auto* trigger = dynamic_cast<const Collider*>(component);
                trigger && trigger->isTrigger && trigger->IsEnabled() && ShapeOf(*trigger).Touches(disc))
                return true;
    return false;
}

// Where on the screen a label that stands up facing the camera lies, shown or not: each of its canvases and pictures,
// as wide and as tall as it is drawn, about its middle.
Rect StandingBox(const Camera& camera, const Transform& label) {
    HudClearance::ScreenBox box;
    const Vec3 right = camera.transform->Right(), up = camera.transform->Up();
    const auto add = [&](Vec3 middle, Vec2 half) {
        for (const float across : {-half.x, half.x})
            for (const float high : {-half.y, half.y})
                box.Add(camera.WorldToScreenPoint(middle + right * across + up * high));
    };
    ForEachInChildren<Canvas>(*label.gameObject, true, [&](const Canvas& canvas) {
        const std::array<Vec3, 4> corners = RectOf(canvas)->WorldCorners();
        add((corners[0] + corners[2]) / 2.f,
            Vec2(Distance(corners[1], corners[2]), Distance(corners[0], corners[1])) / 2.f);
    });
    ForEachInChildren<SpriteRenderer>(*label.gameObject, true, [&](const SpriteRenderer& picture) {
        const Vec3 scale = picture.transform->LossyScale();
        add(picture.transform->Position(), picture.size * Vec2(scale.x, scale.y) / 2.f);
    });
    return box.IsEmpty() ? Rect{} : Rect::FromMinMax(box.low, box.high);
}

// Where the "MAX" of each machine and packing table lies on the screen, full or not yet.
std::vector<Rect> SignsOnScreen() {
    std::vector<Rect> signs;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return signs;
    const auto add = [&](const Ref<GameObject>& sign) {
        if (sign) signs.push_back(StandingBox(*camera, *sign->transform));
    };
    for (const Ref<CoffeeMachine>& machine : FindObjectsOfType<CoffeeMachine>()) add(machine->maxObject);
    for (const Ref<PackageTable>& table : FindObjectsOfType<PackageTable>()) add(table->maxItemObject);
    return signs;
}

// Where each built pile's worth lies on the screen, shown or not yet, with the pile that it names: by Foggy Corner's
// till the challenge's "X2" lay over the pile's "+855", and neither could be read.
struct Figure {
    Ref<MoneyArea> pile;
    Rect box;
};

std::vector<Figure> FiguresOnScreen(const Camera& camera) {
    std::vector<Figure> figures;
    const CameraView view = camera.View();
    for (const std::vector<Ref<MoneyArea>>& piles : Game().Objects().zoneMoneyAreas)
        for (const Ref<MoneyArea>& pile : piles) {
            const Ref<Transform> owner = pile ? pile->transform->Parent() : Ref<Transform>{};
            if (!owner || !owner->gameObject->ActiveInHierarchy() || !pile->worthText) continue;
            HudClearance::ScreenBox box;
            ForEachLabelCorner(
                pile->worthText->gameObject->GetComponentsInChildren<Canvas>(true), {},
                [&](const Vec3& corner) { box.Add(view.ScreenPoint(corner)); }, true);
            if (!box.IsEmpty()) figures.push_back({pile, Rect::FromMinMax(box.low, box.high)});
        }
    return figures;
}

// What an offer's tag must keep clear of: each machine's "MAX", each pile's worth but its own, and the tags of the
// offers of other kinds that show, as two "Watch ad" tags lay one on the other by the first restaurant's window.
struct Clear {
    std::vector<Rect> signs;
    std::vector<Figure> figures;
    std::vector<std::pair<Ref<FloorOffer>, Rect>> shown;
};

Clear WhatTagsKeepClearOf(const std::vector<Ref<FloorOffer>>& ofThisKind) {
    Clear clear{SignsOnScreen()};
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return clear;
    clear.figures = FiguresOnScreen(*camera);
    for (const Ref<FloorOffer>& other : FindObjectsOfType<FloorOffer>())
        if (other->TR_BoostInfoText && std::ranges::find(ofThisKind, other) == ofThisKind.end())
            clear.shown.emplace_back(other, StandingBox(*camera, *other->TR_BoostInfoText));
    return clear;
}

// Of the tags of other kinds that show: 3.2 m apart on the floor, "Watch ad" beside "Watch ad" a finger's width apart
// read as one row of prices.
bool TooNear(const Rect& tag, const Rect& other) {
    if (tag.width <= 0 || other.width <= 0) return tag.Overlaps(other);
    return HudClearance::Within(tag, other, FloorOffer::TAGS_APART * std::max(tag.height, other.height));
}

// An offer whose tag would lie over one of them hides it, as the ride's "180%" lay over a full grill's "MAX" behind the
// terrace's wall. Such a place waits.
bool LiesOverWhatItKeepsClearOf(FloorOffer& offer, const Clear& clear) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !offer.TR_BoostInfoText) return false;
    if (!offer.IsShown()) offer.PlaceLabel();
    // With a little room round it, in units of the layout: tags that touched read as one.
    constexpr float APART = 8;
    const float apart = APART * HudClearance::Scale(camera->PixelSize());
    const Rect tight = StandingBox(*camera, *offer.TR_BoostInfoText);
    const Rect tag = tight.width > 0 ? Rect::FromMinMax(tight.Min() - apart, tight.Max() + apart) : tight;
    const auto* money = dynamic_cast<const MoneyBoostArea*>(&offer);
    const Ref<MoneyArea> own = money ? money->moneyArea : Ref<MoneyArea>{};
    return std::ranges::any_of(clear.signs, [&](const Rect& sign) { return tag.Overlaps(sign); }) ||
           std::ranges::any_of(clear.figures,
                               [&](const Figure& figure) { return figure.pile != own && tag.Overlaps(figure.box); }) ||
           std::ranges::any_of(clear.shown, [&](const auto& other) { return TooNear(tight, other.second); });
}

}  // namespace

template <class Groups>
FloorOffers FloorOffers::Gather(Groups Stage::* plain, Groups Stage::* special) {
    FloorOffers offers;
    const Ref<Stage> stage = Game().curStage;
    if (!stage) return offers;
    for (const bool isSpecial : {false, true}) {
        // The first plain group lies on the base floor.
        int district = isSpecial ? 0 : -1;
        for (const auto& group : (*stage).*(isSpecial ? special : plain)) {
            const bool isOpen = district < 0 || stage->DistrictIsExpand(isSpecial, district);
            for (const auto& area : group.areas) offers._entries.push_back({area, isOpen});
            ++district;
        }
    }
    return offers;
}

FloorOffers FloorOffers::Of(BoostAreaType type) {
    switch (type) {
        case BoostAreaType::MoneyBoost: return Gather(&Stage::moneyADBoostAreas, &Stage::moneyADBoostAreasSD);
        case BoostAreaType::PlayerMoveSpeed:
            return Gather(&Stage::playerSpeedADBoostAreas, &Stage::playerSpeedADBoostAreasSD);
        case BoostAreaType::PlayerCapacity:
            return Gather(&Stage::playerCapacityADBoostAreas, &Stage::playerCapacityADBoostAreasSD);
        case BoostAreaType::SalesChallengeScoreRatio: break;
    }
    return Gather(&Stage::salesChallengeScoreRatioADBoostAreas, &Stage::salesChallengeScoreRatioADBoostAreasSD);
}

FloorOffers FloorOffers::OfDataSharing() { return Gather(&Stage::brightDatatAreas, &Stage::brightDatatAreasSD); }

Ref<FloorOffer> FloorOffers::Nearest() const {
    Ref<FloorOffer> nearest;
    float least = std::numeric_limits<float>::infinity();
    // Found once for all the offers.
    const std::vector<Ref<StandingPad>> pads = FindObjectsOfType<StandingPad>();
    std::vector<Ref<FloorOffer>> ofThisKind;
    for (const Entry& entry : _entries) ofThisKind.push_back(entry.offer);
    const Clear clear = WhatTagsKeepClearOf(ofThisKind);
    for (const auto& [offer, isOnOpenGround] : _entries) {
        if (!isOnOpenGround || HoldsMoney(*offer) || LiesAgainstAPad(*offer, pads) ||
            LiesOverWhatItKeepsClearOf(*offer, clear))
            continue;
        const float distance = glm::distance(offer->transform->Position(), Game().curPlayer->transform->Position());
        if (distance >= least) continue;
        least = distance;
        nearest = offer;
    }
    return nearest;
}

bool FloorOffers::HasAPlaceThatWaits() const {
    return std::ranges::any_of(_entries,
                               [](const Entry& entry) { return entry.isOnOpenGround && !HoldsMoney(*entry.offer); });
}

void FloorOffers::HideAllBut(const Ref<FloorOffer>& spared) const {
    for (const Entry& entry : _entries)
        if (entry.offer != spared) entry.offer->gameObject->SetActive(false);
}

Ref<FloorOffer> FloorOffers::HideAndPick() const {
    HideAllBut();
    return Nearest();
}

void FloorOffers::ResumeCountdowns() const {
    for (const Entry& entry : _entries) entry.offer->PlayTween();
}

/*
 * Takes a pooled guest through a visit: into a line, to a chair, through the meal and back to a
 * state fit for reuse. Sit, FoodToTable, EatReady and Eat do not call one another, but share
 * targetTable and chairIndex, where NONE means no chair. EatReady has to come before Eat, because
 * it hides the chair that IsFullTable looks at. The no-seat balloon waits for chairIndex to be
 * set, and the eating balloons go on until it is cleared.
 */
#include "world/customers/customer.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "features/boosts/boost_state.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/motion/anim_hash.h"
#include "game/stage/stage_object_lists.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "world/customers/amenities/goods.h"
#include "world/customers/customer_movement.h"
#include "world/customers/dining/table.h"
#include "world/customers/lists.h"
#include "world/player/effects/particle_balloon.h"
#include "world/player/items/item.h"
#include "world/stations/service/counter.h"
#include "world/stations/service/kiosk.h"
#include "world/stations/service/take_out_table.h"

namespace {

constexpr std::string_view EAT_BALLOON = "EatBalloon";
constexpr float BALLOON_PERCENT = 70, BALLOON_SECONDS = 2, MIN_BALLOON_PAUSE = 2, MAX_BALLOON_PAUSE = 4;
constexpr float TURN_SECONDS = 0.1f, SERVE_INTERVAL = 0.1f, SETTLE_SECONDS = 0.5f;
constexpr int ONE_IN_LOUNGES = 3;

AnimId SeatPose(const Table& table) {
    // The draw gives 0, 1 or 2, so one guest in three lounges. The sofa flag wins over the bar
    // flag, and that one over the ground flag.
    if (table.isSofaTable) return Random::Range(0, ONE_IN_LOUNGES) == 0 ? AnimHash::SofaSit : AnimHash::Sit;
    if (table.isBarTable) return AnimHash::BarSit;
    return table.isGround ? AnimHash::GroundSit : AnimHash::Sit;
}

// Each stage brings one more outfit into fashion. NONE stands for the base look.
int DrawOutfit(const std::vector<CustomerSkin>& outfits) {
    const int stage = Game().GetStageIndex();
    const bool hasOwn = stage < Lists::Count(outfits) && !outfits[stage].skinDatas.empty();
    // The upper bound is exclusive. At stage 2 with an outfit of its own the draw is from -1 to 2,
    // so later outfits stay out; without one, all the outfits take part. An empty list leaves just
    // NONE.
    return Random::Range(Customer::NONE, hasOwn ? stage + 1 : Lists::Count(outfits));
}

}  // namespace

void Customer::OnEnable() {
    Init();
    FoodCarrier::OnEnable();
    wavepointIndex = 0;
    movement->inPathEnd = false;
    troubleCheckWorker = {};
    tableZone = tableIndex = chairIndex = NONE;
    isTrouble = _troubleEnding = false;
}

void Customer::OnDisable() {
    // Done before anything else is torn down, so that no line still counts a guest who is going
    // back to the pool.
    LeaveLines();
    FoodCarrier::OnDisable();
    navAgent->SetEnabled(false);
    for (const Ref<GameObject>& prop : {laptop, phone})
        if (prop) prop->SetActive(false);
    // At shutdown the pool manager may be gone before the guest; the goods are then forgotten
    // without being handed back.
    if (Singletons::objectPoolManager()) {
        for (const Ref<Goods>& goods : getGoods)
            if (goods) Pools().PushToPool(goods->goodsType, goods->transform);
        InActiveEatBalloon();
        for (const Ref<GameObject>& balloon : {eatBoostParticle, angryBalloon, sleepBalloon}) HideBalloon(balloon);
        ClearTroubleMarkers();
    }
    getGoods.clear();
    UnInit();
}

void Customer::TakeItem(const Ref<Item>& item) {
    item->transform->SetParent(itemParent);
    item->transform->SetLocalScale(1);
    getItems.push_back(item);
    ItemReposition();
    animator->SetFloat(AnimHash::Carry, 1);
}

Customer::FoodOrderTypes Customer::GetFoodOrderType() const {
    // The returned view refers to the map instead of copying it, so the map has to outlive the
    // call. A local one would leave the view dangling.
    static const OrderedMap<ItemType, int> NOTHING;
    return std::views::keys(NOTHING);
}

OrderedMap<ItemType, int> Customer::GetFoodCount() const {
    OrderedMap<ItemType, int> counts;
    for (const Ref<Item>& item : getItems) ++counts[item->itemType];
    return counts;
}

void Customer::Spawn(Ref<Counter> target, int zoneIndex, bool isVip) {
    SetTargetCounter(target, zoneIndex);
    SetSkin(isVip);
    animator->SetBool(AnimHash::Restroom, false);
}

void Customer::SpawnKiosk(int line, bool isVip) {
    SetTargetKiosk(line);
    SetSkin(isVip);
}

void Customer::SpawnTakeOutTable(bool isVip) {
    SetTargetTakeOutTable();
    SetSkin(isVip);
}

void Customer::SetTargetCounter(const Ref<Counter>& target, int zoneIndex) {
    // The old line is left before the new one is joined, which keeps the guest in one line at a
    // time and makes customerIndex a place in the new one.
    LeaveLines();
    targetCounter = target;
    zone = static_cast<Zone>(zoneIndex);
    customerIndex = Lists::Join(target->customerList, this);
}

void Customer::SetTargetKiosk(int line) {
    LeaveLines();
    targetKiosk = Game().Objects().kiosk;
    kioskIndex = line;
    customerIndex = Lists::Join(targetKiosk->customerList.at(line), this);
    orderCustomerType = OrderCustomerType::Kiosk;
}

void Customer::SetTargetTakeOutTable() {
    LeaveLines();
    targetTakeOutTable = Game().Objects().takeOutTable;
    customerIndex = Lists::Join(targetTakeOutTable->customerList, this);
    orderCustomerType = OrderCustomerType::TakeOutTable;
}

void Customer::LeaveLines() {
    if (targetCounter) std::erase(targetCounter->customerList, this);
    if (targetTakeOutTable) std::erase(targetTakeOutTable->customerList, this);
    // Every kiosk line is searched, so this does not depend on kioskIndex.
    if (targetKiosk)
        for (auto& line : targetKiosk->customerList) std::erase(line, this);
    targetCounter = {};
    targetKiosk = {};
    targetTakeOutTable = {};
}

void Customer::SetSkin(bool isVip) {
    if (!skinRenderer) return;
    const std::vector<CustomerSkin>& outfits = Game().IsEventStage() ? customerEventSkin : customerSkin;
    // The draw for a VIP starts at 0, so a VIP does not get the base look, which others may draw
    // as NONE.
    const int outfit = isVip ? Random::Range(0, Lists::Count(outfits)) : DrawOutfit(outfits);
    const std::vector<CustomerSkinData>& variants = (outfit == NONE ? baseSkin : outfits.at(outfit)).skinDatas;
    skinRenderer->SetSharedMesh(Random::Pick(variants).skinMesh);
    skinRenderer->SetSharedMaterials(Random::Pick(variants).skinMaterials);
}

void Customer::CheckChair() {
    // Cleared before the routine starts, since a chair left from before would end its wait at
    // once.
    tableZone = tableIndex = chairIndex = NONE;
    StartRoutine(TABLE_CLEAN_BALLOON, TableCleanBalloon());
}

Routine Customer::TableCleanBalloon() {
    Balloons().ActiveNoSeatBalloon(transform->Position(), zone);
    co_await WaitWhile([this] { return chairIndex == NONE; });
    Balloons().InActiveNoSeatBalloon(zone);
}

bool Customer::HasTable() const { return targetTable && targetTable->gameObject->ActiveInHierarchy(); }

void Customer::TakeUpAChair() {
    // A single guest takes one chair, which must have been chosen: at() throws for NONE. A table
    // customer takes every chair, so that nobody else is seated there.
    if (!IsTableCustomer()) {
        targetTable->chairs.at(chairIndex).isCustomer = true;
        return;
    }
    for (Chair& chair : targetTable->chairs) chair.isCustomer = true;
}

void Customer::Sit() {
    if (!HasTable()) return;
    // Switched off before the guest is placed by hand, so that agent and seat do not both decide
    // its position.
    navAgent->SetEnabled(false);
    if (chairIndex < Lists::Count(targetTable->chairs)) {
        const Chair& chair = targetTable->chairs.at(chairIndex);
        const Vec3 seat = chair.chairTargetTransform->Position();
        transform->SetPosition(seat);
        // With a chairTransform the guest faces along that transform's right-hand axis, otherwise
        // towards the middle of the table.
        const Vec3 ahead =
            chair.chairTransform ? seat + chair.chairTransform->Right() : targetTable->transform->Position();
        Tweens::LookAt(transform, ahead, TURN_SECONDS);
    }
    animator->SetBool(AnimHash::Run, false);
    animator->SetBool(SeatPose(*targetTable), true);
}

Routine Customer::FoodToTable() {
    if (getItems.empty()) co_return;
    targetTable->SetTray();
    // Counted before the loop below, which empties the hands. A table whose menu already matches
    // keeps its food parent.
    if (const auto counts = GetFoodCount(); !Helper::GetSameMenuKind(counts, targetTable->getItems))
        targetTable->SetFoodParent(counts);
    // Served from the back of the list, one item per interval: 3 items take 0.3 seconds, and the
    // pause at the end makes it 0.8.
    while (!getItems.empty()) {
        targetTable->Serve(getItems.back());
        getItems.pop_back();
        ItemReposition();
        co_await WaitForSeconds(SERVE_INTERVAL);
    }
    targetTable->ItemReposition();
    co_await WaitForSeconds(SETTLE_SECONDS);
}

void Customer::EatReady() {
    // The check for an earlier entry makes a repeated call harmless: the guest is listed once.
    if (!HasTable() || Lists::IndexOf(targetTable->customerList, this) >= 0) return;
    targetTable->customerList.emplace_back(this);
    if (chairIndex < Lists::Count(targetTable->chairs))
        targetTable->chairs.at(chairIndex).chairObject->SetActive(false);
}

bool Customer::IsFullTable() const {
    // A chair counts as taken once its object is hidden, so 3 hidden out of 4 is not full. The
    // test for an empty list is needed because none_of is true for one.
    return targetTable && !targetTable->chairs.empty() &&
           std::ranges::none_of(targetTable->chairs,
                                [](const Chair& chair) { return chair.chairObject->ActiveSelf(); });
}

void Customer::Eat(bool isHappy) {
    animator->SetFloat(AnimHash::Carry, 0);
    StartRoutine(EAT_BALLOON, EatBalloon(isHappy));
    if (Game().Boosts().CurFoodEatSpeedBoost() < 1) ShowBalloon(eatBoostParticle);
    // The meal belongs to the table and starts with the guest who fills it: at a table for two the
    // first call shows balloons, and the second also starts the food. A table customer does not
    // wait for others.
    if ((IsFullTable() || IsTableCustomer()) && HasTable()) targetTable->EatFood(isHappy);
}

void Customer::GiveUpChair() {
    wavepointIndex = 0;
    // Clearing chairIndex also lets EatBalloon run out. The table link and the chair's own flags
    // are left as they are.
    tableIndex = chairIndex = NONE;
}

Routine Customer::EatBalloon(bool isHappy) {
    while (chairIndex != NONE) {
        // A failed draw still waits out the round, so each lasts 4 to 6 seconds with or without a
        // balloon. The loop looks at chairIndex between rounds, so a guest who gives up the chair
        // may show a balloon a little longer.
        if (Random::Range(0.f, 100.f) < BALLOON_PERCENT) ShowBalloon(isHappy ? Random::Pick(eatBalloon) : angryBalloon);
        co_await WaitForSeconds(BALLOON_SECONDS);
        for (const Ref<GameObject>& balloon : eatBalloon) HideBalloon(balloon);
        HideBalloon(angryBalloon);
        co_await WaitForSeconds(Random::Range(MIN_BALLOON_PAUSE, MAX_BALLOON_PAUSE));
    }
}

void Customer::ShowBalloon(const Ref<GameObject>& balloon) {
    if (!balloon) return;
    balloon->SetActive(true);
    if (const auto particle = balloon->GetComponent<ParticleBalloon>()) particle->Play();
}

void Customer::HideBalloon(const Ref<GameObject>& balloon) {
    if (!balloon) return;
    // Stopped while the object is still active; ShowBalloon goes the other way round and activates
    // before it plays.
    if (const auto particle = balloon->GetComponent<ParticleBalloon>()) particle->Stop();
    balloon->SetActive(false);
}

void Customer::InActiveEatBalloon() {
    // The routine goes first, or its next round would bring a balloon back.
    StopRoutine(EAT_BALLOON);
    for (const Ref<GameObject>& balloon : eatBalloon) HideBalloon(balloon);
}

void Customer::InActiveAngryBalloon() {
    // Happy and angry balloons share one routine, so this ends either kind.
    StopRoutine(EAT_BALLOON);
    HideBalloon(angryBalloon);
}

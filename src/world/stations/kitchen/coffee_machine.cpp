/*
 * Fills a stack with one kind of item until it reaches the capacity for the node's grade, then
 * waits for room. `MakeIngredients` adds to `ingredients` and `PickupIngredients` takes from it;
 * the two run side by side and meet only in that list. A worker at the stack holds the player's
 * pick-up back through `workerPickupEnter`. Delay and capacity are looked up by the node's grade
 * and type whenever they are needed, so an upgrade takes effect without a restart.
 */
#include "world/stations/kitchen/coffee_machine.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "features/boosts/ad_object_scheduler.h"
#include "features/events/sales_challenge_manager.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/level_table_helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/log/debug_logger.h"
#include "framework/motion/anim_hash.h"
#include "ui/hud/ui_manager.h"
#include "ui/kit/audio/user_options.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/guide/guide_text.h"
#include "world/player/player.h"
#include "world/player/skins/skin_manager.h"
#include "world/stations/kitchen/coffee_machine_node.h"
#include "world/stations/player_trigger.h"

namespace {

// The first and the last stand in for values that the tables lack.
constexpr float MAX_DELAY = 2, MIN_DELAY = 0.2f, MIN_CAPACITY = 6;
constexpr float WARM_UP_SECONDS = 0.6f;
constexpr float RUNNING_VOLUME = 0.4f;
constexpr float ITEM_YAW = 90;

// The first carried item stands for the whole load: empty hands will do, otherwise it must have a
// food type.
bool CanCarryFood(const Player& player) {
    return player.getItems.empty() || Helper::GetEFoodType(player.getItems.front()->itemType) != EFoodType::None;
}

// The steps are tried in order, and a later one only if no earlier one was completed by this call.
// The third also needs an open kiosk.
void CompletePickUpGuide() {
    if (Guides().Complete(GuideStep::PickUp_Coffee1) || Guides().Complete(GuideStep::PickUp_Coffee2)) return;
    if (PlayerTrigger::IsKioskOpen()) Guides().Complete(GuideStep::PickUp_Coffee3);
}

}  // namespace

void CoffeeMachine::Awake() {
    Area::Awake();
    audioSource->volume = RUNNING_VOLUME;
}

void CoffeeMachine::OnEnable() {
    Area::OnEnable();
    StartRoutine("MakeIngredients", MakeIngredients());
    StartRoutine("WaitEnableMachineEvent", WaitEnableMachineEvent());
    EnableMachineEvent.Raise(ingredientType);
}

void CoffeeMachine::Update() { audioSource->mute = !UserOptions::EnableSound(); }

void CoffeeMachine::OnDisable() {
    // A worker's flag left set would go on holding up `PickupIngredients` after the machine is
    // enabled again. `_isRunning` is reset because stopping `MakeIngredients` can skip its
    // `SetRunning(false)`.
    isPlayerEnter = workerPickupEnter = _isRunning = false;
    workerTarget = {};
    StopRoutine("MakeIngredients");
    ingredients.clear();
}

void CoffeeMachine::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) PlayerTrigger::Restart(*this, PickupIngredients());
}

void CoffeeMachine::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    // The routine can be cut off at any of its waits, so the flag that it sets is cleared here as
    // well.
    isPlayerEnter = false;
    PlayerTrigger::Stop(*this);
}

void CoffeeMachine::ShowGrade(int grade) {
    GradedStation::ShowGrade(grade);
    // The search relies on the base class having switched the models already, since it takes the
    // animator of the active one.
    for (const Ref<GameObject>& model : gradeObjects)
        if (model->ActiveSelf()) _animator = model->GetComponentInChildren<Animator>(true);
    // The new model's animator has not been told whether the machine runs.
    if (_animator) _animator->SetBool(AnimHash::On, _isRunning);

    // A grade without an offset leaves the stack and the trigger where they are.
    if (grade < 0 || grade >= std::ssize(gradeObjectCoffeeOffset)) return;
    // The offset is added to the resting position, not to the present one, so repeated calls do
    // not add up.
    coffeeTransform->SetLocalPosition(coffeeTransformPosition + gradeObjectCoffeeOffset[grade]);
    machineBoxCollider->center = boxColliderPosition + gradeObjectCoffeeOffset[grade];
}

void CoffeeMachine::SetData(std::shared_ptr<CoffeeMachineData> data) {
    if (!data) return DebugLogger::LogError("CoffeeMachineData is null");
    _data = std::move(data);
}

float CoffeeMachine::GetDelayLevel() const { return GetDelayLevel(node->grade, node->GetNodeType()); }

float CoffeeMachine::GetDelayLevel(int level, int type) const {
    const float speed = 1 + Skins().Bonus(ESkinAbilityType::MachineSpeedUp);
    const auto delay = Helper::TryGetPositiveLevelTypeValue(_data->delayLevel, level, type, "CoffeeMachine Delay");
    return delay ? std::max(*delay / speed, MIN_DELAY) : MAX_DELAY / speed;
}

float CoffeeMachine::GetMaxValueLevel() const { return GetMaxValueLevel(node->grade, node->GetNodeType()); }

float CoffeeMachine::GetMaxValueLevel(int level, int type) const {
    return Helper::TryGetPositiveLevelTypeValue(_data->maxValueLevel, level, type, "CoffeeMachine Capacity")
        .value_or(MIN_CAPACITY);
}

// Adds to what is there and drops the surplus: with a capacity of 6, a count of 10 gives an empty
// machine 6 items.
void CoffeeMachine::SetCount(int count) {
    for (int i = 0; i < count && !IsFull(); ++i) GetItem(ingredientType);
    if (IsFull()) maxObject->SetActive(true);
}

void CoffeeMachine::GetItem(ItemType itemType) {
    if (IsFull()) return;
    const Ref<Item> item = Pools().PopFromPool<Item>(itemType);
    Transfer::Hang(*item, coffeeTransform);
    // The item has to be in the list before it is laid, because `ItemReposition` ignores an index
    // past the end.
    ingredients.push_back(item);
    ItemReposition(Transfer::Count(ingredients) - 1);
}

void CoffeeMachine::ItemReposition(int index) {
    if (index < 0 || index >= Transfer::Count(ingredients) || !ingredients[index]) return;
    const Item& item = *ingredients[index];
    // In a grid of `raw` 2 and `col` 1, index 3 is place 1 of layer 1: column 0, row 1. That gives
    // x 0, y one item height and z half an item depth. Taking off half of the last column and row
    // centres each layer on the origin.
    const int perLayer = raw * col, place = index % perLayer;
    const int column = place / raw, row = place % raw, layer = index / perLayer;
    item.transform->SetLocalPosition({item.itemSizeX * (column - (col - 1) / 2.f), item.itemSizeY * layer,
                                      item.itemSizeZ * (row - (raw - 1) / 2.f)});
    item.transform->SetLocalRotation(Euler(0, ITEM_YAW, 0));
}

void CoffeeMachine::ItemReposition() {
    const int count = Transfer::Count(ingredients);
    // The count starts at -1, so the first call lays even an empty stack. It is noted before
    // missing items are dropped, so a call that drops some is followed by another full laying.
    if (std::exchange(_lastItemCount, count) == count) return;
    Transfer::DropMissing(ingredients);
    for (int i = 0; i < Transfer::Count(ingredients); ++i) ItemReposition(i);
}

void CoffeeMachine::CheckCallCapacityADObject() {
    if (!ingredients.empty()) Game().AdObjects().CheckCallCapacityADObject();
}

bool CoffeeMachine::IsFull() const { return Transfer::Count(ingredients) >= GetMaxValueLevel(); }

void CoffeeMachine::SetRunning(bool isRunning) {
    _isRunning = isRunning;
    // Stopping can show the full sign because `MakeIngredients` stops only when the stack is full.
    maxObject->SetActive(!isRunning);
    isRunning ? audioSource->Play() : audioSource->Stop();
    if (_animator) _animator->SetBool(AnimHash::On, isRunning);
    if (smoke) isRunning ? smoke->Play() : smoke->Stop();
}

Routine CoffeeMachine::MakeIngredients() {
    while (true) {
        // The warm-up comes on being enabled and again after each run, before the machine looks
        // for room.
        co_await WaitForSeconds(WARM_UP_SECONDS);
        co_await WaitWhile([this] { return Tweens::IsTweening(transform); });
        // A stack that was filled before the first run gets its sign here, as no run has ended yet
        // to show it.
        if (IsFull()) maxObject->SetActive(true);
        co_await WaitWhile([this] { return IsFull(); });

        SetRunning(true);
        while (!IsFull()) {
            // `std::exchange` spends `firstCreate` on one item, so the delay is skipped once. The
            // delay is read anew for each item.
            if (!std::exchange(firstCreate, false)) co_await WaitForSeconds(GetDelayLevel());
            SalesChallengeManager::AddScore(ESalesChallengeScoreGetType::FoodMake, 1, transform);
            GetItem(ingredientType);
        }
        SetRunning(false);
    }
}

Routine CoffeeMachine::WaitEnableMachineEvent() {
    // One frame is normally shorter than the warm-up in `MakeIngredients`, so `firstCreate` has
    // not been spent when it is passed on.
    co_await NextFrame();
    EnableMachineAppearEvent.Raise(Helper::GetEFoodTypeFlag(ingredientType), firstCreate);
}

Routine CoffeeMachine::PickupIngredients() {
    const Ref<Player> player = Game().curPlayer;
    while (true) {
        // A worker draws on the same stack, and an item from an earlier pick-up may still be
        // flying to the player; both must be done first.
        co_await WaitWhile([this] { return workerPickupEnter || _pickup.IsItemInTheAir(); });
        isPlayerEnter = true;
        // Asked again in each round, since his load can change during the waits.
        if (!CanCarryFood(*player)) {
            Hud().guideText->ExplainRefusalAt(machineBoxCollider);
            co_return;
        }
        CompletePickUpGuide();

        co_await _pickup.Run(&ingredients, std::bind_front(&CoffeeMachine::HandToPlayer, this));
        // Only full hands end the loop. With room left he stays in it, so items made while he
        // stands there are handed over at a later round.
        if (_pickup.IsPlayerFull()) break;
        co_await WaitForSeconds(PlayerPickup::POLL_SECONDS);
    }
    CheckCallCapacityADObject();
    isPlayerEnter = false;
}

void CoffeeMachine::HandToPlayer(Item& item, float carriedHeight, Transfer::Landing take) {
    maxObject->SetActive(false);
    const Player& player = CurPlayer();
    // A fixed point in the world will do for a player who stands still. With empty hands there is
    // no carried item to follow, so he gets the throw even while he walks.
    if (!player.isStackItemsMove || player.getItems.empty())
        return Transfer::Throw(item, Transfer::AimAtStack(item, *player.itemParent, carriedHeight), std::move(take));

    // A walking player would leave a fixed target behind.
    Transfer::Hang(item, player.getItems.back()->transform);
    // The item now moves relative to the topmost carried one: it ends one item height above it,
    // with its own turn undone.
    Tweens::LocalRotate(item.transform, Vec::ZERO, Transfer::FLIGHT_SECONDS);
    item.ParabolaLocal({0, item.itemSizeY, 0}, Transfer::FLIGHT_SECONDS, Transfer::ARC_HEIGHT, std::move(take));
}

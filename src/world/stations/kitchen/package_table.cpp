/*
 * Packs foods from the ingredient stacks into boxes of four and stacks the boxes for pick-up. Each
 * food goes from `foodList` to a place in `tempItem` on the tray; the fourth closes the tray, and
 * a package flies to `storageItems`. The player, the table's own worker and a visiting worker
 * share that tray and `packageStep`, and all pack through `PackOne`, which lets a running step end
 * before it starts another. An own worker replaces the other two. `PickUp` runs apart from this
 * and lets a player who can still pack do so first.
 */
#include "world/stations/kitchen/package_table.h"

#include "engine/animation/animator.h"
#include "features/events/sales_challenge_manager.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/level_table_helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/log/debug_logger.h"
#include "framework/motion/anim_hash.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/player.h"
#include "world/stations/kitchen/package_table_node.h"
#include "world/stations/player_trigger.h"
#include "world/workers/worker.h"

namespace {

// For values that the tables lack.
constexpr float DEFAULT_DELAY = 2, MIN_CAPACITY = 6;
constexpr float PLAYER_DELAY = 0.25f, CLOSE_SECONDS = 0.25f, SETTLE_SECONDS = 0.2f;
constexpr float EVENT_TRAY_SCALE = 0.9f;
constexpr float PACKAGE_YAW = 90;

// Names by which the routines are stopped and queried. Whether `INGREDIENT_PACKAGING` runs also
// tells if a food or a finished box is on its way.
constexpr std::string_view PACKAGING = "Packaging", INGREDIENT_PACKAGING = "IngredientPackaging", PICK_UP = "PickUp";

}  // namespace

PackageTable::PackageTable() : FoodStore(*this, {ItemType::Zerazo1, ItemType::Coke1, ItemType::Potato1}) {}

void PackageTable::OnEnable() {
    Area::OnEnable();
    // The stacks exist only while the table is enabled, and the packing routine started next
    // depends on them.
    InitFoodList();
    StartRoutine("WorkerPackaging", WorkerPackaging());
}

void PackageTable::Start() {
    TurnGuideToCamera();
    appearanceChanger->RefreshStorageGuide();
}

void PackageTable::OnDisable() {
    isPlayerPickUpWait = isPlayerPickUpEnter = isPlayerPackageWait = isPlayerPackageEnter = false;
    workerItemPickupEnter = workerPackagingEnter = false;
    workerItemTarget = {};
    StopAllRoutines();
    ClearStore();
    storageItems.clear();
    // The tray and its counter are reset together: between steps, `packageStep` is both the number
    // of foods on the tray and the next free place. A step stopped halfway would leave them apart.
    tempItem = {};
    packageStep = 0;
}

void PackageTable::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    // Says that he has come to pack. `isPlayerPackageEnter` follows only when `BeginPackaging`
    // finds that he can start.
    isPlayerPackageWait = true;
    PlayerTrigger::Restart(*this, BeginPackaging());
}

void PackageTable::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    PackagingEnd();
    // With the packing over, a pick-up that was held back for it can go ahead.
    if (isPlayerPickUpWait && !storageItems.empty()) StartPickUp();
}

void PackageTable::InitItemType(const FoodMap& foodTypes, ItemType packageType) {
    TakeItemTypes(foodTypes);
    itemType = packageType;
}

void PackageTable::SetData(std::shared_ptr<PackageTableData> data) {
    if (!data) return DebugLogger::LogError("PackageTableData is null");
    _data = std::move(data);
}

void PackageTable::ChangeAppearance(EFoodTypeFlag machineType, bool) {
    // A negative grade is shown as grade 0.
    appearanceChanger->Change(machineType, std::max(node->grade, 0));
}

Ref<Transform> PackageTable::FoodParent(EFoodType type) const { return appearanceChanger->GetFoodTransform(type); }

float PackageTable::GetDelayLevel() const { return GetDelayLevel(node->grade, node->GetNodeType()); }

float PackageTable::GetDelayLevel(int level, int type) const {
    return Helper::TryGetPositiveLevelTypeValue(_data->delayLevel, level, type, "PackageTable Delay")
        .value_or(DEFAULT_DELAY);
}

float PackageTable::GetMaxValueLevel() const { return GetMaxValueLevel(node->grade, node->GetNodeType()); }

float PackageTable::GetMaxValueLevel(int level, int type) const {
    return Helper::TryGetPositiveLevelTypeValue(_data->maxItemValueLevel, level, type, "PackageTable Capacity")
        .value_or(MIN_CAPACITY);
}

int PackageTable::IngredientCount(EFoodType type) const {
    const auto isOfType = [&](const Ref<Item>& item) { return item && Helper::GetEFoodType(item->itemType) == type; };
    // A food leaves its stack as soon as it sets off for the tray, so the tray is counted too: 3
    // on the stack and 1 on the tray are 4.
    return StackCount(type) + static_cast<int>(std::ranges::count_if(tempItem, isOfType));
}

void PackageTable::SetItemCount(int count) {
    // No limit applies here: boxes beyond the capacity are all put back.
    for (int i = 0; i < count; ++i) {
        const Ref<Item> package = Pools().PopFromPool<Item>(itemType);
        PackageItem::ShowPlaceholders(package);
        Shelve(package);
    }
    ShowIfFull();
}

void PackageTable::ItemReposition(int index) {
    Transfer::Lay(storageItems, index);
    // This only hides the sign; `ShowIfFull` shows it.
    if (!IsFull()) maxItemObject->SetActive(false);
}

void PackageTable::StorageGuideSetting(EFoodType type) { appearanceChanger->RefreshStorageGuide(type); }

void PackageTable::OnPlayerStoreBegins() { PlayerTrigger::CompleteGuideSilently(GuideStep::Put_It_PackageTable); }

void PackageTable::OnPlayerStoreEnded() {
    // Begins anew for a player who still waits at the packing spot, unless he is packing already
    // or the table has its own worker.
    if (HasOwnWorker() || !isPlayerPackageWait || isPlayerPackageEnter) return;
    PlayerTrigger::Restart(*this, BeginPackaging());
}

bool PackageTable::IsFull() const { return Transfer::Count(storageItems) >= GetMaxValueLevel(); }

void PackageTable::ShowIfFull() {
    if (IsFull()) maxItemObject->SetActive(true);
}

// The lowest slot wins a tie.
EFoodType PackageTable::FullestStack() const {
    // The first slot is also the answer when all stacks are empty, so `PackOne` checks the count
    // before it takes a food.
    EFoodType fullest = EFoodType::Type1;
    for (int slot = 1; slot < SLOT_COUNT; ++slot)
        if (StackCount(static_cast<EFoodType>(slot)) > StackCount(fullest)) fullest = static_cast<EFoodType>(slot);
    return fullest;
}

// Ingredients that are brought while the player stands there are packed as well.
Routine PackageTable::BeginPackaging() {
    co_await WaitUntil(
        [this] { return HasOwnWorker() || (!IsPlayerStorageFoodEnter() && !isPlayerPickUpEnter && HasAnyFood()); });
    if (HasOwnWorker()) co_return;
    LightBoard(true);
    isPlayerPackageEnter = true;
    // Packing runs under a name of its own, so that it can be stopped apart from this routine; an
    // earlier run must not go on beside the new one.
    StopRoutine(PACKAGING);
    StartRoutine(PACKAGING, Packaging());
}

Routine PackageTable::Packaging() {
    while (!HasOwnWorker()) {
        ShowIfFull();
        // He packs only with empty hands, and not while a worker is packing.
        co_await WaitUntil([this] { return CanPack() && CurPlayer().getItems.empty() && !workerPackagingEnter; });
        PlayerTrigger::SetPlayerWorking(true);
        while (CanPack() && !HasOwnWorker()) co_await PackOne(PLAYER_DELAY);
        PlayerTrigger::SetPlayerWorking(false);

        if (isPlayerPickUpWait && !storageItems.empty() && !HasAnyFood()) {
            isPlayerPackageEnter = false;
            // Ends this routine along with the start, because `PickUp` goes on to call
            // `PackagingEnd`, which stops packing.
            co_return StartPickUp();
        }
    }
    isPlayerPackageEnter = false;
}

void PackageTable::PackagingEnd() {
    // `Packaging` may be stopped between its two calls of `SetPlayerWorking`, so the working state
    // is ended here.
    if (isPlayerPackageEnter) PlayerTrigger::SetPlayerWorking(false);
    isPlayerPackageEnter = isPlayerPackageWait = false;
    // The board stays lit for the table's own worker.
    if (!HasOwnWorker()) LightBoard(false);
    PlayerTrigger::Stop(*this);
    // The step under `INGREDIENT_PACKAGING` is left alone: it still has to advance `packageStep`
    // for the food that it put on the tray.
    StopRoutine(PACKAGING);
}

Routine PackageTable::WorkerPackaging() {
    while (true) {
        // The routine runs from the time the table is enabled, so an own worker who comes later
        // starts without being told.
        co_await WaitUntil([this] { return HasOwnWorker(); });
        ShowIfFull();
        co_await WaitUntil([this] { return CanPack(); });
        workerAnimator->SetBool(AnimHash::Work, true);
        while (CanPack()) co_await PackOne(GetDelayLevel());
        workerAnimator->SetBool(AnimHash::Work, false);
    }
}

Routine PackageTable::WorkerPackagingOnce(Ref<Worker> worker) {
    // Checked between foods, so a visiting worker who is replaced still finishes the step at hand.
    const auto isRelieved = [this] { return HasOwnWorker() || isPlayerPackageEnter; };
    if (isRelieved()) co_return;
    TakePost(*worker, *transform);
    // At a full table he does not wait for ingredients.
    if (!IsFull()) co_await WaitUntil([&] { return CanPack() || isRelieved(); });
    // `_packagingOnce` is cleared of any earlier box and set when the next one is done. If three
    // foods already lie on the tray, one more step ends his turn.
    for (_packagingOnce = false; CanPack() && !_packagingOnce && !isRelieved();) {
        LightBoard(true);
        worker->thisAnimator->SetBool(AnimHash::Work, true);
        co_await PackOne(GetDelayLevel());
    }
    ShowIfFull();
    LeavePost(*worker, isPlayerPackageEnter);
}

// The step itself is started, so that it ends even when its packer is stopped; the next packer waits for it.
Routine PackageTable::PackOne(float delay) {
    const auto isStepRunning = [this] { return IsRoutineRunning(INGREDIENT_PACKAGING); };
    const EFoodType type = FullestStack();
    // While a step runs, the tray may just have closed into a package, and opening it here would
    // bring it back too early.
    if (!isStepRunning()) OpenTray();
    co_await WaitForSeconds(delay);
    if (isStepRunning()) co_await WaitWhile(isStepRunning);
    // The stack was chosen before the waits, and another packer may have emptied it or filled the
    // table since. Then nothing is packed, and the caller's loop decides anew.
    if (StackCount(type) > 0 && !IsFull()) co_await StartRoutine(INGREDIENT_PACKAGING, IngredientPackaging(type));
}

void PackageTable::OpenTray() {
    maxItemObject->SetActive(false);
    // The opening animation plays for the first food of a box; the tray stays active for the next
    // three.
    if (coffeeTray->gameObject->ActiveSelf()) return;
    coffeeTray->gameObject->SetActive(true);
    coffeeTray->PlayOpenAnimation();
}

Routine PackageTable::IngredientPackaging(EFoodType type) {
    OpenTray();
    // The place is filled before the food flies, so the counts of the tray include it from now on.
    const Ref<Item> item = tempItem.at(packageStep) = Transfer::TakeTop(foodList.At(type));
    RepositionTop(type);
    Transfer::Hang(*item, coffeeTrayTransform);
    // Set after `Hang`, which puts the scale back to 1.
    item->transform->SetLocalScale(trayItemScale * (Game().IsEventStage() ? EVENT_TRAY_SCALE : 1));
    item->ParabolaLocal(trayPosition[packageStep], Transfer::FLIGHT_SECONDS, Transfer::ARC_HEIGHT);
    co_await WaitForSeconds(Transfer::FLIGHT_SECONDS);

    // Runs 0, 1, 2, 3 and back to 0. Here 0 means that the fourth food has landed, and only then
    // is a box made; the other steps end on the next line.
    packageStep = (packageStep + 1) % PACKAGING_MAX_STEP;
    if (packageStep != 0) co_return;
    co_await PackageStorage();
    SalesChallengeManager::AddScore(ESalesChallengeScoreGetType::PackageMake, 1, transform);
    // Set only when the box is on the stack, so a visiting worker does not leave before that.
    _packagingOnce = true;
}

// Closes the tray into a package, and ends when that lies on the stack.
Routine PackageTable::PackageStorage() {
    coffeeTray->PlayCloseAnimation();
    co_await WaitForSeconds(CLOSE_SECONDS);
    coffeeTray->gameObject->SetActive(false);

    const Ref<PackageItem> package = Pools().PopFromPool<PackageItem>(itemType, coffeeTrayTransform->Position());
    package->transform->SetRotation(Euler(0, PACKAGE_YAW, 0));
    // Done before the throw, so that the foods of an open package fly along as its children.
    EmptyTrayInto(*package);
    const Vec3 top = itemsTransform->Position() + Vec::UP * (package->itemSizeY * Transfer::Count(storageItems));
    Transfer::Throw(*package, top, {this, &PackageTable::OnPackageLanded});
    co_await WaitForSeconds(SETTLE_SECONDS);
    // The wait above is as long as the flight, so this one covers a flight that ends late. The
    // package may be gone by then, hence the first test.
    co_await WaitWhile([&] { return package && package->HasActiveParabola(); });
}

void PackageTable::EmptyTrayInto(PackageItem& package) {
    for (int place = 0; place < PACKAGING_MAX_STEP; ++place) {
        // Each place is emptied as it is read, which leaves the tray ready for the next box.
        const Ref<Item> food = std::exchange(tempItem[place], {});
        const Ref<GameObject> placeholder = package.tempItems[place];
        if (!package.isOpenPackage) {
            // A closed package shows no contents, so its foods go back to the pool.
            Pools().PushToPool(food);
        } else if (food) {
            package.items[place] = food;
            food->transform->SetParent(package.transform, false);
            // The real food takes the spot of the placeholder that it makes unnecessary.
            if (placeholder) food->transform->SetLocalPosition(placeholder->transform->LocalPosition());
        } else if (placeholder) {
            placeholder->SetActive(true);
        }
    }
}

void PackageTable::OnPackageLanded(Ref<Item> package) {
    // Only now does the box count as stored; one in flight cannot be picked up.
    Shelve(package);
    Guides().Complete(GuideStep::Wait_Packaging);
    // A pick-up waits while the player packs.
    if (isPlayerPickUpWait) StartPickUp();
}

void PackageTable::Shelve(const Ref<Item>& package) {
    // The parent comes first, because `Lay` sets a position relative to it.
    Transfer::Hang(*package, itemsTransform);
    storageItems.push_back(package);
    ItemReposition(Transfer::Count(storageItems) - 1);
}

// Where he stands at both spots at once, the player puts his ingredients down and packs what there is room for before
// he takes the packages, in whichever order he came to the spots; one who holds packages already takes more.
bool PackageTable::IsPlayerPackingFirst() const {
    // `PackagingEnd` clears both flags, so a pick-up that has begun is not held back here in its
    // next round unless he comes to pack again.
    if (!isPlayerPackageWait && !isPlayerPackageEnter) return false;
    const ItemList& carried = CurPlayer().getItems;
    const bool holdsPackages = !carried.empty() && carried.front() && carried.front()->itemType == itemType;
    return !holdsPackages && (IsPlayerStoring() || CanPack());
}

int PackageTable::FoodShortOfABox() const {
    if (!storageItems.empty()) return 0;
    int there = packageStep;
    // A food on its way from its stack onto the tray is on the tray already. A full tray that closes, and a box on its
    // way to the stack, are a box. Taken for a box on its way at every food flying onto the tray, a table packed short
    // of a box sent the player to pack it and back to the machine, as often as a food flew.
    if (IsRoutineRunning(INGREDIENT_PACKAGING)) {
        // While the fourth food flies, `packageStep` is 3 and place 3 is filled, so it counts as
        // the fourth. When the full tray closes, the step is 0 and the last place is filled; once
        // the box flies, place 0 is empty. Both of these mean that a box is coming.
        if (!tempItem[packageStep] || (packageStep == 0 && tempItem.back())) return 0;
        ++there;
    }
    for (int slot = 0; slot < SLOT_COUNT; ++slot) there += StackCount(static_cast<EFoodType>(slot));
    // One food on the tray and two on the stacks leave 1 to fetch; six in all leave 0, not -2.
    return std::max(PACKAGING_MAX_STEP - there, 0);
}

void PackageTable::StartPickUp() {
    // Restarting drops a run that still waits, so there is one pick-up at a time.
    StopRoutine(PICK_UP);
    StartRoutine(PICK_UP, PickUp());
}

void PackageTable::StopPickUp() {
    isPlayerPickUpWait = isPlayerPickUpEnter = false;
    StopRoutine(PICK_UP);
}

Routine PackageTable::PickUp() {
    const Ref<Player> player = Game().curPlayer;
    while (true) {
        co_await WaitWhile(
            [this] { return workerItemPickupEnter || _pickup.IsItemInTheAir() || IsPlayerPackingFirst(); });
        // One who holds anything but packages takes none, and whatever he does at the table goes on.
        if (!player->getItems.empty() && player->getItems.front()->itemType != itemType) co_return;
        // Pick-up now takes over from packing: the packing routines stop, and
        // `isPlayerPickUpEnter` keeps a new `BeginPackaging` waiting.
        isPlayerPickUpWait = false;
        PackagingEnd();
        isPlayerPickUpEnter = true;
        Guides().Complete(GuideStep::PickUp_Package);

        co_await _pickup.Run(&storageItems, std::bind_front(&PackageTable::HandToPlayer, this));
        if (_pickup.IsPlayerFull()) co_return;
        // With room left in his hands he stays in the loop, so boxes finished while he stands
        // there are handed over as well.
        co_await WaitForSeconds(PlayerPickup::POLL_SECONDS);
    }
}

void PackageTable::HandToPlayer(Item& item, float carriedHeight, Transfer::Landing take) {
    maxItemObject->SetActive(false);
    const Transform& hands = *CurPlayer().itemParent;
    // Packages are held in front of the hands, not on them, and `carriedHeight` puts the new one
    // above those he has.
    const Vec3 target = hands.Position() + hands.Forward() * Player::PACKAGE_POSITION_Z +
                        Vec::UP * (carriedHeight + Player::PACKAGE_POSITION_Y);
    Transfer::Throw(item, target, std::move(take));
}

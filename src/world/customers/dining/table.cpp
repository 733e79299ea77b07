/*
 * Takes a table through a meal and its clean-up. Food is stacked by kind in getItems, and Eat
 * removes it item by item while tips go to moneyArea, then frees the chairs, sends the guests off
 * and may leave garbage. The cupCount fixed at the start of the meal is what
 * CleaningTableCoroutine later hands to the player, and ClearGarbage follows when no cup is left.
 */
#include "world/customers/dining/table.h"

#include "app/user/user.h"
#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "features/boosts/boost_state.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/motion/anim_hash.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "ui/hud/ui_manager.h"
#include "world/customers/customer.h"
#include "world/customers/customer_movement.h"
#include "world/customers/dining/garbage.h"
#include "world/customers/lists.h"
#include "world/customers/trouble_manager.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/items/item.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/stations/item_transfer.h"
#include "world/upgrades/upgrade_object_view.h"

namespace {

constexpr float TUTORIAL_EAT_TIME_RATE = 0.4f;
constexpr float MIN_TIP_SHARE = 0.5f;
constexpr int MESSY_MEAL_ITEMS = 2;
constexpr float CHAIR_ASKEW_DEGREES = 80, CHAIR_TURN_SECONDS = 0.3f;

// Gives each anchor one of the positions, at random.
void Scatter(std::initializer_list<Ref<Transform>> anchors, std::span<const Vec3> positions) {
    // Works on a copy, from which each chosen spot is erased, so no two anchors share one. There
    // must be at least as many positions as anchors.
    std::vector<Vec3> free(positions.begin(), positions.end());
    for (const Ref<Transform>& anchor : anchors) {
        const auto chosen = free.begin() + Random::Range(0, Lists::Count(free));
        anchor->SetLocalPosition(*chosen);
        free.erase(chosen);
    }
}

}  // namespace

void Table::OnEnable() {
    tray->SetActive(false);
    customerSleep = false;
}

void Table::OnDisable() {
    workerTarget = {};
    playerCleanEnter = workerCleanEnter = false;
    getItems.Clear();
}

void Table::Vacate() {
    // Keeps a half-done Eat from resuming on the emptied table.
    StopAllRoutines();
    getItems.Clear();
    customerList.clear();
    FreeChairs();
    garbage = {};
    cupCount = 0;
    customerSleep = false;
}

void Table::SetTray() { tray->SetActive(true); }

// Two or three kinds are spread at random over as many preset spots. Any other number, none
// included, only centres the first anchor.
void Table::SetFoodParent(const OrderedMap<ItemType, int>& itemCount) {
    std::vector<ItemType> kinds;
    for (const auto& [itemType, count] : itemCount)
        if (count > 0) Lists::Join(kinds, itemType);
    for (const auto& [itemType, stack] : getItems)
        if (!stack.empty()) Lists::Join(kinds, itemType);

    if (kinds.size() == 2)
        Scatter({itemParent, itemParent2}, parentPositionTwoMenu);
    else if (kinds.size() == 3)
        Scatter({itemParent, itemParent2, itemParent3}, parentPositionThreeMenu);
    else
        CentreFirstAnchor();
}

void Table::CentreFirstAnchor() {
    // A zero position counts as not set and leaves the anchor where it is.
    if (parentPositionOneMenu != Vec::ZERO) itemParent->SetLocalPosition(parentPositionOneMenu);
}

// The place of the kind among the keys picks the anchor; a kind that is missing or beyond the
// third gets the first one. Serve and AddItem touch getItems[itemType] beforehand, so a new kind
// is already a key.
Ref<Transform> Table::AnchorOf(ItemType itemType) const {
    const int position = Lists::IndexOf(getItems.Keys(), itemType);
    return position == 1 ? itemParent2 : position == 2 ? itemParent3 : itemParent;
}

void Table::Serve(const Ref<Item>& item) {
    const float height = Transfer::HeightOf(getItems[item->itemType]);
    const Ref<Transform> anchor = AnchorOf(item->itemType);
    item->transform->SetRotation(Euler(Vec::ZERO));
    // The throw aims at the height the stack has now, but the landing uses the stack as it is by
    // then, so the items are laid out again afterwards.
    Transfer::Throw(*item, Transfer::AimAtStack(*item, *anchor, height),
                    {this, [this, anchor](Ref<Item> landed) {
                         Transfer::LandOnStack(landed, anchor, getItems[landed->itemType]);
                         ItemReposition();
                     }});
}

void Table::AddItem(ItemType itemType) {
    const Ref<Item> item = Pools().PopFromPool<Item>(itemType);
    getItems[itemType].push_back(item);
    Transfer::Hang(*item, AnchorOf(itemType));
    ItemReposition();
}

void Table::ItemReposition() {
    for (auto& [itemType, stack] : getItems) {
        // Dropping missing and inactive items first closes the gaps. An emptied stack keeps its
        // key, so the other kinds keep their anchors.
        std::erase_if(stack, [](const Ref<Item>& item) { return !item || !item->gameObject->ActiveSelf(); });
        for (int i = 0; i < Lists::Count(stack); ++i) Transfer::Lay(stack, i);
    }
}

// Each kind is one candidate however high its stack: three items of one and one of another make
// two candidates.
std::optional<ItemType> Table::GetMenu() const {
    std::vector<ItemType> kinds;
    for (const auto& [itemType, stack] : getItems)
        if (!stack.empty()) kinds.push_back(itemType);
    return kinds.empty() ? std::nullopt : std::optional(Random::Pick(kinds));
}

bool Table::HasGuest(ECustomerType kind) const {
    return std::ranges::any_of(customerList,
                               [kind](const Ref<Customer>& guest) { return guest && guest->type == kind; });
}

int Table::ZoneIndex() const { return Lists::IndexOf(Game().Objects().zoneTables[1], this) >= 0 ? 1 : 0; }

int Table::TipBase() const {
    int price = SaturatingAdd(Game().curStage->customerCoffeeOrder.at(ZoneIndex()).itemPrice, CurPlayer().PriceUp());
    const float debuff = Game().Boosts().iapItemPriceDebuff;
    if (User::NoAds() && debuff != 1) price = FloorToInt(debuff * static_cast<float>(price));
    if (const float percent = GetTipPriceIncreaseLevel(); percent != 0)
        price = CeilToInt((percent * 0.01f + 1) * static_cast<float>(price));
    return std::max(price, 1);
}

// Multiplies the seconds per item, so a smaller rate eats faster: the default 1.3 s at the
// tutorial's 0.4 takes 0.52 s, before any boost. Table guests win over VIPs, and the tutorial rate
// needs a table with neither.
float Table::EatTimeRate() const {
    if (HasGuest(ECustomerType::Table)) return BoostState::TableCustomerFoodEatTimeRate;
    if (HasGuest(ECustomerType::VIP)) return BoostState::VipFoodEatTimeRate;
    return Guides().guideIndex <= ToInt(GuideStep::Wait_Eat) ? TUTORIAL_EAT_TIME_RATE : 1;
}

void Table::EatFood(bool isHappy) { StartRoutine("Eat", Eat(isHappy)); }

Routine Table::Eat(bool isHappy) {
    cupCount = 0;
    for (const auto& [itemType, stack] : getItems) cupCount += Lists::Count(stack);
    for (Ref<Table>& selected : Game().Objects().selectedTable)
        if (selected == this) selected = {};
    SetGuestsEating(true);

    // Settled before the loop, so the base price holds for the whole meal, while the boosts are
    // read anew for each item. With a base of 8 and a boost of 1, a tip is 4 to 8.
    const bool tips = !HasGuest(ECustomerType::Table);
    const auto tipBase = static_cast<float>(TipBase());
    const int items = cupCount;
    for (int i = 0; i < items; ++i) {
        const std::optional<ItemType> menu = GetMenu();
        if (!menu) break;
        co_await WaitForSeconds(GetFoodEatTimerLevel() * Game().Boosts().CurFoodEatSpeedBoost() * EatTimeRate());
        Pools().PushToPool(Transfer::TakeTop(getItems[*menu]));
        if (tips)
            moneyArea->AddMoneyCount(
                CeilToInt(Game().Boosts().CurPlayerPriceUpBoost() * tipBase * Random::Range(MIN_TIP_SHARE, 1.f)));
    }
    // The order of the kinds picks their anchors, so the next meal starts without this one's.
    if (!GetMenu()) getItems.Clear();

    FreeChairs();
    DismissGuests(isHappy);
    // A meal of one item leaves no garbage.
    if (items >= MESSY_MEAL_ITEMS) LeaveGarbage(Random::Pick(garbageType));
}

void Table::SetGuestsEating(bool eating) {
    for (const Ref<Customer>& guest : customerList)
        if (guest) guest->animator->SetBool(AnimHash::Eat, eating);
}

void Table::FreeChairs() {
    for (Chair& chair : chairs) {
        chair.isCustomer = false;
        chair.chairObject->SetActive(true);
    }
}

// The sleeper is drawn while customerList is still filled. The list is then emptied before the
// walk, so nothing called on a guest can change what is being walked. Empty entries are skipped
// before the comparison, so an empty sleeper matches nobody.
void Table::DismissGuests(bool isHappy) {
    SetGuestsEating(false);
    const Ref<Customer> sleeper = Singletons::troubleManager()->RollSleep(ZoneIndex(), *this);
    for (const Ref<Customer>& guest : std::exchange(customerList, {})) {
        if (!guest) continue;
        Customer::HideBalloon(guest->eatBoostParticle);
        if (guest == sleeper) {
            guest->movement->TableSleep();
        } else {
            guest->GiveUpChair();
            guest->Exit(isHappy);
        }
    }
}

void Table::LeaveGarbage(GarbageType kind) {
    if (garbage) return;
    // Must come before the garbage is placed, which takes its position from this anchor.
    CentreFirstAnchor();
    garbage = Pools().PopFromPool<Garbage>(kind, itemParent->Position());
    TurnChairs(CHAIR_ASKEW_DEGREES);
    Guides().Complete(GuideStep::Wait_Eat);
}

// Turns from chairFirstRotate rather than the present angle, so repeated meals do not add up. Zero
// straightens the chairs, and the old tween is killed so that two do not fight over one chair.
void Table::TurnChairs(float maxDegrees) {
    for (const Chair& chair : chairs) {
        if (!chair.chairTransform) continue;
        const float askew = maxDegrees > 0 ? Random::Range(-maxDegrees, maxDegrees) : 0;
        Tweens::Kill(chair.chairTransform);
        Tweens::LocalRotate(chair.chairTransform, chair.chairFirstRotate + Vec::UP * askew, CHAIR_TURN_SECONDS);
    }
}

void Table::SetGarbage(GarbageType kind) {
    LeaveGarbage(kind);
    SetTray();
}

// A negative count is stored but neither leaves nor clears garbage.
void Table::SetGarbageCount(int count) {
    cupCount = count;
    if (count == 0)
        ClearGarbage();
    else if (count > 0)
        LeaveGarbage(Random::Pick(garbageType));
}

void Table::ClearGarbage() {
    if (!garbage) return;
    Pools().PushToPool(garbage->garbageType, garbage->transform);
    garbage = {};
    TurnChairs(0);
    tray->SetActive(false);
}

void Table::OnPlayerLeft() {
    ChoreSpot::OnPlayerLeft();
    if (const Ref<UpgradeObjectView>& view = Hud().upgradeObjectView) view->selectedTableUpgradeArea = {};
}

void Table::CleaningTable() { StartCleaning(CleaningTableCoroutine()); }

Routine Table::CleaningTableCoroutine() {
    if (!PlayerCanTakeCups()) co_return;
    Guides().Complete(GuideStep::Clean_Table);
    // Without cups there is nothing to wait for. Should the callback then report 0 as well, the
    // second ClearGarbage finds no garbage and returns.
    if (cupCount <= 0) ClearGarbage();
    co_await HandCupsToPlayer(itemParent, cupCount, [this](int left) {
        if (left == 0) ClearGarbage();
    });
    playerCleanEnter = false;
}

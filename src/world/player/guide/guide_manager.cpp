#include "world/player/guide/guide_manager.h"

#include "framework/gameplay/object_pool_manager.h"
#include "game/flow/flow_progress.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "save/save_keeper.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "ui/panels/ability_upgrade.h"
#include "world/customers/cars/car.h"
#include "world/customers/chore_spot.h"
#include "world/customers/customer.h"
#include "world/customers/dining/table.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/guide/guide_arrow.h"
#include "world/player/items/item.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/stations/kitchen/package_table.h"
#include "world/stations/node.h"
#include "world/stations/player_trigger.h"
#include "world/stations/service/counter.h"
#include "world/stations/service/sale.h"
#include "world/stations/trash_box.h"
#include "world/upgrades/district_area.h"
#include "world/upgrades/upgrade_area.h"
#include "world/zones/area.h"
#include "world/zones/build_area.h"
#include "world/zones/camera_side_reach.h"
#include "world/zones/hr_upgrade_area_open_area.h"
#include "world/zones/pay_area.h"
#include "world/zones/player_upgrade_area_open_area.h"

namespace {

void HideAll(const std::vector<Ref<GameObject>>& objects) {
    for (const Ref<GameObject>& object : objects)
        if (object) object->SetActive(false);
}

// A room's pad that waits for a star level the player has not reached: a hint to expand, and an arrow over its lock,
// would ask for what cannot be done yet.
bool IsLockedAwayFromThePlayer(const GameObject& offer) {
    const Ref<DistrictArea> room = offer.GetComponent<DistrictArea>();
    return room && room->State() == EDistrictAreaState::Lock && !room->IsLevelReached();
}

// On the floor and for the player to buy now: a build pad that has built stays switched on as its facility's parent,
// and a room's pad once the room is open; a station's upgrade pad is there to be bought while an upgrade that the flow
// has granted is left.
bool IsWaiting(const GameObject& offer) {
    if (!offer.ActiveInHierarchy() || IsLockedAwayFromThePlayer(offer)) return false;
    if (const Ref<UpgradeArea> upgrade = offer.GetComponent<UpgradeArea>())
        return upgrade->node && upgrade->node->upgradeCount > 0 && FlowProgress::IsOnOffer(offer);
    if (const Ref<DistrictArea> room = offer.GetComponent<DistrictArea>())
        return room->State() != EDistrictAreaState::Expand;
    const Ref<BuildArea> pad = offer.GetComponent<BuildArea>();
    return !(pad && pad->IsBuilt());
}

// Bought before its step came, as a pad that the flow puts on sale while the guide still teaches the first sale.
bool IsBoughtAhead(const GameObject& offer) {
    if (const Ref<DistrictArea> room = offer.GetComponent<DistrictArea>())
        return room->State() == EDistrictAreaState::Expand;
    const Ref<BuildArea> pad = offer.GetComponent<BuildArea>();
    return pad && pad->IsBuilt();
}

bool HoldsTrash(const Player& player) {
    return std::ranges::any_of(player.getItems,
                               [](const Ref<Item>& item) { return item && item->itemType == ItemType::EmptyCup; });
}

// He holds trash that a bin takes from his hands as it comes, which is on its way out.
bool IsABinEmptyingTheHands() {
    if (!HoldsTrash(CurPlayer())) return false;
    for (const std::vector<Ref<TrashBox>>& bins : Game().Objects().zoneTrashBox)
        for (const Ref<TrashBox>& bin : bins)
            if (bin && bin->gameObject->ActiveInHierarchy() && bin->IsEmptyingTheHands()) return true;
    return false;
}

// The steps that send him to the first machine for its food.
bool IsPickUpOfFood(GuideStep step) {
    return step == GuideStep::PickUp_Coffee1 || step == GuideStep::PickUp_Coffee2 || step == GuideStep::PickUp_Coffee3;
}

// He holds nothing but the first machine's food, as when he took it before the step that asks for it came.
bool HoldsTheFirstMachinesFood(const Player& player) {
    const std::vector<Ref<CoffeeMachine>>& machines = Game().Objects().zoneCoffeeMachines[0];
    if (machines.empty() || !machines.front() || player.getItems.empty()) return false;
    const ItemType food = machines.front()->ingredientType;
    return std::ranges::all_of(player.getItems, [&](const Ref<Item>& item) { return item && item->itemType == food; });
}

// The first zone's first counter while it stands; empty before it is built.
Ref<Counter> StandingFirstCounter() {
    const std::vector<Ref<Counter>>& counters = Game().Objects().zoneCounters[0];
    const Ref<Counter> counter = counters.empty() ? Ref<Counter>() : counters.front();
    return counter && counter->gameObject->ActiveInHierarchy() ? counter : Ref<Counter>();
}

bool HasTheFirstCounterFood() {
    const std::vector<Ref<Counter>>& counters = Game().Objects().zoneCounters[0];
    return !counters.empty() && counters.front() && counters.front()->HasAnyFood();
}

bool HasABoxAtTheDriveThrough() {
    return std::ranges::any_of(
        Game().Objects().zoneDriveCarCounters, [](const std::vector<Ref<DriveCarCounter>>& windows) {
            return std::ranges::any_of(windows, [](const Ref<DriveCarCounter>& window) {
                return window && window->gameObject->ActiveInHierarchy() && !window->getItems.empty();
            });
        });
}

const std::vector<Guide>* FirstStepsOfTheStage() {
    if (Game().StageId() == 0 || !Game().curStage || !Game().curStage->stageGuide) return nullptr;
    const std::vector<Guide>& steps = Game().curStage->stageGuide->firstSteps;
    return steps.empty() ? nullptr : &steps;
}

// How long the last cup that he takes from a table flies before it lands in his hands, at most.
constexpr double CUPS_IN_FLIGHT_SECONDS = 2;
// How long the camera holds on what a step puts up, as the plot of an expansion: long enough to see where it is, short
// enough that the chef is not left standing.
constexpr float CREATED_FOCUS_SECONDS = 0.5f;

int FirstStepOf(GuideStep step) { return static_cast<int>(std::ranges::find(FIRST_STEPS, step) - FIRST_STEPS); }

// How often the money hint looks again at the pads on sale and the piles.
constexpr double MONEY_LOOK_SECONDS = 0.5;
// How long a pile that he has just picked up, while the hint led to another since, is not led back to for having come
// into sight again; counted from when he last stood within its reach.
constexpr double EMPTIED_SECONDS = 5;
// How long a pile that the hint has led away from for another, while it still lay, is not led back to for being in
// sight.
constexpr double LEFT_SECONDS = 10;
// How long the front guest waits for food that the counter has run out of before the guide leads to it: long enough
// for a worker or the player on his way to restock it unasked.
constexpr double OUT_OF_FOOD_SECONDS = 4;
// How near the spot in front of a machine the chef stands by it, in metres.
constexpr float MACHINE_BESIDE = 3;
// How long the car at the drive-through's window waits unserved before the guide leads to what serves it ahead of a pad
// on sale: a player who always had a pad to buy was never shown how to pack a box while a car waited ten minutes.
constexpr double CAR_WAITED_LONG_SECONDS = 30;
// How long the counter lacks the food that its front guest waits for before the guide leads to it ahead of a pad on
// sale, as it does for a car that has waited long.
constexpr double OUT_OF_FOOD_LONG_SECONDS = 60;
// How many times in a frame the guide looks again at what it shows after it has shown a step anew.
constexpr int LOOKS_A_FRAME = 3;
// Within this many metres of where an errand leads, he stands at it; a place that moves less is the same errand, as a
// pile that more money drops onto.
constexpr float AT_THE_ERRAND = 2.5f, SAME_ERRAND_PLACE = 0.5f;
// He walks towards an errand while he is this much nearer to it than he was a moment ago, between one and two of these
// looks at his walk: round a counter on his way, he is nearer again soon after.
constexpr float NEARER = 0.2f;
constexpr double WALK_LOOK_SECONDS = 0.5;
// A purchase gives way to the money lying about only this long after his last step towards it, as long as he comes no
// further off: stopped three metres short of the office to look round, players saw "Stand in the office" give way to
// the money that a tip had made pay a pad. What he earns by gives way to a tip at once.
constexpr double LOOK_ROUND_SECONDS = 3;

// The pad on sale to the player that asks for the least money, and what it asks; none while nothing is on sale.
bool IsOnSale(const PayArea& pad) {
    return !pad.IsPaidOff() && pad.costObject && pad.costObject->ActiveInHierarchy() &&
           !IsLockedAwayFromThePlayer(*pad.gameObject);
}

// Of the pads on sale that pass the test, the cheapest, and its price.
template <class Test>
std::pair<Ref<PayArea>, int> CheapestPadOnSale(const Test& passes) {
    Ref<PayArea> cheapest;
    int lowest = 0;
    for (const auto& entry : PerRun<Roster<PayArea>>().Entries()) {
        PayArea* pad = entry.member;
        if (!IsOnSale(*pad) || !passes(*pad)) continue;
        if (const int price = pad->RemainingMoneyCost(); price > 0 && (!cheapest || price < lowest)) {
            cheapest = pad;
            lowest = price;
        }
    }
    return {cheapest, lowest};
}

std::pair<Ref<PayArea>, int> CheapestPadOnSale() {
    return CheapestPadOnSale([](const PayArea&) { return true; });
}

// Where the arrow stands over a pad: on the floor amid its tile.
Vec3 TileOf(const PayArea& pad) {
    return (pad.createCollider ? ShapeOf(*pad.createCollider).center : pad.transform->Position()) * Vec3(1, 0, 1);
}

// Of the pads on sale that the wallet pays, one that shows on the screen: the one led to already while it still does,
// else the cheapest of them. Where none shows, the one led to while the wallet still pays it, else the cheapest pad on
// sale. Led to the cheapest wherever it lay, a player who stood beside a pad that he could pay was sent off the screen
// after another, the pointer beside him leading away from the pad that he took for the one meant; and one who followed
// the arrow to a pad that slipped under the top bar on his way was sent after another out of sight, and back.
Ref<PayArea> PadToLeadTo(const Ref<PayArea>& ledTo) {
    if (!Singletons::followCamera()) return CheapestPadOnSale().first;
    const int money = Game().Wallets().SpendableMoney();
    const auto paid = [&](const PayArea& pad) { return pad.RemainingMoneyCost() <= money; };
    const auto paidAndSeen = [&](const PayArea& pad) { return paid(pad) && GuideArrow::IsInSight(TileOf(pad)); };
    const bool isLedToPaid = ledTo && IsOnSale(*ledTo) && ledTo->RemainingMoneyCost() > 0 && paid(*ledTo);
    if (isLedToPaid && paidAndSeen(*ledTo)) return ledTo;
    if (const Ref<PayArea> seen = CheapestPadOnSale(paidAndSeen).first) return seen;
    return isLedToPaid ? ledTo : CheapestPadOnSale().first;
}

// Where a station takes the player in: the middle of its trigger, else its place.
Vec3 MarkOf(const GameObject& station) {
    Vec3 place = station.transform->Position();
    // Walked where they are: asked for as the hint is chosen, a list of them was made in most frames.
    for (Component* component : station.Components())
        if (const auto* trigger = dynamic_cast<const Collider*>(component); trigger && trigger->isTrigger)
            place = ShapeOf(*trigger).center;
    return place * Vec3(1, 0, 1);
}

// The cheapest level that an office built on this main stage sells for money, and the spot in that office where it is
// bought: the player's own office, and the staff office where it hires plain workers. No price where none is on sale.
// The levels for an ad, where money and ads take turns, and those for jewels are not; nor are the workers' own before
// the zone has one.
struct OfficeLevel {
    int price = 0;
    Ref<GameObject> spot;
};

OfficeLevel CheapestOfficeLevel() {
    if (Game().IsEventStage() || !Game().curStage) return {};
    const bool takesTurnsWithAds = Game().Switches().abUpgrade == 1;
    OfficeLevel cheapest;
    const auto weigh = [&](UpgradeKind kind, Zone zone, const Ref<GameObject>& spot) {
        const AbilityUpgrade level(kind, zone);
        if (level.IsAtTop() || level.NextCost().itemType == ItemType::Jewel ||
            (takesTurnsWithAds && AbilityUpgrade::IsADUpgradeButton(level.Level())))
            return;
        if (const int price = level.NextMoneyPrice(); price > 0 && (cheapest.price == 0 || price < cheapest.price))
            cheapest = {price, spot};
    };
    const auto builtOf = [](const auto& offices) {
        const auto built =
            std::ranges::find_if(offices, [](const auto& office) { return office && office->IsBuilt(); });
        return built == offices.end() ? Ref<GameObject>() : (*built)->Facility();
    };
    if (const Ref<GameObject> spot = builtOf(Game().curStage->playerUpgradeAreaOpenAreas))
        for (const UpgradeKind kind :
             {UpgradeKind::PlayerSpeedUpgrade, UpgradeKind::PlayerCapacityUpgrade, UpgradeKind::PlayerPriceUpUpgrade})
            weigh(kind, Zone::Zone_1, spot);
    if (!Game().Switches().UsesHiredWorkers()) return cheapest;
    for (int index = 0; index < ZONE_COUNT; ++index) {
        const Ref<GameObject> spot = builtOf(Game().curStage->stageObjects[index].hrUpgradeAreaOpenAreas);
        if (!spot) continue;
        const Zone zone = Zone(index);
        weigh(UpgradeKind::WorkerEmploy, zone, spot);
        if (AbilityUpgrade(UpgradeKind::WorkerEmploy, zone).Level() < 1) continue;
        weigh(UpgradeKind::WorkerSpeedUpgrade, zone, spot);
        weigh(UpgradeKind::WorkerCapacityUpgrade, zone, spot);
    }
    return cheapest;
}

// A pile on the floor that holds money for the player to pick up.
bool IsLying(const Ref<MoneyArea>& pile) { return pile && pile->gameObject->ActiveInHierarchy() && pile->HasMoney(); }

// What all the piles on the floor hold.
int MoneyLyingAbout() {
    int lying = 0;
    for (const Ref<MoneyArea>& pile : Game().Objects().zoneMoneyAreas | std::views::join)
        if (IsLying(pile)) lying = SaturatingAdd(lying, pile->Worth());
    return lying;
}

// Whether the wallet with all the money lying about pays a pad on sale that the wallet alone does not.
bool DoThePilesPayAPad() {
    const int pad = CheapestPadOnSale().second, money = Game().Wallets().SpendableMoney();
    return pad > 0 && money < pad && SaturatingAdd(money, MoneyLyingAbout()) >= pad;
}

// A pile while the wallet falls short of the cheapest pad on sale and all the piles bring in the rest; or, where they
// would not, the rest of an office's cheapest level: a player who saved for the speed that the upgrade office sold was
// told nothing of his takings by the till. Of the piles, the one led to already while it still shows, else the nearest
// that shows on the screen clear of the HUD, else the richest: led to the richest wherever it lay, the pointer beside
// the chef pointed at the machine while a pile lay in sight below him, and led to the richest in sight, round the
// counter to a table's tip while the till's lay at his feet. Nor is it `emptied`, the pile that he has just picked up,
// while another lies: as the cashier's next sale refilled the till's pile at his feet half a second after he picked it
// up, the arrow swung back to it from the richest pile, where it had gone. Nor `left`, a pile that it has just led away
// from for another while it still lay: as the chef worked between the till and the tables, the pile led to slipped out
// of sight, the arrow went to one that showed, and back as the camera brought the first one in again.
Ref<MoneyArea> PileToPickUp(const Ref<MoneyArea>& ledTo, const Ref<MoneyArea>& emptied, const Ref<MoneyArea>& left) {
    const int pad = CheapestPadOnSale().second, money = Game().Wallets().SpendableMoney();
    if (pad > 0 && money >= pad) return {};
    const int level = CheapestOfficeLevel().price;
    if (pad == 0 && level == 0) return {};
    if (!DoThePilesPayAPad() && !(level > money && SaturatingAdd(money, MoneyLyingAbout()) >= level)) return {};
    const auto isInSight = [](const MoneyArea& pile) {
        return Singletons::followCamera() && GuideArrow::IsInSight(pile.transform->Position() * Vec3(1, 0, 1));
    };
    Ref<MoneyArea> richest, nearestInSight;
    bool isLedToStillInSight = false, isLedToLying = false;
    const Vec3 feet = Game().curPlayer ? CurPlayer().transform->Position() : Vec3(0);
    const auto off = [&](const MoneyArea& pile) {
        return Distance(WithY(pile.transform->Position(), 0), WithY(feet, 0));
    };
    for (const std::vector<Ref<MoneyArea>>& piles : Game().Objects().zoneMoneyAreas) {
        for (const Ref<MoneyArea>& pile : piles) {
            if (!IsLying(pile)) continue;
            isLedToLying = isLedToLying || pile == ledTo;
            if (!richest || pile->Worth() > richest->Worth()) richest = pile;
            if (pile == emptied || (pile == left && pile != ledTo) || !isInSight(*pile)) continue;
            isLedToStillInSight = isLedToStillInSight || pile == ledTo;
            if (!nearestInSight || off(*pile) < off(*nearestInSight)) nearestInSight = pile;
        }
    }
    if (isLedToStillInSight || (!nearestInSight && isLedToLying)) return ledTo;
    // Where no pile shows, the one led to stays: where the pile that it led to left the sight for one look, the arrow
    // jumped to the richest pile out of sight and back at the next.
    return nearestInSight ? nearestInSight : richest;
}

}  // namespace

void GuideManager::Init() {
    // Shown by what the player has done, as a pad bought, a step may give way at once as well.
    Game().GuideActiveEvent.Add(this, [this](bool) {
        Active();
        Update();
    });
    Game().GuideInActiveEvent.Add(this, &GuideManager::InActive);
    Game().GuideNextEvent.Add(this, &GuideManager::NextGuide);
    _guideArrow = Pools().PopFromPoolGuideArrow<GuideArrow>(Vec::ZERO);
    _guideArrow->Init();
}

bool GuideManager::IsAt(GuideStep step) const { return Game().StageId() == 0 && guideIndex == ToInt(step); }

const Guide* GuideManager::ShownGuide() const {
    if (const std::vector<Guide>* steps = FirstStepsOfTheStage())
        return _firstStep && *_firstStep < std::ssize(*steps) ? &steps->at(*_firstStep) : QueueHintGuide();
    if (_detour || _leadIn) return _detour ? _detour : _leadIn;
    // The money hint shows where the step waits for money.
    return CurrentGuide() && _queueHint == QueueHint::None ? CurrentGuide() : QueueHintGuide();
}

bool GuideManager::AsksToClearATable() const {
    return IsAt(GuideStep::Clean_Table) || _queueHint == QueueHint::Table || _queueHint == QueueHint::Counter ||
           _queueHint == QueueHint::FoodToBin;
}

bool GuideManager::CounterTakesTheCarriedFood() {
    const Ref<Counter> counter = StandingFirstCounter();
    return counter && counter->HasRoomForCarried();
}

// A later stage's record keeps its guide index at 0 until the first sale there, and a stage whose first flow is
// done was played before the first steps were shown.
bool GuideManager::IsOnFirstSteps() const {
    if (!FirstStepsOfTheStage() || guideIndex != 0 || Game().Flow().stageFlowIndex.empty()) return false;
    const std::vector<StageFlow>& flows = Game().curStage->stageFlows;
    return flows.empty() || Game().Flow().stageFlowIndex.front() < std::ssize(flows.front().progresses);
}

std::optional<int> GuideManager::NextFirstStep() {
    const std::vector<Guide>& steps = *FirstStepsOfTheStage();
    const std::vector<Ref<MoneyArea>>& piles = Game().curStage->stageObjects[0].moneyAreas;
    if (!piles.empty() && IsLying(piles[0])) return FirstStepOf(GuideStep::PickUp_Money);
    for (const GuideStep pad : {GuideStep::Create_Door, GuideStep::Create_Table1, GuideStep::Create_Coffee_Machine,
                                GuideStep::Create_Counter}) {
        const Guide& step = steps.at(FirstStepOf(pad));
        if (!step.offer) continue;
        if (IsWaiting(*step.offer)) return FirstStepOf(pad);
        const Ref<BuildArea> area = step.offer->GetComponent<BuildArea>();
        if (!area || !area->IsBuilt()) return std::nullopt;
    }
    const std::vector<Ref<CoffeeMachine>>& machines = Game().Objects().zoneCoffeeMachines[0];
    const std::vector<Ref<Counter>>& counters = Game().Objects().zoneCounters[0];
    if (machines.empty() || !machines.front() || counters.empty() || !counters.front() || !Game().curPlayer)
        return std::nullopt;
    if (HoldsTheFirstMachinesFood(CurPlayer())) return FirstStepOf(GuideStep::Put_It_Counter1);
    // While a worker sells what the counter holds, more food is what the player can bring.
    if (counters.front()->HasAnyFood() && !counters.front()->IsSoldAtByAnother())
        return FirstStepOf(GuideStep::Sell_Coffee);
    return FirstStepOf(GuideStep::PickUp_Coffee1);
}

void GuideManager::ShowFirstStep(std::optional<int> index) {
    if (index == _firstStep) return;
    const bool wasShown = _firstStep.has_value();
    _firstStep = index;
    const Guide* step = ShownGuide();
    if (!step || !step->transform) {
        _firstStep.reset();
        if (wasShown) {
            Hud().InActiveGuide();
            InActiveArrow();
        }
        return;
    }
    showGuideArrowUI = true;
    Hud().ActiveGuide(step->textID);
    _guideArrow->transform->SetPosition(step->transform->Position());
    _guideArrow->Active(step->modelOffsetPosition);
}

bool GuideManager::Complete(GuideStep step) {
    // The first sale on a later stage ends its first steps; its record keeps that.
    if (step == GuideStep::Sell_Coffee && IsOnFirstSteps()) {
        guideIndex = 1;
        ShowFirstStep(std::nullopt);
        Game().Saves().SaveInstanceData();
        return false;
    }
    if (!IsAt(step)) return false;
    Game().AdvanceGuide();
    return true;
}

bool GuideManager::IsReachedAhead(GuideStep step) {
    if (const Guide* guide = GuideAt(ToInt(step)); guide && guide->offer) return IsBoughtAhead(*guide->offer);
    if (Game().StageId() != 0 || !Game().curPlayer) return false;
    if (IsPickUpOfFood(step) && HoldsTheFirstMachinesFood(CurPlayer()))
        return step != GuideStep::PickUp_Coffee3 || PlayerTrigger::IsKioskOpen();
    // A box on the drive-through's counter is what picking it up and putting it there are for, as when a worker carried
    // it there.
    if (step == GuideStep::PickUp_Package || step == GuideStep::Put_It_Counter2) return HasABoxAtTheDriveThrough();
    // Food on the counter is what the first pick-up and its drop are for, as when he stocked it before the guest came.
    return (step == GuideStep::PickUp_Coffee1 || step == GuideStep::Put_It_Counter1) && HasTheFirstCounterFood();
}

const Guide* GuideManager::GuideAt(int index) {
    if (!Game().curStage || !Game().curStage->stageGuide) return nullptr;
    const std::vector<Guide>& steps = Game().curStage->stageGuide->guide;
    return index >= 0 && index < std::ssize(steps) ? &steps[index] : nullptr;
}

Ref<Area> GuideManager::PadOf(const Guide& step) {
    if (!step.checkArea && step.offer) return step.offer->GetComponentInChildren<PayArea>();
    return step.checkArea;
}

bool GuideManager::IsShortOf(const Ref<Area>& pad) {
    return pad && Game().Wallets().SpendableMoney() < pad->RemainingMoneyCost();
}

bool GuideManager::IsOnOffer(const Guide& step) {
    return !step.offer || (step.offer->ActiveInHierarchy() && !IsLockedAwayFromThePlayer(*step.offer));
}

const Guide* GuideManager::LeadInOf(const Guide& step) const {
    const auto waits = [](const Guide& shown) { return shown.offer && IsWaiting(*shown.offer); };
    const auto latest = std::ranges::find_if(step.leadIns.rbegin(), step.leadIns.rend(), waits);
    const Guide* shown = latest == step.leadIns.rend() ? nullptr : &*latest;
    const auto pays = [](const Guide& each) { return !IsShortOf(PadOf(each)); };
    if (shown ? pays(*shown) : !IsOnOffer(step) || pays(step)) return shown;
    // The wallet once showed 364 while the guide said it was short of money for the drive-through's lead-in, with a
    // table of 130 and the drive-through itself on sale beside the chef.
    if (waits(step) && pays(step)) return nullptr;
    for (auto leadIn = step.leadIns.rbegin(); leadIn != step.leadIns.rend(); ++leadIn)
        if (waits(*leadIn) && pays(*leadIn)) return &*leadIn;
    for (int index = guideIndex + 1; const Guide* later = GuideAt(index); ++index) {
        for (auto leadIn = later->leadIns.rbegin(); leadIn != later->leadIns.rend(); ++leadIn)
            if (waits(*leadIn) && pays(*leadIn)) return &*leadIn;
        if (!later->checkArea && waits(*later) && pays(*later)) return later;
    }
    return shown;
}

const Guide* GuideManager::DetourOf(GuideStep step) const {
    if (!Game().curPlayer) return nullptr;
    const bool isFirstSale = step >= GuideStep::Wait_Customer && step <= GuideStep::Wait_Eat;
    // No machine gives food to hands that hold trash.
    if ((isFirstSale || IsPickUpOfFood(step)) && HoldsTrash(CurPlayer()))
        return GuideAt(ToInt(GuideStep::Throw_EmptyCup));
    // The table's cups go only into empty hands: with food in them the hint asks for the counter first, and so does the
    // arrow.
    if (step == GuideStep::Clean_Table && !ChoreSpot::PlayerCanTakeCups())
        return GuideAt(ToInt(GuideStep::Put_It_Counter1));
    // A box closes with its fourth food: with less on the table nothing is packed however long he waits, as a player
    // once did for 20 s at "Pick up the packed box".
    if (step == GuideStep::Wait_Packaging || step == GuideStep::PickUp_Package) {
        const Guide* fill = GuideAt(ToInt(GuideStep::Put_It_PackageTable));
        for (const std::vector<Ref<PackageTable>>& tables : Game().Objects().zonePackageTables)
            for (const Ref<PackageTable>& table : tables)
                if (fill && table && table->gameObject->ActiveInHierarchy() && table->FoodShortOfABox() > 0) {
                    _fillThePackingTable = {fill->transform, "Put_More_PackageTable"};
                    return &_fillThePackingTable;
                }
        return nullptr;
    }
    if (!isFirstSale) return nullptr;
    const Ref<Transform>& waiting = Balloons().zoneNoSeatBalloon[0];
    if (!waiting || !waiting->gameObject->ActiveInHierarchy() || !ChoreSpot::PlayerCanTakeCups()) return nullptr;
    const bool isDirty = std::ranges::any_of(Game().Objects().zoneTables[0], [](const Ref<Table>& table) {
        return table && table->gameObject->ActiveInHierarchy() && table->garbage && !table->customerSleep;
    });
    return isDirty ? GuideAt(ToInt(GuideStep::Clean_Table)) : nullptr;
}

Ref<Table> GuideManager::TableHoldingUpTheQueue(int& zone) {
    Ref<Table> nearest;
    float nearestDistance = 0;
    const Vec3 player = CurPlayer().transform->Position();
    for (int index = 0; index < ZONE_COUNT; ++index) {
        const Ref<Transform>& waiting = Balloons().zoneNoSeatBalloon.at(index);
        if (!waiting || !waiting->gameObject->ActiveInHierarchy()) continue;
        for (const Ref<Table>& table : Game().Objects().zoneTables[index]) {
            if (!table || !table->gameObject->ActiveInHierarchy() || !table->garbage || table->customerSleep ||
                table->workerTarget || table->cleanerTarget || table->workerCleanEnter)
                continue;
            const float distance = glm::distance(table->transform->Position(), player);
            if (nearest && distance >= nearestDistance) continue;
            nearest = table;
            nearestDistance = distance;
            zone = index;
        }
    }
    return nearest;
}

GuideManager::QueueHint GuideManager::NextTableHint() {
    StageGuide& records = *Game().curStage->stageGuide;
    int zone = 0;
    const Ref<Table> table = TableHoldingUpTheQueue(zone);
    if (!table) return QueueHint::None;
    _ledToATableAt = Time::Now();
    _queueZone = zone;
    _tableLedTo = table;
    records.tableToClear.transform->SetPosition(table->transform->Position() * Vec3(1, 0, 1));
    // The hint then asks him to put the food down first, and the arrow shows where: on the counter, or in the bin while
    // the counter is full.
    if (!ChoreSpot::PlayerCanTakeCups() && records.counterForTheFood.transform) {
        if (CounterTakesTheCarriedFood()) return QueueHint::Counter;
        if (PlaceTheBin()) return QueueHint::FoodToBin;
    }
    return QueueHint::Table;
}

bool GuideManager::AreCupsInFlight() const {
    return _queueHint == QueueHint::Table && _ledToATableAt && Time::Now() - *_ledToATableAt <= CUPS_IN_FLIGHT_SECONDS;
}

GuideManager::QueueHint GuideManager::NextQueueHint() {
    if (const QueueHint table = NextTableHint(); table != QueueHint::None) return table;
    // While a bin takes his trash, what shows stays: standing at the bin beside a table whose cups flew to him one by
    // one, he was sent to the bin that he stood at with each cup, and back to the pad between them.
    if (IsABinEmptyingTheHands()) return _queueHint;
    // The table is clear once its last cup has left it, a moment before that cup lands in his hands: the arrow stays
    // over the table until then.
    if (!HoldsTrash(CurPlayer())) {
        if (!_ledToATableAt || Time::Now() - *_ledToATableAt > CUPS_IN_FLIGHT_SECONDS) {
            _ledToATableAt.reset();
            return NextPadHint();
        }
        return _queueHint == QueueHint::Table ? QueueHint::Table : QueueHint::None;
    }
    return PlaceTheBin() ? QueueHint::Bin : NextFoodHint();
}

bool GuideManager::PlaceTheBin() {
    for (const int index : {_queueZone, 0, 1}) {
        for (const Ref<TrashBox>& bin : Game().Objects().zoneTrashBox[index]) {
            if (!bin || !bin->gameObject->ActiveInHierarchy()) continue;
            Game().curStage->stageGuide->binForItsTrash.transform->SetPosition(MarkOf(*bin->gameObject));
            return true;
        }
    }
    return false;
}

GuideManager::QueueHint GuideManager::NextIdleHint() {
    // However he came by it, trash in hand keeps every machine from giving him food: the bin comes first.
    if (Game().curPlayer && IsABinEmptyingTheHands()) return _queueHint;
    if (Game().curPlayer && HoldsTrash(CurPlayer()) && PlaceTheBin()) return QueueHint::Bin;
    // A car that has waited long at the drive-through's window comes before the pads and the money, as once the guide
    // is over: while the first stage's lesson of the packing table gave way to them, cars waited there for minutes
    // with no word of how they are served.
    if (Game().curPlayer)
        if (const QueueHint box = NextBoxHint(CAR_WAITED_LONG_SECONDS); box != QueueHint::None) return box;
    // Money is short only of what nothing on sale costs as little as: with 248 shown and a table's upgrade of 240 on
    // sale, the guide said "Short of money" for the packing table of 260.
    if (PlaceThePadToBuy()) return QueueHint::Pad;
    // Money lying about that pays a pad comes next.
    const QueueHint money = _stepGaveWayToEarning ? QueueHint::None : NextMoneyHint();
    if (money == QueueHint::Money && DoThePilesPayAPad()) return money;
    // Nothing earns while a guest who has paid waits at the till for a seat: "Short of money: pick up food to sell"
    // showed while he waited there by two dirty tables, and "Pick up the money" while the takings lying about paid only
    // an office's level. The table comes first, and the bin for its trash (above).
    if (const QueueHint table = NextTableHint(); table != QueueHint::None) return table;
    if (AreCupsInFlight()) return QueueHint::Table;
    // Where the piles would pay no pad, nor is it short while an office sells a level that the wallet pays: "Short of
    // money: pick up food to sell" showed with 41 held and the upgrade office's capacity of 40 on sale.
    if (!_stepGaveWayToEarning) return money == QueueHint::None && PlaceTheOffice() ? QueueHint::Office : money;
    return PlaceTheOffice() ? QueueHint::Office : NextEarnHint();
}

GuideManager::QueueHint GuideManager::NextEarnHint() {
    const StageGuide& records = *Game().curStage->stageGuide;
    const Ref<Counter> counter = StandingFirstCounter();
    if (!counter) return QueueHint::None;
    const bool holdsFood = std::ranges::any_of(
        CurPlayer().getItems, [](const Ref<Item>& item) { return item && item->itemType != ItemType::EmptyCup; });
    if (holdsFood && records.counterToEarn.transform) return QueueHint::EarnAtCounter;
    if (IsASaleWaitingAtTheTill()) return QueueHint::EarnAtTill;
    return records.machineToEarn.transform ? QueueHint::EarnAtMachine : QueueHint::None;
}

bool GuideManager::IsASaleWaitingAtTheTill() {
    const Ref<Counter> counter = StandingFirstCounter();
    return counter && counter->HasAnyFood() && counter->IsGuestReady() && !counter->IsSoldAtByAnother() &&
           Game().curStage->stageGuide->tillToEarn.transform;
}

bool GuideManager::PlaceThePadToBuy() {
    if (_padLookedAt < 0 || Time::Now() - _padLookedAt >= MONEY_LOOK_SECONDS) {
        _padLookedAt = Time::Now();
        _padToBuy = PadToLeadTo(_padToBuy);
    }
    // Between two looks, the wallet may have gone on something else.
    const bool isPayable = _padToBuy && !_padToBuy->IsPaidOff() && _padToBuy->costObject &&
                           _padToBuy->costObject->ActiveInHierarchy() &&
                           Game().Wallets().SpendableMoney() >= _padToBuy->RemainingMoneyCost();
    if (!isPayable) return false;
    Game().curStage->stageGuide->padToBuy.transform->SetPosition(TileOf(*_padToBuy));
    return true;
}

bool GuideManager::PlaceTheOffice() {
    const OfficeLevel level = CheapestOfficeLevel();
    const Guide& office = Game().curStage->stageGuide->officeToShop;
    if (!level.spot || !office.transform || Game().Wallets().SpendableMoney() < level.price) return false;
    office.transform->SetPosition(MarkOf(*level.spot));
    return true;
}

GuideManager::QueueHint GuideManager::NextPadHint() {
    NoticeThePadBought();
    // Nor for long ahead of the food that a guest at the counter waits for, though after the money lying about where
    // the wallet pays for nothing: with a pad always in reach, guests stood six minutes at a counter without food while
    // the guide led from pad to pad. Still after a pad that shows on the screen and that the wallet pays, until he has
    // bought one that the guide led to since the guest began to wait: told only to pick up the food, players at rest
    // with 727 and the 440 pad in view were never told that they could buy it.
    if (HasTheFirstCounterRunOut() && Time::Now() - *_outOfFoodSince >= OUT_OF_FOOD_LONG_SECONDS) {
        if (IsThePadInSightFirst()) return QueueHint::Pad;
        return NextMoneyHint() == QueueHint::Money ? QueueHint::Money : NextFoodHint();
    }
    // Not ahead of a guest who has waited a moment at the counter for food. The moment counts as it does for the food
    // hint: a guest who found the counter empty for a few frames, between its food running out and more coming in,
    // sent a chef who held the packing table's food to the money and back.
    const bool isCounterOut = HasTheFirstCounterRunOut();
    const QueueHint box = NextBoxHint(CAR_WAITED_LONG_SECONDS);
    if (box != QueueHint::None && !isCounterOut) return box;
    // Nor does a pad come ahead of both of them, once the car too has waited long: the guests' food first, and then the
    // car's boxes. A line of cars waited ten minutes at the first restaurant's window while the counter's guests kept
    // its till busy and the guide led from pad to pad.
    if (box != QueueHint::None) return NextFoodHint();
    if (PlaceThePadToBuy()) return QueueHint::Pad;
    // Money lying on the floor that pays for what the wallet cannot comes before food for a guest who waits: a player
    // whose takings lay by the till was told to fetch food, or nothing, for two minutes.
    if (NextMoneyHint() == QueueHint::Money) return QueueHint::Money;
    if (PlaceTheOffice()) return QueueHint::Office;
    // Short of every pad on sale, with food on the counter for the guest at the till and nobody selling there, the
    // till, unless he stands there already: on later stages a guest stood at the till, the food that he wanted on the
    // counter, and nothing said where the chef sells.
    const QueueHint food = NextFoodHint();
    const Ref<Counter> counter = StandingFirstCounter();
    if (food != QueueHint::None || !IsASaleWaitingAtTheTill() || counter->isPlayerSellWait ||
        counter->isPlayerSellEnter)
        return food;
    return CheapestPadOnSale().second > Game().Wallets().SpendableMoney() ? QueueHint::EarnAtTill : food;
}

void GuideManager::NoticeThePadBought() {
    if (!_padShown || IsOnSale(*_padShown)) return;
    _padShown = {};
    _padBoughtAt = Time::Now();
}

bool GuideManager::IsThePadInSightFirst() {
    if (_padBoughtAt && _outOfFoodSince && *_padBoughtAt >= *_outOfFoodSince) return false;
    return PlaceThePadToBuy() && Singletons::followCamera() && GuideArrow::IsInSight(TileOf(*_padToBuy));
}

bool GuideManager::IsFirstCounterOutOfFood() {
    const Ref<Counter> counter = StandingFirstCounter();
    return counter && counter->IsGuestReady() && !counter->CanServe();
}

GuideManager::QueueHint GuideManager::NextFoodHint() {
    const std::vector<Ref<Counter>>& counters = Game().Objects().zoneCounters[0];
    const Ref<Counter> counter = counters.empty() ? Ref<Counter>() : counters.front();
    if (!HasTheFirstCounterRunOut()) {
        if (_outOfFoodSince) return NextMoneyHint();
        const QueueHint box = NextBoxHint(OUT_OF_FOOD_SECONDS);
        return box != QueueHint::None ? box : NextMoneyHint();
    }
    const Ref<Customer> guest = Sale::OrderingCustomer(counter->customerList);
    const auto isWaitedFor = [&](ItemType food) { return guest->GetFoodOrderCount(food) > 0; };
    if (std::ranges::any_of(CurPlayer().getItems,
                            [&](const Ref<Item>& item) { return item && isWaitedFor(item->itemType); }))
        return Game().curStage->stageGuide->counterToStock.transform ? QueueHint::Stock : NextMoneyHint();
    return PlaceTheMachineFor(isWaitedFor) ? QueueHint::Machine : NextMoneyHint();
}

template <typename Wanted>
bool GuideManager::PlaceTheMachineFor(const Wanted& isWanted) {
    const std::vector<StageGuide::MachineForTheFood>& machines = Game().curStage->stageGuide->machinesForTheFood;
    const Vec3 feet = CurPlayer().transform->Position() * Vec3(1, 0, 1);
    // The one that the chef stands by, else the first one built: led only to the first, he was sent across the kitchen
    // from a second one that makes the same food and that he stood at.
    int chosen = -1;
    float nearest = MACHINE_BESIDE;
    for (int index = 0; index < std::ssize(machines); ++index) {
        const StageGuide::MachineForTheFood& record = machines[index];
        if (!record.machine || !record.machine->gameObject->ActiveInHierarchy() ||
            !isWanted(record.machine->ingredientType))
            continue;
        if (chosen < 0) chosen = index;
        if (!record.guide.transform) continue;
        if (const float off = Distance(record.guide.transform->Position() * Vec3(1, 0, 1), feet); off < nearest) {
            nearest = off;
            chosen = index;
        }
    }
    if (chosen < 0) return false;
    _machineForTheFood = chosen;
    return true;
}

bool GuideManager::HasTheFirstCounterRunOut() {
    if (!IsFirstCounterOutOfFood()) {
        _outOfFoodSince.reset();
        return false;
    }
    if (!_outOfFoodSince) _outOfFoodSince = Time::Now();
    return Time::Now() - *_outOfFoodSince >= OUT_OF_FOOD_SECONDS;
}

GuideManager::QueueHint GuideManager::NextBoxHint(double waited) {
    const std::vector<Ref<DriveCarCounter>>& windows = Game().Objects().zoneDriveCarCounters[0];
    const Ref<DriveCarCounter> window = windows.empty() ? Ref<DriveCarCounter>() : windows.front();
    const bool isOpen = window && window->gameObject->ActiveInHierarchy();
    // A car served a box at a time waits on between them: it counts from when it first waited.
    if (const Ref<Car> front = isOpen && !window->carList.empty() ? window->carList.front() : Ref<Car>();
        front != _carWaiting) {
        _carWaiting = front;
        _carWaitingSince.reset();
    }
    const StageGuide& records = *Game().curStage->stageGuide;
    const auto shows = [](const Guide& record, QueueHint hint) { return record.transform ? hint : QueueHint::None; };
    // While what he brings is on its way into the window, or onto the packing table, or its boxes into his hands.
    const std::vector<Ref<PackageTable>>& tables = Game().Objects().zonePackageTables[0];
    const Ref<PackageTable> table = tables.empty() ? Ref<PackageTable>() : tables.front();
    const bool hasTable = table && table->gameObject->ActiveInHierarchy();
    if (_carWaitingSince && Time::Now() - *_carWaitingSince >= waited) {
        if (isOpen && window->isPlayerStorageEnter) return shows(records.windowToStock, QueueHint::StockTheWindow);
        if (hasTable && table->isPlayerPickUpEnter && CurPlayer().getItems.empty())
            return shows(records.boxesToPickUp, QueueHint::PickUpBoxes);
        if (hasTable && table->IsPlayerStoring())
            return shows(records.packingTableToFill, QueueHint::FillThePackingTable);
    }
    const bool isWaiting = isOpen && window->IsGuestReady() &&
                           (!window->CanServe() || (!window->IsSoldAtByAnother() && !window->isPlayerSellEnter));
    if (!isWaiting) return QueueHint::None;
    if (!_carWaitingSince) _carWaitingSince = Time::Now();
    if (Time::Now() - *_carWaitingSince < waited) return QueueHint::None;
    if (window->CanServe()) return shows(records.windowToSell, QueueHint::SellAtTheWindow);
    const Ref<Car>& car = window->carList.front();
    const std::vector<Ref<Item>>& held = CurPlayer().getItems;
    if (std::ranges::any_of(held,
                            [&](const Ref<Item>& item) { return item && car->GetFoodOrderCount(item->itemType); }))
        return shows(records.windowToStock, QueueHint::StockTheWindow);
    if (!hasTable) return QueueHint::None;
    const auto isItsFood = [&](ItemType type) {
        return std::ranges::find(table->itemTypes, type) != table->itemTypes.end();
    };
    if (std::ranges::any_of(held, [&](const Ref<Item>& item) { return item && isItsFood(item->itemType); }))
        return shows(records.packingTableToFill, QueueHint::FillThePackingTable);
    // Nothing else goes in with what he holds.
    if (std::ranges::any_of(held, [](const Ref<Item>& item) { return bool(item); })) return QueueHint::None;
    if (!table->storageItems.empty()) return shows(records.boxesToPickUp, QueueHint::PickUpBoxes);
    if (table->FoodShortOfABox() == 0) {
        const bool packsItself = table->workerObject && table->workerObject->ActiveSelf();
        // Told to stay until the box was packed, a player across the room stayed where he was.
        if (packsItself) return QueueHint::None;
        return table->isPlayerPackageWait ? shows(records.packingToWaitFor, QueueHint::Pack)
                                          : shows(records.packingToGoTo, QueueHint::GoToPack);
    }
    return PlaceTheMachineFor(isItsFood) ? QueueHint::Machine : QueueHint::None;
}

GuideManager::QueueHint GuideManager::NextMoneyHint() {
    // Once the pile led to is picked up, as by a chef who stands by it while more drops onto it, it looks again at
    // once: waiting for the next look, the hint went for a few frames and came back, over and over.
    const bool isLedToGone = _pileToPickUp && !IsLying(_pileToPickUp);
    if (isLedToGone) _pileEmptied = _pileToPickUp, _pileEmptiedAt = Time::Now();
    // A chef who stands by the pile that he emptied picks up what drops onto it without being led: while he stays,
    // it is not led back to. Where the cashier refilled the till's pile at his feet, the arrow went to the richest
    // pile out of sight, back to the one at his feet as the wait ran out, and out again as he picked it up.
    if (_pileEmptied && Game().curPlayer) {
        const Vec3 off = _pileEmptied->transform->Position() - CurPlayer().transform->Position();
        if (std::max(std::abs(off.x), std::abs(off.z)) <= MoneyArea::PICKUP_MONEY_DISTANCE)
            _pileEmptiedAt = Time::Now();
    }
    if (_pileEmptied && Time::Now() - _pileEmptiedAt >= EMPTIED_SECONDS) _pileEmptied = {};
    if (_pileLeft && Time::Now() - _pileLeftAt >= LEFT_SECONDS) _pileLeft = {};
    if (isLedToGone || _pileLookedAt < 0 || Time::Now() - _pileLookedAt >= MONEY_LOOK_SECONDS) {
        _pileLookedAt = Time::Now();
        const Ref<MoneyArea> before =
            std::exchange(_pileToPickUp, PileToPickUp(_pileToPickUp, _pileEmptied, _pileLeft));
        if (before && _pileToPickUp && _pileToPickUp != before && IsLying(before))
            _pileLeft = before, _pileLeftAt = Time::Now();
    }
    const Ref<MoneyArea>& pile = _pileToPickUp;
    if (!IsLying(pile)) return QueueHint::None;
    Game().curStage->stageGuide->moneyToPickUp.transform->SetPosition(pile->transform->Position() * Vec3(1, 0, 1));
    return QueueHint::Money;
}

const Guide* GuideManager::GuideOf(QueueHint hint) const {
    if (hint == QueueHint::None || !Game().curStage || !Game().curStage->stageGuide) return nullptr;
    const StageGuide& records = *Game().curStage->stageGuide;
    switch (hint) {
        case QueueHint::Table: return &records.tableToClear;
        case QueueHint::Counter: return &records.counterForTheFood;
        case QueueHint::Bin:
        case QueueHint::FoodToBin: return &records.binForItsTrash;
        // Chosen on the stage that shows it; none where another stage has taken its place since.
        case QueueHint::Machine:
            return _machineForTheFood < std::ssize(records.machinesForTheFood)
                       ? &records.machinesForTheFood[_machineForTheFood].guide
                       : nullptr;
        case QueueHint::Stock: return &records.counterToStock;
        case QueueHint::Pad: return &records.padToBuy;
        case QueueHint::Office: return &records.officeToShop;
        case QueueHint::EarnAtMachine: return &records.machineToEarn;
        case QueueHint::EarnAtCounter: return &records.counterToEarn;
        case QueueHint::EarnAtTill: return &records.tillToEarn;
        case QueueHint::SellAtTheWindow: return &records.windowToSell;
        case QueueHint::StockTheWindow: return &records.windowToStock;
        case QueueHint::PickUpBoxes: return &records.boxesToPickUp;
        case QueueHint::FillThePackingTable: return &records.packingTableToFill;
        case QueueHint::Pack: return &records.packingToWaitFor;
        case QueueHint::GoToPack: return &records.packingToGoTo;
        default: return &records.moneyToPickUp;
    }
}

void GuideManager::ShowQueueHint(QueueHint hint) {
    const QueueHint shown = std::exchange(_queueHint, hint);
    const Guide* step = QueueHintGuide();
    if (!step || !step->transform) {
        _queueHint = QueueHint::None;
        if (shown != QueueHint::None) {
            Hud().InActiveGuide();
            InActiveArrow();
        }
        return;
    }
    if (hint == QueueHint::Pad) _padShown = _padToBuy;
    const Vec3 place = step->transform->Position();
    if (hint == shown && place == _queueHintPlace) return;
    _queueHintPlace = place;
    showGuideArrowUI = true;
    if (hint != shown) Hud().ActiveGuide(step->textID);
    _guideArrow->transform->SetPosition(place);
    _guideArrow->Active(step->modelOffsetPosition);
}

void GuideManager::Update() {
    FollowTheWalk();
    // What a step shows may give way at once to what stands before it, as the bin for trash in hand or the money on
    // the floor: looked at again in the same frame, it never shows for a single frame, which players saw as a flicker
    // between the two.
    for (int look = 0; look < LOOKS_A_FRAME && LookAgain(); ++look) {
    }
}

void GuideManager::FollowTheWalk() {
    if (_queueHint == QueueHint::None || !Game().curPlayer) {
        _offLatelyAt = -1;
        return;
    }
    const float off = Distance(CurPlayer().transform->Position() * Vec3(1, 0, 1), _queueHintPlace * Vec3(1, 0, 1));
    // A new errand: he has not yet set out on it.
    if (_offLatelyAt < 0 || Distance(_errandPlace, _queueHintPlace) >= SAME_ERRAND_PLACE) {
        _errandPlace = _queueHintPlace;
        _offAWhileAgo = _offLately = off;
        _offLatelyAt = Time::Now();
        _steppedNearerAt = -1;
    } else if (Time::Now() - _offLatelyAt >= WALK_LOOK_SECONDS) {
        _offAWhileAgo = std::exchange(_offLately, off);
        _offLatelyAt = Time::Now();
    }
    if (_offAWhileAgo - off >= NEARER) _steppedNearerAt = Time::Now(), _offWhenSteppedNearer = off;
}

bool GuideManager::IsCarryingOut(QueueHint instead) const {
    if (_queueHint == QueueHint::None || _offLatelyAt < 0 || !Game().curPlayer) return false;
    const float off = Distance(CurPlayer().transform->Position() * Vec3(1, 0, 1), _queueHintPlace * Vec3(1, 0, 1));
    if (off <= AT_THE_ERRAND || _offAWhileAgo - off >= NEARER) return true;
    const bool isAPurchase = _queueHint == QueueHint::Office || _queueHint == QueueHint::Pad;
    return isAPurchase && instead == QueueHint::Money && _steppedNearerAt >= 0 &&
           Time::Now() - _steppedNearerAt <= LOOK_ROUND_SECONDS && off < _offWhenSteppedNearer + NEARER;
}

GuideManager::LedTo GuideManager::Led() const {
    return {_padToBuy, _pileToPickUp, _tableLedTo, _queueZone, _ledToATableAt, _machineForTheFood};
}

template <typename Next>
GuideManager::QueueHint GuideManager::KeepToTheErrand(const Next& next) {
    const LedTo led = Led();
    const QueueHint chosen = next();
    if (_queueHint == QueueHint::None) return chosen;
    const Guide* step = GuideOf(chosen);
    const bool isTheSame =
        chosen == _queueHint && step && step->transform &&
        Distance(step->transform->Position() * Vec3(1, 0, 1), _queueHintPlace * Vec3(1, 0, 1)) < SAME_ERRAND_PLACE;
    if (isTheSame || !IsCarryingOut(chosen) || !CanStillBeDone(_queueHint, led)) return chosen;
    _padToBuy = led.pad;
    _pileToPickUp = led.pile;
    _tableLedTo = led.table;
    _queueZone = led.tableZone;
    _ledToATableAt = led.tableSince;
    _machineForTheFood = led.machine;
    if (const Guide* held = GuideOf(_queueHint); held && held->transform) held->transform->SetPosition(_queueHintPlace);
    return _queueHint;
}

bool GuideManager::CanStillBeDone(QueueHint hint, const LedTo& led) const {
    const Player& player = CurPlayer();
    const int money = Game().Wallets().SpendableMoney();
    const bool holdsTrash = HoldsTrash(player), isEmptyHanded = player.getItems.empty();
    const bool holdsFood = !isEmptyHanded && !holdsTrash;
    const std::vector<Ref<PackageTable>>& tables = Game().Objects().zonePackageTables[0];
    const Ref<PackageTable> packing = tables.empty() ? Ref<PackageTable>() : tables.front();
    const bool hasPacking = packing && packing->gameObject->ActiveInHierarchy();
    const int cheapest = CheapestPadOnSale().second;
    const bool isShort = !(cheapest > 0 && money >= cheapest);
    switch (hint) {
        case QueueHint::Pad:
            return led.pad && IsOnSale(*led.pad) && led.pad->RemainingMoneyCost() > 0 &&
                   led.pad->RemainingMoneyCost() <= money;
        // Nor once the wallet pays what the money was for, as with a tip picked up in passing: as the money hint's
        // last look found, which another pile may have stood for. Weighed anew between two looks, the hint went to
        // that pile for a moment before it went.
        case QueueHint::Money: return IsLying(led.pile) && _pileToPickUp && isShort;
        case QueueHint::Table: {
            const Ref<Transform>& waiting = Balloons().zoneNoSeatBalloon.at(led.tableZone);
            const Ref<Table>& table = led.table;
            return table && table->gameObject->ActiveInHierarchy() && table->garbage && !table->customerSleep &&
                   !table->workerTarget && !table->cleanerTarget && !table->workerCleanEnter && waiting &&
                   waiting->gameObject->ActiveInHierarchy() && !holdsTrash && ChoreSpot::PlayerCanTakeCups();
        }
        // While its food is still wanted: by the front guest at the first counter, or on the packing table.
        case QueueHint::Machine: {
            const std::vector<StageGuide::MachineForTheFood>& machines =
                Game().curStage->stageGuide->machinesForTheFood;
            if (!isEmptyHanded || led.machine >= std::ssize(machines)) return false;
            const Ref<CoffeeMachine>& machine = machines[led.machine].machine;
            if (!machine || !machine->gameObject->ActiveInHierarchy()) return false;
            const ItemType food = machine->ingredientType;
            if (hasPacking && std::ranges::find(packing->itemTypes, food) != packing->itemTypes.end()) return true;
            const Ref<Counter> counter = StandingFirstCounter();
            if (!counter || !counter->IsGuestReady()) return false;
            const Ref<Customer> guest = Sale::OrderingCustomer(counter->customerList);
            return guest && guest->GetFoodOrderCount(food) > 0;
        }
        case QueueHint::Counter:
        case QueueHint::Stock: return holdsFood && CounterTakesTheCarriedFood();
        case QueueHint::StockTheWindow:
        case QueueHint::FillThePackingTable:
        case QueueHint::FoodToBin: return holdsFood;
        case QueueHint::Bin: return holdsTrash;
        // Nor once the wallet pays a pad on sale, which comes first: kept at the till, the hint would go on saying
        // that money was short.
        case QueueHint::EarnAtCounter: return isShort && holdsFood && CounterTakesTheCarriedFood();
        case QueueHint::EarnAtMachine: return isShort && isEmptyHanded;
        // The sale still comes: the counter holds food for the guest at the till, or he sells there and all that the
        // guest ordered is on its way into his hands. The counter's last burger was in the air as he reached the till,
        // and the hint sent him back to the machine for food.
        case QueueHint::EarnAtTill: {
            const Ref<Counter> counter = StandingFirstCounter();
            if (!isShort || !counter || counter->IsSoldAtByAnother() || counter->customerList.empty()) return false;
            const Ref<Customer>& front = counter->customerList.front();
            return front && !front->IsTableCustomer() &&
                   (counter->CanServe() || (counter->isPlayerSellEnter && !front->HasAnyFoodOrder()));
        }
        case QueueHint::PickUpBoxes: return isEmptyHanded && hasPacking && !packing->storageItems.empty();
        // Done once a box is packed: the boxes come next. The way there is done at its spot.
        case QueueHint::Pack:
        case QueueHint::GoToPack:
            return isEmptyHanded && hasPacking && packing->storageItems.empty() && packing->FoodShortOfABox() == 0 &&
                   (hint == QueueHint::Pack || !packing->isPlayerPackageWait);
        case QueueHint::Office: {
            const OfficeLevel level = CheapestOfficeLevel();
            return level.spot && money >= level.price &&
                   Distance(MarkOf(*level.spot), _queueHintPlace * Vec3(1, 0, 1)) < SAME_ERRAND_PLACE;
        }
        default: return false;
    }
}

bool GuideManager::LookAgain() {
    const bool isReady = !Game().isLoading && Game().curPlayer && Game().curStage && Game().curStage->stageGuide;
    if (Game().StageId() != 0) {
        if (!isReady) return false;
        const bool isOnFirstSteps = IsOnFirstSteps();
        ShowFirstStep(isOnFirstSteps ? NextFirstStep() : std::nullopt);
        if (!isOnFirstSteps) ShowQueueHint(KeepToTheErrand([this] { return NextQueueHint(); }));
        return false;
    }
    // Once the first stage's guide is over, as on a later stage.
    if (!CurrentGuide()) {
        _isWaitingForOffer = false;
        if (isReady) ShowQueueHint(KeepToTheErrand([this] { return NextQueueHint(); }));
        return false;
    }
    // A pad's step is watched by its pad; the lesson's steps and the pick-ups, here.
    if (!CurrentGuide()->offer && IsReachedAhead(GuideStep(guideIndex))) return Active(), true;
    // The packing table's steps are done silently as he stores the food: a detour shows for them all the same.
    const bool isPacking = IsAt(GuideStep::Wait_Packaging) || IsAt(GuideStep::PickUp_Package);
    if ((_isShown || isPacking) && Game().StageId() == 0 && DetourOf(GuideStep(guideIndex)) != _detour)
        return Active(), true;
    if (isReady && guideIndex >= ToInt(GuideStep::Create_Table2)) {
        // Once the lesson of the first sale is over, a pad that the step or its lead-in shows and that the wallet falls
        // short of gives way to the money on the floor that would pay for it, and comes back once the wallet pays for
        // something or the piles are picked up.
        // Where no pile would pay it, it gives way to what earns the money, until the wallet pays it or a pile would.
        // Either way, not while he carries out what shows in its place and that can still be done.
        const auto isKeptTo = [this] { return IsCarryingOut() && CanStillBeDone(_queueHint, Led()); };
        if (_stepGaveWayToMoney) {
            if (NextMoneyHint() != QueueHint::Money && !isKeptTo()) return Active(), true;
        } else if (_stepGaveWayToAPad) {
            // Or once what keeps the step from being done shows in its place, as the bin for trash in hand.
            if ((!PlaceThePadToBuy() && !isKeptTo()) || DetourOf(GuideStep(guideIndex))) return Active(), true;
        } else if (_stepGaveWayToEarning) {
            // Or once another pad that the guide leads to is within the wallet's reach.
            const Guide* step = CurrentGuide();
            const Guide* led = step && LeadInOf(*step) ? LeadInOf(*step) : step;
            if ((!IsShortOf(_padToEarnFor) || NextMoneyHint() == QueueHint::Money ||
                 (led && led->offer && IsWaiting(*led->offer) && !IsShortOf(PadOf(*led)))) &&
                !isKeptTo())
                return Active(), true;
        } else if (const Guide* shown = _leadIn                           ? _leadIn
                                        : _isShown && !_isWaitingForOffer ? CurrentGuide()
                                                                          : nullptr;
                   shown && !_detour) {
            if (const Ref<Area> pad = PadOf(*shown); pad && IsShortOf(pad)) {
                // Another pad that the guide leads to, which the wallet pays, shows in its place.
                if (const Guide* step = CurrentGuide(); step && LeadInOf(*step) != _leadIn) return Active(), true;
                if (NextMoneyHint() == QueueHint::Money) {
                    InActive();
                    _stepGaveWayToMoney = true;
                } else if (NextEarnHint() != QueueHint::None) {
                    InActive();
                    _stepGaveWayToEarning = true;
                    _padToEarnFor = pad;
                }
            } else if (!pad && shown->transform && PlaceThePadToBuy()) {
                // A lesson's step, which asks for no pad, gives way to a pad that the wallet pays: "Pick up the food"
                // showed while 510 was held and pads of 240 and 360 were on sale beside the chef.
                InActive();
                _stepGaveWayToAPad = true;
            } else if (!pad && shown->transform && NextMoneyHint() == QueueHint::Money) {
                // And to the piles: "Pick up the food" showed while 80 was held, 400 lay in piles and three pads on
                // sale cost 240 to 360.
                InActive();
                _stepGaveWayToMoney = true;
            }
        }
    }
    if (!_isWaitingForOffer) {
        // A step that waits for the money to pay its pad.
        if (isReady && !_isShown && guideIndex >= ToInt(GuideStep::Create_Table2))
            ShowQueueHint(KeepToTheErrand([this] { return NextIdleHint(); }));
        return false;
    }
    const Guide* step = CurrentGuide();
    if (!step) {
        _isWaitingForOffer = false;
    } else if (const Guide* leadIn = LeadInOf(*step); leadIn != _leadIn || (!leadIn && IsOnOffer(*step))) {
        Active();
        return true;
    } else if (!_leadIn && isReady && guideIndex >= ToInt(GuideStep::Create_Table2)) {
        // Nothing shows while the step waits for its pad; what else is on sale may still wait for money on the floor,
        // and trash in hand for the bin.
        ShowQueueHint(KeepToTheErrand([this] { return NextIdleHint(); }));
    }
    return false;
}

void GuideManager::Active() {
    // A later stage's first step is shown anew in the next frame.
    if (Game().StageId() != 0) return ShowFirstStep(std::nullopt);
    _firstStep.reset();
    // The step takes the place of the money hint or the bin.
    if (_queueHint != QueueHint::None) {
        _queueHint = QueueHint::None;
        Hud().InActiveGuide();
        InActiveArrow();
    }
    showGuideArrowUI = true;
    _isWaitingForOffer = _stepGaveWayToMoney = _stepGaveWayToAPad = false;
    _stepGaveWayToEarning = false;
    _leadIn = _detour = nullptr;
    _isShown = false;
    const Guide* step = CurrentGuide();
    if (step && IsReachedAhead(GuideStep(guideIndex))) {
        // Nothing is left to ask for: the step is done, and a flow that waits for the guide to reach it goes on.
        for (const Ref<GameObject>& object : step->createObject)
            if (object) object->SetActive(true);
        HideAll(step->disableObject);
        return Game().AdvanceGuide();
    }
    if (!step || (step->checkArea && IsShortOf(PadOf(*step)))) return;

    _isShown = true;
    if (const Guide* detour = Game().StageId() == 0 ? DetourOf(GuideStep(guideIndex)) : nullptr) {
        _detour = detour;
        Hud().ActiveGuide(detour->textID);
        _guideArrow->transform->SetPosition(detour->transform->Position());
        _guideArrow->Active(detour->modelOffsetPosition);
    } else if (const Guide* leadIn = LeadInOf(*step)) {
        // What the flow has on sale before the step is due; the guide watches for the next of them, and for the step.
        _leadIn = leadIn;
        _isWaitingForOffer = true;
        Hud().ActiveGuide(leadIn->textID);
        _guideArrow->transform->SetPosition(leadIn->transform->Position());
        _guideArrow->Active(leadIn->modelOffsetPosition);
    } else if (!IsOnOffer(*step)) {
        // A facility may be bought ahead of another that the flow waits on before it puts this step's pad on sale:
        // the guide then waits for the pad, rather than point at empty floor.
        InActive();
        _isWaitingForOffer = true;
        _isShown = true;
    } else if (step->transform) {
        Hud().ActiveGuide(step->textID);
        _guideArrow->transform->SetPosition(step->transform->Position());
        _guideArrow->Active(step->modelOffsetPosition);
    } else {
        InActiveArrow();
    }
    for (const Ref<GameObject>& object : step->createObject) {
        if (!object || object->ActiveSelf()) continue;
        object->SetActive(true);
        // The camera shows the place of a step that asks for a purchase; at a station he works, it stays on him.
        if (step->offer) StartRoutine(WaitFocus(object->transform));
    }
    HideAll(step->disableObject);
}

Routine GuideManager::WaitFocus(Ref<Transform> target) {
    co_await WaitWhile([] { return Game().isLoading; });
    GameCamera().Focus(target, {.focusTime = CREATED_FOCUS_SECONDS, .unlessShown = true});
}

void GuideManager::InActive() {
    _firstStep.reset();
    _queueHint = QueueHint::None;
    _isWaitingForOffer = _stepGaveWayToMoney = _stepGaveWayToAPad = false;
    _stepGaveWayToEarning = false;
    _isShown = false;
    _leadIn = _detour = nullptr;
    Hud().InActiveGuide();
    InActiveArrow();
}

void GuideManager::InActiveArrow() {
    if (_guideArrow) _guideArrow->InActive();
}

void GuideManager::NextGuide() {
    _isWaitingForOffer = false;
    _leadIn = _detour = nullptr;
    ++guideIndex;
    Game().Saves().SaveInstanceData();
}

void GuideManager::DisableGuide() {
    if (const Guide* previous = GuideAt(guideIndex - 1)) HideAll(previous->disableObject);
}

/*
 * Runs the ad offers as endless coroutines, each of which waits for a gate and a timer, puts up
 * one offer or a pair and sleeps until it has gone. A floor offer asked for at once stops the
 * periodic routine of its kind, shows its own object and restarts that routine at the end, so the
 * two do not compete for the same places. The upgrade pads and the HUD buttons have loops of their
 * own. Stopping and restarting go by routine name, so a name used to start must match the one used
 * to stop.
 */
#include "features/boosts/ad_object_scheduler.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text_label.h"
#include "features/boosts/boost_area.h"
#include "features/boosts/boost_popups.h"
#include "features/boosts/boost_state.h"
#include "features/boosts/floor_offers.h"
#include "features/boosts/money_ad_reward.h"
#include "features/progression/star_level_manager.h"
#include "framework/gameplay/helper.h"
#include "game/session/one_time_flags.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage_object_lists.h"
#include "save/instance_save_data.h"
#include "services/ads/ad_gate_keeper.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/ui_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/guide/guide_manager.h"
#include "world/upgrades/table_upgrade_area.h"
#include "world/upgrades/upgrade_area.h"
#include "world/upgrades/upgrade_object_view.h"

namespace {

// Step 17 itself still counts as early; 18 is the first that lets offers through.
constexpr int LAST_GUIDE_STEP_WITHOUT_ADS = 17;
constexpr float PAUSE_AFTER_PANEL = 3;
constexpr OneTimeFlag FLOOR_GUIDE{"FloorADObjectGuide"};

// By ADObject.
constexpr const char* PERIODIC_CHECKS[] = {"MoneyADObjectCheck", "SpeedBoostADObjectCheck",
                                           "CapacityBoostADObjectCheck"};
// Indexed by ToInt(ADObject), like the names above, so both tables must keep the order of that
// enum.
constexpr BoostAreaType AREA_TYPES[] = {BoostAreaType::MoneyBoost, BoostAreaType::PlayerMoveSpeed,
                                        BoostAreaType::PlayerCapacity};

FloorOffers OffersOf(ADObject type) { return FloorOffers::Of(AREA_TYPES[ToInt(type)]); }

// A routine's name for each kind, so that stopping one kind leaves the others to restart their cycles.
std::string ImmediateCheckName(ADObject type) { return Format("ADObjectCheckADType{0}", ToInt(type)); }

bool IsPastEarlyGuide() { return Game().StageId() == 0 && Guides().guideIndex > LAST_GUIDE_STEP_WITHOUT_ADS; }

// An empty offer counts as not shown, so waiting on one ends at once.
bool IsShown(const Ref<FloorOffer>& offer) { return offer && offer->IsShown(); }

// Takes the offer by value, since the coroutine lives on over many frames and a reference could
// outlast what it refers to.
Routine WaitWhileShown(Ref<FloorOffer> offer) {
    while (IsShown(offer)) co_await NextFrame();
}

Routine WaitForStage() {
    while (Game().isLoading) co_await NextFrame();
}

// Money is not offered over a choice or a celebration.
Routine WaitForPanels() {
    // The pause is taken only when a panel was found open; with none open, the offer goes on
    // without delay.
    const auto isChoosing = [] { return Hud().upgradeObjectView->IsActiveAnyone(); };
    if (isChoosing()) {
        co_await WaitWhile(isChoosing);
        co_await WaitForSeconds(PAUSE_AFTER_PANEL);
    }
    if (StarLevelManager::IsOpenView()) {
        co_await WaitWhile([] { return StarLevelManager::IsOpenView(); });
        co_await WaitForSeconds(PAUSE_AFTER_PANEL);
    }
    co_await WaitForStage();
}

// The camera shows the very first object, if the build guide still runs.
void Introduce(const Ref<FloorOffer>& offer) {
    // The flag is set before the stage is looked at, so a first offer on a later stage uses up the
    // introduction without moving the camera.
    if (FLOOR_GUIDE.IsSet()) return;
    FLOOR_GUIDE.Set();
    if (Game().StageId() == 0 && Guides().CurrentGuide()) GameCamera().FocusByItself(offer->transform);
}

// Among the pads that nobody has begun to pay into, whose price the player does not hold, and beside which the ad's
// spot has room.
Ref<UpgradePad> DearestIdleUpgradePad() {
    Ref<UpgradePad> dearest;
    // Starting at 0 leaves out pads that cost nothing. A pad must beat the best so far, so of the
    // totals 300, 500 and 500 the first 500 wins.
    int best = 0;
    const auto consider = [&](const auto& pads) {
        for (const auto& pad : pads) {
            const bool isIdle = pad->gameObject->ActiveInHierarchy() && !pad->enterPlayer &&
                                pad->slide->LocalScale().y == 0 && pad->IsWorthAnAd();
            if (!isIdle || pad->TotalCount() <= best || !pad->AdSpotPlace()) continue;
            best = pad->TotalCount();
            dearest = pad;
        }
    };
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        consider(Game().Objects().zoneUpgradeAreas[zone]);
        consider(Game().Objects().zoneTableUpgradeAreas[zone]);
    }
    return dearest;
}

}  // namespace

AdObjectScheduler& GameManager::AdObjects() { return Own(_adObjects); }

std::string AdObjectScheduler::PercentText(const std::vector<float>& factors) {
    // Rounds to the nearest ten percent: 1.8 gives 18 and then "180%", 1.33 gives 13 and then
    // "130%". An empty list makes at(0) throw.
    return Format("{0}%", RoundToInt(factors.at(0) * 10) * 10);
}

// When.

bool AdObjectScheduler::IsFullGateOpen() const {
    // Asked first, so that the save data is not read while a stage loads.
    if (_game.isLoading) return false;
    const std::vector<int>& flows = _game.CurInstanceData().stageFlowIndex;
    // Stage 0 opens by its guide step, a later one once its first flow index is 2 or more. An
    // empty flow list keeps the gate shut there.
    return IsPastEarlyGuide() || (_game.IsPastFirstStage() && !flows.empty() && flows.front() > 1);
}

Routine AdObjectScheduler::WaitShortGate() {
    // Does not ask for the flow index, so on later stages it opens sooner than the full gate.
    co_await WaitUntil([this] { return !_game.isLoading && (_game.IsPastFirstStage() || IsPastEarlyGuide()); });
}

Routine AdObjectScheduler::WaitCycle(float seconds) {
    const auto isOpen = [this] { return IsFullGateOpen(); };
    co_await WaitUntil(isOpen);
    co_await WaitForSeconds(seconds);
    // Asked again because a stage switch may have shut the gate while the seconds ran; the offer
    // then waits for it to reopen.
    co_await WaitUntil(isOpen);
}

float AdObjectScheduler::CycleOf(ADObject type) const {
    if (type == ADObject::MoveSpeed)
        return adSpeedObjectCheckTimer + static_cast<float>(_game.Switches().adSpeedObjectTimerOffset);
    return type == ADObject::Money ? adMoneyObjectCheckTimer : adCapacityObjectCheckTimer;
}

// Objects on the floor.

void AdObjectScheduler::Show(ADObject type, const Ref<FloorOffer>& offer) {
    const BoostADData& factors = *_game.boostADData;
    if (type == ADObject::Money) {
        // Worked out at the moment of showing and kept in the field, so the label gives the very
        // amount that is stored.
        moneyBoostReward = MoneyAdReward::InMoney();
        // A gain, which does not read as the price of a pad beside it.
        Helper::SetCountText(moneyBoostReward, offer->boostInfoText, "+");
    } else {
        offer->boostInfoText->SetText(
            PercentText(type == ADObject::MoveSpeed ? factors.playerMoveSpeedBoost : factors.playerCapacityBoost));
    }
    // Comes last, so that the object does not appear with the text of its previous offer.
    offer->gameObject->SetActive(true);
}

// The capacity's ends once its object has gone, or where it has no place at all. A place passed over only for a pad
// or a tag beside it waits for the next cycle: on Golden Crown a ride's offer that showed beside the capacity's only
// free place put an end to capacity's offers for as long as the game ran.
Routine AdObjectScheduler::PeriodicCheck(ADObject type, float delay) {
    bool goesOn = true;
    while (goesOn) {
        // The exchange spends the delay on the first round: a delay of 30 and a cycle of 60 wait
        // 90 seconds, then 60 each time after.
        co_await WaitCycle(std::exchange(delay, 0.f) + CycleOf(type));
        if (type == ADObject::Money) co_await WaitForPanels();
        // Fetched after the waits, since the stage may have changed in the meantime.
        const FloorOffers offers = OffersOf(type);
        const Ref<FloorOffer> offer = offers.HideAndPick();
        // Settled before the offer is shown: money and speed always go on, while capacity goes on
        // just when nothing was picked but a place may still come free. The `continue` below tests
        // this too, so a capacity with no place at all ends there.
        goesOn = type != ADObject::Capacity || (!offer && offers.HasAPlaceThatWaits());
        if (!offer) continue;
        Show(type, offer);
        Introduce(offer);
        co_await WaitWhileShown(offer);
    }
}

Routine AdObjectScheduler::SpeedCapacityBoostADObjectCheck(float delay) {
    while (true) {
        // One timer serves both kinds here, and the next round begins when both objects have gone.
        co_await WaitCycle(std::exchange(delay, 0.f) + adObjectCheckTimer);
        std::vector<Ref<FloorOffer>> shown;
        for (const ADObject type : {ADObject::MoveSpeed, ADObject::Capacity}) {
            const Ref<FloorOffer> offer = OffersOf(type).HideAndPick();
            if (!offer) continue;
            Show(type, offer);
            Introduce(offer);
            shown.push_back(offer);
        }
        while (std::ranges::any_of(shown, IsShown)) co_await NextFrame();
    }
}

void AdObjectScheduler::RestartPeriodicCheck(ADObject type) {
    // This is also how capacity, whose routine ends after one object, gets another: each immediate
    // check comes through here.
    _game.RestartRoutine(PERIODIC_CHECKS[ToInt(type)], PeriodicCheck(type, 0));
}

void AdObjectScheduler::StartADObjectCheck(ADObject type) {
    _game.RestartRoutine(ImmediateCheckName(type), ADObjectCheckADType(type));
}

Routine AdObjectScheduler::ADObjectCheckADType(ADObject type) {
    co_await WaitShortGate();
    // Stopped after the gate, so the usual cycle runs on while this one waits. Left running, it
    // could hide or replace the object shown below.
    _game.StopRoutine(PERIODIC_CHECKS[ToInt(type)]);

    const BoostState& boosts = _game.Boosts();
    // A factor other than 1 means that a subscription or a segway already speeds the player up.
    // The speed offer is then skipped, but its cycle still restarts.
    const bool isFastAlready = boosts.subscritionMoveSpeedDouble != 1 || boosts.segwayMoveSpeedDouble != 1;
    if (type != ADObject::MoveSpeed || !isFastAlready) {
        if (type == ADObject::Money) co_await WaitForPanels();
        const FloorOffers offers = OffersOf(type);
        const Ref<FloorOffer> offer = offers.Nearest();
        // Clears away what an earlier check of this kind left standing, as that check's routine
        // may have been stopped while its object was still up.
        offers.HideAllBut(offer);
        if (offer) Show(type, offer);
        co_await WaitWhileShown(offer);
    }
    RestartPeriodicCheck(type);
}

Routine AdObjectScheduler::ADObjectCheckMoneyADType() {
    // Waits for loading but not for the short gate, unlike the general check.
    co_await WaitForStage();
    _game.StopRoutine(PERIODIC_CHECKS[ToInt(ADObject::Money)]);
    co_await WaitForPanels();
    if (const Ref<FloorOffer> offer = OffersOf(ADObject::Money).HideAndPick()) {
        Show(ADObject::Money, offer);
        co_await WaitWhileShown(offer);
    }
    RestartPeriodicCheck(ADObject::Money);
}

void AdObjectScheduler::CheckCallMoneyADObject(bool isReduceCost, float remainRate) {
    // A rate of 20 still calls and 21 does not; 0 means that the pad is fully paid.
    const bool isNearlyPaid = isReduceCost && remainRate > 0 && remainRate <= MONEY_CALL_CONDITION;
    // Out of the money in sight, which is all that a pad takes: a level's money, held until its view is claimed, is
    // none that he can pay with.
    if (isNearlyPaid && _game.Wallets().SpendableMoney() == 0 && _game.AdGates().CheckInterstitialTime())
        _game.RestartRoutine("ADObjectCheckMoneyADType", ADObjectCheckMoneyADType());
}

void AdObjectScheduler::CheckCallCapacityADObject() {
    // The cooldown starts only when a call goes through, so a refusal by the ad gate costs no
    // waiting. Without the cooldown, a player who stays full would restart the routine again and
    // again.
    if (Time::Now() < _nextCapacityCallTime || !_game.AdGates().CheckInterstitialTime()) return;
    _nextCapacityCallTime = Time::Now() + CHECK_CPAPCITY_COOL_TIME;
    StartADObjectCheck(ADObject::Capacity);
}

// Upgrade pads.

Routine AdObjectScheduler::UpgradeAreaADCheck() {
    while (true) {
        co_await WaitShortGate();
        co_await WaitForSeconds(adUpgradeAreaCheckTimer);
        co_await WaitForStage();
        const Ref<UpgradePad> pad = DearestIdleUpgradePad();
        // Going round again waits the whole timer anew, so a stage without a fitting pad does not
        // make the loop spin.
        if (!pad) continue;
        pad->ChangeADArea();
        // The pad's own time, which may run longer than the seconds of its offer.
        while (pad && pad->gameObject->ActiveInHierarchy() && pad->isADArea) co_await NextFrame();
    }
}

// Buttons in the HUD.

std::vector<Ref<HudButton>> AdObjectScheduler::IdleBoostButtons() const {
    const BoostPopups& popups = Hud().Area<BoostPopups>();
    BoostState& boosts = _game.Boosts();
    // Worker buttons need both a staff room that is not the drawn kind and somebody to boost.
    const bool hasWorkers = _game.Switches().abStaffRoom != RemoteSwitches::DRAWN_STAFF && !popups.HasNobodyToBoost();
    std::vector<Ref<HudButton>> buttons;
    // A factor of 1 means that the boost is not running, so a boost under way is not offered
    // again.
    if (hasWorkers && boosts.CurWorkerCapacityBoost() == 1) buttons.push_back(popups.workerCapacityBoostADButton);
    if (hasWorkers && boosts.CurWorkerMoveSpeedBoost() == 1) buttons.push_back(popups.workerMoveSpeedBoostADButton);
    if (boosts.CurPlayerPriceUpBoost() == 1) buttons.push_back(popups.playerPriceUpBoostADButton);
    if (boosts.CurFoodEatSpeedBoost() == 1) buttons.push_back(popups.foodEatSpeedBoostADButton);
    return buttons;
}

Routine AdObjectScheduler::LightButton(Ref<HudButton> button) {
    button->Show(true);
    // Drops the timer of an earlier lighting, which would otherwise hide the button before its
    // full time is up.
    Tweens::Kill(button);
    Tweens::After(button, adBoostUIRemainTimer, [button] { button->Hide(); });
    while (button->IsShown()) co_await NextFrame();
}

Routine AdObjectScheduler::BoostADUICheck() {
    while (true) {
        co_await WaitShortGate();
        co_await WaitForSeconds(adBoostUICheckTimer);
        const std::vector<Ref<HudButton>> buttons = IdleBoostButtons();
        // The wait sits inside the loop, so the 120 seconds count from when the button went dark,
        // whether by its timer or by a tap.
        if (!buttons.empty()) co_await LightButton(Random::Pick(buttons));
    }
}

Routine AdObjectScheduler::FoodEatSpeedBoostADUICheck() {
    co_await WaitShortGate();
    // Stopped first, so that the loop cannot light another button beside this one. The fresh start
    // at the end puts a whole waiting time before the next.
    _game.StopRoutine("BoostADUICheck");
    BoostPopups& popups = Hud().Area<BoostPopups>();
    popups.HideWorkerBoostButtons();
    popups.playerPriceUpBoostADButton->Hide();
    co_await LightButton(popups.foodEatSpeedBoostADButton);
    _game.StartRoutine("BoostADUICheck", BoostADUICheck());
}

/*
 * Opens the offers for boosts, money and the ride, takes them through a rewarded ad or a direct
 * grant, and starts the gauges afterwards. The floor offers for money, speed and capacity share
 * one path: a row of KINDS supplies their popup, placement and delay, the grant follows, and the
 * withdrawal clears the selected object and empties the floor. That order matters, because the
 * grant still reads selectedBoostArea. The HUD's buttons skip the popup and hide once their ad has
 * been earned. Boost grants go through the boost controller first, and the gauge then takes the
 * timer from the boost state.
 */
#include "features/boosts/boost_popups.h"

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/ui/text_label.h"
#include "features/boosts/ad_object_scheduler.h"
#include "features/boosts/boost_area.h"
#include "features/boosts/boost_controller.h"
#include "features/boosts/boost_gauges.h"
#include "features/boosts/boost_object_item.h"
#include "features/boosts/boost_state.h"
#include "features/boosts/floor_offers.h"
#include "features/boosts/money_ad_reward.h"
#include "features/boosts/money_boost_area.h"
#include "features/boosts/timed_buffs.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "framework/gameplay/helper.h"
#include "game/game_manager.h"
#include "game/session/remote_switches.h"
#include "game/session/upgrade_levels.h"
#include "game/session/wallet_set.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_helper.h"
#include "ui/hud/areas/hud_motions.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/rewarded_ad.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"

namespace {

constexpr float OFFER_DELAY = 0.7f, MONEY_OFFER_DELAY = 1.5f, FREE_TRIAL_DELAY = 2.5f;
constexpr int MOST_FLYING_MONEY = 15;

// What the shared floor functions need to know about one kind of ad object. The score offer and
// the ride's trial have no row and follow their own functions.
struct FloorKind {
    BoostAreaType areaType;
    EPopupView popup;
    EOfferId offer;
    RewardedPlacement placement;
    float offerDelay;
};

// An empty table counts as a factor of 1, which reads as 100%.
float FirstLevel(const std::vector<float>& factors) { return factors.empty() ? 1 : factors.front(); }

}  // namespace

// The buttons' ads grant level 0, so the first factor of a table is the one to advertise.
void BoostPopups::Start() {
    const BoostADData& boosts = *Game().boostADData;
    workerMoveSpeedBoostADButtonInfoText->SetText(BoostPercent(FirstLevel(boosts.workerMoveSpeedBoost)));
    workerCapacityBoostADButtonInfoText->SetText(BoostPercent(FirstLevel(boosts.workerCapacityBoost)));
    playerPriceUpBoostADButtonInfoText->SetText(BoostPercent(FirstLevel(boosts.playerPriceUpBoost)));
    foodEatSpeedBoostADButtonInfoText->SetText(EatingBoostPercent(FirstLevel(boosts.foodEatSpeedBoost)));
}

// Rounds to whole tens of a percent: a factor of 1.8 becomes 18, then "180%". The text is the
// whole factor and not the gain over 100%.
std::string BoostPopups::BoostPercent(float factor) { return ToText(RoundToInt(factor * 10.f) * 10) + '%'; }

namespace {

const FloorKind& KindOf(ADObject type) {
    using enum RewardedPlacement;
    // The rows are found by the value of ADObject, so they must stay in the order of that enum:
    // money, move speed, capacity. A new kind needs its row at the matching place.
    static constexpr FloorKind KINDS[] = {
        {BoostAreaType::MoneyBoost, EPopupView::MONEY, EOfferId::Money_Floor, money_floor, MONEY_OFFER_DELAY},
        {BoostAreaType::PlayerMoveSpeed, EPopupView::MOVESPEED, EOfferId::Speed_Floor, boost_floor, OFFER_DELAY},
        {BoostAreaType::PlayerCapacity, EPopupView::CAPACITY, EOfferId::Capacity_Floor, capa_floor, OFFER_DELAY}};
    return KINDS[ToInt(type)];
}

BoostGauges& Gauges() { return Hud().Area<BoostGauges>(); }
BoostState& Boosts() { return Game().Boosts(); }

// The label gets the bare number of minutes, without a unit: 180 seconds give 3.
void ShowMinutes(const Ref<TextLabel>& label, float seconds) { label->SetText(Format("{0}", seconds / 60)); }

// The reference writes the amount back, so the popup and the later grant agree on it even if the
// stage's income changes in between. An amount below 1 means that none has been worked out yet.
int MoneyOnOffer() {
    int& amount = Game().AdObjects().moneyBoostReward;
    if (amount < 1) amount = MoneyAdReward::InMoney();
    return amount;
}

// The free trial, the ad and the price button all grant through here, so they give the same
// length.
void GrantRideTrial() { Game().Buffs().AddSegwayBuff(BoostState::SegwayExperienceTime); }

}  // namespace

// The popups of the ad objects.

void BoostPopups::OpenFloorPopup(ADObject type) {
    Hud().Popups().Open(KindOf(type).popup);
    AnalyticsHelper::Offer(KindOf(type).offer, EInteractionType::Seen);
}

// Also runs as part of a withdrawal, so the countdowns and the periodic check go on whether the
// offer was taken or refused.
void BoostPopups::CloseFloorPopup(ADObject type) {
    FloorOffers::Of(KindOf(type).areaType).ResumeCountdowns();
    Hud().Popups().Close(KindOf(type).popup);
    Game().AdObjects().RestartPeriodicCheck(type);
}

// The type is captured by value because the callbacks outlive this call. The withdrawal ignores
// whether the ad was earned, so an ad broken off also takes the offer away.
void BoostPopups::WatchFloorAd(ADObject type) {
    RewardedAd::Watch(
        KindOf(type).placement, {this, [this, type] { GrantFloorOffer(type); }},
        {.offerDelay = KindOf(type).offerDelay, .done = {this, [this, type](bool) { WithdrawFloorOffer(type); }}});
}

// A popup that had to wait its turn may show after the player has walked on. What was paid for is granted all the same.
void BoostPopups::GrantFloorOffer(ADObject type) {
    if (type == ADObject::Money) {
        MoneyBoostADReward();
    } else if (type == ADObject::MoveSpeed) {
        // The ride follows the model of the object the player stands in. Without a selected object
        // it falls back to kind 0.
        PlayerMoveSpeedBoostReward(BoostState::BoostTime, selectedBoostArea ? selectedBoostArea->ItemKind() : 0);
    } else {
        PlayerCapacityBoostReward(BoostState::BoostTime);
    }
    // Click is reported with the grant, for an ad and for a price alike, and not when the ad's
    // button is pressed.
    AnalyticsHelper::Offer(KindOf(type).offer, EInteractionType::Click);
}

// Must come after the grant: once the selection is cleared, the money would go to the wallet and
// the speed boost would lose its kind of ride.
void BoostPopups::WithdrawFloorOffer(ADObject type) {
    selectedBoostArea = {};
    CloseFloorPopup(type);
    FloorOffers::Of(KindOf(type).areaType).HideAllBut();
}

void BoostPopups::MoneyBoostUIOpen(int itemIndex) {
    moneyBoostMoneyItemUIKind->SelectItem(itemIndex);
    // This call fixes the amount if none is set, so the text shows what the grant will pay.
    Helper::SetCountText(MoneyOnOffer(), moneyBoostMoneyText);
    OpenFloorPopup(ADObject::Money);
}

void BoostPopups::MoneyBoostUIClose() { CloseFloorPopup(ADObject::Money); }

void BoostPopups::MoneyBoostAD() { WatchFloorAd(ADObject::Money); }

// A price button reaches this without an ad, so it runs both steps of WatchFloorAd itself, in the
// same order.
void BoostPopups::MoneyBoostJewel() {
    GrantFloorOffer(ADObject::Money);
    WithdrawFloorOffer(ADObject::Money);
}

// Lays the money on the floor at the selected object if it has a money area, and otherwise pays it
// straight into the wallet.
void BoostPopups::MoneyBoostADReward() {
    const int amount = MoneyOnOffer();
    // The cast gives null for an empty selection and for an object of another kind, and both lead
    // to the wallet.
    const auto* area = dynamic_cast<const MoneyBoostArea*>(selectedBoostArea.Get());
    if (area) Helper::ParticlePlay(ParticleType::BuildEffect, area->ADObjectTransform->Position());
    if (area && area->moneyArea) {
        area->moneyArea->AddMoneyCount(amount);
    } else {
        // The amount is in this stage's money, also on an event stage.
        Game().Wallets().AddMoneyWithSave(amount);
        const auto& effector = Game().IsEventStage() ? Hud().eventMoneyEffector : Hud().moneyEffector;
        Helper::CurrencyEffectorSetSpreadPoint_WorldToScreen(effector, Game().curPlayer->transform->Position());
        // The flying pieces stop at 15, whatever the sum: 8 money sends 8 pieces, 400 sends 15.
        // The wallet has already received the full amount.
        Helper::CurrencyEffectorPlay(effector, {.count = std::min(amount, MOST_FLYING_MONEY)});
    }
    // Zero makes the next MoneyOnOffer work out a new amount. Without it the following offer would
    // repeat this one.
    Game().AdObjects().moneyBoostReward = 0;
    Game().Saves().SaveInstanceData();
}

// The item index picks the picture of the model on the floor; the factor and the time shown don't
// depend on it.
void BoostPopups::PlayerMoveSpeedBoostUIOpen(int itemIndex) {
    playerMoveSpeedItemUIKind->SelectItem(itemIndex);
    playerMoveSpeedBoostText->SetText(AdObjectScheduler::PercentText(Game().boostADData->playerMoveSpeedBoost));
    ShowMinutes(playerMoveSpeedBoostTimeText, BoostState::BoostTime);
    OpenFloorPopup(ADObject::MoveSpeed);
}

void BoostPopups::PlayerMoveSpeedBoostUIClose() { CloseFloorPopup(ADObject::MoveSpeed); }

void BoostPopups::PlayerMoveSpeedBoostAD() { WatchFloorAd(ADObject::MoveSpeed); }

void BoostPopups::PlayerMoveSpeedBoostJewel() {
    GrantFloorOffer(ADObject::MoveSpeed);
    WithdrawFloorOffer(ADObject::MoveSpeed);
}

// Takes no item index, as the capacity offer has no choice of models to picture.
void BoostPopups::PlayerCapacityBoostUIOpen() {
    playerCapacityBoostText->SetText(AdObjectScheduler::PercentText(Game().boostADData->playerCapacityBoost));
    ShowMinutes(playerCapacityBoostTimeText, BoostState::BoostTime);
    OpenFloorPopup(ADObject::Capacity);
}

void BoostPopups::PlayerCapacityBoostUIClose() { CloseFloorPopup(ADObject::Capacity); }

void BoostPopups::PlayerCapacityBoostAD() { WatchFloorAd(ADObject::Capacity); }

void BoostPopups::PlayerCapacityBoostJewel() {
    GrantFloorOffer(ADObject::Capacity);
    WithdrawFloorOffer(ADObject::Capacity);
}

void BoostPopups::SalesChallengeScoreRatioBoostUIOpen() {
    // The label may be left unlinked; the popup then opens without a time.
    if (salesChallengeScoreRatioBoostTimeText)
        ShowMinutes(salesChallengeScoreRatioBoostTimeText, UIManager::AB_SC_BUFF());
    Hud().Popups().Open(EPopupView::SALES_SCORE_RATIO);
}

// The counterpart of CloseFloorPopup for an offer outside KINDS. It restarts no periodic check.
void BoostPopups::SalesChallengeScoreRatioBoostUIClose() {
    FloorOffers::Of(BoostAreaType::SalesChallengeScoreRatio).ResumeCountdowns();
    Hud().Popups().Close(EPopupView::SALES_SCORE_RATIO);
}

// The buff and the end of the check for new objects belong to an earned ad. The withdrawal runs
// after an unearned one too.
void BoostPopups::OnSalesChallengeScoreRatioBuffAd() {
    RewardedAd::Watch(RewardedPlacement::Unknown,
                      {this,
                       [] {
                           Game().Buffs().AddSalesChallengeScoreRatioBuff(UIManager::AB_SC_BUFF());
                           Game().Buffs().StopSalesChallengeScoreRatioBoostADObjectCheck();
                       }},
                      {.done = {this, [this](bool) { WithdrawScoreRatioOffer(); }}});
}

// The same steps as for an earned ad, run at once.
void BoostPopups::OnSalesChallengeScoreRatioBuffJewel() {
    Game().Buffs().AddSalesChallengeScoreRatioBuff(UIManager::AB_SC_BUFF());
    Game().Buffs().StopSalesChallengeScoreRatioBoostADObjectCheck();
    WithdrawScoreRatioOffer();
}

// Clears the selection, closes the popup and then removes the objects, as WithdrawFloorOffer does
// for the other kinds.
void BoostPopups::WithdrawScoreRatioOffer() {
    selectedBoostArea = {};
    SalesChallengeScoreRatioBoostUIClose();
    FloorOffers::Of(BoostAreaType::SalesChallengeScoreRatio).HideAllBut();
}

// The HUD's buttons.

void BoostPopups::WatchButtonAd(RewardedPlacement placement, const Ref<HudButton>& button, float offerDelay,
                                std::function<void()> grant) {
    // Copies the button and the grant, since the ad ends after this function has returned and
    // references would dangle. The button hides only on an earned ad, so a player who breaks off
    // can try again.
    const auto earned = [button, grant] {
        grant();
        button->Hide();
    };
    RewardedAd::Watch(placement, {this, earned}, {.offerDelay = offerDelay});
}

void BoostPopups::WorkerCapacityBoostAD() {
    WatchButtonAd(RewardedPlacement::capa_ui, workerCapacityBoostADButton, OFFER_DELAY,
                  [this] { WorkerCapacityBoostADReward(); });
}

void BoostPopups::WorkerMoveSpeedBoostAD() {
    WatchButtonAd(RewardedPlacement::boost_ui, workerMoveSpeedBoostADButton, OFFER_DELAY,
                  [this] { WorkerMoveSpeedBoostADReward(); });
}

void BoostPopups::PlayerPriceUpBoostAD() {
    // Unlike the other three buttons, this one passes no offer delay.
    WatchButtonAd(RewardedPlacement::money_ui, playerPriceUpBoostADButton, 0, [this] { PlayerPriceUpBoostADReward(); });
}

void BoostPopups::FoodEatSpeedBoostAD() {
    WatchButtonAd(RewardedPlacement::quick_out, foodEatSpeedBoostADButton, OFFER_DELAY,
                  [this] { FoodEatSpeedBoostADReward(); });
}

// The remote variant decides what counts as staff: the staff room's people on this stage, or the
// first entry of the hired worker counts. Under another variant the answer is false.
bool BoostPopups::HasNobodyToBoost() {
    const int variant = Game().Switches().abStaffRoom;
    if (variant == RemoteSwitches::STAFF_ROOM) return !StaffRoomManager::IsStageExistStaff(Game().StageId());
    return variant == RemoteSwitches::HIRED_WORKERS && Game().Levels().zoneWorkerCount[0] == 0;
}

void BoostPopups::HideWorkerBoostButtons() {
    workerCapacityBoostADButton->Hide();
    workerMoveSpeedBoostADButton->Hide();
}

// Grants.

void BoostPopups::PlayerMoveSpeedBoostIconChange(int index) {
    // The stored item is -1 after a grant that found the player on the premium ride.
    playerMoveSpeedItemIconKind->SelectItem(std::max(index, 0));
}

// Grants first and then reads the item and the timer back, because the controller may store
// another item than the one asked for, and the gauge needs the whole time left and not just the
// seconds added.
void BoostPopups::PlayerMoveSpeedBoostReward(float seconds, int kind) {
    Game().BoostControl().PlayerMoveSpeedBoostOn(seconds, kind);
    PlayerMoveSpeedBoostIconChange(Boosts().CurSelectedPlayerMoveSpeedBoostItem());
    Gauges().playerMoveSpeedBoostGauge->Run(Boosts().CurPlayerMoveSpeedBoostTimer());
}

// Hands the stored item back in, so more time doesn't swap the ride.
void BoostPopups::PlayerMoveSpeedBoostTimeAdd(float seconds) {
    PlayerMoveSpeedBoostReward(seconds, Boosts().CurSelectedPlayerMoveSpeedBoostItem());
}

void BoostPopups::PlayerCapacityBoostReward(float seconds) {
    Game().BoostControl().PlayerCapacityBoostOn(seconds);
    Gauges().playerCapacityBoostGauge->Run(Boosts().CurPlayerCapacityBoostTimer());
}

// Without a value the boost lasts UIBoostTime, 300 seconds. It is granted at level 0, the one
// whose percentage the button shows.
void BoostPopups::WorkerCapacityBoostADReward(std::optional<float> seconds) {
    Game().BoostControl().WorkerCapacityBoostOn(seconds.value_or(BoostState::UIBoostTime), 0);
    Gauges().workerCapacityBoostGauge->Run(Boosts().CurWorkerCapacityBoostTimer());
}

void BoostPopups::WorkerCapacityBoostTimeAdd(float seconds) {
    // Without a running boost there is no level to keep, and the first one is granted.
    Game().BoostControl().WorkerCapacityBoostOn(seconds, std::max(Boosts().CurWorkerCapacityBoostLevel(), 0));
    Gauges().workerCapacityBoostGauge->Run(Boosts().CurWorkerCapacityBoostTimer());
}

void BoostPopups::WorkerMoveSpeedBoostADReward(std::optional<float> seconds) {
    Game().BoostControl().WorkerMoveSpeedBoostOn(seconds.value_or(BoostState::UIBoostTime), 0);
    Gauges().workerMoveSpeedBoostGauge->Run(Boosts().CurWorkerMoveSpeedBoostTimer());
}

// Has no length to choose: it is granted for UIBoostTime at level 0.
void BoostPopups::PlayerPriceUpBoostADReward() {
    Game().BoostControl().PlayerPriceUpBoostOn(BoostState::UIBoostTime, 0);
    Gauges().playerPriceUpBoostGauge->Run(Boosts().CurPlayerPriceUpBoostTimer());
}

void BoostPopups::FoodEatSpeedBoostADReward(std::optional<float> seconds) {
    Game().BoostControl().FoodEatSpeedBoostOn(seconds.value_or(BoostState::UIBoostTime), 0);
    Gauges().foodEatSpeedBoostGauge->Run(Boosts().CurFoodEatSpeedBoostTimer());
}

// Takes minutes, where the boost grants above take seconds, and leaves the gauge alone.
void BoostPopups::NoAdsBoostReward(float minutes) { Game().Buffs().AddNoAdsBuff(minutes); }

// The trial of the ride.

void BoostPopups::SegwayFreeExperienceUIOpen() {
    ShowMinutes(segwayFreeExperienceTimeText, BoostState::SegwayExperienceTime);
    // Walked through, it gives its free ride as its button does: offered once, it was lost for good to a player who
    // walked on under it.
    Hud().Popups().OpenByItself(EPopupView::SEGWAY, {this, &BoostPopups::SegwayFreeExperience}, FREE_TRIAL_DELAY);
}

void BoostPopups::SegwayFreeExperienceUIClose() { Hud().Popups().Close(EPopupView::SEGWAY); }

// Serves both the popup's button and the case where the popup is walked through, so the ride is
// granted before the popup closes.
void BoostPopups::SegwayFreeExperience() {
    GrantRideTrial();
    SegwayFreeExperienceUIClose();
}

// This window is switched on and off directly as an object and doesn't pass through the HUD's
// popups, so its close function must do the same.
void BoostPopups::SegwayADExperienceUIOpen() {
    ShowMinutes(segwayADExperienceTimeText, BoostState::SegwayExperienceTime);
    segwayADExperienceUI->SetActive(true);
    Hud().Motions().WaitOpenCloseButton(segwayADCloseButton);
}

// The window closes after the ad whether or not it was earned; the ride is granted only if it was.
void BoostPopups::SegwayADExperienceAD() {
    RewardedAd::Watch(RewardedPlacement::boost_floor, {this, GrantRideTrial},
                      {.offerDelay = OFFER_DELAY, .done = {this, [this](bool) { SegwayADExperienceUIClose(); }}});
}

void BoostPopups::SegwayADExperienceNoAds() {
    GrantRideTrial();
    SegwayADExperienceUIClose();
}

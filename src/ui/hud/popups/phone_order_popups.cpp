/*
 * Drives the two phone order popups and the rows of the first. Open builds a row for each food if
 * there are none, Refresh updates a row as food is handed over, and CheckAllComplete enables the
 * reward buttons once every row is complete. The buttons share a lock that a press takes and the
 * next Open releases; a finished or failed ad releases it too. Clear has to run between orders,
 * because Open keeps existing rows.
 */
#include "ui/hud/popups/phone_order_popups.h"

#include "engine/tween/tweens.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage_switcher.h"
#include "services/analytics/analytics_helper.h"
#include "statics/storages/sprite_ids.h"
#include "ui/hud/areas/phone_order_hud.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/hud/widgets/custome_currency_effector.h"
#include "ui/kit/audio/sound_manager.h"
#include "ui/kit/locale/locale_helper.h"
#include "world/customers/phone_orders/phone_order_manager.h"

namespace {

constexpr Color FILLING = Color::Hex(0x119D5D), FILLED = Color::Hex(0xFF9100);
constexpr float MONEY_FLIGHT_DELAY = 0.2f;
constexpr int MONEY_ICONS = 10, AD_MONEY_ICONS = 30;

}  // namespace

void PhoneOrderFormView::Init(ItemType itemType, int totalOrderCount, int holdCount) {
    orderImage->SetSprite(Helper::GetSprite(itemType));
    _initOrderCount = totalOrderCount;
    Refresh(holdCount);
}

void PhoneOrderFormView::Refresh(int holdCount) {
    // A total of zero counts as complete, which also keeps the division below from dividing by
    // zero. With 3 of 4 handed over the slider stands at 0.75, and an excess still gives 1.
    const bool isComplete = holdCount >= _initOrderCount;
    orderSlider->SetValue(isComplete ? 1 : static_cast<float>(holdCount) / static_cast<float>(_initOrderCount));
    sliderImage->color = isComplete ? FILLED : FILLING;
    // This object's active flag is also the row's state: IsComplete reads it back, so
    // CheckAllComplete sees a change only after Refresh has run.
    GO_Completed->SetActive(isComplete);
    orderValueText->SetText(
        Format("<color=#119D5D>{0}</color><color=#5F3C26>/{1}</color>", holdCount, _initOrderCount));
}

void PhoneOrderPopup::Open(int value) {
    if (const Ref<PhoneOrderCustomer>& caller = PhoneOrders().customer)
        IMG_Profile->SetSprite(Helper::GetSprite(caller->IsTableCustomer() ? SpriteId::Streamer : SpriteId::Delivery));
    UnlockButtons();
    HostedPopup::Open(value);
}

void PhoneOrderPopupView::Open(int value) {
    // Reopening the same order keeps its rows, whose counts Refresh has kept up to date.
    if (_phoneOrderFormViewList.Count() == 0) BuildRows();
    Helper::SetCountText(PhoneOrders().Reward(), TMP_Money_Reward);
    TMP_AD_Reward->SetText(Format("x{0}", PhoneOrderManager::REWARD_AD_MULTIPLE));
    Img_Reward->SetSprite(Helper::GetMoneySprite(EMoneyType::Basic));
    Img_ButtonReward->SetSprite(Helper::GetMoneySprite(EMoneyType::PhoneOrderButton));
    if (const Ref<PhoneOrderCustomer>& customer = PhoneOrders().customer)
        LocaleHelper::Localize(whereText,
                               customer->IsTableCustomer() ? "PHONE_ORDER_TO_STREAMER" : "PHONE_ORDER_TO_COURIER");
    PhoneOrderPopup::Open(value);
    CheckAllComplete();
}

void PhoneOrderPopupView::BuildRows() {
    const Ref<PhoneOrderCustomer> customer = PhoneOrders().customer;
    if (!customer) return;
    for (const auto& [foodType, held] : customer->GetHoldItems()) {
        const auto row = Pools().PopFromPool<PhoneOrderFormView>(UIPrefab::PhoneOrderFormView);
        row->transform->SetParent(RTF_Content);
        row->transform->SetLocalScale(1);
        // The total is the customer's count for the food plus what is already held: with 3 and 2,
        // the row starts at 2/5. It is fixed here, and later calls to Refresh change only the held
        // part.
        row->Init(Helper::GetStageItemType(foodType), customer->GetOrderItemCount(foodType) + held, held);
        _phoneOrderFormViewList.Add(foodType, row);
    }
}

void PhoneOrderPopupView::Refresh(EFoodType foodType, int holdCount) {
    const Ref<PhoneOrderFormView>* row = _phoneOrderFormViewList.Find(foodType);
    if (!row) return;
    (*row)->Refresh(holdCount);
    CheckAllComplete();
}

void PhoneOrderPopupView::CheckAllComplete() {
    // True with no rows as well; GetReward checks for itself that an order exists at this stage.
    const bool isComplete =
        std::ranges::all_of(_phoneOrderFormViewList, [](const auto& row) { return row.second->IsComplete(); });
    BTN_GET->SetInteractable(isComplete);
    IMG_GET->SetSprite(Helper::GetSprite(isComplete ? SpriteId::Btn_Green2 : SpriteId::Btn_Gray2));
    RTF_AD_GET->gameObject->SetActive(isComplete);
    if (isComplete) Hud().ShowBtn(RTF_AD_GET);
}

void PhoneOrderPopupView::Clear() {
    // The member is emptied before the rows go back, so the list never refers to rows that the
    // pool may hand out again.
    for (const auto& [foodType, row] : std::exchange(_phoneOrderFormViewList, {}))
        Pools().PushToPool(UIPrefab::PhoneOrderFormView, row->transform);
}

void PhoneOrderPopupView::OnGetButton() {
    // The lock is not released afterwards, so the reward can be asked for only once in a showing.
    if (LockButtons()) GetReward(false);
}

void PhoneOrderPopupView::OnAdButton() {
    if (!LockButtons()) return;
    // When jewels pay, the reward follows at once under the same lock, and their use is reported.
    // Otherwise the ad decides.
    if (!Game().Wallets().UseJewelSkipAD()) return ADAction();
    GetReward(true);
    AnalyticsHelper::SendWhereToUseTutorialJewel(EWhereToUse::PhoneOrder);
}

void PhoneOrderPopupView::OnCloseButton() {
    if (LockButtons()) Hud().PhoneOrders().ClosePhoneOrderPopupUI();
}

void PhoneOrderPopupView::ADAction() {
    // The lock taken by OnAdButton has to come off on both paths: through this callback when the
    // ad is done, or directly below when Watch returns false.
    const Callback<bool> unlock{this, [this](bool) { UnlockButtons(); }};
    if (!RewardedAd::Watch(RewardedPlacement::order_3x, {this, [this] { GetReward(true); }}, {.done = unlock}))
        UnlockButtons();
}

void PhoneOrderPopupView::GetReward(bool isAdReward) {
    if (!PhoneOrders().IsExistPhoneOrderAtCurrentStage()) return;
    PhoneOrders().TryGetReward(isAdReward);
    // The reward has been requested by now, and what follows is display only: 10 or 30 is the
    // number of flying icons, not an amount. The delay is unscaled, so it runs out even while game
    // time is stopped.
    Tweens::After(this, MONEY_FLIGHT_DELAY, [this, isAdReward] {
        Hud().moneyEffector->gameObject->SetActive(true);
        Helper::CurrencyEffectorPlay(Hud().moneyEffector, {.count = isAdReward ? AD_MONEY_ICONS : MONEY_ICONS,
                                                           .spreadOrigin = Img_Reward->transform});
        Sounds().PlayFXOneShot(SoundId::GetMoney);
    }).Unscaled();
}

void PhoneOrderPopupView2::Open(int value) {
    const std::string cafe = Helper::GetLanguageLocale(Format("Cafe_Name{0}", PhoneOrders().currentPhoneOrderStageId));
    LocaleHelper::Localize(waitingText, "WAITING_IN", cafe);
    PhoneOrderPopup::Open(value);
}

void PhoneOrderPopupView2::OnGoButton() {
    // Going and closing share the lock, so only the first press of either counts.
    if (!LockButtons()) return;
    Game().Switcher().StageChangeToPhoneOrder();
    Hud().PhoneOrders().ClosePhoneOrderPopupUI2();
}

void PhoneOrderPopupView2::OnCloseButton() {
    if (LockButtons()) Hud().PhoneOrders().ClosePhoneOrderPopupUI2();
}

/*
 * Draws the battle path and takes its presses: the reward buttons and rung numbers on the track,
 * the track's main screen, and the popup that sells a lane. Init hooks up the presses and stores
 * the callbacks, so it comes before Open. What to show is passed in by the caller as a state or a
 * filled struct, and Refresh turns it into sprites, colours and visibility. Collecting, closing
 * and opening the popup go back out through the callbacks; a purchase is the exception, which the
 * popup runs through the store and records in the entitlements itself.
 */
#include "features/progression/battle_path/battle_path_views.h"

#include "engine/core/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/progression/battle_path_helper.h"
#include "features/progression/reward_flight.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/tutorial_manager.h"
#include "features/shop/entitlements.h"
#include "features/shop/purchase_layer.h"
#include "framework/gameplay/sprite_helper.h"
#include "framework/gameplay/text_helper.h"
#include "framework/routines/behaviour_extensions.h"
#include "game/game_manager.h"
#include "services/ads/ad_gate_keeper.h"
#include "statics/stage/stage_data.h"
#include "statics/storages/sprite_storage.h"
#include "ui/hud/ui_manager.h"
#include "ui/kit/audio/sound_manager.h"
#include "world/player/skins/skin_manager.h"

namespace {

using enum EBattlePathGetState;
using enum EBattlePathType;

// The tutorial's hand points at the first free reward over the track, which must draw above the tutorial's dim.
constexpr int TUTORIAL_SORTING_LIFT = 3;

// Takes the higher of the two bounds, so the button clears both the main view and the tutorial.
// With the main view at 10 and the tutorial at 100 it gives 101; with the main view at 200 it
// gives 203.
int TutorialSortingOrder() {
    return std::max(BattlePathHelper::GetMainViewOrder() + TUTORIAL_SORTING_LIFT, TutorialManager::SORTING_ORDER + 1);
}

// The loaded asset is dereferenced at once, so it must exist at PATH.
const SpriteStorage& Storage() { return *Resources::Load<SpriteStorage>(SpriteStorage::PATH); }

SpritePtr PathSprite(BattlePathId id) { return Storage().Get(id); }

// The sprite id is found by its name: stage 3 looks for Stage3_Thumbnail. A stage without such an
// id gives null.
SpritePtr StageThumbnail(int stageId) {
    const auto id = ParseEnum<BattlePathId>(Format("Stage{0}_Thumbnail", stageId));
    return id ? PathSprite(*id) : nullptr;
}

// The picture of a skin that is named like the reward, or none.
BattlePathId SkinPicture(ERewardType type) {
    return ParseEnum<BattlePathId>(EnumName(type)).value_or(BattlePathId::None);
}

// Replaces the whole colour with white at the given alpha, so any other tint on the graphic is
// lost.
void Tint(const Ref<Graphic>& graphic, float alpha) {
    if (graphic) graphic->color = Color(1, 1, 1, alpha);
}

// Steps by the displayed amount: 999 gives 5, 1000 to 4999 give 10, and 5000 or more gives the
// most icons allowed.
int MoneyIcons(int amount) { return amount < 1000 ? 5 : amount < 5000 ? 10 : RewardFlight::MOST_ICONS; }

}  // namespace

void BattlePathButtonView::Init(EBattlePathType type, int level, ERewardType currencyType, int currencyValue,
                                Callback<> getAction) {
    // A second call changes nothing: the first level, lane and callback stay, and the listeners
    // are not added twice, which would collect twice on one press.
    if (std::exchange(_isInit, true)) return;
    // This is the amount as passed in, before any stage unit. Set works out the paid amount, and
    // the next Refresh writes it to the label.
    TMP_Value->SetText(Common::Helper::GetCountText(static_cast<float>(currencyValue)));
    _type = type;
    _level = level;
    _currencyType = currencyType;
    _displayValue = currencyValue;
    _getAction = std::move(getAction);
    // The lambda holds its own copy of the button reference, since the loop's list is gone by the
    // time of a press.
    for (const Ref<Button>& button : {BTN_Main, BTN_Get})
        button->onClick.Add(this, [this, button] { OnButtonEvent(button); });
}

// Stores the values without touching the label or picture; Open or Refresh must follow for them to
// show.
void BattlePathButtonView::Set(ERewardType currencyType, int currencyValue) {
    _currencyType = currencyType;
    // Without a current stage the table amount is shown as it is.
    const int unit = Game().CurStageData() ? Game().CurStageData()->money_unit : 1;
    // The product is formed in 64 bits and then saturated. An amount of 3,000,000 at a unit of
    // 1,000 would be 3,000,000,000, which does not fit an int.
    _displayValue = currencyType == ERewardType::Money ? Saturate<int>(int64_t{currencyValue} * unit) : currencyValue;
}

// Levels count from zero, so this is the first rung of the free lane, and just while the tutorial
// is enabled.
bool BattlePathButtonView::IsTutorialButton() const {
    return _type == Free && _level == 0 && TutorialManager::IsEnableTutorial(ETutorialType::BattlePath);
}

// The tutorial lift comes before the activation, so a button that was closed has its sorting set
// directly, while one already on screen goes through the delayed routine.
void BattlePathButtonView::Open(EBattlePathGetState getState) {
    if (IsTutorialButton()) RaiseForTutorial();
    _getState = getState;
    Refresh(getState);
    gameObject->SetActive(true);
}

void BattlePathButtonView::RaiseForTutorial() {
    BattlePathHelper::RegisterTutorialButton(transform);
    // The canvas is added on the first lift and reused after that, as Open can run many times
    // during the tutorial.
    if (!_canvas) _canvas = gameObject->AddComponent<Canvas>();
    if (gameObject->ActiveInHierarchy()) return StartRoutine(SetTutorialSorting(true)), void();
    _canvas->overrideSorting = true;
    _canvas->sortingOrder = TutorialSortingOrder();
}

// Used both to lift the button and to let it down again. It acts one frame after the call, so the
// canvas is checked again after the wait.
Routine BattlePathButtonView::SetTutorialSorting(bool overrides) {
    co_await NextFrame();
    if (!_canvas) co_return;
    _canvas->overrideSorting = overrides;
    _canvas->sortingOrder = TutorialSortingOrder();
}

// The lane picks the size of the picture: free 0, manager 1, CEO 2. So a jewel reward on the
// manager lane shows Jewel2. Types other than jewel and token get the money stack.
SpritePtr BattlePathButtonView::CurrencySprite() const {
    const int size = _type == Free ? 0 : _type == Manager ? 1 : 2;
    if (_currencyType == ERewardType::Jewel)
        return PathSprite(std::array{BattlePathId::Jewel, BattlePathId::Jewel2, BattlePathId::Jewel3}.at(size));
    if (_currencyType == ERewardType::Token)
        return PathSprite(std::array{BattlePathId::Token, BattlePathId::Token2, BattlePathId::Token3}.at(size));
    return Common::Helper::GetMoneySprite(EMoneyType::Stack, size);
}

void BattlePathButtonView::Refresh(EBattlePathGetState getState) {
    _getState = getState;
    TMP_Value->SetText(Common::Helper::GetCountText(static_cast<float>(_displayValue)));
    // Indexed by the lane's enum value, so the colours must stay in the order of EBattlePathType.
    const BattlePathId lane =
        std::array{BattlePathId::BG_Blue, BattlePathId::BG_Gold, BattlePathId::BG_Rainbow}.at(ToInt(_type));
    // A first setting by lane, which survives in the LimitLock state alone; for the other states
    // the line below decides by state.
    GO_Lock->SetActive(_type != Free);
    GO_Twinkle->SetActive(_type == Ceo);
    IMG_Currency->SetSprite(CurrencySprite());

    // Both limit states turn the background gray. A received reward keeps its lane colour but
    // shares the dull icon and text.
    const bool isGray = getState == Limit || getState == LimitLock;
    const bool isDull = isGray || getState == Received;
    // LimitLock keeps the lane's setting from above: a lock on the manager and CEO lanes, none on
    // the free one.
    if (getState != LimitLock) GO_Lock->SetActive(getState == Lock);
    // A locked reward can still be pressed, and its press reaches the callback like any other. The
    // Get button works for a reward that can be received and nothing else.
    BTN_Main->SetInteractable(getState == canReceive || getState == Lock);
    BTN_Get->SetInteractable(getState == canReceive);
    GO_Get->SetActive(getState == canReceive);
    GO_Glow->SetActive(getState == canReceive);
    GO_Check->SetActive(getState == Received);
    IMG_Bg->SetSprite(PathSprite(isGray ? BattlePathId::BG_Gray : lane));
    // A received reward fades its background to half; a limited one keeps full alpha because the
    // gray sprite already marks it.
    Tint(IMG_Bg, getState == Received ? 0.5f : 1);
    Tint(IMG_Currency, isDull ? 0.5f : 1);
    TMP_Value->color = isDull ? CURRENCY_FONT_INACTIVE_COLOR : CURRENCY_FONT_ACTIVE_COLOR;
    IMG_Lock->color = isGray ? LOCK_INACTIVE_COLOR : LOCK_ACTIVE_COLOR;
}

void BattlePathButtonView::PlayCollectEffect() const {
    // Money is scaled down to a few icons, while other rewards count one for one: 2000 money asks
    // for 10 icons, 3 jewels ask for 3.
    const int icons = _currencyType == ERewardType::Money ? MoneyIcons(_displayValue) : _displayValue;
    RewardFlight::Play(_currencyType, RewardFlight::IconsFor(icons), IMG_Currency->transform);
    Sounds().PlayFXOneShot(SoundId::GetMoney);
}

void BattlePathButtonView::OnButtonEvent(const Ref<Button>& button) {
    if (button != BTN_Main && button != BTN_Get) return;
    // Played before the callback, while the state and amount are still those the player pressed. A
    // press on a locked reward plays nothing.
    if (_getState == canReceive) PlayCollectEffect();
    if (IsTutorialButton()) {
        TutorialManager::Play(ETutorialType::BattlePath, 2);
        // Lets the button drop back from over the tutorial on the next frame. The routine is
        // started just while the button is active in the scene.
        if (_canvas && gameObject->ActiveInHierarchy()) StartRoutine(SetTutorialSorting(false));
    }
    _getAction();
}

void BattlePathLevelView::Init(int level) {
    // Levels count from zero but are shown from one, so level 0 reads 1.
    TMP_Level->SetText(Format("{0}", level + 1));
    IMG_Bg->SetSprite(PathSprite(BattlePathId::BG_Level_InActive));
}

// Shows the rung in both cases; the argument picks the lit or unlit background, and Close is what
// hides it.
void BattlePathLevelView::Achieve(bool isAchieve) {
    gameObject->SetActive(true);
    IMG_Bg->SetSprite(PathSprite(isAchieve ? BattlePathId::BG_Level_Active : BattlePathId::BG_Level_InActive));
}

void BattlePathPopupButtonView::OnEnable() {
    // Ownership can become known after the button was drawn, so it redraws with its last
    // arguments. Before the first Refresh there is no stage to ask about, hence the flag.
    InAppPurchases().OnRestoreReady.Add(this, [this] {
        if (_hasRefreshArgs) Refresh(_stageId, _type);
    });
}

// Pairs with the Add in OnEnable, so that enabling the button again does not leave two listeners.
void BattlePathPopupButtonView::OnDisable() { InAppPurchases().OnRestoreReady.Remove(this); }

void BattlePathPopupButtonView::Refresh(int stageId, EBattlePathType type) {
    _stageId = stageId;
    _type = type;
    _hasRefreshArgs = true;
    // Until ownership is known the lane shows as not owned; the restore event then draws it again.
    const bool owned = InAppPurchases().IsOwnershipKnown() && BattlePathHelper::IsPurchased(stageId, type);
    BTN_Popup->SetInteractable(!owned);
    GO_Purchase->SetActive(!owned);
    GO_PurchasedCheck->SetActive(owned);
}

void BattlePathMainView::Init(Callback<EBattlePathType> openPopupAction, Callback<> closeAction) {
    if (std::exchange(_isInit, true)) return;
    _openPopupAction = std::move(openPopupAction);
    _closeAction = std::move(closeAction);
    // Brings the canvas in line with the alpha set on the group, so a view that starts transparent
    // does not have its canvas enabled.
    canvas->SetEnabled(canvasGroup->alpha > 0);
    for (const Ref<Button>& button : {BTN_Close, BTN_ManagerPopup, BTN_CeoPopup})
        button->onClick.Add(this, [this, button] { OnButtonEvent(button); });
}

// Full alpha counts as shown, and Close tests for zero. At a value in between, both Open and Close
// still act.
bool BattlePathMainView::IsShown() const { return canvasGroup->alpha >= 1; }

// Does nothing while the view is shown, so new values take effect only after a Close.
void BattlePathMainView::Open(const Show& show) {
    if (IsShown()) return;
    OpenAlpha();
    Refresh(show);
}

// Sets the canvas, the alpha and the shared open flag together; Close undoes all three.
void BattlePathMainView::OpenAlpha() {
    canvas->SetEnabled(true);
    BehaviourExtensions::Show(canvasGroup);
    BattlePathHelper::SetOpenMainView(true);
}

void BattlePathMainView::Close() {
    if (canvasGroup->alpha <= 0) return;
    BehaviourExtensions::Hide(canvasGroup);
    canvas->SetEnabled(false);
    BattlePathHelper::SetOpenMainView(false);
}

int BattlePathMainView::GetSortingOrder() const { return canvas->sortingOrder; }

void BattlePathMainView::OnButtonEvent(const Ref<Button>& button) {
    if (button == BTN_Close) return _closeAction();
    if (button == BTN_ManagerPopup) return _openPopupAction(Manager);
    if (button == BTN_CeoPopup) return _openPopupAction(Ceo);
}

// Each rung takes an equal share of the gauge, filled by the progress between two thresholds. At
// level 3 of 10, with thresholds 200 and 300 and 250 points, it gives (0.5 + 3) / 10 = 0.35.
float BattlePathMainView::GaugeValue(const Show& show) const {
    if (show.levelCount <= 0) return 0;
    const int from = show.level > 0 ? StarLevelHelper::GetNeedExp(show.stageId, show.level - 1) : 0;
    const int to = StarLevelHelper::GetNeedExp(show.stageId, show.level);
    // Equal or falling thresholds count as no progress, which also avoids a division by zero.
    const float share = to > from ? static_cast<float>(show.currentExp - from) / static_cast<float>(to - from) : 0;
    return (std::clamp(share, 0.f, 1.f) + static_cast<float>(show.level)) / static_cast<float>(show.levelCount);
}

float BattlePathMainView::ScrollPosition(const Show& show) const {
    // The current rung at the top, below half of the one before it. A list whose foot is as tall as the view would
    // have it there at 1 - level / levelCount.
    const float travel = RTF_Contents->SizeDelta().y - RTF_Viewport->Size().y;
    // The list fits into the view, so there is nothing to scroll and it stays at the top.
    if (travel <= 0) return 1;
    // Level 10 gives 9.5 * 223 = 2118.5. Over a travel of 5000 that is a position of about 0.58,
    // where 1 is the top. Level 0 gives a negative offset, which the clamp turns into the top.
    const float offset = (static_cast<float>(show.level) - 0.5f) * static_cast<float>(CONTENTS_HEIGHT_UNIT);
    return 1 - std::clamp(offset / travel, 0.f, 1.f);
}

void BattlePathMainView::Refresh(const Show& show) {
    // SetLock reads this count further down, so it must be stored first.
    _levelCount = show.levelCount;
    _prevLevelCount = show.levelCount;
    IMG_Shop->SetSprite(StageThumbnail(show.stageId));
    // The height must be set before ScrollPosition measures it. With 20 rungs it is 223 * 28 =
    // 6244.
    RTF_Contents->SetSizeDelta(
        {0, static_cast<float>(CONTENTS_HEIGHT_UNIT) * static_cast<float>(show.levelCount + EXTRA_ROWS)});
    RTF_Panel->SetOffsetMin({RTF_Panel->OffsetMin().x, Game().AdGates().IsNoBanner() ? 0 : BANNER_HEIGHT});
    const bool isTutorial = TutorialManager::IsEnableTutorial(ETutorialType::BattlePath);
    // The tutorial points at the first free reward, so the list starts at the top whatever the
    // player's level.
    scrollRect->SetVerticalNormalizedPosition(isTutorial ? 1 : ScrollPosition(show));
    gauge->SetValue(GaugeValue(show));
    SetLock(show.prestigeLevel, show.availableLevelMaxCount);
    if (managerPopupButtonView) managerPopupButtonView->Refresh(show.stageId, Manager);
    if (ceoPopupButtonView) ceoPopupButtonView->Refresh(show.stageId, Ceo);

    BattlePathId reward = BattlePathId::None;
    if (EnumName(show.ceoRewardType).find("Skin") != std::string::npos)
        reward = SkinPicture(show.ceoRewardType);
    else if (show.ceoRewardType == ERewardType::Money)
        reward = BattlePathId::Money;
    else if (show.ceoRewardType == ERewardType::Jewel)
        reward = BattlePathId::Jewel;
    else if (show.ceoRewardType == ERewardType::Token)
        reward = BattlePathId::Token;
    // None is left for a type outside the cases above, or for a skin with no picture of the same
    // name; the image is then hidden.
    IMG_Ceo_Reward->gameObject->SetActive(reward != BattlePathId::None);
    if (reward != BattlePathId::None) IMG_Ceo_Reward->SetSprite(PathSprite(reward));
    if (TMP_Ceo_OffText) TMP_Ceo_OffText->SetText(BattlePathHelper::ValueText(show.stageId));
}

// Puts one row into each lane's column and the marker into the level column, all at the same index
// so that they line up. When hidden, they are switched off and not moved. Empty links are skipped.
void BattlePathMainView::PlaceLockRows(const std::array<Ref<Transform>, 3>& rows, const Ref<Transform>& marker,
                                       int index, bool shown) {
    const std::array<Ref<Transform>, 3> columns{TF_Free, TF_Manager, TF_Ceo};
    for (size_t lane = 0; lane < rows.size(); ++lane) {
        if (!rows[lane]) continue;
        rows[lane]->gameObject->SetActive(shown);
        if (shown) {
            // The parent is set first, because the sibling index counts among the children of the
            // new parent.
            rows[lane]->SetParent(columns[lane], false);
            rows[lane]->SetSiblingIndex(index);
        }
    }
    if (!marker) return;
    marker->gameObject->SetActive(shown);
    if (shown) {
        marker->SetParent(TF_Level, false);
        marker->SetSiblingIndex(index);
    }
}

// The rungs fall into groups of groupLength, one more group opening with each prestige level. At
// prestige 0 both locks show, at 1 just the second, and from 2 on neither.
void BattlePathMainView::SetLock(int currentPrestigeLevel, int groupLength) {
    _prevPrestigeLevel = currentPrestigeLevel;
    const float unit = CONTENTS_HEIGHT_UNIT, half = static_cast<float>(_levelCount) * 0.5f;
    // The first lock row takes up a place in the column while it shows, so the second moves one
    // further. With groups of 10 the rows sit at 10 and 21 at prestige 0, and the second at 20
    // from prestige 1.
    const int second = currentPrestigeLevel == 0 ? 2 * groupLength + 1 : 2 * groupLength;
    // The first row goes in before the second, whose index already counts it.
    PlaceLockRows(TF_Lock_Level2, TF_Gauge_Lock_Level2, groupLength, currentPrestigeLevel == 0);
    PlaceLockRows(TF_Lock_Level3, TF_Gauge_Lock_Level3, second, currentPrestigeLevel <= 1);
    if (RTF_BattlePathLock_Level2) {
        RTF_BattlePathLock_Level2->gameObject->SetActive(currentPrestigeLevel == 0);
        // Heights are measured from the middle of the ladder. With 30 rungs in groups of 10 this
        // is (15 - 10 + 1) * 223 + 100 = 1438.
        RTF_BattlePathLock_Level2->SetAnchoredPosition({0, (half - static_cast<float>(groupLength) + 1) * unit + 100});
    }
    if (RTF_BattlePathLock_Level3) {
        RTF_BattlePathLock_Level3->gameObject->SetActive(currentPrestigeLevel <= 1);
        // Continuing with 30 rungs in groups of 10: at prestige 0 the rows are 22 and the height
        // is (15 - 22) * 223 + 100 = -1461; at prestige 1 they are 21.5 and it is -1399.5.
        const float rows =
            currentPrestigeLevel == 0 ? static_cast<float>(second) + 1 : static_cast<float>(second) + 1.5f;
        RTF_BattlePathLock_Level3->SetAnchoredPosition(
            {0, (half - rows) * unit + (currentPrestigeLevel == 0 ? 100.f : 50.f)});
    }
}

void BattlePathPopupView::Init(Callback<> closeAction) {
    if (std::exchange(_isInit, true)) return;
    _closeAction = std::move(closeAction);
    BTN_Close->onClick.Add(this, [this] { OnButtonEvent(BTN_Close); });
    IAP_Manager->onClick.Add(this, [this] { OnButtonEvent(IAP_Manager); });
    IAP_Ceo->onClick.Add(this, [this] { OnButtonEvent(IAP_Ceo); });
    Img_Rewards.at(MONEY)->SetSprite(Common::Helper::GetMoneySprite(EMoneyType::Stack, 0));
    // The jewel and token pictures are set here once, which is why Refresh passes no sprite for
    // them.
    Img_Rewards.at(JEWEL)->SetSprite(PathSprite(BattlePathId::Jewel2));
    Img_Rewards.at(TOKEN)->SetSprite(PathSprite(BattlePathId::Token2));
}

void BattlePathPopupView::Open(int stageId, EBattlePathType type) {
    gameObject->SetActive(true);
    BattlePathHelper::SetOpenPopupView(true);
    _type = type;
    // Both lanes are priced whichever one was asked for; Refresh then shows the block of the
    // chosen lane.
    for (const auto& [button, price, lane] :
         {std::tuple{IAP_Manager, TMP_ManagerPrice, Manager}, std::tuple{IAP_Ceo, TMP_CeoPrice, Ceo}}) {
        // A lane without a product keeps the text its label already had.
        if (const auto product = BattlePathHelper::GetProductName(stageId, lane))
            price->SetText(InAppPurchases().PriceText(*product));
        button->gameObject->SetActive(true);
    }
    // The thumbnail is looked up again just when the stage changes. The id starts at -1, so the
    // first opening for a real stage sets it.
    if (stageId != _stageId) {
        _stageId = stageId;
        IMG_Shop->SetSprite(StageThumbnail(stageId));
    }
    // Comes last, since it adds up the rewards of the stage stored above.
    Refresh(type);
}

// A null sprite leaves the slot's picture as it is.
void BattlePathPopupView::ShowSlot(Slot slot, int amount, SpritePtr sprite, bool showsValue) {
    GO_Rewards.at(slot)->SetActive(true);
    if (sprite) Img_Rewards.at(slot)->SetSprite(std::move(sprite));
    TMP_RewardValue.at(slot)->gameObject->SetActive(showsValue);
    TMP_RewardValue.at(slot)->SetText(Common::Helper::GetCountText(static_cast<float>(amount)));
}

void BattlePathPopupView::Refresh(EBattlePathType type) {
    const BattlePathHelper::RewardNumber number = BattlePathHelper::CalculateRewardNumber(_stageId, type);
    // All slots are cleared first, so that rewards of the lane shown before do not linger.
    for (const Ref<GameObject>& slot : GO_Rewards) slot->SetActive(false);
    const int unit = Game().CurStageData() ? Game().CurStageData()->money_unit : 1;
    // The helper's sum is in table amounts, so the stage's unit is applied here, widened and
    // saturated as on the reward buttons.
    if (number.moneyCount > 0)
        ShowSlot(MONEY, Saturate<int>(int64_t{number.moneyCount} * unit),
                 Common::Helper::GetMoneySprite(EMoneyType::Stack, 0));
    if (number.jewelCount > 0) ShowSlot(JEWEL, number.jewelCount, nullptr);
    if (number.tokenCount > 0) ShowSlot(TOKEN, number.tokenCount, nullptr);
    if (number.skinCount >= 1) {
        const BattlePathId skin = SkinPicture(number.ceoRewardType);
        // The skin slot hides its number, and without a matching picture it keeps the one it has.
        ShowSlot(SKIN, number.skinCount, skin == BattlePathId::None ? nullptr : PathSprite(skin), false);
    }

    const bool isManager = type == Manager;
    IMG_BG->SetSprite(PathSprite(isManager ? BattlePathId::BG_Manager : BattlePathId::BG_Ceo));
    IMG_Title->SetSprite(PathSprite(isManager ? BattlePathId::BG_Title_Manager : BattlePathId::BG_Title_Ceo));
    TMP_Title->SetText(Common::Helper::GetLanguageLocale(isManager ? "MANAGER" : "CEO"));
    TMP_Title->color = Color::Hex(isManager ? 0x863F00 : 0x7100AB);
    IMG_NameBar->color = Color::Hex(isManager ? 0x1970E2 : 0x7E00BB);
    TMP_FundText->color = Color::Hex(isManager ? 0xFFFFFF : 0xF9FF59);
    IMG_Light->color = Color::Hex(isManager ? 0x1970E2 : 0xFF2BE3);
    IMG_Gradation->color = Color::Hex(isManager ? 0x8DF7FB : 0xFFF484);
    IMG_RewardBar->color = Color::Hex(isManager ? 0x007BE5 : 0x861BC3);
    GO_Iap.at(0)->SetActive(isManager);
    GO_Iap.at(1)->SetActive(!isManager);
    GO_OffValue->SetActive(!isManager);
    // The badge is two lines, the percentage over the translated word; for stage 1 the first line
    // is 300%.
    if (!isManager)
        TMP_OffValue->SetText(
            Format("{0}\n{1}", BattlePathHelper::ValueText(_stageId), Common::Helper::GetLanguageLocale("VALUE")));
}

void BattlePathPopupView::Buy(EBattlePathType type) {
    const std::optional<EProductName> product = BattlePathHelper::GetProductName(_stageId, type);
    // A second press while a purchase is running is dropped, as is a lane with nothing to sell.
    if (!product || InAppPurchases().IsPurchasing()) return;
    // Copied because the popup may be opened for another stage before the store answers; the
    // purchase must count for the stage it was made on.
    const int stageId = _stageId;
    // A failed or cancelled purchase leaves the popup open. On success the lane is recorded first,
    // and the popup is closed only if it is still showing.
    InAppPurchases().Purchase(*product, {this, [this, stageId, type](bool isBought) {
                                             if (!isBought) return;
                                             Entitlements& entitlements = Game().Purchases();
                                             if (type == Manager)
                                                 entitlements.SetEnableIapProduct_BattlePath1(true, stageId);
                                             else
                                                 entitlements.SetEnableIapProduct_BattlePath2(true, stageId);
                                             if (gameObject->ActiveSelf()) _closeAction();
                                         }});
}

void BattlePathPopupView::Close() {
    gameObject->SetActive(false);
    BattlePathHelper::SetOpenPopupView(false);
}

void BattlePathPopupView::OnButtonEvent(const Ref<Button>& button) {
    if (button == BTN_Close) return _closeAction();
    if (button == IAP_Manager) return Buy(Manager);
    if (button == IAP_Ceo) return Buy(Ceo);
}

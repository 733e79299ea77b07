/*
 * Fills in and shows the level-up view, and reports the player's answer to it. Init wires the
 * buttons to one callback; after that the same view is opened and closed again for later levels,
 * so Open has to reset what the last showing left behind. Open turns reward types into icons and
 * currencies into amounts, then picks the buttons on offer. A press goes out through the callback,
 * and nothing is paid here: the manager pays, then calls Close, which hides the view and sends the
 * icons flying.
 */
#include "features/progression/star_level_up_view.h"

#include "engine/core/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/progression/star_level_helper.h"
#include "framework/gameplay/currency_effect_helper.h"
#include "game/game_manager.h"
#include "statics/storages/sprite_storage.h"
#include "ui/hud/currency/currency_button_view.h"
#include "ui/hud/currency/currency_reward_view.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/custome_currency_effector.h"
#include "ui/kit/audio/sound_manager.h"
#include "ui/kit/locale/locale_helper.h"

namespace {

// The row of rewards keeps full size up to 3 icons, shrinks to 0.8 at 4 and to 0.7 at 5.
constexpr size_t CROWDED_FROM = 4;
constexpr float CROWDED_SCALE = 0.8f;
// A view that brings several levels shows no more than fit across the screen, the first ones given, at a smaller size:
// the rewards of seven levels ran off both of its sides.
constexpr size_t MOST_SHOWN = 5;
constexpr float MOST_SHOWN_SCALE = 0.7f;
constexpr int FLYING_ICONS = 5;

// Several types may share one icon: NewStructure0 and NewStructure2 both give NewStructure.
// SetReward relies on this to drop repeats.
LevelUpRewardId IconOf(EStarLevelRewardType type) {
    using enum EStarLevelRewardType;
    using Id = LevelUpRewardId;
    if (StarLevelHelper::IsLockArea(type)) return Id::RegionUnLock;
    if (StarLevelHelper::IsLockSpecialArea(type)) return Id::ZoneUnLock;
    if (type >= NewStructure0 && type <= NewStructure3) return Id::NewStructure;
    if (type >= StaffDraw1 && type <= StaffDraw4) return Id::StaffDraw;
    switch (type) {
        case WorkerSpeedUp: return Id::WorkerSpeedUp;
        case WorkerCapacityUp: return Id::WorkerCapacityUp;
        case FastEat: return Id::FastEat;
        case WorkerChangeInAppearance0:
        case WorkerChangeInAppearance1: return Id::WorkerChangeInAppearance;
        case NewStage: return Id::NewStage;
        case ShowSpecialOrder: return Id::SpecialOrder;
        case StageBuffInWorldMap: return Id::StageBuffInWorldMap;
        case NewVehicle: return Id::NewVehicle;
        case MapUnLock: return Id::Map;
        case CleanBotUnlock: return Id::CleanBot;
        case DisturbingCustomerUnlock: return Id::DistarbingCustumer;
        case EventStageUnlock: return Id::EventStage;
        case RealEventUnlock: return Id::RealEvent;
        case RollingQuestUnlock: return Id::RollingQuest;
        case SalesChallengeOpen: return Id::SalesChallenge;
        case RenovationStructureOpen: return Id::RenovationStructure;
        // Types without an icon of their own all land here, so they count as repeats of one
        // another.
        default: return Id::None;
    }
}

Ref<CustomeCurrencyEffector> EffectorOf(ECurrencyType type) {
    switch (type) {
        case ECurrencyType::Money: return Hud().moneyEffector;
        case ECurrencyType::Money_Event: return Hud().eventMoneyEffector;
        case ECurrencyType::Jewel: return Hud().jewelEffector;
        case ECurrencyType::Token: return Hud().tokenEffector;
        default: return {};
    }
}

// Shows the first `count` views, making those that are missing, and hides the rest.
template <class View>
void ShowViews(std::vector<Ref<View>>& views, size_t count, const Ref<Transform>& parent) {
    while (views.size() < count) views.push_back(Template(View::PATH).Instantiate<View>(parent));
    // Spare views are hidden and kept for a later, longer list: with 3 made and a count of 1, the
    // first stays on and two go off. Close tells by this flag which currencies were shown.
    for (size_t i = 0; i < views.size(); ++i) views[i]->gameObject->SetActive(i < count);
    parent->gameObject->SetActive(count > 0);
}

}  // namespace

void StarLevelUpRewardView::Init(EStarLevelRewardType rewardType) {
    // The id picks both the picture and the text key, so types with the same icon also read the
    // same.
    const LevelUpRewardId id = IconOf(rewardType);
    image->SetSprite(Hud().storage->Get(id));
    LocaleHelper::Localize(text, Format("STAR_LEVEL_REWARD_{0}", ToInt(id)));
}

// Meant to run once for each view, since a second call would add the handlers again.
void StarLevelUpView::Init(Callback<Choice> onChoice) {
    _onChoice = std::move(onChoice);
    BTN_Close->onClick.Add(this, [this] { OnButtonEvent(Choice::Decline); });
    BTN_GetButton->onClick.Add(this, [this] { OnButtonEvent(Choice::DoubleForFree); });
    BTN_AdButton->onClick.Add(this, [this] { OnButtonEvent(Choice::DoubleForAd); });
    BTN_Jewel->onPaid.Add(this, [this] { OnButtonEvent(Choice::DoubleForJewels); });
}

void StarLevelUpView::Open(int level, std::span<const EStarLevelRewardType> rewards,
                           std::span<const Currency> currencies, int firstLevel) {
    // The last answer left the buttons locked; without this a reopened view would ignore each
    // press.
    _isLockButton = false;
    gameObject->SetActive(true);
    // Levels are counted from 0 in the data and from 1 on screen: level 1 reads "2".
    TMP_Level->SetText(std::to_string(level + 1));
    SetReward(rewards);
    SetCurrencyReward(currencies);

    // Judged by the lowest level that the view brings, not the newest: one view for levels 1 to 3
    // of stage 0 still offers the free doubling. ItsClaim reads the outcome back from the button.
    const bool isVeryFirst = firstLevel == 1 && Game().StageId() == 0;
    BTN_GetButton->gameObject->SetActive(isVeryFirst);
    for (const Ref<GameObject>& offer : {BTN_AdButton->gameObject, BTN_Jewel->gameObject, BTN_Close->gameObject})
        offer->SetActive(!isVeryFirst);
}

// Keeps the order given, so when more than fit are passed in, the later ones are left out. A
// repeat takes no room: two district unlocks and a new vehicle make two icons.
void StarLevelUpView::SetReward(std::span<const EStarLevelRewardType> rewards) {
    std::vector<EStarLevelRewardType> shown;
    for (const EStarLevelRewardType type : rewards)
        if (shown.size() < MOST_SHOWN &&
            std::ranges::none_of(shown, [&](EStarLevelRewardType other) { return IconOf(other) == IconOf(type); }))
            shown.push_back(type);
    ShowViews(_rewardViews, shown.size(), TR_StarLevelRewardParent);
    for (size_t i = 0; i < shown.size(); ++i) _rewardViews[i]->Init(shown[i]);
    TR_StarLevelRewardParent->SetLocalScale(shown.size() < CROWDED_FROM ? 1
                                            : shown.size() < MOST_SHOWN ? CROWDED_SCALE
                                                                        : MOST_SHOWN_SCALE);
}

void StarLevelUpView::SetCurrencyReward(std::span<const Currency> currencies) {
    ShowViews(_currencyViews, currencies.size(), TR_CurrencyRewardParent);
    for (size_t i = 0; i < currencies.size(); ++i) _currencyViews[i]->Init(currencies[i].type, currencies[i].value);
}

// The answer for a player who pressed nothing, so it never picks the ad or the jewels.
StarLevelUpView::Choice StarLevelUpView::ItsClaim() const {
    return BTN_GetButton->gameObject->ActiveSelf() ? Choice::DoubleForFree : Choice::Decline;
}

// The lock is set before the callback runs, so a second press, even one during the callback, is
// dropped until the next Open.
void StarLevelUpView::OnButtonEvent(Choice choice) {
    if (!std::exchange(_isLockButton, true)) _onChoice(choice);
}

void StarLevelUpView::Close(bool isDouble) {
    gameObject->SetActive(false);
    for (const Ref<CurrencyRewardView>& view : _currencyViews) {
        // The view itself is already hidden, but this asks for the child's own flag, which still
        // tells the currencies of this showing from spares.
        if (!view->gameObject->ActiveSelf()) continue;
        const Ref<CustomeCurrencyEffector> effector = EffectorOf(view->CurrencyType());
        Common::Helper::CurrencyEffectorSetSpreadPoint(effector, RectOf(view)->ScreenCenter());
        // The number of icons follows the choice, not the amount won: 5 for each currency, 10 when
        // doubled.
        Common::Helper::CurrencyEffectorPlay(effector, {.count = isDouble ? 2 * FLYING_ICONS : FLYING_ICONS});
    }
    Sounds().PlayFXOneShot(SoundId::GetMoney);
}

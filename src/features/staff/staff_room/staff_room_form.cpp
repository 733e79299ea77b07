/*
 * Draws one staff card from its StaffRoomInst and turns presses on its buttons into hires and
 * level-ups. SetInfo gives the card its record; UpdateInfo then redraws it as hired or locked, and
 * runs again after a level-up or a hire. Both go through StaffRoomManager, which changes the
 * record and saves before the card plays its sound and effects. A hire is a coroutine that holds
 * the list still during the show and redraws the card at its end.
 */
#include "features/staff/staff_room/staff_room_form.h"

#include "app/haptics/taptic.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/progression/tutorial_manager.h"
#include "features/staff/staff.h"
#include "features/staff/staff_room/staff_room_inst.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "features/staff/staff_room/staff_room_view.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/gameplay/text_helper.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "services/analytics/analytics_helper.h"
#include "statics/locale.h"
#include "statics/staff/staff_room_tables.h"
#include "statics/stage/stage_data.h"
#include "statics/storages/staff_skin_storage.h"
#include "ui/hud/currency/currency_button_view.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/kit/audio/sound_manager.h"
#include "ui/kit/overlays/simple_toast_message.h"
#include "world/player/screen/joystick.h"

using Statics::StaffRoomUpgradeData;

namespace {

// Levels are dealt to the three stats in turn: a level divided by STATS gives the full rounds, and
// the remainder is the stat that the next level raises.
constexpr int STATS = 3;
constexpr float PULSE_TIME = 0.6f;
// The hire's show.
constexpr float PADLOCK_PUNCH = 1.1f, PADLOCK_PUNCH_TIME = 0.2f, PADLOCK_FADE_TIME = 0.1f, DIM_FADE_TIME = 0.3f;
constexpr int PADLOCK_VIBRATO = 10;
constexpr float CARD_PUNCH = 1.1f, CARD_GROW_TIME = 0.3f, CARD_SHRINK_TIME = 0.2f;
constexpr float SWEEP_FROM = -600, SWEEP_TO = 800, SWEEP_TIME = 1;

// Money costs of the tables are multiplied by this. It falls back to 1, so a missing stage or a
// unit of zero or less does not wipe out the price.
int MoneyUnit() {
    const Statics::StageData* data = Game().CurStageData();
    return data && data->money_unit > 0 ? data->money_unit : 1;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class Graphic>
void Show(const Ref<Graphic>& component, bool shown) {
    if (component) component->gameObject->SetActive(shown);
}

StaffSkinStorage& Skins() { return *Game().staffSkinStorage; }

}  // namespace

void StaffRoomForm::Awake() { _staffRoomView = StaffRoomManager::StaffRoom(); }

SpritePtr StaffRoomForm::GetThumbnail() const { return imgThumb->GetSprite(); }
SpritePtr StaffRoomForm::GetGradeBackgroundSprite() const { return imgGradeBackground->GetSprite(); }

void StaffRoomForm::SetInfo(std::shared_ptr<StaffRoomInst> record, SpritePtr thumbnail) {
    Data = std::move(record);
    if (!Data) {
        txtName->SetText("");
        imgGradeBackground->SetSprite(Skins().GetStaffGradeBackgroundSprite(EStaffGradeType::None));
        const StaffSkinPtr placeholder = Skins().GetStaffSkinData(0);
        imgThumb->SetSprite(placeholder ? placeholder->thumbnail : nullptr);
        imgThumb->color = Common::Helper::HexColor(StaffRoomManager::STAFF_NONE_COLOR_HEX_CODE);
        return;
    }
    txtName->SetText(Data->Name());
    imgGradeBackground->SetSprite(Skins().GetStaffGradeBackgroundSprite(Data->Grade()));
    imgThumb->SetSprite(std::move(thumbnail));
    imgThumb->color = Color::WHITE;

    // Room for the levels up to the maximum, dealt speed first: a maximum of 11 gives 3 full
    // rounds and a rest of 2, so 4 pips for speed, 4 for capacity and 3 for income.
    const int maxLevel = Data->MaxLevel(), whole = maxLevel / STATS, rest = maxLevel % STATS;
    const auto showPips = [](const std::vector<Ref<Image>>& pips, int count) {
        for (int i = 0; i < std::ssize(pips); ++i) Show(pips[i], i < count);
    };
    showPips(speedAbilityImages, whole + (rest > 0));
    showPips(capacityAbilityImages, whole + (rest == 2));
    showPips(incomeAbilityImages, whole);
    Show(objUnlockEffect, false);
    UpdateInfo();
}

void StaffRoomForm::UpdateInfo() {
    if (!Data) return;
    // A hire's show tweens the slot's scale, so each redraw puts the slot back at rest.
    trSlot->SetLocalScale(1);
    trSlot->SetLocalPosition(Vec3(0));
    objUnlock->SetActive(!Data->IsUnlock());
    Data->IsUnlock() ? UpdateHired() : UpdateLocked();
    // Comes after UpdateHired, which may lower the maximum level that decides whether a
    // second-round marker pulses.
    UpdatePips();
}

void StaffRoomForm::UpdateHired() {
    cgUnlock->blocksRaycasts = false;
    StaffRoomManager::SetLevelText(*Data, txtLevel);
    const auto cost = Data->Level() < Data->MaxLevel() ? StaffRoomUpgradeData::GetUpgradeCost(*Data) : std::nullopt;
    // No cost below the maximum means that the table has no price for the next step. The maximum
    // then drops to the present level, so the card shows its max button and UpgradeStaffLevelUp
    // refuses from then on.
    if (Data->Level() < Data->MaxLevel() && !cost) Data->SetMaxLevel(Data->Level());
    Show(upgradeCostCurrencyButton, cost.has_value());
    Show(upgradeADCurrencyButton, cost.has_value());
    Show(upgradeMaxButton, !cost);
    if (!cost) return;

    const Callback<> levelUp{this, &StaffRoomForm::UpgradeStaffLevelUp};
    const Callback<> adLevelUp{this, &StaffRoomForm::UpgradeStaffLevelUpAD};
    const int jewels = Game().Wallets().Jewel();
    const ECurrencyType main = cost->type[0], second = cost->type[1];
    CurrencyButtonView& mainButton = *upgradeCostCurrencyButton;
    CurrencyButtonView& secondButton = *upgradeADCurrencyButton;
    const auto jewelsOrAd = [&](int amount) {
        if (jewels >= amount)
            secondButton.Set(ECurrencyType::Jewel, amount, levelUp);
        else
            secondButton.Set(ECurrencyType::AD, 0, adLevelUp);
    };
    // Cleared first, since a money price that was too high may have left it set and the jewel
    // branches below do not touch it.
    mainButton.disableButton = false;
    if (main == ECurrencyType::Money) {
        // A cost of 50 at a money unit of 100 asks for 5000; the saturating product keeps a huge
        // price from wrapping round to a negative one.
        const int price = SaturatingMultiply(cost->value[0], MoneyUnit());
        mainButton.disableButton = Game().Wallets().SpendableMoney() < price;
        mainButton.Set(ECurrencyType::Money, price, levelUp);
        jewelsOrAd(second == ECurrencyType::Jewel ? cost->value[1] : WalletSet::AD_JEWEL_USE_VALUE);
    } else if (main == ECurrencyType::Jewel) {
        mainButton.Set(ECurrencyType::Jewel, cost->value[0], levelUp);
        secondButton.Set(ECurrencyType::AD, 0, adLevelUp);
    } else {
        mainButton.Set(ECurrencyType::Jewel, WalletSet::AD_JEWEL_USE_VALUE, levelUp);
        secondButton.Set(ECurrencyType::AD, 0, adLevelUp);
    }
    mainButton.Refresh();
}

void StaffRoomForm::UpdateLocked() {
    cgUnlock->blocksRaycasts = true;
    txtLevel->SetText("");
    // A fade left from an earlier hire would go on writing the dim's alpha over the colour set
    // here.
    Tweens::Kill(imgLockDimed);
    imgLockDimed->color = colorLockDimed;
    if (imgLock && spriteLock) {
        Show(imgLock, true);
        imgLock->color = Color::WHITE;
        imgLock->SetSprite(spriteLock);
        imgLock->transform->SetLocalScale(1);
    }
    Show(upgradeCostCurrencyButton, false);
    Show(upgradeADCurrencyButton, false);
    Show(upgradeMaxButton, false);

    const ECurrencyType currency = Data->UnlockCostType();
    const int amount = Data->UnlockCostValue();
    const Ref<StaffRoomForm> self(this);
    // Hiring goes in order of index, so the member before must be hired first. The first member,
    // and one whose predecessor has no record, count as open.
    const bool previousHired = Data->Index() == 0 || [&] {
        const auto previous = Statics::StaffRoomData::GetStageStaff(Data->Stage(), Data->Index() - 1);
        return !previous || previous->IsUnlock();
    }();
    // Money at 0 is the one free case; a zero in another currency still goes through the price
    // buttons.
    const bool isFree = currency == ECurrencyType::Money && amount == 0;
    const bool isInApp = currency == ECurrencyType::InApp;
    const bool isToken = currency == ECurrencyType::Token;
    Show(unlockFreeButton, isFree);
    Show(objUnlockInAppButton, isInApp);
    // One of two pairs is shown: the live pair when the previous member is hired, the disabled
    // pair otherwise. A token price has no second button in either.
    const bool paid = !isFree && !isInApp;
    Show(unlockCostCurrencyButton, paid && previousHired);
    Show(unlockADCurrencyButton, paid && previousHired && !isToken);
    Show(unlockCostCurrencyDisableButton, paid && !previousHired);
    Show(unlockADCurrencyDisableButton, paid && !previousHired && !isToken);
    Show(unlockCostCurrencyButtonEffect, false);
    Show(unlockADCurrencyButtonEffect, false);
    if (!paid) return;

    const int price = currency == ECurrencyType::Money ? SaturatingMultiply(amount, MoneyUnit()) : amount;
    const Callback<> hire{this, [this, currency, price] { StaffUnlockReward(currency, price); }};
    const Callback<> adHire{this, &StaffRoomForm::StaffUnlockAD};
    // The wallet is checked here for money alone; for other currencies this is true, so the main
    // button stays enabled.
    const bool affordable = currency != ECurrencyType::Money || Game().Wallets().SpendableMoney() >= price;
    // A price button of ads takes nothing before it acts, so a member hired for an ad is hired when the ad has been
    // watched; beside it the jewels that stand for an ad, or no second button that would only repeat the first.
    const bool isAd = currency == ECurrencyType::AD;
    const bool hasJewels = Game().Wallets().Jewel() >= WalletSet::AD_JEWEL_USE_VALUE;
    if (isAd && !hasJewels) {
        Show(unlockADCurrencyButton, false);
        Show(unlockADCurrencyDisableButton, false);
    }
    // The second button is another way to the same hire: for a money or ad price it asks for
    // jewels when the wallet holds enough, and for a jewel price, or a money price without those
    // jewels, it plays an ad.
    const auto setPair = [&](CurrencyButtonView& main, CurrencyButtonView& second) {
        main.Set(currency, price, isAd ? adHire : hire);
        if (isToken) return;
        if ((currency == ECurrencyType::Money || isAd) && hasJewels)
            second.Set(ECurrencyType::Jewel, WalletSet::AD_JEWEL_USE_VALUE,
                       {this, [this] { StaffUnlockReward(ECurrencyType::Jewel, WalletSet::AD_JEWEL_USE_VALUE); }});
        else
            second.Set(ECurrencyType::AD, 0, adHire);
    };
    if (previousHired) {
        unlockCostCurrencyButton->disableButton = !affordable;
        setPair(*unlockCostCurrencyButton, *unlockADCurrencyButton);
        unlockCostCurrencyButton->Refresh();
        Show(unlockCostCurrencyButtonEffect, affordable);
        // ActiveSelf matters for an ad price without jewels: its second button was hidden above,
        // and the effect must not show without it.
        Show(unlockADCurrencyButtonEffect, !isToken && unlockADCurrencyButton->gameObject->ActiveSelf());
    } else {
        setPair(*unlockCostCurrencyDisableButton, *unlockADCurrencyDisableButton);
    }
}

void StaffRoomForm::UpdatePips() {
    using Pips = std::vector<Ref<Image>>;
    const std::array<const Pips*, STATS> first{&speedAbilityImages, &capacityAbilityImages, &incomeAbilityImages};
    const std::array<const Pips*, STATS> second{&speedAbilitySecondImages, &capacityAbilitySecondImages,
                                                &incomeAbilitySecondImages};
    const std::array<const Pips*, STATS> next{&speedNextAbilityImages, &capacityNextAbilityImages,
                                              &incomeNextAbilityImages};
    // Everything is cleared first, because the card may now show another member or a lower level,
    // and a pulse that was not killed would keep changing its marker's alpha.
    for (int stat = 0; stat < STATS; ++stat) {
        for (const Ref<Image>& pip : *first[stat]) {
            Tweens::Kill(pip);
            pip->color = colorAbilityEmpty;
            pip->SetEnabled(true);
        }
        for (const Ref<Image>& overlay : *second[stat]) Show(overlay, false);
        for (const Ref<Image>& marker : *next[stat]) {
            Tweens::Kill(marker);
            Show(marker, false);
        }
    }
    const int level = Data->Level();
    // Division rounds toward zero, so levels -1 and -2 still give a quotient of 0 with a negative
    // remainder, which fills and marks nothing.
    if (level < -2) return;
    // Level 7 gives 2 full rounds and 1 over: speed has 3 pips filled, capacity and income have 2,
    // and the capacity pip at index 2 is next.
    const int q = level / STATS, r = level % STATS;
    // Speed fills first, then capacity, then income.
    const std::array<bool, STATS> filledAtQ{r >= 1, r == 2, false};
    const auto pulse = [&](const Ref<Image>& marker, Color color) {
        Show(marker, true);
        marker->color = color;
        Tweens::Fade(marker, 0, PULSE_TIME).From(1).Eased(Ease::Linear).Yoyo();
    };
    for (int stat = 0; stat < STATS; ++stat) {
        const Pips& layer = *first[stat];
        const int n = std::ssize(layer);
        // Walks the rounds up to and including the one under way. With rows of 5 pips and level
        // 16, q is 5 and r is 1: round 5 lies past the row, so j is 0, the speed overlay at 0
        // replaces its pip and the capacity marker at 0 pulses.
        for (int i = 0; i <= q; ++i) {
            const bool filled = i < q || filledAtQ[stat];
            const bool isNext = i == q && stat == r;
            if (i < n) {
                if (filled)
                    layer[i]->color = colorAbilityFirst;
                else if (isNext && Data->IsUnlock() && q < std::ssize(*next[stat]))
                    pulse((*next[stat])[q], colorAbilityNextLineFirst);
            } else if (const int j = i - n; j < n) {
                if (filled) {
                    if (j < std::ssize(*second[stat])) Show((*second[stat])[j], true);
                    layer[j]->SetEnabled(false);
                } else if (isNext && level < Data->MaxLevel() && q - n < std::ssize(*next[stat])) {
                    pulse((*next[stat])[q - n], colorAbilityNextLineSecond);
                } else {
                    layer[j]->color = colorAbilityFirst;
                }
            }
        }
    }
}

void StaffRoomForm::UpgradeStaffLevelUp() {
    // The reward of an ad also arrives here, after a delay, so the maximum is tested at the moment
    // of the level-up.
    if (!Data || Data->Level() >= Data->MaxLevel()) return;
    StaffRoomManager::StageStaffLevelUp(Data);
    if (_staffRoomView) _staffRoomView->StaffLevelUp(*Data);
    UpdateInfo();
    const Ref<Stage> stage = Game().curStage;
    if (stage && Data->Index() < std::ssize(stage->staffs)) {
        const Ref<Staff> body = stage->staffs[Data->Index()];
        if (body && body->gameObject->ActiveSelf()) body->StageStaffLevelUp();
    }
    Taptic::Light();
    Sounds().PlayFXOneShot(SoundId::Upgrade, 1);
    if (ptcStaffUpgrade) ptcStaffUpgrade->Restart();
}

void StaffRoomForm::UpgradeStaffLevelUpAD() {
    if (!Data) return;
    using enum RewardedPlacement;
    constexpr std::array<RewardedPlacement, STATS> placements{worker_speed, worker_capacity, worker_income};
    // The placement names the stat that the next level raises: level 4 leaves a remainder of 1, so
    // worker_capacity.
    RewardedAd::Watch(placements[Data->Level() % STATS], {this, &StaffRoomForm::UpgradeStaffLevelUp});
}

void StaffRoomForm::StaffUnlockFree() { StaffUnlockReward(ECurrencyType::Money, 0); }

// Currency and amount go to analytics and take nothing from the wallet. The tutorial moves on at
// once, without waiting for the show.
void StaffRoomForm::StaffUnlockReward(ECurrencyType currency, int amount) {
    StartRoutine(UnlockRoutine(currency, amount));
    AdvanceTutorial();
}

void StaffRoomForm::StaffUnlockAD() {
    if (RewardedAd::IsRunning() || !_staffRoomView) return;
    // Holds for the whole ad and is lifted in done, whatever result that gets. The reward starts
    // the routine itself instead of calling StaffUnlockReward, because done already advances the
    // tutorial.
    _staffRoomView->blockRV = true;
    RewardedAd::Watch(RewardedPlacement::worker_employ,
                      {this, [this] { StartRoutine(UnlockRoutine(ECurrencyType::AD, 0)); }},
                      {.done = {this, [this](bool) {
                                    _staffRoomView->blockRV = false;
                                    Stick().Clear();
                                    AdvanceTutorial();
                                }}});
}

void StaffRoomForm::InAppPopupOpen() {
    if (!RewardedAd::IsRunning() && _staffRoomView) _staffRoomView->OpenInAppPurchasePopup();
}

void StaffRoomForm::UnlockDisable() {
    SimpleToastMessage::Show(Statics::ExtensionMethod::Locale("STAFF_ROOM_LOCK"));
    AdvanceTutorial();
}

void StaffRoomForm::AdvanceTutorial() {
    if (TutorialManager::IsEnableTutorial(ETutorialType::StaffRoom)) TutorialManager::Play(ETutorialType::StaffRoom, 2);
}

Routine StaffRoomForm::UnlockRoutine(ECurrencyType currency, int amount) {
    // A second press, or a reward that comes in for a member hired meanwhile, ends here.
    if (!Data || Data->IsUnlock()) co_return;
    cgUnlock->blocksRaycasts = false;
    const Ref<StaffRoomView> view = _staffRoomView;
    // This flag and the scroll lock are undone at the end of the routine, so a new early exit
    // below has to undo them too.
    view->unlockTransition = true;
    view->scrStaff->vertical = false;

    // Hired and saved before the first wait, so the hire stands even if the show is cut short. The
    // last argument marks the member as new, which can send the camera to them.
    StaffRoomManager::StageStaffUnlock(Data, true, true);
    AnalyticsHelper::HROffice(currency, amount);
    Taptic::Light();
    Sounds().PlayFXOneShot(SoundId::Upgrade, 1);
    Show(unlockCostCurrencyButtonEffect, false);
    Show(unlockADCurrencyButtonEffect, false);
    // A wallet event may have come while this member still counted as not hired, so the dot is
    // worked out again from the new list.
    StaffRoomManager::RedDotCheck();
    view->MoveScrollPositionForm(*Data, HIRE_GLIDE_TIME);
    co_await WaitForSeconds(HIRE_GLIDE_TIME);

    // Runs beside this routine: its 0.2 s punch and 0.1 s fade last as long as the card's 0.3 s of
    // growth.
    if (imgLock && spriteUnlock) StartRoutine(OpenPadlock());
    Tweens::Kill(imgLockDimed);
    Tweens::Fade(imgLockDimed, 0, DIM_FADE_TIME);
    view->StaffUnlock(*Data);

    Tweens::Scale(trSlot, CARD_PUNCH, CARD_GROW_TIME).Eased(Ease::InBack);
    co_await WaitForSeconds(CARD_GROW_TIME);
    Tweens::Scale(trSlot, 1, CARD_SHRINK_TIME);
    co_await WaitForSeconds(CARD_SHRINK_TIME);

    if (objUnlockEffect && trUnlockEffect) {
        Tweens::Slide(trUnlockEffect, Tweens::X, SWEEP_TO, SWEEP_TIME).From(SWEEP_FROM).Eased(Ease::Linear);
        objUnlockEffect->SetActive(true);
        co_await WaitForSeconds(SWEEP_TIME);
        objUnlockEffect->SetActive(false);
    }
    // The card keeps its locked layout until here, then gets its level and upgrade buttons. With
    // the sweep that is 0.1 + 0.3 + 0.2 + 1 = 1.6 s after the start.
    UpdateInfo();
    view->scrStaff->vertical = true;
    view->unlockTransition = false;
}

Routine StaffRoomForm::OpenPadlock() {
    imgLock->SetSprite(spriteUnlock);
    const float canvasScale = Hud().Popups().rtCanvas->LocalScale().x;
    if (const Ref<Transform> touch = Pools().PopFromPool(ParticleType::Touch, imgLock->transform->Position())) {
        touch->SetParent(imgLock->transform->Parent());
        touch->SetLocalScale(canvasScale);
    }
    Tweens::PunchScale(imgLock->transform, Vec3(PADLOCK_PUNCH), PADLOCK_PUNCH_TIME, PADLOCK_VIBRATO, 1);
    co_await WaitForSeconds(PADLOCK_PUNCH_TIME);
    imgLock->transform->SetLocalScale(1);
    Tweens::Fade(imgLock, 0, PADLOCK_FADE_TIME);
    co_await WaitForSeconds(PADLOCK_FADE_TIME);
    Show(imgLock, false);
    // Put back while hidden, so the padlock is closed when it next shows.
    imgLock->SetSprite(spriteLock);
    imgLock->color = Color::WHITE;
}

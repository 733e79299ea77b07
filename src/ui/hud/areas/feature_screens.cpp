// The skin half of the feature screens: the skin screens' doors and gate, and their button in the HUD.
#include "ui/hud/areas/feature_screens.h"

#include "framework/gameplay/popup_helper.h"
#include "game/game_manager.h"
#include "game/session/remote_switches.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/contents_stack.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/transition_manager.h"
#include "world/player/screen/joystick.h"
#include "world/player/skins/skin_manager.h"

namespace {

constexpr float DOOR_SECONDS = 0.5f;

// Opening and closing both ask here which kind to use, so the switch must keep its value while the
// screen is open.
EPopupView SkinKind() { return Game().Switches().abSkinRoom != 0 ? EPopupView::SKINROOM : EPopupView::SKIN; }

}  // namespace

FeatureScreens& UIManager::Screens() { return Area<FeatureScreens>(); }

void FeatureScreens::Start() {
    // Another content, such as the shop, the draw store or a draw's show, may cover a skin or staff screen: the screen
    // closes without its doors and comes back the same way when that content closes.
    const struct {
        EContents contents;
        void (FeatureScreens::*close)(Callback<>);
        void (FeatureScreens::*open)(bool, Callback<>);
    } coverable[] = {
        {EContents::SkinShop, &FeatureScreens::SkinShopCloseNoTransition, &FeatureScreens::SkinShopOpenNoTransition},
        {EContents::StaffInventory, &FeatureScreens::StaffUICloseNoTransition,
         &FeatureScreens::StaffUIOpenNoTransition}};
    for (const auto& [contents, close, open] : coverable) {
        // The lambdas outlive this function and its table, so they hold the member pointers by
        // value. `done` goes on to the screen's own callback.
        const auto makeRoom = [this, close](EContents, Callback<> done) {
            (this->*close)(std::move(done));
            return true;
        };
        const auto comeBack = [this, open](EContents, Callback<> done) {
            (this->*open)(true, std::move(done));
            return true;
        };
        ContentsStack::Register(contents, this, {makeRoom, comeBack});
    }
    // Money is listened to as well as unlocks, because a new balance can change which outfits can
    // be bought.
    Game().MoneyChange.Add(this, &FeatureScreens::OnUnlockSkinEvent);
    Skins().UnlockSkinEvent.Add(this, &FeatureScreens::OnUnlockSkinEvent);
    // The events report changes only, so the dot is set once here for the state at the start.
    OnUnlockSkinEvent();
}

void FeatureScreens::SkinShopOpen(bool isForceOpen, Callback<> complete) {
    // A refusal ends here: no doors move and `complete` does not run.
    if (!Common::Helper::ShowEnable(isForceOpen, false)) return;
    StartRoutine(BehindDoors({this, [this, isForceOpen, complete] {
                                  // Run behind the closed doors, together with the opening of the
                                  // screen, not at the tap.
                                  Singletons::joystick()->Clear();
                                  OpenSkinShopFunc(isForceOpen, complete);
                              }}));
}

void FeatureScreens::SkinShopOpenNoTransition(bool isForceOpen, Callback<> complete) {
    if (Common::Helper::ShowEnable(isForceOpen, false)) OpenSkinShopFunc(isForceOpen, std::move(complete));
}

// Shared by the openings with and without doors. The popup screen shows the plain money counter
// even on an event stage, and SetMaxMoneyCount then turns that counter to the current money.
void FeatureScreens::OpenSkinShopFunc(bool isForceOpen, Callback<> complete) {
    Hud().Popups().Open(SkinKind(), 0, isForceOpen, std::move(complete));
    Hud().Counters().ActiveCurrencyAtPopup(true);
    Hud().Counters().SetMaxMoneyCount();
}

void FeatureScreens::SkinShopClose(Callback<> complete) {
    ForgetSkinAlarm();
    StartRoutine(BehindDoors({this, [this, complete] { CloseSkinFunc(complete); }}));
}

void FeatureScreens::SkinShopCloseNoTransition(Callback<> complete) {
    ForgetSkinAlarm();
    CloseSkinFunc(std::move(complete));
}

// The flag is cleared before the event is raised, because OnUnlockSkinEvent answers the event by
// reading it. The dot stays on if some outfit can be bought.
void FeatureScreens::ForgetSkinAlarm() {
    Skins().isUnlockedForAlarm = false;
    Skins().UnlockSkinEvent.Raise();
}

// The counters are back to the stage's own before `complete` runs, so what follows the close finds
// them restored.
void FeatureScreens::CloseSkinFunc(Callback<> complete) {
    Hud().Popups().Close(SkinKind());
    Hud().Counters().ActiveCurrencyAtPopup(false);
    Hud().Counters().SetMainMoneyCount();
    complete();
}

// Closing starts at 0 s, `middle` runs at 0.5 s behind closed doors, and opening starts at 1 s, so
// the whole takes about 1.5 s. The second wait gives the new screen time to settle out of sight.
Routine FeatureScreens::BehindDoors(Callback<> middle) {
    TransitionManager& doors = *Singletons::transitionManager();
    doors.TransitionClose(DOOR_SECONDS, false);
    co_await WaitForSeconds(DOOR_SECONDS);
    middle();
    co_await WaitForSeconds(DOOR_SECONDS);
    doors.TransitionOpen(DOOR_SECONDS, false);
}

void FeatureScreens::OpenSkinButtonUI(bool isAnimation) {
    // A button already shown returns early, so the boost icons are resized only when the column
    // really gains one.
    if (!skinButton || skinButton->IsShown()) return;
    skinButton->Show(isAnimation);
    Hud().BoostIconSizeChange();
}

void FeatureScreens::CloseSkinButton() {
    if (!skinButton) return;
    skinButton->Hide();
    Hud().BoostIconSizeChange();
}

void FeatureScreens::OnUnlockSkinEvent() {
    if (!skinButton || !skinButton->reddot) return;
    const bool shown = Skins().isUnlockedForAlarm || Skins().HasAnyPurchaseSkin();
    // Touched only when the state differs, as this runs at each change of money.
    if (skinButton->reddot->ActiveSelf() != shown) skinButton->reddot->SetActive(shown);
}

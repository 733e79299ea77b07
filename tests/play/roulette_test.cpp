#include "engine/io/preferences.h"
#include "engine/ui/text_label.h"
#include "features/boosts/boost_state.h"
#include "features/events/roulette/roulette_manager.h"
#include "features/events/roulette/roulette_view.h"
#include "features/events/timer_manager.h"
#include "framework/gameplay/popup_helper.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/currency/currency_button_view.h"
#include "ui/hud/hud_button.h"
#include "world/customers/phone_orders/phone_order_manager.h"

namespace {

RouletteManager& Wheel() { return RouletteManager::Instance(); }
Ref<RoulettePanel> Panel(ERouletteType type) { return Wheel().View()->Panel(type); }

class RoulettePlay : public Play {
protected:
    RoulettePlay() { game.PlayShippedStaff(); }

    void SetUp() override {
        game.SetRemoteConfig(R"({"AB_RL_RV": 62, "AB_RL_MAX": 2})");
        game.Launch([] {
            saves::OpenForBusiness().WithoutGuide().OnStage(1).WithJewels(100)();
            Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_DELIVERY_APPEAR_KEY, true);
            Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_STREAMER_APPEAR_KEY, true);
        });
        game.RunUntil([] { return Hud().Events().rouletteButton->IsShown() && Common::Helper::ShowEnable(); });
    }

    void Open() {
        game.Tap(Hud().Events().rouletteButton->button);
        game.RunUntil([] { return Wheel().View()->IsShown(); });
        game.RunFor(0.5f);
    }
};

TEST_F(RoulettePlay, TheFirstFreeSpinGivesSpeedAndOpensTheSpecialWheelWhoseAdSpinsCoolDown) {
    EXPECT_TRUE(Hud().Events().rouletteButton->reddot->ActiveSelf());
    Open();
    game.Tap("RouletteView/Wheels/Normal/Buttons/Spin");
    game.RunFor(1);
    game.Tap("RouletteView/Wheels/Normal/Band/Close");
    EXPECT_TRUE(Wheel().View()->IsShown()) << "a spin under way keeps the screen";
    game.RunUntil([] { return !Wheel().View()->IsBusy(); }, 20);
    EXPECT_GT(Game().Boosts().CurPlayerMoveSpeedBoostTimer(), 0) << "the first spin gives speed";
    game.RunUntil([] { return !Wheel().PanelChangeTransition(); }, 5);
    EXPECT_EQ(Wheel().CurType(), ERouletteType::Special);
    EXPECT_TRUE(Hud().Events().rouletteX2->ActiveSelf());
    EXPECT_TRUE(Panel(ERouletteType::Special)->gameObject->ActiveSelf());

    game.Tap("RouletteView/Wheels/Special/Buttons/JewelSpin");
    EXPECT_EQ(Game().Wallets().Jewel(), 100 - WalletSet::AD_JEWEL_USE_VALUE);
    game.RunUntil([] { return !Wheel().View()->IsBusy(); }, 20);
    EXPECT_EQ(Wheel().RemainSpinCount(), 1);
    game.RunFor(1);
    const TimeSpan left = Wheel().ResetTime() - TimerManager::GetCurrentTime();
    EXPECT_EQ(Panel(ERouletteType::Special)->tmpSpinCooltime->Text(), Format("01:01:{0:00}", left.Seconds()));

    // During the cool-down the jewel button takes nothing, and the ad button is refused.
    const int jewels = Game().Wallets().Jewel();
    game.Tap("RouletteView/Wheels/Special/Buttons/JewelSpin");
    game.Tap("RouletteView/Wheels/Special/Buttons/Spin");
    game.RunFor(1);
    EXPECT_EQ(Game().Wallets().Jewel(), jewels);
    EXPECT_EQ(Wheel().RemainSpinCount(), 1);

    game.Relaunch(3 * 3600);
    game.RunUntil([] { return Hud().Events().rouletteButton->IsShown(); });
    game.RunFor(1);
    EXPECT_EQ(Wheel().CurType(), ERouletteType::Normal) << "the special wheel's time ran out while away";
    EXPECT_EQ(Wheel().RemainSpinCount(), 2);
    EXPECT_FALSE(Wheel().IsFirstSpin());
}

// The back key does what the close button does: refused while a spin runs, it closes the screen once the wheel stands.
TEST_F(RoulettePlay, TheBackKeyClosesTheWheelWhenItsCloseButtonWould) {
    Open();
    game.Tap("RouletteView/Wheels/Normal/Buttons/Spin");
    game.RunFor(1);
    game.PressKey(Key::Escape);
    game.RunFor(1);
    EXPECT_TRUE(Wheel().View()->IsShown()) << "a spin under way keeps the screen";
    game.RunUntil([] { return !Wheel().View()->IsBusy() && !Wheel().PanelChangeTransition(); }, 20);
    ASSERT_TRUE(Wheel().View()->IsShown());

    game.PressKey(Key::Escape);
    EXPECT_FALSE(Wheel().View()->IsShown());
    EXPECT_TRUE(game.Eventually([] { return !Wheel().View()->gameObject->ActiveSelf(); }, 3));
}

}  // namespace

// The rolling quests: their button and panel, counting, claiming and the next quest.
#include "engine/io/preferences.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/text_label.h"
#include "features/progression/quest_triggers.h"
#include "features/progression/quests/rolling_quest_helper.h"
#include "features/progression/quests/rolling_quest_inst.h"
#include "features/progression/quests/rolling_quest_views.h"
#include "features/progression/rolling_quest_manager.h"
#include "game/session/wallet_set.h"
#include "support/bot/bot.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/side_column_grid.h"
#include "ui/hud/ui_manager.h"
#include "world/customers/phone_orders/phone_order_manager.h"

namespace {

using enum ERollingQuestType;
constexpr ERollingQuestTier Tier1 = ERollingQuestTier::Tier1, Tier2 = ERollingQuestTier::Tier2,
                            Tier3 = ERollingQuestTier::Tier3;

// The constructor sets up the staff before any start, but leaves starting the game to each test,
// because some have to change the frame length or write preferences first.
class RollingQuests : public Play {
protected:
    RollingQuests() { game.PlayShippedStaff(); }

    // The second of play after the start matters: the tests read the button and its red dot
    // straight after this returns.
    void Launch() {
        game.Launch(saves::AllBuilt());
        game.RunFor(1);
    }

    // Both views are looked up on each call, so a test can go on using them after Relaunch without
    // holding a Ref from the earlier run.
    Ref<RollingQuestButtonView> Button() { return game.Find<RollingQuestButtonView>(); }
    Ref<RollingQuestView> Panel() { return game.Find<RollingQuestView>(); }

    // The row whose claim can be pressed.
    Ref<RollingQuestInstView> ClaimableRow() {
        // A row counts only when its button takes presses and its claim picture is switched on;
        // either one alone is not enough. The first match wins.
        for (const Ref<RollingQuestInstView>& row : game.FindAll<RollingQuestInstView>())
            if (row->Btn_Claim->Interactable() && row->Img_Claim->gameObject->ActiveSelf()) return row;
        // An empty Ref tests as false, which lets a test also assert that nothing is left to
        // claim.
        return {};
    }
};

TEST_F(RollingQuests, AQuestCountsItsKindTurnsClaimableAndGivesWayToTheNext) {
    Launch();
    ASSERT_TRUE(RollingQuestManager::IsPlaying()) << "the star level that opens them is reached";
    ASSERT_TRUE(Button()->IsShown());
    EXPECT_TRUE(Button()->GO_Main.at(0)->ActiveSelf()) << "the first quest fills couriers' orders";

    // The courier's quest is current here, so an event of another kind must leave the dot off,
    // while a single DELIVERY event is enough to light it.
    RollingQuestEventTrigger::EventOccurred(STREAMER, 1);
    EXPECT_FALSE(Button()->GO_Reddot->ActiveSelf()) << "another kind counts nothing";
    RollingQuestEventTrigger::EventOccurred(DELIVERY, 1);
    EXPECT_TRUE(Button()->GO_Reddot->ActiveSelf());

    // The relaunch has to come before the panel is opened, since opening it puts the dot out and
    // there would be nothing left to see surviving.
    game.Relaunch();
    game.RunFor(1);
    EXPECT_TRUE(Button()->GO_Reddot->ActiveSelf()) << "the count and the dot survive a relaunch";
    game.Tap(Button()->BTN_Open);
    game.RunFor(0.5f);
    ASSERT_TRUE(Panel()->IsOpen());
    EXPECT_FALSE(Button()->GO_Reddot->ActiveSelf());
    EXPECT_TRUE(game.Shows("Fill the courier's orders"));
    EXPECT_THAT(game.TextFaults(), testing::IsEmpty());

    // The balance is read before the claim, so the check needs only a gain and does not depend on
    // the size of the reward.
    const int jewels = Game().Wallets().Jewel();
    const Ref<RollingQuestInstView> row = ClaimableRow();
    ASSERT_TRUE(row);
    game.Tap(row->Btn_Claim);
    game.RunFor(1);
    EXPECT_GT(Game().Wallets().Jewel(), jewels);
    EXPECT_EQ(Panel()->TMP_QuestName->Text(), "Feed the streamer") << "the next quest of the list follows";
    EXPECT_TRUE(Button()->GO_Main.at(1)->ActiveSelf());
    EXPECT_TRUE(Panel()->PS_Twinkle->gameObject->ActiveSelf()) << "a new kind of quest sparkles";
    // The STREAMER event raised at the start, while the courier's quest was current, has not
    // filled this one.
    EXPECT_FALSE(ClaimableRow());

    game.Tap(Panel()->BTN_Close);
    game.Relaunch();
    game.RunFor(1);
    EXPECT_TRUE(Button()->GO_Main.at(1)->ActiveSelf()) << "the streamer's quest is still the current one";
}

// The button heads the column of offers' buttons, which stands a little lower while it shows, inside the screen.
TEST_F(RollingQuests, ItsButtonHeadsTheOffersColumnAndLowersItWhileItShows) {
    Launch();
    const Ref<RectTransform> holder = Hud().offerButtonOffset;
    // Takes the holder's top right corner to screen coordinates, where y grows upwards. It has to
    // stay left of the right edge and at least 150 below the top: on a screen 1920 high, y may be
    // 1770 at most.
    const auto onScreen = [&] {
        const Rect& rect = holder->LocalRect();
        const Vec2 topRight = holder->LocalToScreen(rect.Max()), screen = Screen::Size();
        return topRight.x <= screen.x && topRight.y <= screen.y - 150;
    };
    ASSERT_TRUE(Button()->IsShown());
    EXPECT_EQ(Button()->transform->Parent(), holder);
    EXPECT_EQ(Button()->transform->SiblingIndex(), 0);
    EXPECT_EQ(holder->AnchoredPosition(), Vec2(25, -70));
    EXPECT_TRUE(onScreen());

    // The column glides between its two places.
    Button()->Close();
    // Positions are compared exactly, so the whole glide has to be over, with a tenth of a second
    // to spare. Read earlier, y would still lie somewhere between -70 and -60.
    game.RunFor(SideColumnGrid::GLIDE_SECONDS + 0.1f);
    EXPECT_EQ(holder->AnchoredPosition(), Vec2(25, -60));
    EXPECT_TRUE(onScreen());
    Button()->Open();
    Button()->Open();
    game.RunFor(SideColumnGrid::GLIDE_SECONDS + 0.1f);
    EXPECT_EQ(holder->AnchoredPosition(), Vec2(25, -70));
    EXPECT_EQ(Button()->transform->SiblingIndex(), 0) << "opened twice, it is placed once";
}

TEST_F(RollingQuests, EachKindHasARowInEachTierAndTheEndDateEndsNothing) {
    Launch();
    using namespace RollingQuestHelper;
    EXPECT_EQ(GetQuest(VIP, Tier2)->quest_type, ToInt(VIP));
    EXPECT_EQ(GetQuestTarget(VIP, Tier2), 2);
    EXPECT_EQ(GetQuestRewardType(VIP, Tier2), ERewardType::Money);
    EXPECT_EQ(GetQuestRewardValue(VIP, Tier2), 600);
    const RollingQuest* row = nullptr;
    // A kind without a row is no error: the lookup returns false and the target reads as 0.
    EXPECT_FALSE(TryGetQuest(None, Tier1, row));
    EXPECT_EQ(GetQuestTarget(None, Tier1), 0);
    const std::vector<const RollingQuest*>* tier = nullptr;
    ASSERT_TRUE(TryGetQuestTierGroupList(Tier3, tier));
    EXPECT_EQ(tier->size(), 5u);
    EXPECT_FALSE(GetQuestTierGroupList(ERollingQuestTier::Total));

    // The first quest is given its own time from the first start, and keeps counting past it.
    EXPECT_NEAR(RollingQuestManager::GetTimeSpan().TotalSeconds(), GetQuest(DELIVERY, Tier1)->time_value, 10);
    // Launch has used only about a second of the quest's time, which the tolerance of 10 above
    // also allows for.
    EXPECT_FALSE(RollingQuestManager::IsEndCurrentInst());
    // The full time plus one second is added to what Launch already used, so the end is surely
    // passed. The event after it must still light the dot.
    game.AdvanceCalendar(GetQuest(DELIVERY, Tier1)->time_value + 1);
    EXPECT_TRUE(RollingQuestManager::IsEndCurrentInst());
    RollingQuestEventTrigger::EventOccurred(DELIVERY, 1);
    EXPECT_TRUE(Button()->GO_Reddot->ActiveSelf());
}

// Quests never expire, so the first one, a courier's order, has to be one that a player can fill in its time.
TEST_F(RollingQuests, TheFirstQuestIsFilledByPlayingThroughTheCouriersOrder) {
    // Each frame now lasts 0.05 seconds, so a second of play takes 20 steps. It is set before
    // Launch so that the start runs at the same pace.
    game.frameSeconds = 1 / 20.f;
    Launch();
    Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_DELIVERY_APPEAR_KEY, true);
    game.RunFor(3);
    Bot bot(game);
    // With the timer at zero the test does not sit out the usual wait for a call; the order then
    // has up to 30 seconds to appear.
    PhoneOrders().timer = 0;
    game.RunUntil([] { return PhoneOrders().IsExistPhoneOrderAllStage(); }, 30);
    ASSERT_FALSE(PhoneOrders().customer->IsTableCustomer()) << "a courier calls first";
    // The dot is the sign that the order counted. The limit is the order's own duration plus 10
    // seconds, so a bot that fails to fill it cannot play on for ever.
    bot.PlayUntil([&] { return Button()->GO_Reddot->ActiveSelf(); }, PhoneOrderManager::DURATION + 10);
    game.RunFor(1);
    EXPECT_EQ(Button()->TMP_Progress->Text(), "1 / 1") << "the order was filled and paid within its time";
}

TEST_F(RollingQuests, TheRealPrizeButtonsRedDotIsNotTheQuestButtons) {
    // The preference is written together with the save, before the game runs, so the fixture's
    // Launch does not fit here. AllBuilt() returns a callable, and the second pair of parentheses
    // runs it.
    game.Launch([] {
        saves::AllBuilt()();
        Preferences::SetInt("k_red_a", 1);
    });
    game.RunFor(1);
    EXPECT_FALSE(Button()->GO_Reddot->ActiveSelf());
}

TEST_F(RollingQuests, TheListSpringsBackToItsTopWhenPulled) {
    Launch();
    game.Tap(Button()->BTN_Open);
    game.RunFor(0.5f);
    const Ref<ScrollRect> list = Panel()->_scrollRect;
    game.FingerDown(Screen::Size() * Vec2(0.5f, 0.3f));
    // The finger moves up the middle of the screen in steps of a twentieth of its height, from 0.3
    // to about 0.55.
    for (float y = 0.3f; y < 0.6f; y += 0.05f) game.FingerMove(Screen::Size() * Vec2(0.5f, y));
    // Checked while the finger is still down, so it is the list that has let go and not the
    // release below.
    EXPECT_FALSE(list->IsDragging()) << "the pull was cut short";
    game.FingerUp();
    game.RunFor(0.5f);
    // A normalized position of 1 is the top of the list and 0 its bottom; the half second before
    // gives the spring time to settle.
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 1, 0.01f);
}

}  // namespace

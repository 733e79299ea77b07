// The reward track of star levels: its tutorial, its lanes, collecting and buying.
#include "support/reward_track.h"
#include "engine/io/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/progression/battle_path_helper.h"
#include "features/progression/star_level_manager.h"
#include "features/shop/entitlements.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_switcher.h"
#include "platform/desktop/ads/ad_strip.h"
#include "save/instance_save_data.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/currency/currency_view.h"
#include "ui/hud/popups/tutorial_view.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/star_progress_ui.h"
#include "world/zones/table_area.h"

namespace {

using enum EBattlePathType;
using enum EBattlePathGetState;
using reward_track::Rung;

// By then the first stage has a few levels, and more to come.
constexpr int DRIVE_THRU = 12;

class RewardTrack : public Play {
protected:
    // Past the track's tutorial. Gives the level index reached.
    int LaunchReached() {
        game.Launch(saves::StepsDone(DRIVE_THRU).WithoutGuide());
        TutorialManager::SetCompleteTutorial(ETutorialType::BattlePath, true);
        game.RunUntil([] { return Game().Purchases().isEndRestore; }, 5);
        game.RunFor(0.5f);
        return Game().CurInstanceData().stageStarLevel;
    }

    bool RedDot() { return Hud().progressUI->GO_Reddot->ActiveSelf(); }

    // The first stage's lead, asked for there, is gone to another stage before it shows or while it shows. It leads
    // nowhere there: it gives way, and that stage's star bar opens its own track, which closes as it should.
    void LeaveTheFirstStage(bool whileItShows) {
        constexpr int COPPER_KETTLE = 6;
        if (whileItShows)
            reward_track::LevelUpIntoTheTutorial(game);
        else
            reward_track::LevelUp(game);
        ASSERT_EQ(TutorialManager::IsPlayingType(ETutorialType::BattlePath), whileItShows);
        ASSERT_TRUE(Game().Switcher().StageChange(COPPER_KETTLE));
        game.RunUntil([] { return !Game().isLoading; });
        // The new stage's first sale, after which what comes by itself may come again.
        PlayerAttention::OnSale();
        game.RunFor(PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 10);
        EXPECT_FALSE(TutorialManager::IsPlayingType(ETutorialType::BattlePath));
        EXPECT_FALSE(game.FindByPath("StarBar/TutorialHand"));

        reward_track::Open(game);
        ASSERT_TRUE(BattlePathHelper::IsOpenMainView());
        EXPECT_FALSE(TutorialManager::IsPlayingType(ETutorialType::BattlePath));
        reward_track::Close(game);
        EXPECT_FALSE(BattlePathHelper::IsOpenMainView()) << "its close button answers";
    }
};

TEST_F(RewardTrack, TheFirstLevelUpLeadsTheHandToTheFirstFreeRewardWhichPaysOnce) {
    reward_track::LevelUpIntoTheTutorial(game);
    EXPECT_TRUE(game.FindByPath("StarBar/TutorialHand"));
    game.Step(2);
    EXPECT_TRUE(game.Shows("Tap the star bar to see its rewards"));

    reward_track::Open(game);
    ASSERT_TRUE(BattlePathHelper::IsOpenMainView());
    const Ref<BattlePathButtonView> first = Rung(game, Free, 0);
    EXPECT_EQ(first->State(), canReceive);
    EXPECT_TRUE(game.FindByPath("Free/BattlePathButton/TutorialHand"));
    game.Step(2);
    EXPECT_TRUE(game.Shows("Collect your first reward!"));
    // Its words lie over none of the rewards' buttons, the next "Get" under the dim among them, nor over most of any
    // words that still show: beside it, the track's subtitle showed only "...ls!".
    int buttons = 0;
    for (const Ref<TutorialView>& lead : game.FindAll<TutorialView>()) {
        if (!lead->caption->gameObject->ActiveInHierarchy()) continue;
        const Rect words = OnScreen(lead->caption->gameObject);
        for (const Ref<TextLabel>& label : game.FindAll<TextLabel>()) {
            if (!label->IsActiveAndEnabled() || label->Text().empty() ||
                label->transform->IsChildOf(*lead->caption->transform))
                continue;
            const Rect text = OnScreen(label->gameObject);
            const Vec2 from = glm::max(text.Min(), words.Min()), to = glm::min(text.Max(), words.Max());
            const float under = to.x > from.x && to.y > from.y ? (to.x - from.x) * (to.y - from.y) : 0;
            EXPECT_LE(under, 0.5f * text.width * text.height) << "\"" << label->Text() << "\" shows cut by the line";
        }
        for (const Ref<BattlePathButtonView>& rung : game.FindAll<BattlePathButtonView>())
            if (rung->BTN_Get->gameObject->ActiveInHierarchy()) {
                ++buttons;
                EXPECT_FALSE(words.Overlaps(OnScreen(rung->BTN_Get->gameObject))) << rung->transform->Parent()->Name();
            }
    }
    EXPECT_GT(buttons, 1);
    EXPECT_FALSE(game.CanTap(Rung(game, Free, 1)->IMG_Bg)) << "the dim covers the rest of the track";
    EXPECT_THAT(game.TextFaults(), testing::IsEmpty());

    const int jewels = Game().Wallets().Jewel(), money = game.Money();
    game.Tap(first->IMG_Bg);
    game.Step(3);
    EXPECT_TRUE(TutorialManager::IsCompleteTutorial(ETutorialType::BattlePath));
    EXPECT_TRUE(game.Shows("Raise your star level")) << "the words that gave way to the line did not come back";
    EXPECT_EQ(first->State(), Received);
    EXPECT_TRUE(Game().Wallets().Jewel() > jewels || game.Money() > money);
    const int paid = Game().Wallets().Jewel() + game.Money();
    game.Tap(first->IMG_Bg);
    EXPECT_EQ(Game().Wallets().Jewel() + game.Money(), paid);
    EXPECT_TRUE(Preferences::GetBool("BattlePath_0_Free_0_Reward"));

    reward_track::Close(game);
    EXPECT_FALSE(BattlePathHelper::IsOpenMainView());
    game.Relaunch();
    game.RunFor(1);
    reward_track::Open(game);
    EXPECT_EQ(Rung(game, Free, 0)->State(), Received);
}

TEST_F(RewardTrack, TheFirstStagesLeadGivesWayOnAnotherStageGoneToBeforeItShows) { LeaveTheFirstStage(false); }

TEST_F(RewardTrack, TheFirstStagesLeadGivesWayOnAnotherStageGoneToWhileItShows) { LeaveTheFirstStage(true); }

TEST_F(RewardTrack, LanesShowWhatIsReachedOwnedAndCollected) {
    const int reached = LaunchReached();
    ASSERT_GT(reached, 0);
    EXPECT_TRUE(RedDot()) << "every reached free reward can be collected";
    reward_track::Open(game);
    const Ref<RectTransform> viewport = game.Find<BattlePathMainView>()->RTF_Viewport;
    const Ref<RectTransform> current = RectOf(*Rung(game, Free, reached));
    EXPECT_LE(current->LocalToScreen(current->LocalRect().Max()).y,
              viewport->LocalToScreen(viewport->LocalRect().Max()).y)
        << "the current rung shows whole at the top";
    const std::vector<std::tuple<EBattlePathType, int, EBattlePathGetState>> cases{
        {Free, 0, canReceive}, {Free, reached, canReceive}, {Free, reached + 1, notAchieve},
        {Manager, 0, Lock},    {Ceo, reached + 1, Lock},
    };
    for (const auto& [lane, level, state] : cases)
        EXPECT_EQ(Rung(game, lane, level)->State(), state) << EnumName(lane) << " " << level;

    for (int level = 0; level <= reached; ++level) game.Tap(Rung(game, Free, level)->IMG_Bg);
    reward_track::Close(game);
    EXPECT_FALSE(RedDot()) << "nothing is left to collect";

    // Shown again as it was left.
    game.Find<BattlePathMainView>()->OpenAlpha();
    EXPECT_TRUE(BattlePathHelper::IsOpenMainView());
    EXPECT_EQ(Rung(game, Free, reached)->State(), Received);
}

TEST_F(RewardTrack, ABoughtLaneOpensForItsStageAlone) {
    const int reached = LaunchReached();
    reward_track::Open(game);
    game.Tap(Rung(game, Ceo, reached + 3)->IMG_Bg);
    ASSERT_TRUE(BattlePathHelper::IsOpenPopupView());
    EXPECT_FALSE(BattlePathHelper::IsOpenMainView());
    EXPECT_TRUE(game.Shows("200%\nValue"));
    EXPECT_THAT(game.TextFaults(), testing::IsEmpty());

    game.Tap("Ceo/Buy");
    game.Tap("StoreSheet/Buy");
    game.RunUntil(BattlePathHelper::IsOpenMainView, 2);
    EXPECT_FALSE(BattlePathHelper::IsOpenPopupView());
    EXPECT_EQ(Rung(game, Ceo, reached)->State(), canReceive);
    EXPECT_EQ(Rung(game, Ceo, reached + 1)->State(), notAchieve);
    EXPECT_EQ(Rung(game, Manager, 0)->State(), Lock);
    EXPECT_TRUE(BattlePathHelper::IsPurchased(0, Ceo));
    EXPECT_FALSE(BattlePathHelper::IsPurchased(1, Ceo));
}

// Its close stands within the panel's corner, clear of the counters that show over the panel's top at the top right, in
// an upright and a wide window: standing out over the panel's edge, it lay over the jewel counter.
TEST_F(RewardTrack, ItsCloseStandsWithinThePanelClearOfTheCounters) {
    for (const glm::ivec2& shape : {glm::ivec2{540, 960}, glm::ivec2{1280, 720}}) {
        SCOPED_TRACE(Format("{0}x{1}", shape.x, shape.y));
        game.screenSize = shape;
        LaunchReached();
        reward_track::Open(game);
        const Ref<BattlePathMainView> view = game.Find<BattlePathMainView>();
        const Rect close = OnScreen(view->BTN_Close->gameObject), panel = OnScreen(view->RTF_Panel->gameObject);
        EXPECT_TRUE(panel.Contains(close.Min()) && panel.Contains(close.Max()))
            << Format("it lies at {0:.0f},{1:.0f} to {2:.0f},{3:.0f}, past the panel's top or side at {4:.0f},{5:.0f}",
                      close.x, close.y, close.Max().x, close.Max().y, panel.Max().x, panel.Max().y);
        int above = 0;
        for (const Ref<Image>& picture : Hud().Counters().currencyView->GetComponentsInChildren<Image>()) {
            const Rect counter = OnScreen(picture->gameObject);
            if (!picture->IsEnabled() || !picture->gameObject->ActiveInHierarchy() || counter.Max().y <= panel.Max().y)
                continue;
            ++above;
            EXPECT_FALSE(close.Overlaps(counter)) << "it lies over " << picture->gameObject->Path();
        }
        EXPECT_GT(above, 0) << "no counter shows over the panel";
        game.Quit();
    }
}

// The list stops short of the foot of the screen, where the banner shows over the track as over the HUD.
TEST_F(RewardTrack, TheBannerShowsInTheStripThatTheListLeavesFree) {
    LaunchReached();
    game.RunUntil([] { return static_cast<bool>(FindObjectOfType<AdStrip>()); }, 5);
    reward_track::Open(game);
    const Ref<AdStrip> banner = game.Find<AdStrip>();
    EXPECT_TRUE(game.CanTap(banner->frame->GetChild(0)->gameObject)) << "the track covers the banner";
    const Ref<RectTransform> viewport = game.Find<BattlePathMainView>()->RTF_Viewport;
    EXPECT_GE(viewport->LocalToScreen(viewport->LocalRect().Min()).y,
              banner->frame->LocalToScreen(banner->frame->LocalRect().Max()).y - 1)
        << "the list runs on under the banner";
}

}  // namespace

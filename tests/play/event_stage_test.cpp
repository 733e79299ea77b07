// The event stage's button, its popup and its quests, from the first look to a new run of the stage.
#include "engine/io/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "features/progression/event_stage_quest_manager.h"
#include "features/progression/quest_triggers.h"
#include "features/progression/quests/event_popup_view.h"
#include "features/progression/quests/event_stage_quest_form_view.h"
#include "features/progression/quests/event_stage_quest_inst.h"
#include "game/flow/feature_buttons.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage_manager.h"
#include "save/instance_save_data.h"
#include "save/save_keeper.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/ui_manager.h"

namespace {

using enum EQuestConditionType;
constexpr int EVENT_STAGE = StageManager::EVENT_STAGE_START_ID;
// The longest that OpenPopup waits, counted in game time rather than real time.
constexpr float AD_WAIT_SECONDS = 180;
// Two weeks and a minute, 1209660 seconds: a full open and closed cycle, with the minute to be
// clear of the boundary.
constexpr double EVENT_CYCLE_SECONDS = 14 * 24 * 3600 + 60;

class EventStage : public Play {
protected:
    void Launch() {
        game.Launch(saves::AllBuilt());
        game.RunFor(1);
    }

    // Looked up at each call, so it stays right after a relaunch; at(0) throws if there is no such
    // button.
    Ref<HudButton> Button() { return Hud().Events().eventStageButtons.at(0); }
    Ref<EventPopupView> Popup() { return Hud().Popups().ViewOf<EventPopupView>(PopupView::EventKind(0)); }

    // An interstitial that is due comes first, as popups wait for it.
    void OpenPopup() {
        game.Tap(Button()->button);
        // Each pass counts as half a second, also one that only closes an ad, so the loop ends
        // after 360 passes at the latest.
        for (float waited = 0; !Popup()->gameObject->ActiveSelf(); waited += 0.5f) {
            ASSERT_LT(waited, AD_WAIT_SECONDS);
            game.IsAdShowing() ? game.CloseAd() : game.RunFor(0.5f);
        }
        game.RunFor(0.5f);
    }

    // Works only from outside the stage, as the popup has no enter button inside it.
    void Enter() {
        OpenPopup();
        game.Tap("Enter/EnterButton");
        // Both conditions are needed: the stage's id alone does not tell that its loading is over.
        game.RunUntil([] { return Game().StageId() == EVENT_STAGE && !Game().isLoading; }, 20);
        game.RunFor(1);
    }

    // Gives the first quest of the current run with this condition, and throws if there is none,
    // as a reference cannot be empty. A relaunch or a new run makes other quest objects, so ask
    // again after either.
    EventStageQuestInst& Quest(EQuestConditionType condition) {
        for (EventStageQuestInst* quest : EventStageQuestManager::CurrentStageInsts())
            if (quest->QuestConditionTypeEnum() == condition) return *quest;
        throw std::runtime_error("no such quest");
    }

    // Matches by the quest's address, so a row still bound to an earlier run's quest is not found.
    // The result is empty when no row shows the quest.
    Ref<EventStageQuestFormView> Row(const EventStageQuestInst& quest) {
        for (const Ref<EventStageQuestFormView>& row : game.FindAll<EventStageQuestFormView>())
            if (row->Quest().Get() == &quest) return row;
        return {};
    }
};

TEST_F(EventStage, TheButtonLeadsThroughThePostcardIntoTheStage) {
    Launch();
    ASSERT_TRUE(Button()->IsShown());
    EXPECT_TRUE(Button()->reddot->ActiveSelf()) << "until the popup has been seen once";
    EXPECT_FALSE(Button()->timeText->Text().empty());

    OpenPopup();
    EXPECT_TRUE(game.Shows("Coconut Cove"));
    EXPECT_TRUE(game.Shows("d ")) << "the time left";
    EXPECT_EQ(game.FindAll<EventStageQuestFormView>().size(), EventStageQuestManager::CurrentStageInsts().size());
    EXPECT_THAT(game.TextFaults(), testing::IsEmpty());
    EXPECT_FALSE(Button()->reddot->ActiveSelf()) << "no quest is complete yet";

    game.Tap("Enter/EnterButton");
    game.RunUntil([] { return Game().StageId() == EVENT_STAGE && !Game().isLoading; }, 20);
    game.RunFor(1);
    OpenPopup();
    EXPECT_FALSE(game.FindByPath("Enter/EnterButton")) << "inside, the popup only greets";
    EXPECT_TRUE(game.FindByPath("Bottom/Greeting"));
}

TEST_F(EventStage, AQuestAtItsTargetIsClaimedOnceAndStaysClaimedAfterAKill) {
    Launch();
    Enter();
    EventStageQuestInst& tables = Quest(QCN_E_CREATE_TABLE);
    // Two more than needed, to show that the count stops at the target: with a target of 5, 7
    // events still give 5.
    EventStageQuestEventTrigger::EventOccurred(QCN_E_CREATE_TABLE, tables.TargetCount + 2);
    EXPECT_EQ(tables.CurrentCount, tables.TargetCount);
    EXPECT_TRUE(Button()->reddot->ActiveSelf());

    OpenPopup();
    const int jewels = Game().Wallets().Jewel();
    game.Tap(Row(tables)->_button);
    EXPECT_GT(Game().Wallets().Jewel(), jewels);
    // Read after the claim, so that the refused second claim can be shown to pay nothing.
    const int paid = Game().Wallets().Jewel();
    EXPECT_FALSE(Row(tables)->_button->Interactable());
    EXPECT_FALSE(EventStageQuestManager::TryGetReward(tables));
    EXPECT_EQ(Game().Wallets().Jewel(), paid);

    // Killed without losing focus first, so only what the claim itself saved can survive.
    game.Kill();
    game.Relaunch();
    game.RunFor(1);
    Enter();
    EXPECT_TRUE(Quest(QCN_E_CREATE_TABLE).IsRewarded) << "the claim was written at once";
}

TEST_F(EventStage, CountsLostToAQuitAreNone) {
    Launch();
    Enter();
    EventStageQuestEventTrigger::EventOccurred(QCN_E_SELL_1, 4);
    const int counted = Quest(QCN_E_SELL_1).CurrentCount;
    // Without this, a count of 0 before and after would pass and prove nothing.
    ASSERT_GT(counted, 0);
    // Losing focus is what gets the plain counts saved here, unlike a claim, which does not wait
    // for it.
    game.LoseFocus();
    game.Kill();
    game.Relaunch();
    game.RunFor(1);
    Enter();
    EXPECT_EQ(Quest(QCN_E_SELL_1).CurrentCount, counted);
}

TEST_F(EventStage, EveryProgressQuestCountsTheLevelThatThePlayerSees) {
    game.Launch(saves::AllBuilt());
    game.RunFor(1);
    Enter();
    // The stored level starts at 0 and the player sees one more. At stored level 2, a target of 5
    // expects 3, while a target of 2 expects 2, as counts stop at the target.
    const int level = Game().CurInstanceData().stageStarLevel;
    for (EventStageQuestInst* quest : EventStageQuestManager::CurrentStageInsts())
        if (quest->QuestConditionTypeEnum() == QCN_E_PROGRESS)
            EXPECT_EQ(quest->CurrentCount, std::min(quest->TargetCount, level + 1)) << quest->QuestId;
}

TEST_F(EventStage, ANewRunOfTheStageStartsItsQuestsAfreshAndItsRowsFollowThem) {
    Launch();
    EventStageQuestEventTrigger::EventOccurred(QCN_E_CREATE_TABLE, 1);
    // Kept for its address alone, to tell the new run's quest from this one; it is not read
    // through after the run ends.
    const EventStageQuestInst* before = &Quest(QCN_E_CREATE_TABLE);

    // Past its open and its closed weeks, the stage opens again for a new run.
    game.AdvanceCalendar(EVENT_CYCLE_SECONDS);
    // Refreshes the button by hand after the jump in time, before the new run's quests are asked
    // for.
    Game().Buttons().ActiveEventStageButton(false);
    EventStageQuestInst& fresh = Quest(QCN_E_CREATE_TABLE);
    EXPECT_EQ(fresh.CurrentCount, 0);
    EXPECT_FALSE(fresh.IsRewarded);
    EXPECT_NE(&fresh, before);
    OpenPopup();
    ASSERT_TRUE(Row(fresh)) << "the rows show the new run's quests";
    // Sent while the popup is open, so the row must follow the count without being opened again.
    EventStageQuestEventTrigger::EventOccurred(QCN_E_CREATE_TABLE, 1);
    EXPECT_EQ(Row(fresh)->_questValueText->Text(), "1/" + std::to_string(fresh.TargetCount));
}

}  // namespace

/*
 * Drives the developer's cheats from three sides: the registry of menu items, the panel in the
 * running game, and direct calls to the cheat functions. The first test uses a menu with groups of
 * its own, and the others use the game's menu or panel. Panel and cheat tests mark the game as a
 * developer's before launching it, and then compare wallets, stages, guides or draws with readings
 * taken before the cheat. Whatever takes time is given game seconds to finish, and what must last
 * is read again after a relaunch.
 */
#include "devtools/cheats/cheat_menu.h"
#include "devtools/cheats/cheat_views.h"
#include "devtools/cheats/developer_cheats.h"
#include "devtools/log_console/log_view.h"
#include "devtools/log_console/runtime_debug_logger.h"
#include "devtools/overlays/screen_log_printer.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/ui/text_label.h"
#include "features/progression/tutorial_manager.h"
#include "features/staff/staff_manager.h"
#include "game/game_manager.h"
#include "game/session/one_time_flags.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_manager.h"
#include "save/instance_save_data.h"
#include "services/ads/ads_helper.h"
#include "statics/stage/stage_data.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/developer_labels.h"
#include "world/player/guide/guide_arrow.h"
#include "world/player/guide/guide_manager.h"
#include "world/zones/table_area.h"

namespace {

// The group names that this test's menu accepts; an item for any other group is refused.
NAMED_ENUM(TestGroup, First, Second);

using Cheats = CheatManager<TestGroup>;

TEST_F(Play, TheCheatMenuRegistersRefusesAndRestoresItsItems) {
    game.LaunchWithoutScene();
    CheatMenu& menu = Cheats::Instance();
    // Ids run on through all groups and start after the built-in items. A name may recur in
    // another group but not in its own, so the second Go of First is refused and the Go of Second
    // takes 7.
    EXPECT_EQ(menu.RegisterButton("First", "Go", "", {}), 6) << "the five built-in items come first";
    EXPECT_EQ(menu.RegisterButton("First", "Go", "", {}), -1);
    EXPECT_EQ(menu.RegisterButton("Second", "Go", "", {}), 7);
    EXPECT_EQ(menu.RegisterButton("Third", "Go", "", {}), -1);
    EXPECT_EQ(menu.RegisterDropdown("First", "Empty", "", {}, {}, 0, true), -1);
    // One error for each refusal: the repeated name, the unknown group and the dropdown without
    // options.
    EXPECT_EQ(game.log.TakeErrors(), 3);

    std::string chosen;
    const int size = menu.RegisterDropdown(
        "First", "Size", "", {"S", "M", "L"}, [&](const std::string& size) { chosen = size; }, 9, true);
    EXPECT_EQ(size, 8) << "refused items take no id";
    EXPECT_EQ(chosen, "L") << "the default is clamped to the options, and applied the first time";
    // Choosing S here makes the stored choice differ from both defaults, the clamped 9 of this run
    // and the 2 of the next, so that the next run can tell a restored choice from a default.
    menu.Find(size)->CheatContext.OnSelect(0);
    std::vector<bool> toggled;
    menu.Find(menu.RegisterCheckBox(
                  "Second", "Fast", "", [&](bool on) { toggled.push_back(on); }, true))
        ->CheatContext.OnToggle(true);
    // A label registered without a function still answers, with a fixed word.
    EXPECT_EQ(menu.Find(menu.RegisterLabel("Second", "Empty", "", {}))->CheatContext.OnUpdate(), "None");
    // Read after the last choice and toggle, so it holds all that this run stored.
    const std::string file = *Files::Read(Files::DataPath(CheatMetaData::FILE_NAME));

    game.Relaunch();
    game.LaunchWithoutScene();
    CheatMenu& again = Cheats::Instance();
    chosen.clear();
    toggled.clear();
    again.RegisterDropdown(
        "First", "Size", "", {"S", "M", "L"}, [&](const std::string& size) { chosen = size; }, 2, true);
    again.RegisterCheckBox("Second", "Fast", "", [&](bool on) { toggled.push_back(on); }, true);
    // Never toggled in the first run, so nothing is restored and its callback stays silent; the
    // one true in the list below comes from Fast. Registering it must not change the stored file
    // either.
    again.RegisterCheckBox("Second", "Unsaved", "", [&](bool on) { toggled.push_back(on); }, true);
    EXPECT_EQ(chosen, "S") << "the last choice of the last run comes back";
    EXPECT_EQ(toggled, std::vector<bool>{true});
    EXPECT_EQ(*Files::Read(Files::DataPath(CheatMetaData::FILE_NAME)), file) << "the keys are the same in every run";
}

// For tests that need only a developer's default game. Those that need a save or remote values of
// their own start from Play and set the flag themselves, because both must be in place before the
// launch.
class DeveloperPlay : public Play {
protected:
    void SetUp() override {
        game.developer = true;
        game.Launch();
    }
};

TEST_F(Play, APlayersRunHasNoDeveloperPanel) {
    game.Launch();
    EXPECT_FALSE(game.FindByPath("ToggleCheat"));
    EXPECT_FALSE(game.FindByPath("DeveloperPanel"));
    EXPECT_FALSE(Hud().Labels().cheatNoRVText);
    EXPECT_FALSE(RuntimeDebugLogger::IsActive()) << "no console listens";
    EXPECT_FALSE(FindObjectOfType<FPSDisplayOnGUI>(true));
    EXPECT_FALSE(GameObject::Find("DISDebugScreenPrinter"));
}

TEST_F(DeveloperPlay, ThePanelGivesCurrenciesAndMovesTheClock) {
    game.Tap("ToggleCheat");
    // The gift of money is a multiple of the stage's own unit, so the expected sum is worked out
    // from the stage's data, while jewels and tokens grow by a fixed hundred.
    const int unit = Game().CurStageData()->money_unit;
    const int money = game.Money(), jewels = Game().Wallets().Jewel(), tokens = Game().Wallets().Token();
    game.Tap("DeveloperPanel/Money");
    game.Tap("DeveloperPanel/Jewel");
    game.Tap("DeveloperPanel/Token");
    EXPECT_EQ(game.Money(), money + unit * DeveloperCheats::MONEY_UNITS);
    EXPECT_EQ(Game().Wallets().Jewel(), jewels + 100);
    EXPECT_EQ(Game().Wallets().Token(), tokens + 100);

    const int days = OneTimeFlags::ElapsedDay();
    for (int i = 0; i < 3; ++i) game.Tap("DeveloperPanel/Day");
    // The label shows the days that the cheat has added, whereas the elapsed days are compared
    // with the reading taken before the taps.
    EXPECT_EQ(Hud().Labels().cheatKeyDayText->Text(), "Day 3");
    EXPECT_EQ(OneTimeFlags::ElapsedDay(), days + 3);
}

// The panel is a screen over the world like any other: a tutorial that comes while it is open waits for it to close
// instead of dimming it, and then the panel's toggle lies under the tutorial's dim.
TEST_F(Play, ATutorialWaitsWhileThePanelIsOpenAndBeginsOnceItIsClosed) {
    game.developer = true;
    game.SetRemoteConfig(R"({"AB_DRAW": "2"})");
    game.Launch(saves::AllBuilt().WithTutorial(ETutorialType::StaffRoom));
    game.Tap("ToggleCheat");
    // Long enough for the tutorial to have begun if nothing held it back; without the wait the
    // next check would prove nothing.
    game.RunFor(5);
    EXPECT_FALSE(TutorialManager::IsPlayingType(ETutorialType::StaffRoom)) << "it began over the open panel";
    EXPECT_TRUE(game.CanTap("DeveloperPanel/Money"));
    game.Tap("ToggleCheat");
    EXPECT_FALSE(FindObjectOfType<ToggleCheat>()->_cheatGo->ActiveSelf());
    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::StaffRoom); }, 30);
    // Gives the dim time to cover the toggle after the tutorial counts as playing.
    game.RunFor(0.5f);
    EXPECT_FALSE(game.CanTap("ToggleCheat")) << "it lies under the tutorial's dim";
}

// The second room puts the drive-through and the third table on sale in one step, and the packing table follows once
// both stand. The next unlock builds each of them in turn, and the guide, which the drive-through moves on to the
// packing table, never stands where the pad that it shows is not.
TEST_F(Play, TheNextUnlockBuildsEveryPadThatAStepPutsOnSale) {
    constexpr int STEPS_TO_THE_SECOND_ROOM = 11, PRESSES = 3;
    game.developer = true;
    game.Launch(saves::StepsDone(STEPS_TO_THE_SECOND_ROOM));
    ASSERT_TRUE(Guides().IsAt(GuideStep::Create_DriveThru));
    // Tables count from zero. The reference is taken before any press, so the check at the end is
    // on this very table.
    const Ref<TableArea> thirdTable = Game().curStage->stageObjects[0].tableAreas.at(2);
    int framesOnEmptyFloor = 0;
    // Looks at every frame, because an arrow over empty floor might last for only one and be gone
    // by the time a press has settled. A frame counts when the guide is at the packing table's
    // step, its arrow is shown and the offer it points to is inactive.
    game.afterFrame = [&] {
        const Guide* shown = Guides().ShownGuide();
        if (Guides().IsAt(GuideStep::Create_PackageTable) && Guides().Arrow()->gameObject->ActiveSelf() && shown &&
            shown->offer && !shown->offer->ActiveInHierarchy())
            ++framesOnEmptyFloor;
    };

    game.Tap("ToggleCheat");
    // One press for each pad: two for those on sale from the start and one for the packing table.
    // The wait lets a pad be built and the guide move on before the next press.
    for (int press = 0; press < PRESSES; ++press) {
        game.Tap("DeveloperPanel/NextUnlock");
        game.RunFor(3);
    }
    EXPECT_TRUE(thirdTable->IsBuilt());
    EXPECT_TRUE(Guides().IsAt(GuideStep::PickUp_Coffee2)) << "the packing table stands";
    EXPECT_EQ(framesOnEmptyFloor, 0);
}

TEST_F(DeveloperPlay, SkippingRewardedAdsRewardsWithoutOneAndOutlastsARelaunch) {
    game.Tap("ToggleCheat");
    game.Tap("DeveloperPanel/NoRV");
    // Off is the state in which the advert is skipped, as the call after the relaunch shows.
    EXPECT_EQ(Hud().Labels().cheatNoRVText->Text(), "No RV - Off");
    game.Relaunch();
    EXPECT_EQ(Hud().Labels().cheatNoRVText->Text(), "No RV - Off");
    // Empty until the callback runs, so a callback that never came differs from one that came with
    // no reward. No frame passes before the check, so the answer must come within the call itself.
    std::optional<bool> rewarded;
    AdsHelper::RewardedVideo::Show("test", "", {&Runtime::Current(), [&](bool earned) { rewarded = earned; }});
    EXPECT_EQ(rewarded, true);
    EXPECT_FALSE(game.IsAdShowing());
}

TEST_F(DeveloperPlay, DebugToolsOpensTheMenuWhoseDebugToolsOpenTheConsole) {
    game.Tap("ToggleCheat");
    game.Tap("DeveloperPanel/DebugTools");
    CheatMenu& menu = *DeveloperCheats::Menu();
    ASSERT_TRUE(menu.IsCheatViewVisible());
    game.Tap("Debug Tools/Group");
    game.Tap("Runtime Debug Logger/Execute");
    ASSERT_TRUE(RuntimeDebugLogger::IsActive());
    EXPECT_TRUE(RuntimeDebugLogger::Current()->_view->IsConsoleVisible());
}

// Plays every item of the game's groups as the menu would, with both answers of a check box; the scenes stay shut.
void PlayEveryCheat(GameDriver& game) {
    CheatMenu& menu = *DeveloperCheats::Menu();
    // Must stay above the highest id in the menu, since items beyond it would be left out without
    // a word. Ids that hold no item are skipped.
    constexpr int MOST_ITEMS = 200;
    for (int id = 1; id < MOST_ITEMS; ++id) {
        const CheatItem* item = menu.Find(id);
        if (!item) continue;
        const CheatContext& cheat = item->CheatContext;
        // Nothing in this loop exercises these items, so a change to one of them needs a test of
        // its own.
        if (cheat.GroupName == "Scenes" || cheat.GroupName == CheatMenu::DEBUG_TOOLS_NAME ||
            cheat.Name == "Go to stage")
            continue;
        SCOPED_TRACE(cheat.GroupName + "/" + cheat.Name);
        switch (cheat.CheatType) {
            case E_CheatType::Button: cheat.OnClick(); break;
            case E_CheatType::CheckBox:
                cheat.OnToggle(true);
                cheat.OnToggle(false);
                break;
            case E_CheatType::InputField: cheat.OnInput("7"); break;
            case E_CheatType::Slider: cheat.OnSlide(0.5f); break;
            case E_CheatType::Label: cheat.OnUpdate(); break;
            // The first option always exists, since a dropdown without options is refused when it
            // is registered.
            case E_CheatType::Dropdown: cheat.OnSelect(0); break;
        }
        // Lets the effects play out within the item's trace, so that a failed check in these
        // frames names the cheat that caused it.
        game.RunFor(0.2f);
    }
    DeveloperCheats::InterstitialCheat();
    DeveloperCheats::NoAdsABCheat();
    game.RunFor(2);
}

TEST_F(Play, EveryCheatRunsOnTheFirstStageAndOnTheEventStage) {
    game.developer = true;
    game.Launch(saves::OpenForBusiness());
    DeveloperCheats::ShowCheatMenu();
    const std::vector<Ref<CheatGroupButton>> groups = game.FindAll<CheatGroupButton>();
    const auto staff =
        std::ranges::find_if(groups, [](const auto& group) { return group->gameObject->Name() == "Staff"; });
    ASSERT_NE(staff, groups.end());
    EXPECT_TRUE((*staff)->infoButton->gameObject->ActiveSelf()) << "a game group's description shows";
    const int level = Game().CurInstanceData().stageStarLevel;
    PlayEveryCheat(game);
    // Compared as greater only, because the whole set of cheats has run and the exact level does
    // not matter.
    EXPECT_GT(Game().CurInstanceData().stageStarLevel, level) << "the star bar was filled";

    DeveloperCheats::StageChangeCheat(StageManager::EVENT_STAGE_START_ID);
    // Waits for the loading to end as well, so that the second round of cheats does not start on a
    // stage half set up.
    game.RunUntil([] { return Game().IsEventStage() && !Game().isLoading; }, 30);
    EXPECT_EQ(Game().stageManager->opendedLastStageCheat, 1) << "an event stage is no main stage";
    PlayEveryCheat(game);
}

TEST_F(Play, TheStageCheatRaisesTheOpenedStagesAndNeverLowersThem) {
    game.developer = true;
    game.Launch(saves::AllBuilt());
    StageManager& stages = *Game().stageManager;
    stages.opendedLastStageCheat = 3;
    DeveloperCheats::StageChangeCheat(5);
    game.RunUntil([] { return Game().StageId() == 5 && !Game().isLoading; }, 30);
    // The field holds the stage's id plus one: going to 5 gives 6. Going to 2 would give 3, which
    // is less than 6 and so must leave the field as it was.
    EXPECT_EQ(stages.opendedLastStageCheat, 6);
    EXPECT_GE(stages.OpendedLastStage(), 6);
    DeveloperCheats::StageChangeCheat(2);
    game.RunUntil([] { return Game().StageId() == 2 && !Game().isLoading; }, 30);
    EXPECT_EQ(stages.opendedLastStageCheat, 6);
}

TEST_F(Play, TheDrawCheatsForceTheirGradesOnlyWhereStaffAreDrawn) {
    game.developer = true;
    game.Launch(saves::OpenForBusiness());
    const std::string before = StaffManager::GetUnlockStaffForAnalytics();
    DeveloperCheats::DrawCheat(0);
    DeveloperCheats::MultiDrawCheat(3);
    game.RunFor(1);
    EXPECT_EQ(StaffManager::GetUnlockStaffForAnalytics(), before) << "hired workers draw nobody";

    game.SetRemoteConfig(R"({"AB_DRAW": "1"})");
    // The remote value is set first, so that this launch starts with it and staff are drawn from
    // here on.
    game.Relaunch();
    const auto count = [](std::string_view grade) {
        const std::string staff = StaffManager::GetUnlockStaffForAnalytics();
        const size_t at = staff.find(std::string(grade) + ":");
        // Reads the number after the grade and its colon. With Epic:2 found at place 10, the
        // number starts at 10 + 4 + 1 = 15, and stoi stops at the first character that is no
        // digit. A grade that is not listed gives -1.
        return at == std::string::npos ? -1 : std::stoi(staff.substr(at + grade.size() + 1));
    };
    const int epic = count("Epic"), legend = count("Legend"), total = StaffManager::GetTotalDrawCount();
    // A draw takes a while to let the next one in.
    constexpr float DRAW_SECONDS = 5;
    DeveloperCheats::DrawCheat(0);
    game.RunFor(DRAW_SECONDS);
    // The argument picks the grade: 0 brings an Epic and 2 a Legend, as the counts below confirm.
    DeveloperCheats::DrawCheat(2);
    game.RunFor(DRAW_SECONDS);
    EXPECT_EQ(count("Epic"), epic + 1);
    EXPECT_EQ(count("Legend"), legend + 1);
    DeveloperCheats::MultiDrawCheat(4);
    game.RunFor(DRAW_SECONDS);
    // The two are the single draws above, so the refused multiple draw added nothing.
    EXPECT_EQ(StaffManager::GetTotalDrawCount(), total + 2) << "four is no count of a multiple draw";
}

}  // namespace

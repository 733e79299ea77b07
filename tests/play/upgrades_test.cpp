// Upgrades, type changes, star levels and the counter's tutorial, on the first stage.
#include <fmt/format.h>

#include <set>

#include "engine/animation/timeline.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_label.h"
#include "features/progression/counter_tutorial.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/star_level_manager.h"
#include "features/progression/tutorial_manager.h"
#include "framework/gameplay/text_helper.h"
#include "game/session/one_time_flags.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "save/instance_save_data.h"
#include "statics/locale.h"
#include "support/play.h"
#include "support/reward_track.h"
#include "support/saves.h"
#include "ui/hud/areas/cleaner_hud.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/currency/cost_text.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/star_progress_ui.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/kit/locale/font_manager.h"
#include "ui/kit/overlays/simple_toast_message.h"
#include "world/customers/dining/table.h"
#include "world/customers/phone_orders/phone_order_manager.h"
#include "world/customers/trouble_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/direction_manager.h"
#include "world/player/guide/guide_text.h"
#include "world/player/player.h"
#include "world/player/player_upgrade_area.h"
#include "world/player/screen/joystick.h"
#include "world/stations/kitchen/coffee_machine_node.h"
#include "world/stations/service/counter_node.h"
#include "world/upgrades/change_type.h"
#include "world/upgrades/district_area.h"
#include "world/upgrades/district_controller.h"
#include "world/upgrades/table_upgrade_area.h"
#include "world/upgrades/upgrade_ad_spot.h"
#include "world/upgrades/upgrade_area.h"
#include "world/upgrades/upgrade_object_view.h"
#include "world/zones/camera_side_reach.h"
#include "world/zones/pay_area.h"
#include "world/zones/table_area.h"

namespace {

using enum EUpgradeObjectView;
using testing::IsEmpty;

// A level's view comes by itself, once the player has had some play since the last screen.
constexpr float LEVEL_VIEW_SECONDS = PlayerAttention::PLAY_BETWEEN_SCREENS + 5;

// The steps after which these are on offer.
constexpr int SECOND_TABLE = 5, COUNTER_UPGRADE = 9, DRIVE_THRU = 12, MACHINE_UPGRADE = 14, TABLE_UPGRADE = 15;
constexpr int PLENTY = 100'000;

InstanceSaveData& Record() { return Game().CurInstanceData(); }
UpgradeObjectView& Popup() { return *Hud().upgradeObjectView; }

// What the money counter reads, and what it reads for an amount.
std::string CounterShows() { return Hud().Counters().itemCountText->Text(); }
std::string CountOf(int money) { return Common::Helper::GetCountText(static_cast<float>(money)); }

// Not faded as what a tutorial does not let the player press is.
bool LooksLive(const Ref<GameObject>& object) { return GroupState::At(*object->transform).alpha > 0.9f; }

class Upgrades : public Play {
protected:
    bool LooksLive(std::string_view path) { return ::LooksLive(game.FindByPath(path)); }
    static bool LooksLive(const Ref<GameObject>& object) { return ::LooksLive(object); }

    void Launch(int steps, int money = PLENTY, int jewels = 0) {
        game.Launch(saves::StepsDone(steps).WithoutGuide().WithMoney(money).WithJewels(jewels));
        game.RunFor(0.5f);
    }

    Ref<UpgradePad> PadOnOffer(EUpgradeObjectView kind) {
        for (const Ref<UpgradePad>& pad : game.FindAll<UpgradePad>())
            if (pad->Kind() == kind) return pad;
        return {};
    }

    void AwaitPopup() {
        game.RunUntil([] { return Popup().panel->ActiveSelf(); }, 10);
        game.RunFor(0.4f);
    }

    Ref<UpgradePad> Pay(EUpgradeObjectView kind) {
        const Ref<UpgradePad> pad = PadOnOffer(kind);
        game.StandOn(pad);
        AwaitPopup();
        return pad;
    }

    // The counter's grade, once its tutorial, which waits for the player to leave the controls alone, has begun.
    void PayTheCountersGrade() {
        Pay(COUNTER);
        game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::Counter); },
                      PlayerAttention::STANDING_STILL_SECONDS + 2);
        // A finger that lands as it comes still reaches the stick.
        game.RunFor(PlayerAttention::REACH_THROUGH_SECONDS + 0.2f);
    }

    // Declines the offer of each level-up and follows the reward track's tutorial, until the player can walk again.
    // Until the views and the lead that follow a level, which come by themselves after some play, have come and gone.
    void Settle() {
        // Each comes two minutes of play after the one before.
        const double start = Time::Now();
        constexpr float STEP = 0.05f;
        for (int calm = 0; calm < 10;) {
            ASSERT_LT(Time::Now() - start, 4 * PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF);
            if (StarLevelManager::IsOpenView()) game.Tap("StarLevelUpView/Close");
            reward_track::FollowTutorial(game);
            const bool isBusy = GameCamera().IsFocusing() || StarLevelManager::GetReservedViewCount() > 0 ||
                                TutorialManager::IsPlaying() || TutorialManager::WaitingCount() > 0;
            calm = isBusy ? 0 : calm + 1;
            game.RunFor(STEP);
        }
    }

    void ReachNextLevel() {
        const int missing = StarLevelHelper::GetNeedExp(0, Record().stageStarLevel) - Record().stageStarExp;
        StarLevelHelper::AcquireExp(missing, {});
    }
};

TEST_F(Upgrades, APaidGradeIsPreviewedAndThenWorksFaster) {
    Launch(MACHINE_UPGRADE, PLENTY, 7);
    const Ref<CoffeeMachine> machine = PadOnOffer(MACHINE)->FacilityTransform()->GetComponent<CoffeeMachine>();
    const int price = PadOnOffer(MACHINE)->TotalCount(), exp = Record().stageStarExp;
    const float delay = machine->GetDelayLevel();

    const Ref<UpgradePad> pad = Pay(MACHINE);
    EXPECT_EQ(game.Money(), PLENTY - price);
    EXPECT_EQ(Popup().levelText->Text(), "Level 2");
    EXPECT_EQ(Popup().slots[0].abilityText->Text(),
              "Speed <color=#059800>+25%</color>\nCapacity <color=#059800>+2</color>");
    EXPECT_THAT(game.TextFaults(), IsEmpty());
    // The open cards follow a change of language, there and back.
    FontManager::Instance().ChangeLanguage(SystemLanguage::Korean);
    EXPECT_THAT(Popup().slots[0].abilityText->Text(), testing::StartsWith("속도"));
    FontManager::Instance().ChangeLanguage(SystemLanguage::English);
    EXPECT_THAT(Popup().slots[0].abilityText->Text(), testing::StartsWith("Speed"));

    const Ref<MeshRenderer> model = machine->gradeObjects[1]->GetComponentInChildren<MeshRenderer>();
    const MeshPtr basic = model->mesh;
    game.Tap("Type2/Preview/Card");
    EXPECT_NE(model->mesh, basic);
    EXPECT_EQ(pad->CurType(), 0);

    game.Tap("Type2/Choose");
    EXPECT_EQ(Game().Wallets().UsableJewel(), 2);
    EXPECT_EQ(pad->CurType(), 2);
    EXPECT_LT(machine->GetDelayLevel(), delay);
    EXPECT_EQ(Record().stageStarExp, exp + StarLevelHelper::GetExp(EStarLevelFacilityType::Machine, false));
    EXPECT_FALSE(pad->gameObject->ActiveSelf());
    EXPECT_TRUE(Hud().leftButtons->ActiveSelf());

    game.Relaunch();
    game.RunFor(0.5f);
    EXPECT_EQ(game.Find<CoffeeMachineNode>()->GetNodeType(), 2);
    EXPECT_FALSE(PadOnOffer(MACHINE));
}

TEST_F(Upgrades, TheTutorialShowsEachTypeAndTheCounterGainsItsCashier) {
    Launch(COUNTER_UPGRADE);
    const Ref<Counter> counter = game.Find<CounterNode>()->counter;
    PayTheCountersGrade();
    EXPECT_THAT(Popup().slots[0].abilityText->Text(), testing::StartsWith("Hires an expert\n"));

    const std::string slots[] = {"Type0", "Type1", "Type2"};
    for (const std::string& slot : slots) {
        EXPECT_TRUE(TutorialManager::IsPlayingType(ETutorialType::Counter));
        EXPECT_TRUE(game.FindByPath(slot + "/TutorialHand")) << slot;
        EXPECT_EQ(game.CanTap("Type2/Preview/Card"), slot == "Type2");
        // The lifted slot's button answers; the others lie under the dim, and look so.
        for (const std::string& other : slots) {
            EXPECT_EQ(game.CanTap(other + "/Choose"), other == slot) << other;
            EXPECT_EQ(LooksLive(other + "/Choose"), other == slot) << other;
        }
        EXPECT_FALSE(Popup().closeButton->Interactable());
        EXPECT_FALSE(LooksLive(Popup().closeButton->gameObject));
        game.Tap(slot + "/Preview/Card");
        game.Step(3);
    }
    EXPECT_TRUE(TutorialManager::IsCompleteTutorial(ETutorialType::Counter));
    EXPECT_EQ(TutorialManager::WaitingCount(), 0);
    for (const std::string& slot : slots) EXPECT_TRUE(LooksLive(slot + "/Choose")) << slot << " after the tutorial";

    EXPECT_FALSE(counter->HasOwnWorker());
    game.Tap("Type0/Choose");
    EXPECT_TRUE(counter->HasOwnWorker());
    // The lead came by itself, and the level's view comes a spacing after it.
    game.RunUntil(StarLevelManager::IsOpenView, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + LEVEL_VIEW_SECONDS);
}

// The counter's grade opens its choice as soon as it is paid for, but the tutorial over it, which holds the chef under
// its dim, comes only once he has left the controls alone a while: a player who walks on at once, or after a short
// look, by a key or a drag, keeps his walk, which answers the choice; one who stands still gets the tutorial, which a
// steering key still walks him away from.
struct WalkingOn {
    const char* name;
    // After the pad took its last coin.
    float seconds;
    bool byKey;
};

void PrintTo(const WalkingOn& walk, std::ostream* out) { *out << walk.name; }

class WalkingOnFromTheCountersGrade : public Upgrades, public testing::WithParamInterface<WalkingOn> {};

TEST_P(WalkingOnFromTheCountersGrade, KeepsTheWalk) {
    const WalkingOn& walk = GetParam();
    Launch(COUNTER_UPGRADE);
    // The visits that the stage opens with, which wait for the stick to rest, have been.
    AwaitCalm();
    const Ref<UpgradePad> pad = PadOnOffer(COUNTER);
    game.StandOn(pad);
    game.RunUntil([&] { return pad->isUpgrade; }, 10);
    game.RunFor(walk.seconds);
    EXPECT_EQ(TutorialManager::IsPlayingType(ETutorialType::Counter),
              walk.seconds > PlayerAttention::STANDING_STILL_SECONDS)
        << "the tutorial came before the player had rested, or not once he had";
    const Vec3 from = CurPlayer().transform->Position();
    const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.75f);
    if (walk.byKey) {
        InputFeed::KeyDown(Key::A);
    } else {
        game.FingerDown(thumb);
        game.FingerMove(thumb + Vec2(-80, 0));
    }
    game.RunFor(1.5f);
    EXPECT_GT(Distance(CurPlayer().transform->Position(), from), 1) << "the walk was lost";
    EXPECT_FALSE(Popup().IsOpen()) << "the walk did not answer the choice";
    EXPECT_FALSE(TutorialManager::IsPlayingType(ETutorialType::Counter));
    if (walk.byKey)
        InputFeed::KeyUp(Key::A);
    else
        game.FingerUp();
}

INSTANTIATE_TEST_SUITE_P(Upgrades, WalkingOnFromTheCountersGrade,
                         testing::Values(WalkingOn{"KeyAsTheChoiceComes", 0.5f, true},
                                         WalkingOn{"DragAfterALook", 2.5f, false}, WalkingOn{"KeyAfterALook", 3, true},
                                         WalkingOn{"KeyUnderTheTutorial", PlayerAttention::STANDING_STILL_SECONDS + 3,
                                                   true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The counter's lead over the grade's choice comes by itself, and so only a spacing after the last that did, as a
// camera visit that took the view: it came 46 s after one.
TEST_F(Upgrades, TheCountersLeadWaitsOutTheSpacingAfterACameraVisit) {
    using namespace PlayerAttention;
    Launch(COUNTER_UPGRADE);
    AwaitCalm();
    const Ref<UpgradePad> pad = PadOnOffer(COUNTER);
    GameCamera().FocusByItself(Game().curStage->transform, {});
    ASSERT_TRUE(game.Eventually([] { return GameCamera().IsAway(); }, 30)) << "the camera did not visit";
    const double visitAt = Time::Now();
    ASSERT_TRUE(game.Eventually([] { return !IsScreenUp(); }, 30));
    game.RunFor(30);
    game.StandOn(pad);
    game.RunUntil([&] { return pad->isUpgrade; }, 10);
    const auto isLed = [] { return TutorialManager::IsPlayingType(ETutorialType::Counter); };
    EXPECT_FALSE(
        game.Eventually(isLed, static_cast<float>(PLAY_BETWEEN_SCREENS_BY_ITSELF - 1 - (Time::Now() - visitAt))))
        << "the lead came within the spacing after the visit";
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_TRUE(game.Eventually(isLed, STANDING_STILL_SECONDS + 2)) << "the lead did not come after the spacing";
}

// The player need not see all three types: the button of the one lifted chooses it, and the tutorial is over.
TEST_F(Upgrades, ChoosingDuringTheTutorialTakesThatTypeAndEndsIt) {
    Launch(COUNTER_UPGRADE);
    PayTheCountersGrade();
    game.Tap("Type0/Preview/Card");
    game.Step(3);
    ASSERT_TRUE(game.FindByPath("Type1/TutorialHand"));

    game.Tap("Type1/Choose");
    game.WatchAd();
    game.Step(3);
    EXPECT_EQ(game.Find<CounterNode>()->GetNodeType(), 1);
    EXPECT_TRUE(TutorialManager::IsCompleteTutorial(ETutorialType::Counter));
    EXPECT_EQ(TutorialManager::WaitingCount(), 0);
    EXPECT_FALSE(game.FindByPath("CounterTutorialView/Dim"));
    EXPECT_FALSE(Popup().panel->ActiveSelf());
    // The hand went with the tutorial: left on the card, it would point from every later grade's choice.
    for (const UpgradeObjectView::Slot& slot : Popup().slots)
        EXPECT_FALSE(slot.tutorialAnchor->FindDeep("TutorialHand"));
}

TEST_F(Upgrades, TheTutorialStepsAsideForTheSettingsAndComesBackAfterThem) {
    Launch(COUNTER_UPGRADE);
    PayTheCountersGrade();
    ASSERT_TRUE(TutorialManager::IsPlayingType(ETutorialType::Counter));
    const auto slotIsLifted = [&] { return Popup().slots[0].canvas->sortingOrder > TutorialManager::SORTING_ORDER; };
    ASSERT_TRUE(slotIsLifted());

    game.Tap("OpenSettings");
    game.Step(2);
    EXPECT_FALSE(slotIsLifted());
    EXPECT_FALSE(game.FindByPath("CounterTutorialView/Dim"));
    // The language list opens at the first tap, with nothing of the tutorial over it.
    game.Tap("Settings/Language");
    EXPECT_TRUE(game.Find<Dropdown>()->IsOpen());
    game.Find<Dropdown>()->Hide();
    game.Tap("Settings/Close");
    game.Step(2);
    EXPECT_TRUE(slotIsLifted());
    EXPECT_TRUE(game.FindByPath("CounterTutorialView/Dim"));
    game.Tap("Type0/Preview/Card");
    game.Step(3);
    EXPECT_TRUE(game.FindByPath("Type1/TutorialHand"));
}

TEST_F(Upgrades, ATutorialWithoutAViewIsGivenUp) {
    Launch(COUNTER_UPGRADE);
    Resources::AddTemplate(CounterTutorial::PREFAB_PATH,
                           [](Ref<Transform> parent) { return GameObject::Create("Empty", parent); });
    ASSERT_TRUE(TutorialManager::Start(ETutorialType::Counter));
    // Away from the grade's choice, it comes by itself.
    game.RunUntil([] { return TutorialManager::WaitingCount() == 0; }, PlayerAttention::PLAY_BETWEEN_SCREENS + 5);

    EXPECT_EQ(game.log.TakeErrors("[CounterTutorial.CreateView]"), 1);
    game.log.TakeErrors("TutorialView");
    EXPECT_TRUE(GameCamera().EnableFocus());
    EXPECT_EQ(TutorialManager::WaitingCount(), 0);
    EXPECT_TRUE(TutorialManager::IsEnableTutorial(ETutorialType::Counter));
}

TEST_F(Upgrades, AGradeThatIsNotChosenTakesTypeZeroOnce) {
    const std::pair<const char*, std::function<void(const Ref<UpgradePad>&)>> endings[] = {
        {"closed",
         [&](auto&) {
             AwaitPopup();
             game.Tap("Type2/Preview/Card");
             game.Tap("UpgradePopup/Close");
         }},
        {"deselected while it shows",
         [&](auto& pad) {
             AwaitPopup();
             Popup().Deselect(pad);
             game.Tap("Type0/Choose");
         }},
        {"deselected while it waits",
         [&](auto& pad) {
             game.RunUntil([] { return Popup().IsOpen(); });
             Popup().Deselect(pad);
             game.Step(3);
         }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        Launch(MACHINE_UPGRADE);
        const Ref<UpgradeArea> pad = PadOnOffer(MACHINE).As<UpgradeArea>();
        pad->node->upgradeCount = 2;
        game.StandOn(pad);
        end(pad);

        EXPECT_FALSE(Popup().IsOpen() || Popup().IsActiveAnyone());
        EXPECT_EQ(pad->Grade(), 1);
        EXPECT_EQ(pad->CurType(), 0);
        EXPECT_EQ(pad->node->upgradeCount, 1);
        EXPECT_TRUE(pad->upgradeAreaObject->ActiveInHierarchy());
        EXPECT_EQ(pad->RemainingCount(), pad->node->GetUpgradableObject()->levelCost[2].cost[0].itemCount);
        game.Quit();
    }
}

// The grade's choice is a sheet at the foot of the screen that leaves the stick free above it. A drag there walks the
// chef away from it, answering it as its close button does; left open, it held the camera at the facility, the drag
// moved nothing, and no pad paid until it had its answer.
TEST_F(Upgrades, ADragAboveAGradesChoiceWalksAwayFromItAndTheNextGradesPadPays) {
    Launch(MACHINE_UPGRADE);
    const Ref<UpgradeArea> pad = PadOnOffer(MACHINE).As<UpgradeArea>();
    pad->node->upgradeCount = 2;
    game.StandOn(pad);
    AwaitPopup();
    const Vec3 start = CurPlayer().transform->Position();
    const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.75f);
    ASSERT_EQ(EventSystem::PressTargetAt(thumb), Stick().gameObject);
    game.FingerDown(thumb);
    game.FingerMove(thumb + Vec2(-40, 0));
    // The camera comes back from the facility, and on from the visits that follow a grade, before he walks.
    game.RunFor(4);
    game.FingerUp();
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_EQ(pad->Grade(), 1);
    EXPECT_EQ(pad->CurType(), 0);
    EXPECT_GT(Distance(CurPlayer().transform->Position(), start), 0.5f) << "the drag walked nowhere";

    Settle();
    // The grade's level offers the segway.
    for (const Ref<Button>& button : game.FindAll<Button>())
        if (button->gameObject->Path().ends_with("/Close") && game.CanTap(button)) game.Tap(button);
    const int money = game.Money();
    game.StandOn(pad);
    game.RunFor(1);
    EXPECT_LT(game.Money(), money) << "the next grade's pad took nothing";
}

// A grade's choice comes about a second after the chef stops on its pad, as the last coin lands, when a player who has
// paid may be looking elsewhere: a drag that he then begins where his thumb rests, over the sheet's buttons, walks the
// chef on and answers the choice as its close button does. It took the drag, and the chef stood. The sheet lies where
// the thumb rests, so a drag begun on its paid choices' buttons, an ad's and the jewels', walks him on just so once he
// has touched the sheet, and neither starts the ad nor takes a jewel: only a tap is the buttons'.
TEST_F(Upgrades, ADragBegunOnAGradesChoiceWalksOnAndTakesNothing) {
    const struct {
        const char* name;
        const char* landsOn;
        bool isTouchedFirst;
    } drags[] = {{"on the free type's button", "Type0/Choose", false},
                 {"on a type's card", "Type1/Preview/Card", false},
                 {"after a tap on a card", "Type0/Choose", true},
                 {"on the ad's button after a tap on a card", "Type1/Choose", true},
                 {"on the jewels' button after a tap on a card", "Type2/Choose", true}};
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.name);
        Launch(TABLE_UPGRADE, PLENTY, 7);
        AwaitCalm();
        const Ref<UpgradePad> pad = PadOnOffer(TABLE);
        ASSERT_TRUE(pad);
        game.StandOn(pad);
        game.RunUntil([] { return Popup().panel->ActiveSelf(); }, 10);
        // A look at the screen.
        game.RunFor(1);
        if (drag.isTouchedFirst) game.Tap("Type2/Preview/Card");
        const Vec3 from = CurPlayer().transform->Position();
        const int jewels = Game().Wallets().UsableJewel();
        const Vec2 thumb = RectOf(*game.FindByPath(drag.landsOn))->ScreenCenter();
        game.FingerDown(thumb);
        for (int step = 1; step <= 8; ++step) game.FingerMove(thumb + Vec2(-10.f * step, 0));
        game.RunFor(1.5f);
        EXPECT_FALSE(RewardedAd::IsRunning()) << "the drag started an ad";
        game.FingerUp();
        EXPECT_GT(Distance(CurPlayer().transform->Position(), from), 1) << "the choice took the drag";
        EXPECT_FALSE(Popup().IsOpen());
        EXPECT_EQ(pad->CurType(), 0);
        EXPECT_EQ(Game().Wallets().UsableJewel(), jewels);
        game.Quit();
    }
}

// A tap on a type's button as the choice comes, in the moment in which a finger that lands anywhere else still reaches
// the chef, takes that type. The stick took the press, and the finger's wobble walked the choice away in its first
// style.
TEST_F(Upgrades, ATapOnATypeAsAGradesChoiceComesTakesThatType) {
    Launch(TABLE_UPGRADE, PLENTY, 10);
    AwaitCalm();
    const Ref<UpgradePad> pad = PadOnOffer(TABLE);
    game.StandOn(pad);
    game.RunUntil([] { return Popup().panel->ActiveSelf(); }, 10);
    game.Step(6);
    const Vec2 at = RectOf(*game.FindByPath("Type2/Choose"))->ScreenCenter();
    game.FingerDown(at);
    game.FingerMove(at + Vec2(3, 2));
    game.FingerUp();
    game.RunFor(0.5f);
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_EQ(pad->CurType(), 2) << "the tap did not take the type that it chose";
}

// A grade's choice that the player's walk answers for him, as he drags on or walks away from the facility while the
// choice waits, tells him that the grade has taken its first style and where he may pick another: the sheet went under
// the walk and the grade with it, unseen. What he answers himself, by a type's button or the close button, says
// nothing.
TEST_F(Upgrades, AGradesChoiceThatAWalkAnswersSaysWhichStyleTheGradeKept) {
    Vec2 thumb;
    const struct {
        const char* name;
        std::function<void(const Ref<UpgradePad>&)> end;
        bool isTold;
    } endings[] = {
        {"dragged on from",
         [&](auto&) {
             AwaitPopup();
             game.FingerDown(thumb);
             game.FingerMove(thumb + Vec2(-40, 0));
             game.RunUntil([] { return !Popup().IsOpen(); }, 5);
             game.FingerUp();
         },
         true},
        {"walked away from while it waits",
         [&](auto& pad) {
             game.RunUntil([] { return Popup().IsOpen(); });
             Popup().Deselect(pad);
             game.Step(3);
         },
         true},
        {"closed",
         [&](auto&) {
             AwaitPopup();
             game.Tap("UpgradePopup/Close");
         },
         false},
        {"chosen",
         [&](auto&) {
             AwaitPopup();
             game.Tap("Type0/Choose");
         },
         false},
    };
    for (const auto& [name, end, isTold] : endings) {
        SCOPED_TRACE(name);
        Launch(MACHINE_UPGRADE);
        thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.75f);
        const Ref<UpgradePad> pad = PadOnOffer(MACHINE);
        game.StandOn(pad);
        end(pad);
        ASSERT_FALSE(Popup().IsOpen());
        EXPECT_EQ(pad->CurType(), 0);
        const Ref<SimpleToastMessageItemView> toast = game.Find<SimpleToastMessageItemView>();
        const bool isShown = toast && toast->gameObject->ActiveInHierarchy() &&
                             toast->tmpMessage->Text() == Statics::ExtensionMethod::Locale("UPGRADE_KEPT_STYLE");
        EXPECT_EQ(isShown, isTold) << (isTold ? "the player was not told" : "told of a choice of his own");
        game.Quit();
    }
}

// That word stands clear of what the player reads and presses at the top of the screen, in an upright and in a wide
// window: it lay over the jewels' and tokens' counters and the share button.
TEST_F(Upgrades, TheWordOfAKeptStyleLeavesTheCountersAndTheButtonsInSight) {
    for (const glm::ivec2& shape : {glm::ivec2{720, 1280}, glm::ivec2{1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        game.screenSize = shape;
        Launch(MACHINE_UPGRADE);
        const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.75f);
        game.StandOn(PadOnOffer(MACHINE));
        AwaitPopup();
        game.FingerDown(thumb);
        game.FingerMove(thumb + Vec2(-40, 0));
        game.RunUntil([] { return !Popup().IsOpen(); }, 5);
        game.FingerUp();
        // Risen to where it stays.
        game.RunFor(0.5f);
        const Ref<SimpleToastMessageItemView> toast = game.Find<SimpleToastMessageItemView>();
        ASSERT_TRUE(toast && toast->canvasGroup->alpha == 1);
        const Rect strip = OnScreen(toast->gameObject);
        // The guide's hint finds a place of its own beside the chef.
        const Ref<Transform> hint = Hud().guideText->transform;
        std::vector<Ref<GameObject>> beneath{Hud().jewelBox, Hud().tokenBox};
        const GameObject& top = *Hud().uiCanvasTransform->gameObject;
        for (const Ref<Button>& button : top.GetComponentsInChildren<Button>()) beneath.push_back(button->gameObject);
        for (const Ref<TextLabel>& label : top.GetComponentsInChildren<TextLabel>())
            if (!label->Text().empty() && !label->transform->IsChildOf(*hint)) beneath.push_back(label->gameObject);
        for (const Ref<GameObject>& under : beneath)
            if (under && under->ActiveInHierarchy() && OnScreen(under).Overlaps(strip))
                ADD_FAILURE() << "over " << under->transform->Parent()->Name() << "/" << under->Name();
        game.Quit();
    }
}

// A push held from before the choice opens, as the grade is paid for, leaves it open for the player to see while it
// walks him less than a metre from where the choice found him; once he has let go, the next push answers it.
TEST_F(Upgrades, APushHeldFromBeforeAGradesChoiceLeavesItOpenUntilThePlayerPushesAgain) {
    Launch(MACHINE_UPGRADE);
    const Ref<UpgradeArea> pad = PadOnOffer(MACHINE).As<UpgradeArea>();
    pad->node->upgradeCount = 2;
    game.StandOn(pad);
    game.RunUntil([&] { return pad->isUpgrade; }, 10);
    const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.75f);
    const auto push = [&] {
        game.FingerDown(thumb);
        game.FingerMove(thumb + Vec2(-40, 0));
    };
    push();
    game.RunUntil([] { return Popup().panel->ActiveSelf(); }, 10);
    const Vec3 found = CurPlayer().transform->Position();
    game.Step(2);
    EXPECT_TRUE(Popup().IsOpen()) << "the push from before answered it unseen";
    game.FingerUp();
    game.Step(2);
    ASSERT_LT(Distance(CurPlayer().transform->Position(), found), 1);
    EXPECT_TRUE(Popup().IsOpen());
    push();
    game.RunFor(0.5f);
    game.FingerUp();
    EXPECT_FALSE(Popup().IsOpen());
}

// How the chef comes to stand on the machine's upgrade pad, from its side towards the camera. A player who let go in
// the frame after the step that carried him onto its edge was taken for one put down on it, and then it paid nothing
// wherever on it he walked until he stepped off. One who brings him to rest with the thumb still on the stick, while a
// visit waits for that thumb to lift, is paid all the same, and so is one who steers onto it through a visit that then
// comes back to him: it pays once the camera is back.
enum class Way { LetsGoAsHeStepsOn, PutDownThenWalksToTheMiddle, RestsWhileAVisitWaits, StepsOnAsAVisitComesBack };

std::string WayName(Way way) {
    constexpr std::array names{"LetsGoAsHeStepsOn", "PutDownThenWalksToTheMiddle", "RestsWhileAVisitWaits",
                               "StepsOnAsAVisitComesBack"};
    return names.at(static_cast<size_t>(way));
}

class ComingToRest : public Upgrades, public testing::WithParamInterface<Way> {};

TEST_P(ComingToRest, APadPaysWhereverTheChefComesToRestOnIt) {
    Launch(MACHINE_UPGRADE);
    const Ref<UpgradePad> pad = PadOnOffer(MACHINE);
    const Bounds bounds = pad->createCollider->WorldBounds();
    const Vec3 middle = WithY(bounds.Center(), 0);
    const Vec3 towards = -Normalized(WithY(GameCamera().camera->transform->Forward(), 0));
    const Ref<CapsuleCollider> body = CurPlayer().GetComponent<CapsuleCollider>();
    const auto isOn = [&] { return pad->createCollider->Touches(body->WorldSolid()); };
    const auto isAtTheMiddle = [&] { return Distance(WithY(CurPlayer().transform->Position(), 0), middle) < 0.2f; };
    const float reach = Length(WithY(bounds.Size(), 0)) / 2 + body->radius;
    // He comes from beyond where it reaches for a chef who heads onto it.
    const auto& trigger = dynamic_cast<const PadTrigger&>(*pad->createCollider);
    game.WalkTo(middle + towards * (reach + trigger.headedFor.reach + 0.5f));
    game.RunFor(0.5f);
    ASSERT_FALSE(isOn()) << "he starts on it";

    switch (GetParam()) {
        case Way::LetsGoAsHeStepsOn: game.SteerUntil(middle, isOn); break;
        case Way::PutDownThenWalksToTheMiddle:
            CurPlayer().thisAgent->SetEnabled(false);
            CurPlayer().transform->SetPosition(middle + towards * (reach - 0.3f));
            CurPlayer().thisAgent->SetEnabled(true);
            ASSERT_TRUE(isOn());
            game.RunFor(1);
            ASSERT_EQ(game.Money(), PLENTY) << "a chef put down on it paid";
            game.SteerUntil(middle, isAtTheMiddle);
            break;
        case Way::RestsWhileAVisitWaits:
            game.SteerUntil(middle, isAtTheMiddle, false);
            GameCamera().Focus(Game().Objects().zoneTableAreas[0].at(0)->transform, {.focusTime = 1});
            // The thumb goes back to where it landed, and stays there.
            game.FingerMove(game.StickPush(Vec2(0)));
            EXPECT_TRUE(game.Eventually([&] { return game.Money() < PLENTY; }, 1))
                << "he rests on it, and it pays nothing";
            EXPECT_FALSE(GameCamera().IsAway()) << "the camera left him under the thumb";
            game.FingerUp();
            ASSERT_TRUE(game.Eventually([] { return GameCamera().IsAway(); }, 2));
            break;
        case Way::StepsOnAsAVisitComesBack: {
            const Ref<Transform> faraway = GameObject::Create("Visited")->transform;
            faraway->SetPosition(middle + Vec3(40, 0, 0));
            GameCamera().Focus(faraway, {.focusTime = 3});
            ASSERT_TRUE(game.Eventually([] { return GameCamera().IsAway(); }, 2));
            game.SteerUntil(middle, isOn);
            ASSERT_TRUE(GameCamera().IsAway()) << "the camera was back before he stepped onto the pad";
            ASSERT_FALSE(GameCamera().HoldsThePlayer());
            EXPECT_EQ(game.Money(), PLENTY) << "it paid while the camera was away";
            game.RunUntil([] { return !GameCamera().IsAway(); }, 5);
            break;
        }
    }
    EXPECT_TRUE(game.Eventually([&] { return game.Money() < PLENTY; }, 1)) << "he stands on it, and it pays nothing";
}

INSTANTIATE_TEST_SUITE_P(Upgrades, ComingToRest,
                         testing::Values(Way::LetsGoAsHeStepsOn, Way::PutDownThenWalksToTheMiddle,
                                         Way::RestsWhileAVisitWaits, Way::StepsOnAsAVisitComesBack),
                         [](const testing::TestParamInfo<Way>& info) { return WayName(info.param); });

// A chef who walks across a pad without letting go of the stick, whichever way he crosses it, with a thumb or a key,
// pays nothing: only one who stands on it pays. He lets go a stride past it, heading away.
TEST_F(Upgrades, AChefWhoOnlyCrossesAPadPaysNothing) {
    Launch(COUNTER_UPGRADE);
    const Ref<UpgradePad> pad = PadOnOffer(COUNTER);
    ASSERT_TRUE(pad);
    const Vec3 middle = WithY(pad->createCollider->WorldBounds().Center(), 0);
    const float reach = Length(WithY(pad->createCollider->WorldBounds().Size(), 0)) / 2 + 0.8f;
    const Vec3 towards = -Normalized(WithY(GameCamera().camera->transform->Forward(), 0));
    const Vec3 left = glm::cross(towards, Vec::UP);
    const auto isPast = [&](Vec3 way) {
        return glm::dot(WithY(CurPlayer().transform->Position(), 0) - middle, way) >= reach;
    };
    // The way across, and the key that pushes that way, or none for a thumb.
    std::vector<std::pair<Vec3, std::optional<Key>>> crossings{
        {towards, {}}, {-towards, {}}, {left, {}}, {Normalized(towards - left), {}}};
    for (const auto& [key, stick] :
         {std::pair{Key::W, Vec::FORWARD}, {Key::S, -Vec::FORWARD}, {Key::D, Vec::RIGHT}, {Key::A, -Vec::RIGHT}})
        crossings.emplace_back(Euler(0, GameCamera().GetRotation().y, 0) * stick, key);
    int crossed = 0;
    for (const auto& [way, key] : crossings) {
        // Only where the floor runs straight across it.
        const NavMeshPath line = NavMesh::CalculatePath(middle - way * reach, middle + way * (reach + 0.3f));
        if (line.status != NavMeshPathStatus::Complete || line.corners.size() > 2) continue;
        ++crossed;
        game.WalkTo(middle - way * reach);
        game.RunFor(0.5f);
        const int money = game.Money();
        bool wasOn = false;
        if (key) InputFeed::KeyDown(*key);
        const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.75f);
        if (!key) game.FingerDown(thumb);
        const std::string what =
            fmt::format("crossing it along ({:.2f}, {:.2f}){}", way.x, way.z, key ? " by a key" : "");
        for (int frames = 0; !isPast(way); ++frames) {
            ASSERT_LT(frames, 600) << what << ", he did not get across";
            wasOn |= pad->enterPlayer;
            const Vec3 ahead = Euler(0, -GameCamera().GetRotation().y, 0) *
                               Normalized(middle + way * (reach + 2) - WithY(CurPlayer().transform->Position(), 0));
            if (key) {
                game.Step();
            } else {
                game.FingerMove(game.StickPush(Vec2(ahead.x, ahead.z) * Stick().background->Size() * 0.5f));
            }
        }
        key ? InputFeed::KeyUp(*key) : game.FingerUp();
        game.RunFor(1);
        EXPECT_TRUE(wasOn) << what << ", he was never on it";
        EXPECT_EQ(game.Money(), money) << what;
    }
    EXPECT_GE(crossed, 4);
}

// The pad keeps the player who could not pay it off; what a pile beside it pays into his wallet meanwhile goes in.
TEST_F(Upgrades, AnUpgradePadTakesTheMoneyThatComesWhileThePlayerRestsOnIt) {
    Launch(MACHINE_UPGRADE, 0);
    const Ref<UpgradePad> pad = PadOnOffer(MACHINE);
    game.StandOn(pad);
    game.RunFor(1);
    ASSERT_TRUE(pad->enterPlayer);
    ASSERT_EQ(pad->RemainingCount(), pad->TotalCount());

    Game().Wallets().AddMoneyWithSave(pad->TotalCount() + 5, false, {}, false);
    EXPECT_TRUE(game.Eventually([&] { return pad->isUpgrade; }, 2)) << "he holds its price, and it takes nothing";
    EXPECT_EQ(game.Money(), 5);
}

TEST_F(Upgrades, APartPaymentSurvivesARestartAndItsLastCoinCompletesIt) {
    Launch(MACHINE_UPGRADE, 0);
    Game().Wallets().SetMoney(PadOnOffer(MACHINE)->TotalCount() - 1);
    game.StandOn(PadOnOffer(MACHINE));
    game.RunUntil([&] { return game.Money() == 0; });
    game.RunFor(0.5f);
    // Off the pad onto the open kitchen floor, clear of the machine's mark.
    game.WalkTo(PadOnOffer(MACHINE)->transform->Position() + Vec3(-3, 0, -1.5f));

    game.Relaunch();
    game.RunFor(0.5f);
    ASSERT_EQ(PadOnOffer(MACHINE)->priceText->Text(), "1");
    Game().Wallets().SetMoney(1);
    EXPECT_EQ(Pay(MACHINE)->Grade(), 1);
}

TEST_F(Upgrades, APadSwitchedOffWhileItsLastCoinFliesStillCompletes) {
    Launch(MACHINE_UPGRADE);
    const Ref<UpgradePad> pad = PadOnOffer(MACHINE);
    game.StandOn(pad);
    game.RunUntil([&] { return pad->IsPaidOff(); }, 10);
    pad->gameObject->SetActive(false);

    AwaitPopup();
    EXPECT_EQ(pad->Grade(), 1);
    game.Tap("Type0/Choose");
    EXPECT_EQ(game.Find<CoffeeMachineNode>()->GetNodeType(), 0);
    EXPECT_FALSE(Popup().IsOpen() || pad->isUpgrade);
}

// Until it goes, a paid pad shows what is left of the price that it took, for the counter with its cashier as for the
// machine: the next grade's price came onto it under the chef for a moment, as if he still owed that.
TEST_F(Upgrades, APaidPadNeverShowsTheNextGradesPrice) {
    for (const EUpgradeObjectView kind : {COUNTER, MACHINE}) {
        SCOPED_TRACE(EnumName(kind));
        Launch(kind == COUNTER ? COUNTER_UPGRADE : MACHINE_UPGRADE);
        const Ref<UpgradePad> pad = PadOnOffer(kind);
        std::set<std::string> shown;
        game.StandOn(pad);
        for (int frame = 0; frame < 600 && !Popup().panel->ActiveSelf(); ++frame, game.Step())
            if (pad->priceText->gameObject->ActiveInHierarchy()) shown.insert(pad->priceText->Text());
        ASSERT_TRUE(Popup().panel->ActiveSelf());
        const std::string next = GetCreateCostText(pad->curCost);
        EXPECT_FALSE(shown.contains(next)) << next;
        game.Quit();
    }
}

// A grade's choice answers the player's own step, and opens while he still stands beside the facility: the levels'
// views that wait in line for him to stand still wait for it. Held back behind them, it came over a neighbouring pad
// once he had walked on, or over the upgrade office's panel, where the bot stood waiting for good.
TEST_F(Upgrades, AGradesChoiceOpensAtOnceBeforeTheLevelsViewsThatWaitInLine) {
    Launch(MACHINE_UPGRADE);
    ReachNextLevel();
    ReachNextLevel();
    ASSERT_GE(StarLevelManager::GetReservedViewCount(), 2);
    const Ref<UpgradePad> pad = PadOnOffer(MACHINE);
    game.StandOn(pad);
    game.RunUntil([&] { return pad->isUpgrade; }, 10);
    EXPECT_TRUE(game.Eventually([] { return Popup().panel->ActiveSelf(); }, 1)) << "the choice waited";
    EXPECT_FALSE(StarLevelManager::IsOpenView());
    EXPECT_GE(StarLevelManager::GetReservedViewCount(), 2);
}

// A push held from before the choice leaves it open only while the chef stays beside the facility: a pad beside it that
// the push walks him onto within that metre, as the upgrade office's mat once he stops on it, answers it, or the sheet
// would lie over the pad that he stands on.
TEST_F(Upgrades, APadThatAPushFromBeforeWalksTheChefOntoAnswersAGradesChoice) {
    Launch(MACHINE_UPGRADE);
    // The visit that the stage opens with, which waits for the thumb to lift, has been: the mat takes nobody while the
    // camera is away.
    AwaitCalm();
    const Ref<UpgradePad> pad = PadOnOffer(MACHINE);
    game.StandOn(pad);
    game.RunUntil([&] { return pad->isUpgrade; }, 10);
    const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.75f);
    game.FingerDown(thumb);
    game.FingerMove(thumb + Vec2(-40, 0));
    game.RunUntil([] { return Popup().panel->ActiveSelf(); }, 10);
    const Vec3 found = CurPlayer().transform->Position();
    const Ref<PlayerUpgradeArea> office = game.Find<PlayerUpgradeArea>();
    office->transform->SetPosition(WithY(found, office->transform->Position().y));
    // The mat takes him once he lets go of the stick on it.
    game.Step(1);
    game.FingerUp();
    game.RunUntil([] { return Hud().IsUpgradePanelOpen(); }, 2);
    game.Step(1);
    ASSERT_LT(Distance(CurPlayer().transform->Position(), found), 1);
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_EQ(pad->Grade(), 1);
    EXPECT_EQ(pad->CurType(), 0);
}

TEST_F(Upgrades, APadKeepsItsMoneyWhileItemsAreOwed) {
    Launch(MACHINE_UPGRADE);
    const Ref<UpgradeArea> pad = PadOnOffer(MACHINE).As<UpgradeArea>();
    pad->node->GetUpgradableObject()->levelCost[1].cost = {{ItemType::Money, 10}, {ItemType::EmptyCup, 2}};
    pad->PriceSetting();
    game.StandOn(pad);
    game.RunFor(3);

    EXPECT_EQ(game.Money(), PLENTY - 10);
    EXPECT_EQ(pad->RemainingCount(), 2);
    EXPECT_TRUE(pad->enterPlayer);
}

TEST_F(Upgrades, AnAdPadTakesJewelsAndTheTableChangesItsTypeLater) {
    Launch(TABLE_UPGRADE, 0, 8);
    // The first VIP would draw the camera away, and the arrow takes no tap meanwhile.
    OneTimeFlags::VIPCustomerGuide.Set();
    OneTimeFlags::VIPCarGuide.Set();
    const Ref<UpgradePad> pad = PadOnOffer(TABLE);
    game.WalkTo(pad->transform->Position() + Vec3(-2, 0, 0));
    pad->ChangeADArea();
    game.StandOn(pad->adSpot);
    AwaitPopup();
    EXPECT_EQ(pad->Grade(), 1);
    EXPECT_FALSE(pad->isADArea);
    const int level = Record().stageStarLevel;
    game.Tap("Type0/Choose");
    Settle();
    ASSERT_EQ(Record().stageStarLevel, level);
    EXPECT_EQ(Game().Wallets().Jewel(), 5);

    const Ref<ChangeTypeUI> arrow = pad->FacilityTransform()->GetComponentInChildren<ChangeTypeUI>(true);
    // Stepped onto as a visit comes back to the chef who walks on through it, it shows its arrow once the camera is
    // back, as it does for one who steps onto it with the camera home.
    game.WalkTo(pad->transform->Position() + Vec3(-2, 0, 0));
    ASSERT_FALSE(arrow->gameObject->ActiveSelf());
    const Ref<Transform> faraway = GameObject::Create("Visited")->transform;
    faraway->SetPosition(pad->transform->Position() + Vec3(40, 0, 0));
    GameCamera().Focus(faraway, {.focusTime = 3, .backTime = 2});
    ASSERT_TRUE(game.Eventually([] { return GameCamera().IsAway(); }, 2));
    const Vec3 onIt = pad->transform->Position() + Vec3(0.5f, 0, 0);
    game.SteerUntil(onIt, [&] { return Distance(WithY(CurPlayer().transform->Position(), 0), WithY(onIt, 0)) < 0.2f; });
    ASSERT_TRUE(GameCamera().IsAway()) << "the camera was back before he stepped onto it";
    game.RunUntil([] { return !GameCamera().IsAway(); }, 5);
    EXPECT_TRUE(game.Eventually([&] { return arrow->gameObject->ActiveSelf(); }, 1))
        << "stepped onto as the camera came back, it showed no arrow";
    Settle();
    const auto comeBack = [&] {
        game.WalkTo(pad->transform->Position() + Vec3(-2, 0, 0));
        EXPECT_FALSE(arrow->gameObject->ActiveSelf());
        game.WalkTo(pad->transform->Position() + Vec3(0.5f, 0, 0));
        Settle();
    };
    comeBack();
    game.TapWorld(arrow->transform->Position());
    AwaitPopup();
    game.Tap("Type1/Preview/Card");
    game.Tap("UpgradePopup/Close");
    EXPECT_EQ(pad->CurType(), 0);
    Settle();

    comeBack();
    game.TapWorld(arrow->transform->Position());
    AwaitPopup();
    const int exp = Record().stageStarExp;
    game.Tap("Type2/Choose");
    EXPECT_EQ(pad->CurType(), 2);
    EXPECT_EQ(Record().stageStarExp, exp + 1);
    EXPECT_EQ(pad.As<TableUpgradeArea>()->tableArea->table->purchasedType, (std::vector{0, 2}));
    Settle();
    comeBack();
    EXPECT_FALSE(arrow->gameObject->ActiveSelf());
}

// The "x2" tag on each doubling button of an open level-up screen stands well clear of the rewards drawn above it,
// by as much as its own height, where it nearly touched the chest of jewels; nor does it touch the claim button.
void ExpectTheDoublingTagsClear(GameDriver& game) {
    const Ref<GameObject> rewards = game.FindByPath("StarLevelUpView/Currencies");
    ASSERT_TRUE(rewards);
    float rewardsFoot = std::numeric_limits<float>::max();
    for (const Ref<Graphic>& drawn : rewards->GetComponentsInChildren<Graphic>())
        if (drawn->IsEnabled() && drawn->gameObject->ActiveInHierarchy())
            rewardsFoot = std::min(rewardsFoot, OnScreen(drawn->gameObject).Min().y);
    const Ref<GameObject> claim = game.FindByPath("StarLevelUpView/Close");
    int tags = 0;
    for (const char* button : {"StarLevelUpView/Get", "StarLevelUpView/Jewel", "StarLevelUpView/Ad"}) {
        const Ref<GameObject> found = game.FindByPath(button);
        if (!found || !found->ActiveInHierarchy()) continue;
        const Ref<GameObject> tag = game.FindByPath(std::string(button) + "/Tag");
        ASSERT_TRUE(tag) << button;
        ++tags;
        const Rect drawn = OnScreen(tag);
        EXPECT_GE(rewardsFoot - drawn.Max().y, drawn.height) << button;
        if (claim && claim->ActiveInHierarchy()) EXPECT_FALSE(drawn.Overlaps(OnScreen(claim))) << button;
    }
    EXPECT_GT(tags, 0);
}

// The very first level's only button doubles its currencies for free, and a walk through its view claims it as that
// button does, the doubled money in the counter at once: walked through, its +30 stayed out of sight and out of reach.
TEST_F(Upgrades, BuildingRaisesTheBarAndTheFirstLevelPaysDoubleAndUnlocksADistrict) {
    for (const bool isWalkedThrough : {false, true}) {
        SCOPED_TRACE(isWalkedThrough ? "walked through" : "its button pressed");
        Launch(SECOND_TABLE);
        EXPECT_EQ(Hud().progressUI->TMP_Exp->Text(), "9/11");
        const Ref<TableArea> table = Game().curStage->stageObjects[0].tableAreas.at(1);
        const Ref<DistrictArea> district = Game().curStage->districtController->districtAreas.at(0);
        const int price = table->TotalCount();
        const auto [money, jewels] = StarLevelHelper::GetCurrencyReward(0, 1);

        game.StandOn(table);
        game.RunUntil(StarLevelManager::IsOpenView, LEVEL_VIEW_SECONDS + 5);
        game.RunFor(1.5f);
        EXPECT_EQ(Hud().progressUI->TMP_Exp->Text(), "11/19");
        EXPECT_EQ(district->State(), EDistrictAreaState::UnLock) << "the level is reached, though its screen is open";
        EXPECT_FALSE(game.CanTap("StarLevelUpView/Close"));
        EXPECT_THAT(game.TextFaults(), IsEmpty());
        ExpectTheDoublingTagsClear(game);

        if (isWalkedThrough) {
            InputFeed::KeyDown(Key::Right);
            game.RunFor(0.3f);
            InputFeed::KeyUp(Key::Right);
            game.Step(2);
            ASSERT_FALSE(StarLevelManager::IsOpenView()) << "the walk left it standing";
        } else {
            game.Tap("StarLevelUpView/Get");
        }
        const int paid = PLENTY - price + 2 * money.value;
        EXPECT_EQ(game.Money(), paid);
        EXPECT_EQ(Game().Wallets().SpendableMoney(), paid) << "its money was kept out of reach";
        Game().AnnounceCurrencies();
        EXPECT_EQ(CounterShows(), CountOf(paid));
        ASSERT_GT(jewels.value, 0);
        EXPECT_EQ(Game().Wallets().UsableJewel(), 2 * jewels.value);
        EXPECT_EQ(district->State(), EDistrictAreaState::UnLock);
        Settle();
        EXPECT_TRUE(TutorialManager::IsCompleteTutorial(ETutorialType::BattlePath));

        game.Relaunch();
        EXPECT_EQ(Game().curStage->districtController->districtAreas[0]->State(), EDistrictAreaState::UnLock);
        EXPECT_EQ(Game().Wallets().Jewel(), 2 * jewels.value);
        EXPECT_FALSE(game.Eventually(StarLevelManager::IsOpenView, LEVEL_VIEW_SECONDS)) << "it came again";
        game.Quit();
    }
}

// With the banner at the foot of the screen, the level-up screen's buttons stand well clear above it: its claim button
// nearly touched it, and a tap meant for the one could land on the other.
TEST_F(Upgrades, TheLevelUpsButtonsStandClearAboveTheBanner) {
    Launch(DRIVE_THRU, 0, 3);
    const float banner = ShowTheBanner(game);
    ASSERT_GT(banner, 0) << "the banner never shows";
    ReachNextLevel();
    game.RunUntil([&] { return StarLevelManager::IsOpenView() && game.CanTap("StarLevelUpView/Close"); },
                  LEVEL_VIEW_SECONDS + 10);
    const float gap = HudClearance::EDGE_MARGIN * HudClearance::Scale(Screen::Size());
    for (const char* button : {"StarLevelUpView/Close", "StarLevelUpView/Jewel", "StarLevelUpView/Ad"}) {
        const Ref<GameObject> found = game.FindByPath(button);
        ASSERT_TRUE(found && found->ActiveInHierarchy()) << button;
        EXPECT_GE(OnScreen(found).y - banner, gap)
            << button << " stands at " << OnScreen(found).y << " with the banner's top at " << banner;
    }
}

TEST_F(Upgrades, LevelUpsTakeTurnsAndOpenTheRobotPhoneOrdersAndTroubles) {
    Launch(DRIVE_THRU, 0, 3);
    ASSERT_EQ(Record().stageStarLevel, 2);
    ReachNextLevel();
    game.RunUntil(StarLevelManager::IsOpenView, LEVEL_VIEW_SECONDS);
    ReachNextLevel();
    const int money = game.Money(), jewels = Game().Wallets().Jewel();
    const auto [moreMoney, moreJewels] = StarLevelHelper::GetCurrencyReward(0, 3);
    Game().Wallets().unusableJewel = 0;
    Game().AnnounceCurrencies();
    game.RunFor(1.5f);
    ExpectTheDoublingTagsClear(game);

    game.Tap("StarLevelUpView/Jewel");
    EXPECT_EQ(game.Money(), money + moreMoney.value);
    EXPECT_EQ(Game().Wallets().UsableJewel(), jewels - 3 + moreJewels.value);
    EXPECT_FALSE(Hud().Cleaning().button->IsShown());

    Settle();
    EXPECT_TRUE(Hud().Cleaning().button->IsShown());
    // This level opens the phone orders, and the first courier calls. A press is taken once his scene's bars have
    // grown; a sooner one is ignored, and he would wait on and hold the next level's view back until answered.
    game.RunUntil([&] { return game.CanTap("DirectionView/Answer"); },
                  PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 10);
    game.RunUntil([] { return !Singletons::directionManager()->director->IsPlaying(); }, 1);
    EXPECT_TRUE(PhoneOrders().customer);
    game.Tap("DirectionView/Answer");
    game.RunUntil([] { return !Singletons::directionManager()->IsDirecting(); }, 5);

    // The next level makes the troubles due at once.
    const TroubleManager& troubles = *Singletons::troubleManager();
    game.RunFor(1);
    EXPECT_EQ(troubles.zoneWaitCounterTroubleTimer[0], 0);
    ReachNextLevel();
    // Nobody else calls in between.
    game.RunUntil(StarLevelManager::IsOpenView, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 10);
    EXPECT_FALSE(game.CanTap("DirectionView/Answer"));
    game.Tap("StarLevelUpView/Close");
    EXPECT_GE(troubles.zoneWaitCounterTroubleTimer[0], troubles.waitCounterTroubleTime);
}

// The next level's view may open while the ad plays, and its jewels must not be locked by the first one's.
TEST_F(Upgrades, AnAdDoublesTheLevelItWasWatchedForAndFreesItsJewels) {
    Launch(DRIVE_THRU, 0, 0);
    ReachNextLevel();
    game.RunUntil(StarLevelManager::IsOpenView, LEVEL_VIEW_SECONDS);
    ReachNextLevel();
    const int money = game.Money(), jewels = Game().Wallets().Jewel();
    const auto [moreMoney, moreJewels] = StarLevelHelper::GetCurrencyReward(0, 3);
    ASSERT_NE(moreMoney.value, StarLevelHelper::GetCurrencyReward(0, 4)[0].value);

    game.Tap("StarLevelUpView/Ad");
    game.WatchAd();
    EXPECT_EQ(game.Money(), money + moreMoney.value);
    EXPECT_EQ(Game().Wallets().Jewel(), jewels + moreJewels.value);
    EXPECT_EQ(Game().Wallets().unusableJewel, 0);
}

// A level's money is seen to come at its claim: the counter showed it as the level rose, and the claim changed nothing
// in sight. The wallet holds it from the moment the level is gained, so a quit before the claim keeps it, and a level
// whose view waits behind another's keeps it out of sight for its own, after a relaunch too.
TEST_F(Upgrades, ALevelsMoneyComesIntoSightAtItsClaim) {
    constexpr int HELD = 100;
    Launch(DRIVE_THRU, HELD);
    const int first = StarLevelHelper::GetCurrencyReward(0, Record().stageStarLevel + 1)[0].value;
    const int second = StarLevelHelper::GetCurrencyReward(0, Record().stageStarLevel + 2)[0].value;
    ASSERT_GT(first, 0);
    ReachNextLevel();
    game.RunUntil(StarLevelManager::IsOpenView, LEVEL_VIEW_SECONDS);
    ReachNextLevel();
    Game().AnnounceCurrencies();
    game.RunFor(1.5f);
    EXPECT_EQ(game.Money(), HELD + first + second);
    EXPECT_EQ(CounterShows(), CountOf(HELD));

    game.Tap("StarLevelUpView/Close");
    EXPECT_EQ(CounterShows(), CountOf(HELD + first));

    game.Relaunch();
    EXPECT_EQ(game.Money(), HELD + first + second);
    EXPECT_EQ(CounterShows(), CountOf(HELD + first));
    game.RunUntil(StarLevelManager::IsOpenView, LEVEL_VIEW_SECONDS);
    game.Tap("StarLevelUpView/Close");
    EXPECT_EQ(CounterShows(), CountOf(HELD + first + second));
}

// A pad takes only the money that the counter shows: a level's money, held from the moment that the level is gained,
// goes into a pad once its claim has brought it into sight. A pad that a player stood on took the money of a level that
// was still to be claimed, and the claim then showed nothing coming.
TEST_F(Upgrades, APadTakesALevelsMoneyOnlyOnceItsClaimShowsIt) {
    constexpr int HELD = 10;
    Launch(DRIVE_THRU, HELD);
    const int reward = StarLevelHelper::GetCurrencyReward(0, Record().stageStarLevel + 1)[0].value;
    ASSERT_GT(reward, 0);
    Ref<PayArea> pad;
    for (const Ref<PayArea>& each : game.FindAll<PayArea>())
        if (each->costObject && each->costObject->ActiveInHierarchy() &&
            (!pad || each->RemainingMoneyCost() > pad->RemainingMoneyCost()))
            pad = each;
    ASSERT_TRUE(pad);
    const int price = pad->RemainingMoneyCost();
    ASSERT_GT(price, HELD + reward) << pad->gameObject->Path();

    ReachNextLevel();
    game.StandOn(pad);
    game.RunFor(2);
    EXPECT_EQ(pad->RemainingMoneyCost(), price - HELD) << "the pad took money out of sight";
    EXPECT_EQ(game.Money(), reward);
    EXPECT_EQ(CounterShows(), CountOf(0));

    game.RunUntil(StarLevelManager::IsOpenView, LEVEL_VIEW_SECONDS);
    game.Tap("StarLevelUpView/Close");
    // He still stands on it.
    game.RunUntil([&] { return pad->RemainingMoneyCost() == price - HELD - reward; }, 5);
    EXPECT_EQ(game.Money(), 0);
    EXPECT_EQ(CounterShows(), CountOf(0));
}

TEST_F(Upgrades, ExperienceStopsAtTheTopLevelAndAtAMissingRow) {
    Launch(MACHINE_UPGRADE);
    const int top = StarLevelHelper::GetMaxStarLevelInGroup(0) - 1;
    StarLevelHelper::AcquireExp(100, {});
    EXPECT_EQ(Record().stageStarLevel, top);
    EXPECT_EQ(Record().stageStarExp, StarLevelHelper::GetNeedExp(0, top));
    EXPECT_EQ(StarLevelManager::GetReservedViewCount(), 1);
    Settle();
    EXPECT_TRUE(Record().isRewardNewStage);

    Record().stageStarLevel = top + 5;
    StarLevelHelper::AcquireExp(1, {});
    EXPECT_EQ(Record().stageStarLevel, top + 5);
}

}  // namespace

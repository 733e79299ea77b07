// Screens that open by themselves wait for some play after the last screen and for the stick to rest, and popups that
// open by themselves take their turn after a tutorial's lead, never over it.
#include <functional>
#include <optional>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/roster.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/back_key.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_label.h"
#include "features/boosts/boost_popups.h"
#include "features/boosts/boost_state.h"
#include "features/boosts/offline_income.h"
#include "features/boosts/timed_buffs.h"
#include "features/events/roulette/roulette_manager.h"
#include "features/events/roulette/roulette_view.h"
#include "features/events/sales_challenge/rank_info.h"
#include "features/events/sales_challenge_manager.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/star_level_manager.h"
#include "features/progression/star_level_up_view.h"
#include "features/progression/tutorial_manager.h"
#include "features/progression/tutorials/battle_path_tutorial.h"
#include "features/shop/entitlements.h"
#include "features/shop/offer_manager.h"
#include "features/shop/rolling_offer/rolling_offer_manager.h"
#include "features/shop/vip_pack_subscription_view.h"
#include "features/staff/cinematic/draw_direction.h"
#include "features/staff/cinematic/draw_direction_manager.h"
#include "features/staff/cinematic/draw_direction_object_controller.h"
#include "features/staff/cinematic/draw_objects.h"
#include "features/staff/cinematic/resume.h"
#include "features/staff/draw/draw_controller.h"
#include "features/staff/draw/draw_manager.h"
#include "features/staff/screens/staff_view.h"
#include "features/staff/staff_manager.h"
#include "framework/gameplay/popup_helper.h"
#include "framework/gameplay/text_helper.h"
#include "game/game_manager.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "save/instance_save_data.h"
#include "services/ads/ad_gate_keeper.h"
#include "services/ads/dis_manager.h"
#include "services/ads/dynamic_interval_manager.h"
#include "services/ads/intervals/diswp_view.h"
#include "statics/ads/interstitial_tables.h"
#include "statics/events/sales_challenge_tables.h"
#include "statics/progression/star_level_tables.h"
#include "statics/store/data_base.h"
#include "statics/vocabulary/zone.h"
#include "support/play.h"
#include "support/reward_track.h"
#include "support/saves.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/areas/rolling_offer_hud.h"
#include "ui/hud/areas/small_popups.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/popups/beside_the_player.h"
#include "ui/hud/popups/offer_popup_view.h"
#include "ui/hud/popups/tutorial_view.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/widgets/custome_currency_effector.h"
#include "world/customers/customer_movement.h"
#include "world/customers/phone_orders/phone_order_customer.h"
#include "world/customers/phone_orders/phone_order_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/direction_manager.h"
#include "world/player/player.h"
#include "world/player/player_upgrade_area.h"
#include "world/player/screen/joystick.h"
#include "world/upgrades/district_area.h"
#include "world/upgrades/district_controller.h"
#include "world/zones/hr_upgrade_area.h"
#include "world/zones/hr_upgrade_area_open_area.h"
#include "world/zones/pay_area.h"
#include "world/zones/player_upgrade_area_open_area.h"

namespace {

using enum EPopupView;

// A screen that the game opens by itself, made due while the settings, a screen of the player's own, stand over the
// world.
struct ByItselfCase {
    const char* name;
    ETutorialType lead;
    bool hasBreaks;
    void (*makeDue)(GameDriver&);
    bool (*isShown)();
    // Where the staff are drawn.
    bool drawsStaff = false;
};

void PrintTo(const ByItselfCase& screen, std::ostream* out) { *out << screen.name; }

bool IsPopupShown(EPopupView kind) { return Hud().Popups().IsActiveType(kind); }

// They show themselves, over the host's popups.
bool IsVipPlansShown() {
    const Ref<VIPPackSubscriptionView> view = FindObjectOfType<VIPPackSubscriptionView>();
    return view && view->gameObject->ActiveInHierarchy();
}

bool IsAdBreakAnnounced() {
    const Ref<DISWPView> view = FindObjectOfType<DISWPView>();
    return view && view->gameObject->ActiveInHierarchy();
}

// Gives the experience that the next level short of it needs.
void RaiseALevel() {
    const InstanceSaveData& record = Game().CurInstanceData();
    StarLevelHelper::AcquireExp(
        StarLevelHelper::GetNeedExp(record.stageId, record.stageStarLevel) - record.stageStarExp, {});
}

// Raises the stage to the first level further on with a reward that `gives` picks, whose view then waits for its turn.
void RaiseToALevelThatGives(const std::function<bool(EStarLevelRewardType)>& gives) {
    InstanceSaveData& record = Game().CurInstanceData();
    const auto givesIt = [&](int level) {
        const auto* row = Statics::StarLevelData::Data().Find(StarLevelHelper::GetStarLevelId(record.stageId, level));
        return row && std::ranges::any_of(row->rewardTypes, gives);
    };
    int level = record.stageStarLevel + 1;
    while (!givesIt(level) && level < StarLevelHelper::GetTopStarLevel(record.stageId)) ++level;
    ASSERT_TRUE(givesIt(level));
    record.stageStarLevel = level - 1;
    record.stageStarExp = 0;
    RaiseALevel();
}

void RaiseToALevelWithADraw() {
    RaiseToALevelThatGives([](EStarLevelRewardType type) {
        return type >= EStarLevelRewardType::StaffDraw1 && type <= EStarLevelRewardType::StaffDraw4;
    });
}

// Those that stand over the world, under which a move may go on.
const ByItselfCase OVER_THE_WORLD[] = {
    {"LevelUp", ETutorialType::Total, false, [](GameDriver&) { RaiseALevel(); }, StarLevelManager::IsOpenView},
    // The shipped break, whose announcement stands over the world until it is taken.
    {"AdBreak", ETutorialType::Total, true,
     [](GameDriver& game) { game.RunUntil(DynamicIntervalManager::IsIntervalOver, 30); }, IsAdBreakAnnounced},
    {"Lead", ETutorialType::Roulette, false, [](GameDriver&) {},
     [] { return TutorialManager::IsPlayingType(ETutorialType::Roulette); }},
    {"GiftTrailLead", ETutorialType::RollingOffer, false,
     // Its button shows once a cool-down has passed, as it has on the player's later days.
     [](GameDriver&) {
         RollingOfferManager::CloseTimerReset(0);
         Hud().RollingOffer().OpenRollingOfferButtonUI(false);
     },
     [] { return TutorialManager::IsPlayingType(ETutorialType::RollingOffer); }},
    {"SalesChallengeLead", ETutorialType::SalesChallenge, false, [](GameDriver&) {},
     [] { return TutorialManager::IsPlayingType(ETutorialType::SalesChallenge); }},
    // A challenge under way whose score has reached its first reward.
    {"ChallengeRewardLead", ETutorialType::SalesChallengeGaugeReward, false,
     [](GameDriver& game) {
         SalesChallengeManager& sales = *SalesChallengeManager::Instance();
         game.RunUntil([&] { return sales.State() == ESalesChallengeState::Ready; }, 10);
         sales.SetState(ESalesChallengeState::Started);
         const auto* first = Statics::SalesChallengeGaugeRewardData::GetNextData(sales.Type(), 1);
         ASSERT_TRUE(first);
         sales.RankInfoCtrl().ChangeScore(first->score);
     },
     [] { return TutorialManager::IsPlayingType(ETutorialType::SalesChallengeGaugeReward); }},
    {"Offer", ETutorialType::Total, false, [](GameDriver&) { Hud().Offers().OfferAfterIntertial(); },
     [] { return IsPopupShown(ADSFREEPACK); }},
    {"RideTrial", ETutorialType::Total, false,
     [](GameDriver&) { Hud().Area<BoostPopups>().SegwayFreeExperienceUIOpen(); }, [] { return IsPopupShown(SEGWAY); }},
    {"VipPlans", ETutorialType::Total, false, [](GameDriver&) { Hud().Offers().OpenPopupOffer(VIPSUBSCRIPTIONPACK); },
     IsVipPlansShown},
    // Last, where a test of two screens in turn takes it.
    {"FirstJewels", ETutorialType::Total, false, [](GameDriver&) { Game().Wallets().StartJewelGuide(); },
     [] { return IsPopupShown(JEWEL_GUIDE); }},
};

// Those that take the world from the chef: the first courier, whom the camera visits and who is introduced in a
// cut-scene, calls as he reaches his place.
const ByItselfCase TAKING_THE_WORLD[] = {
    {"Courier", ETutorialType::Total, false,
     [](GameDriver& game) {
         Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_DELIVERY_APPEAR_KEY, false);
         PhoneOrders().Open(false);
         game.RunUntil([] { return PhoneOrders().customer && PhoneOrders().customer->movement->inPathEnd; }, 60);
     },
     [] {
         const bool isVisited = PhoneOrders().customer && GameCamera().IsAway() &&
                                GameCamera().TargetTransform() == PhoneOrders().customer->transform;
         return isVisited || Singletons::directionManager()->IsDirecting();
     }},
    // The show of the draw that a level gives, which comes after the level's view has been taken, and the spacing
    // after that view.
    {"StaffDraw", ETutorialType::Total, false,
     [](GameDriver& game) {
         RaiseToALevelWithADraw();
         game.Tap("Settings/Close");
         game.RunUntil(StarLevelManager::IsOpenView, 30);
         game.RunFor(1);
         game.Tap("StarLevelUpView/Close");
         game.RunUntil([] { return !StarLevelManager::IsOpenView(); }, 5);
         // The show that answers the claim, walked away from as it comes, to come by itself later.
         game.RunUntil(StaffManager::IsDrawDirecting, 10);
         game.FingerDown(Screen::Size() * Vec2(0.5f, 0.3f));
         game.FingerMove(Screen::Size() * Vec2(0.5f, 0.3f) + Vec2(80, 0));
         game.RunUntil([] { return !StaffManager::IsDrawDirecting(); }, 2);
         game.FingerUp();
         game.RunUntil([] { return !PlayerAttention::IsScreenUp(); }, 30);
         game.Tap("OpenSettings");
         game.RunFor(PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF);
     },
     StaffManager::IsDrawDirecting, true},
};

// A level that draws staff, due to come by itself.
const ByItselfCase LEVEL_WITH_A_DRAW{"LevelWithADraw",
                                     ETutorialType::Total,
                                     false,
                                     [](GameDriver&) { RaiseToALevelWithADraw(); },
                                     StarLevelManager::IsOpenView,
                                     true};

// How the player steers as the screen comes.
enum class Way { Keys, Thumb };

class ByItself : public Play {
protected:
    static constexpr int BREAK_INTERVAL = 15;
    // The settings are a screen of the player's own, after which he has this much play before anything comes by
    // itself.
    static constexpr double AFTER_THE_SETTINGS = PlayerAttention::PLAY_AFTER_HIS_OWN_SCREEN;

    // How long a level's draw show may take to come by itself once the settings have closed.
    static constexpr double DRAWS_SHOW_DUE = AFTER_THE_SETTINGS + PlayerAttention::STANDING_STILL_SECONDS + 10;

    ByItself() { game.sitsThroughAdBreaks = false; }

    // The second restaurant with a level's draw show due, its settings just closed; in a game of its own when asked.
    void AwaitTheDrawsShow(bool inAGameOfItsOwn = false) {
        if (inAGameOfItsOwn) game.Kill();
        Prepare(TAKING_THE_WORLD[1]);
        game.Tap("Settings/Close");
    }

    // A level's view that brings a draw, claimed once the settings have closed, and a walk on from the claim, under
    // which the draw's show does not come: it comes by itself at a later pause, at its prompt.
    void ClaimALevelsDrawAndWalkOn() {
        constexpr float SHOWN_WHAT_IT_GAVE = 8;
        Prepare(LEVEL_WITH_A_DRAW);
        game.Tap("Settings/Close");
        ASSERT_TRUE(game.Eventually(StarLevelManager::IsOpenView, DRAWS_SHOW_DUE));
        game.RunFor(1);
        game.Tap("StarLevelUpView/Close");
        Begin(Way::Thumb);
        EXPECT_FALSE(game.Eventually(StaffManager::IsDrawDirecting, SHOWN_WHAT_IT_GAVE)) << "it came under the walk";
        End(Way::Thumb);
    }

    static void TapTheSettings(GameDriver& game) { game.Tap("OpenSettings"); }

    // The second restaurant, open for business unless told otherwise, left a moment ago, with a screen of the player's
    // own open, the settings unless told otherwise, and the screen due. Launched again in the same data folder, it
    // would have been left as long ago as its first launch, and its offline takings would cover the settings.
    void Prepare(const ByItselfCase& screen, const std::function<void(GameDriver&)>& opensHisOwn = TapTheSettings,
                 PreparedSave save = saves::OpenForBusiness()) {
        _screen = &screen;
        if (screen.drawsStaff) game.SetRemoteConfig(R"({"AB_DRAW": "1"})");
        save = save.WithoutGuide().OnStage(1);
        if (screen.lead != ETutorialType::Total) save = save.WithTutorial(screen.lead);
        game.BeginLaunch([save] {
            save();
            Preferences::SetString(InstanceSaveData::StageKey(1, "_lastConnectTime"),
                                   DateTime::Now().ToString(DateTime::STORED_STYLE));
        });
        game.RunUntil(Statics::DataBase::Initialized);
        for (auto* row : Statics::DataBase::GetValues<Statics::DISWPData>()) row->interval = BREAK_INTERVAL;
        game.RunUntil([&] { return Singletons::gameManager() && !game.FindByPath("Loader"); });
        AwaitLoaded();
        if (!screen.hasBreaks) DISManager::Stop();
        opensHisOwn(game);
        // Past the first moments after the launch, which are the player's.
        game.RunFor(static_cast<float>(PlayerAttention::PlayOwedAfterTheLaunch()));
        screen.makeDue(game);
        game.RunFor(PlayerAttention::PLAY_BETWEEN_SCREENS + 1);
        EXPECT_FALSE(screen.isShown()) << "over the player's own screen";
    }

    bool IsShown() const { return _screen->isShown(); }

    // The screen of that name that stands over the world, come by itself once the settings have closed.
    void AwaitOverTheWorld(std::string_view name) {
        const auto screen = std::ranges::find(OVER_THE_WORLD, name,
                                              [](const ByItselfCase& over) { return std::string_view(over.name); });
        ASSERT_NE(screen, std::end(OVER_THE_WORLD));
        Prepare(*screen);
        game.Tap("Settings/Close");
        ASSERT_TRUE(game.Eventually([this] { return IsShown(); },
                                    AFTER_THE_SETTINGS + PlayerAttention::STANDING_STILL_SECONDS + 5));
    }

    // Whether one that a move stood aside, unanswered, comes back at the player's first pause once the spacing since
    // it came is over.
    bool ComesBack() {
        using namespace PlayerAttention;
        return game.Eventually([this] { return IsShown(); },
                               PlayBeforeTheNextByItself() + PLAY_AFTER_AN_AD + STANDING_STILL_SECONDS + 5);
    }

    // What a walk through it leaves: a lead stands aside, to come back; a screen is given the answer that asks nothing
    // of the player, and stays answered however long he rests.
    bool IsLeftAsAWalkLeavesIt() {
        if (_screen->lead != ETutorialType::Total) return ComesBack();
        // A break that comes later is a new one.
        DynamicIntervalManager::SetPaused(true);
        // The jewels' guide takes a moment to hand them out as it leaves.
        return game.Eventually([this] { return !IsShown(); }, 3) && !ComesBack();
    }

    static Vec2 Thumb() { return Screen::Size() * Vec2(0.5f, 0.3f); }

    // To the left, where the restaurant leaves him room to walk for a few seconds, or back to the right.
    void Begin(Way way, bool isLeft = true) {
        if (way == Way::Keys) return InputFeed::KeyDown(isLeft ? Key::A : Key::D);
        game.FingerDown(Thumb());
        game.FingerMove(Thumb() + Vec2(isLeft ? -80 : 80, 0));
    }

    void End(Way way) {
        if (way == Way::Keys) {
            InputFeed::KeyUp(Key::A);
            InputFeed::KeyUp(Key::D);
            return game.Step();
        }
        game.FingerUp();
    }

    static Vec3 ChefAt() { return CurPlayer().transform->Position(); }

    // From the given save, with the show of a level's draw walked through as it came, the chef builds the staff office
    // and, a moment later, drags. Whether its office was on sale there.
    bool BuildTheOfficeWithADrawAside(PreparedSave save);

private:
    const ByItselfCase* _screen = nullptr;
};

class ComingByItself : public ByItself, public testing::WithParamInterface<ByItselfCase> {
protected:
    void SetUp() override { Prepare(GetParam()); }
};

class TakingTheWorldByItself : public ComingByItself {};
class ComingByItselfOverTheWorld : public ComingByItself {};

class ComingOverAMove : public ByItself, public testing::WithParamInterface<std::tuple<ByItselfCase, Way>> {
protected:
    void SetUp() override { Prepare(std::get<0>(GetParam())); }

    using ByItself::Begin;
    using ByItself::End;
    void Begin() { Begin(std::get<1>(GetParam())); }
    void End() { End(std::get<1>(GetParam())); }

    // A second's more of the move, which has to walk the chef.
    void GoOn(const char* when) {
        const Vec3 from = ChefAt();
        game.RunFor(1);
        EXPECT_GT(Distance(ChefAt(), from), 0.5f) << "the move no longer walked the chef " << when;
    }
};

// Not as the next screen after the settings, a screen of the player's own: only once he has had a while of play. An
// ad break came 5.1 s after a player had closed the staff screen, as he looked round before walking on.
TEST_P(ComingByItself, ComesOnlyAfterSomePlaySinceTheLastScreenClosed) {
    game.Tap("Settings/Close");
    EXPECT_FALSE(game.Eventually(GetParam().isShown, AFTER_THE_SETTINGS - 0.5f));
    EXPECT_TRUE(game.Eventually(GetParam().isShown, 3));
}

// A move holds the screen back: it comes only once the stick has rested a few seconds, and the end of the move is no
// tap on it.
TEST_P(ComingOverAMove, WaitsForTheStickToRestAfterAMove) {
    game.Tap("Settings/Close");
    game.RunFor(AFTER_THE_SETTINGS - 1);
    Begin();
    for (const char* when : {"as it became due", "a second after it became due"}) {
        GoOn(when);
        EXPECT_FALSE(IsShown()) << "it came under the move, " << when;
    }
    End();
    EXPECT_FALSE(game.Eventually([this] { return IsShown(); }, PlayerAttention::STANDING_STILL_SECONDS - 0.5f))
        << "it came before the stick had rested";
    EXPECT_TRUE(game.Eventually([this] { return IsShown(); }, 2));
}

// A player who walks, stops for a look of one to three seconds and walks on, by keys and by drags, for longer than any
// screen is held back for, never meets it, and every walk moves the chef; it comes once he stands still a while.
TEST_P(ComingByItselfOverTheWorld, NeverComesInAShortStopBetweenWalks) {
    game.Tap("Settings/Close");
    constexpr double LOOKS[] = {1, 3, 1.5, 2.5, 2};
    const double start = Time::Now();
    for (int walk = 0; Time::Now() - start < PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 10; ++walk) {
        const Way way = walk % 3 == 2 ? Way::Keys : Way::Thumb;
        const Vec3 from = ChefAt();
        Begin(way, walk % 2 == 0);
        game.RunFor(1.5);
        EXPECT_GT(Distance(ChefAt(), from), 0.5f) << "walk " << walk << " did not move the chef";
        End(way);
        const double look = LOOKS[walk % std::size(LOOKS)];
        EXPECT_FALSE(game.Eventually([this] { return IsShown(); }, look))
            << "it came in a stop of " << look << " s, " << Time::Now() - start << " s on";
        if (IsShown()) break;
    }
    EXPECT_TRUE(game.Eventually([this] { return IsShown(); }, PlayerAttention::STANDING_STILL_SECONDS + 2));
}

// The screen comes while the chef stands; a steering key that goes down a while after it came walks him under it, for
// a key is no tap on the screen: a lead stands aside, and a screen takes the answer that asks nothing of him.
TEST_P(ComingByItselfOverTheWorld, AKeyPressedAfterItCameStillWalksTheChef) {
    game.Tap("Settings/Close");
    ASSERT_TRUE(game.Eventually(GetParam().isShown, AFTER_THE_SETTINGS + PlayerAttention::STANDING_STILL_SECONDS + 5));
    game.RunFor(1);
    InputFeed::KeyDown(Key::A);
    const Vec3 from = ChefAt();
    game.RunFor(1);
    EXPECT_GT(Distance(ChefAt(), from), 0.5f) << "the key did not walk the chef";
    InputFeed::KeyUp(Key::A);
    EXPECT_TRUE(IsLeftAsAWalkLeavesIt()) << "the key was taken as a tap on the screen";
}

// A key or a finger that goes down in the very frame the screen would have come, or a few frames before, holds it
// back as any touch of the controls does: the chef walks the whole hold as far as he walks under the screen once it
// stands, and it comes only after he has stood still again. The frame is found in a first run, and each later run
// plays the same frames up to it.
TEST_P(ComingByItselfOverTheWorld, AMoveBegunAsItWouldComeHoldsItBack) {
    game.Tap("Settings/Close");
    const int64_t closed = Time::FrameCount();
    ASSERT_TRUE(game.Eventually(GetParam().isShown, AFTER_THE_SETTINGS + PlayerAttention::STANDING_STILL_SECONDS + 5));
    const int64_t comes = Time::FrameCount() - closed;
    // As far as a key of a second walks him there with nothing on the screen: walked through, the ride's trial gives
    // its ride.
    game.Kill();
    Prepare(GetParam());
    game.Tap("Settings/Close");
    Vec3 from = ChefAt();
    Begin(Way::Keys);
    game.RunFor(1);
    const float walk = Distance(ChefAt(), from);
    End(Way::Keys);
    for (const Way way : {Way::Keys, Way::Thumb})
        for (const int early : {0, 1, 4}) {
            const std::string when =
                Format("{0} begun {1} frames before it would have come", way == Way::Keys ? "a key" : "a drag", early);
            game.Kill();
            Prepare(GetParam());
            game.Tap("Settings/Close");
            const int64_t at = Time::FrameCount();
            while (Time::FrameCount() - at < comes - 1 - early) game.Step();
            from = ChefAt();
            Begin(way);
            game.RunFor(1);
            EXPECT_FALSE(IsShown()) << "it came under " << when;
            EXPECT_GT(Distance(ChefAt(), from), 0.8f * walk) << when << " did not walk the chef all the way";
            End(way);
            EXPECT_FALSE(game.Eventually([this] { return IsShown(); }, PlayerAttention::STANDING_STILL_SECONDS - 0.5f))
                << "it came before the controls had rested after " << when;
        }
}

// A player who has stood a while may steer on just as the screen comes, or after a longer look that has not taken it
// in: a drag begun on it before he can have seen it, a little over half a second after it came, and one begun a few
// seconds later as a lead has come back, on its buttons or beside them, still walk the chef, and the lift of neither is
// a tap on it.
TEST_P(ComingByItselfOverTheWorld, ADragBegunOnItStillWalksTheChef) {
    game.Tap("Settings/Close");
    ASSERT_TRUE(game.Eventually(GetParam().isShown, AFTER_THE_SETTINGS + PlayerAttention::STANDING_STILL_SECONDS + 5));
    for (const float look : {0.6f, 3.f}) {
        game.RunFor(look);
        const Vec3 from = ChefAt();
        Begin(Way::Thumb);
        game.RunFor(1);
        EXPECT_GT(Distance(ChefAt(), from), 0.5f) << "the screen took the drag begun after " << look << " s";
        End(Way::Thumb);
        ASSERT_TRUE(IsLeftAsAWalkLeavesIt()) << "the drag begun after " << look << " s was taken as a tap on it";
        if (!IsShown()) break;
    }
}

// What takes the world from the chef never comes under a move: it waits while a drag steers, and comes once the stick
// has rested after the thumb lifted; the lift was no tap on it.
TEST_P(TakingTheWorldByItself, WaitsWhileADragSteersAndComesOnceTheStickRests) {
    game.Tap("Settings/Close");
    game.RunFor(1);
    const Vec2 thumb = Screen::Size() * Vec2(0.5f, 0.3f);
    game.FingerDown(thumb);
    for (int second = 0; second < AFTER_THE_SETTINGS + 3; ++second) {
        const Vec3 from = ChefAt();
        game.FingerMove(thumb + Vec2(second % 2 ? -80 : 80, 0));
        game.RunFor(1);
        EXPECT_FALSE(GetParam().isShown()) << "under the thumb, " << second << " s after the settings closed";
        EXPECT_GT(Distance(ChefAt(), from), 0.5f) << "the drag no longer steered him " << second << " s on";
    }
    game.FingerUp();
    EXPECT_FALSE(game.Eventually(GetParam().isShown, PlayerAttention::STANDING_STILL_SECONDS - 0.5f));
    EXPECT_TRUE(game.Eventually(GetParam().isShown, 2));
    game.RunFor(1);
    EXPECT_TRUE(GetParam().isShown());
}

std::vector<ByItselfCase> AllByItself() {
    std::vector<ByItselfCase> all(std::begin(OVER_THE_WORLD), std::end(OVER_THE_WORLD));
    all.insert(all.end(), std::begin(TAKING_THE_WORLD), std::end(TAKING_THE_WORLD));
    return all;
}

INSTANTIATE_TEST_SUITE_P(Screens, ComingByItself, testing::ValuesIn(AllByItself()),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Screens, ComingByItselfOverTheWorld, testing::ValuesIn(OVER_THE_WORLD),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Screens, TakingTheWorldByItself, testing::ValuesIn(TAKING_THE_WORLD),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Screens, ComingOverAMove,
                         testing::Combine(testing::ValuesIn(AllByItself()), testing::Values(Way::Keys, Way::Thumb)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Way::Keys ? "Keys" : "Thumb");
                         });

// A screen that came by itself, that the player steers through, and how a tap on it is answered.
struct SeenThroughCase {
    const char* name;
    void (*answer)(GameDriver&);
    bool (*isAnswered)();
    // Whether it stands over the world, where that is more than having come.
    bool (*stands)() = nullptr;
    // A lead, which a walk puts aside to come back, where a screen, or a level's view, is answered by it.
    bool comesBack = false;
};

void PrintTo(const SeenThroughCase& screen, std::ostream* out) { *out << screen.name; }

const SeenThroughCase SEEN_THROUGH[] = {
    {"LevelUp", [](GameDriver& game) { game.Tap("StarLevelUpView/Close"); },
     [] { return !StarLevelManager::IsOpenView(); }},
    {"Offer", [](GameDriver& game) { game.Tap("ADSFREEPACK/Close"); }, [] { return !IsPopupShown(ADSFREEPACK); }},
    // Those that stand over the host's layers: the break's notice, whose one button leads on to the ad, and the VIP
    // plans. Over them unfaded, the notice hid the chef's walk.
    {"AdBreak", [](GameDriver& game) { game.Tap("DISWPView/GetReward"); }, [] { return !IsAdBreakAnnounced(); }},
    {"VipPlans", [](GameDriver& game) { game.Tap(FindObjectOfType<VIPPackSubscriptionView>()->BTN_Close); },
     [] { return !IsVipPlansShown(); }},
    // Its jewels are given by the walk, and it takes no tap after it.
    {"FirstJewels", nullptr, nullptr},
    // Over its dim, the lead's hand points at the wheel's button, which opens the wheel.
    {"Lead", [](GameDriver& game) { game.TapTheTutorialHand(); },
     [] {
         const Ref<RouletteView> view = FindObjectOfType<RouletteView>();
         return view && view->gameObject->ActiveInHierarchy();
     },
     // Stood aside, it is still under way.
     [] { return TutorialManager::IsPlayingType(ETutorialType::Roulette) && TutorialManager::IsPlaying(); }, true},
};

std::vector<Ref<MeshRenderer>> Body() {
    return CurPlayer().modelTransform->gameObject->GetComponentsInChildren<MeshRenderer>();
}

// Where the chef's body lies on the screen.
std::pair<glm::ivec2, glm::ivec2> ChefBox() {
    const Camera& camera = *Camera::Main();
    Vec2 low{1e9f}, high{-1e9f};
    for (const Ref<MeshRenderer>& part : Body()) {
        const Bounds bounds = part->WorldBounds();
        for (const float x : {bounds.min.x, bounds.max.x})
            for (const float y : {bounds.min.y, bounds.max.y})
                for (const float z : {bounds.min.z, bounds.max.z}) {
                    const Vec2 point = camera.WorldToScreenPoint(Vec3(x, y, z));
                    low = glm::min(low, point);
                    high = glm::max(high, point);
                }
    }
    return {{FloorToInt(low.x), FloorToInt(low.y)}, {CeilToInt(high.x), CeilToInt(high.y)}};
}

// Two pictures differ at a pixel by more than this in a colour.
constexpr int SAME = 24;

bool Differs(const Bitmap& a, const Bitmap& b, int x, int y) {
    const Color32 p = a.At(x, y), q = b.At(x, y);
    return std::abs(p.r - q.r) > SAME || std::abs(p.g - q.g) > SAME || std::abs(p.b - q.b) > SAME;
}

// The frame as it stands, the chef drawn or not, the screens, which lie over the HUD, painted as they are or not at
// all, or with `whole`, unfaded.
Bitmap Picture(bool chef, bool screens, bool whole = false) {
    const SeeThroughWhileSteered& layers = Hud().Area<SeeThroughWhileSteered>();
    std::vector<std::pair<Canvas*, float>> kept;
    for (const auto& entry : PerRun<Roster<Canvas>>().Entries())
        if (entry.member->IsRootCanvas() && entry.member->sortingOrder >= layers.lowest)
            kept.emplace_back(entry.member, entry.member->paintAlpha);
    for (auto& [canvas, alpha] : kept) canvas->paintAlpha = !screens ? 0 : whole ? 1 : alpha;
    for (const Ref<MeshRenderer>& part : Body()) part->SetEnabled(chef);
    Bitmap picture = Screen::Capture();
    for (const Ref<MeshRenderer>& part : Body()) part->SetEnabled(true);
    for (auto& [canvas, alpha] : kept) canvas->paintAlpha = alpha;
    return picture;
}

// The pixels where the chef's body changes the picture as it is drawn now: none where something hides him.
int ChefPixelsInSight() {
    const auto [low, high] = ChefBox();
    const Bitmap seen = Picture(true, true), hidden = Picture(false, true);
    int pixels = 0;
    for (int y = std::max(low.y, 0); y < std::min(high.y, seen.Height()); ++y)
        for (int x = std::max(low.x, 0); x < std::min(high.x, seen.Width()); ++x) pixels += Differs(seen, hidden, x, y);
    return pixels;
}

class SeenThrough : public ByItself, public testing::WithParamInterface<SeenThroughCase> {
protected:
    void SetUp() override {
        AwaitOverTheWorld(GetParam().name);
        game.RunFor(1);
        _box = ChefBox();
    }

    // What the player sees of the chef and of the screen: of the pixels that the chef changes with no screen over
    // him, the share that he changes as the screens are drawn now, or with `whole` unfaded; and how far, on average
    // over where the chef stood as it came, the screens change the picture.
    struct Sight {
        float chef, screen;
    };
    Sight Look(bool whole = false) const {
        const Bitmap seen = Picture(true, true, whole), hidden = Picture(false, true, whole);
        const Bitmap bare = Picture(true, false), empty = Picture(false, false);
        const auto within = [&](const auto& box, const auto& each) {
            for (int y = std::max(box.first.y, 0); y < std::min(box.second.y, seen.Height()); ++y)
                for (int x = std::max(box.first.x, 0); x < std::min(box.second.x, seen.Width()); ++x) each(x, y);
        };
        int chef = 0, shows = 0, pixels = 0;
        within(ChefBox(), [&](int x, int y) {
            if (!Differs(bare, empty, x, y)) return;
            ++chef;
            shows += Differs(seen, hidden, x, y);
        });
        double change = 0;
        within(_box, [&](int x, int y) {
            const Color32 p = seen.At(x, y), q = bare.At(x, y);
            change += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / 3.0;
            ++pixels;
        });
        EXPECT_GT(chef, 300) << "the chef is not in the picture";
        return {chef == 0 ? 0 : static_cast<float>(shows) / static_cast<float>(chef),
                pixels == 0 ? 0 : static_cast<float>(change / pixels)};
    }

    bool Stands() const { return GetParam().stands ? GetParam().stands() : IsShown(); }

private:
    std::pair<glm::ivec2, glm::ivec2> _box;
};

// A drag that steers the chef through the screen puts it away at once, for him to be seen walking where it stood, and
// it stays away as the thumb lifts: standing whole again then, it hid where he had walked, and players who judged each
// walk by what they saw after it counted it as lost. A lead is not back in a look of a few seconds, but at his first
// pause once the spacing since it came is over, and then answers a tap; a screen, or a level's view, answered by the
// walk, comes back by itself no more.
TEST_P(SeenThrough, GoesOnceSteeredThroughAndStaysAwayAsHeLetsGo) {
    const Sight before = Look();
    ASSERT_GT(before.screen, 10) << "the screen does not lie over the chef";

    const Vec3 from = ChefAt();
    Begin(Way::Thumb);
    game.RunFor(0.25);
    const Sight steering = Look();
    EXPECT_GT(steering.chef, 0.5f) << "the chef walked unseen under the screen";
    EXPECT_LT(steering.screen, 0.4f * before.screen) << "the screen stayed over where he walked";
    game.RunFor(0.5);
    EXPECT_GT(Distance(ChefAt(), from), 0.5f) << "the drag did not walk the chef";

    End(Way::Thumb);
    game.RunFor(0.25);
    EXPECT_FALSE(Stands()) << "the screen stood whole again as he let go, over where he had walked";
    EXPECT_LT(Look().screen, 0.4f * before.screen) << "something of the screen stayed over where he had walked";
    EXPECT_FALSE(game.Eventually([this] { return Stands(); }, 3)) << "it came back in a look";
    // A break that comes later is a new one.
    if (!GetParam().comesBack) DynamicIntervalManager::SetPaused(true);
    const bool comesBack = game.Eventually(
        [this] { return Stands(); }, PlayerAttention::PlayBeforeTheNextByItself() + PlayerAttention::PLAY_AFTER_AN_AD +
                                         PlayerAttention::STANDING_STILL_SECONDS + 5);
    if (!GetParam().comesBack) {
        EXPECT_FALSE(comesBack) << "answered by the walk, it came back by itself";
        return;
    }
    ASSERT_TRUE(comesBack) << "it did not come back at a pause";
    game.RunFor(1);
    GetParam().answer(game);
    EXPECT_TRUE(game.Eventually(GetParam().isAnswered, 3)) << "the screen did not answer the tap";
}

INSTANTIATE_TEST_SUITE_P(Screens, SeenThrough, testing::ValuesIn(SEEN_THROUGH),
                         [](const auto& info) { return std::string(info.param.name); });

// What the player holds, before and after a walk through a screen.
struct Purse {
    // The whole wallet, and what of it the counter shows, which a level's money joins only at its claim.
    int money, spendable, jewels;
    // As the counter shows it.
    std::string moneyShown;
};

Purse PurseNow() {
    return {Game().Wallets().Money(), Game().Wallets().SpendableMoney(), Game().Wallets().UsableJewel(),
            Hud().Counters().itemCountText->Text()};
}

// A screen that came by itself and what a walk through it must leave the player with: what it gives, taken by its plain
// claim, or, where it offers, nothing bought, watched or given; where it announces what comes whatever he does, that.
struct WalkedThroughCase {
    const char* name;
    bool (*isAnsweredPlainly)(const Purse& before, const Purse& after);
    // What follows the walk before the purse is looked at again.
    void (*follows)(GameDriver&) = nullptr;
};

void PrintTo(const WalkedThroughCase& screen, std::ostream* out) { *out << screen.name; }

bool GivesNothing(const Purse& before, const Purse& after) {
    return after.jewels == before.jewels && !RewardedAd::IsRunning() && !PlayerAttention::IsAdUp();
}

const WalkedThroughCase WALKED_THROUGH[] = {
    // The level's plain claim: its money, which the wallet held out of sight, joins what the counter shows at once,
    // and is never doubled by an ad. Put aside to come back at the next pause, the first restaurant's +30 was neither
    // seen nor spendable for two minutes.
    {"LevelUp",
     [](const Purse& before, const Purse& after) {
         const int reward = before.money - before.spendable;
         return reward > 0 && after.spendable == before.spendable + reward && after.money == before.money &&
                after.moneyShown != before.moneyShown && !RewardedAd::IsRunning();
     }},
    {"FirstJewels", [](const Purse& before,
                       const Purse& after) { return after.jewels == before.jewels + WalletSet::JEWEL_GUIDE_COUNT; }},
    // The break's notice offers no choice: its ad plays, and its gift follows.
    {"AdBreak", [](const Purse& before, const Purse& after) { return after.money > before.money; },
     [](GameDriver& game) { game.WatchAd(); }},
    {"Offer", [](const Purse& before, const Purse& after) { return GivesNothing(before, after); }},
    // The free ride is his: offered once, it was lost for good.
    {"RideTrial",
     [](const Purse& before, const Purse& after) {
         return GivesNothing(before, after) && TimedBuffs::SEGWAY_BUFF.IsRunning();
     }},
    {"VipPlans", [](const Purse& before, const Purse& after) { return GivesNothing(before, after); }},
};

class WalkedThrough : public ByItself, public testing::WithParamInterface<WalkedThroughCase> {
protected:
    void SetUp() override { AwaitOverTheWorld(GetParam().name); }
};

// A short key press, as a player gives to step aside after a look of a few seconds at a screen that came by itself,
// walks the chef and answers the screen with what asks nothing of him: what it gives is his, what it offers is
// declined, what it announces comes, and it does not come back by itself however long he rests; a level's view only
// once it has come back. Put aside to come back at every pause, the first jewels' guide came six times in twenty
// minutes with its jewels never given, a level's view three times in five minutes without its money, and a key under
// an ad break's notice closed it and left the chef standing.
TEST_P(WalkedThrough, AShortKeyWalksTheChefAndAnswersItPlainlyForGood) {
    using namespace PlayerAttention;
    game.RunFor(2);
    const Purse before = PurseNow();
    const Vec3 from = ChefAt();
    InputFeed::KeyDown(Key::Left);
    game.RunFor(0.3f);
    InputFeed::KeyUp(Key::Left);
    game.RunFor(1);
    EXPECT_GT(Distance(ChefAt(), from), 0.2f) << "the key did not walk the chef";
    EXPECT_TRUE(game.Eventually([this] { return !IsShown(); }, 2)) << "the walk left the screen standing";
    // The next break, a new one, is held back.
    DynamicIntervalManager::SetPaused(true);
    if (GetParam().follows) GetParam().follows(game);
    game.RunFor(1);
    EXPECT_TRUE(GetParam().isAnsweredPlainly(before, PurseNow()))
        << "money " << before.money << " -> " << PurseNow().money << ", spendable " << before.spendable << " -> "
        << PurseNow().spendable << ", shown " << before.moneyShown << " -> " << PurseNow().moneyShown << ", jewels "
        << before.jewels << " -> " << PurseNow().jewels;
    EXPECT_FALSE(game.Eventually([this] { return IsShown(); },
                                 PLAY_BETWEEN_SCREENS_BY_ITSELF + PLAY_AFTER_AN_AD + STANDING_STILL_SECONDS + 10))
        << "answered by the walk, it came back by itself";
}

INSTANTIATE_TEST_SUITE_P(Screens, WalkedThrough, testing::ValuesIn(WALKED_THROUGH),
                         [](const auto& info) { return std::string(info.param.name); });

// The gift trail's lead, walked away from over the world, keeps its turns through a relaunch: walked away from once,
// it comes once more, though only after the player's first walk of the new start; twice, it waits for its own screen.
// Forgotten as the game closed, it came again seven seconds after the game opened, and at each relaunch.
TEST_F(ByItself, ALeadWalkedAwayFromKeepsItsTurnsThroughARelaunch) {
    using namespace PlayerAttention;
    // Stood aside, it is still under way.
    const auto stands = [] {
        return TutorialManager::IsPlayingType(ETutorialType::RollingOffer) && TutorialManager::IsPlaying();
    };
    for (const int walks : {1, 2}) {
        SCOPED_TRACE(Format("walked away from {0} times", walks));
        game.Kill();
        ASSERT_NO_FATAL_FAILURE(AwaitOverTheWorld("GiftTrailLead"));
        for (int walk = 1; walk <= walks; ++walk) {
            if (walk > 1)
                ASSERT_TRUE(game.Eventually(stands, PlayBeforeTheNextByItself() + STANDING_STILL_SECONDS + 5))
                    << "it did not come again";
            game.RunFor(1);
            Begin(Way::Thumb, walk % 2 == 1);
            game.RunFor(1);
            End(Way::Thumb);
            ASSERT_FALSE(stands()) << "the walk did not put it aside";
        }
        game.Relaunch();
        DISManager::Stop();
        // Its button shows again once its cool-down has passed.
        RollingOfferManager::CloseTimerReset(0);
        Hud().RollingOffer().OpenRollingOfferButtonUI(false);
        const double owed = PlayOwedAfterTheLaunch();
        ASSERT_GT(owed, STANDING_STILL_SECONDS + 5);
        EXPECT_FALSE(game.Eventually(stands, static_cast<float>(owed) - 1))
            << "it came before the player's first walk after the relaunch";
        if (walks == 1)
            EXPECT_TRUE(game.Eventually(stands, STANDING_STILL_SECONDS + 5)) << "it never came once more";
        else
            EXPECT_FALSE(game.Eventually(stands, 2 * PLAY_BETWEEN_SCREENS_BY_ITSELF))
                << "it came over the world a third time";
    }
}

// Not as the next screen after an ad that the player watched, though it came a moment after his tap, as one that
// loads does: the ride's trial came seconds after the ad that a player had watched for a machine's style.
TEST_F(ByItself, ComesOnlyAWhileOfPlayAfterAnAdThatThePlayerWatched) {
    using namespace PlayerAttention;
    Prepare(*std::ranges::find(OVER_THE_WORLD, std::string_view("RideTrial"), &ByItselfCase::name));
    game.Tap("Settings/Close");
    // The ad loads a while after his tap, once the settings have gone.
    game.RunFor(3);
    ASSERT_TRUE(RewardedAd::Watch(RewardedPlacement::money_floor, {Hud(), [] {}}, {.leadsToOffer = false}));
    game.WatchAd();
    const float seconds =
        game.RunUntil([this] { return IsShown(); }, static_cast<float>(PLAY_AFTER_AN_AD + STANDING_STILL_SECONDS + 5));
    EXPECT_GE(seconds, PLAY_AFTER_AN_AD - 1) << "it came as the next screen after the ad";
}

// The ad that a walk through the break's notice leads on to waits for the walk to end: a key held through the notice
// walks the chef the whole while, and the ad, and then the gift, come only once he has let it go.
TEST_F(ByItself, TheAdOfABreakWalkedThroughWaitsForTheWalkToEndAndItsGiftFollows) {
    AwaitOverTheWorld("AdBreak");
    game.RunFor(2);
    Begin(Way::Keys);
    for (int second = 0; second < 3; ++second) {
        const Vec3 from = ChefAt();
        game.RunFor(1);
        EXPECT_GT(Distance(ChefAt(), from), 0.5f) << "the key stopped walking the chef after " << second << " s";
        EXPECT_FALSE(game.IsAdShowing()) << "the ad came under the key, " << second + 1 << " s in";
    }
    EXPECT_FALSE(IsAdBreakAnnounced()) << "the notice stood over the walk";
    End(Way::Keys);
    const int money = Game().Wallets().Money();
    DynamicIntervalManager::SetPaused(true);
    game.WatchAd();
    EXPECT_GT(Game().Wallets().Money(), money) << "no gift after the ad";
    EXPECT_FALSE(DISManager::IsInAdBreak());
}

// A player who steps aside through the break's notice with a short key, looks a moment as after any errand, and walks
// on, walks: the ad that the notice announced waits for a real pause, as the notice itself did.
TEST_F(ByItself, TheAdOfABreakWalkedThroughTakesNoWalkAfterALook) {
    AwaitOverTheWorld("AdBreak");
    game.RunFor(2);
    for (const float look : {1.5f, 3.f}) {
        SCOPED_TRACE(Format("a look of {0} s", look));
        Begin(Way::Keys);
        game.RunFor(0.4f);
        End(Way::Keys);
        game.RunFor(look);
        const Vec3 from = ChefAt();
        Begin(Way::Keys);
        game.RunFor(1);
        EXPECT_GT(Distance(ChefAt(), from), 0.5f) << "the walk after the look was lost";
        EXPECT_FALSE(game.IsAdShowing()) << "the ad came under the walk";
        End(Way::Keys);
        if (game.IsAdShowing()) game.WatchAd();
    }
}

// In a wide window a popup that comes by itself stands beside the chef, whom the view frames about the middle of the
// screen, rather than over him, with the whole of it and every button on it on the screen; one that the player opens
// himself stands in the middle. Over him, the junior pack's offer and the ride's trial hid him whole from a player who
// had stopped for a moment.
class BesideTheChef : public ByItself, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        game.screenSize = {1280, 720};
        const auto screen = std::ranges::find_if(
            OVER_THE_WORLD, [](const ByItselfCase& over) { return std::string_view(over.name) == GetParam(); });
        ASSERT_NE(screen, std::end(OVER_THE_WORLD));
        Prepare(*screen);
    }

    // The window of the popup that shows.
    static Ref<BesideThePlayer> Shown() {
        for (const Ref<BesideThePlayer>& window : FindObjectsOfType<BesideThePlayer>())
            if (window->gameObject->ActiveInHierarchy()) return window;
        return {};
    }
};

TEST_P(BesideTheChef, APopupThatComesByItselfLeavesHimInSightWithItsButtonsOnTheScreen) {
    game.Tap("Settings/Close");
    ASSERT_TRUE(game.Eventually([this] { return IsShown(); },
                                AFTER_THE_SETTINGS + PlayerAttention::STANDING_STILL_SECONDS + 5));
    game.RunFor(1.5f);
    const Ref<BesideThePlayer> window = Shown();
    ASSERT_TRUE(window);
    const Rect box = OnScreen(window->gameObject);
    const auto [low, high] = ChefBox();
    const Rect chef = Rect::FromMinMax(low, high);
    const std::string where =
        Format(" with the popup at {0}-{1}, the chef at {2}-{3}", box.x, box.Max().x, chef.x, chef.Max().x);
    const Rect inTheMiddle{box.x - window->Across(), box.y, box.width, box.height};
    ASSERT_TRUE(inTheMiddle.Overlaps(chef)) << "in the middle it would not have hidden him" << where;
    EXPECT_FALSE(box.Overlaps(chef)) << where;
    const Vec2 screen = Screen::Size();
    EXPECT_GE(box.x, 0) << where;
    EXPECT_LE(box.Max().x, screen.x) << where;
    for (const Ref<Button>& button : window->GetComponentsInChildren<Button>()) {
        if (!button->gameObject->ActiveInHierarchy()) continue;
        const Rect on = OnScreen(button->gameObject);
        EXPECT_TRUE(on.x >= 0 && on.Max().x <= screen.x && on.y >= 0 && on.Max().y <= screen.y)
            << button->gameObject->Name() << " lies off the screen" << where;
    }

    // Closed and opened again by the player's own tap, it stands in the middle.
    if (std::string_view(GetParam()) != "Offer") return;
    game.Tap("ADSFREEPACK/Close");
    game.RunUntil([] { return !IsPopupShown(ADSFREEPACK); }, 3);
    game.RunFor(1);
    game.Tap("AdsFreeOffer");
    game.RunUntil([] { return IsPopupShown(ADSFREEPACK); }, 3);
    game.RunFor(1);
    EXPECT_EQ(Shown()->Across(), 0);
    EXPECT_NEAR(OnScreen(Shown()->gameObject).Center().x, screen.x / 2, 1);
}

INSTANTIATE_TEST_SUITE_P(WideWindow, BesideTheChef, testing::Values("Offer", "RideTrial", "AdBreak"),
                         [](const auto& info) { return std::string(info.param); });

// The show of a level's draw hides the world. Come by itself at a pause, as it comes in play, and standing with its
// prompt to touch, it is the player's to answer with a tap; a drag or a key begun on it before he has, after a look, is
// a walk: the show stands aside at once, the chef walks in sight, and the world stays as he lets go and looks where he
// has walked. Stood whole again as he let go, the show hid the walk: players who judged each drag by what they saw
// after it counted every walk through it as lost. It comes back by itself once, at his first pause once its spacing is
// over, never while he steers; walked through then, it shows whom he drew once more at his next pause, at the card,
// and then waits for the staff's button: it came back four times in twenty minutes and felt like nagging, and walked
// through its last time, it left him never knowing whom he drew. A tap, anywhere, opens the file; a drag after the tap
// walks nobody. What takes the turn that it left, as an offer, is closed as it comes. Judged in frames.
TEST_F(ByItself, ADrawsShowLetsAWalkThroughAndOnlyATapOpensIt) {
    using namespace PlayerAttention;
    constexpr float LOOK_SECONDS = 2;
    const auto show = [] { return DrawDirectionManager::Instance()->direction; };
    const auto isTouchShown = [&] {
        if (!Hud().Popups().ActiveKinds().empty() && BackKey::CanPress()) game.PressKey(Key::Escape);
        return StaffManager::IsDrawDirecting() && show()->view->IsTouchEnabled();
    };
    const auto isWorldShown = [&] {
        return GameCamera().camera->IsEnabled() &&
               !show()->objects->camObject->GetComponentInChildren<Camera>()->IsEnabled();
    };
    const auto isCardShown = [&] {
        return StaffManager::IsDrawDirecting() && show()->resume->view->gameObject->ActiveSelf() &&
               show()->resume->buttonView->canvasGroup->alpha == 1;
    };
    // Closing what comes in its place.
    const auto comes = [&](double seconds) {
        return game.Eventually(
            [&] {
                isTouchShown();
                return StaffManager::IsDrawDirecting();
            },
            seconds);
    };
    // Each in a game of its own, where the show came with the claim, was walked away from, and comes by itself.
    for (const Way way : {Way::Keys, Way::Thumb}) {
        SCOPED_TRACE(way == Way::Keys ? "a key" : "a drag");
        AwaitTheDrawsShow(way == Way::Thumb);
        ASSERT_TRUE(comes(DRAWS_SHOW_DUE)) << "it did not come";
        ASSERT_TRUE(game.Eventually(isTouchShown, 5));
        game.RunFor(LOOK_SECONDS);
        ASSERT_FALSE(isWorldShown());
        const Vec3 under = ChefAt();
        Begin(way);
        int frames = way == Way::Thumb ? 2 : 0;
        for (; frames < 30 && !(isWorldShown() && Distance(ChefAt(), under) > 0.01f); ++frames) game.Step();
        EXPECT_LE(frames, 4) << "the walk waited for the show to stand aside";
        game.RunFor(1);
        EXPECT_GT(Distance(ChefAt(), under), 0.5f) << "the walk was lost";
        EXPECT_GT(ChefPixelsInSight(), 300) << "the chef walked unseen";
        End(way);
        for (int frame = 0; frame < RoundToInt(LOOK_SECONDS / game.frameSeconds); ++frame, game.Step())
            ASSERT_TRUE(isWorldShown() && !StaffManager::IsDrawDirecting())
                << "the show stood whole again as he let go, over where he had walked";
        EXPECT_GT(ChefPixelsInSight(), 300) << "the chef was lost from sight after the walk";
        // Whom he drew comes at his next pause, at the card, without the prompt to touch.
        ASSERT_TRUE(comes(2 * PLAY_BETWEEN_SCREENS_BY_ITSELF)) << "whom he drew was never shown";
        game.RunFor(LOOK_SECONDS);
        EXPECT_TRUE(isCardShown()) << "it came back without the card of whom he drew";
        EXPECT_FALSE(show()->view->IsTouchEnabled()) << "it came back at the prompt to touch";
        EXPECT_FALSE(isWorldShown());
        const Vec3 atTheCard = ChefAt();
        Begin(way);
        game.RunFor(1);
        EXPECT_GT(Distance(ChefAt(), atTheCard), 0.5f) << "the walk through the card was lost";
        End(way);
        EXPECT_FALSE(comes(2 * PLAY_BETWEEN_SCREENS_BY_ITSELF)) << "it came back by itself after the card";
    }
    // Then it waits for the staff's button.
    game.Tap(Hud().Screens().hrRoomButton->button);
    ASSERT_TRUE(game.Eventually(isTouchShown, 5));
    game.RunFor(1);
    game.TapAt(Thumb());
    EXPECT_FALSE(show()->view->IsTouchEnabled()) << "the tap did not open the file";
    const Vec3 answered = ChefAt();
    Begin(Way::Thumb);
    game.RunFor(1);
    EXPECT_TRUE(StaffManager::IsDrawDirecting()) << "a drag after the tap took the show away";
    EXPECT_FALSE(isWorldShown()) << "a drag after the tap moved the show aside";
    EXPECT_LT(Distance(ChefAt(), answered), 0.1f) << "a drag after the tap walked the chef";
    End(Way::Thumb);
}

// The show of whom a level drew answers the player's claim of that level: it comes as soon as the camera has shown
// what the level gave, one screen with the level's. Come by itself two or three minutes later, it was one more screen
// in the way and read as having nothing to do with the level. A player who walks on at once from the claim keeps his
// walk: the show comes by itself at a later pause instead.
TEST_F(ByItself, ADrawsShowAnswersItsLevelsClaim) {
    using namespace PlayerAttention;
    constexpr float SHOWN_WHAT_IT_GAVE = 8;
    for (const bool walksOn : {false, true}) {
        SCOPED_TRACE(walksOn ? "walked on from the claim" : "rested after the claim");
        game.Kill();
        Prepare(LEVEL_WITH_A_DRAW);
        game.Tap("Settings/Close");
        ASSERT_TRUE(game.Eventually(StarLevelManager::IsOpenView, DRAWS_SHOW_DUE));
        game.RunFor(1);
        game.Tap("StarLevelUpView/Close");
        if (!walksOn) {
            EXPECT_TRUE(game.Eventually(StaffManager::IsDrawDirecting, SHOWN_WHAT_IT_GAVE))
                << "the show did not answer the claim";
            continue;
        }
        const Vec3 from = ChefAt();
        Begin(Way::Thumb);
        EXPECT_FALSE(game.Eventually(StaffManager::IsDrawDirecting, SHOWN_WHAT_IT_GAVE)) << "it came under the walk";
        EXPECT_GT(Distance(ChefAt(), from), 1.f) << "the walk was lost";
        End(Way::Thumb);
        EXPECT_TRUE(game.Eventually(StaffManager::IsDrawDirecting, PLAY_BETWEEN_SCREENS_BY_ITSELF + 10))
            << "it did not come by itself later";
    }
}

// A show of a level's draw that came by itself and was walked through at its prompt to touch comes back straight at the
// card of whom he drew: it came back at the prompt again, was walked through again, and the player never learned whom
// he drew. Walked through at the card too, it waits for his button or mat, and a notice over the world names whom he
// drew: the card went at the first touch, a moment after it came, unread. Judged in frames.
TEST_F(ByItself, ADrawsShowWalkedThroughAtItsPromptComesBackAtTheCard) {
    using namespace PlayerAttention;
    constexpr float LOOK_SECONDS = 2;
    const auto show = [] { return DrawDirectionManager::Instance()->direction; };
    const auto isCardShown = [&] {
        return StaffManager::IsDrawDirecting() && show()->resume->view->gameObject->ActiveSelf() &&
               show()->resume->buttonView->canvasGroup->alpha == 1;
    };
    // Back to the right, and then to the left again.
    const auto walkThrough = [&](std::string_view what, bool isLeft, std::string_view named = {}) {
        const Vec3 from = ChefAt();
        Begin(Way::Thumb, isLeft);
        game.RunFor(1);
        EXPECT_GT(Distance(ChefAt(), from), 0.5f) << "the walk through " << what << " was lost";
        if (!named.empty())
            EXPECT_TRUE(!StaffManager::IsDrawDirecting() && game.Shows(named))
                << "nothing named " << named << " as the walk took the card away";
        End(Way::Thumb);
        game.RunFor(LOOK_SECONDS);
        ASSERT_FALSE(StaffManager::IsDrawDirecting()) << "the show stood whole again after the walk through " << what;
    };
    ASSERT_NO_FATAL_FAILURE(ClaimALevelsDrawAndWalkOn());
    ASSERT_TRUE(game.Eventually(StaffManager::IsDrawDirecting, PLAY_BETWEEN_SCREENS_BY_ITSELF + 10))
        << "it did not come by itself";
    ASSERT_TRUE(game.Eventually([&] { return show()->view->IsTouchEnabled(); }, 5)) << "it came without its prompt";
    game.RunFor(LOOK_SECONDS);
    walkThrough("its prompt", false);

    ASSERT_TRUE(game.Eventually(StaffManager::IsDrawDirecting, 2 * PLAY_BETWEEN_SCREENS_BY_ITSELF))
        << "whom he drew was never shown";
    game.RunFor(LOOK_SECONDS);
    EXPECT_TRUE(isCardShown()) << "it came back without the card of whom he drew";
    EXPECT_FALSE(show()->view->IsTouchEnabled()) << "it came back at its prompt to touch";
    const std::string drawn = show()->resume->view->TMP_Name->Text();
    ASSERT_FALSE(drawn.empty());
    EXPECT_FALSE(game.Shows(Common::Helper::GetLanguageLocale("STAFF_DRAWN_JOINED", drawn)))
        << "named at the card already";
    walkThrough("the card", true, drawn);
    EXPECT_FALSE(game.Eventually(StaffManager::IsDrawDirecting, 2 * PLAY_BETWEEN_SCREENS_BY_ITSELF))
        << "it came back by itself after the card";
}

// A level gained while a draw's show stands aside has its view first, at the next pause, and the show comes after it:
// behind two showings of a draw that came by themselves, level 4's view came five minutes after the level. Judged in
// game time.
TEST_F(ByItself, ALevelsViewGoesAheadOfADrawsShowThatStandsAside) {
    using namespace PlayerAttention;
    ASSERT_NO_FATAL_FAILURE(ClaimALevelsDrawAndWalkOn());
    // And through the show as it comes by itself.
    ASSERT_TRUE(game.Eventually(StaffManager::IsDrawDirecting, PLAY_BETWEEN_SCREENS_BY_ITSELF + 10));
    game.RunFor(2);
    Begin(Way::Thumb, true);
    game.RunFor(1);
    End(Way::Thumb);
    game.RunFor(1);
    ASSERT_FALSE(StaffManager::IsDrawDirecting());
    ASSERT_TRUE(StarLevelManager::IsADrawAside());
    RaiseALevel();
    ASSERT_TRUE(game.Eventually([] { return StarLevelManager::IsOpenView() || StaffManager::IsDrawDirecting(); },
                                3 * PLAY_BETWEEN_SCREENS_BY_ITSELF));
    ASSERT_TRUE(StarLevelManager::IsOpenView()) << "the show came ahead of the level's view";
    game.RunFor(1);
    game.Tap("StarLevelUpView/Close");
    Begin(Way::Thumb);
    game.RunFor(8);
    End(Way::Thumb);
    EXPECT_TRUE(game.Eventually(StaffManager::IsDrawDirecting, 2 * PLAY_BETWEEN_SCREENS_BY_ITSELF))
        << "the show never came after the view";
}

// The star bar's lead, which tells the player that his star level rose and leads him to the Star Fund, answers his
// claim of the level too: it comes as soon as the camera has shown what the level gave, and holds the chef's walk no
// more than a screen of his own does. Come by itself a pause and two minutes later, it began a chain of screens as an
// office's pad paid. A player who walks on at once from the claim keeps his walk: it comes by itself at a later pause
// instead.
TEST_F(ByItself, TheStarBarsLeadAnswersALevelsClaim) {
    using namespace PlayerAttention;
    constexpr float SHOWN_WHAT_IT_GAVE = 8;
    const auto isLeading = [] {
        return TutorialManager::IsPlayingType(ETutorialType::BattlePath) && TutorialManager::IsPlaying();
    };
    for (const bool walksOn : {false, true}) {
        SCOPED_TRACE(walksOn ? "walked on from the claim" : "rested after the claim");
        game.Kill();
        game.Launch(saves::OpenForBusiness().WithoutGuide().WithTutorial(ETutorialType::BattlePath));
        DISManager::Stop();
        game.RunFor(static_cast<float>(PlayOwedAfterTheLaunch()));
        RaiseALevel();
        ASSERT_TRUE(game.Eventually(StarLevelManager::IsOpenView, PLAY_BETWEEN_SCREENS_BY_ITSELF + 10));
        game.RunFor(1);
        const Ref<StarLevelUpView> view = FindObjectOfType<StarLevelUpView>();
        game.Tap(view->BTN_GetButton->gameObject->ActiveSelf() ? view->BTN_GetButton : view->BTN_Close);
        ASSERT_TRUE(game.Eventually([] { return !StarLevelManager::IsOpenView(); }, 3));
        if (!walksOn) {
            EXPECT_TRUE(game.Eventually(isLeading, SHOWN_WHAT_IT_GAVE)) << "the lead did not answer the claim";
            const Vec3 from = ChefAt();
            Begin(Way::Keys);
            game.RunFor(1);
            EXPECT_GT(Distance(ChefAt(), from), 0.5f) << "the lead took a key begun on it";
            End(Way::Keys);
            continue;
        }
        const Vec3 from = ChefAt();
        Begin(Way::Thumb);
        EXPECT_FALSE(game.Eventually(isLeading, SHOWN_WHAT_IT_GAVE)) << "it came under the walk";
        EXPECT_GT(Distance(ChefAt(), from), 1.f) << "the walk was lost";
        End(Way::Thumb);
        EXPECT_TRUE(game.Eventually(isLeading, PLAY_BETWEEN_SCREENS_BY_ITSELF + 10))
            << "it did not come by itself later";
    }
}

// A level's draw show that the player steers through as it comes stands aside, and keeps its turn of the spacing: a
// level's view gained meanwhile waits its two minutes. Given back, the next screen came seven seconds after a show that
// the player had walked away from. A tap on the staff's button before it comes back plays the show at once, as his
// own screen, before the staff screen: a drag leaves it standing, and a tap opens the file. The staff screen that he
// asked for comes after it.
TEST_F(ByItself, ADrawsShowSteeredThroughKeepsItsTurnAndPlaysAtTheStaffsButton) {
    using namespace PlayerAttention;
    AwaitTheDrawsShow();
    ASSERT_TRUE(game.Eventually(StaffManager::IsDrawDirecting, DRAWS_SHOW_DUE));
    const double cameAt = Time::Now();
    const DrawDirection& show = *DrawDirectionManager::Instance()->direction;
    Begin(Way::Thumb);
    ASSERT_TRUE(game.Eventually([] { return !StaffManager::IsDrawDirecting(); }, 2));
    RaiseALevel();
    game.RunFor(1);
    End(Way::Thumb);
    game.RunFor(1);
    ASSERT_FALSE(StaffManager::IsDrawDirecting());
    game.Tap(Hud().Screens().hrRoomButton->button);
    ASSERT_TRUE(game.Eventually([&] { return StaffManager::IsDrawDirecting() && show.view->IsTouchEnabled(); }, 10))
        << "the staff's button did not bring the show";
    EXPECT_FALSE(IsPopupShown(STAFF)) << "the staff screen opened over it";
    Begin(Way::Thumb);
    game.RunFor(1);
    End(Way::Thumb);
    ASSERT_TRUE(StaffManager::IsDrawDirecting()) << "a drag took the player's own show away";
    game.TapAt(Thumb());
    EXPECT_FALSE(show.view->IsTouchEnabled()) << "the tap did not open the file";
    game.Tap(show.view->BTN_Skip);
    ASSERT_TRUE(game.Eventually([&] { return show.resume->buttonView->canvasGroup->blocksRaycasts; }, 10));
    game.Tap(show.resume->buttonView->BTN_Confirm);
    ASSERT_TRUE(game.Eventually([] { return !StaffManager::IsDrawDirecting(); }, 5));
    ASSERT_TRUE(game.Eventually([] { return IsPopupShown(STAFF); }, 5)) << "the staff screen did not come after it";
    game.RunFor(1);
    Hud().Screens().StaffUICloseNoTransition();
    EXPECT_FALSE(game.Eventually(StarLevelManager::IsOpenView,
                                 static_cast<float>(PLAY_BETWEEN_SCREENS_BY_ITSELF - 1 - (Time::Now() - cameAt))))
        << "the level's view came within the spacing";
    EXPECT_TRUE(game.Eventually(StarLevelManager::IsOpenView, STANDING_STILL_SECONDS + 10));
}

// The office's mat, stepped on, brings a level's draw show that stood aside as the staff's button does, before the
// staff screen, which comes after it with the hire marked new. In its place, the show left the hire standing unplaced
// in the office for minutes, with nothing to say so. It answers the step as a mat's screen does: a player who stopped
// there between two drags, and looks a moment before he walks on, walks, and the show stands aside again with no staff
// screen after it; it took the next drag of players who found it over the world the moment the first had ended. So it
// does with the office's hiring lead still to come, which begins on the staff screen: there the show took every key
// and drag until it was tapped.
TEST_F(ByItself, TheOfficesMatBringsADrawsShowThatStoodAsideAndTheStaffScreenAfterIt) {
    constexpr int STAFF_OFFICE_BUILT = 8;
    for (const bool withTheLead : {true, false}) {
        SCOPED_TRACE(withTheLead ? "with the hiring lead to come" : "with no lead");
        game.Kill();
        game.SetRemoteConfig(R"({"AB_DRAW": "1"})");
        const PreparedSave save = saves::StepsDone(STAFF_OFFICE_BUILT).WithoutGuide();
        game.Launch(withTheLead ? save.WithTutorial(ETutorialType::Draw) : save);
        DISManager::Stop();
        RaiseToALevelWithADraw();
        constexpr double TURN = PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 20;
        ASSERT_TRUE(game.Eventually(StarLevelManager::IsOpenView, TURN));
        game.RunFor(1);
        game.Tap("StarLevelUpView/Close");
        const DrawDirection& show = *DrawDirectionManager::Instance()->direction;
        const auto isTouchShown = [&] { return StaffManager::IsDrawDirecting() && show.view->IsTouchEnabled(); };
        ASSERT_TRUE(game.Eventually(StaffManager::IsDrawDirecting, TURN));
        Begin(Way::Thumb);
        ASSERT_TRUE(game.Eventually([] { return !StaffManager::IsDrawDirecting(); }, 2));
        End(Way::Thumb);
        game.RunFor(1);
        const Ref<HRUpgradeArea> office =
            Game().curStage->stageObjects[ToInt(Zone::Zone_1)].hrUpgradeAreaOpenAreas.at(0)->hrUpgradeArea;
        game.StandOn(office->gameObject);
        ASSERT_TRUE(game.Eventually(isTouchShown, 10)) << "the mat did not bring the show";
        EXPECT_FALSE(IsPopupShown(STAFF)) << "the staff screen opened over it";
        game.RunFor(2);
        for (const Way way : {Way::Keys, Way::Thumb}) {
            const Vec3 onTheMat = ChefAt();
            Begin(way);
            game.RunFor(1);
            EXPECT_GT(Distance(ChefAt(), onTheMat), 0.5f)
                << "the show on the mat took the " << (way == Way::Keys ? "key" : "drag");
            End(way);
            EXPECT_FALSE(StaffManager::IsDrawDirecting()) << "the show stood over the walk";
            EXPECT_FALSE(game.Eventually([] { return IsPopupShown(STAFF); }, 3))
                << "the staff screen came after the walk";
            if (way == Way::Keys) {
                game.StandOn(office->gameObject);
                ASSERT_TRUE(game.Eventually(isTouchShown, 10)) << "the mat did not bring the show again";
                game.RunFor(2);
            }
        }
        if (withTheLead) continue;

        game.StandOn(office->gameObject);
        ASSERT_TRUE(game.Eventually(isTouchShown, 10)) << "the mat did not bring the show again";
        game.TapAt(Thumb());
        game.Tap(show.view->BTN_Skip);
        ASSERT_TRUE(game.Eventually([&] { return show.resume->buttonView->canvasGroup->blocksRaycasts; }, 10));
        game.Tap(show.resume->buttonView->BTN_Confirm);
        ASSERT_TRUE(game.Eventually([] { return !StaffManager::IsDrawDirecting(); }, 5));
        ASSERT_TRUE(game.Eventually([] { return IsPopupShown(STAFF); }, 5)) << "the staff screen did not come after it";
        EXPECT_THAT(Hud().Popups().ViewOf<StaffView>(EPopupView::STAFF)->NewStaffList(),
                    testing::Not(testing::IsEmpty()))
            << "the hire is not marked new";
    }
}

// "Welcome back!" comes by itself as the game opens again: the first key or drag after the relaunch walks the chef,
// and takes what it offers as "Get" does, before "Get" has even shown. It took a whole walk and then a key.
TEST_F(ByItself, AWalkThroughTheWelcomeBackTakesItsMoneyAsGetDoes) {
    constexpr double AN_HOUR = 3600;
    for (const Way way : {Way::Keys, Way::Thumb}) {
        SCOPED_TRACE(way == Way::Keys ? "a key" : "a drag");
        game.Kill();
        game.Launch(saves::OpenForBusiness().WithoutGuide().OnStage(1));
        DISManager::Stop();
        game.RunFor(2);
        game.Relaunch(AN_HOUR);
        DISManager::Stop();
        const auto isUp = [] { return Hud().offlineRewardUI->ActiveSelf(); };
        ASSERT_TRUE(game.Eventually(isUp, 20)) << "nothing welcomed him back";
        game.RunFor(0.3f);
        const int money = Game().Wallets().Money(), earned = Game().Offline().CurStageOfflineReward();
        ASSERT_GT(earned, 0);
        const Vec3 from = ChefAt();
        Begin(way);
        game.RunFor(1);
        EXPECT_GT(Distance(ChefAt(), from), 0.5f) << "the walk was lost under it";
        End(way);
        EXPECT_FALSE(isUp()) << "it stood over the walk";
        EXPECT_GE(Game().Wallets().Money() - money, earned) << "the walk lost what it offered";
    }
}

// The drag or key that steers through a level's draw show as its set comes up has the chef before the screen's cover
// has lifted: the show makes way, with the world back in sight, and is no screen that comes as it goes.
TEST_F(ByItself, WhatSteersThroughADrawsShowAsItComesWalksTheChef) {
    for (const Way way : {Way::Thumb, Way::Keys}) {
        SCOPED_TRACE(way == Way::Keys ? "a key" : "a drag");
        AwaitTheDrawsShow(way == Way::Keys);
        ASSERT_TRUE(game.Eventually([] { return StaffManager::IsDrawDirecting() && !GameCamera().camera->IsEnabled(); },
                                    DRAWS_SHOW_DUE));
        const Vec3 from = ChefAt();
        Begin(way);
        EXPECT_TRUE(game.Eventually([] { return !StaffManager::IsDrawDirecting(); }, 1))
            << "the show still held the world";
        EXPECT_TRUE(GameCamera().camera->IsEnabled()) << "the world was not back in sight";
        // Once the screen's cover has lifted, as it would have over the show.
        game.RunFor(1);
        EXPECT_FALSE(PlayerAttention::IsScreenUp()) << "something stood over the world as the show went";
        EXPECT_GT(Distance(ChefAt(), from), 0.5f) << "the chef did not walk";
        End(way);
    }
}

// A key or a drag that steers through a level's draw show as it darkens the screen to come, before its set is up,
// walks the chef from its first frames and leaves the world as it was: the darkening goes back within a moment, the
// set never comes up over it without its cards, and the world is in sight. Waiting for the darkening held the walk for
// half a second. Judged in frames.
TEST_F(ByItself, ADrawsShowSteeredThroughAsItComesLeavesTheWorldInSight) {
    for (const Way way : {Way::Keys, Way::Thumb}) {
        SCOPED_TRACE(way == Way::Keys ? "a key" : "a drag");
        AwaitTheDrawsShow(way == Way::Thumb);
        ASSERT_TRUE(game.Eventually(StaffManager::IsDrawDirecting, DRAWS_SHOW_DUE));
        const TransitionManager& cover = *Singletons::transitionManager();
        game.Step(5);
        ASSERT_TRUE(cover.IsTransitioning()) << "the screen was not darkening";
        ASSERT_GT(cover.fadeCanvasGroup->alpha, 0) << "the screen was not darkening";
        const Vec3 from = ChefAt();
        Begin(way);
        int frames = way == Way::Thumb ? 2 : 0;
        for (; frames < 60 && Distance(ChefAt(), from) < 0.01f; ++frames) game.Step();
        EXPECT_LE(frames, 4) << "the walk waited for the darkening";
        for (frames = 0; frames < 60 && cover.fadeCanvasGroup->alpha > 0; ++frames) game.Step();
        EXPECT_LE(frames * game.frameSeconds, 0.2f) << "the darkening did not go back";
        game.RunFor(2);
        End(way);
        const DrawDirection& show = *DrawDirectionManager::Instance()->direction;
        EXPECT_FALSE(StaffManager::IsDrawDirecting());
        EXPECT_TRUE(GameCamera().camera->IsEnabled()) << "the world was not back in sight";
        EXPECT_FALSE(show.gameObject->ActiveSelf()) << "the show's set stood over the world";
        EXPECT_FALSE(PlayerAttention::IsScreenUp());
        EXPECT_GT(Distance(ChefAt(), from), 0.5f) << "the chef did not walk";
    }
}

// The staff screen that the staff office opens once it is built comes a moment after its pad has paid, when the
// player who stands there may have looked away: his next drag, from where his thumb rests, walks the chef, and the
// screen goes at once. It took the whole of that drag. With its hiring lead to come, the lead waits for the screen.
TEST_F(ByItself, TheStaffScreenThatTheOfficesBuildingOpensLetsTheNextDragWalkTheChef) {
    constexpr int STAFF_OFFICE_ON_SALE = 7;
    for (const bool withTheLead : {true, false}) {
        SCOPED_TRACE(withTheLead ? "with its hiring lead to come" : "with no lead");
        game.Kill();
        game.PlayShippedStaff();
        PreparedSave save = saves::StepsDone(STAFF_OFFICE_ON_SALE).WithMoney(1000);
        game.Launch(withTheLead ? save.WithTutorial(ETutorialType::Draw) : save);
        DISManager::Stop();
        game.RunFor(2);
        game.StandOn(game.Find<HRUpgradeAreaOpenArea>());
        ASSERT_TRUE(game.Eventually([] { return IsPopupShown(STAFF); }, 20)) << "building the office opened nothing";
        // He looks a moment.
        game.RunFor(1.5f);
        const Vec3 from = ChefAt();
        Begin(Way::Thumb);
        game.RunFor(0.3f);
        EXPECT_FALSE(IsPopupShown(STAFF)) << "the staff screen stayed over the walk";
        game.RunFor(0.7f);
        End(Way::Thumb);
        EXPECT_GT(Distance(ChefAt(), from), 0.5f) << "the drag did not walk the chef";
        EXPECT_FALSE(PlayerAttention::IsScreenUp()) << "something stood over the world after the walk";
        if (!withTheLead) continue;
        EXPECT_FALSE(TutorialManager::IsPlaying()) << "its lead held on over the world";
        game.StandOn(game.Find<HRUpgradeArea>());
        ASSERT_TRUE(game.Eventually([] { return IsPopupShown(STAFF); }, 10)) << "the office's mat opened nothing";
        EXPECT_TRUE(game.Eventually([] { return TutorialManager::IsPlayingType(ETutorialType::Draw); }, 5))
            << "its lead did not come with the screen";
    }
}

// The staff office built under the chef, where its mat comes, while the show of a level's draw stands aside: on Copper
// Kettle the new mat under him brings the show at once, as a step onto it does, and on the first restaurant the office
// opens its screen as it is built. Whatever comes, his next drag walks the chef, and nothing stands over the walk.
TEST_F(ByItself, TheOfficeBuiltWithALevelsDrawAsideLetsTheNextDragWalkTheChef) {
    constexpr int STAFF_OFFICE_ON_SALE = 7, COPPER_KETTLE = 6, MOST_STEPS = 30;
    SCOPED_TRACE("the first restaurant");
    BuildTheOfficeWithADrawAside(saves::StepsDone(STAFF_OFFICE_ON_SALE).WithMoney(1000));
    // The first of its builds at which its office is on sale.
    for (int steps = 4; steps < MOST_STEPS; ++steps) {
        SCOPED_TRACE(Format("Copper Kettle, {0} steps built", steps));
        game.Kill();
        if (BuildTheOfficeWithADrawAside(saves::StepsDone(steps).WithoutGuide().OnStage(COPPER_KETTLE).WithMoney(1000)))
            return;
    }
    ADD_FAILURE() << "Copper Kettle's office was never on sale";
}

bool ByItself::BuildTheOfficeWithADrawAside(PreparedSave save) {
    game.PlayShippedStaff();
    game.Launch(save);
    DISManager::Stop();
    game.RunFor(2);
    const Ref<HRUpgradeAreaOpenArea> office = game.Find<HRUpgradeAreaOpenArea>();
    if (!office || !office->gameObject->ActiveInHierarchy() || office->IsBuilt()) return false;
    RaiseToALevelWithADraw();
    if (!game.Eventually(StarLevelManager::IsOpenView, DRAWS_SHOW_DUE)) {
        ADD_FAILURE() << "the level did not come";
        return true;
    }
    game.RunFor(1);
    game.Tap("StarLevelUpView/Close");
    if (!game.Eventually(StaffManager::IsDrawDirecting, 10)) {
        ADD_FAILURE() << "the show did not answer the claim";
        return true;
    }
    Begin(Way::Thumb);
    game.RunUntil([] { return !StaffManager::IsDrawDirecting(); }, 2);
    End(Way::Thumb);
    EXPECT_TRUE(StarLevelManager::IsADrawAside());
    game.RunFor(1);

    game.StandOn(game.Find<HRUpgradeAreaOpenArea>());
    game.RunUntil([&] { return office->IsBuilt(); }, 20);
    // The camera shows the new office, what it opens comes and stands, and he looks.
    game.RunFor(6);
    const Vec3 from = ChefAt();
    Begin(Way::Thumb);
    game.RunFor(1);
    End(Way::Thumb);
    EXPECT_GT(Distance(ChefAt(), from), 0.5f) << "the drag did not walk the chef";
    EXPECT_FALSE(StaffManager::IsDrawDirecting()) << "the show stood over the walk";
    EXPECT_FALSE(IsPopupShown(STAFF)) << "the staff screen stood over the walk";
    return true;
}

// The panel at the foot of the screen that an office opens as it is built or from its mat, the player's or, where the
// staff are hired there, the staff's, goes as the walk that the player begins from there takes the chef off: it lay
// over the lower half of the world, round the walk, until he had left the mat.
TEST_F(ByItself, AnOfficesPanelGoesAsTheChefWalksOffFromTheOffice) {
    constexpr int STAFF_OFFICE_ON_SALE = 7, UPGRADE_OFFICE_ON_SALE = 8;
    const struct {
        std::string office;
        int onSale;
        std::function<Ref<GameObject>()> pad, mat;
    } offices[] = {
        {"the upgrade office", UPGRADE_OFFICE_ON_SALE,
         [this] { return game.Find<PlayerUpgradeAreaOpenArea>()->gameObject; },
         [this] { return game.Find<PlayerUpgradeArea>()->gameObject; }},
        {"the staff office", STAFF_OFFICE_ON_SALE, [this] { return game.Find<HRUpgradeAreaOpenArea>()->gameObject; },
         [this] { return game.Find<HRUpgradeArea>()->gameObject; }},
    };
    for (const auto& [office, onSale, pad, mat] : offices)
        for (const bool asBuilt : {true, false}) {
            SCOPED_TRACE(office + (asBuilt ? ", as it is built" : ", on its mat"));
            game.Kill();
            game.Launch(saves::StepsDone(onSale + (asBuilt ? 0 : 1)).WithMoney(1000).WithoutGuide());
            DISManager::Stop();
            AwaitCalm();
            ASSERT_TRUE(Game().Switches().UsesHiredWorkers());
            game.StandOn(asBuilt ? pad() : mat());
            ASSERT_TRUE(game.Eventually([] { return Hud().IsUpgradePanelOpen(); }, 20)) << "the office opened nothing";
            game.RunFor(2);
            const Vec3 from = ChefAt();
            Begin(Way::Thumb, false);
            game.RunFor(0.25f);
            EXPECT_FALSE(Hud().IsUpgradePanelOpen())
                << "the panel stayed as he walked, " << Distance(ChefAt(), from) << " m from where he stood";
            game.RunFor(0.5f);
            End(Way::Thumb);
            EXPECT_GT(Distance(ChefAt(), from), 0.5f) << "the drag did not walk the chef";
            EXPECT_FALSE(game.Eventually([] { return Hud().IsUpgradePanelOpen(); }, 2)) << "it came back";
        }
}

// An ad break waits a while of play after a screen of the office's that the player opened himself and closed, as after
// the settings: the staff screen by its button or by the office's mat, where the staff are drawn, and each office's
// panel on its mat, where workers are hired. One came 5.1 s after a player had closed the staff screen, as he stood to
// look round. Walked off the mat, he stands still.
TEST_F(ByItself, ABreakWaitsAWhileOfPlayAfterAnOfficesScreenThatThePlayerOpened) {
    using PlayerAttention::PLAY_AFTER_HIS_OWN_SCREEN;
    const auto staffOffice = [] {
        return Game().curStage->stageObjects[ToInt(Zone::Zone_1)].hrUpgradeAreaOpenAreas.at(0)->hrUpgradeArea;
    };
    const auto isPanelShown = [] { return Hud().IsUpgradePanelOpen(); };
    const struct {
        const char* way;
        bool drawsStaff;
        std::function<Ref<GameObject>(GameDriver&)> mat;
        bool (*isShown)();
    } ways[] = {
        {"the staff screen by its button", true, nullptr, [] { return IsPopupShown(STAFF); }},
        {"the staff screen by the office's mat", true, [&](GameDriver&) { return staffOffice()->gameObject; },
         [] { return IsPopupShown(STAFF); }},
        {"the staff office's panel", false, [&](GameDriver&) { return staffOffice()->gameObject; }, isPanelShown},
        {"the upgrade office's panel", false,
         [](GameDriver& game) { return game.Find<PlayerUpgradeArea>()->gameObject; }, isPanelShown},
    };
    const ByItselfCase& adBreak = *std::ranges::find(OVER_THE_WORLD, std::string_view("AdBreak"), &ByItselfCase::name);
    for (const auto& [way, drawsStaff, mat, isShown] : ways) {
        SCOPED_TRACE(way);
        game.Kill();
        // Where the staff are drawn, as the game ships.
        drawsStaff ? game.PlayShippedStaff() : game.SetRemoteConfig(GameDriver::OFFICE_HIRES);
        Prepare(
            adBreak,
            [&](GameDriver& game) {
                if (mat)
                    game.StandOn(mat(game));
                else
                    game.Tap(Hud().Screens().hrRoomButton->button);
                ASSERT_TRUE(game.Eventually(isShown, 5));
            },
            saves::AllBuilt());
        ASSERT_EQ(Game().Switches().UsesHiredWorkers(), !drawsStaff);
        const Vec3 standing = ChefAt();
        game.PressBack();
        ASSERT_TRUE(game.Eventually([&] { return !isShown(); }, 3));
        const double closed = Time::Now();
        // Off the mat, which would take him in again.
        if (Distance(staffOffice()->transform->Position(), standing) < 2 || !drawsStaff) {
            Begin(Way::Keys);
            game.RunFor(1.5f);
            End(Way::Keys);
        }
        EXPECT_FALSE(game.Eventually(IsAdBreakAnnounced,
                                     static_cast<float>(PLAY_AFTER_HIS_OWN_SCREEN - 0.5 - (Time::Now() - closed))))
            << "within the play that his screen left him";
        EXPECT_TRUE(game.Eventually(IsAdBreakAnnounced, PlayerAttention::STANDING_STILL_SECONDS + 2));
    }
}

// A pad that takes the player's money as it comes, from a pile beside it that pays out into his wallet, is his doing:
// what comes by itself waits until it has stopped taking, and he has stood still a while after that.
TEST_F(ByItself, WaitsWhileThePadThatHeStandsOnTakesHisMoney) {
    Prepare(OVER_THE_WORLD[0], TapTheSettings, saves::OpenForBusiness().WithMoney(0));
    game.Tap("Settings/Close");
    Ref<PayArea> pad;
    for (const Ref<PayArea>& onSale : game.FindAll<PayArea>())
        if (!pad && !onSale->IsPaidOff() && onSale->RemainingCount() > 20) pad = onSale;
    ASSERT_TRUE(pad);
    game.StandOn(pad);
    const int owed = pad->RemainingCount();
    // Past the play that the settings left him, coin by coin.
    for (double start = Time::Now(); Time::Now() - start < AFTER_THE_SETTINGS + 10;) {
        Game().Wallets().SetMoney(Game().Wallets().Money() + 1);
        game.RunFor(1.2f);
        ASSERT_FALSE(IsShown()) << "it came as the pad took his money, " << owed - pad->RemainingCount() << " paid";
    }
    EXPECT_LT(pad->RemainingCount(), owed - 10) << "the pad took nothing";
    EXPECT_TRUE(game.Eventually([this] { return IsShown(); }, PlayerAttention::STANDING_STILL_SECONDS + 2))
        << "it did not come once the pad had stopped taking";
}

// A finger held anywhere, off the stick as on it, holds a screen back as a move does.
TEST_F(ByItself, WaitsWhileAFingerIsHeldOffTheStick) {
    Prepare(OVER_THE_WORLD[0]);
    game.Tap("Settings/Close");
    // On the banner's strip, whose sheet takes the touch.
    const Vec2 at = Screen::Size() * Vec2(0.5f, 0.05f);
    ASSERT_NE(EventSystem::PressTargetAt(at), Stick().gameObject);
    game.FingerDown(at);
    EXPECT_FALSE(game.Eventually([this] { return IsShown(); }, AFTER_THE_SETTINGS + 10));
    game.FingerUp();
    EXPECT_FALSE(game.Eventually([this] { return IsShown(); }, PlayerAttention::STANDING_STILL_SECONDS - 0.5f));
    EXPECT_TRUE(game.Eventually([this] { return IsShown(); }, 2));
}

// Any touch of the controls begins the still seconds anew, not only a finger or a steering key held down: a player who
// moves the pointer, taps beside the stick, presses another key or turns the wheel while he looks is at the controls.
// Counted in frames of the game.
TEST_F(ByItself, AnyTouchOfTheControlsBeginsTheStillSecondsAnew) {
    Prepare(OVER_THE_WORLD[0]);
    game.Tap("Settings/Close");
    const Vec2 strip = Screen::Size() * Vec2(0.5f, 0.05f);
    const std::pair<const char*, std::function<void()>> touches[] = {
        {"the pointer moved", [&] { game.FingerMove(strip + Vec2(40, 10)); }},
        {"a tap beside the stick", [&] { game.TapAt(strip); }},
        {"a key that does not steer", [&] { game.PressKey(Key::Space); }},
        {"the wheel",
         [&] {
             InputFeed::Wheel(1);
             game.Step();
         }},
    };
    const int look = static_cast<int>((PlayerAttention::STANDING_STILL_SECONDS - 0.5) / game.frameSeconds);
    for (const auto& [name, touch] : touches) {
        for (int frame = 0; frame < look; ++frame) {
            game.Step();
            ASSERT_FALSE(IsShown()) << frame << " frames before " << name;
        }
        touch();
    }
    for (int frame = 0; frame < look; ++frame) {
        game.Step();
        ASSERT_FALSE(IsShown()) << frame << " frames after " << std::get<0>(touches[std::size(touches) - 1]);
    }
    EXPECT_TRUE(game.Eventually([this] { return IsShown(); }, 2));
}

// A lead that the player walks on under without touching it stands aside at once and holds nothing back, so that a
// level's view comes in its turn, and comes again once, only after that view's spacing. Left again, by a walk or for a
// screen of his own, it waits for its own screen: standing unanswered, the sales challenge's came back after every walk
// and kept a level's draw away for as long as the player played, and the wheel's came back 25 s after it came again,
// once a screen that had stood over it closed.
TEST_F(ByItself, ALeadWalkedAwayFromStandsAsideAndLetsTheNextScreenComeInItsTurn) {
    const auto leadShows = [] {
        return std::ranges::any_of(FindObjectsOfType<TutorialView>(),
                                   [](const Ref<TutorialView>& lead) { return lead->gameObject->ActiveInHierarchy(); });
    };
    for (const bool byAScreen : {false, true}) {
        SCOPED_TRACE(byAScreen ? "left again for a screen" : "walked away from again");
        game.Kill();
        Prepare(*std::ranges::find(OVER_THE_WORLD, std::string_view("SalesChallengeLead"), &ByItselfCase::name));
        game.Tap("Settings/Close");
        ASSERT_TRUE(game.Eventually(leadShows, AFTER_THE_SETTINGS + 10));
        // A walk to the left or back, and a look.
        bool isLeft = true;
        const auto walkOn = [&] {
            Begin(Way::Keys, std::exchange(isLeft, !isLeft));
            game.RunFor(1);
            End(Way::Keys);
            game.RunFor(2);
        };
        walkOn();
        EXPECT_FALSE(leadShows()) << "it stood whole again after a walk under it, which may have begun as it came";
        RaiseALevel();
        ASSERT_TRUE(game.Eventually(StarLevelManager::IsOpenView, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 10))
            << "the level's view waited behind the lead";
        const double viewCame = Time::Now();
        EXPECT_FALSE(leadShows());
        game.RunFor(1);
        game.Tap("StarLevelUpView/Close");
        ASSERT_TRUE(game.Eventually(leadShows, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 10));
        EXPECT_GE(Time::Now() - viewCame, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF);
        // A screen that comes over it, as a grade's choice that his step onto a pad opens.
        if (byAScreen) {
            Hud().OnClickSettingButton();
            ASSERT_TRUE(game.Eventually([&] { return !leadShows(); }, 2));
            game.RunFor(1);
            game.Tap("Settings/Close");
        } else {
            walkOn();
        }
        EXPECT_FALSE(game.Eventually(leadShows, 2 * PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF))
            << "it came a third time";
        EXPECT_TRUE(TutorialManager::IsPlayingType(ETutorialType::SalesChallenge)) << "it waits for its own screen";
    }
}

// Two screens that come by themselves are two minutes of play apart: a level's view waits after the first jewels'
// guide has been taken, while the chef stands.
TEST_F(ByItself, ComesTwoMinutesOfPlayAfterTheLastThatCameByItself) {
    Prepare(OVER_THE_WORLD[std::size(OVER_THE_WORLD) - 1]);
    game.Tap("Settings/Close");
    ASSERT_TRUE(game.Eventually([this] { return IsShown(); }, AFTER_THE_SETTINGS + 5));
    const double came = Time::Now();
    game.Tap("Collect");
    OVER_THE_WORLD[0].makeDue(game);
    EXPECT_FALSE(game.Eventually(StarLevelManager::IsOpenView, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF - 2));
    EXPECT_TRUE(game.Eventually(StarLevelManager::IsOpenView, 5));
    EXPECT_GE(Time::Now() - came, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF);
}

// An offer made as the game launches lets the player find his restaurant and take a first walk before it comes: the
// offers that a launch makes came 11 s in, before he had touched anything. It still comes while he stands.
TEST_F(Play, AnOfferMadeAsTheGameLaunchesWaitsForSomePlayFirst) {
    game.Launch(saves::OpenForBusiness().WithoutGuide().OnStage(1));
    DISManager::Stop();
    // Once the store has said what the player owns, as the offers of a launch wait for it.
    double waited = 0;
    for (; !Game().Purchases().isEndRestore; waited += game.frameSeconds) game.Step();
    Hud().Offers().OfferAfterIntertial();
    for (; !IsPopupShown(ADSFREEPACK) && waited < PlayerAttention::PLAY_AFTER_A_LAUNCH + 20;
         waited += game.frameSeconds)
        game.Step();
    ASSERT_TRUE(IsPopupShown(ADSFREEPACK));
    EXPECT_GE(waited, PlayerAttention::PLAY_AFTER_A_LAUNCH - PlayerAttention::PLAY_BETWEEN_SCREENS);
}

// The first sale of a stage entered new is the player's to see: what asks for money or takes the world from the chef,
// as an offer, waits two minutes of play after it, though he stands still a while just after it.
TEST_F(Play, WhatAsksForMoneyWaitsTwoMinutesAfterANewStagesFirstSale) {
    LaunchNewOn(8);
    DISManager::Stop();
    game.RunFor(PlayerAttention::PLAY_BETWEEN_SCREENS + PlayerAttention::STANDING_STILL_SECONDS + 1);
    ASSERT_FALSE(PlayerAttention::MayOfferByItself()) << "before the first sale";
    PlayerAttention::OnSale();
    const double sold = Time::Now();
    std::optional<double> offered;
    game.RunUntil(
        [&] {
            if (!offered && PlayerAttention::MayOfferByItself()) offered = Time::Now() - sold;
            return offered || Time::Now() - sold > 2 * PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF;
        },
        3 * PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF);
    ASSERT_TRUE(offered) << "nothing might ask for money for four minutes";
    EXPECT_GE(*offered, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF);
}

// The show of a level's draw, whose turn may come while two more levels wait in line for their views, comes at a pause
// of its own, and never at once as the next level's view is taken, under the player's next drag.
TEST_F(Play, ALevelsDrawComesAtAPauseOfItsOwnBehindTheViewsInLine) {
    game.SetRemoteConfig(R"({"AB_DRAW": "1"})");
    game.Launch(saves::OpenForBusiness().WithoutGuide().OnStage(1));
    DISManager::Stop();
    RaiseToALevelWithADraw();
    game.RunUntil(StarLevelManager::IsOpenView,
                  PlayerAttention::PLAY_BETWEEN_SCREENS + PlayerAttention::STANDING_STILL_SECONDS + 5);
    game.RunFor(1);
    game.Tap("StarLevelUpView/Close");
    for (int level = 0; level < 2; ++level) {
        game.Step();
        RaiseALevel();
    }
    ASSERT_EQ(StarLevelManager::GetReservedViewCount(), 2);
    game.RunUntil(StarLevelManager::IsOpenView, 2 * PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 20);
    ASSERT_FALSE(StaffManager::IsDrawDirecting());
    game.RunFor(1);
    game.Tap("StarLevelUpView/Close");
    const Vec2 thumb = Screen::Size() * Vec2(0.5f, 0.3f);
    game.FingerDown(thumb);
    game.FingerMove(thumb + Vec2(80, 0));
    EXPECT_FALSE(game.Eventually(StaffManager::IsDrawDirecting, PlayerAttention::PLAY_BETWEEN_SCREENS))
        << "under the drag that followed the level's view";
    game.FingerUp();
    EXPECT_TRUE(game.Eventually(StaffManager::IsDrawDirecting, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 10));
}

// Two levels gained before either's view could come come as one view, of the newer level, that brings what both
// brought: the districts of both open as it closes, and the show that follows is of whom both drew. One after the
// other, two minutes apart, the first showed a level that the star bar had left behind.
TEST_F(Play, LevelsThatWaitedForTheirViewsComeTogetherAsTheNewest) {
    game.SetRemoteConfig(R"({"AB_DRAW": "1"})");
    game.Launch(saves::OpenForBusiness().WithoutGuide().OnStage(1));
    DISManager::Stop();
    std::vector<int> drawn, levels;
    for (int level = 0; level < 2; ++level) {
        RaiseToALevelWithADraw();
        drawn.push_back(StaffManager::Draw()->Controller().SortedNewDrawStaffId().back());
        levels.push_back(Game().CurInstanceData().stageStarLevel);
    }
    ASSERT_NE(drawn[0], drawn[1]);
    constexpr double TURN = 2 * PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 20;
    game.RunUntil(StarLevelManager::IsOpenView, TURN);
    EXPECT_EQ(game.Find<StarLevelUpView>()->TMP_Level->Text(), std::to_string(levels[1] + 1));
    EXPECT_EQ(StarLevelManager::GetReservedViewCount(), 0);
    game.RunFor(1);
    game.Tap("StarLevelUpView/Close");
    const auto& districts = Game().curStage->districtController->districtAreas;
    for (const int level : levels) {
        const auto* row = Statics::StarLevelData::Data().Find(StarLevelHelper::GetStarLevelId(1, level));
        for (const EStarLevelRewardType type : row->rewardTypes)
            if (StarLevelHelper::IsLockArea(type))
                EXPECT_NE(districts.at(ToInt(type) - ToInt(EStarLevelRewardType::Region0UnLock))->State(),
                          EDistrictAreaState::Lock)
                    << "level " << level + 1;
    }
    game.RunUntil(StaffManager::IsDrawDirecting, TURN);
    EXPECT_FALSE(StarLevelManager::IsOpenView()) << "a second view came";
    const DrawDirection& show = *DrawDirectionManager::Instance()->direction;
    game.RunUntil([&] { return show.view->IsSkipShown(); });
    EXPECT_EQ(show.objects->DrawCount(), 2);
    EXPECT_EQ(show.resume->StaffId(), std::ranges::max(drawn));
}

// A view that brings many levels at once, as the top of the stage's ladder reached in one go, shows what it brings
// across the screen, clear of its sides: the rewards of seven levels ran off both of them.
TEST_F(Play, AViewOfManyLevelsKeepsItsPicturesOnTheScreen) {
    game.screenSize = {540, 960};
    game.Launch(saves::OpenForBusiness().WithoutGuide().OnStage(1));
    DISManager::Stop();
    StarLevelHelper::AcquireExp(StarLevelHelper::GetNeedExp(1, StarLevelHelper::GetTopStarLevel(1)), {});
    game.RunUntil(StarLevelManager::IsOpenView, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 20);
    game.RunFor(1);
    int shown = 0;
    for (const Ref<StarLevelUpRewardView>& picture : game.FindAll<StarLevelUpRewardView>()) {
        if (!picture->gameObject->ActiveInHierarchy()) continue;
        ++shown;
        const Rect box = OnScreen(picture->gameObject);
        EXPECT_GE(box.Min().x, 0);
        EXPECT_LE(box.Max().x, 540);
    }
    EXPECT_GE(shown, 4);
}

// A level's view that still waited for its turn, or stood on the screen, as the game quit comes after the relaunch,
// and only until it has been taken: on the first restaurant the game was closed while level 4's view waited, and the
// player never saw it. What the view gives as it is taken, such as the workers' speed, is not lost with it.
TEST_F(Play, ALevelsViewThatWaitedAsTheGameQuitComesAfterTheRelaunchUntilTaken) {
    game.Launch(saves::OpenForBusiness().WithoutGuide().OnStage(1));
    DISManager::Stop();
    game.Tap("OpenSettings");
    RaiseToALevelThatGives([](EStarLevelRewardType type) { return type == EStarLevelRewardType::WorkerSpeedUp; });
    const int level = Game().CurInstanceData().stageStarLevel;
    game.RunFor(PlayerAttention::PLAY_BETWEEN_SCREENS + PlayerAttention::STANDING_STILL_SECONDS + 1);
    ASSERT_FALSE(StarLevelManager::IsOpenView()) << "over the settings";
    game.Relaunch();
    ASSERT_TRUE(game.Eventually(StarLevelManager::IsOpenView, 2 * PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF))
        << "the view was lost";
    EXPECT_EQ(game.Find<StarLevelUpView>()->TMP_Level->Text(), std::to_string(level + 1));
    game.RunFor(1);
    game.Relaunch();
    ASSERT_TRUE(game.Eventually(StarLevelManager::IsOpenView, 2 * PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF))
        << "the view that stood as the game quit was lost, and what it gives with it";
    game.RunFor(1);
    game.Tap("StarLevelUpView/Close");
    game.Step(2);
    EXPECT_GT(Game().Boosts().CurWorkerMoveSpeedBoostTimer(), 0) << "the workers' speed was lost";
    game.Relaunch();
    EXPECT_FALSE(game.Eventually(StarLevelManager::IsOpenView, 2 * PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF))
        << "it came again once taken";
}

// A walk through a level's view claims it at once: its money, held out of the counter while the view waited, joins the
// counter, where the player sees it come, in the counter and in its notes' flight, and can spend it; nor does the view
// come again, not even after a relaunch. Put aside to come back at the next pause, it kept the first restaurant's +30
// out of sight and out of reach for two minutes, and came twice.
TEST_F(Play, ALevelsViewWalkedThroughIsClaimedForGood) {
    game.Launch(saves::OpenForBusiness().WithoutGuide().OnStage(1));
    DISManager::Stop();
    const float turn = 2 * PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF;
    const auto held = [] { return Game().Wallets().Money() - Game().Wallets().SpendableMoney(); };
    RaiseALevel();
    ASSERT_TRUE(game.Eventually(StarLevelManager::IsOpenView, turn));
    game.RunFor(1);
    const int reward = held();
    ASSERT_GT(reward, 0) << "the view showed its money in the counter already";
    const Purse before = PurseNow();
    InputFeed::KeyDown(Key::Right);
    game.RunFor(0.3f);
    InputFeed::KeyUp(Key::Right);
    game.Step(2);
    ASSERT_FALSE(StarLevelManager::IsOpenView()) << "the walk left it standing";
    const Purse after = PurseNow();
    EXPECT_EQ(held(), 0) << "its money was not claimed";
    EXPECT_EQ(after.spendable, before.spendable + reward) << "its claim showed nothing coming";
    EXPECT_NE(after.moneyShown, before.moneyShown);
    EXPECT_TRUE(std::ranges::any_of(Hud().moneyEffector->Particles(), [](const Ref<CurrencyParticle>& note) {
        return note->isUsed;
    })) << "its notes did not fly to the counter";
    EXPECT_FALSE(game.Eventually(StarLevelManager::IsOpenView, turn)) << "walked through, it came again";
    game.Relaunch();
    EXPECT_EQ(held(), 0);
    EXPECT_FALSE(game.Eventually(StarLevelManager::IsOpenView, turn)) << "walked through, it came after the relaunch";
}

// A screen that the player opens himself takes the next touch on the stick's area, however calm the moment was when a
// waiting screen asked whether it might come.
TEST_F(Play, AScreenThatThePlayerOpensIsNoneThatCameByItself) {
    game.Launch(saves::OpenForBusiness().WithoutGuide().OnStage(1));
    game.RunFor(PlayerAttention::PLAY_BETWEEN_SCREENS + PlayerAttention::STANDING_STILL_SECONDS + 1);
    ASSERT_TRUE(PlayerAttention::MayOpenByItself());
    game.Tap("OpenSettings");
    ASSERT_TRUE(Hud().IsSettingOpen());
    EXPECT_FALSE(PlayerAttention::LetsThroughToTheStick());
    const Vec3 from = CurPlayer().transform->Position();
    const Vec2 thumb = Screen::Size() * Vec2(0.5f, 0.3f);
    game.FingerDown(thumb);
    game.FingerMove(thumb - Vec2(80, 0));
    game.RunFor(1);
    EXPECT_LT(Distance(CurPlayer().transform->Position(), from), 0.1f) << "the touch on the settings walked the chef";
    game.FingerUp();
}

// A level's doubling for jewels, pressed with none, opens the jewels' pack over the level's view, where it can be
// closed, and the level's view takes taps again once it has.
TEST_F(Play, TheJewelsPackThatALevelsViewOpensStandsOverIt) {
    game.Launch(saves::OpenForBusiness().WithoutGuide().OnStage(1));
    ASSERT_EQ(Game().Wallets().Jewel(), 0);
    OVER_THE_WORLD[0].makeDue(game);
    game.RunUntil(StarLevelManager::IsOpenView,
                  PlayerAttention::PLAY_BETWEEN_SCREENS + PlayerAttention::STANDING_STILL_SECONDS + 5);
    game.RunFor(1);
    game.Tap("StarLevelUpView/Jewel");
    game.RunUntil([] { return IsPopupShown(JEWEL25); }, 3);
    game.RunFor(1);
    const Ref<Button> close = Hud().Popups().ViewOf<OfferPopupView>(JEWEL25)->closeButton;
    ASSERT_TRUE(game.CanTap(close)) << "under the level's view";
    game.Tap(close);
    game.RunUntil([] { return !IsPopupShown(JEWEL25); }, 3);
    game.RunFor(0.5f);
    EXPECT_TRUE(StarLevelManager::IsOpenView());
    EXPECT_TRUE(game.CanTap("StarLevelUpView/Close"));
}

// What a level's doubling for jewels spends the jewel counter shows while the level's view is open, the level's own
// jewels among them: with 2 held and 2 won, the doubling took 3 while the counter read 2, and seemed to take the
// missing one out of the reward.
TEST_F(Play, TheJewelCounterShowsWhatALevelsDoublingSpends) {
    constexpr int HELD = 2;
    game.Launch(saves::OpenForBusiness().WithoutGuide().OnStage(1).WithJewels(HELD));
    OVER_THE_WORLD[0].makeDue(game);
    game.RunUntil(StarLevelManager::IsOpenView,
                  PlayerAttention::PLAY_BETWEEN_SCREENS + PlayerAttention::STANDING_STILL_SECONDS + 5);
    game.RunFor(1);
    const WalletSet& wallets = Game().Wallets();
    ASSERT_GE(wallets.UsableJewel(), WalletSet::AD_JEWEL_USE_VALUE) << "the level's jewels make up the price";
    ASSERT_LT(HELD, WalletSet::AD_JEWEL_USE_VALUE);
    EXPECT_EQ(Hud().Counters().jewelCountText->Text(), std::to_string(wallets.UsableJewel()));
    game.Tap("StarLevelUpView/Jewel");
    game.RunFor(1);
    EXPECT_FALSE(StarLevelManager::IsOpenView());
    EXPECT_EQ(Hud().Counters().jewelCountText->Text(), std::to_string(wallets.Jewel()));
}

// A steering key held through the show of a draw, from before it began or pressed under it, walks the chef once the
// show has closed, as it walks him once any screen that held it has gone.
TEST_F(Play, AKeyHeldThroughADrawsShowWalksTheChefOnceItCloses) {
    for (const bool isHeldFromBefore : {true, false}) {
        SCOPED_TRACE(isHeldFromBefore ? "held from before" : "pressed under the show");
        game.SetRemoteConfig(R"({"AB_DRAW": "1"})");
        game.Launch(saves::OpenForBusiness().WithoutGuide().OnStage(1).WithJewels(10));
        DISManager::Stop();
        game.RunFor(1);
        if (isHeldFromBefore) InputFeed::KeyDown(Key::A);
        game.RunFor(0.3f);
        ASSERT_TRUE(StaffManager::Draw()->Controller().OneDraw(false));
        game.RunUntil(StaffManager::IsDrawDirecting);
        if (!isHeldFromBefore) InputFeed::KeyDown(Key::A);
        const DrawDirection& show = *DrawDirectionManager::Instance()->direction;
        const Vec3 under = CurPlayer().transform->Position();
        game.RunUntil([&] { return show.view->IsSkipShown(); });
        EXPECT_LT(Distance(CurPlayer().transform->Position(), under), 0.1f) << "the key walked him under the show";
        game.Tap(show.view->BTN_Skip);
        game.RunUntil([&] { return show.resume->buttonView->canvasGroup->blocksRaycasts; });
        game.Tap(show.resume->buttonView->BTN_Confirm);
        game.RunUntil([] { return !StaffManager::IsDrawDirecting() && !PlayerAttention::IsScreenUp(); });
        game.Step(2);
        const Vec3 from = CurPlayer().transform->Position();
        game.RunFor(1);
        EXPECT_GT(Distance(CurPlayer().transform->Position(), from), 0.5f) << "the held key walked nowhere";
        InputFeed::KeyUp(Key::A);
        game.Quit();
    }
}

class PopupTurns : public Play {
protected:
    // A first stage on which only the wheel's lead is still to be shown, which begins as soon as the screen is free.
    void SetUp() override {
        game.Launch([] {
            saves::OpenForBusiness().WithoutGuide().OnStage(1).WithTutorial(ETutorialType::Roulette)();
            Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_DELIVERY_APPEAR_KEY, true);
            Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_STREAMER_APPEAR_KEY, true);
        });
    }

    static bool IsVipOfferShown() {
        const Ref<GameObject> view = GameObject::Find("VIPPackSubscriptionView");
        return view && view->ActiveInHierarchy();
    }
    static bool IsAnyOfferShown() { return Hud().Popups().IsActiveType(PREMIUM) || IsVipOfferShown(); }
};

// One asked for in the very frame in which the lead is queued, when nothing else holds the screen yet, and the VIP
// plan's, which shows itself a moment after it is asked for, asked for while the lead shows.
TEST_F(PopupTurns, OffersAskedForAsALeadBeginsOrShowsWaitForItsEndAndThenShowInTurn) {
    game.RunUntil([] { return TutorialManager::WaitingCount() > 0; }, 30);
    Hud().Offers().OpenPopupOffer(PREMIUM);

    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::Roulette); }, 5);
    Hud().Offers().OpenPopupOffer(VIPSUBSCRIPTIONPACK);
    game.RunFor(3);
    for (int step = 0; step < 2; ++step) {
        const float waited = game.RunUntil([this] { return game.TutorialTap().has_value() || IsAnyOfferShown(); }, 10);
        EXPECT_FALSE(IsAnyOfferShown()) << "an offer showed over the lead after " << waited << " s";
        game.TapTheTutorialHand();
    }
    game.RunUntil([] { return TutorialManager::IsCompleteTutorial(ETutorialType::Roulette); }, 5);
    EXPECT_FALSE(IsAnyOfferShown());

    // Each two minutes of play after the last that came by itself.
    RouletteManager::Instance().View()->Hide();
    game.RunUntil([] { return Hud().Popups().IsActiveType(PREMIUM); }, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF);
    EXPECT_FALSE(IsVipOfferShown()) << "one at a time";
    Hud().Offers().ClosePopup(PREMIUM);
    game.RunUntil(IsVipOfferShown, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 10);
}

// The star bar's lead tells of a level just risen: walked away from, it comes no more by itself, however long he
// rests, but leads on in the Star Fund once he opens it. Come again by itself two minutes later, it told a player twice
// of a level that he had walked on from.
TEST_F(Play, TheStarBarsLeadWalkedAwayFromWaitsForTheStarFund) {
    using namespace PlayerAttention;
    reward_track::LevelUpIntoTheTutorial(game);
    const auto isShown = [] {
        const Ref<BattlePathTutorialView> lead = FindObjectOfType<BattlePathTutorialView>();
        return lead && lead->gameObject->ActiveInHierarchy();
    };
    ASSERT_TRUE(game.Eventually(isShown, 2));
    game.RunFor(2);
    InputFeed::KeyDown(Key::A);
    game.RunFor(0.3f);
    InputFeed::KeyUp(Key::A);
    ASSERT_TRUE(game.Eventually([&] { return !isShown(); }, 2)) << "the walk left it standing";
    EXPECT_FALSE(game.Eventually(isShown, 2 * PLAY_BETWEEN_SCREENS_BY_ITSELF + STANDING_STILL_SECONDS + 10))
        << "it came again by itself";
    game.RunUntil([] { return !IsScreenUp(); }, 30);
    reward_track::Open(game);
    EXPECT_TRUE(game.Eventually(isShown, 3)) << "it did not lead on in the Star Fund";
}

// A lead over the world that has stood aside for a screen comes back as a screen that comes by itself: once the player
// has left the controls alone, the drag that he begins as it comes still walks the chef, and what comes by itself next
// waits two minutes after it. The star bar's lead came back as the screen that covered it closed, under the next walk,
// and took no turn.
TEST_F(Play, ALeadThatStoodAsideComesBackByItself) {
    reward_track::LevelUpIntoTheTutorial(game);
    const auto isShown = [] {
        return std::ranges::any_of(FindObjectsOfType<TutorialView>(),
                                   [](const Ref<TutorialView>& lead) { return lead->gameObject->ActiveInHierarchy(); });
    };
    ASSERT_TRUE(isShown());
    Hud().OnClickSettingButton();
    game.RunUntil([&] { return !isShown(); }, 2);
    game.RunFor(1);
    game.Tap("Settings/Close");
    // A look, then a walk of a few seconds: it waits meanwhile, and once he has stood still a while after it.
    game.RunFor(2);
    InputFeed::KeyDown(Key::A);
    EXPECT_FALSE(game.Eventually(isShown, 3)) << "over a walk";
    InputFeed::KeyUp(Key::A);
    const double stopped = Time::Now();
    ASSERT_TRUE(game.Eventually(isShown, PlayerAttention::STANDING_STILL_SECONDS + 2));
    EXPECT_GE(Time::Now() - stopped, PlayerAttention::STANDING_STILL_SECONDS - game.frameSeconds);
    EXPECT_TRUE(PlayerAttention::LetsThroughToTheStick()) << "as a screen that came by itself";
    EXPECT_GT(PlayerAttention::PlayBeforeTheNextByItself(), PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF - 1);
}

// The wheel's lead, which comes by itself, and the staff draw's, which the staff screen asks for once as it opens.
class TutorialTurns : public Play {
protected:
    void SetUp() override {
        game.SetRemoteConfig(R"({"AB_DRAW": "1"})");
        game.Launch(saves::OpenForBusiness()
                        .WithoutGuide()
                        .OnStage(1)
                        .WithTutorial(ETutorialType::Roulette)
                        .WithTutorial(ETutorialType::Draw));
    }

    static bool IsPlaying(ETutorialType type) { return TutorialManager::IsPlayingType(type); }
    static void OpenStaffScreen() {
        Hud().Screens().StaffUIOpenNoTransition(true);
        ASSERT_TRUE(Hud().Popups().IsActiveType(EPopupView::STAFF));
    }
};

// The wheel's lead is first in line but waits for the staff screen to close, which the draw's lead is there to lead
// through: the draw's goes first, and the wheel's follows once the screen has closed.
TEST_F(TutorialTurns, ALeadOnItsOwnScreenGoesBeforeOneThatWaitsForThatScreen) {
    game.RunUntil([] { return TutorialManager::WaitingCount() > 0; }, 30);
    ASSERT_FALSE(TutorialManager::IsPlaying());
    OpenStaffScreen();
    EXPECT_TRUE(game.Eventually([] { return IsPlaying(ETutorialType::Draw); }, 5));
    EXPECT_FALSE(IsPlaying(ETutorialType::Roulette));

    TutorialManager::Close(ETutorialType::Draw);
    game.RunFor(1);
    EXPECT_FALSE(IsPlaying(ETutorialType::Roulette)) << "not over the staff screen";
    Hud().Screens().StaffUICloseNoTransition();
    EXPECT_TRUE(game.Eventually([] { return IsPlaying(ETutorialType::Roulette); }, 5));
}

// The staff screen, opened by the office while the wheel's lead shows, asks for the draw's lead behind it. Once the
// wheel's has ended, with the screen closed by then, the draw's leaves the line, which would hold every ad break back,
// and comes at the screen's next opening.
TEST_F(TutorialTurns, ALeadAskedForBehindOneThatShowsLeavesTheLineWithItsScreenAndComesBackWithIt) {
    game.RunUntil([] { return IsPlaying(ETutorialType::Roulette); }, 30);
    OpenStaffScreen();
    game.RunFor(1);
    EXPECT_FALSE(IsPlaying(ETutorialType::Draw));
    EXPECT_EQ(TutorialManager::WaitingCount(), 2);
    Hud().Screens().StaffUICloseNoTransition();
    for (int step = 0; step < 2; ++step) game.TapTheTutorialHand();
    game.RunUntil([] { return TutorialManager::IsCompleteTutorial(ETutorialType::Roulette); }, 5);
    RouletteManager::Instance().View()->Hide();
    game.RunFor(1);
    EXPECT_EQ(TutorialManager::WaitingCount(), 0);
    EXPECT_FALSE(IsPlaying(ETutorialType::Draw)) << "not without its screen";

    game.RunUntil([] { return Common::Helper::ShowEnable(); }, 5);
    OpenStaffScreen();
    EXPECT_TRUE(game.Eventually([] { return IsPlaying(ETutorialType::Draw); }, 5));
}

// The second restaurant open for business for a player who has seen neither the wheel's lead nor the delivery's, once
// the wheel's shows.
void AwaitTheWheelsLeadWithTheDeliverysToCome(GameDriver& game) {
    game.Launch(saves::OpenForBusiness()
                    .WithoutGuide()
                    .OnStage(1)
                    .WithTutorial(ETutorialType::Roulette)
                    .WithTutorial(ETutorialType::Delivery));
    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::Roulette); }, 30);
}

// The delivery's lead, asked for by its button while the wheel's lead shows, waits behind it; by the time the wheel's
// has ended the button has gone. The delivery's does not begin, pointing at nothing and holding the chef under its dim,
// and it does not hold the ad breaks back for as long as the button stays away: it leaves the line, and its starter,
// which sees that the button shows, asks for it again once it is back.
TEST_F(Play, ALeadWhoseButtonHasGoneByItsTurnLeavesTheLineUntilTheButtonIsBack) {
    AwaitTheWheelsLeadWithTheDeliverysToCome(game);
    // The button pops in, as the table that brings it is built, and its starter asks.
    Hud().Events().CloseDeliveryButtonUI();
    Hud().Events().OpenDeliveryButtonUI(true);
    EXPECT_FALSE(TutorialManager::Start(ETutorialType::Delivery));
    Hud().Events().CloseDeliveryButtonUI();
    for (int step = 0; step < 2; ++step) game.TapTheTutorialHand();
    game.RunUntil([] { return TutorialManager::IsCompleteTutorial(ETutorialType::Roulette); }, 5);
    RouletteManager::Instance().View()->Hide();
    game.RunFor(2);
    ASSERT_FALSE(Hud().Events().deliveryButton->IsShown());
    EXPECT_FALSE(TutorialManager::IsPlayingType(ETutorialType::Delivery));
    EXPECT_TRUE(game.CanSteer());
    EXPECT_EQ(TutorialManager::WaitingCount(), 0);
    EXPECT_TRUE(game.Eventually([] { return Game().AdGates().InterstitialReady(); }, 3)) << "a due ad break may begin";
    EXPECT_FALSE(TutorialManager::IsCompleteTutorial(ETutorialType::Delivery));

    Hud().Events().OpenDeliveryButtonUI(true);
    EXPECT_TRUE(game.Eventually([] { return TutorialManager::IsPlayingType(ETutorialType::Delivery); },
                                PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 5))
        << "once the button is back";
}

// Leads that are due together, as at a later restaurant's opening for a player who has seen none of them, come one by
// one with play between them rather than as one screen after another: the delivery's, whose button pops in as the
// wheel's lead ends, while the screen that the wheel's has led to still stands a while.
TEST_F(Play, LeadsDueTogetherComeWithPlayBetweenThem) {
    AwaitTheWheelsLeadWithTheDeliverysToCome(game);
    for (int step = 0; step < 2; ++step) game.TapTheTutorialHand();
    game.RunUntil([] { return TutorialManager::IsCompleteTutorial(ETutorialType::Roulette); }, 5);
    game.RunFor(10);
    // The wheel's spin says what it gave on the reward's screen, which the player closes.
    if (Hud().Popups().IsActiveType(EPopupView::GET_REWARD)) game.Tap("GetRewardPopup/Close");
    RouletteManager::Instance().View()->Hide();
    Hud().Events().CloseDeliveryButtonUI();
    Hud().Events().OpenDeliveryButtonUI(true);
    const auto isDeliveryPlaying = [] { return TutorialManager::IsPlayingType(ETutorialType::Delivery); };
    EXPECT_FALSE(game.Eventually(isDeliveryPlaying, TutorialManager::PAUSE_BETWEEN_LEADS - 1));
    EXPECT_TRUE(game.CanSteer());
    EXPECT_EQ(TutorialManager::WaitingCount(), 1) << "it keeps its place";
    EXPECT_TRUE(game.Eventually(
        isDeliveryPlaying, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF - TutorialManager::PAUSE_BETWEEN_LEADS));
}

// Wherever a drag begins on a screen that came by itself, on one of its buttons, on its panel, in a list of its or on
// its dim, it walks the chef and is no tap on what it began on: a thumb that rests where the stick is
// finds whatever the screen has drawn there. The premium pack's offer is brought as the game brings it, as a ride's
// time runs out.
class DraggedFromAnywhereOnIt : public ByItself, public testing::WithParamInterface<ByItselfCase> {};

TEST_P(DraggedFromAnywhereOnIt, WalksTheChefAndLeavesItUnanswered) {
    constexpr float STEP = 40;
    Prepare(GetParam());
    const Vec2 size = Screen::Size();
    const auto grid = [&] {
        std::vector<Vec2> points;
        for (float y = STEP / 2; y < size.y; y += STEP)
            for (float x = STEP / 2; x < size.x; x += STEP) points.emplace_back(x, y);
        return points;
    }();
    const auto hitsNow = [&] {
        std::vector<Ref<GameObject>> hits;
        for (const Vec2& point : grid) hits.push_back(EventSystem::TopHit(point).gameObject);
        return hits;
    };
    game.Tap("Settings/Close");
    game.RunFor(1);
    const std::vector<Ref<GameObject>> before = hitsNow();
    ASSERT_TRUE(game.Eventually(GetParam().isShown, AFTER_THE_SETTINGS + PlayerAttention::STANDING_STILL_SECONDS + 60));
    game.RunFor(1);
    // One place on each thing of the screen's that lies where the stick takes a thumb.
    const Ref<RectTransform> stick = RectOf(Singletons::joystick());
    ASSERT_TRUE(stick);
    const std::vector<Ref<GameObject>> after = hitsNow();
    std::vector<std::pair<Vec2, Ref<GameObject>>> starts;
    for (size_t at = 0; at < grid.size(); ++at) {
        const Ref<GameObject>& hit = after[at];
        // What a lead holds out is what it means the player to press.
        if (!hit || hit == before[at] || !stick->ContainsScreenPoint(grid[at]) || TutorialView::HoldsOut(hit)) continue;
        if (std::ranges::none_of(starts, [&](const auto& start) { return start.second == hit; }))
            starts.emplace_back(grid[at], hit);
    }
    ASSERT_FALSE(starts.empty()) << "nothing of the screen lies where the thumb steers";
    bool isLeft = true;
    for (const auto& [point, hit] : starts) {
        const std::string where = Format("a drag begun on {0} at ({1:F0}, {2:F0})", hit->Name(), point.x, point.y);
        const Vec3 from = ChefAt();
        const int jewels = Game().Wallets().Jewel();
        game.FingerDown(point);
        game.FingerMove(point + Vec2(isLeft ? -80 : 80, 0));
        game.RunFor(0.6f);
        EXPECT_GT(Distance(ChefAt(), from), 0.5f) << "the screen took " << where;
        game.FingerUp();
        game.RunFor(1);
        EXPECT_FALSE(RewardedAd::IsRunning() || Hud().Popups().IsActiveInterstitialPopup()) << where << " began an ad";
        EXPECT_GE(Game().Wallets().Jewel(), jewels) << where << " spent jewels";
        EXPECT_TRUE(IsLeftAsAWalkLeavesIt()) << where << " acted on the screen";
        if (!GetParam().isShown()) break;
        game.RunFor(1);
        isLeft = !isLeft;
    }
}

std::vector<ByItselfCase> OverTheWorldAndThePremiumOffer() {
    std::vector<ByItselfCase> all(std::begin(OVER_THE_WORLD), std::end(OVER_THE_WORLD));
    all.push_back({"PremiumOffer", ETutorialType::Total, false, [](GameDriver&) { OfferManager::OfferEndSegway(); },
                   [] { return IsPopupShown(PREMIUM); }});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Screens, DraggedFromAnywhereOnIt, testing::ValuesIn(OverTheWorldAndThePremiumOffer()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

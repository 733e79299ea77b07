// The buttons of the HUD's side columns, as a person taps them whenever they catch his eye.
#include "devtools/prepared_save.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "features/boosts/boost_gauges.h"
#include "features/boosts/boost_popups.h"
#include "features/progression/tutorial_manager.h"
#include "framework/gameplay/popup_helper.h"
#include "game/game_manager.h"
#include "game/map/world_map_manager.h"
#include "game/stage/stage_object_lists.h"
#include "game/stage/stage_switcher.h"
#include "support/play.h"
#include "ui/hud/areas/cleaner_hud.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/areas/offer_button_view.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/areas/side_column_grid.h"
#include "ui/hud/areas/side_icons.h"
#include "ui/hud/areas/store_view.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/world/hud_clearance.h"
#include "world/player/camera/follow_camera.h"
#include "world/zones/table_area.h"

namespace {

struct SideButtonCase {
    const char* name;
    Ref<HudButton> (*button)();
    // Whether the screen that the button opens is open.
    bool (*isOpen)();
};

std::ostream& operator<<(std::ostream& out, const SideButtonCase& row) { return out << row.name; }

bool IsPopupOpen(EPopupView kind) { return Hud().Popups().IsActiveType(kind); }

const SideButtonCase CASES[] = {
    {"FittingRoom", [] { return Hud().Screens().skinButton; }, [] { return IsPopupOpen(EPopupView::SKINROOM); }},
    {"Staff", [] { return Hud().Screens().hrRoomButton; },
     [] { return IsPopupOpen(EPopupView::STAFF) || IsPopupOpen(EPopupView::STAFF_ROOM); }},
    {"Shop", [] { return Hud().Store().storeButton; }, [] { return Hud().Store().IsOpen(); }},
    {"WorldMap", [] { return WorldMap().worldMapButton; }, [] { return WorldMap().IsShown(); }},
    {"Cleaner", [] { return Hud().Cleaning().button; }, [] { return IsPopupOpen(EPopupView::CLEANER); }},
};

// Each button of the column that shows, not kept apart, and where it shows.
std::vector<std::pair<Ref<HudButton>, Rect>> WhereItsButtonsShow(SideColumnGrid& column) {
    std::vector<std::pair<Ref<HudButton>, Rect>> shown;
    for (const Ref<HudButton>& button : column.GetComponentsInChildren<HudButton>())
        if (button->transform->Parent() == column.transform && button->IsShown() &&
            !column.IsApart(*RectOf(*button->gameObject)))
            shown.emplace_back(button, OnScreen(button->gameObject));
    return shown;
}

class SideButtonTap : public Play, public testing::WithParamInterface<SideButtonCase> {
protected:
    SideButtonTap() { game.PlayShippedStaff(); }
};

// As while the camera visits the pad that a purchase has just put on sale, or the guests that it introduces after it:
// the tap is not lost, and the screen opens once the camera is back with the chef.
TEST_P(SideButtonTap, ATapWhileTheCameraIsAwayOpensItsScreenOnceItIsBack) {
    const SideButtonCase& row = GetParam();
    game.Launch(saves::AllBuilt());
    game.RunUntil([&] {
        const Ref<HudButton> button = row.button();
        return button && button->IsShown() && Common::Helper::ShowEnable() && !GameCamera().IsFocusing();
    });
    GameCamera().Focus(Game().Objects().zoneTableAreas[0].at(0)->transform, {.focusTime = 1.5f});
    game.RunUntil([] { return GameCamera().IsLerp(); }, 5);
    game.Tap(row.button()->button);
    EXPECT_FALSE(row.isOpen()) << "nothing opens over the camera's visit";
    EXPECT_TRUE(game.Eventually(row.isOpen, 15));
}

INSTANTIATE_TEST_SUITE_P(, SideButtonTap, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<SideButtonCase>& info) { return info.param.name; });

// A button that a level unlocks comes past the last of the left column, as a boost's gauge that starts does, and moves
// none of those that the player has learnt where to find: the cleaning robot's came at the top, and pushed the fitting
// room's button and a boost's gauge down a cell, with no finger near them.
TEST_F(LaterStagePlay, AButtonThatALevelUnlocksMovesNoneOfTheLeftColumn) {
    game.screenSize = {540, 960};
    LaunchOpenForBusinessOn(3);
    Hud().Cleaning().CloseCleanerButton();
    Hud().Area<BoostPopups>().WorkerMoveSpeedBoostADReward();
    CloseWhatComesByItself();
    AwaitCalm();
    const Ref<GameObject> fittingRoom = Hud().Screens().skinButton->gameObject;
    const Ref<GameObject> gauge = Hud().Area<BoostGauges>().workerMoveSpeedBoostGauge->gameObject;
    ASSERT_TRUE(fittingRoom->ActiveInHierarchy() && gauge->ActiveInHierarchy());
    const Rect fittingRoomWas = OnScreen(fittingRoom), gaugeWas = OnScreen(gauge);

    Hud().Cleaning().OpenCleanerButton(true);
    game.RunFor(SideIcons::SETTLE_SECONDS + 2 * SideColumnGrid::GLIDE_SECONDS + 0.5f);
    const Ref<GameObject> robot = Hud().Cleaning().button->gameObject;
    ASSERT_TRUE(robot->ActiveInHierarchy());
    EXPECT_LT(glm::distance(OnScreen(fittingRoom).Center(), fittingRoomWas.Center()), 1.f);
    EXPECT_LT(glm::distance(OnScreen(gauge).Center(), gaugeWas.Center()), 1.f);
    EXPECT_LT(OnScreen(robot).Center().y, gaugeWas.Center().y) << "it did not come past the last";
}

// A finger down on a button of the right column, one that has just tapped it and comes back for more, or a mouse that
// rests over it, as an offer's button comes at the column's top or one goes: nothing moves under it, and the tap
// reaches the button that it was meant for, as a tap meant for the delivery button bought into the ads-free pack that
// had pushed it down. Once the pointer has left the column and a moment has passed, the column closes up in its own
// order, the offers at its top, each button gliding to its place rather than jumping there in a frame. The same holds
// for one that comes or goes while a screen stands over the world: the player taps where he last saw his button as soon
// as it has closed.
TEST_F(LaterStagePlay, AnOfferThatComesOrGoesMovesNoButtonUnderAFinger) {
    constexpr int COPPER_KETTLE = 6;
    game.screenSize = {540, 960};
    LaunchOpenForBusinessOn(COPPER_KETTLE);
    Hud().Events().deliveryButton->Show(false);
    CloseWhatComesByItself();
    AwaitCalm();
    const std::string offer = EnumName(EProductName::AdsFreePack);
    const Ref<HudButton> offerButton =
        Hud().Offers().offerButtonView->buttons.at(ToInt(OfferButtonView::EFamily::AdsFree)).button;
    SideColumnGrid& column = *Hud().Icons().rightGrid;
    const auto shown = [&] {
        std::vector<std::pair<Ref<HudButton>, Rect>> buttons;
        for (const Ref<HudButton>& button : column.GetComponentsInChildren<HudButton>())
            if (button->transform->Parent() == column.transform && button != offerButton)
                buttons.emplace_back(button, OnScreen(button->gameObject));
        return buttons;
    };
    // The pointer off the columns, over the floor, as the player goes back to play.
    const Vec2 offTheColumns = Vec2(Screen::Size()) * 0.5f;
    // Lets the column close up, and gives the most that a button of it moved in one frame meanwhile.
    const auto settle = [&] {
        game.FingerMove(offTheColumns);
        float jump = 0;
        for (float waited = 0; waited < SideIcons::SETTLE_SECONDS + 0.5f; waited += game.frameSeconds) {
            const auto was = shown();
            game.Step();
            for (const auto& [button, box] : was)
                if (button->IsShown())
                    jump = std::max(jump, glm::distance(OnScreen(button->gameObject).Center(), box.Center()));
            Hud().Popups().AllClose();
        }
        game.Step();
        return jump;
    };

    enum class Finger { Down, JustTapped, Resting, AfterAScreen };
    const struct {
        const char* name;
        bool comes;
        Finger finger;
    } cases[] = {{"comes under a finger that is down", true, Finger::Down},
                 {"goes from over a finger that is down", false, Finger::Down},
                 {"comes after a tap", true, Finger::JustTapped},
                 {"goes after a tap", false, Finger::JustTapped},
                 {"comes under a resting mouse", true, Finger::Resting},
                 {"goes from under a resting mouse", false, Finger::Resting},
                 {"comes while a screen stands", true, Finger::AfterAScreen},
                 {"goes while a screen stands", false, Finger::AfterAScreen}};
    for (const auto& what : cases) {
        SCOPED_TRACE(what.name);
        if (what.comes)
            Hud().Offers().CloseOfferButton(offer);
        else
            Hud().Offers().OpenOfferButton(offer);
        settle();
        ASSERT_EQ(offerButton->IsShown(), !what.comes);
        // The delivery button where an offer comes; where one goes, the button below it, which would move up. Where the
        // column wraps, the offer stands alone in the inner one, and the delivery button is aimed at.
        const auto before = shown();
        Ref<HudButton> aimed = Hud().Events().deliveryButton;
        if (!what.comes) {
            const Rect top = OnScreen(offerButton->gameObject);
            float highest = 0;
            for (const auto& [button, box] : before)
                if (std::abs(box.Center().x - top.Center().x) < 1 && box.Max().y < top.y && box.Max().y > highest)
                    std::tie(aimed, highest) = std::pair(button, box.Max().y);
        }
        int aimedTaps = 0, offerTaps = 0;
        const Ref<GameObject> counter = GameObject::Create("TapCounter");
        aimed->onTap.Add(counter, [&] { ++aimedTaps; });
        offerButton->onTap.Add(counter, [&] { ++offerTaps; });
        const Vec2 finger = OnScreen(aimed->gameObject).Center();
        const bool held = what.finger == Finger::Down;
        if (held) {
            game.FingerDown(finger);
        } else if (what.finger == Finger::JustTapped) {
            game.TapAt(finger);
            game.Step();
            Hud().Popups().AllClose();
            game.RunFor(0.5f);
        } else if (what.finger == Finger::Resting) {
            game.FingerMove(finger);
            game.RunFor(static_cast<float>(SideIcons::SETTLE_SECONDS) + 0.5f);
        } else {
            Hud().Popups().Open(EPopupView::NOADS);
            ASSERT_TRUE(game.Eventually([] { return IsPopupOpen(EPopupView::NOADS); }, 2));
        }

        if (what.comes)
            Hud().Offers().OpenOfferButton(offer);
        else
            Hud().Offers().CloseOfferButton(offer);
        game.Step(10);
        if (what.finger == Finger::AfterAScreen) {
            game.RunFor(static_cast<float>(SideIcons::SETTLE_SECONDS) + 0.5f);
            Hud().Popups().AllClose();
            game.Step(2);
        } else if (what.finger == Finger::Resting) {
            game.RunFor(static_cast<float>(SideIcons::SETTLE_SECONDS) * 2);
        }
        // Under a finger that is down, a button that comes waits for it to lift.
        ASSERT_EQ(offerButton->IsShown(), what.comes && !held);
        for (const auto& [button, box] : before) {
            const Vec2 now = OnScreen(button->gameObject).Center();
            EXPECT_EQ(now, box.Center()) << button->Name() << " moves from " << box.Center().y << " to " << now.y;
        }
        if (offerButton->IsShown())
            for (const auto& [button, box] : before)
                EXPECT_FALSE(OnScreen(offerButton->gameObject).Overlaps(box))
                    << "the offer stands over " << button->Name();
        if (held)
            game.FingerUp();
        else
            game.TapAt(finger);
        game.Step(2);
        EXPECT_EQ(aimedTaps, what.finger == Finger::JustTapped ? 2 : 1) << aimed->Name() << " misses its tap";
        EXPECT_EQ(offerTaps, 0);
        Destroy(counter);

        // A glide of a cell in its time moves a button no more than this in a frame, and a jump much more.
        const float pitch = OnScreen(aimed->gameObject).height;
        const float glide = pitch * game.frameSeconds / SideColumnGrid::GLIDE_SECONDS * 1.5f;
        EXPECT_LE(settle(), glide) << "a button jumps to its place";
        const Rect top = OnScreen(column.GetComponentsInChildren<HudButton>().front()->gameObject);
        if (what.comes)
            EXPECT_EQ(OnScreen(offerButton->gameObject), top) << "the offer stays out of its place";
        else if (aimed != Hud().Events().deliveryButton)
            EXPECT_EQ(OnScreen(aimed->gameObject), top) << "the column does not close up";
    }
}

// A button that comes while a screen stands over the world, as the shop's after an ad, takes a free cell and keeps it
// once the column is let go, as one that went leaves its own empty: no other button moves or changes its size in any
// frame, then or as an offer comes and goes later, until the player walks the chef. Closing up as it was let go, the
// column moved every button under the shop's down a cell, and made them smaller, as the player reached for the next
// one.
TEST_F(LaterStagePlay, AButtonThatComesWhileTheColumnIsHeldMovesNoneOnceItIsLetGo) {
    constexpr int COPPER_KETTLE = 6;
    ShowTheFullColumnsAtRestOn(COPPER_KETTLE);
    const Ref<HudButton> shop = Hud().Store().storeButton;
    Hud().Store().CloseStoreButtonUI();
    SideColumnGrid& column = *Hud().Icons().rightGrid;
    game.FingerMove(Vec2(Screen::Size()) * 0.5f);
    game.RunFor(static_cast<float>(SideIcons::SETTLE_SECONDS) + 2 * SideColumnGrid::GLIDE_SECONDS + 0.5f);
    ASSERT_FALSE(shop->IsShown());
    std::vector<std::pair<Ref<HudButton>, Rect>> before = WhereItsButtonsShow(column);
    ASSERT_GE(before.size(), 6u);
    // The frames in which any of them stands elsewhere, or at another size.
    const auto framesMoved = [&](float seconds, bool closesScreens) {
        int moved = 0;
        for (float waited = 0; waited < seconds; waited += game.frameSeconds) {
            game.Step();
            if (closesScreens) Hud().Popups().AllClose();
            for (const auto& [button, box] : before) moved += !button->IsShown() || OnScreen(button->gameObject) != box;
        }
        return moved;
    };
    // The delivery's goes meanwhile, and leaves its cell empty.
    const Ref<HudButton> gone = Hud().Events().deliveryButton;
    std::erase_if(before, [&](const auto& entry) { return entry.first == gone; });
    Hud().Popups().Open(EPopupView::NOADS);
    ASSERT_TRUE(game.Eventually([] { return IsPopupOpen(EPopupView::NOADS); }, 2));
    Hud().Store().OpenStoreButtonUI(true);
    gone->Hide();
    EXPECT_EQ(framesMoved(1, false), 0) << "while the screen stood";
    const float letGo = static_cast<float>(SideIcons::SETTLE_SECONDS) + 2 * SideColumnGrid::GLIDE_SECONDS + 1;
    EXPECT_EQ(framesMoved(letGo, true), 0) << "as the column was let go";
    ASSERT_TRUE(shop->IsShown());
    for (const auto& [button, box] : before)
        EXPECT_FALSE(OnScreen(shop->gameObject).Overlaps(box)) << "the shop's stands over " << button->Name();
    const std::string pack = EnumName(EProductName::AdsFreePack);
    for (const bool comes : {false, true}) {
        comes ? Hud().Offers().OpenOfferButton(pack) : Hud().Offers().CloseOfferButton(pack);
        EXPECT_EQ(framesMoved(letGo, true), 0) << (comes ? "as an offer came" : "as an offer went");
    }
    // Once the player walks the chef, it goes to its own cell, in the column at the screen's side.
    game.HoldKey(Key::Left, 2);
    game.RunFor(2 * SideColumnGrid::GLIDE_SECONDS);
    EXPECT_NEAR(OnScreen(shop->gameObject).Center().x, OnScreen(WorldMap().worldMapButton->gameObject).Center().x, 1)
        << "it stays beside the column";
}

// The columns of a restaurant that the player moves on to stand in their own order from its first moments, whatever
// held them as it opened: come while the screen that chose it stood, its buttons took their cells in the order in
// which they came, and his first walk there shuffled the right column, the gift trail's button from the third cell to
// the top, as he reached for the map's.
TEST_F(LaterStagePlay, TheColumnsOfANewRestaurantMoveNoneOfTheirButtonsAtTheFirstWalk) {
    game.screenSize = {540, 960};
    game.Launch();
    AwaitLoaded();
    AwaitCalm();
    Hud().Popups().Open(EPopupView::NOADS);
    ASSERT_TRUE(game.Eventually([] { return IsPopupOpen(EPopupView::NOADS); }, 2));
    ASSERT_TRUE(Game().Switcher().StageChange(3));
    AwaitLoaded();
    Hud().Popups().AllClose();
    game.FingerMove(Vec2(Screen::Size()) * 0.5f);
    game.RunFor(static_cast<float>(SideIcons::SETTLE_SECONDS) + 2 * SideColumnGrid::GLIDE_SECONDS + 0.5f);
    SideColumnGrid& column = *Hud().Icons().rightGrid;
    const std::vector<std::pair<Ref<HudButton>, Rect>> before = WhereItsButtonsShow(column);
    ASSERT_GE(before.size(), 4u);
    game.HoldKey(Key::Left, 1);
    game.RunFor(2 * SideColumnGrid::GLIDE_SECONDS + 0.5f);
    for (const auto& [button, box] : before)
        EXPECT_LT(glm::distance(OnScreen(button->gameObject).Center(), box.Center()), 1.f)
            << button->Name() << " moved as he walked";
}

// A lead's hand points at a button of the right column: the shop's button that comes while the lead stands, and the
// player's walk under the lead, which puts it aside, move none of the column's buttons until a moment after it has
// gone.
TEST_F(LaterStagePlay, NoButtonMovesWhileALeadStandsThoughThePlayerWalksUnderIt) {
    constexpr int COPPER_KETTLE = 6;
    ShowTheFullColumnsAtRestOn(COPPER_KETTLE);
    const Ref<HudButton> shop = Hud().Store().storeButton;
    Hud().Store().CloseStoreButtonUI();
    TutorialManager::SetCompleteTutorial(ETutorialType::Roulette, false);
    Hud().Events().ActiveRouletteBtn(true);
    const auto isLeading = [] { return TutorialManager::IsPlayingType(ETutorialType::Roulette); };
    ASSERT_TRUE(game.Eventually(isLeading, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 10));
    game.RunFor(1);
    SideColumnGrid& column = *Hud().Icons().rightGrid;
    std::vector<std::pair<Ref<HudButton>, Rect>> before = WhereItsButtonsShow(column);
    ASSERT_GE(before.size(), 5u);
    Hud().Store().OpenStoreButtonUI(true);
    int moved = 0, walked = 0;
    double stoodAt = Time::Now();
    InputFeed::KeyDown(Key::Left);
    for (float held = 0; held < 2 && Time::Now() - stoodAt < SideIcons::SETTLE_SECONDS; held += game.frameSeconds) {
        if (TutorialManager::IsPlaying()) stoodAt = Time::Now();
        game.Step();
        ++walked;
        for (const auto& [button, box] : before) moved += !button->IsShown() || OnScreen(button->gameObject) != box;
    }
    InputFeed::KeyUp(Key::Left);
    ASSERT_TRUE(isLeading()) << "the lead ended as he walked";
    ASSERT_GT(walked, 30) << "the column settled at once as the lead went";
    ASSERT_TRUE(shop->IsShown());
    EXPECT_EQ(moved, 0) << "a button out of its place under the lead, counted each frame, over " << walked << " frames";
}

// A finger that comes down just as the column closes up, as the player walks on once it was let go, finds the buttons
// where they show: they hold still while it is down and a moment after, and glide on to their cells only then. On the
// first restaurant the map's button went on gliding a cell and more, from the inner column to the outer, under a tap
// that had just come.
TEST_F(LaterStagePlay, AFingerThatComesAsTheColumnClosesUpHoldsItsButtonsWhereTheyShow) {
    constexpr int COPPER_KETTLE = 6;
    ShowTheFullColumnsAtRestOn(COPPER_KETTLE);
    SideIcons& columns = Hud().Icons();
    SideColumnGrid& column = *columns.rightGrid;
    const auto shown = [&] {
        std::vector<std::pair<Ref<HudButton>, Vec2>> buttons;
        for (const Ref<HudButton>& button : column.GetComponentsInChildren<HudButton>())
            if (button->transform->Parent() == column.transform && button->IsShown())
                buttons.emplace_back(button, OnScreen(button->gameObject).Center());
        return buttons;
    };
    // The top one goes while a finger holds the column, and leaves its cell empty until the column is let go.
    const Vec2 floor = Vec2(Screen::Size()) * Vec2(0.5f, 0.3f);
    game.FingerDown(floor);
    game.Step(2);
    const Ref<HudButton> top = shown().front().first;
    top->Hide();
    game.Step(2);
    game.FingerUp();
    game.RunUntil([&] { return !columns.IsHeld(); }, SideIcons::SETTLE_SECONDS + 1);
    // It closes up as the player walks the chef.
    InputFeed::KeyDown(Key::Left);
    game.Step(2);
    InputFeed::KeyUp(Key::Left);
    game.Step();
    const auto closingUp = shown();
    game.FingerDown(floor);
    float moved = 0;
    for (float waited = 0; waited < 1; waited += game.frameSeconds) {
        game.Step();
        for (const auto& [button, at] : closingUp)
            moved = std::max(moved, glm::distance(OnScreen(button->gameObject).Center(), at));
    }
    game.FingerUp();
    const float pitch = OnScreen(closingUp.front().first->gameObject).height;
    const float step = pitch * game.frameSeconds / SideColumnGrid::GLIDE_SECONDS * 1.5f;
    EXPECT_LE(moved, step) << "the buttons glide on under the finger";
    // Let go, they close up as he walks on.
    game.RunFor(static_cast<float>(SideIcons::SETTLE_SECONDS) + 1);
    game.HoldKey(Key::Left, 0.5f);
    game.RunFor(2 * SideColumnGrid::GLIDE_SECONDS);
    const auto closedUp = shown();
    EXPECT_NEAR(closedUp.front().second.y, closingUp.front().second.y + pitch, pitch / 2) << "the column stayed open";
    top->Show(false);
}

// On Copper Kettle, whose right column is full once its events are on, a shop's offer or a boost's ad that comes and
// goes stands in a column of its own inward of the others, at its top: no other button moves in any frame, nor changes
// its size. The column went two wide and back, its buttons smaller and larger, as a card offer came and went.
TEST_F(LaterStagePlay, NoOtherButtonMovesAsOffersComeAndGo) {
    constexpr int COPPER_KETTLE = 6;
    ShowTheFullColumnsAtRestOn(COPPER_KETTLE);
    const std::string pack = EnumName(EProductName::AdsFreePack);
    const Ref<HudButton> packButton =
        Hud().Offers().offerButtonView->buttons.at(ToInt(OfferButtonView::EFamily::AdsFree)).button;
    const Ref<HudButton> boostAd = Hud().Area<BoostPopups>().foodEatSpeedBoostADButton;
    const struct {
        const char* name;
        Ref<HudButton> button;
        std::function<void(bool)> show;
    } offers[] = {
        {"a shop's offer", packButton,
         [&](bool comes) { comes ? Hud().Offers().OpenOfferButton(pack) : Hud().Offers().CloseOfferButton(pack); }},
        {"a boost's ad", boostAd, [&](bool comes) { comes ? boostAd->Show(true) : boostAd->Hide(); }},
    };
    Hud().Offers().CloseOfferButton(pack);
    SideColumnGrid& column = *Hud().Icons().rightGrid;
    const auto others = [&] { return WhereItsButtonsShow(column); };
    game.RunFor(static_cast<float>(SideIcons::SETTLE_SECONDS) + 0.5f);
    const auto before = others();
    ASSERT_GE(before.size(), 6u);
    float top = 0;
    for (const auto& [button, box] : before) top = std::max(top, box.Center().y);
    const Ref<GameObject> map = WorldMap().worldMapButton->gameObject;
    for (const auto& offer : offers) {
        for (const bool comes : {true, false, true, false}) {
            SCOPED_TRACE(Format("{0} {1}", offer.name, comes ? "comes" : "goes"));
            offer.show(comes);
            int moved = 0;
            for (float waited = 0; waited < SideIcons::SETTLE_SECONDS + 0.5f; waited += game.frameSeconds) {
                game.Step();
                Hud().Popups().AllClose();
                for (const auto& [button, box] : before)
                    moved += !button->IsShown() || OnScreen(button->gameObject) != box;
            }
            EXPECT_EQ(moved, 0) << "the others move or change their size";
            ASSERT_EQ(offer.button->IsShown(), comes);
            if (!comes) continue;
            // Inward of the others, level with the top one, and never over one.
            const Rect shown = OnScreen(offer.button->gameObject);
            for (const auto& [button, box] : before) {
                EXPECT_LT(shown.Center().x, box.x) << "it stands beside " << button->Name();
                EXPECT_FALSE(shown.Overlaps(box)) << "it stands over " << button->Name();
            }
            // At the top, unless a boost's ad that the game lit meanwhile stands there.
            int apart = 0;
            for (const Ref<HudButton>& button : column.GetComponentsInChildren<HudButton>())
                apart += button->IsShown() && column.IsApart(*RectOf(*button->gameObject));
            if (apart == 1) EXPECT_NEAR(shown.Center().y, top, 1) << "it stands below the top";
        }
    }
    // The map's button, the last, stands at the foot of the column at the screen's side.
    for (const auto& [button, box] : before)
        if (button->gameObject != map) EXPECT_GT(box.Center().y, OnScreen(map).Center().y) << button->Name();
}

// With the columns as full as a later stage's grow once its events are on, in an upright, a tall and a wide window, no
// side button draws its pictures over another's, and one that pops in as it comes grows no larger than it stands at
// rest: grown a quarter larger, the wheel's "x2" lay over the sales challenge's rank, which stands under its button in
// the cell above.
TEST_F(LaterStagePlay, NoSideButtonDrawsOverAnother) {
    constexpr int COPPER_KETTLE = 6;
    for (const glm::ivec2& shape : {glm::ivec2{540, 960}, glm::ivec2{720, 1600}, glm::ivec2{1280, 720}}) {
        SCOPED_TRACE(Format("{0}x{1}", shape.x, shape.y));
        ShowTheFullColumnsAtRestOn(COPPER_KETTLE, shape);
        game.RunFor(static_cast<float>(SideIcons::SETTLE_SECONDS) + 0.5f);
        ASSERT_TRUE(Hud().Events().rouletteX2->ActiveInHierarchy());
        ASSERT_TRUE(Hud().Events().salesChallengeRank->ActiveInHierarchy());
        struct Drawn {
            Ref<HudButton> button;
            std::string name;
            Rect box;
        };
        const auto drawn = [] {
            std::vector<Drawn> all;
            for (const Ref<SideColumnGrid>& column : {Hud().Icons().grid, Hud().Icons().rightGrid})
                for (const Ref<HudButton>& button : column->GetComponentsInChildren<HudButton>()) {
                    if (button->transform->Parent() != column->transform || !button->IsShown()) continue;
                    for (const Ref<Image>& picture : button->GetComponentsInChildren<Image>())
                        if (picture->IsEnabled() && picture->gameObject->ActiveInHierarchy())
                            all.push_back(
                                {button, button->Name() + "/" + picture->Name(), OnScreen(picture->gameObject)});
                }
            return all;
        };
        const std::vector<Drawn> atRest = drawn();
        ASSERT_GE(atRest.size(), 12u);
        for (const Drawn& one : atRest)
            for (const Drawn& other : atRest)
                if (one.button != other.button && &one < &other)
                    EXPECT_FALSE(one.box.Overlaps(other.box))
                        << one.name << " lies over " << other.name
                        << Format(" at {0:.0f},{1:.0f} to {2:.0f},{3:.0f}", one.box.x, one.box.y, one.box.Max().x,
                                  one.box.Max().y);
        // The wheel's "x2" keeps well off the rank above it too: a few pixels under it, it read as the rank's.
        const Rect x2 = OnScreen(Hud().Events().rouletteX2), rank = OnScreen(Hud().Events().salesChallengeRank);
        const float apart = 24 * HudClearance::Scale(Vec2(shape));
        EXPECT_FALSE(Rect::FromMinMax(x2.Min() - apart, x2.Max() + apart).Overlaps(rank)) << Format(
            "the x2 at {0:.0f},{1:.0f} to {2:.0f},{3:.0f} touches the rank at {4:.0f},{5:.0f} to {6:.0f},{7:.0f}", x2.x,
            x2.y, x2.Max().x, x2.Max().y, rank.x, rank.y, rank.Max().x, rank.Max().y);
        // Its own scale, which the column's fitting of its size leaves alone.
        for (const Ref<HudButton>& button : {Hud().Events().rouletteButton, Hud().Events().salesChallengeButton}) {
            button->Hide();
            game.RunFor(static_cast<float>(SideIcons::SETTLE_SECONDS) + 0.5f);
            button->Show(true);
            float most = 0;
            for (float waited = 0; waited < SideIcons::SETTLE_SECONDS + 1; waited += game.frameSeconds) {
                game.Step();
                most = std::max(most, RectOf(*button)->LocalScale().x);
            }
            EXPECT_LE(most, 1.001f) << button->Name() << " pops in larger than it stands";
            EXPECT_FLOAT_EQ(RectOf(*button)->LocalScale().x, 1) << button->Name();
        }
    }
}

// The first pair of the right column's buttons that lie over each other, as they show, or nothing.
std::string WhatOverlapsIn(SideColumnGrid& column) {
    const auto shown = WhereItsButtonsShow(column);
    for (size_t one = 0; one < shown.size(); ++one)
        for (size_t other = one + 1; other < shown.size(); ++other)
            if (shown[one].second.Overlaps(shown[other].second))
                return Format("{0} at {1},{2} over {3} at {4},{5}", shown[one].first->Name(), shown[one].second.x,
                              shown[one].second.y, shown[other].first->Name(), shown[other].second.x,
                              shown[other].second.y);
    return {};
}

// A column that has begun to grow or shrink for a button that came or went ends its glide when a finger comes down or a
// screen opens meanwhile, rather than stand at a size between the two for as long as the hold lasts: in a wide window
// the full right column, caught half way as the shop's button came, reached down past where it fits.
TEST_F(LaterStagePlay, AColumnCaughtGlidingToItsSizeEndsTheGlideWhileHeld) {
    constexpr int COPPER_KETTLE = 6;
    ShowTheFullColumnsAtRestOn(COPPER_KETTLE, {1280, 720});
    const Ref<RectTransform> column = RectOf(*Hud().Icons().rightGrid);
    game.FingerMove(Vec2(Screen::Size()) * 0.5f);
    const float settled = static_cast<float>(SideIcons::SETTLE_SECONDS) + 4 * SideColumnGrid::GLIDE_SECONDS;
    game.RunFor(settled);
    const float full = column->LocalScale().x;
    Hud().Store().CloseStoreButtonUI();
    game.RunFor(settled);
    const float fewer = column->LocalScale().x;
    ASSERT_NE(full, fewer) << "the column keeps its size as the shop's button goes";
    for (const bool byAScreen : {false, true}) {
        SCOPED_TRACE(byAScreen ? "a screen opens" : "a finger comes down");
        Hud().Store().OpenStoreButtonUI(true);
        game.Step(3);
        if (byAScreen)
            Hud().Popups().Open(EPopupView::NOADS);
        else
            game.FingerDown(Vec2(Screen::Size()) * Vec2(0.5f, 0.3f));
        game.RunFor(1);
        EXPECT_FLOAT_EQ(column->LocalScale().x, full) << "it stopped between " << fewer << " and " << full;
        game.FingerUp();
        Hud().Popups().AllClose();
        Hud().Store().CloseStoreButtonUI();
        game.RunFor(settled);
    }
}

// As a button of the full right column comes or goes, the first one wraps between the inner column and the outer,
// across the cells of those that move up or down beside it. In no frame do two of them lie over each other: not as it
// goes, nor while a screen or a finger holds the column, nor as the player walks on, nor in the first frames of a
// window that he has just made wide. The rolling offer's stood half over the sales challenge's from the shop's going
// until after the next walk.
TEST_F(LaterStagePlay, NoTwoButtonsOfTheColumnLieOverEachOtherInAnyFrame) {
    constexpr int COPPER_KETTLE = 6;
    ShowTheFullColumnsAtRestOn(COPPER_KETTLE);
    SideColumnGrid& column = *Hud().Icons().rightGrid;
    game.FingerMove(Vec2(Screen::Size()) * 0.5f);
    const auto overlapping = [&](float seconds, const char* when) {
        int frame = 0;
        for (float waited = 0; waited < seconds; waited += game.frameSeconds) {
            game.Step();
            ++frame;
            if (const std::string what = WhatOverlapsIn(column); !what.empty())
                return Format("{0} in frame {1} {2}", what, frame, when);
        }
        return std::string();
    };
    const float settled = static_cast<float>(SideIcons::SETTLE_SECONDS) + 4 * SideColumnGrid::GLIDE_SECONDS;
    ASSERT_EQ(overlapping(settled, "at rest"), "");
    // The shop's comes while a screen holds the column, and takes the empty cell that the delivery's leaves; the
    // player walks the chef once the screen has gone, and they go to their own cells.
    const Ref<HudButton> gone = Hud().Events().deliveryButton;
    Hud().Store().CloseStoreButtonUI();
    EXPECT_EQ(overlapping(settled, "as the shop's went"), "");
    Hud().Popups().Open(EPopupView::NOADS);
    ASSERT_TRUE(game.Eventually([] { return IsPopupOpen(EPopupView::NOADS); }, 2));
    Hud().Store().OpenStoreButtonUI(true);
    gone->Hide();
    EXPECT_EQ(overlapping(1, "while the screen stood"), "");
    Hud().Popups().AllClose();
    EXPECT_EQ(overlapping(settled, "as the screen went"), "");
    for (const bool fingerComes : {false, true}) {
        InputFeed::KeyDown(Key::Left);
        game.Step(fingerComes ? 1 : 3);
        InputFeed::KeyUp(Key::Left);
        if (fingerComes) game.FingerDown(Vec2(Screen::Size()) * Vec2(0.5f, 0.3f));
        EXPECT_EQ(overlapping(1, fingerComes ? "as a finger came" : "as he walked"), "");
        game.FingerUp();
        EXPECT_EQ(overlapping(settled, "once they were let go"), "");
        gone->Show(false);
        Hud().Store().CloseStoreButtonUI();
        game.RunFor(settled);
        Hud().Popups().Open(EPopupView::NOADS);
        game.Step(2);
        Hud().Store().OpenStoreButtonUI(true);
        gone->Hide();
        Hud().Popups().AllClose();
        game.RunFor(settled);
    }
    const glm::ivec2 wide{1280, 720};
    game.screenSize = wide;
    Screen::SetSystemSize(wide.x, wide.y);
    game.Step();
    EXPECT_EQ(WhatOverlapsIn(column), "") << "in the wide window's first frame";
    EXPECT_EQ(overlapping(settled, "in the wide window"), "");
}

}  // namespace

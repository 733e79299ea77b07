// The back key, Escape on a desktop, closes the screen or popup in front exactly when its close button would: not
// while the button is still hidden or covered, and not while a tutorial's dim stands over it.
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "features/progression/battle_path_helper.h"
#include "features/progression/quests/rolling_quest_views.h"
#include "features/progression/tutorial_manager.h"
#include "framework/gameplay/popup_helper.h"
#include "game/map/world_map_manager.h"
#include "game/map/world_map_popups.h"
#include "support/play.h"
#include "support/reward_track.h"
#include "support/saves.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/areas/store_view.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/popups/setting_view.h"
#include "ui/panels/upgrade_panels.h"

namespace {

using enum EPopupView;

constexpr std::string_view DRAWN_STAFF = R"({"AB_DRAW": "1"})", STAFF_ROOM_VARIANT = R"({"AB_DRAW": "2"})";

class BackKey : public Play {
protected:
    // The staff's variant decides whether the staff button opens the staff screen or the staff room.
    void Begin(std::string_view staffVariant = DRAWN_STAFF, const PreparedSave& save = saves::AllBuilt()) {
        game.SetRemoteConfig(staffVariant);
        game.Launch(save);
        for (const ETutorialType type : {ETutorialType::BattlePath, ETutorialType::StaffRoom})
            TutorialManager::SetCompleteTutorial(type, true);
        game.RunUntil([] { return Common::Helper::ShowEnable(true); });
        game.RunFor(1);
        Hud().Popups().AllClose();
    }

    // Presses the key and gives the screen a moment to go.
    bool ClosesOnBackKey(const std::function<bool()>& isOpen) {
        game.PressKey(Key::Escape);
        return game.Eventually([&] { return !isOpen(); }, 2);
    }
};

// The first shown button named "Close" under the object, as a player finds it.
Ref<GameObject> CloseIn(const Ref<GameObject>& root, std::string_view name = "Close") {
    if (!root || !root->ActiveInHierarchy()) return {};
    if (root->Name() == name && root->GetComponent<Button>()) return root;
    for (int i = 0; i < root->transform->ChildCount(); ++i)
        if (const Ref<GameObject> found = CloseIn(root->transform->GetChild(i)->gameObject, name)) return found;
    return {};
}

Ref<GameObject> PopupObject(EPopupView kind) { return Hud().Popups().ObjectOf(kind); }

EPopupView SkinKind() { return Hud().Popups().IsActiveType(SKINROOM) ? SKINROOM : SKIN; }

struct Screen {
    const char* name;
    std::string_view staffVariant;
    std::function<void(GameDriver&)> open;
    std::function<bool()> isOpen;
    // What a player taps to close it.
    std::function<Ref<GameObject>()> close;
};

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens{
        {"staff screen", DRAWN_STAFF, [](GameDriver&) { Hud().Screens().StaffUIOpenNoTransition(true); },
         [] { return Hud().Popups().IsActiveType(STAFF); }, [] { return CloseIn(PopupObject(STAFF)); }},
        {"Star Fund", DRAWN_STAFF, [](GameDriver& game) { reward_track::Open(game); }, BattlePathHelper::IsOpenMainView,
         [] { return CloseIn(FindObjectOfType<BattlePathMainView>()->gameObject); }},
        {"settings", DRAWN_STAFF, [](GameDriver&) { Hud().OnClickSettingButton(); },
         [] { return Hud().IsSettingOpen(); }, [] { return CloseIn(Hud().settingView->gameObject); }},
        // Over the settings, which stay.
        {"language list", DRAWN_STAFF,
         [](GameDriver& game) {
             Hud().OnClickSettingButton();
             game.Tap("Settings/Language");
         },
         [] { return FindObjectOfType<Dropdown>()->IsOpen() || !Hud().IsSettingOpen(); },
         [] { return FindObjectOfType<Dropdown>()->popup->transform->GetChild(0)->gameObject; }},
        {"shop", DRAWN_STAFF, [](GameDriver&) { Hud().Store().IAPStoreOpen(true); },
         [] { return Hud().Store().IsScreenOpen(); }, [] { return CloseIn(Hud().Store().screen); }},
        {"outfits", DRAWN_STAFF, [](GameDriver&) { Hud().Screens().SkinShopOpenNoTransition(true); },
         [] { return Hud().Popups().IsActiveType(SkinKind()); }, [] { return CloseIn(PopupObject(SkinKind())); }},
        {"staff room", STAFF_ROOM_VARIANT, [](GameDriver&) { Hud().Screens().StaffUIOpenNoTransition(true); },
         [] { return Hud().Popups().IsActiveType(STAFF_ROOM); }, [] { return CloseIn(PopupObject(STAFF_ROOM)); }},
        {"no-ads offer", DRAWN_STAFF, [](GameDriver&) { Hud().Popups().Open(NOADS, 0, true); },
         [] { return Hud().Popups().IsActiveType(NOADS); }, [] { return CloseIn(PopupObject(NOADS)); }},
        {"quests", DRAWN_STAFF, [](GameDriver& game) { game.Tap(game.Find<RollingQuestButtonView>()->BTN_Open); },
         [] { return FindObjectOfType<RollingQuestView>() && FindObjectOfType<RollingQuestView>()->IsOpen(); },
         [] { return CloseIn(FindObjectOfType<RollingQuestView>()->gameObject); }},
        {"upgrades", DRAWN_STAFF, [](GameDriver&) { Hud().Area<UpgradePanels>().PlayerTotalUpgradeUIOpen(); },
         [] { return Hud().IsUpgradePanelOpen(); },
         [] {
             for (const Ref<GameObject>& panel : Hud().upgradePanels)
                 if (panel->ActiveSelf()) return CloseIn(panel);
             return Ref<GameObject>();
         }},
        {"world map", DRAWN_STAFF, [](GameDriver&) { WorldMap().WorldMapOpen(true); },
         [] { return WorldMap().IsShown(); }, [] { return CloseIn(WorldMap().worldMap, "CloseMap"); }},
    };
    return screens;
}

// Each screen stays while its close button cannot be tapped yet, and goes on the key once it can, as on a tap.
TEST_F(BackKey, ClosesEachScreenWhenItsCloseButtonWould) {
    for (const Screen& screen : Screens()) {
        SCOPED_TRACE(screen.name);
        Begin(screen.staffVariant);
        screen.open(game);
        game.RunUntil(screen.isOpen, 5);
        // Some close buttons show a moment after their screen.
        const auto canClose = [&] {
            const Ref<GameObject> close = screen.close();
            return close && game.CanTap(close);
        };
        if (!canClose()) {
            game.PressKey(Key::Escape);
            game.Step(3);
            EXPECT_TRUE(screen.isOpen()) << "the key waits for the close button";
        }
        if (!game.Eventually(canClose, 5)) {
            ADD_FAILURE() << "its close button cannot be tapped";
            continue;
        }
        EXPECT_TRUE(ClosesOnBackKey(screen.isOpen));
        game.Quit();
    }
}

// A popup over a screen takes the key first; a second press closes the screen.
TEST_F(BackKey, ClosesOnlyThePopupInFront) {
    Begin();
    WorldMap().WorldMapOpen(true);
    game.RunUntil([] { return WorldMap().IsShown(); }, 5);
    WorldMap().popups->StagePopupOpen(0);
    const Ref<GameObject> popup = WorldMap().popups->stagePopup.root;
    game.RunUntil([&] { return game.CanTap(CloseIn(popup)); }, 5);
    ASSERT_TRUE(ClosesOnBackKey([&] { return popup->ActiveInHierarchy(); }));
    EXPECT_TRUE(WorldMap().IsShown());
    game.RunUntil([this] { return game.CanTap(CloseIn(WorldMap().worldMap, "CloseMap")); }, 5);
    EXPECT_TRUE(ClosesOnBackKey([] { return WorldMap().IsShown(); }));
}

// While the reward track's tutorial leads the hand to its first reward, its dim covers the close button and the key.
TEST_F(BackKey, LeavesAScreenWhoseTutorialForbidsClosingIt) {
    reward_track::LevelUpIntoTheTutorial(game);
    reward_track::Open(game);
    game.RunFor(1);
    ASSERT_TRUE(BattlePathHelper::IsOpenMainView());
    const Ref<GameObject> close = CloseIn(FindObjectOfType<BattlePathMainView>()->gameObject);
    ASSERT_FALSE(game.CanTap(close)) << "the tutorial's dim covers the close button";
    EXPECT_FALSE(ClosesOnBackKey(BattlePathHelper::IsOpenMainView));

    game.Tap(reward_track::Rung(game, EBattlePathType::Free, 0)->IMG_Bg);
    game.RunUntil([&] { return game.CanTap(close); }, 5);
    EXPECT_TRUE(ClosesOnBackKey(BattlePathHelper::IsOpenMainView));
}

}  // namespace

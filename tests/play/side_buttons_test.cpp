// The buttons of the HUD's side columns, as a person taps them whenever they catch his eye.
#include "devtools/prepared_save.h"
#include "framework/gameplay/popup_helper.h"
#include "game/game_manager.h"
#include "game/map/world_map_manager.h"
#include "game/stage/stage_object_lists.h"
#include "support/play.h"
#include "ui/hud/areas/cleaner_hud.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/areas/store_view.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/transition_manager.h"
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

}  // namespace

/*
 * Registers gallery views that open the upgrade panels and the boost gauges inside a prepared
 * game. AddView wraps a show function so that it runs once the game has stopped loading and no
 * transition is under way. AddPanel registers a panel twice, once for each value of abUpgrade,
 * with the same upgrade levels both times, so that the two layouts can be compared on equal data.
 */
#include "content/gallery.h"
#include "content/views/hud/hud_parts.h"
#include "devtools/prepared_save.h"
#include "features/boosts/boost_controller.h"
#include "features/boosts/boost_gauges.h"
#include "features/boosts/timed_buffs.h"
#include "game/session/remote_switches.h"
#include "game/session/upgrade_levels.h"
#include "ui/hud/transition_manager.h"
#include "ui/panels/upgrade_panel.h"
#include "ui/panels/upgrade_panels.h"

namespace {

UpgradePanels& Panels() { return Hud().Area<UpgradePanels>(); }

// Returns the entry, so a caller can adjust its save further, as the ride trial below does.
GalleryEntry& AddView(std::string name, std::function<void()> show, int jewels = 0) {
    return Gallery::AddView(std::move(name),
                            [show](GalleryRun& run) {
                                run.RunUntil([] {
                                    return !Game().isLoading && !Singletons::transitionManager()->IsTransitioning();
                                });
                                show();
                            })
        .InGame(saves::OpenForBusiness().WithoutGuide().WithMoney(300).WithJewels(jewels));
}

// One ability has just begun, one stands on an ad level, and one is at its top.
void AddPanel(const std::string& name, std::function<void()> open) {
    for (const int layout : {0, 1}) {
        const auto show = [layout, open] {
            // The switch and the levels are written first, so that they are in place when open()
            // runs.
            Game().Switches().abUpgrade = layout;
            UpgradeLevels& levels = Game().Levels();
            levels.playerMaxCountLevel = 2;
            levels.playerPriceUpLevel = 5;
            levels.SetPlayerTotalMaxCountLevel(2);
            levels.SetPlayerTotalPriceUpLevel(20);
            open();
        };
        // For "player", layout 0 gives "upgrades/player" with no jewels, and layout 1 gives
        // "upgrades/player_alternating" with 7.
        AddView("upgrades/" + name + (layout == 0 ? "" : "_alternating"), show, layout == 0 ? 0 : 7);
    }
}

void OpenEventWorkers() {
    Panels().ShowPlayerTotalUpgradeButton(true);
    // The sheet has to be open before it is looked up by type and turned to its worker page.
    Panels().WorkerEventUpgradeUIOpen(Zone::Zone_1);
    FindObjectOfType<EventUpgradePanel>()->SelectWorkerTotalPanel();
}

void ShowAllBoosts() {
    BoostController& control = Game().BoostControl();
    control.PlayerCapacityBoostOn(180);
    control.PlayerMoveSpeedBoostOn(4, BoostController::TIME_LIMITED_RIDE);
    control.PlayerPriceUpBoostOn(300, 0);
    control.WorkerCapacityBoostOn(300, 0);
    control.WorkerMoveSpeedBoostOn(300, 0);
    control.FoodEatSpeedBoostOn(300, 0);
    // Comes after the boosts above are switched on, so that the check finds them running.
    Hud().Area<BoostGauges>().StageBoostCheck();
    Game().Buffs().AddNoAdsBuff(3000);
}

}  // namespace

void RegisterUpgradeGallery() {
    AddPanel("player", [] { Panels().PlayerUpgradeUIOpen(); });
    AddPanel("workers", [] { Panels().HRUpgradeUIOpen(Zone::Zone_1); });
    AddPanel("total", [] { Panels().PlayerTotalUpgradeUIOpen(); });
    AddPanel("event", OpenEventWorkers);
    AddPanel("event_player", [] { Panels().PlyerEventUpgradeUIOpen(Zone::Zone_1); });
    AddView("boosts/gauges", ShowAllBoosts);
    AddView("boosts/ride_trial", [] { Game().Buffs().AddSegwayBuff(180); }).WithoutStaffPackOffers();
}

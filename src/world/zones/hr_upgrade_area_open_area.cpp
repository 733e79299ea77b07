/*
 * Hooks the staff office into the OfficeOpenArea sequence. Build switches the HR room button off,
 * and OnPresented starts the base's wait for the camera and puts bonus workers on duty. OpenPanel
 * is called from that wait, once the camera is back.
 */
#include "world/zones/hr_upgrade_area_open_area.h"

#include "app/user/user.h"
#include "engine/core/format.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/flow/feature_buttons.h"
#include "game/session/remote_switches.h"
#include "game/stage/stage.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/ui_manager.h"
#include "world/workers/worker.h"
#include "world/zones/bonus_workers.h"
#include "world/zones/hr_upgrade_area.h"

namespace {

// Wakes workers from the front of the list and leaves the rest untouched: a count of 5 with 3
// workers wakes 3, and a count of 0 or less wakes none.
void PutOnDuty(const std::vector<Ref<Worker>>& workers, int count) {
    for (int i = 0; i < count && i < std::ssize(workers); ++i) {
        workers[i]->gameObject->SetActive(true);
        workers[i]->thisAgent->SetEnabled(true);
    }
}

}  // namespace

Ref<GameObject> HRUpgradeAreaOpenArea::Facility() const { return hrUpgradeArea->gameObject; }

// On stage 2 this gives Create_HROffice_Stage_2, under which PayArea reports the money that a run
// took.
std::string HRUpgradeAreaOpenArea::TransactionName() const {
    return Format("Create_HROffice_Stage_{0}", Game().StageId());
}

void HRUpgradeAreaOpenArea::OnBought() { PassGuideStep(GuideStep::Open_HROffice); }

void HRUpgradeAreaOpenArea::Build() {
    ShowGuideAt(GuideStep::Open_UpgradeOffice);
    OfficeOpenArea::Build();
    if (User::NoAds() && Game().StageId() == 0) Hud().Offers().OpenStoreButtonUI(false);
    Game().Buttons().ActiveHrRoomButton(false);
}

void HRUpgradeAreaOpenArea::OnPresented() {
    // The base call starts a routine and does not wait for it, so the workers below wake without
    // waiting for the camera's return.
    OfficeOpenArea::OnPresented();
    const Stage& stage = *Game().curStage;
    const BonusWorkers bonus = BonusWorkers::Current();
    PutOnDuty(stage.skinWorkers, bonus.fromSkins);
    PutOnDuty(stage.decorationWorkers, bonus.fromDecoration);
    PutOnDuty(stage.productWorkers, bonus.fromProducts);
}

// Hired workers take precedence over the other two conditions. Without them, stage 3 opens a panel
// only under STAFF_ROOM, while stage 0 opens one under any value.
void HRUpgradeAreaOpenArea::OpenPanel() {
    const RemoteSwitches& switches = Game().Switches();
    if (switches.UsesHiredWorkers()) {
        hrUpgradeArea->OpenUI();
    } else if (switches.abStaffRoom == RemoteSwitches::STAFF_ROOM || Game().StageId() == 0) {
        hrUpgradeArea->OpenAsBuilt();
    }
}

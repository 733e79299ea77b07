#include "world/zones/player_upgrade_area_open_area.h"

#include "engine/core/format.h"
#include "game/stage/stage_object_lists.h"
#include "world/player/player_upgrade_area.h"

Ref<GameObject> PlayerUpgradeAreaOpenArea::Facility() const { return playerUpgradeArea->gameObject; }

std::string PlayerUpgradeAreaOpenArea::TransactionName() const {
    return Format("Create_PlayerOffice_Stage_{0}", Game().StageId());
}

void PlayerUpgradeAreaOpenArea::OnBought() { PassGuideStep(GuideStep::Open_UpgradeOffice); }

void PlayerUpgradeAreaOpenArea::Build() {
    // Until the drive-through is due, the guide leads to what goes on sale before it.
    ShowGuideAt(GuideStep::Create_DriveThru);
    OfficeOpenArea::Build();
}

void PlayerUpgradeAreaOpenArea::OpenPanel() { playerUpgradeArea->OpenUI(); }

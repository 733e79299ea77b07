#include "world/zones/player_upgrade_area_open_area.h"

#include "engine/core/format.h"
#include "game/stage/stage_object_lists.h"
#include "world/player/player_upgrade_area.h"

namespace {

// With fewer, the guide stays away until the next table is built.
constexpr int TABLES_BEFORE_DRIVE_THRU = 3;

}  // namespace

Ref<GameObject> PlayerUpgradeAreaOpenArea::Facility() const { return playerUpgradeArea->gameObject; }

std::string PlayerUpgradeAreaOpenArea::TransactionName() const {
    return Format("Create_PlayerOffice_Stage_{0}", Game().StageId());
}

void PlayerUpgradeAreaOpenArea::OnBought() { PassGuideStep(GuideStep::Open_UpgradeOffice); }

void PlayerUpgradeAreaOpenArea::Build() {
    if (Game().Objects().totalActiveTableCount >= TABLES_BEFORE_DRIVE_THRU) ShowGuideAt(GuideStep::Create_DriveThru);
    OfficeOpenArea::Build();
}

void PlayerUpgradeAreaOpenArea::OpenPanel() { playerUpgradeArea->OpenUI(); }

void PlayerUpgradeAreaOpenArea::ClosePanel() { playerUpgradeArea->CloseUI(); }

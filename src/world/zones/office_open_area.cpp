#include "world/zones/office_open_area.h"

#include "statics/stage/data_parse_helper.h"
#include "world/player/camera/follow_camera.h"

void OfficeOpenArea::Init() {
    if (upgradableObjectDataKey.IsEmpty()) return;
    if (auto cost = DataParseHelper::TryParseCostItem(StageObjectData())) createCost = std::move(*cost);
}

void OfficeOpenArea::CreateForCheat() {
    _opensPanel = false;
    BuildForFree();
}

void OfficeOpenArea::Build() {
    // An open panel would hold the camera's visit back.
    SetFacilityTrigger(false);
    BuildArea::Build();
}

void OfficeOpenArea::OnPresented() { StartRoutine(OpenOnceBack()); }

// A panel that opened during the visit would keep the camera away, and the player standing, for good. Wherever he
// paid from, the panel goes once he walks on (`MatStep::GoesOnceWalkedOn`).
Routine OfficeOpenArea::OpenOnceBack() {
    while (GameCamera().IsAway()) co_await NextFrame();
    SetFacilityTrigger(true);
    if (_opensPanel) OpenPanel();
}

#include "world/zones/office_open_area.h"

#include "statics/stage/data_parse_helper.h"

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

void OfficeOpenArea::OnPresented() {
    SetFacilityTrigger(true);
    if (_opensPanel) OpenPanel();
}

#pragma once

#include "world/zones/office_open_area.h"

class HRUpgradeArea;

// Builds the staff office of one zone, which lies below it.
class HRUpgradeAreaOpenArea : public OfficeOpenArea {
public:
    Ref<HRUpgradeArea> hrUpgradeArea;
    LINKS_WITH(OfficeOpenArea, hrUpgradeArea)

    Ref<GameObject> Facility() const override;
    bool GetIsCreated() const { return IsBuilt(); }

protected:
    std::string TransactionName() const override;
    void OnBought() override;
    void Build() override;
    void OnPresented() override;
    void OpenPanel() override;
    // The staff screen has its own close button.
};

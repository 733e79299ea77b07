/*
 * Ties a PlayerUpgradeArea to an OfficeOpenArea pad, which takes the payment and waits for the
 * camera before it calls OpenPanel here.
 */
#pragma once

#include "world/zones/office_open_area.h"

class PlayerUpgradeArea;

// Builds the office in which the player upgrades.
class PlayerUpgradeAreaOpenArea : public OfficeOpenArea {
public:
    Ref<PlayerUpgradeArea> playerUpgradeArea;
    LINKS_WITH(OfficeOpenArea, playerUpgradeArea)

    Ref<GameObject> Facility() const override;

protected:
    std::string TransactionName() const override;
    void OnBought() override;
    void Build() override;
    void OpenPanel() override;
};

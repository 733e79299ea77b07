/*
 * Declares an upgrade pad whose grade, type, price list and upgrade count all come from the node
 * it is linked to.
 */
#pragma once

#include "world/upgrades/upgrade_pad.h"

class Node;

// The upgrade pad of a machine, counter, drive-through counter or package table.
class UpgradeArea : public UpgradePad {
public:
    // Must be set before the pad is asked about its facility; its type decides the kind and the
    // abilities.
    Ref<Node> node;
    LINKS_WITH(UpgradePad, node)

    UpgradeArea() { _rules.gaugeSeconds = 0.2f; }

    EUpgradeObjectView Kind() const override;
    Ref<Transform> FacilityTransform() const override;
    int Grade() const override;
    int CurType() const override;
    const std::vector<StageTypeThumbnails>& Thumbnails() const override;
    std::vector<Ability> Abilities(int type) const override;
    bool IsEmployGrade() const override;
    void Preview(int type) override;

protected:
    const std::vector<CostData>& LevelCost() const override;
    // The node's own count, by reference: writing through it changes the node.
    int& UpgradeCount() override;
    EWhereToUse WhereToUse() const override;
    void RaiseFacility() override;
    void ApplyType(int type, bool isNewGrade) override;
    void OnUpgradedInPlace() override;
    std::string TransactionName() const override;
};

/*
 * Ties a packaging table to the shared build and upgrade logic by answering the base class's
 * virtual calls with its data, station and transform.
 */
#pragma once

#include "world/stations/kitchen/package_table.h"
#include "world/stations/node.h"

// The upgradable side of a packaging table.
class PackageTableNode : public StaffedNode {
public:
    Ref<PackageTable> packageTable;
    std::shared_ptr<PackageTableData> packageTableData;
    LINKS_WITH(Node, packageTable, packageTableData)

    void OnEnable() override {
        // Set first, so the table already has this node's data when the base class's enabling
        // runs.
        packageTable->SetData(packageTableData);
        Node::OnEnable();
    }

    ENodeType NodeType() const override { return ENodeType::PackageTable; }
    StaffedStationData* GetUpgradableObject() const override { return packageTableData.get(); }
    GradedStation& Station() const override { return *packageTable; }
    Ref<Transform> StationTransform() const override { return packageTable->transform; }
};

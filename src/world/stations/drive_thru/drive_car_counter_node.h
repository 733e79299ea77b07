/*
 * Ties a drive-through counter to its upgrade data, which both hold through one shared object, so
 * that a change made on either side is seen by the other.
 */
#pragma once

#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/node.h"

// The upgradable side of a drive-through counter.
class DriveCarCounterNode : public StaffedNode {
public:
    Ref<DriveCarCounter> driveCarCounter;
    std::shared_ptr<DriveCarCounterData> driveCarCounterData;
    LINKS_WITH(Node, driveCarCounter, driveCarCounterData)

    void OnEnable() override {
        // Handed over before the base is enabled, so the counter has already left its default data
        // by then.
        driveCarCounter->SetData(driveCarCounterData);
        Node::OnEnable();
    }

    ENodeType NodeType() const override { return ENodeType::DriveCarCounter; }
    StaffedStationData* GetUpgradableObject() const override { return driveCarCounterData.get(); }
    GradedStation& Station() const override { return *driveCarCounter; }
    Ref<Transform> StationTransform() const override { return driveCarCounter->transform; }
};

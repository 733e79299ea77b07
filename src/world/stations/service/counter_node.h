/*
 * Ties a counter to its upgradable data, and hands out both to the code that works on nodes in
 * general.
 */
#pragma once

#include "world/stations/node.h"
#include "world/stations/service/counter.h"

// The upgradable side of a counter.
class CounterNode : public StaffedNode {
public:
    Ref<Counter> counter;
    std::shared_ptr<CounterData> counterData;
    LINKS_WITH(Node, counter, counterData)

    void OnEnable() override {
        // Comes before the base call, so that the base finds the counter already holding its data.
        counter->SetData(counterData);
        Node::OnEnable();
    }

    ENodeType NodeType() const override { return ENodeType::Counter; }
    StaffedStationData* GetUpgradableObject() const override { return counterData.get(); }
    GradedStation& Station() const override { return *counter; }
    Ref<Transform> StationTransform() const override { return counter->transform; }
};

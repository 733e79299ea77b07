#pragma once

#include "world/zones/build_area.h"

class Node;

// Builds a station: a machine, a packaging table, a counter or a drive-through. The price is the node's first level.
class CreateArea : public BuildArea {
public:
    Ref<Node> node;
    // What the station is built as. The type counts only above grade 0.
    int createGrade = 0, createType = 0;
    // These choose the gauge's layout on a pad that is not square.
    bool isHorizontalType = true, isHorizontalTypeTemp = false;
    LINKS_WITH(BuildArea, node)

    CreateArea() { _rules.lastFlyingUnits = 1; }

    std::span<const CostItem> FullCost() const override;
    Ref<GameObject> Facility() const override;
    void InitPrice() override;

    void Update() override;

protected:
    GaugeLayout ChooseGaugeLayout() const override;
    EStarLevelFacilityType ExpType() const override;
    std::string TransactionName() const override;
    void OnBought() override;
    void Install() override;
    void Build() override;

private:
    struct Kind;

    const Kind& NodeKind() const;
    void SetFirstGrade();
};

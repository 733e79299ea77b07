#pragma once

#include "world/stations/kitchen/coffee_machine.h"
#include "world/stations/node.h"

// The upgradable side of a machine.
class CoffeeMachineNode : public Node {
public:
    EFoodType machineType = EFoodType::Type1;
    Ref<CoffeeMachine> coffeeMachine;
    std::shared_ptr<CoffeeMachineData> coffeeMachineData;
    LINKS_WITH(Node, coffeeMachine, coffeeMachineData)

    void OnEnable() override;

    // The machine's key in the save record: the number that ends its data's name, or -1.
    int MachineNumber() const;

    ENodeType NodeType() const override { return ENodeType::Machine; }
    StationData* GetUpgradableObject() const override { return coffeeMachineData.get(); }
    GradedStation& Station() const override { return *coffeeMachine; }
    Ref<Transform> StationTransform() const override { return coffeeMachine->transform; }

protected:
    UpgradeSprite NextUpgradeSprites() const override;
    void PlayUpgradeEffect() const override;
};

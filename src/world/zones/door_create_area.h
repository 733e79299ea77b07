#pragma once

#include "world/zones/build_area.h"

class OnBoarding_CafeOpen;

// Builds the entrance, which opens the restaurant with a ceremony.
class DoorCreateArea : public BuildArea {
public:
    // The block closes the entrance until the door is built.
    Ref<GameObject> door, block;
    // These two may be empty. The camera visits the target after the ceremony.
    Ref<GameObject> ribon;
    Ref<Transform> targetTransform;
    std::vector<CostItem> createCost;
    bool isRotateGauge = false;
    // The opening cut-scene may play.
    bool isOnBoarding = true;
    // Its object holds both cut-scenes. May be empty.
    Ref<OnBoarding_CafeOpen> onBoarding;
    LINKS_WITH(BuildArea, door, block, createCost)

    DoorCreateArea() { _rules.paysInChunks = false; }

    std::span<const CostItem> FullCost() const override { return createCost; }
    Ref<GameObject> Facility() const override { return door; }
    void SetPrice(const CostMap& cost) override;
    void CreateForCheat() override;
    // The door comes up behind its ribbon, and stays shut until the ceremony ends.
    void AppearDoor();

    void Update() override;

protected:
    GaugeLayout ChooseGaugeLayout() const override { return isRotateGauge ? LONG_SIDEWAYS : UPWARDS; }
    bool OffersAd() const override { return false; }
    EStarLevelFacilityType ExpType() const override { return EStarLevelFacilityType::Door; }
    std::string TransactionName() const override;
    float RemainingMoneyRate() const override;
    void OnLastUnitTaken(ItemType type) override;
    void OnBought() override;
    void Install() override;
    void Build() override;

private:
    Routine CameraDirect();
    Routine PlayCutScene();
    void UnlockStageSkins();
    void FaceTheStage();
    void OpenWithoutCutScene();
    void EndCeremony();

    bool _wasPaidWithMoney = true;
};

#pragma once

#include <vector>

#include "engine/scene/transform.h"
#include "statics/vocabulary/food_type.h"

class BoxCollider;
class NavMeshObstacle;

// A station that hears of each machine of its zone that appears.
class IChangeableAppearance {
public:
    virtual void ChangeAppearance(EFoodTypeFlag machineType, bool isMachineCreated) = 0;

protected:
    ~IChangeableAppearance() = default;
};

// Holds a station's stack anchors and, on event stages, grows it from one food to two and three.
class AppearanceChanger : public Component {
public:
    struct GradeModelStep {
        std::vector<Ref<GameObject>> GO_ModelStep;
    };

    // By step. The first list serves a station without grades.
    std::vector<Ref<GameObject>> GO_ModelStep;
    std::vector<GradeModelStep> gradeModelStep;
    std::vector<Ref<GameObject>> GO_FoodParentsStep;
    // By food position.
    std::vector<Ref<Transform>> foodParents;
    std::vector<Ref<GameObject>> GO_EmptyGuideStep;
    LINKS(foodParents)

    // Each of these three is optional, and takes its measures by step.
    Ref<BoxCollider> storageCollider;
    std::vector<Vec3> storageColliderCenter{{2, 0.5f, -0.61f}, {2.5f, 0.5f, -0.61f}, {3, 0.5f, -0.61f}};
    std::vector<Vec3> storageColliderSize{{3, 1, 3}, {4, 1, 3}, {5, 1, 3}};
    Ref<NavMeshObstacle> navMeshObstacle;
    std::vector<Vec3> navCenter{{0, 0.5f, -0.2f}, {0.55f, 0.5f, -0.2f}, {1.1f, 0.5f, -0.2f}};
    std::vector<Vec3> navSize{{3.8f, 1, 0.9f}, {4.8f, 1, 0.9f}, {6, 1, 0.9f}};
    Ref<Transform> moneyTransform;
    std::vector<Vec3> moneyPosition{{3.17f, 0, 0}, {4.25f, 0, 0}, {5.38f, 0, 0}};

    void Awake() override { Init(); }

    void Init();
    // The look only grows: a flag that is not above the last one changes nothing.
    void Change(EFoodTypeFlag flag);
    void Change(EFoodTypeFlag flag, int grade);

    Ref<Transform> GetFoodTransform(EFoodType type) const;
    Ref<GameObject> GetStorageGuide(EFoodType type) const;
    // These hide all of the guides, or the one of a food.
    void RefreshStorageGuide();
    void RefreshStorageGuide(EFoodType type);

private:
    bool Grow(EFoodTypeFlag flag);
    void ShowStepModel(const std::vector<Ref<GameObject>>& models) const;
    int Step() const;

    bool _isInit = false;
    EFoodTypeFlag _currentStep = EFoodTypeFlag::None;
};

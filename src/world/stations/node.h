#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "framework/collections/ordered_map.h"
#include "statics/tuning/station_tuning.h"
#include "world/stations/graded_station.h"

class CreateArea;
class StaffedStation;
class UpgradeArea;

NAMED_ENUM(ENodeType, Machine, PackageTable, Counter, DriveCarCounter);

// The upgradable side of a station: whether it is built, its grade and each grade's type. It switches between the
// build zone, the built object and the upgrade zone, which all lie under it.
class Node : public Component {
public:
    static constexpr int NOT_BUILT = -1;

    Vec3 positionOffset{0};
    Ref<GameObject> createObject;
    Ref<CreateArea> createArea;
    // Optional.
    Ref<UpgradeArea> upgradeArea;
    LINKS(createObject, createArea)

    int grade = NOT_BUILT;
    // By grade; a missing grade has type 0.
    OrderedMap<int, int> type;
    int prevType = 0;
    // The types bought at this grade.
    std::vector<int> purchasedType;
    bool isCreated = false;
    // Upgrades that the stage's progress has offered and that are not bought yet.
    int upgradeCount = 0;

    void OnEnable() override;
    void Update() override;

    // These let a caller treat the four kinds alike.
    virtual ENodeType NodeType() const = 0;
    virtual StationData* GetUpgradableObject() const = 0;
    virtual GradedStation& Station() const = 0;
    virtual Ref<Transform> StationTransform() const = 0;

    void SetStep(int step) { _funnelStep = step; }
    int GetFunnelStep() const { return _funnelStep; }
    Vec3 GetBuildPosition() const { return transform->Position() + positionOffset; }

    // Not built, with everything hidden.
    virtual void GradeInit();
    // Shows the station at that grade without a fanfare.
    void SetGrade(int newGrade);
    void SetGrade() { SetGrade(grade); }
    // Shows a type of the current grade and records nothing.
    void Preview(int shownType);
    // Applies a bought type of the current grade, with sound and effects.
    void ObjectUpgrade(int boughtType);

    int GetNodeType() const { return GetNodeType(grade); }
    int GetNodeType(int ofGrade) const;
    void SetNodeType(int newType) { type[grade] = newType; }
    int CurType() { return type[grade]; }
    // Restores the types of all grades.
    void SetType(const std::vector<int>& types);
    // Records the current grade's type and shows it.
    void SetType(int newType);

    const std::vector<int>& GetPurchasedType() const { return purchasedType; }
    void SetPurchasedType(std::vector<int> types) { purchasedType = std::move(types); }
    void AddPurchasedType(int boughtType);
    bool ContainsPurchasedType(int boughtType) const;
    void ClearPurchasedType() { purchasedType.clear(); }

protected:
    // The pictures of what the next upgrade brings.
    virtual UpgradeSprite NextUpgradeSprites() const = 0;
    // What the grade brings besides its model.
    virtual void ApplyGrade(bool /*withEffects*/) {}
    virtual void PlayUpgradeEffect() const;
    static void PlayUpgradeEffectAt(Vec3 position, float scale);

private:
    void ShowType(int shownType);
    void RefreshUpgradeSprites();
    void KeepBuildZone();
    void OfferUpgrade();

    int _funnelStep = -1;
};

// The node of a station that gains a worker of its own at its data's employ grade.
class StaffedNode : public Node {
public:
    StaffedStationData* GetUpgradableObject() const override = 0;
    void GradeInit() override;

protected:
    UpgradeSprite NextUpgradeSprites() const override;
    void ApplyGrade(bool withEffects) override;

private:
    StaffedStation& Staffed() const;
};

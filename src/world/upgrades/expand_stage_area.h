#pragma once

#include "statics/stage/stage_object.h"
#include "world/zones/build_area.h"

class ParticleSystem;
class SpriteRenderer;
class SpriteStorage;

// Sells the expansion of a zone once that zone's condition is met. Its object stays off until a flow step shows it.
class ExpandStageArea : public BuildArea, public IStageObject {
public:
    Zone startZone = Zone::Zone_1;
    StageObjectKey upgradableObjectDataKey;
    std::vector<CostItem> createCost;
    // What stands there after the expansion, and before it.
    Ref<GameObject> createObject, disableObject;
    // The pad's look while it is locked, and while it is on sale.
    Ref<GameObject> conditionObject, expandObject;
    Ref<TextLabel> conditionText;
    Ref<SpriteRenderer> icon;
    std::shared_ptr<SpriteStorage> spriteStorage;
    Ref<ParticleSystem> PS_Confetti;
    LINKS_WITH(BuildArea, createObject, disableObject, conditionObject, expandObject, conditionText, icon,
               spriteStorage, PS_Confetti)

    // Saved as the record's entry for startZone.
    bool isExpand = false;

    std::span<const CostItem> FullCost() const override { return createCost; }
    Ref<GameObject> Facility() const override { return createObject; }
    const Statics::StageObjectData* StageObjectData() const override;
    void Init() override;
    void InitPrice() override;

    // Looks at the condition again. Call it after whatever may have changed the number of workers.
    void ConditionCheck();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

protected:
    bool OnPlayerTaken() override;
    void OnPlayerStill() override;
    void OnPlayerLeft() override;
    void RefreshSigns() override;
    EStarLevelFacilityType ExpType() const override { return EStarLevelFacilityType::None; }
    void OnPartlyPaid(bool paidAnything) override;
    void OnBought() override;
    void Install() override;
    void Build() override;

private:
    void ConditionRefresh();
    void ShowBalloon(bool locked, const Ref<Transform>& over);
    void HideBalloon();
    std::string PreferenceKey(std::string_view pattern) const;
    Routine LockCoroutine();
    Routine UnLockCoroutine();
    Routine WaitConditionDirect();

    bool _isMeetCondition = false;
};

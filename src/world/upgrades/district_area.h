#pragma once

#include "statics/stage/stage_object.h"
#include "world/zones/pay_area.h"

NAMED_ENUM(EDistrictAreaState, Lock, UnLock, Expand);

// The pad of a piece of floor that a star level unlocks, and that is then bought or, if it has no price, stood on.
class DistrictArea : public PayArea, public IStageObject {
public:
    // What a missing row is logged under.
    static constexpr std::string_view ROW_TAG = "[DistrictArea.StageObjectData.Get]";

    StageObjectKey upgradableObjectDataKey;
    std::vector<CostItem> createCost;
    // The pad's two looks, and the district itself, which flow steps check.
    Ref<GameObject> GO_Lock, GO_Unlock, GO_Opened;
    // What closes the district off until it is opened.
    Ref<GameObject> barrier;
    Ref<TextLabel> TMP_Condition_Level;
    Ref<Transform> TF_UnlockIcon, TF_UnlockText;
    LINKS_WITH(PayArea, GO_Lock, GO_Unlock, GO_Opened, barrier, TMP_Condition_Level, TF_UnlockIcon, TF_UnlockText)

    EDistrictAreaState State() const { return _state; }
    std::span<const CostItem> FullCost() const override { return createCost; }
    const Statics::StageObjectData* StageObjectData() const override;
    void Init() override;
    void InitPrice() override;
    void SetPrice(const CostMap& cost) override;
    // Only if the star level allows it.
    void CreateForCheat() override;
    // The player's star level is the one that unlocks it, or above.
    bool IsLevelReached() const;

    // The star level that unlocks it, counted from 0, and whether the estate agent comes when it is bought.
    void Set(int level, bool isPlayDirectionArea);
    // Locks it.
    void Active();
    void Unlock();
    // `isUnlock` skips the estate agent.
    void Expand(bool isUnlock);

    void Awake() override;
    void Update() override;
    void Reset() override;

protected:
    bool AcceptsPlayer() const override { return _state != EDistrictAreaState::Expand; }
    bool OnPlayerTaken() override;
    void OnPlayerStill() override;
    void OnPlayerLeft() override;
    void OnLastUnitLanded(ItemType type) override;

private:
    bool HasCost() const { return !createCost.empty() && createCost.front().itemCount > 0; }
    void Show(EDistrictAreaState state);
    void LayOutUnlockedLook();
    void ExpandNow();

    EDistrictAreaState _state = EDistrictAreaState::Lock;
    // The player on it was turned away for want of its star level.
    bool _isTurnedAway = false;
    // As it is shown, counted from 1.
    int _level = 0;
    bool _isPlayDirection = false;
};

#pragma once

#include <vector>
#include "engine/scene/transform.h"
#include "statics/vocabulary/reward_type.h"

class Animator;
class GridLayout;
class Image;
class ParticleSystem;
class PlayerSkin;
class TextLabel;

// Lays out a handful of rewards. When the player closes it, the currencies fly to their counters.
class GetRewardPopup : public Component {
public:
    Ref<GridLayout> gridLayout;
    // For each slot, a child of the grid: its picture and its amount.
    std::vector<Ref<Image>> rewardIcons;
    std::vector<Ref<TextLabel>> rewardDescs;
    LINKS(gridLayout, rewardIcons, rewardDescs)

    void Fill(std::vector<ERewardType> rewardType, std::vector<float> rewardValue, bool isMaxMoney);
    void GetRewardPopupClose();

private:
    void FitGrid(int usedSlots) const;

    std::vector<ERewardType> _rewardType;
    std::vector<float> _rewardValue;
};

// Shows an outfit that the player has just got, on a dancing model.
class SkinUnlockPopup : public Component {
public:
    Ref<TextLabel> skinUnlockName;
    Ref<PlayerSkin> unlockModel;
    Ref<Animator> unlockModelAnimator;
    Ref<ParticleSystem> unlockParticle;
    LINKS(skinUnlockName, unlockModel, unlockModelAnimator, unlockParticle)

    void Fill(int skinId);
    void SkinUnlockClose();
};

#pragma once

#include "ui/hud/ui_manager.h"

class Image;
class TextLabel;

// Offers the money earned while the player was away: plainly, or doubled for an ad or for jewels.
class OfflineRewardPanel : public Component {
public:
    Ref<Image> offlineRewardImage;
    Ref<TextLabel> offlineRewardText;
    Ref<GameObject> offlineRewardGetButton;
    LINKS(offlineRewardImage, offlineRewardText, offlineRewardGetButton)

    void OfflineRewardUIOpen(int reward);
    void GetOfflineReward() { Claim(1); }
    void GetOfflineRewardAD();
    void GetOfflineRewardADReward() { Claim(2); }
    // The price button in front of this takes the jewels.
    void GetOfflineRewardJewel() { Claim(2); }
    // For a stage on the world map.
    void GetStageOfflineRewardAD(int stageId);

private:
    void Claim(int rate);
};

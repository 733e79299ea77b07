#pragma once

#include "engine/ui/rect_transform.h"

class CustomeCurrencyEffector;
class Image;
class TextLabel;

// The top of the map's screen: the wallet and the region of the stage in focus, jewels, tokens and opened stages.
class WorldMapCounters : public Component {
public:
    Ref<Image> moneyImage;
    Ref<TextLabel> itemCountText, jewelCountText, tokenCountText, openStageCountText;
    Ref<GameObject> jewelBox, tokenBox;
    // By region, and by stage id.
    std::vector<Ref<GameObject>> stageProgressBar, stageClosedIcons;
    Ref<CustomeCurrencyEffector> moneyEffector, jewelEffector, tokenEffector;
    LINKS(moneyImage, itemCountText, jewelCountText, tokenCountText, openStageCountText, jewelBox, tokenBox,
          stageProgressBar, stageClosedIcons, moneyEffector, jewelEffector, tokenEffector)

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static constexpr int RegionOf(int stageIndex) {
        return stageIndex < 3 || stageIndex > 9 ? 0 : stageIndex < 6 ? 1 : 2;
    }

    int FocusStageIndex() const { return _focusStageIndex; }
    int SelectedMoneyIndex() const { return _selectedMoneyIndex; }
    void Focus(int stageIndex);
    // Shows a stage's wallet, and leaves the focus alone.
    void MoneyChange(int stageIndex);
    void MoneyChange() { MoneyChange(_focusStageIndex); }
    void StageProgressBarChange(int stageIndex);
    void ShowClosedIcon(int stageId, bool shown);

private:
    void ItemCount();
    void JewelCount();
    void TokenCount();

    int _focusStageIndex = 0, _selectedMoneyIndex = 0;
};

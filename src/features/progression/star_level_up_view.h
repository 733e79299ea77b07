#pragma once

#include <span>

#include "engine/engine.h"
#include "statics/progression/star_level_tables.h"

class Button;
class CurrencyButtonView;
class CurrencyRewardView;
class Image;
class TextLabel;

// The picture and name of one thing that a star level unlocks.
class StarLevelUpRewardView : public Component {
public:
    static constexpr const char* PATH = "UI/StarLevel/StarLevelUpRewardView";

    Ref<Image> image;
    Ref<TextLabel> text;
    LINKS(image, text)

    void Init(EStarLevelRewardType rewardType);
};

// Celebrates a new star level: shows what it brings, and offers to double its currencies. It takes one press.
class StarLevelUpView : public Component {
public:
    static constexpr const char* PATH = "UI/StarLevel/StarLevelUpView";

    using Currency = Statics::StarLevelInfo::CurrencyReward;
    enum class Choice { Decline, DoubleForFree, DoubleForAd, DoubleForJewels };

    Ref<TextLabel> TMP_Level;
    Ref<Transform> TR_StarLevelRewardParent, TR_CurrencyRewardParent;
    Ref<Button> BTN_GetButton, BTN_AdButton, BTN_Close;
    // It takes the jewels itself.
    Ref<CurrencyButtonView> BTN_Jewel;
    LINKS(TMP_Level, TR_StarLevelRewardParent, TR_CurrencyRewardParent, BTN_GetButton, BTN_AdButton, BTN_Close,
          BTN_Jewel)

    void Init(Callback<Choice> onChoice);
    // Levels count from 0. It shows `level`, and `firstLevel` is the first of those that it brings. What would show as
    // the same picture shows once, as two areas that open, and the first five pictures at most.
    void Open(int level, std::span<const EStarLevelRewardType> rewards, std::span<const Currency> currencies,
              int firstLevel);
    // The currencies fly to their counters.
    void Close(bool isDouble);
    // What its claim button does: it doubles for free on the very first level, where it is the only button.
    Choice ItsClaim() const;

private:
    void SetReward(std::span<const EStarLevelRewardType> rewards);
    void SetCurrencyReward(std::span<const Currency> currencies);
    void OnButtonEvent(Choice choice);

    std::vector<Ref<StarLevelUpRewardView>> _rewardViews;
    std::vector<Ref<CurrencyRewardView>> _currencyViews;
    Callback<Choice> _onChoice;
    bool _isLockButton = false;
};

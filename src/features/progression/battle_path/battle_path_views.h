#pragma once

#include <array>

#include "engine/engine.h"
#include "features/progression/battle_path_manager.h"
#include "statics/vocabulary/reward_type.h"

class Button;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class SpriteStorage;
class TextLabel;

// One reward of one lane on one rung: its picture, amount and state, and the press that collects it.
class BattlePathButtonView : public Component {
public:
    static constexpr const char* PATH = "UI/BattlePath/BattlePathButton";
    static constexpr Color CURRENCY_FONT_ACTIVE_COLOR{0.02f, 0.2f, 0.517f, 1},
        CURRENCY_FONT_INACTIVE_COLOR{0.02f, 0.2f, 0.517f, 0.5f}, LOCK_ACTIVE_COLOR{1, 1, 1, 1},
        LOCK_INACTIVE_COLOR{1, 1, 1, 0.7f};

    Ref<Image> IMG_Bg, IMG_Lock, IMG_Currency;
    Ref<Button> BTN_Main, BTN_Get;
    Ref<GameObject> GO_Get, GO_Glow, GO_Lock, GO_Check, GO_Twinkle;
    Ref<TextLabel> TMP_Value;
    LINKS(IMG_Bg, IMG_Lock, IMG_Currency, BTN_Main, BTN_Get, GO_Get, GO_Glow, GO_Lock, GO_Check, GO_Twinkle, TMP_Value)

    void Init(EBattlePathType type, int level, ERewardType currencyType, int currencyValue, Callback<> getAction);
    // A money amount shows as the current stage pays it.
    void Set(ERewardType currencyType, int currencyValue);
    void Open(EBattlePathGetState getState);
    void Refresh(EBattlePathGetState getState);
    void Close() { gameObject->SetActive(false); }
    void OnButtonEvent(const Ref<Button>& button);
    Ref<Transform> ThisTransform() const { return transform; }
    EBattlePathGetState State() const { return _getState; }

private:
    bool IsTutorialButton() const;
    void RaiseForTutorial();
    Routine SetTutorialSorting(bool overrides);
    void PlayCollectEffect() const;
    SpritePtr CurrencySprite() const;

    bool _isInit = false;
    EBattlePathType _type = EBattlePathType::Free;
    int _level = 0, _displayValue = 0;
    ERewardType _currencyType{};
    EBattlePathGetState _getState = EBattlePathGetState::notAchieve;
    Callback<> _getAction;
    Ref<Canvas> _canvas;
};

// The number of one rung, lit once it is reached.
class BattlePathLevelView : public Component {
public:
    static constexpr const char* PATH = "UI/BattlePath/BattlePathLevel";

    Ref<Image> IMG_Bg;
    Ref<TextLabel> TMP_Level;
    LINKS(IMG_Bg, TMP_Level)

    void Init(int level);
    void Achieve(bool isAchieve);
    void Close() { gameObject->SetActive(false); }
};

// The buy button of a bought lane on the main screen, which turns into a check once the lane is owned.
class BattlePathPopupButtonView : public Component {
public:
    Ref<Button> BTN_Popup;
    Ref<GameObject> GO_Purchase, GO_PurchasedCheck;
    LINKS(BTN_Popup, GO_Purchase, GO_PurchasedCheck)

    void OnEnable() override;
    void OnDisable() override;
    void Refresh(int stageId, EBattlePathType type);

private:
    int _stageId = 0;
    EBattlePathType _type = EBattlePathType::Manager;
    bool _hasRefreshArgs = false;
};

// The track of one stage: a tall ladder of rungs in three lanes, with the star gauge running down beside them.
class BattlePathMainView : public Component {
public:
    static constexpr const char* PATH = "UI/BattlePath/BattlePathMainView";
    static constexpr int CONTENTS_HEIGHT_UNIT = 223;
    // Rows of the list beyond the rungs, for its head and foot.
    static constexpr int EXTRA_ROWS = 8;
    // The banner's strip and a margin over it, which the panel keeps clear while a banner shows.
    static constexpr float BANNER_HEIGHT = 122;

    Ref<CanvasGroup> canvasGroup;
    Ref<Canvas> canvas;
    Ref<Image> IMG_Shop, IMG_Ceo_Reward;
    Ref<Slider> gauge;
    Ref<ScrollRect> scrollRect;
    // The panel stands above the banner while one shows, its foot in sight.
    Ref<RectTransform> RTF_Panel, RTF_Viewport, RTF_Contents;
    Ref<Button> BTN_Close, BTN_ManagerPopup, BTN_CeoPopup;
    Ref<Transform> TF_Level, TF_Free, TF_Manager, TF_Ceo;
    Ref<TextLabel> TMP_Ceo_OffText;
    // The rung column's markers, and one row for each lane, free first, where a group of levels begins.
    Ref<Transform> TF_Gauge_Lock_Level2, TF_Gauge_Lock_Level3;
    std::array<Ref<Transform>, 3> TF_Lock_Level2, TF_Lock_Level3;
    Ref<RectTransform> RTF_BattlePathLock_Level2, RTF_BattlePathLock_Level3;
    Ref<BattlePathPopupButtonView> managerPopupButtonView, ceoPopupButtonView;
    LINKS(canvasGroup, canvas, IMG_Shop, IMG_Ceo_Reward, gauge, scrollRect, RTF_Panel, RTF_Viewport, RTF_Contents,
          BTN_Close, BTN_ManagerPopup, BTN_CeoPopup, TF_Level, TF_Free, TF_Manager, TF_Ceo, TMP_Ceo_OffText,
          TF_Gauge_Lock_Level2, TF_Gauge_Lock_Level3, TF_Lock_Level2, TF_Lock_Level3, RTF_BattlePathLock_Level2,
          RTF_BattlePathLock_Level3, managerPopupButtonView, ceoPopupButtonView)

    struct Show {
        int stageId = 0, level = 0, levelCount = 0, currentExp = 0, prestigeLevel = 0, availableLevelMaxCount = 0;
        ERewardType managerRewardType{}, ceoRewardType{};
    };

    void Init(Callback<EBattlePathType> openPopupAction, Callback<> closeAction);
    void Open(const Show& show);
    // Shows it again as it was last filled, without a refresh.
    void OpenAlpha();
    void Close();
    bool IsShown() const;
    int GetSortingOrder() const;
    void OnButtonEvent(const Ref<Button>& button);

private:
    void Refresh(const Show& show);
    void SetLock(int currentPrestigeLevel, int groupLength);
    void PlaceLockRows(const std::array<Ref<Transform>, 3>& rows, const Ref<Transform>& marker, int index, bool shown);
    float GaugeValue(const Show& show) const;
    float ScrollPosition(const Show& show) const;

    bool _isInit = false;
    int _levelCount = 0, _prevLevelCount = -1, _prevPrestigeLevel = -1;
    Callback<EBattlePathType> _openPopupAction;
    Callback<> _closeAction;
};

// Sells a bought lane of one stage: what it brings, and its price.
class BattlePathPopupView : public Component {
public:
    static constexpr const char* PATH = "UI/BattlePath/BattlePathPopupView";
    enum Slot { MONEY, JEWEL, TOKEN, SKIN, SLOTS };

    Ref<Button> BTN_Close;
    // The price buttons of the manager's and the CEO's lane.
    Ref<Button> IAP_Manager, IAP_Ceo;
    Ref<TextLabel> TMP_ManagerPrice, TMP_CeoPrice;
    Ref<Image> IMG_BG, IMG_NameBar, IMG_Light, IMG_Title, IMG_Shop, IMG_Gradation, IMG_RewardBar;
    Ref<TextLabel> TMP_Title, TMP_FundText, TMP_OffValue;
    std::array<Ref<GameObject>, SLOTS> GO_Rewards;
    std::array<Ref<Image>, SLOTS> Img_Rewards;
    std::array<Ref<TextLabel>, SLOTS> TMP_RewardValue;
    // The manager's, then the CEO's.
    std::array<Ref<GameObject>, 2> GO_Iap;
    Ref<GameObject> GO_OffValue;
    LINKS(BTN_Close, IAP_Manager, IAP_Ceo, TMP_ManagerPrice, TMP_CeoPrice, IMG_BG, IMG_NameBar, IMG_Light, IMG_Title,
          IMG_Shop, IMG_Gradation, IMG_RewardBar, TMP_Title, TMP_FundText, TMP_OffValue, GO_Rewards, Img_Rewards,
          TMP_RewardValue, GO_Iap, GO_OffValue)

    void Init(Callback<> closeAction);
    void Open(int stageId, EBattlePathType type);
    void Close();
    void OnButtonEvent(const Ref<Button>& button);

private:
    void Refresh(EBattlePathType type);
    void ShowSlot(Slot slot, int amount, SpritePtr sprite, bool showsValue = true);
    void Buy(EBattlePathType type);

    bool _isInit = false;
    int _stageId = -1;
    EBattlePathType _type = EBattlePathType::Manager;
    Callback<> _closeAction;
};

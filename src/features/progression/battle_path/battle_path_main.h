#pragma once

#include <deque>

#include "features/progression/battle_path/battle_path_views.h"

// One reward of one lane on one rung, and what it can do.
class BattlePathButton {
public:
    BattlePathButton(int stageId, int level, EBattlePathType type, ERewardType currencyType, int currencyValue,
                     const Ref<Transform>& parent, Callback<EBattlePathType> openPopupAction);

    void Set(int stageId, bool isActive, bool isPrestigeLevelLimit, bool isPurchased, ERewardType currencyType,
             int currencyValue);
    void Open(int stageId, bool isActive, bool isPurchased, bool isPrestigeLevelLimit, ERewardType currencyType,
              int currencyValue);
    void Close();
    // The press: a locked lane offers itself, a reached reward is collected.
    void GetReward();

    EBattlePathGetState GetStage() const { return _getState; }
    ERewardType CurrencyType() const { return _currencyType; }
    int CurrencyValue() const { return _currencyValue; }

private:
    void SetState(bool isPurchased, bool isActive, bool isPrestigeLevelLimit);
    bool TryGetReward();

    EBattlePathGetState _getState = EBattlePathGetState::notAchieve;
    EBattlePathType _type;
    Ref<BattlePathButtonView> _view;
    int _stageId, _level;
    ERewardType _currencyType;
    int _currencyValue;
    Callback<EBattlePathType> _openPopupAction;
};

// The number cell of one rung.
class BattlePathLevel {
public:
    BattlePathLevel(int level, const Ref<Transform>& parent);
    void Open(bool isAchieve);
    void Close();

private:
    Ref<BattlePathLevelView> _view;
};

// The screens of the track, made once and kept for the run; the rungs are listed for one stage at a time.
class BattlePathMain : public Object {
public:
    void Init(Callback<> closeAction);
    void Set(int stageId);
    void Open(int stageId);
    bool GetReceiveItem(int stageId);
    int GetSortingOrder() const;
    bool IsOpen() const { return _isOpen; }
    void OpenPopup(EBattlePathType type);

private:
    struct Ownership {
        bool manager = false, ceo = false;
    };
    struct Rung {
        bool isActive, isPrestigeLevelLimit;
    };

    static Ownership AskOwnership(int stageId);
    Rung RungAt(int level) const;
    void OpenContents(int stageId);
    void CreateList(int stageId);
    void CloseMain();
    std::deque<BattlePathButton>& Lane(EBattlePathType type);

    int _level = 0, _prestigeLevel = -1, _levelMaxCount = 0, _availableLevelMaxCount = 0, _stageId = -1;
    Ref<BattlePathPopupView> _popup;
    Ref<BattlePathMainView> _view;
    // Kept in place, as their views call back into them.
    std::deque<BattlePathLevel> _levels;
    std::deque<BattlePathButton> _freeButtons, _managerButtons, _ceoButtons;
    bool _isInit = false, _isOpen = false, _isStageChange = false;
    Callback<> _closeAction;
};

#pragma once

#include <map>
#include <memory>

#include "engine/core/date_time.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "features/events/roulette/roulette.h"

class RouletteView;
class RectTransform;

// The prize wheel: a free spin on the normal wheel opens the special wheel for a while, whose spins are paid with ads
// (or jewels) and each followed by a cool-down. The very first spin always gives the player's speed boost. Made on
// first use, and kept in the file "RouletteManager".
class RouletteManager {
public:
    static constexpr const char* VIEW_PATH = "UI/Roulette/RouletteView";
    static constexpr const char* FILE_NAME = "RouletteManager";

    // Null while the wheel is switched off.
    static RouletteManager& Instance();
    static bool RouletteActive();
    static int RV_MAX_SPIN_COUNT();
    static int RV_SPIN_COOLTIME();

    ERouletteType CurType() const { return _curRouletteType; }
    int RvPlayCount() const { return _rvPlayCount; }
    int RemainSpinCount() const { return _remainSpinCount_Rv; }
    bool IsFirstSpin() const { return _isFirstSpin; }
    bool PanelChangeTransition() const { return _panelChangeTransition; }
    void SetPanelChangeTransition(bool transition) { _panelChangeTransition = transition; }
    // When the last ad spin's cool-down ends.
    DateTime ResetTime() const;
    bool CanSpinRv() const;
    Ref<RouletteView> View() const { return _view; }
    Ref<GameObject> GO_View() const;
    Ref<RectTransform> RTF_Contents() const;

    void ShowView();
    void HideView();
    void SetCurRouletteNormal();
    void OnClickSpin(bool useJewel);
    void OnClickClose();

    RouletteManager();

private:
    static constexpr float CHECK_SECONDS = 0.25f, EFFECT_DELAY = 0.1f;
    static constexpr int MAX_EFFECT_ICONS = 15;

    void CreateRoulette();
    void CreateView();
    void SaveFile() const;
    bool LoadFile();
    void RefreshIcon() const;
    static void RefreshIcon(ERouletteType type, bool canSpinRv);
    void RefreshLimitText() const;
    void Spin();
    void SpendRvSpin();
    void ObtainReward(ERouletteType type, const IRouletteItem& item);
    Routine Co_StartCooltimerToNormalType();
    Routine ChekcRvCooltime();
    void StartPhaseWatcher();
    void StartCooltimeWatcher();
    const Roulette* CurRoulette() const;

    Ref<RouletteView> _view;
    int _rvPlayCount = 0;
    std::map<ERouletteType, std::unique_ptr<Roulette>> _rouletteByType;
    RoutineHandle _coCheckResetTime, _coCheckRvCooltime;
    ERouletteType _curRouletteType = ERouletteType::Normal;
    DateTime _rvStateStartTime, _spinStartTime_Rv;
    int _remainSpinCount_Rv = 0;
    bool _isFirstSpin = true, _panelChangeTransition = false;
};

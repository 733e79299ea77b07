#pragma once

#include <memory>

#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"

class AdGateKeeper;
class AdObjectScheduler;
class BoostController;
class BoostState;
class Entitlements;
class FeatureButtons;
class FeatureHooks;
class FlowProgress;
class FlowReconciler;
class FollowTarget;
class GoalFocus;
class InstanceSaveData;
class MaterialStorage;
class MeshStorage;
class OfflineIncome;
class Player;
class RemoteSwitches;
class SaveKeeper;
class StaffSkinStorage;
class Stage;
class StageLoader;
class StageManager;
class StageObjectLists;
class StageRestorer;
class StageSwitcher;
class TimedBuffs;
class UpgradeLevels;
class WalletSet;
class WorldMapEntry;
struct BoostADData;

namespace Statics {
struct StageData;
}

// The game scene's controller. It starts and ends the session, and owns the areas that do the work; their routines run
// on it, by name.
class GameManager : public MonoSingleton<GameManager> {
public:
    Ref<StageManager> stageManager;
    Ref<GameObject> mainLight;
    Ref<FollowTarget> followTarget;
    // The "MAX" sign over a player whose hands are full.
    Ref<GameObject> playerMaxObject;
    std::shared_ptr<MeshStorage> meshStorage;
    std::shared_ptr<MaterialStorage> materialStorage;
    std::shared_ptr<StaffSkinStorage> staffSkinStorage;
    std::shared_ptr<BoostADData> boostADData;
    LINKS(stageManager, mainLight, followTarget, playerMaxObject, meshStorage, materialStorage, staffSkinStorage,
          boostADData)

    Event<> MoneyChange, MaxMoneyChange, JewelChange, TokenChange;
    Event<> MoneyObjectChange, ChangeStageEvent;
    Event<bool> GuideActiveEvent;
    Event<> GuideInActiveEvent, GuideNextEvent;

    Ref<Stage> curStage;
    Ref<Player> curPlayer;
    // From the scene's creation until the game opens, and again during a stage switch.
    bool isLoading = true;
    // While a switch tears one stage down and builds the next.
    bool stageChangeWait = false;
    bool isEnablePlayBGM = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // What nearly everything asks; the rest of the catalogue is on stageManager.
    int StageId() const;
    int GetStageIndex() const;
    bool IsEventStage() const;
    // Null only when the tables are missing.
    const Statics::StageData* CurStageData() const;
    int CurMoneyIndex() const;
    // The current stage's save record. Throws when there is none.
    InstanceSaveData& CurInstanceData();
    // The first stage opens its features one by one until its first prestige; everywhere else they are open.
    bool IsPastFirstStage();
    // The sales challenge waits for the second stage, or for more than star level 4 on the first.
    bool CheckSalesChallengeButtonTime();

    // Each accessor is defined beside its area, which is made on first use.
    RemoteSwitches& Switches();       // game/session/remote_switches.h
    WalletSet& Wallets();             // game/session/wallet_set.h
    UpgradeLevels& Levels();          // game/session/upgrade_levels.h
    FeatureHooks& Hooks();            // game/session/feature_hooks.h
    StageLoader& Loader();            // game/stage/stage_loader.h
    StageObjectLists& Objects();      // game/stage/stage_object_lists.h
    StageRestorer& Restorer();        // game/stage/stage_restorer.h
    StageSwitcher& Switcher();        // game/stage/stage_switcher.h
    FlowProgress& Flow();             // game/flow/flow_progress.h
    FlowReconciler& Reconciler();     // game/flow/flow_reconciler.h
    GoalFocus& Goals();               // game/flow/goal_focus.h
    FeatureButtons& Buttons();        // game/flow/feature_buttons.h
    WorldMapEntry& MapEntry();        // game/map/world_map_entry.h
    SaveKeeper& Saves();              // save/save_keeper.h
    BoostState& Boosts();             // features/boosts/boost_state.h
    BoostController& BoostControl();  // features/boosts/boost_controller.h
    AdObjectScheduler& AdObjects();   // features/boosts/ad_object_scheduler.h
    TimedBuffs& Buffs();              // features/boosts/timed_buffs.h
    OfflineIncome& Offline();         // features/boosts/offline_income.h
    Entitlements& Purchases();        // features/shop/entitlements.h
    AdGateKeeper& AdGates();          // services/ads/ad_gate_keeper.h

    void RestartRoutine(std::string_view name, Routine routine) {
        StopRoutine(name);
        StartRoutine(name, std::move(routine));
    }

    // Hides the build guide's step, advances it and shows the next.
    void AdvanceGuide();
    // Raises the three currency events, so that every counter and price button looks again.
    void AnnounceCurrencies();

    void ActiveMainLight(bool isActive);
    void ChangeMainLightToMain();
    void ChangeMainLightToDrawAngle();

private:
    template <class Area>
    Area& Own(std::shared_ptr<Area>& area) {
        if (!area) area = std::make_shared<Area>(*this);
        return *area;
    }

    void StartFeatures();
    void RestoreStage();
    void StartTimedRoutines();
    void ShowStartPopups();
    void OnChangeFont();
    Routine LoadingCheck();
    void OnFocusRegained();

    std::shared_ptr<RemoteSwitches> _switches;
    std::shared_ptr<WalletSet> _wallets;
    std::shared_ptr<UpgradeLevels> _levels;
    std::shared_ptr<FeatureHooks> _hooks;
    std::shared_ptr<StageLoader> _loader;
    std::shared_ptr<StageObjectLists> _objects;
    std::shared_ptr<StageRestorer> _restorer;
    std::shared_ptr<StageSwitcher> _switcher;
    std::shared_ptr<FlowProgress> _flow;
    std::shared_ptr<FlowReconciler> _reconciler;
    std::shared_ptr<GoalFocus> _goals;
    std::shared_ptr<FeatureButtons> _buttons;
    std::shared_ptr<WorldMapEntry> _mapEntry;
    std::shared_ptr<SaveKeeper> _saves;
    std::shared_ptr<BoostState> _boosts;
    std::shared_ptr<BoostController> _boostControl;
    std::shared_ptr<AdObjectScheduler> _adObjects;
    std::shared_ptr<TimedBuffs> _buffs;
    std::shared_ptr<OfflineIncome> _offline;
    std::shared_ptr<Entitlements> _purchases;
    std::shared_ptr<AdGateKeeper> _adGates;
};

// Base of one area of the GameManager's work. It lives as long as the GameManager does.
class GameArea : public Object {
public:
    explicit GameArea(GameManager& game) : _game(game) {}

protected:
    GameManager& _game;
};

/*
 * Shows the reward track of a stage, a level cell and three lanes of reward buttons per rung, and
 * pays out what is collected. BattlePathMain owns the screens and the lists: Set fits the lists to
 * a stage and has to run before Open, which reads the counts it leaves and refreshes each rung
 * that has a row. Each button derives its state from ownership, the level reached and a stored
 * flag, and a press leads either to the offer popup or to the wallets. The cells and buttons are
 * reused from stage to stage, so an index in a list is always the level.
 */
#include "features/progression/battle_path/battle_path_main.h"

#include "engine/core/format.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas.h"
#include "features/progression/battle_path_helper.h"
#include "features/progression/star_level_helper.h"
#include "framework/assets/object_util.h"
#include "framework/log/debug_logger.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "save/instance_save_data.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_helper.h"
#include "statics/progression/battle_path_data.h"
#include "statics/stage/stage_data.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/ui_occlusion.h"

namespace {

using enum EBattlePathGetState;
using Statics::BattlePathInfo;

template <class View>
Ref<View> CreateView(const char* path, std::string_view owner, const Ref<Transform>& parent = {}) {
    // A failed load is logged and yields null. The callers keep that null and test it before each
    // use, so the logic works without a screen.
    const Ref<View> view = ObjectUtil::LoadAndInstantiate<View>(Template(path), parent);
    if (!view) DebugLogger::LogError(Format("[{0}.CreateView] View 생성에 실패했습니다.", owner));
    return view;
}

const BattlePathInfo* RowOf(int stageId, int level) {
    return Statics::BattlePathData::Data().Find(StarLevelHelper::GetStarLevelId(stageId, level));
}

// This is the record of the stage being played, whatever stage id a caller was given. Without a
// record the callers count level, experience and prestige as 0.
const InstanceSaveData* CurrentRecord() { return Game().Saves().GetInstanceData(Game().StageId()); }

int MoneyUnit() { return Game().CurStageData() ? Game().CurStageData()->money_unit : 1; }

}  // namespace

// The button stays notAchieve until Set works out its real state. The press handler holds this
// object's address, so the button must not be moved or copied afterwards.
BattlePathButton::BattlePathButton(int stageId, int level, EBattlePathType type, ERewardType currencyType,
                                   int currencyValue, const Ref<Transform>& parent,
                                   Callback<EBattlePathType> openPopupAction)
    : _type(type),
      _view(CreateView<BattlePathButtonView>(BattlePathButtonView::PATH, "BattlePathButton", parent)),
      _stageId(stageId),
      _level(level),
      _currencyType(currencyType),
      _currencyValue(currencyValue),
      _openPopupAction(std::move(openPopupAction)) {
    // The view outlives no button: the list keeps both for the run.
    if (_view) _view->Init(type, level, currencyType, currencyValue, {_view, [this] { GetReward(); }});
}

void BattlePathButton::SetState(bool isPurchased, bool isActive, bool isPrestigeLevelLimit) {
    // The order decides: the prestige limit comes first, then a reached and owned rung, which is
    // Received or canReceive by its stored flag. What remains is notAchieve in an owned lane and
    // Lock in one that is not, so a reached rung of an unowned lane is still Lock.
    if (isPrestigeLevelLimit)
        _getState = isPurchased ? Limit : LimitLock;
    else if (isActive && isPurchased)
        _getState = Preferences::GetBool(BattlePathHelper::RewardKey(_stageId, _type, _level)) ? Received : canReceive;
    else
        _getState = isPurchased ? notAchieve : Lock;
}

void BattlePathButton::Set(int stageId, bool isActive, bool isPrestigeLevelLimit, bool isPurchased,
                           ERewardType currencyType, int currencyValue) {
    // The stage id has to be stored before SetState, which builds the key of the stored flag from
    // it. A reused button would otherwise read the flag of its former stage.
    _stageId = stageId;
    _currencyType = currencyType;
    _currencyValue = currencyValue;
    SetState(isPurchased, isActive, isPrestigeLevelLimit);
    if (_view) _view->Set(currencyType, currencyValue);
}

void BattlePathButton::Open(int stageId, bool isActive, bool isPurchased, bool isPrestigeLevelLimit,
                            ERewardType currencyType, int currencyValue) {
    Set(stageId, isActive, isPrestigeLevelLimit, isPurchased, currencyType, currencyValue);
    if (_view) _view->Open(_getState);
}

void BattlePathButton::Close() {
    if (_view) _view->Close();
}

void BattlePathButton::GetReward() {
    // The free lane has no offer callback, but it always counts as owned and so never gets to
    // Lock. LimitLock is not Lock: a press there does nothing.
    if (_getState == Lock) return _openPopupAction(_type);
    // The flag is written only after a payment succeeded. A reward type that TryGetReward does not
    // handle leaves the button in canReceive and stores nothing.
    if (_getState != canReceive || !TryGetReward()) return;
    _getState = Received;
    if (_view) _view->Refresh(_getState);
    Preferences::SetBool(BattlePathHelper::RewardKey(_stageId, _type, _level), true);
}

bool BattlePathButton::TryGetReward() {
    WalletSet& wallets = Game().Wallets();
    // The transaction name carries stage, lane and level, which tells the rewards apart in the
    // analytics. The amount goes into the argument of its own currency, and the others stay 0.
    const std::string transaction = Format("BattlePath_{0}_{1}_{2}", Game().StageId(), EnumName(_type), _level);
    switch (_currencyType) {
        case ERewardType::Token:
            wallets.AddToken(_currencyValue);
            AnalyticsHelper::Transaction(transaction, ECurrencyItemType::Token, 0, 0, _currencyValue, 0);
            return true;
        case ERewardType::Jewel:
            wallets.AddJewel(_currencyValue);
            AnalyticsHelper::Transaction(transaction, ECurrencyItemType::Jewel, 0, _currencyValue, 0, 0);
            return true;
        case ERewardType::Money: {
            // Money rewards are given in units of the stage. The product is formed in 64 bits and
            // then clamped: 3,000 times a unit of 1,000,000 would be 3,000,000,000 and becomes
            // 2,147,483,647. The sum with the wallet is held to the same limit.
            const int amount = Saturate<int>(int64_t{_currencyValue} * MoneyUnit());
            wallets.SetMoney(SaturatingAdd(wallets.Money(), amount));
            Game().Saves().SaveMoneyFile();
            AnalyticsHelper::Transaction(transaction, ECurrencyItemType::Money, amount, 0, 0, 0);
            return true;
        }
        default: return false;
    }
}

BattlePathLevel::BattlePathLevel(int level, const Ref<Transform>& parent)
    : _view(CreateView<BattlePathLevelView>(BattlePathLevelView::PATH, "BattlePathLevel", parent)) {
    if (_view) _view->Init(level);
}

void BattlePathLevel::Open(bool isAchieve) {
    if (_view) _view->Achieve(isAchieve);
}

void BattlePathLevel::Close() {
    if (_view) _view->Close();
}

void BattlePathMain::Init(Callback<> closeAction) {
    // A second call changes nothing, and the close action of the first call stays in force.
    if (std::exchange(_isInit, true)) return;
    _closeAction = std::move(closeAction);
    // No save holds a prestige of -1, so the first Set cannot take the limit for up to date.
    _prestigeLevel = -1;
    if ((_view = CreateView<BattlePathMainView>(BattlePathMainView::PATH, "BattlePathMain"))) {
        Hud().occlusionChecker->RegisterCanvas(_view->canvas);
        DontDestroyOnLoad(_view->gameObject);
        _view->Init({this, &BattlePathMain::OpenPopup}, {this, &BattlePathMain::CloseMain});
        _view->Close();
    }
    if ((_popup = CreateView<BattlePathPopupView>(BattlePathPopupView::PATH, "BattlePathPopup"))) {
        DontDestroyOnLoad(_popup->gameObject);
        // Open asks for the ownership again, so a lane bought in the meantime shows as owned when
        // the track returns.
        _popup->Init({this, [this] {
                          Open(_stageId);
                          _popup->Close();
                      }});
        _popup->Close();
    }
}

void BattlePathMain::CloseMain() {
    if (_view) _view->Close();
    _closeAction();
}

void BattlePathMain::OpenPopup(EBattlePathType type) {
    // The close action is not run here, unlike in CloseMain, because the track comes back through
    // the popup's callback.
    if (_view) _view->Close();
    if (_popup) _popup->Open(_stageId, type);
}

void BattlePathMain::Set(int stageId) {
    const InstanceSaveData* record = CurrentRecord();
    // The level has to be read before CreateList, whose rungs are judged against it.
    _level = record ? record->stageStarLevel : 0;
    _isStageChange = false;
    if (stageId != _stageId) {
        _stageId = stageId;
        _isStageChange = true;
        _levelMaxCount = StarLevelHelper::GetMaxStarLevel(stageId);
        CreateList(stageId);
    }
    const int prestige = record ? record->stagePrestigeStarLevel : 0;
    // The limit depends only on the stage and the prestige, so it stands when neither has changed.
    if (!_isStageChange && prestige == _prestigeLevel) return;
    _prestigeLevel = prestige;
    // The prestige counts only as far as the stage offers it. With 10 levels in a group, a
    // prestige of 2 and 1 available, the limit is 10 * (1 + 1) = 20.
    _availableLevelMaxCount = StarLevelHelper::GetMaxStarLevelInGroup(stageId) *
                              (std::min(_prestigeLevel, StarLevelHelper::GetAvailablePrestigeLevel(stageId)) + 1);
}

void BattlePathMain::Open(int stageId) {
    const InstanceSaveData* record = CurrentRecord();
    // Level and experience are read anew, as play may have raised them since Set.
    _level = record ? record->stageStarLevel : 0;
    if (!_view) return;
    _isOpen = true;
    const BattlePathInfo* first = RowOf(stageId, 0);
    _view->Open({.stageId = stageId,
                 .level = _level,
                 .levelCount = _levelMaxCount,
                 .currentExp = record ? record->stageStarExp : 0,
                 .prestigeLevel = _prestigeLevel,
                 .availableLevelMaxCount = _availableLevelMaxCount,
                 .managerRewardType = first ? first->managerReward.type : ERewardType{},
                 .ceoRewardType = first ? first->ceoReward.type : ERewardType{}});
    OpenContents(stageId);
}

BattlePathMain::Ownership BattlePathMain::AskOwnership(int stageId) {
    return {BattlePathHelper::IsPurchased(stageId, EBattlePathType::Manager),
            BattlePathHelper::IsPurchased(stageId, EBattlePathType::Ceo)};
}

BattlePathMain::Rung BattlePathMain::RungAt(int level) const {
    const bool isActive = level <= _level;
    // A reached rung is never limited. At level 12 with a limit of 20, rung 12 is active, rung 15
    // is merely not reached, and rung 20 is beyond the limit.
    return {isActive, !isActive && level >= _availableLevelMaxCount};
}

std::deque<BattlePathButton>& BattlePathMain::Lane(EBattlePathType type) {
    switch (type) {
        case EBattlePathType::Manager: return _managerButtons;
        case EBattlePathType::Ceo: return _ceoButtons;
        default: return _freeButtons;
    }
}

void BattlePathMain::OpenContents(int stageId) {
    const Ownership owned = AskOwnership(stageId);
    // Indexed by the number of the lane type, so the enum has to keep the order free, manager,
    // ceo, as must the columns in CreateList.
    const std::array<bool, 3> isOwned{true, owned.manager, owned.ceo};
    for (int level = 0; level < _levelMaxCount && level < std::ssize(_levels); ++level) {
        const BattlePathInfo* row = RowOf(stageId, level);
        // A level without a row is passed over and stays as CreateList left it.
        if (!row) continue;
        const Rung rung = RungAt(level);
        _levels[level].Open(rung.isActive);
        for (const EBattlePathType type : EnumValues<EBattlePathType>()) {
            const auto& [currencyType, amount] = row->lanes.at(ToInt(type));
            Lane(type).at(level).Open(stageId, rung.isActive, isOwned.at(ToInt(type)), rung.isPrestigeLevelLimit,
                                      currencyType, amount);
        }
    }
}

void BattlePathMain::CreateList(int stageId) {
    const Ownership owned = AskOwnership(stageId);
    const std::array<bool, 3> isOwned{true, owned.manager, owned.ceo};
    const std::array<Ref<Transform>, 3> columns =
        _view ? std::array{_view->TF_Free, _view->TF_Manager, _view->TF_Ceo} : std::array<Ref<Transform>, 3>{};
    for (int level = 0; level < _levelMaxCount; ++level) {
        const BattlePathInfo* row = RowOf(stageId, level);
        const BattlePathInfo empty{};
        // A level without a row still gets a cell and buttons, with an empty reward. Leaving it
        // out would shift the later entries, and index and level would no longer match.
        const BattlePathInfo& rewards = row ? *row : empty;
        // The lists only grow, one entry per level in ascending order, so a missing entry is
        // always the next one. Appending to a deque leaves the existing elements where they are.
        if (level >= std::ssize(_levels)) _levels.emplace_back(level, _view ? _view->TF_Level : Ref<Transform>());
        const Rung rung = RungAt(level);
        for (const EBattlePathType type : EnumValues<EBattlePathType>()) {
            const auto& [currencyType, amount] = rewards.lanes.at(ToInt(type));
            std::deque<BattlePathButton>& lane = Lane(type);
            if (level >= std::ssize(lane)) {
                Callback<EBattlePathType> offer;
                if (type != EBattlePathType::Free) offer = {this, &BattlePathMain::OpenPopup};
                lane.emplace_back(stageId, level, type, currencyType, amount, columns.at(ToInt(type)), offer);
            }
            lane.at(level).Set(stageId, rung.isActive, rung.isPrestigeLevelLimit, isOwned.at(ToInt(type)), currencyType,
                               amount);
        }
    }
    // Surplus rungs are hidden, not destroyed: going from a stage of 30 levels to one of 20 closes
    // rungs 20 to 29, and a longer stage uses them again.
    for (int level = _levelMaxCount; level < std::ssize(_levels); ++level) {
        _levels[level].Close();
        for (const EBattlePathType type : EnumValues<EBattlePathType>()) Lane(type).at(level).Close();
    }
}

bool BattlePathMain::GetReceiveItem(int stageId) {
    // The bound keeps hidden rungs of a longer stage out of the search, since their buttons still
    // hold their former states.
    _levelMaxCount = StarLevelHelper::GetMaxStarLevel(stageId);
    for (const EBattlePathType type : EnumValues<EBattlePathType>()) {
        const std::deque<BattlePathButton>& lane = Lane(type);
        // The states are those that the last Set, Open or press left in the buttons; neither flags
        // nor save are read here. Before the first Set the lanes are empty and the answer is
        // false.
        for (int level = 0; level < _levelMaxCount && level < std::ssize(lane); ++level)
            if (lane[level].GetStage() == canReceive) return true;
    }
    return false;
}

int BattlePathMain::GetSortingOrder() const { return _view ? _view->GetSortingOrder() : 0; }

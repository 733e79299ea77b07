/*
 * Holds the player's balances and routes each gain or payment to the right one. The money
 * operations first resolve a money index (current stage, main stage, highest stage or event), then
 * read or change that entry of stageMoney. Payments pass through Spend, which holds back money not
 * yet claimed from a star level, saves on success and raises MoneyChange. Gains add with
 * saturation through a setter, and the WithSave forms write the money file afterwards. Jewels and
 * tokens save inside their own setters, tickets go to the preferences, and the reform check at the
 * end resets early progress of later stages.
 */
#include "game/session/wallet_set.h"

#include "features/boosts/offline_income.h"
#include "features/progression/star_level_manager.h"
#include "framework/gameplay/helper.h"
#include "game/flow/flow_progress.h"
#include "game/session/one_time_flags.h"
#include "game/stage/stage_loader.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_object_lists.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_helper.h"
#include "ui/hud/areas/small_popups.h"
#include "ui/hud/ui_manager.h"
#include "ui/kit/audio/sound_manager.h"
#include "world/player/player.h"
#include "world/zones/door_create_area.h"
#include "world/zones/table_area.h"

namespace {

constexpr int MOST_FLYING_ICONS = 15;
constexpr int FIRST_REFORMED_STAGE = 3, MOST_REFORMED_STEPS = 3;

}  // namespace

WalletSet& GameManager::Wallets() { return Own(_wallets); }

int WalletSet::Money() { return stageMoney[_game.CurMoneyIndex()]; }

void WalletSet::SetMoney(int value, Notice notice) {
    stageMoney[_game.CurMoneyIndex()] = std::max(value, 0);
    if (notice == Notice::Raise) _game.MoneyChange.Raise();
}

int WalletSet::MoneyCount() { return _game.stageManager->GetMoneyCount(Money()); }

// Takes the unclaimed level money off the balance, with a floor of zero. With 500 in the wallet
// and 120 unclaimed, 380 is seen; with only 100 in the wallet, 0 is seen.
int WalletSet::SeenMoney(int money, int moneyIndex) {
    return std::max(0, money - StarLevelManager::UnclaimedMoney(moneyIndex));
}

int WalletSet::SpendableMoney() { return SeenMoney(Money(), _game.CurMoneyIndex()); }

int WalletSet::SpendableMoney(int moneyIndex) { return SeenMoney(GetMoney(moneyIndex), moneyIndex); }

// The balance must be set before the save, or the file would keep the old amount. The effect comes
// last and changes no balance.
void WalletSet::AddMoneyWithSave(int amount, bool showEffect, const Ref<Transform>& trEffect, bool isUI) {
    SetMoney(SaturatingAdd(Money(), amount));
    _game.Saves().SaveMoneyFile();
    if (showEffect) PlayMoneyEffect(amount, trEffect, isUI);
}

// Icons stand for the amount only up to 15: a gain of 8 flies 8 icons, a gain of 2000 flies 15. A
// UI source is passed along as the spread origin, while a world source, or the player if none is
// given, is first converted to a screen point.
void WalletSet::PlayMoneyEffect(int amount, const Ref<Transform>& from, bool isUI) {
    const auto& effector = _game.IsEventStage() ? Hud().eventMoneyEffector : Hud().moneyEffector;
    if (!isUI)
        Helper::CurrencyEffectorSetSpreadPoint_WorldToScreen(effector,
                                                             (from ? from : CurPlayer().transform)->Position());
    Helper::CurrencyEffectorPlay(effector,
                                 {.count = std::min(amount, MOST_FLYING_ICONS), .spreadOrigin = isUI ? from : nullptr});
    Sounds().PlayFXOneShot(SoundId::GetMoney);
}

int WalletSet::GetMainMoneyIndex() const { return _game.IsEventStage() ? FIRST_EVENT_INDEX : _game.CurMoneyIndex(); }

// Empty when an event stage has no main stage recorded behind it. Callers must handle that case,
// since no wallet may then be charged.
std::optional<int> WalletSet::MainWalletIndex() const {
    if (!_game.IsEventStage()) return _game.CurMoneyIndex();
    // Held as size_t, so that a negative index becomes huge and fails the bounds check below too.
    const size_t left = _game.stageManager->GetPrevMainStageIndex();
    return left < stageMoneyIndex.size() ? std::optional(stageMoneyIndex[left]) : std::nullopt;
}

int WalletSet::MainMoney() { return stageMoney[MainWalletIndex().value_or(FIRST_EVENT_INDEX)]; }

int WalletSet::SpendableMainMoney() {
    const std::optional<int> index = MainWalletIndex();
    return index ? SeenMoney(stageMoney[*index], *index) : 0;
}

// Without a main wallet nothing is stored, but the event is still raised so that listeners
// refresh.
void WalletSet::SetMainMoney(int value) {
    if (const std::optional<int> index = MainWalletIndex()) stageMoney[*index] = std::max(value, 0);
    _game.MoneyChange.Raise();
}

bool WalletSet::UseMainMoney(int amount) {
    // Stands in for a missing wallet, so that Spend still runs and raises its event. Its balance
    // of 0 refuses any positive price.
    int none = 0;
    const std::optional<int> index = MainWalletIndex();
    int& wallet = index ? stageMoney[*index] : none;
    // Passes the difference between the full and the seen balance as the held part: 500 with 380
    // seen gives 120 held.
    return Spend(wallet, amount, index ? wallet - SeenMoney(wallet, *index) : 0);
}

void WalletSet::AddMainMoneyWithSave(int amount) {
    SetMainMoney(SaturatingAdd(MainMoney(), amount));
    _game.Saves().SaveMoneyFile();
}

// The older event table is read only if stageMoney has no entry for the event at all. An entry
// that holds 0 still counts and hides the older one.
int WalletSet::GetMoney(int moneyIndex) {
    const bool isOlder = moneyIndex >= FIRST_EVENT_INDEX && !stageMoney.ContainsKey(moneyIndex);
    return (isOlder ? eventMoney : stageMoney)[moneyIndex];
}

// An event payment moves to the older table when the newer wallet is absent or too small. The two
// are never added together: with 30 in the newer and 100 in the older, a price of 50 leaves 30 and
// 50.
bool WalletSet::UseMoney(int moneyIndex, int amount) {
    const int* held = stageMoney.Find(moneyIndex);
    const bool fromOlder = moneyIndex >= FIRST_EVENT_INDEX && (!held || *held < amount);
    int& wallet = (fromOlder ? eventMoney : stageMoney)[moneyIndex];
    return Spend(wallet, amount, wallet - SeenMoney(wallet, moneyIndex));
}

// The event is raised either way, so that a price button that was wrongly lit goes out.
bool WalletSet::Spend(int& wallet, int amount, int held) {
    // Compared in 64 bits, so that neither subtraction can overflow. With a wallet of 500 and 120
    // held, a price of 380 passes and leaves 120, while 381 fails and leaves all 500.
    const bool affordable = int64_t{wallet} - held >= amount;
    if (affordable) {
        wallet = Saturate(int64_t{wallet} - amount);
        _game.Saves().SaveMoneyFile();
    }
    _game.MoneyChange.Raise();
    return affordable;
}

// Looked up on first use, with -1 meaning not yet known. The cached index stays until
// RefreshMaxMoneyIndex runs, so that must follow a change of the highest stage.
int WalletSet::MaxMoneyIndex() {
    if (_maxMoneyIndex < 0) RefreshMaxMoneyIndex();
    return _maxMoneyIndex;
}

void WalletSet::RefreshMaxMoneyIndex() { _maxMoneyIndex = Helper::GetMaxMoneyIndex(); }

int WalletSet::MaxMainMoney() { return stageMoney[MaxMoneyIndex()]; }

// MoneyChange is raised if this is also the main wallet by GetMainMoneyIndex, otherwise
// MaxMoneyChange. On an event stage the index compared is FIRST_EVENT_INDEX.
void WalletSet::SetMaxMainMoney(int value) {
    stageMoney[MaxMoneyIndex()] = std::max(value, 0);
    (GetMainMoneyIndex() == MaxMoneyIndex() ? _game.MoneyChange : _game.MaxMoneyChange).Raise();
}

void WalletSet::AddMaxMainMoneyWithSave(int amount) {
    SetMaxMainMoney(SaturatingAdd(MaxMainMoney(), amount));
    _game.Saves().SaveMoneyFile();
}

// Away from an event stage this names the wallet of the event now running, so event money can be
// read and changed from a main stage too.
int WalletSet::CurEventMoneyIndex() const {
    return _game.IsEventStage() ? _game.CurMoneyIndex() : _game.stageManager->CurrentEventStageId();
}

int WalletSet::EventMoney() { return stageMoney[CurEventMoneyIndex()]; }

void WalletSet::SetEventMoney(int value) {
    stageMoney[CurEventMoneyIndex()] = std::max(value, 0);
    _game.MoneyChange.Raise();
}

bool WalletSet::UseEventMoney(int amount) {
    int& wallet = stageMoney[CurEventMoneyIndex()];
    return Spend(wallet, amount, wallet - SeenMoney(wallet, CurEventMoneyIndex()));
}

void WalletSet::AddEventMoneyWithSave(int amount) {
    SetEventMoney(SaturatingAdd(EventMoney(), amount));
    _game.Saves().SaveMoneyFile();
}

// Clears both tables, because GetMoney and UseMoney may fall back to the older one and would find
// the money there again.
void WalletSet::DeleteEventMoney(int stageId) {
    for (int* wallet : {stageMoney.Find(stageId), eventMoney.Find(stageId)})
        if (wallet) *wallet = 0;
    _game.MoneyChange.Raise();
}

void WalletSet::SetJewel(int value, Notice notice) {
    jewel = value;
    _game.Saves().SaveJewelTokenFile();
    if (notice == Notice::Raise) _game.JewelChange.Raise();
}

bool WalletSet::UseJewel(int amount) {
    if (jewel < amount) return false;
    Hud().jewelBox->SetActive(true);
    SetJewel(Saturate(int64_t{jewel} - amount));
    return true;
}

// The balance is stored without raising JewelChange. unusableJewel is replaced, not added to: from
// 5 jewels, a gift of 3 gives a balance of 8, of which UsableJewel reports 5.
void WalletSet::AddJewelNoChangeUI(int addValue) {
    SetJewel(std::max(SaturatingAdd(jewel, addValue), 0), Notice::Silent);
    unusableJewel = addValue;
    AnalyticsHelper::Transaction("Jewel_Guide", ECurrencyItemType::Jewel, 0, addValue, 0, 0);
}

void WalletSet::StartJewelGuide() {
    AddJewelNoChangeUI(JEWEL_GUIDE_COUNT);
    OneTimeFlags::GetTutorialJewel.Set();
    Hud().Notices().OpenJewelGuideUI();
}

void WalletSet::SetToken(int value, Notice notice) {
    token = value;
    _game.Saves().SaveJewelTokenFile();
    if (notice == Notice::Raise) _game.TokenChange.Raise();
}

bool WalletSet::UseToken(int amount) {
    if (token < amount) return false;
    Hud().jewelBox->SetActive(true);
    Hud().tokenBox->SetActive(true);
    SetToken(Saturate(int64_t{token} - amount));
    return true;
}

void WalletSet::SetTicket(int value) {
    ticket = value;
    Preferences::SetInt("Ticket", value);
}

// Each ticket is worth AD_JEWEL_USE_VALUE, so 4 tickets give 12; a negative count gives 0.
int WalletSet::TicketExchangeCount() const { return SaturatingMultiply(std::max(ticket, 0), AD_JEWEL_USE_VALUE); }

// The whole loop sits in one guarded call, so an exception at one stage also skips the stages
// after it.
void WalletSet::MoneyReformProgressCheck() {
    Guarded("MoneyReformProgressCheck 중 예외 발생", [this] {
        for (int stageId = FIRST_REFORMED_STAGE; stageId < _game.stageManager->StageCount(); ++stageId)
            ReformStage(stageId);
    });
}

void WalletSet::ReformStage(int stageId) {
    InstanceSaveData* record = _game.Saves().GetInstanceData(stageId);
    // Only a stage still in its first steps is reset: a first flow index of 3 qualifies, 4 is
    // kept.
    if (!record || record->stageFlowIndex.empty() || record->stageFlowIndex[0] > MOST_REFORMED_STEPS) return;
    // A stage that shares its wallet with the stage before it has none of its own and keeps its
    // progress.
    if (stageId < std::ssize(stageMoneyIndex) && stageMoneyIndex[stageId] == stageMoneyIndex[stageId - 1]) return;

    // The cleared record is saved before it is loaded again, since loading first would bring the
    // old progress back.
    record->Clear();
    record->Save();
    record->Load();
    _game.Offline().ForgetStageReward(stageId);
    if (stageId != _game.StageId()) return;

    // The stage being played also has live state besides its record. Its flow index, the prices of
    // its first door and table, and the player's place are brought in line here; `at(0)` throws if
    // zone 0 has no such area.
    if (!_game.Flow().stageFlowIndex.empty()) _game.Flow().stageFlowIndex[0] = 0;
    _game.Objects().zoneDoorCreateAreas[0].at(0)->InitPrice();
    _game.Objects().zoneTableAreas[0].at(0)->InitPrice();
    _game.Loader().PlayerEscape();
}

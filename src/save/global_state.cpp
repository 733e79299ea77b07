/*
 * Restores the saved game state in one guarded run: current stage, wallets, premium currencies,
 * skins, stage records and map pins. Each step leans on earlier ones: the currencies are announced
 * once loaded, stage skins are added to the loaded skin list, and the pins read flags of the
 * loaded records. Amounts under older preference keys are moved into the money files on the way,
 * and those keys are deleted so that they are not taken over again.
 */
#include "save/global_state.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/io/preferences.h"
#include "framework/gameplay/helper.h"
#include "framework/log/debug_logger.h"
#include "game/map/world_map_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage_manager.h"
#include "save/save_keeper.h"
#include "statics/shop/skin.h"
#include "statics/stage/stage_data.h"
#include "ui/hud/ui_manager.h"

namespace {

// Wallets from this index on came with the split, which gave later stages wallets of their own.
constexpr int FIRST_SPLIT_WALLET = 3;
constexpr std::string_view SPLIT_DONE_KEY = "CurrencySplit";

struct SplitStage {
    int stageId, formerWallet;
};
// Stages 4 and 5, for example, both drew on wallet 1 before the split.
constexpr SplitStage SPLIT_STAGES[] = {{1, 0}, {2, 0}, {4, 1}, {5, 1}, {7, 2}, {8, 2}, {9, 2}};

int StoredAmount(std::string_view key) { return std::max(Preferences::GetInt(key), 0); }

// What a stage id reads as when its key is missing or holds no integer, as damage leaves it.
constexpr int NOT_A_STAGE_ID = -1;

// A run never starts on an event stage, nor on one that the catalogue lacks, that was never opened or that is not an
// integer: those give the last stage opened, which on a new game is the first.
void LoadStageIds(StageManager& stages) {
    const auto toMainStage = [&](int id) {
        // Stage 0 passes without being opened, and the search below stops there as well, so there
        // is a result even when no stage is open.
        if (id == 0 || (id > 0 && id < stages.StageCount() && Helper::IsStageOpend(id))) return id;
        int last = stages.StageCount() - 1;
        while (last > 0 && !Helper::IsStageOpend(last)) --last;
        return last;
    };
    // Set before the current stage, which falls back to it when the stored id is an event stage.
    stages.SetPrevMainStageId(toMainStage(Preferences::GetInt("PrevMainStageId", NOT_A_STAGE_ID)));
    const int stored = Preferences::GetInt("StageIndex", NOT_A_STAGE_ID);
    const int firstEvent = StageManager::EVENT_STAGE_START_ID;
    const bool isEventStage = stored >= firstEvent && stored - firstEvent < stages.EventStageCount();
    stages.SetStageId(isEventStage ? stages.PrevMainStageId() : toMainStage(stored));
    Hud().ChangeOrderBalloon(stages.StageId());
}

std::vector<int> MoneyIndices(const std::map<int, const Statics::StageData*>& rows) {
    std::vector<int> indices;
    // The map yields its rows by ascending key. SplitWallets uses a stage id as position in this
    // list, which holds only while the keys run from 0 without gaps.
    for (const auto& [index, row] : rows) indices.push_back(row->money_index);
    return indices;
}

void TakeOverWalletKeys(WalletSet& wallets) {
    for (const std::vector<int>* indices : {&wallets.stageMoneyIndex, &wallets.eventMoneyIndex}) {
        for (const int index : *indices) {
            // Stages can share a wallet. The first one moves the amount and deletes the key, so a
            // later one must not read it again.
            if (wallets.stageMoney.ContainsKey(index)) continue;
            const std::string key = Format("Money_{0}", index);
            wallets.stageMoney.Add(index, StoredAmount(key));
            Preferences::DeleteKey(key);
        }
    }
}

// Each opened stage that was given a wallet of its own starts with a copy of the one that it shared.
void SplitWallets(WalletSet& wallets) {
    const std::vector<int>& indices = wallets.stageMoneyIndex;
    const bool hasSplit = std::ranges::count(indices, FIRST_SPLIT_WALLET) > 0;
    // While no stage uses the first split wallet the mark is cleared, so that the copying runs
    // once such a stage appears.
    if (!hasSplit) Preferences::DeleteKey(SPLIT_DONE_KEY);
    // A second copy would overwrite what the new wallets have gained or spent since.
    if (Preferences::GetBool(SPLIT_DONE_KEY)) return;

    for (const auto [stageId, formerWallet] : SPLIT_STAGES) {
        // Passes over stages that still use a shared wallet. If stage 4 now has wallet 5, wallet 5
        // gets the amount of wallet 1, which keeps its own.
        if (stageId >= std::ssize(indices) || indices[stageId] < FIRST_SPLIT_WALLET) continue;
        if (int amount; Helper::IsStageOpend(stageId) && wallets.stageMoney.TryGetValue(formerWallet, amount)) {
            wallets.stageMoney[indices[stageId]] = amount;
        }
    }
    if (hasSplit) Preferences::SetBool(SPLIT_DONE_KEY, true);
}

// Gives what the key held.
int MergeOlderWallet(WalletSet& wallets, int index, std::string_view key) {
    const int amount = StoredAmount(key);
    int& wallet = wallets.stageMoney[index];
    // The larger amount wins and the two are not added: 300 in the wallet and 500 under the key
    // give 500.
    wallet = std::max(wallet, amount);
    Preferences::DeleteKey(key);
    return amount;
}

void LoadMoney(GameManager& game) {
    WalletSet& wallets = game.Wallets();
    wallets.stageMoneyIndex = MoneyIndices(game.stageManager->MainStageRows());
    wallets.eventMoneyIndex = MoneyIndices(game.stageManager->EventStageRows());

    game.Saves().LoadMoneyFile();
    // The per-wallet keys count only when the file brought no wallet at all.
    if (wallets.stageMoney.Count() == 0) TakeOverWalletKeys(wallets);
    SplitWallets(wallets);
    MergeOlderWallet(wallets, 0, "Money");
    for (const InstanceSaveData& record : game.Saves().eventInstanceData) {
        // The event records are loaded after the money, so their stageId must be set before that.
        const int id = record.stageId;
        wallets.eventMoney[id] = MergeOlderWallet(wallets, id, Format("EventMoney{0}", id));
    }
    game.Saves().SaveMoneyFile();
}

void LoadPremiumCurrencies(GameManager& game) {
    WalletSet& wallets = game.Wallets();
    wallets.ticket = StoredAmount("Ticket");
    game.Saves().LoadJewelTokenFile();
    if (!Preferences::HasKey("Jewel") && !Preferences::HasKey("Token")) return;

    // An amount from the file wins over the key, which only fills in for 0.
    if (wallets.jewel == 0) wallets.jewel = StoredAmount("Jewel");
    if (wallets.token == 0) wallets.token = StoredAmount("Token");
    // Saved before the keys go, so that a break between the two steps leaves the amounts in at
    // least one place.
    game.Saves().SaveJewelTokenFile();
    Preferences::DeleteKey("Jewel");
    Preferences::DeleteKey("Token");
}

void GrantStageSkins(int stageId, std::vector<int>& owned) {
    const auto* skins = Statics::Skin::ByStage().Find(stageId);
    if (!skins || !Helper::IsStageOpend(stageId)) return;
    for (const Statics::Skin* skin : *skins) {
        if (std::ranges::count(owned, skin->id) == 0) owned.push_back(skin->id);
    }
}

// An event stage that cannot be read starts over, and is no reason to block saving.
void LoadEventRecord(InstanceSaveData& record, SaveDocument& document) {
    if (record.Load()) return;
    const int stageId = record.stageId;
    // This clears the stageId as well, hence the copy taken above.
    record = {};
    record.stageId = stageId;
    document.Remove(stageId);
    DebugLogger::LogError(Format(
        "[GameManager.LoadInstanceData] 이벤트 스테이지 로드 실패, 기본값으로 진행합니다. stageId: {0}", stageId));
}

void ShowMapPins(WorldMapManager& map, const std::vector<InstanceSaveData>& records) {
    map.StageOpen(0);
    map.WorldMapStageOn(0);
    for (int stageId = 1; stageId < std::ssize(records); ++stageId) {
        if (Helper::IsStageOpend(stageId)) {
            map.WorldMapStageOn(stageId);
            continue;
        }
        Preferences::SetInt(InstanceSaveData::StageKey(stageId, ""), 0);
        // Only the stage right after an opened one can get the closed pin, and only when that
        // one's isRewardNewStage is not set. With 0 to 2 open, that is stage 3 and not 4.
        const bool closePinOn = !records[stageId - 1].isRewardNewStage && Helper::IsStageOpend(stageId - 1);
        map.WorldMapStageOff(stageId, closePinOn);
    }
}

}  // namespace

bool LoadInstanceData(GameManager& game, bool& deserializeFailed) {
    deserializeFailed = false;
    const bool finished = Guarded("LoadInstanceData 중 예외 발생", [&] {
        SaveKeeper& saves = game.Saves();
        LoadStageIds(*game.stageManager);
        LoadMoney(game);
        LoadPremiumCurrencies(game);
        game.AnnounceCurrencies();
        saves.LoadSkins();
        for (InstanceSaveData& record : saves.instanceData) {
            // A failed main stage sets the flag but does not end the loop, so the others still
            // load. The caller gets false either way and can tell this case from a run that did
            // not finish by the flag.
            if (!record.Load()) deserializeFailed = true;
            GrantStageSkins(record.stageId, saves.skinUnlockId);
        }
        for (InstanceSaveData& record : saves.eventInstanceData) LoadEventRecord(record, saves.stageData);
        if (const Ref<WorldMapManager> map = Singletons::worldMapManager()) ShowMapPins(*map, saves.instanceData);
    });
    return finished && !deserializeFailed;
}

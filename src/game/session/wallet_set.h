#pragma once

#include <vector>

#include "framework/collections/ordered_map.h"
#include "game/game_manager.h"

// Every currency of the player. Money lies in wallets by money index, is never negative, and saturates. A Use operation
// checks the balance and changes nothing when it fails.
class WalletSet : public GameArea {
public:
    static constexpr int FIRST_EVENT_INDEX = 1000;
    static constexpr int AD_JEWEL_USE_VALUE = 3, JEWEL_TOKEN_USE_VALUE = 3;
    static constexpr int JEWEL_GUIDE_COUNT = 3, BRIGHT_DATA_JEWEL_COUNT = 3;

    // Whether a change is announced by its event.
    enum class Notice { Raise, Silent };

    using GameArea::GameArea;

    // The load fills these directly. eventMoney is the older table of event wallets and is never saved.
    OrderedMap<int, int> stageMoney, eventMoney;
    std::vector<int> stageMoneyIndex, eventMoneyIndex;
    int jewel = 0, token = 0, ticket = 0;
    // Jewels of a guided reward that may not be spent yet.
    int unusableJewel = 0;

    // The current stage's wallet. The plain setters do not write the money file.
    int Money();
    void SetMoney(int value, Notice notice = Notice::Raise);
    // In the stage's money units, rounded up.
    int MoneyCount();
    // What the counters show of a wallet: a level's money is held from the moment that the level is gained, yet comes
    // into sight at its claim.
    static int SeenMoney(int money, int moneyIndex);
    // The part of the current stage's wallet that is seen, which is all that a pad or a price button may take.
    int SpendableMoney();
    // The same of any wallet, by its money index.
    int SpendableMoney(int moneyIndex);
    void AddMoneyWithSave(int amount, bool showEffect = false, const Ref<Transform>& trEffect = {}, bool isUI = false);

    // The wallet of the main stage that the player is on, or left for an event stage.
    int GetMainMoneyIndex() const;
    int MainMoney();
    int SpendableMainMoney();
    void SetMainMoney(int value);
    // These spend only money in sight, as the counters show it.
    bool UseMainMoney(int amount);
    void AddMainMoneyWithSave(int amount);

    int GetMoney(int moneyIndex);
    bool UseMoney(int moneyIndex, int amount);

    // The wallet of the highest opened main stage.
    int MaxMoneyIndex();
    void RefreshMaxMoneyIndex();
    int MaxMainMoney();
    void SetMaxMainMoney(int value);
    void AddMaxMainMoneyWithSave(int amount);

    int CurEventMoneyIndex() const;
    int EventMoney();
    void SetEventMoney(int value);
    bool UseEventMoney(int amount);
    void AddEventMoneyWithSave(int amount);
    void DeleteEventMoney(int stageId);

    // Every change of jewels or tokens is written at once.
    int Jewel() const { return jewel; }
    int UsableJewel() const { return SaturatingAdd(jewel, -unusableJewel); }
    void SetJewel(int value, Notice notice = Notice::Raise);
    void AddJewel(int amount) { SetJewel(SaturatingAdd(jewel, amount)); }
    bool UseJewel(int amount);
    bool UseJewelSkipAD() { return UseJewel(AD_JEWEL_USE_VALUE); }
    void AddJewelNoChangeUI(int addValue);
    void StartJewelGuide();

    int Token() const { return token; }
    void SetToken(int value, Notice notice = Notice::Raise);
    void AddToken(int amount) { SetToken(SaturatingAdd(token, amount)); }
    bool UseToken(int amount);

    int Ticket() const { return ticket; }
    void SetTicket(int value);
    int TicketExchangeCount() const;

    // Resets the early progress of the stages that were given wallets of their own.
    void MoneyReformProgressCheck();

private:
    std::optional<int> MainWalletIndex() const;
    // Spends none of what is `held` out of sight.
    bool Spend(int& wallet, int amount, int held);
    void PlayMoneyEffect(int amount, const Ref<Transform>& from, bool isUI);
    void ReformStage(int stageId);

    int _maxMoneyIndex = -1;
};

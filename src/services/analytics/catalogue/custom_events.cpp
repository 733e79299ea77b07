/*
 * Builds the parameters of repeatable events about money, upgrades, purchases, offers, staff and
 * stages, and hands them to the custom event sender. A function here reads the game state, the
 * saved records and the trackers when it is called, adds its arguments and ends in Send,
 * SendWithPlayer or, for transactions, a reused list. Counters and the total price live in
 * preferences and are raised before the parameters that report them are read, so an event includes
 * the action it describes. Callers therefore decide by the moment of their call which balances and
 * levels are reported.
 */
#include "engine/io/preferences.h"
#include "features/shop/purchase_layer.h"
#include "features/staff/staff_manager.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage_manager.h"
#include "save/files/backup_restore_detector.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_for_stage_data.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/catalogue/guarded_send.h"
#include "services/analytics/device_installation_info.h"
#include "services/analytics/params_in_place.h"
#include "services/analytics/records/count_up.h"
#include "services/analytics/session_time_tracker.h"

namespace AnalyticsHelper {

namespace {

// Totals over all runs. Purchase writes both; PurchaseCount and PUCategory read them for other
// events too, so changing either key would start the player's purchase history over.
constexpr char PURCHASE_COUNT_KEY[] = "IAP_Purchase", TOTAL_PRICE_KEY[] = "IAP_Purchase_Total_Price";
// The upper bounds of the spender bands.
constexpr float MINNOW_PRICE = 5, DOLPHIN_PRICE = 10, SHARK_PRICE = 30;

// Only the sender's call runs inside the guard. The parameters are already built by then, so
// reading game state for them happens outside it.
void Send(std::string_view eventName, const AnalyticsParams& params = {}) {
    GuardedSend([&] { AnalyticsSender::CustomEvent().Send(eventName, params); });
}

// Sends the enumerator's name and not its number, so reordering an enumeration leaves the events
// alone while renaming a value changes them.
AnalyticsParam Named(const char* name, NamedEnum auto value) { return {name, EnumName(value)}; }

// What many events carry.
constexpr char IS_RESTORED_USER[] = "is_restored_user";
std::string RestoredState() { return EnumName(BackupRestoreDetector::State()); }
AnalyticsParam IsRestoredUser() { return {IS_RESTORED_USER, RestoredState()}; }
// The same state that is_restored_user carries, under the second name that Appstart, StageOpen and
// Renovation use.
AnalyticsParam UserType() { return Named("user_type", BackupRestoreDetector::State()); }
AnalyticsParam PlayerStage() { return {"playerStage", Game().StageId()}; }
AnalyticsParam PlayerStarLevel() { return {"playerStarLevel", Game().CurInstanceData().stageStarLevel}; }
AnalyticsParam StageMaxLevel() { return {"stagemaxlv", Game().stageManager->OpendedLastStage()}; }
AnalyticsParam Cohort() { return {"cohort", DeviceInstallationInfo::GetDaysSinceInstallation()}; }
AnalyticsParam CohortPlay() { return {"cohort_play", DeviceInstallationInfo::GetActiveDaysCount()}; }
AnalyticsParam PurchaseCount() { return {"purchaseCount", Preferences::GetInt(PURCHASE_COUNT_KEY)}; }
// The band follows the sum of all purchases and not the latest one: two purchases of 4 make 8,
// which is Dolphin although each alone would be Minnow.
AnalyticsParam PUCategory() { return Named("PU_Category", GetPUCategory(Preferences::GetFloat(TOTAL_PRICE_KEY))); }
AnalyticsParam SkinNum() { return {"skinNum", Game().Saves().skinUnlockId.size()}; }
// Whole seconds; the cast drops any fraction.
int TotalPlayTime() { return static_cast<int>(SessionTimeTracker::GetTotalPlayTimeSeconds()); }

// Adds where the player is and whether their data came from a backup.
void SendWithPlayer(std::string_view eventName, const AnalyticsParams& own) {
    // The three shared parameters come first and the event's own follow in their given order.
    // Equal names are not merged, so a caller that passes playerStage again would put it in the
    // list twice.
    AnalyticsParams params{PlayerStage(), PlayerStarLevel(), IsRestoredUser()};
    params.insert(params.end(), own.begin(), own.end());
    Send(eventName, params);
}

// Kept from one transaction to the next, since one comes with every pickup of money.
struct TransactionParams {
    AnalyticsParams params;
};

// Several events send currencies as these numbers. Ordinary and event money share 1, and a
// currency without a case of its own becomes 6. No currency maps to 0, which leaves that number
// free for HROffice to mark a free hire.
int CurrencyCode(ECurrencyType type) {
    switch (type) {
        case ECurrencyType::Money:
        case ECurrencyType::Money_Event: return 1;
        case ECurrencyType::AD: return 2;
        case ECurrencyType::Jewel: return 3;
        case ECurrencyType::InApp: return 4;
        case ECurrencyType::Token: return 5;
        default: return 6;
    }
}

}  // namespace

// The balances are read during the call, so they include the reported amounts only if the caller
// has already booked them. The money balance comes from the event wallet for Money_Event and from
// the main wallet otherwise, while gems and tokens are reported whatever the currency. The calls
// share the one list that PerRun holds, so two of them must not overlap.
void Transaction(std::string_view transactionSystem, ECurrencyItemType currencyType, int moneyGainAmount,
                 int gemGainAmount, int tokenGainAmount, int spentAmount, EOfferId offerId) {
    WalletSet& wallets = Game().Wallets();
    AnalyticsParams& params = PerRun<TransactionParams>().params;
    ParamsInPlace(params)
        .Add("currencySpentAmount", spentAmount)
        .Add("moneyGained", moneyGainAmount)
        .Add("gemGained", gemGainAmount)
        .Add("tokenGained", tokenGainAmount)
        .Add("moneyBalance",
             currencyType == ECurrencyItemType::Money_Event ? wallets.EventMoney() : wallets.MainMoney())
        .Add("gemBalance", wallets.Jewel())
        .Add("tokenBalance", wallets.Token())
        .Add(IS_RESTORED_USER, RestoredState())
        .Add("currencySpentID", EnumName(currencyType))
        .Add("itemGainedID", EnumName(currencyType))
        .Add("offerID", EnumName(offerId))
        .Add("transactionSystem", transactionSystem);
    // Calls Guarded directly instead of going through Send, which gives a failed transaction a
    // message of its own.
    Guarded("[AnalyticsHelper] Transaction event send failed",
            [&] { AnalyticsSender::CustomEvent().Send("transaction", params); });
}

// Ids that contain "Player" or "Staff" get the player's test group as a suffix: PlayerCapacity
// goes out as "PlayerCapacity_B" with abUpgrade on and as "PlayerCapacity_A" with it off, while
// Counter stays as it is.
void Upgrade(EUpgradeType type, EWhereToUse upgradeId, int upgradeRank, EUpgradeCurrentType costType, int costValue) {
    std::string id = EnumName(upgradeId);
    if (id.find("Player") != id.npos || id.find("Staff") != id.npos) id += Game().Switches().abUpgrade ? "_B" : "_A";
    // The stage id is sent as text here, whereas playerStage in other events is a number.
    Send("upgrade", {{"upgradeNum", upgradeRank},
                     {"upgradeCost", costValue},
                     IsRestoredUser(),
                     {"stageId", std::to_string(Game().StageId())},
                     Named("upgradeType", type),
                     {"upgradeID", id},
                     Named("upgradeMethod", costType)});
}

// The count and the total are stored before the event is built, because PurchaseCount and
// PUCategory read them back. With 4 paid so far and a price of 6.99 the total becomes 10.99, so
// this event already reports Shark instead of Minnow.
void Purchase(EProductCategory, EProductName productName) {
    const std::string price = InAppPurchases().PriceText(productName);
    CountUp(PURCHASE_COUNT_KEY);
    Preferences::SetFloat(TOTAL_PRICE_KEY, Preferences::GetFloat(TOTAL_PRICE_KEY) + ChangeStringToFloat(price));
    SendWithPlayer("purchase", {PurchaseCount(),
                                {"totalPlayTime", TotalPlayTime()},
                                {"currency", "usd"},
                                {"currencyAmount", price},
                                Named("productName", productName),
                                PUCategory()});
}

// A stage id of 0 or more becomes part of the offer's name and of its counter: Ticket on stage 3
// is "Ticket_3" and is counted apart from "Ticket_4". A negative id stands for no stage and leaves
// plain "Ticket".
void Offer(EOfferId offerId, EInteractionType interactionType, int stageId) {
    if (offerId == EOfferId::None) return;
    const std::string offer = stageId >= 0 ? Format("{0}_{1}", offerId, stageId) : EnumName(offerId);
    const std::string key = "offerInteraction_" + offer;
    // Only Seen raises the counter. A Click reports the number of times the offer has been seen so
    // far, which lets clicks be set against views.
    if (interactionType == EInteractionType::Seen) CountUp(key);
    Send("offerInteraction", {{"interactionCount", Preferences::GetInt(key)},
                              IsRestoredUser(),
                              Named("interactionType", interactionType),
                              {"offerID", offer}});
}

void RollingOffer(int id) {
    SendWithPlayer("rollingoffer", {{"gettimes", id}, PurchaseCount(), {"totalplaytime", TotalPlayTime()}});
}

// skinNum is the caller's count here, whereas StageOpen and Renovation send the number of unlocked
// skins under that name.
void ShopSkin(int id, ECurrencyType currencyType, int count) {
    SendWithPlayer("shop_skin", {{"skinID", id}, {"skinType", CurrencyCode(currencyType)}, {"skinNum", count}});
}

// The category travels as its enumerator's number less one, so the enumerator numbered 1 is sent
// as 0. Inserting a value into EDrawPackType would shift these numbers, while the method and the
// grade are sent by name.
void Staff(EDrawPackType category, EDrawMethodType unlockMethod, EStaffGradeType grade, int staffId) {
    SendWithPlayer("staff", {{"staff_category", ToInt(category) - 1},
                             {"staff_gainedID", staffId},
                             {"total_draw_count", StaffManager::GetTotalDrawCount()},
                             {"totalPlayTime", TotalPlayTime()},
                             Named("staff_unlocked_method", unlockMethod),
                             Named("staff_type", grade),
                             {"staff_total_type", StaffManager::GetUnlockStaffForAnalytics()},
                             PUCategory()});
}

// A separate event from the one StaffUpgrade2 sends: "staffUpgrade" carries the cost and names its
// currency, whereas "staff_upgrade" carries a CurrencyCode number and no cost.
void StaffUpgrade(int id, EStaffGradeType grade, int level, EUpgradeCurrentType costType, int cost) {
    SendWithPlayer("staffUpgrade",
                   {{"id", id}, {"level", level}, {"cost", cost}, Named("grade", grade), Named("costType", costType)});
}

void StaffUpgrade2(ECurrencyType upgradeType, int id, int level) {
    SendWithPlayer("staff_upgrade",
                   {{"upgradeType", CurrencyCode(upgradeType)}, {"staffId", id}, {"staffLevel", level}});
}

// A hire for no money is sent as type 0. The codes are compared and not the types, so event money
// counts as money as well; a jewel hire with an amount of 0 keeps its code 3.
void HROffice(ECurrencyType hireType, int currencyAmount) {
    const bool isFree = CurrencyCode(hireType) == CurrencyCode(ECurrencyType::Money) && currencyAmount == 0;
    SendWithPlayer("hr_office", {{"hireType", isFree ? 0 : CurrencyCode(hireType)},
                                 {"hireNum", AnalyticsForStageData::GetStaffCount(Game().StageId())}});
}

// Goes through Send, so it carries the restored state but neither the stage nor the star level.
void Roulette(int type, int id, int costType) {
    Send("rv_roulette", {{"type", type}, {"getItems", id}, {"costType", costType}, IsRestoredUser()});
}

// CountUp runs while the parameters are gathered, so each call moves the counter even if the send
// then fails. bonusType is 1 for a bonus received through a purchase and 2 for the rest.
void VideoBonus(int id, bool isReceivedThroughIAP) {
    SendWithPlayer(
        "videobonus",
        {{"bonutID", id}, {"bonusNum", CountUp("VideoBonusGetCount")}, {"bonusType", isReceivedThroughIAP ? 1 : 2}});
}

// challengeNum comes from a counter of its own; SalesChallenge uses the same parameter name with a
// different counter.
void Challenge(int dollarGained, int gemGained, int tokenGained, int pizzaNum) {
    SendWithPlayer("Challenge", {{"dollarGained", dollarGained},
                                 {"gemGained", gemGained},
                                 {"tokenGained", tokenGained},
                                 {"challengeNum", CountUp("ChallengeRewardGetCount")},
                                 {"pizzaNum", pizzaNum}});
}

void SalesChallenge(int dollarGained, int gemGained, int tokenGained, int gaugeRewardCnt, int rank, int score) {
    SendWithPlayer("SalesChallenge", {{"dollarGained", dollarGained},
                                      {"gemGained", gemGained},
                                      {"tokenGained", tokenGained},
                                      {"challengeNum", CountUp("SalesChallengeRewardGetCount")},
                                      {"gaugeRewardNum", gaugeRewardCnt},
                                      {"rank", rank},
                                      {"score", score}});
}

void Appstart() {
    Send("Appstart", {StageMaxLevel(),
                      Cohort(),
                      CohortPlay(),
                      {"totalplaytime", TotalPlayTime()},
                      {"session number", SessionTimeTracker::GetSessionCount()},
                      UserType()});
}

// Levels, star level and money describe the stage before the opened one, while playerStage is the
// stage the game is on at the time of the call.
void StageOpen(int stageId) {
    const std::vector<InstanceSaveData>& records = Game().Saves().instanceData;
    // Ids start at 0, so the stage before id 4 has index 3. Id 0 is raised to 1 and gives index 0;
    // with 3 records, id 7 is lowered to 3 and gives index 2. At least one record must exist,
    // since clamp needs an upper bound that is not below 1.
    const int before = std::clamp(stageId, 1, static_cast<int>(records.size())) - 1;
    const InstanceSaveData& record = records[before];
    WalletSet& wallets = Game().Wallets();
    // The wallet list can be shorter than the records; a stage without an entry reports a balance
    // of 0 instead of reading past the end.
    const bool hasWallet = before < std::ssize(wallets.stageMoneyIndex);
    Send("stage_open", {PlayerStage(),
                        Cohort(),
                        CohortPlay(),
                        {"totalplaytime", TotalPlayTime()},
                        {"speedLV", record.playerMoveSpeedLevel},
                        {"stackingLV", record.playerMaxCountLevel},
                        {"revenueLV", record.playerPriceUpLevel},
                        {"playerStarLevel", record.stageStarLevel},
                        {"dollarbalance", hasWallet ? wallets.GetMoney(wallets.stageMoneyIndex[before]) : 0},
                        {"gembalance", wallets.Jewel()},
                        {"tokenbalance", wallets.Token()},
                        SkinNum(),
                        UserType()});
}

// The balances come from the caller and not from the wallets, so the caller chooses whether they
// are from before or after the payment. The levels belong to the given stage, but playerStage is
// the current one.
void Renovation(int stageId, int dollar, int gem, int token) {
    // at() throws when the stage has no record, so the id must be one that is already in the save.
    const InstanceSaveData& record = Game().Saves().instanceData.at(stageId);
    Send("Renovation", {{"playerRenovStage", record.stagePrestigeStarLevel},
                        PlayerStage(),
                        {"playerStarLevel", record.stageStarLevel},
                        StageMaxLevel(),
                        {"dollarbalance", dollar},
                        {"gembalance", gem},
                        {"tokenbalance", token},
                        SkinNum(),
                        Cohort(),
                        CohortPlay(),
                        {"totalplaytime", TotalPlayTime()},
                        UserType()});
}

// The switches are sent as the words "True" and "False" rather than as booleans.
void ChangedSetting(bool enableSound, bool enableHaptic) {
    Send("settingChanged", {{"sounds", enableSound ? "True" : "False"}, {"haptics", enableHaptic ? "True" : "False"}});
}

void ClickSNS() { Send("SNSFollowIcon"); }

// The upper bounds belong to their band: 5 is Minnow, 5.01 is Dolphin, 30 is Shark and 30.01 is
// Whale. A player who has paid nothing is a Minnow too.
EPUType GetPUCategory(float price) {
    if (price <= MINNOW_PRICE) return EPUType::Minnow;
    if (price <= DOLPHIN_PRICE) return EPUType::Dolphin;
    return price <= SHARK_PRICE ? EPUType::Shark : EPUType::Whale;
}

// Reads a price with or without one leading currency sign. The text is tried as it stands first,
// then without its first character; if that is no number either, the result is 0, and Purchase
// adds nothing to the total.
float ChangeStringToFloat(std::string_view value) {
    if (const std::optional<float> number = ParseFloat(value)) return *number;
    if (value.empty()) return 0;
    // A sign such as the euro's takes several bytes.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    // Skips the first byte and those that continue the same UTF-8 character, which have the form
    // 10xxxxxx. For "€4.99" that is one byte plus two more, leaving "4.99". Starting at begin() +
    // 1 relies on the check for empty text above.
    const auto rest = std::find_if_not(value.begin() + 1, value.end(), continuesCharacter);
    return ParseFloat({rest, value.end()}).value_or(0);
}

// Hands out the shared flags by reference, so what one caller sets is what the next one reads.
OfferFlags& Offering() { return PerRun<OfferFlags>(); }

}  // namespace AnalyticsHelper

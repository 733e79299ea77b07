/*
 * Decides which shop offer comes next, shows it when the screen is free and ends it when its time
 * is up. Init must come first: it fills the table, reads back stored offers and restarts their
 * timers. Afterwards an Open call picks an offer by day, ownership and rolling index, and
 * OpenPopupWait holds it until its turn, then saves, shows and times it. When the timer fires,
 * Exit or ExitDraw clears the offer and EndPeriod may open a successor. The running offers live in
 * State; Preferences holds one slot per kind, so that time left survives a restart.
 */
#include "features/shop/offer_manager.h"

#include "app/app.h"
#include "app/build_setting.h"
#include "engine/io/preferences.h"
#include "engine/tween/tweens.h"
#include "features/progression/tutorial_manager.h"
#include "features/shop/purchase_layer.h"
#include "framework/gameplay/motion_helper.h"
#include "game/session/remote_switches.h"
#include "services/ads/ad_gate_keeper.h"
#include "ui/hud/areas/offer_popups.h"
#include "world/player/camera/follow_camera.h"

namespace OfferManager {

namespace {

using enum EProductName;
using enum OfferInfoType;

constexpr float DRAW_EXIT_DELAY = 2, HR_ROOM_DELAY = 1.5f, DRAW_CHECK_DELAY = 2;
constexpr float AFTER_PURCHASE_SECONDS = 0.5f, AFTER_FOCUS_SECONDS = 0.1f;
constexpr int SECONDS_PER_HOUR = 3600;
constexpr int LAST_CHAIN_DAY = 7, VIP_DAY_STRIDE = 5;

// The sign of hours matters: above zero is a timed offer, zero is one that Save does not store,
// and below zero is one that is stored but has no timer.
struct Registered {
    OfferInfoType type;
    OfferType kind;
    EProductName product;
    int hours;
};

// STARTERPACK_50 is of kind ADSFREEPACK, so it shares the stored slot of the ads-free offers, and
// saving one overwrites the other. Each type used in the rolling orders needs a row, since lookups
// with at() throw without it.
constexpr Registered TABLE[] = {
    {ADSFREEPACK_0, OfferType::ADSFREEPACK, s7adsfreepack, -1},
    {ADSFREEPACK_15, OfferType::ADSFREEPACK, s7adsfreepackoff15, 5},
    {ADSFREEPACK_30, OfferType::ADSFREEPACK, s7adsfreepackoff30, 8},
    {STARTERPACK_50, OfferType::ADSFREEPACK, s7starterpacktd, 5},
    {PREMIUM_0, OfferType::PREMIUM, s7premiumpro, 0},
    {PREMIUM_10, OfferType::PREMIUM, s7premiumprooff10, 8},
    {PREMIUM_20, OfferType::PREMIUM, s7premiumprooff20, 8},
    {VIPSUBSCRIPTIONPACK_0, OfferType::VIPSUBSCRIPTIONPACK, s7allinoneweek, 0},
    {JEWEL_20, OfferType::JEWEL, s7gem75off20, 5},
    {JEWEL_30, OfferType::JEWEL, s7gem350off40, 5},
    {JEWEL_40, OfferType::JEWEL, s7gem150off30, 5},
    {JEWEL_50, OfferType::JEWEL, s7gem330off50, 5},
    {DRAW_JUNIOR, OfferType::DRAW, s9charpackj, 6},
    {DRAW_SENIOR, OfferType::DRAW, s9charpacks, 24},
    {DRAW_JUNIOR_30, OfferType::DRAW, s9charpackj30p, 6},
    {DRAW_SENIOR_50, OfferType::DRAW, s9charpacks30p, 24},
};

// Stored indexes point into these two arrays, so inserting or moving entries changes which offer a
// returning player sees next.
constexpr std::array ROLLING_ORDER{PREMIUM_10, PREMIUM_20, JEWEL_20, JEWEL_40, JEWEL_30, JEWEL_50};
constexpr std::array ROLLING_DRAW_ORDER{DRAW_JUNIOR, DRAW_SENIOR, DRAW_JUNIOR_30, DRAW_SENIOR_50};

// These strings are the names under which progress is stored. Changing one makes the game forget
// what was already offered.
constexpr const char* OFFERED_ADS_FREE = "Offered_AdsFree";
constexpr const char* OFFERED_ADS_FREE_15 = "Offered_AdsFree15";
constexpr const char* OFFERED_ADS_FREE_30 = "Offered_ADSFREEPACK_30";
constexpr const char* OFFERED_STARTER_PACK = "Offered_StarterPack";
constexpr const char* OFFERED_DRAW_JUNIOR_30 = "Offered_DrawJuniorPack_30";
constexpr const char* OFFERED_DRAW_SENIOR_50 = "Offered_DrawSeniorPack_50";
constexpr const char* ROLLING_ORDER_KEY = "Offer_RollingOrder_Index";
constexpr const char* ROLLING_DRAW_ORDER_KEY = "Offer_RollingDrawOrder_Index";
constexpr const char* DRAW_PACK_KEY = "Offer_DrawPack_Purchase";
// Draw offers have their own timer id, so that DrawOfferCheck and SetDrawPackCount can stop their
// timer without touching those of other offers.
constexpr const char* TIMER_ID = "OfferTween";
constexpr const char* DRAW_TIMER_ID = "DrawOfferTween";

struct State {
    bool isInit = false;
    // offerInfos is the full table by type; currentOffers holds copies of the rows that are
    // running now.
    std::map<OfferInfoType, OfferInfo> offerInfos, currentOffers;
    int currentRollingOrder = 0, currentRollingDrawOrder = 0;
    bool waitRollingDraw = false, isShowAtAppOpen = false, isWaitingRestoreReadyForRefresh = false;
    // A draw offer was asked for while another offer waited for its turn.
    bool isDrawAskedMeanwhile = false;
    // Set once by Init and compared with the day stored beside an offer.
    int elapsedDay = 0;
};

State& The() { return PerRun<State>(); }

// One slot per kind, made of three keys: for JEWEL they are CurrentOffer_JEWEL, the same with
// _StartTime, and the same with _StartTime_Day.
std::string KindKey(OfferType kind) { return Format("CurrentOffer_{0}", EnumName(kind)); }
std::string StartTimeKey(OfferType kind) { return KindKey(kind) + "_StartTime"; }
std::string StartDayKey(OfferType kind) { return KindKey(kind) + "_StartTime_Day"; }

// Goes by the enumerator's name, so a new type with DRAW in its name is treated as a draw offer
// everywhere.
bool IsDraw(OfferInfoType type) { return EnumName(type).find("DRAW") != std::string_view::npos; }
bool IsSeniorDraw(OfferInfoType type) { return type == DRAW_SENIOR || type == DRAW_SENIOR_50; }
bool IsJuniorDraw(OfferInfoType type) { return type == DRAW_JUNIOR || type == DRAW_JUNIOR_30; }
bool IsStaffRoomVariant() { return Game().Switches().abStaffRoom == RemoteSwitches::DRAWN_STAFF; }

// A maximum below 1 means no limit. Types that are neither junior nor senior draws never reach
// one.
bool ReachedPackLimit(OfferInfoType type, int count) {
    return (IsJuniorDraw(type) && DrawJuniorPackMaxCount > 0 && count >= DrawJuniorPackMaxCount) ||
           (IsSeniorDraw(type) && DrawSeniorPackMaxCount >= 1 && count >= DrawSeniorPackMaxCount);
}

std::optional<DateTime> StartTime(OfferType kind) {
    return DateTime::ParseExact(Preferences::GetString(StartTimeKey(kind)), FORMAT_FOR_DATETIME);
}

// Durations are in seconds: a 5 hour offer has 18000, so one started at 10:00 is over just after
// 15:00.
bool IsOver(const OfferInfo& info, DateTime start) { return start.AddSeconds(info.durationTime) < DateTime::Now(); }

void DeleteKeys(OfferType kind) {
    for (const std::string& key : {KindKey(kind), StartTimeKey(kind), StartDayKey(kind)}) Preferences::DeleteKey(key);
}

// Puts a stored offer back without touching its start time, so the remaining time goes on. Save
// would start it anew.
void RunAgain(OfferInfoType type) { The().currentOffers[type] = The().offerInfos.at(type); }

void RegisterOfferInfo() {
    State& state = The();
    state.offerInfos.clear();
    for (const Registered& row : TABLE) {
        // A development build gives every row the same duration, including those whose hours are
        // zero or negative.
        const int seconds = BuildSetting::IS_DEV ? DEV_DURATION_SECONDS : row.hours * SECONDS_PER_HOUR;
        state.offerInfos[row.type] = {row.kind, row.product, seconds};
    }
}

// The running offer of a kind, read back. Nothing when the stored name is no registered offer.
std::optional<std::optional<OfferInfoType>> StoredOffer(OfferType kind) {
    // Whenever the outer value is present the inner one is too, because a name that does not parse
    // has already returned. That is what lets callers read **stored.
    const std::optional<OfferInfoType> type = ParseEnum<OfferInfoType>(Preferences::GetString(KindKey(kind)));
    if (!type || !The().offerInfos.contains(*type)) return std::nullopt;
    return std::optional(type);
}

// An offer stored on day 2 is no longer valid on day 3, even with hours left. This check must come
// before *StartTime(kind) is read, as it also proves that the start time could be parsed.
bool IsValid(OfferType kind) {
    return Preferences::GetInt(StartDayKey(kind)) == The().elapsedDay && StartTime(kind).has_value();
}

// False when the rest of the loading is to be skipped.
bool LoadAdsFree() {
    const OfferType kind = OfferType::ADSFREEPACK;
    if (!Preferences::HasKey(KindKey(kind))) return true;
    const auto stored = StoredOffer(kind);
    // An unknown name gives up the whole load: Load then reads neither the later kinds nor the
    // rolling index.
    if (!stored) return Preferences::DeleteKey(KindKey(kind)), false;
    const OfferInfoType type = **stored;
    const OfferInfo& info = The().offerInfos.at(type);
    if (!IsValid(kind)) {
        Preferences::DeleteKey(KindKey(kind));
    } else if (info.durationTime < 0) {
        // The untimed ads-free offer comes back on the same day until the 15 offer has been asked
        // for; from then on it is dropped.
        Preferences::GetBool(OFFERED_ADS_FREE_15) ? Preferences::DeleteKey(KindKey(kind)) : RunAgain(type);
    } else if (IsOver(info, *StartTime(kind))) {
        Preferences::DeleteKey(KindKey(kind));
        // The starter pack takes over on day 0 without a popup; InitCurrentOffer opens its button
        // later. The old key is deleted before Save because both offers use the same slot, and the
        // other order would erase the new one.
        if (The().elapsedDay == 0 && !Preferences::GetBool(OFFERED_STARTER_PACK)) {
            Save(STARTERPACK_50);
            Preferences::SetBool(OFFERED_STARTER_PACK, true);
        }
    } else {
        RunAgain(type);
    }
    return true;
}

bool LoadPremium() {
    const OfferType kind = OfferType::PREMIUM;
    if (!Preferences::HasKey(KindKey(kind))) return true;
    const auto stored = StoredOffer(kind);
    if (!stored) return Preferences::DeleteKey(KindKey(kind)), false;
    const OfferInfoType type = **stored;
    if (!IsValid(kind)) {
        Preferences::DeleteKey(KindKey(kind));
    } else if (IsOver(The().offerInfos.at(type), *StartTime(kind))) {
        Preferences::DeleteKey(KindKey(kind));
        // On day 1 an expired premium offer is followed by ADSFREEPACK_30. It goes into the slot
        // of the ads-free kind, which LoadAdsFree has already read by now.
        if (The().elapsedDay == 1 && !Preferences::GetBool(OFFERED_ADS_FREE_30)) {
            Save(ADSFREEPACK_30);
            Preferences::SetBool(OFFERED_ADS_FREE_30, true);
        }
    } else {
        RunAgain(type);
    }
    return true;
}

// The jewel offers were once called tickets.
void CopyTicketKeys() {
    if (!Preferences::HasKey("CurrentOffer_TICKET")) return;
    std::string name = Preferences::GetString("CurrentOffer_TICKET");
    // A stored TICKET_20 becomes JEWEL_20; 6 is the length of the word replaced.
    if (const size_t at = name.find("TICKET"); at != std::string::npos) name.replace(at, 6, "JEWEL");
    Preferences::SetString(KindKey(OfferType::JEWEL), name);
    Preferences::SetInt(StartDayKey(OfferType::JEWEL), Preferences::GetInt("CurrentOffer_TICKET_StartTime_Day"));
    Preferences::SetString(StartTimeKey(OfferType::JEWEL), Preferences::GetString("CurrentOffer_TICKET_StartTime"));
}

bool LoadJewel() {
    const OfferType kind = OfferType::JEWEL;
    if (!Preferences::HasKey(KindKey(kind))) return true;
    const auto stored = StoredOffer(kind);
    if (!stored) return Preferences::DeleteKey(KindKey(kind)), false;
    // The validity test comes first because it guards the dereference of the start time. An
    // expired jewel offer has no successor.
    if (IsValid(kind) && !IsOver(The().offerInfos.at(**stored), *StartTime(kind)))
        RunAgain(**stored);
    else
        Preferences::DeleteKey(KindKey(kind));
    return true;
}

// Needs the table and the day to be set. The ticket keys are copied before LoadJewel so that it
// finds them under the new names.
void Load() {
    The().currentOffers.clear();
    if (!LoadAdsFree() || !LoadPremium()) return;
    CopyTicketKeys();
    if (!LoadJewel()) return;
    The().currentRollingOrder = Preferences::GetInt(ROLLING_ORDER_KEY);
}

void LoadDrawOffer() {
    const OfferType kind = OfferType::DRAW;
    // Outside the drawn-staff variant both the stored offer and the place in the rolling order are
    // dropped, so a later return to it begins at the first draw offer.
    if (!IsStaffRoomVariant()) {
        Preferences::DeleteKey(KindKey(kind));
        Preferences::DeleteKey(ROLLING_DRAW_ORDER_KEY);
        return;
    }
    The().currentRollingDrawOrder = Preferences::GetInt(ROLLING_DRAW_ORDER_KEY);
    if (const auto stored = StoredOffer(kind); stored && *stored) {
        const std::optional<DateTime> start = StartTime(kind);
        // The stored day is not compared here, unlike for the other kinds, so a 24 hour draw offer
        // can run on into the next day.
        if (start && !IsOver(The().offerInfos.at(**stored), *start) && !ReachedPackLimit(**stored, DrawPackCount()))
            return RunAgain(**stored);
    }
    Preferences::DeleteKey(KindKey(kind));
    // OfferHrRoom does nothing while isInit is false, as it still is here, and nothing while the
    // kind's key exists. Hence the delay, and the deletion just before.
    Common::Helper::CheckPlayTime(HR_ROOM_DELAY, {&Hud(), OfferHrRoom});
}

// A starter pack counts as owning the ads-free kind. Jewel and draw offers are never owned, so
// they can come again after a purchase.
bool IsKindOwned(OfferType kind) {
    switch (kind) {
        case OfferType::VIPSUBSCRIPTIONPACK: return IsPurchasedVIP();
        case OfferType::PREMIUM: return IsPurchasedPremium();
        case OfferType::ADSFREEPACK: return IsPurchasedAds() || IsPurchasedStarterPack();
        default: return false;
    }
}

void OpenButton(EProductName product) { Hud().Offers().OpenOfferButton(EnumName(product)); }
void CloseButton(EProductName product) { Hud().Offers().CloseOfferButton(EnumName(product)); }

// Declared ahead because the calls form a circle: a timer ends an offer, the end opens the next,
// and that one starts a timer.
void EndPeriod(OfferInfoType type);
void ExitDraw(OfferInfoType type, float delay);
void Exit(OfferInfoType type);

// Zero or negative seconds start no timer, which is how untimed offers stay open.
void FlowTime(OfferInfoType type, double seconds) {
    if (seconds <= 0) return;
    const bool isDraw = IsDraw(type);
    Tweens::After(&Hud().Offers(), static_cast<float>(seconds), [type, isDraw] {
        if (isDraw) return ExitDraw(type, DRAW_EXIT_DELAY);
        Exit(type);
    }).Id(isDraw ? DRAW_TIMER_ID : TIMER_ID);
}

void InitCurrentOffer() {
    for (const auto& [type, info] : std::map(The().currentOffers)) {
        // The two kinds are excluded by name because IsKindOwned is false for them and would let
        // their buttons open.
        if (info.offerType != OfferType::JEWEL && info.offerType != OfferType::DRAW && !IsKindOwned(info.offerType))
            OpenButton(info.productName);
        // For the untimed ads-free offer the duration is -3600, so the result is negative and
        // FlowTime ignores it.
        if (const std::optional<DateTime> start = StartTime(info.offerType))
            FlowTime(type, (start->AddSeconds(info.durationTime) - DateTime::Now()).TotalSeconds());
    }
}

void CloseOfferButtonsAfterRestoreReady() {
    State& state = The();
    // The exchange lets the work run once, however often the event is raised. It closes the
    // buttons that Init opened before ownership was known.
    if (!std::exchange(state.isWaitingRestoreReadyForRefresh, false)) return;
    InAppPurchases().OnRestoreReady.Remove(&Hud());
    if (!state.isInit) return;
    for (const auto& [type, info] : std::map(state.currentOffers))
        if (IsKindOwned(info.offerType)) CloseButton(info.productName);
}

void Exit(OfferInfoType type) {
    if (!IsRunning(type)) return;
    // The kind has to be read before ExitOffer erases the entry.
    const OfferType kind = The().currentOffers.at(type).offerType;
    ExitOffer(type);
    DeleteKeys(kind);
    EndPeriod(type);
}

// Both the timer and the purchase limit can end a draw offer; the check below turns the second
// call into nothing. The keys go before EndPeriod, since OfferHrRoom opens no new draw offer while
// they exist.
void ExitDraw(OfferInfoType type, float delay) {
    if (!IsRunning(type)) return;
    const OfferType kind = The().currentOffers.at(type).offerType;
    ExitOffer(type);
    DeleteKeys(kind);
    if (delay == 0) return EndPeriod(type);
    Common::Helper::CheckPlayTime(delay, {&Hud(), [type] { EndPeriod(type); }});
}

// Links one offer to the next. On day 0 the end of ADSFREEPACK_15 leads OpenAds to the starter
// pack, and on day 1 the end of PREMIUM_10 leads to ADSFREEPACK_30, unless the kind is already
// owned.
void EndPeriod(OfferInfoType type) {
    const int day = The().elapsedDay;
    if ((day == 0 && type == ADSFREEPACK_15) || (day == 1 && type == PREMIUM_10)) return Open(OfferType::ADSFREEPACK);
    if (IsStaffRoomVariant() && IsDraw(type)) OfferHrRoom();
}

bool AnyDrawRunning() {
    return std::ranges::any_of(The().currentOffers, [](const auto& entry) { return IsDraw(entry.first); });
}

void OpenPopupUI(OfferInfoType type) {
    if (IsDraw(type)) {
        // A new draw offer starts with no packs counted. An offer resumed by RunAgain does not
        // pass here and keeps its count.
        SetDrawPackCount(0);
        OpenButton(The().offerInfos.at(type).productName);
    }
    if (const auto popup = OfferPopups::PopupOf(The().offerInfos.at(type).productName))
        Hud().Offers().OpenPopupOffer(*popup);
}

// Call it only after waitRollingDraw is false; otherwise RollingDrawPopup would just note the
// request again.
void OfferHrRoomIfAskedMeanwhile() {
    if (std::exchange(The().isDrawAskedMeanwhile, false)) OfferHrRoom();
}

Routine OpenPopupWait(OfferInfoType type) {
    State& state = The();
    // Set for every waiting offer, not only for draws, so that a draw request made meanwhile is
    // remembered instead of started.
    state.waitRollingDraw = true;
    co_await WaitUntil([] { return Time::Scale() == 1; });
    if (InAppPurchases().IsPurchasing()) {
        co_await WaitWhile([] { return InAppPurchases().IsPurchasing(); });
        co_await WaitForSeconds(AFTER_PURCHASE_SECONDS);
    }
    // It comes by itself, so it takes its turn among the offers: one at a time, with a quiet spell between them.
    while (true) {
        co_await WaitUntil([] { return GameCamera().EnableFocus() && Hud().Offers().IsQuiet(); });
        co_await WaitForSeconds(AFTER_FOCUS_SECONDS);
        // With a draw offer running, the waiting one is given up, not postponed.
        if (AnyDrawRunning()) {
            state.waitRollingDraw = false;
            OfferHrRoomIfAskedMeanwhile();
            co_return;
        }
        // Focus is tested again because it may have changed during the short wait, and TakeTurn
        // can refuse; either way the loop waits anew.
        if (GameCamera().EnableFocus() && Hud().Offers().TakeTurn()) break;
    }
    // Saved only now, so the time starts when the offer appears and not when it was asked for.
    // Save leaves an unregistered type out, which the next check catches.
    Save(type);
    if (IsRunning(type)) {
        OpenPopupUI(type);
        FlowTime(type, state.offerInfos.at(type).durationTime);
    }
    state.waitRollingDraw = false;
    OfferHrRoomIfAskedMeanwhile();
}

void OpenPopup(OfferInfoType type) { App::Coroutine(OpenPopupWait(type)); }

// On day 0 successive calls give ADSFREEPACK_0, then ADSFREEPACK_15, then the starter pack; day 1
// gives ADSFREEPACK_30 and later days ADSFREEPACK_0. The flags are set on asking, even though the
// popup may still be waiting.
void OpenAds() {
    if (IsPurchasedAds() || IsPurchasedStarterPack()) return;
    const int day = The().elapsedDay;
    if (day == 1) {
        OpenPopup(ADSFREEPACK_30);
        Preferences::SetBool(OFFERED_ADS_FREE_30, true);
    } else if (day != 0) {
        OpenPopup(ADSFREEPACK_0);
    } else if (!Preferences::GetBool(OFFERED_ADS_FREE)) {
        OpenPopup(ADSFREEPACK_0);
        Preferences::SetBool(OFFERED_ADS_FREE, true);
    } else if (!Preferences::GetBool(OFFERED_ADS_FREE_15)) {
        OpenPopup(ADSFREEPACK_15);
        Preferences::SetBool(OFFERED_ADS_FREE_15, true);
    } else {
        OpenPopup(STARTERPACK_50);
        Preferences::SetBool(OFFERED_STARTER_PACK, true);
    }
}

void RollingPopup() {
    State& state = The();
    if (state.isShowAtAppOpen) return;
    const int count = std::ssize(ROLLING_ORDER);
    int index = state.currentRollingOrder % count;
    // Owners of VIP or premium skip the premium entries: from index 0 the search passes PREMIUM_10
    // and PREMIUM_20 and stops at JEWEL_20, index 2. The step count keeps the loop finite whatever
    // the order holds.
    if (IsPurchasedVIP() || IsPurchasedPremium()) {
        int steps = 0;
        while (steps < count && state.offerInfos.at(ROLLING_ORDER[index]).offerType == OfferType::PREMIUM) {
            index = (index + 1) % count;
            ++steps;
        }
        if (steps == count) return;
    }
    state.currentRollingOrder = index;
    OpenPopup(ROLLING_ORDER[index]);
    // Only the stored index moves on; the one in memory stays at the offer just shown until the
    // next Load. After index 5 the stored value is 0.
    Preferences::SetInt(ROLLING_ORDER_KEY, (index + 1) % count);
}

void OpenRolling() {
    if (IsPurchasedVIP() || IsPurchasedPremium() || The().elapsedDay != 0) return RollingPopup();
    OpenPopup(PREMIUM_0);
}

// Days 0 to 7, then every fifth.
bool CheckMeetCondition(int day) { return day <= LAST_CHAIN_DAY || day % VIP_DAY_STRIDE == 0; }

// Days 8 and 9 fall through to the premium kind, day 10 offers VIP again.
void OpenVIP() {
    if (CheckMeetCondition(The().elapsedDay) && !IsPurchasedVIP()) return OpenPopup(VIPSUBSCRIPTIONPACK_0);
    Open(OfferType::PREMIUM);
    // Set after the call above, since RollingPopup returns at once when it is true. It holds back
    // further rolling offers for this run.
    The().isShowAtAppOpen = true;
}

void RollingDrawPopup() {
    State& state = The();
    if (!IsStaffRoomVariant() || AnyDrawRunning()) return;
    // The wait for a turn can be long, and the chain of draw offers goes on only from the end of the last one: the
    // draw offer is asked for again once the waiting offer has opened.
    if (state.waitRollingDraw) return void(state.isDrawAskedMeanwhile = true);
    const int count = std::ssize(ROLLING_DRAW_ORDER);
    const int index = state.currentRollingDrawOrder % count;
    const OfferInfoType type = ROLLING_DRAW_ORDER[index];
    OpenPopup(type);
    // Both flags describe the latest draw offer only: each new one overwrites them.
    Preferences::SetBool(OFFERED_DRAW_JUNIOR_30, type == DRAW_JUNIOR_30);
    Preferences::SetBool(OFFERED_DRAW_SENIOR_50, type == DRAW_SENIOR_50);
    // The index always points one past the offer last opened, and SetDrawPackCount relies on that
    // to find it.
    state.currentRollingDrawOrder = (index + 1) % count;
    Preferences::SetInt(ROLLING_DRAW_ORDER_KEY, state.currentRollingDrawOrder);
}

void OpenRollingDraw() {
    if (!TutorialManager::IsEnableTutorial(ETutorialType::Draw)) RollingDrawPopup();
}

bool OnceADay(const char* key) {
    // The default of -1 matters on day 0: with 0, a first call would look as if it had already
    // happened.
    if (Preferences::GetInt(key, -1) == The().elapsedDay) return false;
    Preferences::SetInt(key, The().elapsedDay);
    return true;
}

}  // namespace

bool IsPurchasedAds() { return InAppPurchases().OwnsAny(Products::ADS_FREE); }
bool IsPurchasedStarterPack() { return InAppPurchases().OwnsAny(Products::STARTER); }
bool IsPurchasedVIP() {
    return InAppPurchases().OwnsAny(Products::VIP_WEEKLY) || InAppPurchases().OwnsAny(Products::VIP_MONTHLY);
}
bool IsPurchasedPremium() {
    return InAppPurchases().OwnsAny(Products::PREMIUM_PRO) || InAppPurchases().Owns(premiumpackage);
}
bool IsPurchasedBattlePath() { return InAppPurchases().Owns(s7battlepasst1) || InAppPurchases().Owns(s7battlepasst2); }
bool IsPurchased(EProductName product) { return InAppPurchases().Owns(product); }

// The order counts: the day is needed by IsValid, the table by every lookup, and Load clears
// currentOffers, so LoadDrawOffer has to follow it. Timers start once both have loaded.
void Init(int elapsedDay) {
    State& state = The();
    if (state.isInit) return;
    state.elapsedDay = elapsedDay;
    RegisterOfferInfo();
    Load();
    LoadDrawOffer();
    InitCurrentOffer();
    state.isInit = true;
    if (!InAppPurchases().IsOwnershipKnown()) {
        state.isWaitingRestoreReadyForRefresh = true;
        InAppPurchases().OnRestoreReady.Add(&Hud(), CloseOfferButtonsAfterRestoreReady);
    }
}

bool IsInit() { return The().isInit; }
bool isShowAtAppOpen() { return The().isShowAtAppOpen; }

void OfferAtGameStart() {
    if (!IsInit() || The().elapsedDay == 0 || !Game().AdGates().CheckInterstitialTime()) return;
    // OnceADay comes last because it marks the day as used; a closed interstitial gate must not
    // spend it.
    if (OnceADay("OfferAtGameStart_Day_Once")) Open(OfferType::VIPSUBSCRIPTIONPACK);
}

void OfferAfterStartTime() {
    if (!IsInit() || !Game().AdGates().CheckInterstitialTime()) return;
    if (OnceADay("OfferAfterStartTime_Day_Once")) Open(OfferType::PREMIUM);
}

void OfferAfterIntertial() {
    if (IsInit()) Open(OfferType::ADSFREEPACK);
}

void OfferEndSegway() {
    if (IsInit()) Open(OfferType::PREMIUM);
}

void OfferCreateTable(bool isDelay) {
    if (!IsInit()) return;
    if (isDelay) return Open(OfferType::VIPSUBSCRIPTIONPACK);
    if (The().elapsedDay < 1) Open(OfferType::ADSFREEPACK);
}

// An existing key means that a draw offer is still stored, so no second one is opened beside it.
void OfferHrRoom() {
    if (IsStaffRoomVariant() && IsInit() && !Preferences::HasKey(KindKey(OfferType::DRAW))) Open(OfferType::DRAW);
}

void DrawOfferCheck() {
    bool handled = false;
    // Walks a copy, because ExitDraw erases from currentOffers during the loop.
    for (const auto& [type, info] : std::map(The().currentOffers)) {
        if (!IsDraw(type) || !IsStaffRoomVariant()) continue;
        const std::optional<DateTime> start = StartTime(OfferType::DRAW);
        if (!start) continue;
        handled = true;
        const double remaining = (start->AddSeconds(GetOfferTime(type)) - DateTime::Now()).TotalSeconds();
        // The time left is worked out afresh from the stored start, so the old timer must go first
        // or two would run for one offer.
        Tweens::KillId(DRAW_TIMER_ID);
        remaining <= 0 ? ExitDraw(type, DRAW_EXIT_DELAY) : FlowTime(type, remaining);
    }
    if (!handled && IsStaffRoomVariant() && !TutorialManager::IsEnableTutorial(ETutorialType::Draw))
        Common::Helper::CheckPlayTime(DRAW_CHECK_DELAY, {&Hud(), OfferHrRoom});
}

void Open(OfferType kind) {
    switch (kind) {
        case OfferType::ADSFREEPACK: return OpenAds();
        case OfferType::PREMIUM: return OpenRolling();
        case OfferType::VIPSUBSCRIPTIONPACK: return OpenVIP();
        case OfferType::DRAW: return OpenRollingDraw();
        // Jewel offers have no entry of their own; they come through the rolling order.
        default: return;
    }
}

// In seconds, such as 18000 for a 5 hour offer; -1 stands for both unregistered and untimed types.
int GetOfferTime(OfferInfoType type) {
    const OfferInfo* info = InfoOf(type);
    return info && info->durationTime > 0 ? info->durationTime : -1;
}

const OfferInfo* InfoOf(OfferInfoType type) {
    const auto found = The().offerInfos.find(type);
    return found == The().offerInfos.end() ? nullptr : &found->second;
}

bool IsRunning(OfferInfoType type) { return The().currentOffers.contains(type); }

std::optional<OfferInfoType> RunningOfferOf(EProductName product) {
    for (const auto& [type, info] : The().currentOffers)
        if (info.productName == product) return type;
    return std::nullopt;
}

std::optional<DateTime> EndTimeOf(OfferInfoType type) {
    const OfferInfo* info = InfoOf(type);
    if (!info || info->durationTime <= 0 || !IsRunning(type)) return std::nullopt;
    const std::optional<DateTime> start = StartTime(info->offerType);
    return start ? std::optional(start->AddSeconds(info->durationTime)) : std::nullopt;
}

// Ends the offer for this run but leaves its stored keys, so callers that end it for good delete
// those as well. The product name is read before the entry is erased.
void ExitOffer(OfferInfoType type) {
    if (!IsRunning(type)) return;
    if (const auto popup = OfferPopups::PopupOf(The().currentOffers.at(type).productName))
        Hud().Offers().ClosePopup(*popup);
    CloseButton(The().currentOffers.at(type).productName);
    The().currentOffers.erase(type);
}

void Save(OfferInfoType type) {
    const OfferInfo* info = InfoOf(type);
    if (!info) return DebugLogger::LogError(Format("Can't Save _offerInfos isn't exist {0}", EnumName(type)));
    The().currentOffers[type] = *info;
    // An offer with zero duration runs in memory only and is not read back at the next start.
    if (info->durationTime == 0) return;
    Preferences::SetString(KindKey(info->offerType), EnumName(type));
    Preferences::SetInt(StartDayKey(info->offerType), The().elapsedDay);
    Preferences::SetString(StartTimeKey(info->offerType), DateTime::Now().ToString(FORMAT_FOR_DATETIME));
    Preferences::Save();
}

int DrawPackCount() { return Preferences::GetInt(DRAW_PACK_KEY); }

void SetDrawPackCount(int value) {
    Preferences::SetInt(DRAW_PACK_KEY, value);
    // A reset to zero must stop here, before the limit check.
    if (value < 1) return;
    const int count = std::ssize(ROLLING_DRAW_ORDER);
    // Steps back one place; adding count first avoids a negative index. With index 0 it is (0 + 4
    // - 1) % 4 = 3, the last entry.
    const OfferInfoType last = ROLLING_DRAW_ORDER[(The().currentRollingDrawOrder + count - 1) % count];
    if (!ReachedPackLimit(last, value)) return;
    Tweens::KillId(DRAW_TIMER_ID);
    ExitDraw(last, DRAW_EXIT_DELAY);
}

bool DrawJuniorPack30() { return Preferences::GetBool(OFFERED_DRAW_JUNIOR_30); }
bool DrawSeniorPack50() { return Preferences::GetBool(OFFERED_DRAW_SENIOR_50); }

}  // namespace OfferManager

/*
 * Runs two schedules that offer jewels for agreeing to data sharing, one with objects on the floor
 * and one with a popup, and pays for the consent. The floor routine shows one object at a time and
 * counts it in the preferences. The popup routine clears that count when the stored day is no
 * longer today, then decides from the stored popup date whether a popup is due.
 */
#include "features/boosts/data_sharing_offer.h"

#include "app/build_setting.h"
#include "engine/ui/text_label.h"
#include "features/boosts/floor_offers.h"
#include "framework/gameplay/helper.h"
#include "game/session/one_time_flags.h"
#include "game/session/wallet_set.h"
#include "ui/hud/areas/small_popups.h"
#include "ui/hud/ui_manager.h"

namespace DataSharingOffer {

namespace {

// Seconds between two objects on the floor, and before the day's popup.
float brightdataCheckTimer() { return BuildSetting::IS_DEV ? 60 : 240; }
float brightdataFirstCheckTimer() { return BuildSetting::IS_DEV ? 30 : 300; }
constexpr double DAYS_BETWEEN_POPUPS = 3;

constexpr char COUNT_KEY[] = "BrightdataCheckCount";
constexpr char LAST_DATE_KEY[] = "BrightDataLastDate", LAST_POPUP_DATE_KEY[] = "BrightDataLastPopupDate";
constexpr OneTimeFlag STORE_CLOSED{"BrightData_StoreClose"}, POPUP_SUPPRESSED{"BrightDataPermissionPopupOpen"},
    POPUP_REQUESTED{"BrightDataPermissionOfferPopupOpen"};

void StoreNow(std::string_view key) { Preferences::SetString(key, DateTime::Now().ToString(DateTime::STORED_STYLE)); }

// A missing key is first written with the present time, so the first read counts as today and
// day-based work waits for a later day. Text that cannot be parsed also gives now, but stays
// stored.
DateTime StoredDate(std::string_view key) {
    if (!Preferences::HasKey(key)) StoreNow(key);
    return DateTime::Parse(Preferences::GetString(key)).value_or(DateTime::Now());
}

bool IsToday(DateTime date) { return date.DayOfYear() == DateTime::Now().DayOfYear(); }

}  // namespace

int BrightdataCheckCount() { return Preferences::GetInt(COUNT_KEY); }

DateTime BrightDataLastPopupDate() { return StoredDate(LAST_POPUP_DATE_KEY); }

// The popup's date moves from its stored value, so calls add up: three of them carry a popup shown
// an hour ago past the three-day gap.
void MoveDatesBackADay() {
    const DateTime lastPopup = BrightDataLastPopupDate();
    Preferences::SetString(LAST_DATE_KEY, DateTime::Now().AddDays(-1).ToString(DateTime::STORED_STYLE));
    Preferences::SetString(LAST_POPUP_DATE_KEY, lastPopup.AddDays(-1).ToString(DateTime::STORED_STYLE));
    Preferences::SetInt(COUNT_KEY, 0);
    STORE_CLOSED.Set(false);
}

Routine BrightDataAreaCheck(bool isFirst) {
    do {
        while (Game().isLoading) co_await NextFrame();
        // Only the first pass of a routine started with true skips the wait; the exchange clears
        // the flag for later passes.
        if (!std::exchange(isFirst, false)) co_await WaitForSeconds(brightdataCheckTimer());
        if (const Ref<FloorOffer> offer = FloorOffers::OfDataSharing().HideAndPick()) {
            // Counted on showing, not on an answer, so an ignored object uses up one of the day's
            // three. A pass that finds no place counts nothing.
            Preferences::SetInt(COUNT_KEY, BrightdataCheckCount() + 1);
            offer->gameObject->SetActive(true);
            while (offer && offer->IsShown()) co_await NextFrame();
        }
    } while (!OneTimeFlags::BrightDataAgreeFirst.IsSet() && BrightdataCheckCount() < BRIGHTDATA_CHECK_COUNT);
}

Routine BrightDataNextDayPopupCoroutine() {
    if (!IsToday(StoredDate(LAST_DATE_KEY))) {
        Preferences::SetInt(COUNT_KEY, 0);
        STORE_CLOSED.Set(false);
    }
    const DateTime lastPopup = BrightDataLastPopupDate();
    // The gap applies only once a popup has been requested: one shown two days ago gives 2 < 3 and
    // waits.
    const bool isTooSoon = POPUP_REQUESTED.IsSet() && (DateTime::Now() - lastPopup).TotalDays() < DAYS_BETWEEN_POPUPS;
    if (IsToday(lastPopup) || isTooSoon) co_return;

    if (!POPUP_SUPPRESSED.IsSet()) {
        co_await WaitForSeconds(brightdataFirstCheckTimer());
        Hud().Notices().BrightDataPermissionPopupOpen(EOfferId::br_popup, false);
        POPUP_REQUESTED.Set();
        StoreNow(LAST_POPUP_DATE_KEY);
    }
    StoreNow(LAST_DATE_KEY);
}

void GetBrightDataReward(const Ref<Transform>& rewardTransform) {
    if (OneTimeFlags::BrightDataAgreeFirst.IsSet()) return;
    // Set before the payment, so a later call returns above without paying.
    OneTimeFlags::BrightDataAgreeFirst.Set();
    Hud().jewelBox->SetActive(true);
    Game().Wallets().AddJewel(WalletSet::BRIGHT_DATA_JEWEL_COUNT);
    Helper::CurrencyEffectorPlay(Hud().jewelEffector,
                                 {.count = WalletSet::BRIGHT_DATA_JEWEL_COUNT, .spreadOrigin = rewardTransform});
}

}  // namespace DataSharingOffer

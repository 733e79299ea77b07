/*
 * Opens and closes the popups that advertise packs, driven by one table whose rows tie a popup
 * kind to its product, its analytics flag and its side effects. Openers such as OpenPopup ask
 * MayOpen and then call Show, which sets the flag and hands the popup on; ClosePopup reads the
 * same row to undo it. Update watches the screen and keeps the quiet spell, which IsQuiet and
 * TakeTurn consult before an offer comes by itself. OpenOfferButton and CloseOfferButton change
 * the HUD button and the shop slot of a product together.
 */
#include "ui/hud/areas/offer_popups.h"

#include "engine/io/preferences.h"
#include "features/progression/tutorial_manager.h"
#include "features/shop/entitlements.h"
#include "features/shop/offer_manager.h"
#include "features/shop/purchase_layer.h"
#include "features/shop/vip_pack_subscription_helper.h"
#include "features/shop/vip_pack_subscription_popup_view.h"
#include "game/session/one_time_flags.h"
#include "services/analytics/analytics_helper.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/areas/offer_button_view.h"
#include "ui/hud/areas/store_view.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "world/player/camera/follow_camera.h"

namespace {

using enum EProductName;
using AnalyticsHelper::OfferFlags;
using K = EPopupView;
using O = EOfferId;

constexpr float VIP_POPUP_DELAY = 2.5f;
// When the quiet spell ends, in UTC, for the next launch.
constexpr const char* QUIET_UNTIL_KEY = "Offer_QuietUntil";

// One popup of a pack, and what opening and closing it does besides.
struct OfferPopup {
    EPopupView kind;
    EProductName product;
    EOfferId offerId = O::None;
    // Null in the NOADS row, for which Show then sets no flag and sends no analytics event.
    bool OfferFlags::* flag = nullptr;
    // None opens while a premium package is owned.
    bool needsNoPremium = false;
    // On closing, the offer's HUD button comes back so that the offer can be reopened while it lasts.
    bool closeShowsButton = false;
    // The four draw rows turn this off; the rest keep the default.
    bool closeShowsShopButton = true;
    // Brings the HUD button as the popup opens rather than when it closes; only JEWEL150_40PERCENT
    // sets it.
    bool opensButton = false;
    bool switchesCounters = false;
};

// clang-format off
constexpr OfferPopup POPUPS[] = {
    {K::PREMIUM, s7premiumpro, O::PremiumPro, &OfferFlags::IsPremiumProOffering, true},
    {K::PREMIUM_10PERCENT, s7premiumprooff10, O::PremiumPro10, &OfferFlags::IsPremiumPro10Offering, true, true},
    {K::PREMIUM_20PERCENT, s7premiumprooff20, O::PremiumPro20, &OfferFlags::IsPremiumPro20Offering, true, true},
    {K::STARTERPACK_TIMEDEAL, s7starterpacktd, O::STARTERPACK_TIMEDEAL, &OfferFlags::IsTimeDealOffering, false, true,
     true, false, true},
    {K::VIPSUBSCRIPTIONPACK, s7allinoneweek, O::VIP, &OfferFlags::IsVIPOffering, false, true},
    {K::ADSFREEPACK, s7adsfreepack, O::Ads, &OfferFlags::IsAdsOffering, false, true},
    {K::ADSFREEPACK_15PERCENT, s7adsfreepackoff15, O::Ads15, &OfferFlags::IsAds15Offering, false, true},
    {K::ADSFREEPACK_30PERCENT, s7adsfreepackoff30, O::Ads30, &OfferFlags::IsAds30Offering, false, true},
    {K::JEWEL25, s7gem25, O::Jewel25, &OfferFlags::IsJewelOffering},
    {K::JEWEL75_20PERCENT, s7gem75off20, O::Jewel20Off75, &OfferFlags::IsJewel20Offering, false, true},
    {K::JEWEL350_30PERCENT, s7gem350off40, O::Jewel30Off350, &OfferFlags::IsJewel30Offering, false, true},
    {K::JEWEL150_40PERCENT, s7gem150off30, O::Jewel40Off150, &OfferFlags::IsJewel40Offering, false, true, true, true},
    {K::JEWEL330_50PERCENT, s7gem330off50, O::Jewel50Off330, &OfferFlags::IsJewel50Offering, false, true},
    {K::DRAW_JUNIOR, s9charpackj, O::Draw_Junior, &OfferFlags::IsJuniorPackOffering, false, true, false},
    {K::DRAW_JUNIOR30, s9charpackj30p, O::Draw_Junior30, &OfferFlags::IsJuniorPackOffering, false, true, false},
    {K::DRAW_SENIOR, s9charpacks, O::Draw_Senior, &OfferFlags::IsSeniorPackOffering, false, true, false},
    {K::DRAW_SENIOR50, s9charpacks30p, O::Draw_Senior30, &OfferFlags::IsSeniorPackOffering, false, true, false},
    {K::NOADS, noads},
};
// clang-format on

const OfferPopup* RowOf(EPopupView kind) {
    for (const OfferPopup& row : POPUPS)
        if (row.kind == kind) return &row;
    // Kinds such as STAFF_PACK_1 have no row, so a caller must test for null or have asked MayOpen
    // first.
    return nullptr;
}

// Points into the shared analytics flags, so a write through it is seen there at once. The two
// junior rows name the same flag, as do the two senior ones, so closing either popup of such a
// pair clears it for both.
bool* FlagOf(const OfferPopup& row) { return row.flag ? &(AnalyticsHelper::Offering().*row.flag) : nullptr; }

// The VIP popup is opened outside the popup layer, so the layer cannot answer for it and its
// helper is asked as well.
bool IsAnyOfferShown() {
    return VIPPackSubscriptionHelper::IsPopupShown() ||
           std::ranges::any_of(POPUPS, [](const OfferPopup& row) { return Hud().Popups().IsActiveType(row.kind); });
}

// A tutorial that leads, or waits to, keeps an offer away as well as one that shows.
bool IsHeldBack() { return TutorialManager::IsPlaying() || TutorialManager::WaitingCount() > 0 || IsAnyOfferShown(); }

}  // namespace

OfferPopups& UIManager::Offers() { return Area<OfferPopups>(); }

void OfferPopups::Awake() {
    // What the last run left of the spell; a clock put back leaves no more than a whole one.
    const auto until = DateTime::ParseExact(Preferences::GetString(QUIET_UNTIL_KEY), DateTime::STORED_STYLE);
    // With 45 seconds left this gives 45. An end already past gives a negative number, which the
    // clamp makes 0, and a clock put back an hour gives 3645, which it cuts to 120. Text that does
    // not parse counts as no spell.
    const double left = until ? (*until - DateTime::UtcNow()).TotalSeconds() : 0;
    _quietUntil = Time::Now() + std::clamp(left, 0.0, QUIET_SECONDS);
}

void OfferPopups::Update() {
    const bool isOfferShown = IsAnyOfferShown();
    // While an offer shows, the end moves on in memory only; storage is written just once, in the
    // frame that finds the offer gone.
    if (isOfferShown) _quietUntil = Time::Now() + QUIET_SECONDS;
    // The spell runs from when the offer leaves the screen.
    if (_wasOfferShown && !isOfferShown) BeginQuietSpell();
    // Must come after the comparison above, which needs the value of the previous frame.
    _wasOfferShown = isOfferShown;
}

bool OfferPopups::IsQuiet() const {
    // The screen is asked again through IsHeldBack because an offer opened since the last Update
    // has not moved _quietUntil yet.
    return Time::Now() >= _quietUntil && PlayerAttention::MayOfferByItself() && !IsHeldBack();
}

// A caller that gets true should show its offer straight away: the spell is already spent, and
// nothing here gives it back.
bool OfferPopups::TakeTurn() {
    if (!IsQuiet()) return false;
    BeginQuietSpell();
    return true;
}

void OfferPopups::BeginQuietSpell() {
    // Two clocks are kept: the game's clock serves the checks of this run, and the UTC time lets
    // Awake work out the remainder after a relaunch.
    _quietUntil = Time::Now() + QUIET_SECONDS;
    Preferences::SetString(QUIET_UNTIL_KEY,
                           DateTime::UtcNow().AddSeconds(QUIET_SECONDS).ToString(DateTime::STORED_STYLE));
    Preferences::Save();
}

bool OfferPopups::IsStoreOpen() const { return Hud().Store().IsOpen(); }

void OfferPopups::OpenStoreButtonUI(bool isAnimation) { Hud().Store().OpenStoreButtonUI(isAnimation); }

void OfferPopups::CloseStoreButtonUI() { Hud().Store().CloseStoreButtonUI(); }

std::optional<EPopupView> OfferPopups::PopupOf(EProductName product) {
    // Each product stands in one row. Were one listed twice, only the first row would be found
    // here.
    for (const OfferPopup& row : POPUPS)
        if (row.product == product) return row.kind;
    return std::nullopt;
}

EProductName OfferPopups::ProductOf(EPopupView kind) {
    const OfferPopup* row = RowOf(kind);
    return row ? row->product : EProductName::Unknown;
}

bool OfferPopups::MayOpen(EPopupView kind) const {
    const OfferPopup* row = RowOf(kind);
    // The row is tested first, which also makes a true result the guarantee that Show may
    // dereference it.
    return row && !(row->needsNoPremium && Game().Purchases().hasPremiumPackageAnyOne);
}

void OfferPopups::OpenPopup(EPopupView kind, float delay, bool isStack) {
    if (GameCamera().EnableFocus() && MayOpen(kind)) Show(kind, delay, isStack);
}

void OfferPopups::OpenPopupOffer(EPopupView kind) {
    if (MayOpen(kind)) Show(kind, 0, false, true);
}

void OfferPopups::OpenTimeDealPopupView() {
    if (GameCamera().EnableFocus() && MayOpen(EPopupView::STARTERPACK_TIMEDEAL))
        Show(EPopupView::STARTERPACK_TIMEDEAL, 0, false, true);
}

void OfferPopups::Show(EPopupView kind, float delay, bool isStack, bool byItself) {
    // Relies on the caller having asked MayOpen, since a kind without a row would dereference null
    // here.
    const OfferPopup& row = *RowOf(kind);
    if (bool* flag = FlagOf(row)) {
        *flag = true;
        // The flag and the Seen event go out at the call, before any delay has run.
        AnalyticsHelper::Offer(row.offerId, EInteractionType::Seen, -1);
    }
    // This popup brings its own ways to open, test and hide itself. The delay and isStack
    // arguments do not apply to it; it waits VIP_POPUP_DELAY instead.
    if (kind == EPopupView::VIPSUBSCRIPTIONPACK) {
        Hud().Popups().OpenOutside(VIP_POPUP_DELAY, kind, {this, [] { VIPPackSubscriptionPopupView::Open(); }},
                                   byItself, VIPPackSubscriptionHelper::IsPopupShown,
                                   {this, [] { VIPPackSubscriptionHelper::HidePopupView(); }});
    } else if (byItself && !isStack) {
        // Walked through, it is declined, and its button stays.
        Hud().Popups().OpenByItself(kind, {this, [this, kind] { ClosePopup(kind); }}, delay);
    } else if (delay > 0) {
        Hud().Popups().OpenAfter(delay, kind, 0, isStack);
    } else {
        Hud().Popups().Open(kind, 0, isStack);
    }
    if (row.switchesCounters) Hud().Counters().ActiveCurrencyAtPopup(true);
    // The product travels as its enum name, which OpenOfferButton parses back; a product already
    // purchased is dropped there.
    if (row.opensButton) OpenOfferButton(EnumName(row.product));
}

void OfferPopups::ClosePopup(EPopupView kind) {
    const OfferPopup* row = RowOf(kind);
    // A kind without a row is not closed here; the staff packs have their own closers below.
    if (!row) return;
    if (bool* flag = FlagOf(*row)) *flag = false;
    if (kind != EPopupView::VIPSUBSCRIPTIONPACK) Hud().Popups().Close(kind);
    if (row->switchesCounters) Hud().Counters().ActiveCurrencyAtPopup(false);
    // On day 0 the VIP button stays away after closing; from day 1 it comes back like the others.
    const bool isFirstDay = kind == EPopupView::VIPSUBSCRIPTIONPACK && OneTimeFlags::ElapsedDay() < 1;
    if (row->closeShowsButton && !isFirstDay) OpenOfferButton(EnumName(row->product));
    if (row->closeShowsShopButton) OpenStoreButtonUI(false);
}

void OfferPopups::OpenJewelUI(float popupDelay, bool popupStack) {
    if (!MayOpen(EPopupView::JEWEL25)) return;
    // Stacked, it answers the player's own tap; otherwise it comes by itself.
    if (popupStack) return Show(EPopupView::JEWEL25, popupDelay, popupStack);
    StartRoutine(ComeByItself(EPopupView::JEWEL25, popupDelay));
}

Routine OfferPopups::ComeByItself(EPopupView kind, float delay) {
    // The delay runs first, then the turn is sought. After a wait TakeTurn checks again, because
    // another waiting offer may have taken the turn when both were woken by the same quiet moment.
    co_await WaitForSeconds(delay);
    while (!TakeTurn()) co_await WaitUntil([this] { return IsQuiet(); });
    // The delay is passed as 0 because it has already been waited out above.
    Show(kind, 0, false, true);
}

void OfferPopups::OpenOfferButton(std::string_view product) {
    const std::optional<EProductName> name = ParseEnum<EProductName>(product);
    if (!name || OfferManager::IsPurchased(*name)) return;
    // The shop slot below is updated even when there is no button view.
    if (offerButtonView) offerButtonView->Open(*name);
    Hud().Store().ShowSlotOf(*name);
}

void OfferPopups::CloseOfferButton(std::string_view product) {
    const std::optional<EProductName> name = ParseEnum<EProductName>(product);
    // Ownership is not asked here, unlike on opening, so the button of a pack just bought can
    // still be closed.
    if (!name) return;
    if (offerButtonView) offerButtonView->Close(*name);
    Hud().Store().ShowFullPriceSlotOf(*name);
}

void OfferPopups::CloseStaffPackUs() { Hud().Popups().Close(EPopupView::STAFF_PACK_1); }

void OfferPopups::CloseStaffPackFr() { Hud().Popups().Close(EPopupView::STAFF_PACK_2); }

void OfferPopups::CloseStaffPackUk() { Hud().Popups().Close(EPopupView::STAFF_PACK_3); }

void OfferPopups::OpenNoADSUI() { Hud().Popups().Open(EPopupView::NOADS); }

void OfferPopups::CheckOpenNoADSUI() {
    // While ownership is still unknown nothing opens, so an owner is not offered what he already
    // has.
    if (InAppPurchases().IsOwnershipKnown() && !InAppPurchases().Owns(noads)) OpenNoADSUI();
}

void OfferPopups::OfferAfterIntertial() { OfferManager::OfferAfterIntertial(); }

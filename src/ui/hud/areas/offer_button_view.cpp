/*
 * Shows running offers on a fixed set of buttons, one for each family of products. Open looks a
 * product up in the table, makes it the one its family's button stands for, and sets the badge,
 * tap and time. Products of one family share a button, so the latest opened replaces the one
 * before. A routine rewrites the time of the shown buttons once a second, and Close hides the
 * button of the product's family.
 */
#include "ui/hud/areas/offer_button_view.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "features/shop/offer_manager.h"
#include "framework/gameplay/text_helper.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/hud_button.h"

namespace {

using enum EProductName;
using EFamily = OfferButtonView::EFamily;

constexpr float TICK_SECONDS = 1;

struct Member {
    EProductName product;
    EFamily family;
    int discount;
};

// A product must be listed here for Open to show it. The number is the percentage on the badge,
// and 0 means no badge.
constexpr Member MEMBERS[] = {
    {Sub_Weekly_VipPackage2, EFamily::VIP, 0},   {s7allinoneweek, EFamily::VIP, 0},
    {s7starterpacktd, EFamily::StarterPack, 50}, {s7adsfreepack, EFamily::AdsFree, 0},
    {AdsFreePack, EFamily::AdsFree, 0},          {s7premiumpro, EFamily::Premium, 0},
    {PremiumPro, EFamily::Premium, 0},           {s7adsfreepackoff15, EFamily::AdsFree, 15},
    {off15adsfreepack, EFamily::AdsFree, 15},    {s7adsfreepackoff30, EFamily::AdsFree, 30},
    {off30adsfreepack, EFamily::AdsFree, 30},    {s7premiumprooff10, EFamily::Premium, 10},
    {off10premiumpro, EFamily::Premium, 10},     {s7premiumprooff20, EFamily::Premium, 20},
    {off20premiumpro, EFamily::Premium, 20},     {s7gem75off20, EFamily::Jewel, 20},
    {s7gem350off40, EFamily::Jewel, 40},         {s7gem150off30, EFamily::Jewel, 30},
    {s7gem330off50, EFamily::Jewel, 50},         {s9charpackj, EFamily::DrawJunior, 0},
    {s9charpacks, EFamily::DrawSenior, 0},       {s9charpackj30p, EFamily::DrawJunior, 30},
    {s9charpacks30p, EFamily::DrawSenior, 50},
};

// Null for a product outside the table, which callers take to mean that it has no button.
const Member* MemberOf(EProductName product) {
    for (const Member& member : MEMBERS)
        if (member.product == product) return &member;
    return nullptr;
}

// The family's VIP products all close its button, not only those that open it.
std::optional<EFamily> FamilyToClose(EProductName product) {
    // Asked before the table, since VIP products that are not listed there must close the button
    // too.
    if (Products::IsAmong(product, Products::VIP_WEEKLY) || Products::IsAmong(product, Products::VIP_MONTHLY))
        return EFamily::VIP;
    if (const Member* member = MemberOf(product)) return member->family;
    return std::nullopt;
}

}  // namespace

void OfferButtonView::Start() {
    for (const FamilyButton& family : buttons) family.button->gameObject->SetActive(false);
}

// Whatever hides the side column, as an upgrade's popup does, ends the countdown with it.
void OfferButtonView::OnEnable() { StartRoutine("CountDown", CountDown()); }

void OfferButtonView::Open(EProductName product) {
    const Member* member = MemberOf(product);
    if (!member) return;
    const int index = ToInt(member->family);
    const FamilyButton& family = buttons.at(index);
    // Stored before RefreshTime is called, which finds the offer through it. Opening
    // off15adsfreepack after AdsFreePack puts the 15% offer on the same button.
    _shown.at(index) = product;
    family.discount->SetActive(member->discount > 0);
    family.discountText->SetText(Format("{0}%", member->discount));
    // The button may still carry the tap of the product it showed before, which would open that
    // popup as well.
    family.button->onTap.Clear();
    if (const std::optional<EPopupView> popup = OfferPopups::PopupOf(product))
        family.button->onTap.Add(this, [kind = *popup] { Hud().Offers().OpenPopup(kind); });
    family.button->Show(true);
    // Called after Show, because hidden buttons are skipped; it also saves waiting up to a second
    // for the first time.
    RefreshTime(index);
}

// Works by family: closing AdsFreePack also hides the button while it shows off15adsfreepack.
void OfferButtonView::Close(EProductName product) {
    if (const std::optional<EFamily> family = FamilyToClose(product)) buttons.at(ToInt(*family)).button->Hide();
}

// Empty unless the button is on screen and stands for this very product, not just for another of
// its family.
Ref<HudButton> OfferButtonView::ButtonOf(EProductName product) const {
    const Member* member = MemberOf(product);
    if (!member || _shown.at(ToInt(member->family)) != product) return {};
    const Ref<HudButton> button = buttons.at(ToInt(member->family)).button;
    return button->IsShown() ? button : Ref<HudButton>();
}

// An offer without an end shows no time.
void OfferButtonView::RefreshTime(int index) {
    const FamilyButton& family = buttons.at(index);
    if (!family.button->IsShown() || !family.button->timeText) return;
    const auto offer = OfferManager::RunningOfferOf(_shown.at(index));
    const std::optional<DateTime> end = offer ? OfferManager::EndTimeOf(*offer) : std::nullopt;
    // The label's parent is switched, so what surrounds the time goes with it.
    family.button->timeText->transform->Parent()->gameObject->SetActive(end.has_value());
    if (end) family.button->timeText->SetText(Common::Helper::GetTimerShowDigit(*end - DateTime::Now()));
}

Routine OfferButtonView::CountDown() {
    while (true) {
        for (int index = 0; index < std::ssize(buttons); ++index) RefreshTime(index);
        co_await WaitForSeconds(TICK_SECONDS);
    }
}

// The offline reward, the cleaning robot's charge, and what announces an interstitial.
#include "content/views/hud/hud_parts.h"
#include "ui/hud/areas/cleaner_hud.h"
#include "ui/hud/areas/interstitial_countdown.h"
#include "ui/hud/areas/offline_reward_panel.h"
#include "ui/hud/popups/interstitial_notice.h"

using namespace ui;

namespace {

// The pill lies in the effects' layer, above the panels and popups, at 150 + 190 = 340 from the
// bottom, clear of the banner. It starts hidden, and the area gets the three parts it needs to run
// it: the pill itself, the ring's fill and the number.
void AddCountdown(const HudLayers& hud, InterstitialCountdown& area) {
    const auto pill = Row(hud.effects, 12).Named("AdCountdown").On("Panel").Pad({26, 16, 22, 22}).Hidden();
    pill.At(Align::Bottom, 0, HudLayers::BANNER_HEIGHT + 190);
    PopIn(pill);
    Icon(pill, "Ad", 64);
    Label(pill, Key("AD_BREAK"), HEADING);
    const FillGauge ring = RingGauge(pill, 92, ORANGE, 1);
    area.interstitialReadyUI = pill;
    area.interstitialReadyGauge = ring.fill;
    area.interstitialReadyText = Label(ring.root, "3", NUMBER).At(0, 0);
}

void AddNotice(const HudLayers& hud, InterstitialCountdown& area) {
    // Without a close button, "Continue" below is the one way out that is built here.
    const Popup popup = HostedFrame(hud, EPopupView::INTERSTITIAL, Key("AD_BREAK"), TEAL, {.hasClose = false});
    const Ref<InterstitialNotice> notice = popup.root.Add<InterstitialNotice>();
    for (const char* picture : AD_BREAK_PICTURES) {
        const auto variant = Column(popup.body).Named("Variant").Fill();
        Showpiece(variant, picture);
        notice->variants.push_back(variant);
        // The title's number is read after the push, so it counts from 1: the first picture goes
        // with "IS_POPUP_TITLE1". A picture added to `AD_BREAK_PICTURES` needs a title key with
        // the next number.
        Label(variant, Key(Format("IS_POPUP_TITLE{0}", notice->variants.size())), HEADING);
    }
    Paragraph(popup.body, Key("IS_POPUP_DESC"));
    OnPress(TextButton(popup.body, Key("CURRENCY_REFORM_BTN")).Named("Continue").Width(320), area,
            &InterstitialCountdown::CloseInterstitialPopup);
}

}  // namespace

void AddOfflineReward(const HudLayers& hud) {
    OfflineRewardPanel& area = hud.manager->OfflineReward();
    // The frame has no close button, so the player picks one of three: jewels or an ad for the
    // doubled reward, or the plain "Get". It is not in the popup host, so it starts hidden and the
    // manager keeps its root.
    const Popup popup = PopupFrame(hud.panels, "OfflineReward", Key("World_Map_Desc1"), GREEN, {.hasClose = false});
    hud.manager->offlineRewardUI = popup.root.Hidden();
    Paragraph(popup.body, Key("World_Map_Desc2"));
    area.offlineRewardImage = Showpiece(popup.body, "OfflineRewardMoneyStack_0", 240);
    area.offlineRewardText = Label(popup.body, "0", NUMBER.Sized(72).In(YELLOW)).Named("Amount");

    const auto doubled = PaidChoices(popup.body, area, &OfflineRewardPanel::GetOfflineRewardJewel,
                                     &OfflineRewardPanel::GetOfflineRewardAD);
    // The padding makes room for the "x2" tags, one for each of the two paid choices. They sit at
    // -44 and 240, so 284 apart; if the choices change in width, these numbers have to follow.
    doubled.Pad({0, 22, 0, 0});
    for (const float x : {-44.f, 240.f}) Tag(doubled, "x2").At(x, 36).Turned(-8);

    // The place is kept while the button is hidden, so that the window does not jump.
    const auto get = TextButton(Box(popup.body).Size(260, 92), Key("Get")).Named("Get").Stretch();
    OnPress(get, area, &OfflineRewardPanel::GetOfflineReward);
    area.offlineRewardGetButton = get;
}

void AddCleanerViews(const HudLayers& hud) {
    CleanerHud& area = hud.manager->Cleaning();
    area.button = SideButton(hud.leftIcons, "Cleaner", "Icon/Robot", "Btn_Cream", true);
    OnPress(area.button, area, &CleanerHud::CleanerUIOpen);

    const Popup popup = HostedFrame(hud, EPopupView::CLEANER, Key("CLEANBOT"), TEAL);
    OnPress(popup.close, area, &CleanerHud::CleanerUIClose);
    const auto robot = Showpiece(popup.body, "Icon/Robot", 230, TEAL);
    // The box has no size: it is a point on the robot's picture from which the balloon hangs, so
    // the balloon moves with the robot.
    const auto balloon = Balloon(Box(robot).Size(0, 0).At(185, 20));
    area.cleanerLevelOverBalloonText = Label(balloon, "", HEADING.Sized(28).In(Shade(TEAL, 0.3f)));
    Paragraph(popup.body, Key("CLEANBOT_DESC"));

    const auto charge = CardRow(popup.body);
    const auto gauge = Gauge(charge, TEAL).Grow().Height(48);
    area.cleanerPopupTimeGauge = gauge;
    area.cleanerPopupTimeGaugeText = Label(gauge, "0%", CAPTION).Stretch();
    Icon(charge, "Clock", 48);
    // The width is fixed because the gauge takes what is left of the row: with a width that
    // followed the text, the gauge would change its length as the time goes from "9s" to "10s".
    area.cleanerPopupTimeText = Label(charge, "0s", HEADING.Sized(32)).Width(124);
    PaidChoices(popup.body, area, &CleanerHud::CleanerChargeJewel, &CleanerHud::CleanerChargeAD);
}

// Both views write to the same `InterstitialCountdown`, each to its own part of it, though one
// lies among the effects and the other among the popups.
void AddInterstitialViews(const HudLayers& hud) {
    AddCountdown(hud, hud.manager->Interstitials());
    AddNotice(hud, hud.manager->Interstitials());
}

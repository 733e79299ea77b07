/*
 * Builds the popups that offer boosts to the player, and the side buttons for the worker, price
 * and eating offers, and hands their changing parts to the one `BoostPopups` area.
 * `AddBoostPopups` looks the area up once and passes it to each builder. A popup's builder makes a
 * frame, fills its body from top to bottom, stores in the area the labels and pictures that change
 * later, and binds taps to the area's methods. Figures that are the same for every offer are
 * written here as fixed text. Two builders also hang views on gauges of `BoostGauges`, so those
 * gauges have to exist by then.
 */
#include "content/views/hud/hud_parts.h"
#include "content/world/ad_objects.h"
#include "features/boosts/boost_gauges.h"
#include "features/boosts/boost_object_item.h"
#include "features/boosts/boost_popups.h"
#include "ui/hud/areas/side_column_grid.h"
#include "ui/hud/areas/side_icons.h"

using namespace ui;

namespace {

// In the popups the ad objects' pictures and the single showpieces share this size, so a popup
// with models and one without have the same upper part.
constexpr float PICTURE_SIZE = 250;

// One picture for each model of an ad object, all in the same place.
Ref<BoostObjectItem> Pictures(Parent parent, std::string_view prefix, int count, float size) {
    // The holder carries the list of its pictures, so whoever keeps it can switch models by index.
    // With the prefix "Ride", `boostObject[2]` is the picture "AdObject/Ride2", so there must be a
    // picture for each number below `count`.
    const auto pictures = Make<BoostObjectItem>(parent, "Pictures").Size(size, size).At(0, 0);
    for (int kind = 0; kind < count; ++kind) {
        const auto picture = Icon(pictures, Format("AdObject/{0}{1}", prefix, kind), size).At(0, 0);
        // The pictures lie on one spot, so only model 0 starts visible. Pushing in the order of
        // the loop keeps the index in the list equal to the model's number.
        pictures->boostObject.push_back(kind == 0 ? picture : picture.Hidden());
    }
    return pictures;
}

Ref<BoostObjectItem> Showpieces(Parent parent, std::string_view prefix, int count) {
    const auto place = Box(parent).Size(PICTURE_SIZE, PICTURE_SIZE);
    // The rays come out at 250 * 1.5 = 375, wider than the pictures, so that they show around
    // them.
    Rays(place, PICTURE_SIZE * 1.5f).At(0, 0);
    return Pictures(place, prefix, count, PICTURE_SIZE);
}

// What a boost raises and by how much, as a card. Gives the figure's label.
Ref<TextLabel> Benefit(Parent parent, std::string_view icon, std::string_view nameKey, const Words& figure = "") {
    // The name in the middle grows and takes the free width, which leaves the icon and the figure
    // at the card's two ends. A caller with a fixed figure passes it and drops the label; one
    // whose figure changes passes none and keeps the label to fill it later.
    const auto card = CardRow(parent);
    Icon(card, icon, 64);
    Label(card, Key(nameKey), HEADING.To(Align::Left)).Grow();
    return Label(card, figure, NUMBER.Sized(46).In(GREEN));
}

// Gives the label of the minutes.
Ref<TextLabel> Duration(Parent parent) {
    const auto row = Row(parent, 8);
    Icon(row, "Clock", 52);
    // The number has a label of its own, apart from the translated word after it, so an update
    // sets the number alone. It stays empty until the owner of the returned label fills it.
    const Ref<TextLabel> minutes = Label(row, "", HEADING.Sized(44));
    Label(row, Key("Boost_Timer"), HEADING);
    return minutes;
}

// What stopping on an offer on the floor opens. Its close button shows with its first frame: one who stopped there by
// chance finds his way out at once, where for a second the popup showed him only the jewels and "Free".
Popup FloorFrame(const HudLayers& hud, EPopupView kind, const Words& title, Color band) {
    return HostedFrame(hud, kind, title, band, {.closeComesLater = false});
}

// Serves both ride popups, so the free trial and its extension promise the same. The two "x2" are
// fixed text and not read from the boost: if the ride's effect changes, they have to change here
// too.
Ref<TextLabel> DescribeRide(Parent parent) {
    Showpiece(parent, "Icon/Scooter", PICTURE_SIZE, BLUE);
    Benefit(parent, "Icon/Speed", "Boost_Speed", "x2");
    Benefit(parent, "Icon/Capacity", "Boost_Capacity", "x2");
    return Duration(parent);
}

void AddMoneyPopup(const HudLayers& hud, BoostPopups& area) {
    const Popup popup = FloorFrame(hud, EPopupView::MONEY, Key("Money_Pocket"), GREEN);
    OnPress(popup.close, area, &BoostPopups::MoneyBoostUIClose);
    area.moneyBoostMoneyItemUIKind = Showpieces(popup.body, "Money", MONEY_AD_MODELS);
    // The "0" only holds the place until the area sets the amount.
    area.moneyBoostMoneyText = Label(popup.body, "0", NUMBER.Sized(72).In(YELLOW)).Named("Amount");
    PaidChoices(popup.body, area, &BoostPopups::MoneyBoostJewel, &BoostPopups::MoneyBoostAD);
}

void AddSpeedPopup(const HudLayers& hud, BoostPopups& area) {
    const Popup popup = FloorFrame(hud, EPopupView::MOVESPEED, Key("Speed_Up"), BLUE);
    OnPress(popup.close, area, &BoostPopups::PlayerMoveSpeedBoostUIClose);
    area.playerMoveSpeedItemUIKind = Showpieces(popup.body, "Ride", RIDE_MODELS);
    area.playerMoveSpeedBoostText = Benefit(popup.body, "Icon/Speed", "Boost_Speed");
    area.playerMoveSpeedBoostTimeText = Duration(popup.body);
    PaidChoices(popup.body, area, &BoostPopups::PlayerMoveSpeedBoostJewel, &BoostPopups::PlayerMoveSpeedBoostAD);

    const Ref<Transform> gauge = hud.manager->Area<BoostGauges>().playerMoveSpeedBoostGauge->transform;
    // The ride's models are made a second time, at 52, for the gauge. Both lists have
    // `RIDE_MODELS` entries in the same order, so one model number fits both. The box has no size
    // and only marks the point on the gauge where they sit.
    area.playerMoveSpeedItemIconKind = Pictures(Box(gauge).Size(0, 0).At(34, 40), "Ride", RIDE_MODELS, 52);
}

void AddCapacityPopup(const HudLayers& hud, BoostPopups& area) {
    const Popup popup = FloorFrame(hud, EPopupView::CAPACITY, Key("Capacity_Up"), ORANGE);
    OnPress(popup.close, area, &BoostPopups::PlayerCapacityBoostUIClose);
    // There is one backpack and no choice of models, so the picture is not stored in the area;
    // only the two labels are.
    Showpiece(popup.body, "AdObject/Backpack", PICTURE_SIZE);
    area.playerCapacityBoostText = Benefit(popup.body, "Icon/Capacity", "Boost_Capacity");
    area.playerCapacityBoostTimeText = Duration(popup.body);
    PaidChoices(popup.body, area, &BoostPopups::PlayerCapacityBoostJewel, &BoostPopups::PlayerCapacityBoostAD);
}

void AddScoreRatioPopup(const HudLayers& hud, BoostPopups& area) {
    const Popup popup = FloorFrame(hud, EPopupView::SALES_SCORE_RATIO, Key("SALES_CHALLENGE_TITLE"), PURPLE);
    OnPress(popup.close, area, &BoostPopups::SalesChallengeScoreRatioBoostUIClose);
    Showpiece(popup.body, "Icon/Trophy", PICTURE_SIZE, PURPLE);
    // Every kind of work scores double, so its icon is no one food of one stage.
    Benefit(popup.body, "Star", "SC_SCORE_BUFF", "x2");
    // The doubling is fixed, so the time is the one text of this popup that the area gets.
    area.salesChallengeScoreRatioBoostTimeText = Duration(popup.body);
    PaidChoices(popup.body, area, &BoostPopups::OnSalesChallengeScoreRatioBuffJewel,
                &BoostPopups::OnSalesChallengeScoreRatioBuffAd);
}

void AddRideTrials(const HudLayers& hud, BoostPopups& area) {
    // This one is no `FloorFrame`, so its close button comes a moment later, and it keeps the
    // closing that `HostedFrame` gives it: nothing is bound to it here.
    const Popup free = HostedFrame(hud, EPopupView::SEGWAY, Key("Free_Experience"), BLUE);
    area.segwayFreeExperienceTimeText = DescribeRide(free.body);
    OnPress(TextButton(free.body, Key("Free")).Named("Try").Width(320), area, &BoostPopups::SegwayFreeExperience);

    // A tap on the running trial's gauge offers more of it.
    const Popup paid = PopupFrame(hud.panels, "MoreRide", Key("Speed_Up"), BLUE);
    // This popup stands directly in the panels' layer and has no kind in the host, so it starts
    // hidden and the area keeps its root to show and hide it.
    area.segwayADExperienceUI = paid.root.Hidden();
    area.segwayADCloseButton = paid.close;
    area.segwayADExperienceTimeText = DescribeRide(paid.body);
    OnPress(paid.close, area, &BoostPopups::SegwayADExperienceUIClose);
    PaidChoices(paid.body, area, &BoostPopups::SegwayADExperienceNoAds, &BoostPopups::SegwayADExperienceAD);
    const Ref<Transform> gauge = hud.manager->Area<BoostGauges>().segwayExperienceBoostGauge->transform;
    // The tap area is a child stretched over the gauge, so it covers the gauge whatever its size.
    OnPress(Tappable(Box(gauge, "More").Stretch()), area, &BoostPopups::SegwayADExperienceUIOpen);
}

void AddButtons(const HudLayers& hud, BoostPopups& area) {
    // Each button's plate says what its boost is worth.
    const auto add = [&](std::string name, std::string_view icon, void (BoostPopups::*watch)(),
                         Ref<TextLabel>& infoText) {
        // The last argument asks for the label under the button, which `infoText` then hands to
        // the area through the reference. The button comes hidden, so the area has to show it when
        // its offer starts.
        const auto button = SideButton(hud.rightButtons, std::move(name), icon, "Btn_Blue", true);
        // Lit now and then for a while, it stands apart with the offers.
        hud.manager->Icons().rightGrid->KeepApart(*button.rect);
        Icon(button, "Ad", 46).At(-40, 40);
        OnPress(button, area, watch);
        infoText = button->timeText;
        return button;
    };
    area.workerCapacityBoostADButton =
        add("WorkerCapacityAd", "Offer/WorkerCapacityBuff", &BoostPopups::WorkerCapacityBoostAD,
            area.workerCapacityBoostADButtonInfoText);
    area.workerMoveSpeedBoostADButton =
        add("WorkerSpeedAd", "Offer/WorkerSpeedBuff", &BoostPopups::WorkerMoveSpeedBoostAD,
            area.workerMoveSpeedBoostADButtonInfoText);
    area.playerPriceUpBoostADButton =
        add("PriceUpAd", "Icon/Profit", &BoostPopups::PlayerPriceUpBoostAD, area.playerPriceUpBoostADButtonInfoText);
    area.foodEatSpeedBoostADButton = add("FastEatAd", "Offer/FastEatBuff", &BoostPopups::FoodEatSpeedBoostAD,
                                         area.foodEatSpeedBoostADButtonInfoText);
}

}  // namespace

void AddBoostPopups(const HudLayers& hud) {
    BoostPopups& area = hud.manager->Area<BoostPopups>();
    AddMoneyPopup(hud, area);
    AddSpeedPopup(hud, area);
    AddCapacityPopup(hud, area);
    AddScoreRatioPopup(hud, area);
    AddRideTrials(hud, area);
    AddButtons(hud, area);
}

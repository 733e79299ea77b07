/*
 * Builds six small popups and puts their texts, amounts and buttons into the view components that
 * drive them. Five get a frame from HostedFrame under an EPopupView key, while the jewel guide is
 * laid out by hand and registered under its key directly. AddSmallPopups is the entry; it hands
 * the SmallPopups area to those builders whose buttons call its close methods.
 */
#include "ui/hud/areas/small_popups.h"

#include "content/views/hud/hud_parts.h"
#include "features/boosts/bright_data_tmp_link.h"
#include "ui/hud/popups/consent_popup.h"
#include "ui/hud/popups/exchange_popups.h"
#include "ui/hud/popups/in_app_popup_transition.h"
#include "ui/hud/popups/jewel_guide_view.h"

using namespace ui;

namespace {

constexpr float LARGE_AMOUNT = 60;

void AddTicketExchange(const HudLayers& hud) {
    const Popup popup =
        HostedFrame(hud, EPopupView::TICKET_EXCHANGE, Key("TICKET_EXCHANGE_TITLE"), PURPLE, {.hasClose = false});
    const Ref<TicketExchangePopup> view = popup.root.Add<TicketExchangePopup>();
    Paragraph(popup.body, Key("TICKET_EXCHANGE_DESC"));
    const auto trade = CardRow(popup.body).Gap(28).Height(170);
    view->ticketText = Amount(trade, "Ticket", "0", LARGE_AMOUNT).text;
    // Turned a quarter clockwise, the upward arrow points right, from the tickets to the jewels.
    Icon(trade, "Icon/Up", 56).Turned(-90);
    view->amountText = Amount(trade, "JewelUI", "0", LARGE_AMOUNT).text;
    const auto exchange = TextButton(popup.body, Key("Claim")).Named("Exchange").Width(320);
    OnPress(exchange, *view, &TicketExchangePopup::TicketExchange);
    view->exchangeButton = exchange;
}

void AddTokenChange(const HudLayers& hud) {
    const Popup popup = HostedFrame(hud, EPopupView::TOKEN_CHANGE, Key("EMPTY_TOKEN"), PINK);
    const Ref<TokenChangePopup> view = popup.root.Add<TokenChangePopup>();
    Showpiece(popup.body, "RewardToken1", 220, PINK);
    view->tokenText = Amount(popup.body, "Token", "0", LARGE_AMOUNT).text;
    view->changeButton = CurrencyButton(popup.body, ECurrencyType::Jewel).Named("Buy").Width(320);
}

void AddCurrencyReform(const HudLayers& hud, SmallPopups& area) {
    const Popup popup = HostedFrame(hud, EPopupView::CURRENCY_REFORM, Key("CURRENCY_REFORM_TITLE1"), GREEN,
                                    {.hasClose = false, .popsIn = false});
    // The frame's own pop-in is turned off above because this component is given the window, the
    // three money pictures and the button's group to bring in.
    const Ref<InAppPopupTransition> entrance = popup.root.Add<InAppPopupTransition>();
    entrance->popup = popup.window;
    Label(popup.body, Key("CURRENCY_REFORM_TITLE2"), HEADING);
    const auto wallets = CardRow(popup.body);
    // Pictures are pushed from left to right, so the order of canvasGroups matches what the player
    // sees.
    for (const char* money : {"StackMoney_0_2", "StackMoney_3_2", "StackMoney_6_2"})
        entrance->canvasGroups.push_back(Icon(wallets, money, 150).Group());
    Paragraph(popup.body, Key("CURRENCY_REFORM_DESC"));
    const auto done = TextButton(popup.body, Key("CURRENCY_REFORM_BTN")).Named("Done").Width(320);
    OnPress(done, area, &SmallPopups::CloseCurrencyReformPopup);
    entrance->button = done.Group();
}

void AddConsent(const HudLayers& hud, SmallPopups& area) {
    const Popup popup = HostedFrame(hud, EPopupView::BRIGHTDATA_PERMISSION, Key("BRIGHTDATA_PERMISSION_TITLE"), BLUE);
    OnPress(popup.close, area, &SmallPopups::BrightDataPermissionPopupClose);
    const Ref<ConsentPopup> view = popup.root.Add<ConsentPopup>();
    const auto reward = Column(popup.body).Named("Reward").Fill();
    Paragraph(reward, Key("BRIGHTDATA_PERMISSION_DESC1"), HEADING.Sized(32));
    view->rewardAmount = Amount(reward, "JewelUI", "0", LARGE_AMOUNT).text;
    view->rewardBox = reward;
    // Both paragraphs are made while the list is being built, so DESC2 stands above DESC3.
    for (const auto& text : {Paragraph(popup.body, Key("BRIGHTDATA_PERMISSION_DESC2")),
                             Paragraph(popup.body, Key("BRIGHTDATA_PERMISSION_DESC3"), NOTE)}) {
        // A text that is no raycast target gets no pointer events, and without them the link
        // component could not notice a tap.
        text->raycastTarget = true;
        text.Add<BrightDataTMPLink>();
    }
    OnPress(TextButton(popup.body, Key("AGREE")).Named("Agree").Width(460), area,
            &SmallPopups::BrightDataPermissionPopupClose);
}

void AddPublicWebData(const HudLayers& hud) {
    // The text keys carry the number: DESC1 is the introduction, and 2 to 5 give four rows with a
    // check mark. A further row needs its key and a higher LAST_USE.
    constexpr int FIRST_USE = 2, LAST_USE = 5;
    const Popup popup =
        HostedFrame(hud, EPopupView::BRIGHTDATA_PUBLICWEBDATA, Key("BRIGHTDATA_PUBLICWEBDATA_TITLE"), BLUE);
    Paragraph(popup.body.Gap(12), Key("BRIGHTDATA_PUBLICWEBDATA_DESC1"));
    for (int use = FIRST_USE; use <= LAST_USE; ++use) {
        const auto row = CardRow(popup.body);
        Icon(row, "Icon/Check", 44);
        Label(row, Key(Format("BRIGHTDATA_PUBLICWEBDATA_DESC{0}", use)), BODY.To(Align::Left)).Grow();
    }
}

void AddJewelGuide(const HudLayers& hud, SmallPopups& area) {
    const auto view = Make<JewelGuideView>(hud.popups, "JEWEL_GUIDE").Stretch();
    hud.manager->Popups().Register(EPopupView::JEWEL_GUIDE, view);
    const Ref<Button> anywhere = Tappable(Dim(view, 0.78f).Named("Collect"));
    // A button tints its target graphic when pressed; with none set, the dimmed backdrop keeps its
    // shade under the finger.
    anywhere->targetGraphic = {};
    OnPress(anywhere, area, &SmallPopups::CloseJewelGuideUI);

    const auto band = Row(view).Named("Title").On("Btn_Orange3").Size(560, 116).Pad({36, 4, 36, 14}).At(0, 340);
    Label(band, Key("JEWEL_GUIDE_TITLE"), TITLE.Sized(56));
    view->top = band;
    const auto middle = Column(view, 4).Named("Gift").At(0, 70);
    view->jewel = Showpiece(middle, "RewardJewel0", 280, PINK);
    view->jewelAmount = Label(middle, "0", NUMBER.Sized(80));
    view->middle = middle;

    // Two nested objects: the outer one holds the place 270 below the centre, and the inner one
    // sits at zero within it, so the inner one can be shifted without losing that place.
    const auto bottom = Box(view, "Bottom").At(0, -270);
    const auto note = Column(bottom, 22).Named("Note").At(0, 0);
    const auto card = Row(note, 16).On("Panel").Width(580).Pad({30, 24, 30, 32});
    Icon(card, "Icon/NoAds", 96);
    Paragraph(card, Key("JEWEL_GUIDE_DESC"), BODY.To(Align::Left));
    Label(note, Key("Tap_Close_Reward"), CAPTION.Sized(32));
    view->bottom = bottom;
    view->bottomPivot = note;
    // The curve dips below zero before it rises. A move of 400 scaled by it is 20 backwards at 0.3
    // of the time and the whole 400 at the end.
    view->hideMoveCurve = Curve::Through({{0, 0}, {0.3f, -0.05f}, {1, 1}});
}

}  // namespace

void AddSmallPopups(const HudLayers& hud) {
    SmallPopups& area = hud.manager->Notices();
    AddTicketExchange(hud);
    AddTokenChange(hud);
    AddCurrencyReform(hud, area);
    AddConsent(hud, area);
    AddPublicWebData(hud);
    AddJewelGuide(hud, area);
}

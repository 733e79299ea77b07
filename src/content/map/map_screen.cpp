/*
 * Builds the map's own screen and the HUD buttons that lead to and from it. Widgets are made here
 * and handed to the counters, popups, income and manager objects through their fields, and presses
 * are bound to methods of those objects. What this code hides at the start is left for them to
 * show. AddMapScreen reads the map's counters and popups and AddMapButtons its income, so these
 * must exist before the calls.
 */
#include "content/map/map_layout.h"
#include "content/map/map_parts.h"
#include "content/views/hud/hud_parts.h"
#include "content/views/widgets.h"
#include "game/map/world_map_counters.h"
#include "game/map/world_map_income.h"
#include "game/map/world_map_manager.h"
#include "game/map/world_map_popups.h"
#include "game/session/wallet_set.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/widgets/custome_currency_effector.h"

using namespace ui;

namespace {

constexpr int MAP_ORDER = HudOrder::HUD + 1;
// A pill 36 high is 45 after scaling, so a step of 62 leaves a gap of 17 between two of them.
constexpr float PILL_SCALE = 1.25f, PILL_STEP = 62;

// The logos of a region's restaurants, with a lock over each that is closed.
void AddRegionBar(Parent screen, WorldMapCounters& counters, int region) {
    const auto bar = Row(screen, 6).Named(Format("Region{0}", region)).On("Panel").Pad({18, 8, 18, 16});
    bar.At(Align::Top, -36, -62);
    for (const int stageId : MapLayout::StagesOf(region)) {
        const auto logo = Icon(bar, Format("Stage{0}Logo", stageId), 72);
        // The lock is a child of its logo and moves with it. Locks are added in the order in which
        // regions and their stages are visited, so that order fixes their index.
        counters.stageClosedIcons.push_back(Icon(logo, "StageLockLogo_256", 72).At(0, 0));
    }
    // AddCounters calls this for rising regions, which makes the index in this list the region
    // itself. Only the first bar starts visible.
    counters.stageProgressBar.push_back(region == 0 ? bar : bar.Hidden());
}

void AddCounters(Parent screen, Parent header, WorldMapCounters& counters) {
    for (int region = 0; region < MapLayout::REGION_COUNT; ++region) AddRegionBar(header, counters, region);

    const auto pill = [](Parent parent, std::string name, std::string_view icon, Align corner, float x, float y) {
        const Captioned<Image> counter = CounterPill(parent, icon, "0", {136, 36});
        counter.root.Named(std::move(name)).At(corner, x, y).Scaled(PILL_SCALE);
        return counter;
    };
    const auto money = pill(screen, "Money", "Money_0", Align::TopRight, -98, -44);
    const auto jewel = pill(screen, "Jewel", "JewelUI", Align::TopRight, -98, -44 - PILL_STEP);
    const auto token = pill(screen, "Token", "Token", Align::TopRight, -98, -44 - 2 * PILL_STEP);
    // Placed in the header, unlike the three currencies, so it comes and goes with the region bars
    // and the close button.
    const auto opened = pill(header, "Opened", "MaCafe", Align::Top, -24, -146);
    opened.root.Width(96);
    counters.moneyImage = money.icon;
    counters.itemCountText = money.text;
    // Jewels and tokens start hidden and keep their places: the token pill stays at -168 even
    // while the jewel pill above it is not shown.
    counters.jewelBox = jewel.root.Hidden();
    counters.jewelCountText = jewel.text;
    counters.tokenBox = token.root.Hidden();
    counters.tokenCountText = token.text;
    counters.openStageCountText = opened.text;
    // Each effector is given the icon of its pill, so the pills have to be built first.
    counters.moneyEffector = BuildCurrencyEffector(screen, "MoneyEffector", "Money_0", money.icon);
    counters.jewelEffector = BuildCurrencyEffector(screen, "JewelEffector", "JewelUI", jewel.icon);
    counters.tokenEffector = BuildCurrencyEffector(screen, "TokenEffector", "Token", token.icon);
}

// A popup at the bottom of the screen, which leaves its building in sight. Gives the row that its logo begins.
Widget<RowLayout> AddSheet(Parent screen, WorldMapPopups& popups, WorldMapPopups::Sheet& sheet, std::string name,
                           Color band, Widget<ColumnLayout>& body) {
    const Popup popup = PopupFrame(screen, std::move(name), "", band, {.width = 640});
    // The backdrop is made fully transparent but not removed, because it still catches taps beside
    // the sheet and closes it.
    popup.dim->color.a = 0;
    Tappable(popup.dim)->onClick.Add(&popups, &WorldMapPopups::StagePopupClose);
    OnPress(popup.close, popups, &WorldMapPopups::StagePopupClose);
    // Handed back through the reference so that the caller can add more below the row. The next
    // call with the same variable overwrites it, so a sheet must be filled before another is
    // begun.
    body = popup.body.Gap(14).Pad({30, 16, 30, 36});

    const auto row = Row(body, 18).Fill();
    // The logo is created while this list is evaluated, which makes it the first item in the row,
    // ahead of whatever the caller adds. The order of the values has to match the fields of Sheet.
    sheet = {popup.root.Hidden(), popup.window.Pin(Align::Bottom).rect, popup.title, Icon(row, "", 150)};
    return row;
}

Widget<TextLabel> AddFigure(Parent column, WorldMapPopups& popups, std::string_view captionKey) {
    const auto row = Row(column, 8).On("Well").Fill().Height(66).Pad({16, 4});
    // The caption takes up the spare width, which pushes the icon and the number to the far end of
    // the row.
    Label(row, Key(captionKey), NOTE.To(Align::Left)).Width(80).Grow();
    // Both figures add their icon to the same list, so the popups can reach them together.
    popups.moneyIcons.push_back(Icon(row, "Money_0", 44));
    return Label(row, "0", NUMBER.Sized(34));
}

void AddManagerCard(Parent row, WorldMapPopups& popups) {
    const auto card = Picture(row, "Card").Named("Manager").Size(124, 150);
    // The whole card is the button; the portrait, lock, grade and level lie on it as children.
    OnPress(Tappable(card), popups, &WorldMapPopups::OpenManagerPackPopup);
    popups.stageStaffGradeBackground = card;
    popups.stageStaffThumbnail = Icon(card, "", 112).At(0, 4);
    popups.stageStaffThumbnailDimed = Icon(card, "Lock", 64).At(0, 0);
    popups.stageStaffGrade = Icon(card, "", 44).At(Align::TopLeft, 12, -34);
    Label(card, Key("MANAGER"), CAPTION.Sized(22)).Width(120).At(Align::Top, 0, -4);
    const auto level = Label(card, "", CAPTION).Size(110, 32).At(Align::Bottom, 0, 16);
    // The same label is kept twice, once as text to write and once as an object.
    popups.stageStaffLevelText = level;
    popups.stageStaffLevelObject = level;
}

void AddBonusButtons(Parent body, WorldMapPopups& popups) {
    const auto row = CardRow(body).Named("Bonus").Gap(10).Pad({16, 10, 12, 15});
    // Kept as a whole besides the single buttons, so the offer can be handled as one piece.
    popups.stagePopupOfflinePlusButtons = row;
    Icon(row, "Icon/Up", 48);
    Paragraph(row, Key("World_Map_Boost"), BODY.Sized(26).To(Align::Left)).Height(76);

    const auto price = [&](ECurrencyType currency, int amount, float width) {
        const auto button = CurrencyButton(row, currency, amount).Named(EnumName(currency)).Size(width, 84);
        // Bound to the payment and not to the press, so the boost follows only when the button
        // reports that it was paid. The ad button below has no price and is bound to its press,
        // with a method of its own.
        button->onPaid.Add(&popups, &WorldMapPopups::StageOfflinePlus);
        return button;
    };
    // The 0 is only a starting amount for money, and the button is kept in a field; the jewel
    // price comes from a constant of the wallet.
    popups.stagePopupOfflinePlusButton = price(ECurrencyType::Money, 0, 230);
    popups.stagePopupOfflinePlusJewelButton = price(ECurrencyType::Jewel, WalletSet::AD_JEWEL_USE_VALUE, 140);
    const auto ad = AdButton(row).Size(190, 84);
    OnPress(ad, popups, &WorldMapPopups::StageOfflinePlusAD);
    popups.stagePopupOfflinePlusADButton = ad;
}

void AddPopups(Parent screen, WorldMapPopups& popups) {
    // One variable serves all three sheets and means the body of the latest one. Moving a button
    // past the next AddSheet call would put it in the wrong sheet.
    Widget<ColumnLayout> body;
    // Gives the large buttons of the sheets one size and binds each to the given method. It
    // returns the widget, so that a caller can also store it.
    const auto action = [&](const Widget<Button>& button, std::string name, void (WorldMapPopups::*operation)()) {
        OnPress(button, popups, operation);
        return button.Named(std::move(name)).Size(360, 96);
    };

    const auto income = AddSheet(screen, popups, popups.stagePopup, "StagePopup", ORANGE, body);
    const auto figures = Column(income, 10).Grow();
    popups.stagePopupRewardSpeedText = AddFigure(figures, popups, "World_Map_Income");
    popups.stagePopupRewardMaxText = AddFigure(figures, popups, "MAXIMUM");
    AddManagerCard(income, popups);
    AddBonusButtons(body, popups);
    // Added after the income row and the bonus row, and so comes at the foot of the column.
    action(TextButton(body, Key("Enter")), "Enter", &WorldMapPopups::StagePopupEnter);

    const auto ready = AddSheet(screen, popups, popups.stageOpenPopup, "StageOpenPopup", GREEN, body);
    Paragraph(ready, Key("World_Map_Ready"), HEADING);
    action(TextButton(body, Key("Open_Store")), "Open", &WorldMapPopups::StagePopupEnterOpen);

    const auto early = AddSheet(screen, popups, popups.stageOpenADPopup, "StageOpenADPopup", PURPLE, body);
    popups.stageOpenADPopupNewStageInfoText = Paragraph(early, "", HEADING.Sized(33));
    Label(body, Key("World_Map_Early"), NOTE);
    // This sheet has two ways in, with an ad or without, each with its own method. Both buttons
    // are stored so that the popups can tell them apart later.
    popups.enterADButton = action(AdButton(body, "Open"), "Ad", &WorldMapPopups::StagePopupEnterAD);
    popups.enterNoAdsButton =
        action(TextButton(body, Key("Open_Store")), "Open", &WorldMapPopups::StagePopupEnterADNoAds);
}

}  // namespace

void AddMapScreen(WorldMapManager& map) {
    const auto screen = SafePanel(ScreenCanvas(map.worldMap, "MapScreen", MAP_ORDER));
    // The region's bar goes with the close button, or it would cover the balloon of a selected stage.
    const auto header = Box(screen, "Header").Stretch();
    const auto close = CloseButton(header).Named("CloseMap").At(Align::TopLeft, 62, -62).Scaled(1.15f);
    OnPress(close, map, &WorldMapManager::ReturnToStage);
    // The field takes the whole header, not just the button: hiding it also hides the region bars
    // and the count of opened stages.
    map.worldMapCloseButton = header;
    AddCounters(screen, header, *map.counters);
    AddPopups(screen, *map.popups);
}

void AddMapButtons(WorldMapManager& map, const HudLayers& hud) {
    // As tall as a button that counts down, for the count of the other restaurants' takings lies at its foot as a
    // countdown does: beside it, where the column wraps into two, stands another button.
    constexpr float BUTTON_HEIGHT = 120, BALLOON_WIDTH = 96;
    const auto open = SideButton(hud.rightButtons, "WorldMapButton", "Icon/Map", "Btn_Blue").Height(BUTTON_HEIGHT);
    // Passes false, where the gallery scenes pass true.
    open->onTap.Add(map, [] { WorldMap().WorldMapOpen(false); });
    map.worldMapButton = open;
    // The red dot belongs to the button already; the manager only gets a reference to it.
    map.worldMapButtonNewPin = open->reddot;

    const auto balloon = Row(open, 2).Named("Income").On("Balloon").Pad({6, 2, 8, 4}).Width(BALLOON_WIDTH).Hidden();
    balloon.Pin(Align::Bottom, 0, 2);
    // It reads as part of the button, and a tap on it opens the map too; only where it is drawn, as a neighbour may
    // stand just under it.
    const Ref<Button> count = Tappable(balloon);
    count->targetGraphic->minTouchLength = 0;
    // Forwards to the button's own press handler instead of opening the map itself, so both taps
    // take the same path. The raw pointer refers to the balloon's parent.
    count->onClick.Add(open.operator->(), &HudButton::OnPress);
    // The income object gets the balloon, its icon and its text separately, so it can show the
    // balloon and change what it says.
    map.income->worldMapButtonRewardBalloon = balloon;
    map.income->worldMapButtonRewardBalloonIcon = Icon(balloon, "OfflineRewardMoneyStack_0", 26);
    map.income->worldMapButtonRewardBalloonText = Label(balloon, "0", BODY.Sized(21)).Grow();

    // Shares the right-hand column with the map button, and is stored in the manager, whose
    // EventStageExit it calls.
    map.eventStageExitButton = SideButton(hud.rightButtons, "EventStageExit", "MaCafe", "Btn_Orange");
    OnPress(map.eventStageExitButton, map, &WorldMapManager::EventStageExit);
}

/*
 * Builds the screens of the reward track: a cell for one reward, a cell for one level, the main
 * screen with its ladder of four columns, and the popup that sells a lane. The builders store
 * their widgets in the fields of the view components, which is how the views reach them. The cells
 * are templates of their own; the main screen is built with only the lock rows in its columns.
 * Heights come from one shared unit and widths from shared constants, so that levels, rewards,
 * locks and lane heads line up.
 */
#include "content/views/battle_path.h"

#include "content/kit/ui.h"
#include "content/views/hud/hud_parts.h"
#include "features/progression/battle_path/battle_path_views.h"

using namespace ui;

namespace {

// Height of one rung, taken from the view class so that the layout here and the view's own
// calculations cannot drift apart.
constexpr float UNIT = BattlePathMainView::CONTENTS_HEIGHT_UNIT;
// One row of the ladder is 118 + 3 * 186 = 676 wide. The heads above the list use the same two
// widths, or they would not stand over their columns.
constexpr float LEVEL_WIDTH = 118, LANE_WIDTH = 186;
// Smaller than the cell around it: between the cards of two neighbouring lanes there is a gap of
// 186 - 172 = 14.
constexpr Vec2 CARD{172, 204};

// A column of rungs, one cell of UNIT for each.
Widget<ColumnLayout> Lane(Parent row, std::string name, float width) {
    return Column(row, 0).Named(std::move(name)).Width(width).Aligned(Align::Top);
}

Ref<GameObject> BuildButton(Ref<Transform> parent) {
    // Exactly one lane wide and one rung high. The lanes stack their cells without spacing, so any
    // other height would push the rewards out of line with their levels.
    const auto cell = Make<BattlePathButtonView>(parent, "BattlePathButton").Size(LANE_WIDTH, UNIT);
    const auto card = Box(cell, "Card").Size(CARD.x, CARD.y);
    // The glow of a reward that can be collected lies behind the card, its button in front.
    cell->GO_Glow = Picture(card, "Glow").Named("Glow").Tinted(YELLOW.WithAlpha(0.75f)).Stretch({-22, -22, -22, -22});
    cell->GO_Twinkle = Rays(card, 250, YELLOW).Named("Twinkle");
    // Comes after the glow and the rays, so it covers their middle and leaves their edges showing.
    // It is also what takes a press on the card.
    const auto background = Picture(card, "BattlePath/BG_Blue").Named("Bg").Stretch();
    cell->IMG_Bg = background;
    cell->BTN_Main = Tappable(background);
    cell->IMG_Currency = Icon(card, "", 100).Named("Currency").At(0, 46);
    cell->TMP_Value = Label(card, "0", NUMBER.Sized(34).In(DUSK)).Named("Value").Size(160, 46).At(0, -20);

    // Get and Lock are boxes that hold all the parts of one state, so the view can switch a state
    // with a single object.
    const auto get = Box(card, "Get").Stretch();
    const auto collect =
        TextButton(get, Key("Get"), "Btn_Green3").Named("Collect").Size(140, 60).At(Align::Bottom, 0, 16);
    cell->BTN_Get = collect;
    cell->GO_Get = get;

    const auto lock = Box(card, "Lock").Stretch();
    // The shade is made before the padlock, so that it dims the card but not the padlock itself.
    Plate(lock, DUSK.WithAlpha(0.35f), 24).Stretch();
    cell->IMG_Lock = Icon(lock, "Lock", 70).At(Align::TopRight, -18, -18);
    cell->GO_Lock = lock;
    cell->GO_Check = Icon(card, "Icon/Check", 96).Named("Check").At(0, 20).Tinted(GREEN);
    return cell;
}

Ref<GameObject> BuildLevel(Ref<Transform> parent) {
    // As high as a reward cell, so that a level stays beside its rewards.
    const auto cell = Make<BattlePathLevelView>(parent, "BattlePathLevel").Size(LEVEL_WIDTH, UNIT);
    const auto disc = Icon(cell, "BattlePath/BG_Level_InActive", 96).Named("Bg");
    cell->IMG_Bg = disc;
    cell->TMP_Level = Label(disc, "1", NUMBER.Sized(40)).Named("Level").Size(80, 60);
    return cell;
}

// The buy button over a bought lane's column, which becomes a check once the lane is owned.
Ref<BattlePathPopupButtonView> LaneHeader(Parent row, const Words& title, Color color, Ref<Button>& button) {
    const auto header = Make<BattlePathPopupButtonView>(row, "Header").Size(LANE_WIDTH, 150);
    Label(header, title, CAPTION.Sized(30)).At(Align::Top, 0, -6).Size(LANE_WIDTH, 40);
    // The colour also picks the sprite: PURPLE gives the purple button, and any other colour gives
    // the orange one.
    const auto buy =
        PushButton(header, color == PURPLE ? "Btn_Purple" : "Btn_Orange").Named("Unlock").Size(170, 84).At(0, -28);
    Icon(buy, "Lock", 38);
    Label(buy, Key("Open"), CAPTION.Sized(26));
    // The caller's field and the header view both get this one button, so a listener added through
    // either is on the same object.
    button = header->BTN_Popup = buy;
    header->GO_Purchase = buy;
    header->GO_PurchasedCheck = Icon(header, "Icon/Check", 70).Named("Owned").At(0, -28).Tinted(GREEN);
    return header;
}

// Adds one row for a group's lock to each of the four columns. All are half a unit high, so the
// columns stay level with each other below a lock.
void AddLockRows(BattlePathMainView& view, const std::array<Ref<Transform>, 4>& columns, int group) {
    // The group is expected to be 2 or 3: any number other than 2 ends up in the fields of level
    // 3.
    auto& rows = group == 2 ? view.TF_Lock_Level2 : view.TF_Lock_Level3;
    // Column 0 holds the levels, so lane 0 goes to column 1 and lane 2 to column 3.
    for (size_t lane = 0; lane < 3; ++lane)
        rows.at(lane) = Box(columns.at(lane + 1), Format("Lock{0}", group)).Size(LANE_WIDTH, UNIT * 0.5f).rect;
    const auto marker = Box(columns.at(0), Format("LockMarker{0}", group)).Size(LEVEL_WIDTH, UNIT * 0.5f);
    Icon(marker, "Lock", 64);
    (group == 2 ? view.TF_Gauge_Lock_Level2 : view.TF_Gauge_Lock_Level3) = marker.rect;
}

Ref<RectTransform> LockBanner(Parent content, int group) {
    const auto banner = Row(content, 14).Named(Format("LockBanner{0}", group)).On("Card").Size(560, 90).At(0, 0);
    Icon(banner, "Lock", 56);
    Label(banner, Key("ZERAZO_FUNDS_PRESTIGE"), HEADING.Sized(30));
    return banner;
}

Ref<GameObject> BuildMain(Ref<Transform> parent) {
    const auto canvas = ScreenCanvas(parent, "BattlePathMainView", HudOrder::BELOW_BANNER);
    const Ref<BattlePathMainView> view = canvas.Add<BattlePathMainView>();
    view->canvas = canvas;
    view->canvasGroup = canvas.Group();
    const auto safe = SafePanel(canvas);
    // Below the top bar, whose counters the collected rewards fly to.
    const auto panel = Box(safe, "Panel").Stretch({0, HudLayers::TOP_BAR_HEIGHT + 6, 0, 0}).On("Panel").Solid();
    view->RTF_Panel = panel;

    const auto head = Row(panel, 18).Named("Head").Height(170).Pin(Align::Top, 0, -14).Width(680);
    view->IMG_Shop = Icon(head, "BattlePath/Stage0_Thumbnail", 150).Named("Shop");
    const auto titles = Column(head, 4).Grow();
    Label(titles, Key("ZERAZO_FUNDS"), TITLE.In(ORANGE).Sized(52));
    Paragraph(titles, Key("ZERAZO_FUNDS_DESC"), NOTE.Sized(24));
    // Within the panel's corner: standing out over its edge, it lay over the counters at the top right.
    view->BTN_Close = CloseButton(panel).At(Align::TopRight, -54, -58);

    // The head starts at 14 and is 170 high, so it ends at 184. The lane heads follow at 190.
    const auto lanes = Row(panel, 0).Named("Lanes").Height(150).Pin(Align::Top, 0, -190);
    // Empty, but it keeps the place over the level column. Without it each head would move left by
    // the width of that column.
    Box(lanes, "LevelHead").Size(LEVEL_WIDTH, 150);
    const auto free = Box(lanes, "FreeHead").Size(LANE_WIDTH, 150);
    Label(free, Key("Free"), CAPTION.Sized(30)).At(Align::Top, 0, -6).Size(LANE_WIDTH, 40);
    Icon(free, "BattlePath/Jewel", 80).At(0, -28);
    view->managerPopupButtonView = LaneHeader(lanes, Key("MANAGER"), ORANGE, view->BTN_ManagerPopup);
    view->ceoPopupButtonView = LaneHeader(lanes, Key("CEO"), PURPLE, view->BTN_CeoPopup);
    view->IMG_Ceo_Reward =
        Icon(view->ceoPopupButtonView->transform, "", 64).Named("CeoReward").At(Align::TopLeft, 24, -56);
    view->TMP_Ceo_OffText =
        Tag(view->ceoPopupButtonView->transform, "200%", PINK).At(Align::TopRight, -20, -54).Turned(-10);

    // The inset of 346 at the top depends on the lane heads, which start at 190, are 150 high and
    // end at 340. It has to change when their place or height does.
    const auto scroll = ScrollColumn(panel, 0).Named("List").Stretch({14, 346, 14, 20});
    view->scrollRect = scroll;
    view->RTF_Viewport = scroll->viewport;
    view->RTF_Contents = scroll->content;
    // The code sizes the list: its rungs and room below them for the banners of the later groups.
    scroll->content->GetComponent<ContentSizeFitter>()->SetEnabled(false);
    scroll.Aligned(Align::Top);
    const auto ladder = Row(scroll, 0).Named("Ladder").Aligned(Align::Top);
    const auto rail = Box(ladder, "Rail").Width(20).Pin(Align::TopLeft, LEVEL_WIDTH / 2 - 10, -UNIT / 2);
    // Replaces the anchors set by Pin: the rail now follows the full height of the ladder, however
    // long the list gets. The offsets leave half a unit free at both ends, so it runs from the
    // middle of the first rung to the middle of the last. Across, it covers 49 to 69, which is
    // centred on the 118 wide level column.
    rail.rect->SetAnchors({0, 0}, {0, 1});
    rail.rect->SetOffsets({LEVEL_WIDTH / 2 - 10, UNIT / 2}, {LEVEL_WIDTH / 2 + 10, -UNIT / 2});
    // The half turn swaps the ends of the gauge, so that it fills along Y from the opposite end.
    const auto gauge = Gauge(rail, YELLOW).Stretch().Turned(180);
    gauge->axis = AXIS_Y;
    view->gauge = gauge;
    // AddLockRows relies on this order, levels first and then the three lanes. The elements of a
    // braced list are evaluated from left to right, so the columns also stand in the row in this
    // order.
    const std::array<Ref<Transform>, 4> columns{
        Lane(ladder, "Levels", LEVEL_WIDTH).rect, Lane(ladder, "Free", LANE_WIDTH).rect,
        Lane(ladder, "Manager", LANE_WIDTH).rect, Lane(ladder, "Ceo", LANE_WIDTH).rect};
    view->TF_Level = columns[0];
    view->TF_Free = columns[1];
    view->TF_Manager = columns[2];
    view->TF_Ceo = columns[3];
    AddLockRows(*view, columns, 2);
    AddLockRows(*view, columns, 3);
    view->RTF_BattlePathLock_Level2 = LockBanner(scroll, 2);
    view->RTF_BattlePathLock_Level3 = LockBanner(scroll, 3);
    return canvas;
}

// Slots of what buying a lane brings, in the popup's reward bar.
void AddRewardSlots(BattlePathPopupView& view, Parent bar) {
    constexpr std::array icons{"StackMoney_0_0", "BattlePath/Jewel2", "BattlePath/Token2", "Skin/19"};
    // The slot number ties icon, value and object together. The view's arrays are reached with
    // at(), which throws if one of them has fewer than the four slots used here.
    for (size_t slot = 0; slot < icons.size(); ++slot) {
        const auto cell = Column(bar, 2).Named(Format("Reward{0}", slot)).Width(130);
        view.Img_Rewards.at(slot) = Icon(cell, icons.at(slot), 96);
        view.TMP_RewardValue.at(slot) = Label(cell, "0", NUMBER.Sized(32)).Size(130, 44);
        view.GO_Rewards.at(slot) = cell;
    }
}

Ref<GameObject> BuildPopup(Ref<Transform> parent) {
    const auto canvas = ScreenCanvas(parent, "BattlePathPopupView", HudOrder::POPUPS);
    const Ref<BattlePathPopupView> view = canvas.Add<BattlePathPopupView>();
    const Popup popup = PopupFrame(canvas, "Popup", "", PURPLE, {.width = 640});
    view->BTN_Close = popup.close;
    view->TMP_Title = popup.title;
    // The bar behind the title is found as the parent of the title's label, so this depends on
    // PopupFrame putting that label directly on an Image.
    view->IMG_Title = popup.title->transform->Parent()->GetComponent<Image>();
    view->IMG_BG = Picture(popup.window, "BattlePath/BG_Manager").Named("Bg").Stretch();
    // The picture joins a window that already has its parts, and as the last child it would cover
    // the title and the body. As the first one it lies behind them.
    view->IMG_BG->transform->SetAsFirstSibling();

    const auto shop = Box(popup.body, "Shop").Size(560, 250);
    view->IMG_Light = Rays(shop, 360, WHITE).Named("Light");
    view->IMG_Shop = Icon(shop, "BattlePath/Stage0_Thumbnail", 230).Named("Thumbnail");
    const auto off = Box(shop, "OffValue").Size(150, 150).At(Align::TopRight, 0, 0).Turned(-12);
    Icon(off, "Disc", 150).Tinted(RED);
    view->TMP_OffValue = Label(off, "200%", CAPTION.Sized(30)).Size(130, 100);
    view->GO_OffValue = off;

    const auto name = Box(popup.body, "NameBar").Size(560, 70);
    view->IMG_NameBar = Plate(name, BLUE, 35).Stretch();
    view->TMP_FundText = Paragraph(name, Key("ZERAZO_FUNDS_BUY_DESC"), CAPTION.Sized(24)).Size(530, 64);

    const auto rewards = Box(popup.body, "Rewards").Size(560, 170);
    view->IMG_RewardBar = Plate(rewards, BLUE, 26).Stretch();
    // The insets leave a lighter band in the upper part of the bar, 170 - 8 - 90 = 72 high.
    view->IMG_Gradation = Plate(rewards, WHITE.WithAlpha(0.3f), 26).Stretch({8, 8, 8, 90});
    AddRewardSlots(*view, Row(rewards, 6).Stretch());

    const auto iap = Box(popup.body, "Iap").Size(560, 110);
    // Both groups fill the same box, so only one of them should be active at a time. GO_Iap holds
    // the manager's group at index 0 and the other at index 1.
    for (const bool isManager : {true, false}) {
        const auto group = Box(iap, isManager ? "Manager" : "Ceo").Stretch();
        const auto buy = PushButton(group, "Btn_Green").Named("Buy").Size(320, 100);
        Label(buy, "", NUMBER.Sized(36));
        const Ref<TextLabel> price = buy.inside->GetComponentInChildren<TextLabel>();
        (isManager ? view->IAP_Manager : view->IAP_Ceo) = buy;
        (isManager ? view->TMP_ManagerPrice : view->TMP_CeoPrice) = price;
        view->GO_Iap.at(isManager ? 0 : 1) = group;
    }
    return canvas.Hidden();
}

}  // namespace

void RegisterBattlePathViews() {
    Resources::AddTemplate(BattlePathButtonView::PATH, BuildButton);
    Resources::AddTemplate(BattlePathLevelView::PATH, BuildLevel);
    Resources::AddTemplate(BattlePathMainView::PATH, BuildMain);
    Resources::AddTemplate(BattlePathPopupView::PATH, BuildPopup);
}

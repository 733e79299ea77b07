/*
 * Builds the draw store's page and hands its widgets to the view components that drive it.
 * AddDrawStore creates the canvas, page and title, then has AddDrawPopup make the offer card with
 * its two draw buttons and ad button, and AddProbabilityPopup make the table of odds. Views and
 * store share state through references: each helper stores what it creates in a view's fields. The
 * card must exist before its close button and probability button can be wired, and the finished
 * DrawView is published last.
 */
#include "content/views/hud/hud_parts.h"
#include "content/views/staff/staff_views.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas_group.h"
#include "features/staff/draw/conditional_ad_view.h"
#include "features/staff/draw/draw_store_view.h"
#include "features/staff/draw/draw_view.h"
#include "statics/storages/staff_skin_storage.h"

using namespace ui;

namespace {

constexpr int DRAW_STORE_ORDER = HudOrder::POPUPS + 2;

// Ready and waiting faces are siblings inside the same button, and waiting starts hidden, so the
// view can swap them by showing one and hiding the other. Whoever toggles them has to change both,
// or the two contents overlap on one face.
Ref<ConditionalAdView> AddAdButton(Parent parent) {
    const auto root = Box(parent, "AdDraw").Size(300, 150);
    const Ref<ConditionalAdView> view = root.Add<ConditionalAdView>();
    const auto button = PushButton(root, "Btn_Blue").Size(300, 130).At(0, 0);
    view->BTN_AD = button;
    view->IMG_Button = FaceOf(button);
    const auto ready = Row(button, 8).Named("Ready");
    view->GO_ReadyState = ready;
    view->GO_Employment = Column(ready, 0);
    view->TMP_Employment = Label(view->GO_Employment->transform, "", CAPTION.Sized(30));
    const auto price = Row(view->GO_Employment->transform, 6);
    view->GO_Icon = Icon(price, "Ad", 44).rect->gameObject;
    view->GO_Free = Tag(price, Key("Free"), GREEN).rect->gameObject;
    view->TMP_AdCount = Label(price, "", NUMBER.Sized(30));
    const auto waiting = Column(button, 0).Named("Waiting").Hidden();
    view->GO_CoolTimeAndNoRemainState = waiting;
    Icon(waiting, "Clock", 44);
    view->TMP_Time = Label(waiting, "0s", NUMBER.Sized(30));
    // The field takes a list, so the single badge is wrapped in braces; it starts hidden until
    // something shows it.
    view->GO_Reddot = {Badge(button).Hidden().rect->gameObject};
    return view;
}

// The two labels come back through the reference parameters, so the caller passes the view's own
// fields and they are filled before the button is returned. The "0" cost is a placeholder to be
// overwritten.
Widget<Button> DrawButton(Parent parent, std::string name, Ref<TextLabel>& count, Ref<TextLabel>& cost) {
    const auto button = PushButton(parent, "Btn_Green").Size(300, 130).Named(std::move(name));
    const auto words = Column(button, 0);
    count = Label(words, "", CAPTION.Sized(30));
    const auto price = Row(words, 6);
    Icon(price, "JewelUI", 44);
    cost = Label(price, "0", NUMBER.Sized(32));
    return button;
}

Ref<DrawView> AddDrawPopup(Parent parent) {
    const auto panel = Column(parent, 18).Named("DrawView").On("Panel", CREAM).Pad({30, 30, 30, 34}).Width(660);
    const Ref<DrawView> view = panel.Add<DrawView>();
    const auto pack = Row(panel, 16);
    Icon(pack, "Staff", 180);
    const auto words = Column(pack, 8);
    Label(words, Key("DRAW_OFFER_New"), HEADING.Sized(40));
    Paragraph(words, Key("DRAW_PROBABILITY_DESC_New")).Width(300);
    view->Btn_ProbabilityInfo = TextButton(words, Key("DRAW_PROBABILITY_INFO"), "Btn_Cream").Size(240, 84);

    const auto guarantee = Row(panel, 12).Named("Guarantee");
    view->IMG_RewardGrade = Icon(guarantee, "", 64);
    const auto skins = Resources::Load<StaffSkinStorage>(StaffSkinStorage::PATH);
    // Sprites are appended in grade order, so the list index is the grade minus one: grade 1 lands
    // at 0 and grade 4 at 3. Changing the loop's order or start would pair grades with the wrong
    // pictures.
    for (int grade = 1; grade <= 4; ++grade) view->_rewardGradeSprites.push_back(skins->GetStaffGradeSprite(grade));
    const auto gauge = Gauge(guarantee, PURPLE).Size(360, 44);
    view->_drawCountGauge = gauge;
    view->TMP_DrawCount = Label(gauge, "0 / 0", CAPTION).Stretch();
    Label(panel, Key("DRAW_GUARANTEE"), NOTE);

    const auto buttons = Row(panel, 20);
    view->Btn_Draw = DrawButton(buttons, "OneDraw", view->TMP_OneDrawCount, view->TMP_OneDrawCost);
    view->Btn_MultiDraw = DrawButton(buttons, "MultiDraw", view->TMP_MultiDrawCount, view->TMP_MultiDrawCost);
    view->_conditionalAdView = AddAdButton(panel);
    return view;
}

void AddProbabilityPopup(DrawStoreView& store, Parent parent) {
    const Popup popup = PopupFrame(parent, "Probability", Key("DRAW_PROBABILITY_INFO"), PURPLE, {.width = 560});
    // Starts hidden inside the page, so it needs both the page and itself shown before a player
    // sees it.
    popup.root.Hidden();
    store._objDrawProbabilityPopup = popup.root;
    store._btnDrawProbabilityPopupClose = popup.close;
    const auto pack = Row(popup.body, 16);
    store._imgDrawPackIcon = Icon(pack, "", 120);
    const auto words = Column(pack, 6);
    store._txtDrawPackName = Label(words, "", HEADING);
    store._txtDrawPackDesc = Paragraph(words, "").Width(300);
    // One row for each grade from 1 to 4, with the percentage label kept at grade - 1, so grade 3
    // writes to slot 2. The array needs room for four labels, and "0%" stands until the real odds
    // are written.
    for (int grade = 1; grade <= 4; ++grade) {
        const auto row = CardRow(popup.body);
        Icon(row, "", 48)
            ->SetSprite(Resources::Load<StaffSkinStorage>(StaffSkinStorage::PATH)->GetStaffGradeSprite(grade));
        Label(row, Key(Format("GRADE_{0}", EStaffGradeType(grade))), BODY).Grow();
        store._txtDrawProbability[grade - 1] = Label(row, "0%", HEADING);
    }
}

}  // namespace

void AddDrawStore(const HudLayers& hud) {
    const auto canvas = ScreenCanvas(hud.root, "DrawStore", DRAW_STORE_ORDER);
    const Ref<DrawStoreView> store = canvas.Add<DrawStoreView>();
    // Only the page is hidden; the store component sits on the canvas above it, so hiding or
    // showing the page does not touch the object that holds the component.
    const auto page = Box(canvas, "Page").Stretch().Hidden();
    store->page = page;
    const auto background = Plate(page, DUSK, 0).Stretch().Solid();
    store->_cgDrawStoreBackground = background.Group();
    const auto holder = Box(page, "TitlePlace").Size(520, 116).At(Align::Top, 0, -170);
    const auto title = Row(holder, 12).Named("Title").On("Btn_Orange3").Size(520, 116).At(0, 0);
    store->_trDrawStoreTitle = title;
    Label(title, Key("DRAW_STORE_TITLE"), TITLE.Sized(52));
    const auto content = Box(page, "Content").Size(700, 900).At(0, -40);
    store->_trDrawStoreContent = content;
    store->_drawView = AddDrawPopup(content);
    store->_drawView->transform->SetParent(content, false);
    RectOf(*store->_drawView)->Pin(Align::Center);
    // On the card's corner, which keeps it off the card's buttons and the banner at every screen shape.
    store->_btnDrawStoreClose = CloseButton(RectOf(*store->_drawView)).Pin(Align::TopRight, 18, 18);
    // This button lives on the offer card, but the store keeps a second reference to it beside the
    // popup that explains the odds. Replacing the card's button means updating both fields.
    store->_btnDrawNewProbability = store->_drawView->Btn_ProbabilityInfo;
    // The page has a fixed-size content box and builds no scroll area, so this stays empty and
    // readers of the field must allow for that.
    store->_scrDrawStore = {};
    AddProbabilityPopup(*store, page);
    // Fills the shared slot, so lookups through it reach this card. Building a second store would
    // replace the entry with the newer card.
    Singletons::Slot<DrawView>() = store->_drawView;
}

/*
 * Builds the staff collection screen from UI widgets and a small 3D room, and stores the parts in
 * the fields of StaffView and StaffForm, which run them. AddStaffViews adds the button that opens
 * the screen, the screen itself and the draw store. RegisterStaffViews supplies the card template
 * that the view looks up by path. The room is a real set far below the screen, filmed into a
 * texture, with the price tags laid over that picture; desks and tags fill the same entry of the
 * view's slots by one index. The gallery pictures at the end first switch the collection on and
 * fill it, and then open a screen.
 */
#include "content/gallery.h"
#include "content/kit/meshes.h"
#include "content/kit/shapes.h"
#include "content/models/people/person.h"
#include "content/models/people/wardrobe.h"
#include "content/views/hud/hud_parts.h"
#include "content/views/progression.h"
#include "content/views/staff/staff_views.h"
#include "devtools/prepared_save.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/layout.h"
#include "features/staff/collection/inventory_manager.h"
#include "features/staff/collection/staff_skin.h"
#include "features/staff/draw/conditional_ad_view.h"
#include "features/staff/draw/draw_store_view.h"
#include "features/staff/draw/draw_view.h"
#include "features/staff/screens/draw_tutorial.h"
#include "features/staff/screens/staff_form.h"
#include "features/staff/screens/staff_view.h"
#include "features/staff/staff_manager.h"
#include "game/game_manager.h"
#include "game/session/remote_switches.h"
#include "statics/staff/staff_collection_tables.h"
#include "ui/hud/areas/feature_screens.h"

using namespace ui;

namespace {

// A card's tile over its name and its place button; every button a player needs is 80 units or more.
constexpr float NAME_HEIGHT = 34, BUTTON_HEIGHT = 80, CARD_FOOT = NAME_HEIGHT + BUTTON_HEIGHT + 8;
// The foot is 34 + 80 + 8 = 122 units, so a card measures 164 by 282 and its tile 164 by 160.
constexpr Vec2 CARD_SIZE{164, 160 + CARD_FOOT};
// The staff's picture on a card's tile, and the NEW tag from the picture's lower right corner, which puts it 4 in from
// the tile's right edge and 6 up from its foot.
constexpr Vec2 THUMB_PLACE{-6, -4};
constexpr float THUMB_SIZE = 124;
// Measured from the picture's lower right corner. Across: 82 - 4 - (-6 + 62) = 22. Up: 6 - 80 -
// (-4 - 62) = -8. The tag therefore ends 22 units right of the picture and 8 below it, and it
// follows when the card or the picture changes size.
constexpr Vec2 NEW_TAG_FROM_THUMB{CARD_SIZE.x / 2 - 4 - (THUMB_PLACE.x + THUMB_SIZE / 2),
                                  6 - (CARD_SIZE.y - CARD_FOOT) / 2 - (THUMB_PLACE.y - THUMB_SIZE / 2)};
constexpr float ROOM_HEIGHT = 470;
constexpr int ROOM_PICTURE = 720;
// The room's desks, four to a row, the back row first.
constexpr float DESK_SPACING = 2.1f, ROW_DEPTH = 3.2f;

// The side panels are 0.7 high about y = 0.36 and so end at 0.71, inside the top, which leaves no
// gap at the joint. The thin dark box is centred at 0.77 to rest on the top's surface at 0.76.
// Raising the top means moving these with it.
Model DeskModel(Color wood, Color top) {
    return {RoundedBox({1.3f, 0.08f, 0.7f}, top, 0.04f).Up(0.72f),
            RoundedBox({1.2f, 0.7f, 0.12f}, wood, 0.03f).At(0, 0.36f, 0.26f),
            RoundedBox({0.1f, 0.7f, 0.6f}, wood).At(-0.58f, 0.36f, 0),
            RoundedBox({0.1f, 0.7f, 0.6f}, wood).At(0.58f, 0.36f, 0),
            RoundedBox({0.42f, 0.3f, 0.04f}, palette::INK, 0.03f).At(0.25f, 0.95f, 0.2f),
            Box({0.36f, 0.02f, 0.2f}, palette::CHARCOAL).At(-0.2f, 0.77f, 0)};
}

// The back stands at negative z, behind the sitter, and the rod ends at 0.45, the height at which
// the seat is placed.
Model ChairModel(Color seat) {
    return {Cylinder(0.26f, 0.08f, seat).Up(0.45f), RoundedBox({0.5f, 0.5f, 0.08f}, seat, 0.06f).At(0, 0.74f, -0.24f),
            Rod({0, 0.05f, 0}, {0, 0.45f, 0}, 0.04f, palette::CHARCOAL), Disc(0.24f, palette::CHARCOAL).Up(0.03f)};
}

// The inner disc is thicker than the outer one, so its lighter face stands clear. At equal heights
// the two faces would fight for the same pixels.
Model PlateModel(Color color) { return {Puck(0.55f, 0.06f, color), Puck(0.42f, 0.08f, palette::Lighter(color, 0.2f))}; }

// Wider and deeper than the camera sees at any shape of screen, so that the picture is room from edge to edge.
Model RoomModel() {
    // The wall's front face is at z = 4.4 - 0.1 = 4.3. The panes reach to 4.25, a little in front
    // of it, so that the wall does not hide them.
    return {Tile(20, 12, palette::SAND).At(0, 0, -1.5f),
            RoundedBox({20, 3.2f, 0.2f}, palette::CREAM, 0.05f).At(0, 1.6f, 4.4f),
            RoundedBox({20, 0.3f, 0.24f}, palette::OAK, 0.05f).At(0, 0.15f, 4.3f),
            RoundedBox({2.4f, 1.2f, 0.06f}, palette::GLASS, 0.1f).At(-3, 2.1f, 4.28f),
            RoundedBox({2.4f, 1.2f, 0.06f}, palette::GLASS, 0.1f).At(3, 2.1f, 4.28f)};
}

// A desk with its figure sitting at it, a plate that shows while the desk is locked, and a mark for a free desk.
void AddDesk(StaffView& view, const Ref<Transform>& room, int slot) {
    const int row = slot / 4, column = slot % 4;
    // Slot 0 gets x = -1.5 * 2.1 = -3.15 and z = 3.2, in the back row. Slot 5, in row 1 and column
    // 1, gets x = -1.05 and z = 0. AddPriceTags splits the slot into row and column in the same
    // way, so both must change together.
    const Vec3 place{(static_cast<float>(column) - 1.5f) * DESK_SPACING, 0, ROW_DEPTH * static_cast<float>(1 - row)};
    const Ref<Transform> desk = AddAnchor(room, Format("Desk{0}", slot + 1), place, 180);
    // The manager's desk differs only in its colours; its parts and its place in the grid follow
    // the same rules as the others.
    const bool manager = slot == StaffManager::staffManagerSlotIndex;
    AddModel(desk, "Desk",
             MeshOf(DeskModel, manager ? palette::WALNUT : palette::OAK, manager ? palette::GOLD : palette::PINE),
             {0, 0, -0.5f});
    AddModel(desk, "Chair", MeshOf(ChairModel, manager ? palette::WINE : palette::TEAL), {0, 0, 0.25f});
    // The box for hits stands on the floor, since its centre is at half its height of 2.2. It is
    // 1.8 wide against a spacing of 2.1, so neighbouring boxes do not overlap and a hit belongs to
    // one desk. The object's name counts from 1, the slot from 0.
    const Ref<BoxCollider> hit = GameObject::Create(Format("Staff-{0}", slot + 1), desk)->AddComponent<BoxCollider>();
    hit->size = {1.8f, 2.2f, 2};
    hit->center = {0, 1.1f, 0};

    StaffView::Slot& entry = view.slots[slot];
    // The figure hangs under a holder at the chair's place. The holder is what gets shown and
    // hidden, and it is stored as staffSkin, while the StaffSkin component itself goes into
    // figure.
    const Ref<Transform> holder = AddAnchor(desk, "Figure", {0, 0, 0.25f});
    const PersonParts person = AddPerson(holder, wardrobe::Staff(1, slot));
    const Ref<StaffSkin> skin = person.root->gameObject->AddComponent<StaffSkin>();
    skin->meshRenderer = person.outfit;
    skin->hatMeshRenderer = person.hat;
    entry.staffSkin = holder;
    entry.figure = skin;
    entry.animator = person.animator;
    holder->gameObject->SetActive(false);

    // This plate is left showing while the figure, the free plate and the mark are switched off,
    // so a desk starts out as locked until the view says otherwise.
    const Ref<MeshRenderer> plate = AddModel(desk, "Locked", MeshOf(PlateModel, palette::SLATE), {0, 0.02f, 0.25f});
    entry.emptySlot = plate->gameObject;
    const Ref<MeshRenderer> free = AddModel(desk, "Free", MeshOf(PlateModel, palette::LIME), {0, 0.02f, 0.25f});
    entry.emptySlotUnLock = free->gameObject;
    free->gameObject->SetActive(false);
    entry.selectSlotMark = AddAnchor(desk, "Mark", {0, 2.3f, 0.25f})->gameObject;
    // The arrow has an anchor of its own below the mark, so it can be moved without losing the
    // mark's place above the desk. The cone is pitched by 180 degrees to point down.
    AddModel(AddAnchor(entry.selectSlotMark->transform, "Bob"), "Arrow",
             MeshOf(+[] { return Cone(0.22f, 0, 0.4f, palette::YELLOW).Pitch(180); }));
    entry.selectSlotMark->SetActive(false);
}

// The price tag of each locked desk, over the room's picture.
void AddPriceTags(StaffView& view, Parent picture) {
    // Tags are placed by hand over the picture and not projected from the desks. Their columns
    // fall at -252, -84, 84 and 252 from the middle, with the back row at 40 and the front row at
    // -150. If the camera or the desk spacing changes, these numbers must be matched to it again.
    for (int slot = 0; slot < StaffView::SLOT_COUNT; ++slot) {
        const int row = slot / 4, column = slot % 4;
        const auto tag =
            Row(picture, 4).On("Panel", INK.WithAlpha(0.8f)).Pad({10, 4, 12, 4}).Named(Format("Price{0}", slot + 1));
        tag.At((static_cast<float>(column) - 1.5f) * 168, row == 0 ? 40 : -150);
        StaffView::Slot& entry = view.slots[slot];
        entry.imgEmptySlotLock = Icon(tag, "", 34);
        entry.txtEmptySlotLock = Label(tag, "", CAPTION.Sized(24));
        entry.emptySlotLock = tag;
    }
}

// Sets up the studio with its desks, then the camera, then the image that shows what the camera
// sees. The view keeps the camera and the image as well as the studio, since a point on the
// picture means something in the room only through that camera.
Ref<Transform> AddRoom(StaffView& view, const Ref<Transform>& parent, Parent picture) {
    const Ref<Transform> studio = GameObject::Create("StaffRoom", parent)->transform;
    studio->SetLocalPosition({0, -3000, 0});
    AddModel(studio, "Room", MeshOf(RoomModel));
    for (int slot = 0; slot < StaffView::SLOT_COUNT; ++slot) AddDesk(view, studio, slot);
    const Ref<Camera> camera = GameObject::Create("Camera", studio)->AddComponent<Camera>();
    // From a height of 9, a tilt of 52 degrees meets the floor about 7 units ahead, near z = 1,
    // which lies between the two rows of desks.
    camera->transform->SetLocalPosition({0, 9, -6});
    camera->transform->SetLocalEulerAngles({52, 0, 0});
    camera->orthographicSize = 3;
    camera->backgroundColor = CREAM;
    // The height follows from the box that shows the picture, taken as 720 wide: 720 * 470 / 720 =
    // 470. Doubling ROOM_PICTURE would give 1440 by 940, sharper and of the same shape.
    camera->targetTexture = RenderTexture::Create(ROOM_PICTURE, static_cast<int>(ROOM_PICTURE * ROOM_HEIGHT / 720));
    view._staffCamera = camera;
    const auto image = Make<RawImage>(picture, "Room").Stretch();
    image->texture = camera->targetTexture;
    // The desks are not part of the canvas, so the picture has to take the taps meant for them.
    image->raycastTarget = true;
    view._imgStaffRoom = image;
    view._trStaffRoom = studio;
    return studio;
}

// Makes one figure of the totals and returns its label; the label for the increase comes back
// through the reference. The picture pointer is optional, for a caller that needs to keep the
// icon.
Widget<TextLabel> Total(Parent row, std::string_view icon, Ref<TextLabel>& increase, Ref<Image>* picture = nullptr) {
    const auto cell = Row(row, 6).Named(std::string(icon));
    const auto shown = Icon(cell, icon, 40);
    if (picture) *picture = shown;
    const auto text = Label(cell, "", CAPTION.Sized(26));
    // The box has no size, so the increase adds no width of its own when it shows, and it hangs 34
    // units above the line.
    increase = Label(Box(cell).Size(0, 0), "", CAPTION.Sized(24)).At(0, 34).Hidden();
    return text;
}

void AddHeader(StaffView& view, Parent screen) {
    const auto top = Box(screen, "Header").Height(120);
    top.rect->SetAnchors({0, 1}, {1, 1});
    // Both anchors are on the screen's top edge, so the offsets make a bar 120 high. The body of
    // the screen starts 120 down to match.
    top.rect->SetOffsets({0, -120}, {0, 0});
    top.On("Panel", BLUE);
    view._btnClose = CloseButton(top).Pin(Align::Left, 60, 0);
    const auto stage = Row(top, 14).Named("Stage").At(0, 0);
    view._objStage = stage;
    view._btnStageLeft = IconButton(stage, "Arrow_Left", "Btn_Blue", 84);
    const auto logo = Column(stage, 0);
    view._imgStageLogo = Icon(logo, "", 72);
    // The text is there until the view writes the real count.
    view._txtStaffCount = Label(logo, "0/8", CAPTION.Sized(26));
    view._btnStageRight = IconButton(stage, "Arrow_Right", "Btn_Blue", 84);
    Label(top, Key("Staff"), TITLE.Sized(40)).Pin(Align::Right, -40, 0);
}

void AddTotals(StaffView& view, Parent parent) {
    // Two lines, so that the four figures with their words fit in every language at the phone's width.
    const auto band = Column(parent, 6).Named("Totals").On("Panel", INK.WithAlpha(0.85f)).Pad({20, 8, 20, 8});
    // The two rows are made in the order they are written, so the first is the upper line.
    const auto first = Row(band, 40), second = Row(band, 40);
    view._txtTotalSpeed = Total(first, "Icon/Speed", view._txtTotalSpeedIncrease);
    view._txtTotalCapacity = Total(first, "Icon/Capacity", view._txtTotalCapacityIncrease);
    // Only the income figure hands out its icon, so the view can change that picture; speed and
    // capacity keep theirs.
    view._txtTotalIncome = Total(second, "Icon/Profit", view._txtTotalIncomeIncrease, &view._imgTotalIncome);
    const auto ability = Row(second, 4);
    Icon(ability, "Star", 40);
    view._txtTotalAbility = Label(ability, "0", NUMBER.Sized(30));
    view._txtTotalAbilityIncrease = Label(Box(ability).Size(0, 0), "", CAPTION.Sized(24)).At(0, 34).Hidden();
    view._btnAbilityDetail = IconButton(second, "Icon/Question", "Btn_Cream", 64);
    // The paragraph's parent is taken, because the balloon is what has to be switched. Hiding the
    // text alone would leave an empty balloon on the screen.
    view._objAbilityDetail =
        Paragraph(Box(parent, "Detail").Size(600, 120).At(0, -120).On("Balloon"), Key("STAFF_ABILITY_DESC"))
            .Stretch({16, 12})
            .rect->Parent()
            ->gameObject;
    view._objAbilityDetail->SetActive(false);
}

// The store and map buttons sit in boxes of fixed size, and the view gets both the box and the
// button. Switching the box takes the button away together with its place in the row.
void AddButtonsRow(StaffView& view, Parent parent) {
    const auto row = Row(parent, 16).Named("Buttons");
    const auto store = Box(row, "Store").Size(250, 100);
    view._objStoreButton = store;
    const auto draw = TextButton(store, Key("DRAW_STORE_TITLE"), "Btn_Orange").Stretch();
    view._btnDraw = draw;
    view._objDrawButtonReddot = Badge(draw).Hidden();
    const auto map = Box(row, "WorldMap").Size(100, 100);
    view._objWorldmapButton = map;
    view._btnWorldmap = IconButton(map, "Icon/Map", "Btn_Blue", 96).At(0, 0);
    view._btnSort = IconButton(row, "Icon/Swap", "Btn_Cream", 96);
    const auto stageSort = IconButton(row, "Icon/Map", "Btn_Cream", 96);
    // The small swap icon at the lower right tells this button from the map button, which has the
    // same main icon.
    Icon(stageSort, "Icon/Swap", 40).At(30, -30);
    view._btnStageSort = stageSort;
}

// Wires up a scroll list by hand: a masked viewport, a grid inside it and the links between them.
// The scroll rect needs both viewport and content to know what moves and within what bounds.
Widget<ScrollRect> CardGrid(StaffView& view, Parent parent) {
    const Widget<ScrollRect> area = Make<ScrollRect>(parent, "Cards");
    // The viewport is solid so that a drag that starts between two cards still scrolls the list.
    const auto viewport = Make<RectMask>(area, "Viewport").Stretch().Solid();
    // The column count is the view's own constant, so the grid and the view agree on which card is
    // in which row.
    const auto content = Grid(viewport, StaffView::columnCount, CARD_SIZE, 10).Named("Content");
    content.rect->SetAnchors({0, 1}, {1, 1});
    // The content hangs from its top edge and the fitter sets its height from the cards. As rows
    // are added it grows downwards, and the first row stays where it is.
    content.Pivot(Align::Top);
    content.Pad({10, 10, 10, 10});
    content.Aligned(Align::Top);
    const Ref<ContentSizeFitter> fitter = content.Add<ContentSizeFitter>();
    fitter->fitHeight = true;
    area->vertical = true;
    area->horizontal = false;
    area->viewport = viewport;
    area->content = content.rect;
    view._lytStaffContent = content;
    view._scrStaff = area;
    return area;
}

// Builds the window with one staff's details over the whole screen. It starts hidden, and its
// texts and most pictures are blank until the view fills them for the chosen card.
void AddInfoPanel(StaffView& view, Parent parent) {
    const auto panel = Box(parent, "StaffInfo").Stretch().Hidden();
    view._staffInfo = panel;
    // The dim behind the window is itself a button, so a tap outside the window can close it.
    view._btnStaffInfoBackgroundClose = Tappable(Dim(panel, 0.5f));
    const auto window = Column(panel, 14).Named("Window").On("Panel", CREAM).Pad({30, 24, 30, 30}).Width(640).At(0, 0);
    const auto title = Row(window, 12).On("Panel", YELLOW).Pad({24, 8, 24, 8}).Wide();
    // The row's own background image is kept, so that the title's look can be changed along with
    // the text on it.
    view._imgStaffInfoPageTitle = title.rect->GetComponent<Image>();
    view._txtStaffInfoPageTitleGrade = Label(title, "", TITLE.Sized(38));
    view._objManagerTitle = Tag(title, Key("MANAGER"), BLUE).rect->gameObject;
    view._objStaffInfoNewStaffNotice = Tag(title, Key("STAFF_NEW"), RED).rect->gameObject;

    const auto face = Row(window, 20);
    view._btnStaffInfoRight = IconButton(face, "Arrow_Left", "Btn_Cream", 84);
    const auto card = Box(face, "Card").Size(200, 220);
    view._imgStaffInfoGradeBackground = Icon(card, "", 200).At(0, 10);
    view._imgStaffInfoThumb = Icon(card, "", 170).At(0, 14);
    view._imgStaffInfoGrade = Icon(card, "", 56).At(Align::TopLeft, 30, -30);
    view._imgStaffInfoStageLogo = Icon(card, "", 56).At(Align::TopRight, -30, -30);
    view._objStaffInfoTwinkle = Sparks(card, 180)->gameObject;
    view._objStaffInfoConfetti = Rays(card, 260, YELLOW).At(0, 0).rect->gameObject;
    // The rays are made after the pictures and would be drawn over them. Moving them to the first
    // place puts them behind the portrait.
    view._objStaffInfoConfetti->transform->SetAsFirstSibling();
    view._btnStaffInfoLeft = IconButton(face, "Arrow_Right", "Btn_Cream", 84);

    const auto name = Row(window, 12);
    view._txtStaffInfoName = Label(name, "", HEADING.Sized(40));
    view._txtStaffInfoLevel = Label(name, "", HEADING.In(BLUE));
    const auto stats = Column(window, 6);
    view._txtStaffInfoSpeed = Label(Row(stats, 8), "", BODY);
    // The row is made inside the call that makes the label, so it is reached again as the label's
    // parent. The icon is added second and then moved to the first place, which sets it left of
    // the number. The two rows below do the same.
    Icon(view._txtStaffInfoSpeed->transform->Parent(), "Icon/Speed", 40)->transform->SetAsFirstSibling();
    view._txtStaffInfoCapacity = Label(Row(stats, 8), "", BODY);
    Icon(view._txtStaffInfoCapacity->transform->Parent(), "Icon/Capacity", 40)->transform->SetAsFirstSibling();
    view._txtStaffInfoIncome = Label(Row(stats, 8), "", BODY);
    view._imgStaffInfoIncome = Icon(view._txtStaffInfoIncome->transform->Parent(), "Icon/Profit", 40);
    view._imgStaffInfoIncome->transform->SetAsFirstSibling();

    const auto exp = Box(window, "Exp").Size(480, 44);
    const auto bar = Gauge(exp, BLUE).Stretch();
    view._sliderStaffInfoExp = bar;
    // The fill's image is kept apart from the bar, so its colour or sprite can change without
    // touching the bar's value.
    view._imgStaffInfoExpFill = bar->fillRect->GetComponent<Image>();
    view._txtStaffInfoExp = Label(bar, "0 / 0", CAPTION).Stretch();
    view._imgUpgradeArrow = Icon(exp, "Icon/Up", 48).At(Align::Left, -30, 0);

    const auto buttons = Row(window, 16);
    view._btnStaffInfoUpgrade = TextButton(buttons, Key("STAFF_LEVEL_UP"), "Btn_Green");
    // A blocked action has a grey button of its own that takes no presses. Neither twin is hidden
    // here, so the view must show one and hide the other; the same goes for the pair that places a
    // staff.
    view._btnStaffInfoUpgradeDisable = TextButton(buttons, Key("STAFF_LEVEL_UP"), "Btn_Gray");
    view._btnStaffInfoUpgradeDisable->SetInteractable(false);
    view._btnStaffInfoEquip = TextButton(buttons, Key("EQUIP"), "Btn_Blue");
    view._btnStaffInfoUnequip = TextButton(buttons, Key("UNEQUIP"), "Btn_Orange");
    view._btnStaffInfoEquipDisable = TextButton(buttons, Key("EQUIP"), "Btn_Gray");
    view._btnStaffInfoEquipDisable->SetInteractable(false);
    view._btnStaffInfoClose = CloseButton(window).Pin(Align::TopRight, 10, 10);
    // This figure gives the view a skin and an animator to work with while a staff's details show.
    // Its holder is inactive, so it is not drawn.
    const auto figure = AddPerson(GameObject::Create("InfoFigure", view.transform)->transform, wardrobe::Staff(1, 0));
    figure.root->Parent()->gameObject->SetActive(false);
    view._selectedStaffSkin = figure.root->gameObject->AddComponent<StaffSkin>();
    view._selectedStaffSkin->meshRenderer = figure.outfit;
    view._selectedStaffSkin->hatMeshRenderer = figure.hat;
    view._aniSelectedStaff = figure.animator;
}

// Shows whom the player is about to place while a desk is being chosen. It stretches over the
// bottom area, where it is built after the card grid and therefore covers it.
void AddEquipPanel(StaffView& view, Parent parent) {
    const auto panel =
        Column(parent, 12).Named("StaffEquip").On("Panel", CREAM).Pad({24, 20, 24, 20}).Stretch({20, 20}).Hidden();
    view._staffEquip = panel;
    Label(panel, Key("REPLACE_STAFF"), HEADING);
    const auto row = Row(panel, 16);
    const auto card = Box(row, "Card").Size(140, 150);
    view._imgStaffEquipGradeBackground = Icon(card, "", 140).At(0, 0);
    view._imgStaffEquipThumb = Icon(card, "", 120).At(0, 4);
    view._imgStaffEquipGrade = Icon(card, "", 44).At(Align::TopLeft, 22, -22);
    const auto words = Column(row, 4);
    view._txtStaffEquipName = Label(words, "", HEADING);
    view._txtStaffEquipLevel = Label(words, "", BODY.In(BLUE));
    view._btnStaffEquipConfirm = TextButton(panel, Key("CANCEL"), "Btn_Orange");
}

// The popup belongs to the screen and is not registered with the HUD's popups, so the view opens
// and closes it. It holds the parts for several cases side by side: the star's level, the star's
// lock, a price in money or jewels, and the row for ads. The view picks the ones that fit the
// desk.
void AddSlotPopup(StaffView& view, Parent parent) {
    const Popup popup = PopupFrame(parent, "SlotPopup", Key("STAFF_SLOT_TITLE"), TEAL, {.width = 500});
    popup.root.Hidden();
    view._slotPopup = popup.root;
    view._btnSlotPopupClose = popup.close;
    view._trSlotPopupFrame = popup.window;
    const auto star = Column(popup.body, 8).Named("StarLevel");
    view._objStarLevel = star;
    Icon(star, "Star", 96);
    Paragraph(star, Key("STAFF_SLOT_STAR")).Width(420);
    view._txtStarLevel = Label(star, "", NUMBER);
    const auto lock = Column(popup.body, 8).Named("StarLock");
    view._objStarLock = lock;
    Icon(lock, "Lock", 96);
    Paragraph(lock, Key("STAFF_SLOT_DESC")).Width(420);
    const auto cost = PushButton(popup.body, "Btn_Green").Named("Cost");
    view._btnCost = cost;
    view._imgCost = FaceOf(cost);
    // The money and jewel rows share one button and one cost label. The label comes after both, so
    // the number stands to the right of whichever icon shows.
    const auto money = Row(cost, 6).Named("Money");
    view._objMoeny = money;
    view._imgMoeny = Icon(money, "", 48);
    const auto jewel = Row(cost, 6).Named("Jewel");
    view._objJewel = jewel;
    Icon(jewel, "JewelUI", 48);
    view._txtCost = Label(cost, "0", NUMBER.Sized(34));
    const auto ads = Row(popup.body, 16);
    const auto rv = PushButton(ads, "Btn_Blue").Named("Rv");
    Icon(rv, "Ad", 48);
    view._txtRv = Label(rv, "0/0", NUMBER.Sized(34));
    view._btnRv = rv;
    const auto gems = PushButton(ads, "Btn_Yellow").Named("JewelForAds");
    Icon(gems, "JewelUI", 48);
    view._txtJewel = Label(gems, "0", NUMBER.Sized(34));
    view._btnJewel = gems;
}

// Puts the screen together from top to bottom, with one StaffView receiving the parts. The order
// of the calls is also the order of drawing: the room's picture comes before its tags and dim, and
// the information panel and slot popup come after the body.
Ref<GameObject> BuildStaffScreen(const HudLayers& hud) {
    const auto screen = Box(hud.screens, "StaffScreen").Stretch().Solid().Hidden();
    screen.On("Panel", CREAM);
    const Ref<StaffView> view = screen.Add<StaffView>();
    view->cardTemplate = STAFF_CARD_PATH;
    AddHeader(*view, screen);
    const auto body = Column(screen, 10).Named("Body").Stretch({0, 120, 0, 0});
    body.Aligned(Align::Top);
    const auto picture = Box(body, "Room").Height(ROOM_HEIGHT).Fill();
    AddRoom(*view, screen.rect, picture);
    AddPriceTags(*view, picture);
    view->_objStaffSelectDim = Dim(picture, 0.25f).rect->gameObject;
    view->_objStaffSelectDim->SetActive(false);
    // The dim covers the picture while a desk is being chosen. It must let taps through, or the
    // desks beneath could not be picked.
    view->_objStaffSelectDim->GetComponent<Image>()->raycastTarget = false;
    AddTotals(*view, body);
    AddButtonsRow(*view, body);
    // The bottom area takes the height that the rows above leave. The grid in it stops half a
    // banner's height above its foot.
    const auto bottom = Box(body, "Bottom").Grow().Fill();
    view->_trBottom = bottom;
    CardGrid(*view, bottom).Stretch({0, 0, 0, HudLayers::BANNER_HEIGHT / 2});
    AddEquipPanel(*view, bottom);
    AddInfoPanel(*view, screen);
    AddSlotPopup(*view, screen);
    // The screen is built hidden, and from here on it is opened through its popup type.
    hud.manager->Popups().Register(EPopupView::STAFF, screen);
    return screen;
}

// The card's wide button along its foot, with its icon and a word that shrinks to fit.
Widget<Button> PlaceButton(Parent card, std::string_view icon, const Words& words, std::string_view sprite) {
    // The button is 160 wide. Less two paddings of 8, the icon's 40 and the gap of 4, 100 units
    // remain, and the label takes 96 of them. The lip is added to the lower padding so that icon
    // and word are centred on the button's face and not on its whole height.
    const auto button = PushButton(card, sprite).Size(CARD_SIZE.x - 4, BUTTON_HEIGHT).Pin(Align::Bottom, 0, 0);
    button.Gap(4).Pad({8, 4, 8, 4 + BUTTON_LIP});
    Icon(button, icon, 40);
    Label(button, words, NUMBER.Sized(28)).Size(CARD_SIZE.x - 68, 48);
    return button;
}

// A card: the grade's tile with the staff's picture and level, the information button on its corner, the name, and
// under it the wide button that places or removes the staff.
Ref<GameObject> BuildCard(Ref<Transform> parent) {
    // The card is built in layers, and later ones lie on top: the tile with its picture and
    // badges, the name and buttons at the foot, then the covers for a locked and a closed staff.
    const auto card = Make<StaffForm>(parent, "StaffForm").Size(CARD_SIZE.x, CARD_SIZE.y);
    const auto tile = Box(card, "Tile").Stretch({0, 0, 0, CARD_FOOT});
    card->_imgGradeBackground = Icon(tile, "", CARD_SIZE.x).Stretch();
    const auto thumb = Icon(tile, "", THUMB_SIZE).At(THUMB_PLACE.x, THUMB_PLACE.y);
    card->_imgThumb = thumb;
    // The picture itself is the button that selects the card. Plates that lie over it therefore
    // have to let taps through, as several below are told to.
    card->_btnSelect = Tappable(thumb);
    card->_imgGrade = Icon(tile, "", 40).At(Align::TopLeft, 24, -24);
    card->_objLevel = Plate(tile, INK, 12).Size(74, 30).Pin(Align::BottomLeft, 4, 4).rect->gameObject;
    card->_txtLevel = Label(card->_objLevel->transform, "", CAPTION.Sized(20)).Stretch();
    // The name sits 84 units up and is 34 high, so it ends at 118. That leaves 4 units above the
    // button and 4 below the tile, which are the 8 in CARD_FOOT.
    card->_txtName =
        Label(card, "", BODY.Sized(24)).Size(CARD_SIZE.x, NAME_HEIGHT).Pin(Align::Bottom, 0, BUTTON_HEIGHT + 4);
    card->_btnInfo = IconButton(tile, "Icon/Question", "Btn_Cream", BUTTON_HEIGHT).Pin(Align::TopRight, 0, 0);
    card->_btnEquip = PlaceButton(card, "Icon/Plus", Key("EQUIP"), "Btn_Green");
    // This button lies exactly where the one that places the staff is, so only one of the two may
    // show. The blank card starts with placing.
    card->_btnUnequip = PlaceButton(card, "Icon/Trash", Key("UNEQUIP"), "Btn_Orange").Hidden();
    // At the tile's foot, beside the level and over the figure's feet, clear of its face.
    const auto idle = Plate(tile, GRAY, 12).Named("Idle").Size(CARD_SIZE.x - 90, 30).Pin(Align::BottomRight, -4, 4);
    Label(idle, Key("STAFF_IDLE"), CAPTION.Sized(20)).Stretch({4, 0, 4, 0});
    idle->raycastTarget = false;
    card->_objUnequip = idle.rect->gameObject;
    // A box that draws nothing and holds the restaurant's logo and the crown, so one switch
    // governs both. The logo has the same corner as the idle plate, so the two are not meant to
    // show together.
    card->_objEquip = Box(tile, "Equipped").Stretch().rect->gameObject;
    card->_imgEquipStageLogo = Icon(card->_objEquip->transform, "", 40).Pin(Align::BottomRight, -4, 4);
    card->_objManagerBadge =
        Icon(card->_objEquip->transform, "Icon/Crown", 36).At(Align::TopLeft, 62, -24).rect->gameObject;
    card->_objEquipFrame = Plate(tile, GREEN.WithAlpha(0.18f), 20).Stretch().rect->gameObject;
    // The frame covers the tile, and without this it would take the taps meant for the picture and
    // the information button.
    card->_objEquipFrame->GetComponent<Image>()->raycastTarget = false;
    card->_objSelectFrame = Plate(tile, YELLOW.WithAlpha(0.45f), 20).Stretch().Hidden().rect->gameObject;
    card->_objSelectFrame->GetComponent<Image>()->raycastTarget = false;
    // A staff not owned cannot be placed: its lock covers the place button too, and takes its taps. The button shows
    // grey under it: the green one, only darkened, read as live as an owned staff's.
    const auto lock = Box(card, "Locked").Stretch();
    card->_objLock = lock.rect->gameObject;
    // Taps pass through this dim, so a staff that is not owned can still be selected and its
    // information opened. The plate at the foot below is solid and does stop them.
    Plate(lock, INK.WithAlpha(0.55f), 20).Stretch({0, 0, 0, CARD_FOOT})->raycastTarget = false;
    // The lock's box spans the whole card, whose middle is 61 units below the tile's. Raising the
    // icon by half the foot centres it on the tile.
    Icon(lock, "Lock", 48).At(0, CARD_FOOT / 2);
    PlaceButton(lock, "Icon/Plus", Key("EQUIP"), "Btn_Gray").Named("LockedButton")->SetInteractable(false);
    Plate(lock, INK.WithAlpha(0.55f), 20)
        .Named("LockedFoot")
        .Size(CARD_SIZE.x - 4, BUTTON_HEIGHT)
        .Pin(Align::Bottom)
        .Solid();
    const auto closed = Plate(card, INK.WithAlpha(0.7f), 20).Named("Closed").Stretch({0, 0, 0, CARD_FOOT});
    card->_objClosed = closed.rect->gameObject;
    card->_imgOpenStageLogo = Icon(closed, "", 64).At(0, 0);
    // On the picture, at the tile's lower right corner: the lead lifts the picture above its dim, which would hide the
    // tag that lies over it, or draw the picture over the tag's first letter.
    card->_objNewStaffNotice = Tag(thumb, Key("STAFF_NEW"), RED)
                                   .Pin(Align::BottomRight, NEW_TAG_FROM_THUMB.x, NEW_TAG_FROM_THUMB.y)
                                   .Hidden()
                                   .rect->gameObject;
    // The notice bobs about the middle of its holder, between the grade and the level.
    const auto notice =
        Icon(Box(tile, "UpgradeNotice").Size(44, 44).At(Align::Left, 26, 4), "Icon/Up", 44).At(0, 0).Hidden();
    card->_objUpgradeNotice = notice.rect->gameObject;
    // The card gets the object to show the notice and the transform to move it. The holder stays
    // still, so the movement has a fixed point to start from.
    card->_trUpgradeNotice = notice;
    for (const Ref<GameObject>& hidden : {card->_objEquip, card->_objEquipFrame, card->_objClosed, card->_objLock})
        hidden->SetActive(false);
    // The blank card is returned inactive, so it does not flash up unfilled. Whoever takes one
    // from the template has to switch it on.
    card.rect->gameObject->SetActive(false);
    return card.rect->gameObject;
}

}  // namespace

// Declared here because RegisterStaffViews calls it, while its body needs the helpers that come
// further down.
void RegisterStaffScreenGallery();

void AddStaffViews(const HudLayers& hud) {
    FeatureScreens& screens = hud.manager->Screens();
    screens.hrRoomButton = SideButton(hud.rightButtons, "HrRoom", "Staff", "Btn_Cream");
    // The captured name is a reference to the manager's own object and not to a local copy, so the
    // handler stays valid after this function returns, for as long as that object lives.
    screens.hrRoomButton->onTap.Add(screens, [&screens] { screens.StaffUIOpen(false); });
    BuildStaffScreen(hud);
    AddDrawStore(hud);
}

void RegisterStaffViews() {
    // The path is the same as the one BuildStaffScreen gives the view. The template must be
    // registered before the view asks for its first card.
    Resources::AddTemplate(STAFF_CARD_PATH, BuildCard);
    AddTutorialOverlay<DrawTutorialView>(DrawTutorial::PREFAB_PATH, "DrawTutorialView");
    RegisterStaffScreenGallery();
}

namespace {

// The staff collection is chosen once a run by a remote value; a picture of it chooses it by hand.
void TurnOnCollection(const std::vector<int>& owned, int placed) {
    // The order matters: the switch is set before Init, and the inventory is taken after it. Staff
    // are unlocked before they are placed, and the two desks are unlocked before anyone sits at
    // them.
    Game().Switches().abStaffRoom = RemoteSwitches::DRAWN_STAFF;
    StaffManager::Init();
    InventoryManager& inventory = *StaffManager::Inventory();
    for (const int id : owned) inventory.UnlockStaff(*Statics::StaffData::Insts().At(id));
    StaffManager::SlotUpdate(0);
    for (int slot : {1, StaffManager::staffManagerSlotIndex}) StaffManager::SlotUnlock(slot, 0);
    // The first id goes to the manager's desk, the next two to desks 0 and 1. With TEAM and three
    // placed, 3001 gets the manager's desk, 2001 desk 0 and 1001 desk 1.
    const int slots[] = {StaffManager::staffManagerSlotIndex, 0, 1};
    // The number placed is capped by the three desks listed above, and 0 places nobody. The ids
    // are read with at(), so asking for more than are owned throws.
    for (int i = 0; i < placed && i < std::ssize(slots); ++i) StaffManager::Equip(slots[i], 0, owned.at(i));
}

void OpenStaffScreen(GalleryRun& run) {
    Hud().Screens().StaffUIOpenNoTransition(true);
    // Waits until the popup is reported active, so that a caller can fetch the view afterwards,
    // and then one second more for the screen to settle.
    run.RunUntil([] { return Hud().Popups().IsActiveType(EPopupView::STAFF); });
    run.RunFor(1);
}

// The order counts, since the first ids are the ones that TurnOnCollection places.
const std::vector<int> TEAM{3001, 2001, 1001, 1, 2};

}  // namespace

void RegisterStaffScreenGallery() {
    // Called once for each picture below while it is registered, so each gets a prepared save of
    // its own.
    const auto afterRestore = [] { return saves::AllBuilt(); };
    Gallery::AddView("staff/screen", [](GalleryRun& run) {
        TurnOnCollection(TEAM, 3);
        OpenStaffScreen(run);
    }).InGame(afterRestore());
    Gallery::AddView("staff/information", [](GalleryRun& run) {
        TurnOnCollection(TEAM, 3);
        OpenStaffScreen(run);
        const Ref<StaffView> view = Hud().Popups().ViewOf<StaffView>(EPopupView::STAFF);
        // Cards count from 0, so this opens the last one. The pool must hold at least one card, or
        // the index would be -1.
        view->StaffInfoUIOpen(view->GetStaffForm(view->staffPoolCount() - 1));
    }).InGame(afterRestore());
    Gallery::AddView("staff/desk", [](GalleryRun& run) {
        TurnOnCollection(TEAM, 3);
        OpenStaffScreen(run);
        // Index 5 is the sixth desk, the second place in the front row.
        Hud().Popups().ViewOf<StaffView>(EPopupView::STAFF)->OnSelectSlot(5);
    }).InGame(afterRestore());
    Gallery::AddView("staff/draw_store", [](GalleryRun& run) {
        TurnOnCollection(TEAM, 0);
        DrawStore::DrawStoreOpen();
        run.RunFor(1.5f);
    }).InGame(afterRestore());
    Gallery::AddView("staff/chances", [](GalleryRun& run) {
        TurnOnCollection(TEAM, 0);
        DrawStore::DrawStoreOpen();
        run.RunFor(1.5f);
        // The popup belongs to the draw store's view, so the store is opened and given time first.
        DrawStoreView::Instance()->DrawProbabilityPopupOpen(EDrawPackType::Junior);
    }).InGame(afterRestore());
}

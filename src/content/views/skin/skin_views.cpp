// The skin screens. The room: the stage at the top, the buttons for the outfit looked at under it, and a grid of every
// outfit below. The shop's tab: the stage in the middle over a row of cells, each with its own buttons.
#include "content/views/skin/skin_views.h"

#include "content/gallery.h"
#include "content/kit/palette.h"
#include "content/views/hud/hud_parts.h"
#include "content/views/progression.h"
#include "content/views/skin/skin_stage.h"
#include "devtools/prepared_save.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "features/progression/tutorial_manager.h"
#include "features/shop/skin/model_turner.h"
#include "features/shop/skin/player_skin.h"
#include "features/shop/skin/skin_form.h"
#include "features/shop/skin/skin_room_form.h"
#include "features/shop/skin/skin_room_tutorial.h"
#include "features/shop/skin/skin_room_view.h"
#include "features/shop/skin/skin_view.h"
#include "game/game_manager.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "save/save_keeper.h"
#include "statics/shop/skin.h"
#include "ui/hud/areas/feature_screens.h"
#include "world/player/skins/skin_manager.h"

using namespace ui;

namespace {

// The views hold only these paths and have their cells made from them, so the same constants must
// be used to register the builders at the end.
constexpr char ROOM_CELL_PATH[] = "UI/Skin/SkinRoomForm", ABILITY_SLOT_PATH[] = "UI/Skin/TotalAbilitySlot",
               TAB_CELL_PATH[] = "UI/Skin/SkinForm";
constexpr Vec2 ROOM_CELL{160, 176}, TAB_CELL{236, 500};
// The list's bottom and the cell's height are used twice in the tab, to place the row and to end
// the stage's room above it, so the two cannot drift apart.
constexpr float TAB_BUTTON_HEIGHT = 84, TAB_LIST_BOTTOM = SkinView::LIST_BOTTOM_WITHOUT_BANNER, ROOM_CELL_GAP = 10,
                ROOM_STAGE_HEIGHT = 350, STRIP_HEIGHT = 96, BUTTON_HEIGHT = 96, ABOUT_WIDTH = 320;
// As wide as the widest screen, so that none stretches them: narrower ones see less of the stage's sides.
constexpr glm::ivec2 ROOM_PICTURE{960, 350}, TAB_PICTURE{960, 620};
constexpr Color SCREEN_BACK = Color::Hex(0x5A3A78), GRID_BACK = Color::Hex(0xF3E6FF);
constexpr Color LOCK_SHADE = Color::Hex(0x3A2A48).WithAlpha(0.55f);

// The panels of the grades, from the plain uniforms to the VIP's.
constexpr std::array GRADE_PANELS{"Btn_Cream_noOutline", "Btn_Blue_noOutline", "Btn_Purple_noOutline",
                                  "Btn_Yellow_noOutline"};
// As many colours as there are panels above, in the same order, so a grade added to one list needs
// its entry in the other.
constexpr std::array GRADE_COLORS{TAUPE, BLUE, PURPLE, ORANGE};
// By ability type - 1.
constexpr std::array ABILITY_ICONS{"Icon/Speed",   "Icon/Capacity", "Icon/Profit",  "Icon/Car",
                                   "Icon/Scooter", "Icon/Meal",     "Icon/Manager", "Icon/Machine"};

// Keeps the order of the names, since the forms and views pick a sprite by its index.
std::vector<SpritePtr> Sprites(std::span<const char* const> names) {
    std::vector<SpritePtr> sprites;
    for (const char* name : names) sprites.push_back(NamedSprite(name));
    return sprites;
}

// A star in the corner of a VIP outfit.
Ref<GameObject> VipMark(Parent parent, float size) {
    // The offset is outwards on both axes, so the star stands 4 units over the corner. It stays
    // hidden until the outfit turns out to be a VIP one.
    return Icon(parent, "Icon/Vip", size).Named("Vip").Pin(Align::TopRight, 4, 4).Hidden();
}

Ref<GameObject> BuildRoomCell(Ref<Transform> parent) {
    const auto cell = Box(parent, "SkinRoomForm").Size(ROOM_CELL.x, ROOM_CELL.y);
    const Ref<SkinRoomForm> form = cell.Add<SkinRoomForm>();
    // Each cell carries the pictures that it may switch to, so it can change its panel, lock or
    // badge without looking anything up by name.
    form->assetSkinBackground = Sprites(GRADE_PANELS);
    form->assetAbilityGradeColor = {GRADE_COLORS.begin(), GRADE_COLORS.end()};
    // A single colour, and white, which leaves a picture as it is drawn.
    form->assetSkinLockColor = {WHITE};
    form->assetUnlockAbilityIcon = Sprites(ABILITY_ICONS);
    form->spriteLock = NamedSprite("Lock");
    form->spriteAd = NamedSprite("Ad");
    form->spriteMoney = NamedSprite("Money_0");
    form->spriteJewel = NamedSprite("JewelUI");
    form->spriteToken = NamedSprite("Token");
    form->spriteFree = NamedSprite("Icon/Gift");

    // The first child is what the tutorial lifts: the whole face of the cell, with its button.
    const auto face = Box(cell, "Face").Size(ROOM_CELL.x, ROOM_CELL.y).At(0, 0);
    form->btnSelect = Tappable(face);
    // Made before the panel and 6 units larger on each side, so the panel covers its middle and
    // only a yellow rim is left.
    form->objSelectFrame = Plate(face, YELLOW, 26).Named("Preview").Stretch({-6}).Hidden();
    form->imgPnl = Picture(face, GRADE_PANELS[0]).Named("Panel").Stretch();
    // Leaves 160 - 16 = 144 by 176 - 28 = 148 for the picture. The wide margin at the bottom makes
    // way for the ability badge, and the aspect is kept so that no outfit is stretched.
    form->imgThumb = Picture(form->imgPnl->gameObject, "").Named("Thumb").Stretch({8, 6, 8, 22});
    form->imgThumb->preserveAspect = true;
    // Unlike the preview frame this is drawn over the panel and the thumb, so it has to be a ring
    // with an open middle and not a filled plate.
    form->objEquipFrame = Make<Image>(face, "EquipFrame").Stretch({-3}).Hidden();
    form->objEquipFrame->GetComponent<Image>()->SetSprite(NamedSprite("RoundFrame"));
    form->objEquipFrame->GetComponent<Image>()->color = GREEN;
    form->objEquip = Icon(face, "Icon/Check", 48).Named("Equipped").Pin(Align::TopLeft, 2, -2).Hidden();
    // Parent of both the shade and the lock's icon. Switching it off hides both, while the shade
    // can also be switched by itself to show the lock over a bright picture.
    form->objLock = Box(face, "Lock").Stretch().rect->gameObject;
    form->objLockBackground = Plate(form->objLock, LOCK_SHADE, 22).Named("Shade").Stretch().rect->gameObject;
    form->imgLock = Icon(form->objLock, "Lock", 44).Named("LockIcon").Pin(Align::TopLeft, 4, -4);
    form->objVip = VipMark(face, 50);

    const auto badge = Row(face, 4).Named("Ability").On("Pill", ORANGE).Pad({10, 2, 12, 4}).Pin(Align::Bottom, 0, -10);
    // The pill's own image is kept besides its icon and text, so that the badge can be recoloured.
    form->imgAbilityBox = badge.rect->GetComponent<Image>();
    form->imgAbilityIcon = Icon(badge, "Icon/Speed", 30);
    form->txtAbility = Label(badge, "", CAPTION.Sized(22));
    badge.Hidden();
    // Both have to be switched on for the shade to be seen, as it lies inside the lock.
    for (const Ref<GameObject>& hidden : {form->objLockBackground, form->objLock}) hidden->SetActive(false);
    // A cell comes out hidden, so whoever fills it has to show it as well.
    return cell.Hidden();
}

Ref<GameObject> BuildAbilitySlot(Ref<Transform> parent) {
    const auto row = Row(parent, 16).Named("TotalAbilitySlot").On("Well").Size(520, 76).Pad({18, 6, 24, 6});
    const Ref<TotalAbilitySlot> slot = row.Add<TotalAbilitySlot>();
    slot->imgAblityIcon = Icon(row, "Icon/Speed", 56);
    // The name takes what the rest leaves: 520 less 42 of padding, 56 for the icon, 150 for the
    // bonus and two gaps of 16 is 240.
    slot->txtAbilityName = Label(row, "", BODY.To(Align::Left)).Grow();
    slot->txtAbilityText = Label(row, "", NUMBER.Sized(34).In(GREEN).To(Align::Right)).Width(150);
    return row.Hidden();
}

// The money and jewels that the player has, and tokens once there are any, from the top down.
void AddPurse(Parent parent, SkinScreen& view, Align corner, float x, float y) {
    // Used by the room and the tab alike, since the fields it fills belong to the base that both
    // views share.
    const auto purse = Column(parent, 8).Named("Purse").Aligned(Align::Right).Pin(corner, x, y);
    const Captioned<Image> money = CounterPill(purse, "Money_0", "0", {170, 44});
    // Only the money's icon is kept within reach, so that its picture can be changed; the jewels
    // and tokens keep just their texts.
    view.imgMoney = money.icon;
    view.txtMoney = money.text;
    view.txtJewel = CounterPill(purse, "JewelUI", "0", {170, 44}).text;
    view.txtToken = CounterPill(purse, "Token", "0", {170, 44}).text;
}

// Where every owned outfit counts: the totals of all of them.
void AddAbilityPopup(Parent parent, SkinRoomView& view) {
    const auto popup = Box(parent, "AbilityPopup").Stretch().Hidden();
    view.objAbilityPopup = popup;
    // The dimmed background is itself the close button, so a tap beside the window closes the
    // popup. The window is made after it and lies over it.
    view.btnAbilityClose = Tappable(Dim(popup, 0.6f));
    const auto window = Column(popup, 16).Named("Window").On("Panel", CREAM).Pad({30, 0, 30, 30}).Width(600).At(0, 0);
    view.trAbilityPopup = window;
    const auto band = Row(window, 8).On("Btn_Purple3").Pad({30, 8, 30, 18}).Wide();
    view.txtAbilityPopupTitle = Label(band, Key("SKIN_ABILITY"), TITLE.Sized(40)).Grow();
    // Wired to the view's method here, because the view's one field for a close button is taken by
    // the background.
    CloseButton(window).Pin(Align::TopRight, 20, 20)->onClick.Add(&view, &SkinRoomView::AbilityPopupClose);
    // Left empty: the lines come from the ability slot's template.
    const auto list = Column(window, 25).Named("Content");
    view.rtAbilityPopupContent = list;
}

// Under the stage: the name, origin and bonuses of the outfit looked at, and what can be done with it.
void AddRoomControls(Parent top, SkinRoomView& view) {
    // Starts where the stage's picture ends, 350 below the top.
    const auto strip = Box(top, "Strip").Size(720, STRIP_HEIGHT).Pin(Align::Top, 0, -ROOM_STAGE_HEIGHT);
    // The name stops short of the note, which takes the strip's right half and a little more.
    const auto about = Column(strip, 2).Named("About").Size(ABOUT_WIDTH, STRIP_HEIGHT).Pin(Align::Left, 14, 0);
    view.txtSkinName = Label(about, "", TITLE.Sized(40)).Named("Name").Size(ABOUT_WIDTH, 54);
    const auto condition = Row(about, 6).Named("Condition").On("Pill", INK.WithAlpha(0.7f)).Pad({14, 2});
    view.objCondition = condition;
    // The padding of 14 on each side and a text of 320 - 28 = 292 make the pill as wide as the
    // name above it.
    view.txtCondition = Label(condition, "", CAPTION.Sized(22)).Size(ABOUT_WIDTH - 28, 30);
    // Side by side, sharing the width that the view gives them.
    const auto note =
        Row(strip, 0).Named("Note").On("Pill", INK.WithAlpha(0.55f)).Pad({6, 4}).Pin(Align::Right, -14, 0);
    view.objNote = note;
    // Each turn adds one entry to each of three lists, so the same index gives a line's column,
    // title and value.
    for (int line = 0; line < 3; ++line) {
        const auto column = Column(note, 0).Named(Format("Line{0}", line + 1));
        view.objAbliltyLine.push_back(column);
        // Only a starting width: three of these would take 1050, more than the whole strip's 720,
        // so the lines rely on the view to narrow them.
        view.txtAbliltyTitle.push_back(Label(column, "", CAPTION.Sized(21)).Size(350, 40));
        view.txtAblilty.push_back(Label(column, "", NUMBER.Sized(32).In(YELLOW)).Size(350, 50));
    }

    const auto ability =
        IconButton(top, "Icon/Up", "Btn_Orange", 96).Named("AbilityButton").Pin(Align::TopLeft, 30, -90);
    Label(ability, Key("SKIN_ABILITY"), CAPTION.Sized(20)).Size(150, 56).At(Align::Bottom, 0, -30);
    // The same button is stored twice, as an object to show or hide and as a button to listen to.
    view.objAbilityButton = ability;
    view.btnAbility = ability;

    // What stands in this row is built shown, four pieces of 300 and the group of prices. With the
    // gaps that is 1200 + 644 + 56 = 1900 wide, so the view has to hide whatever does not apply to
    // the outfit.
    const auto bar = Row(top, 14).Named("Buttons").Height(BUTTON_HEIGHT + 10).Pin(Align::Bottom, 0, 4);
    view.btnEquip = TextButton(bar, Key("SKIN_WEAR"), "Btn_Green").Named("Equip").Size(300, BUTTON_HEIGHT);
    const auto worn = Row(bar, 10).Named("Worn").On("Well").Pad({24, 8}).Size(300, BUTTON_HEIGHT);
    Icon(worn, "Icon/Check", 52);
    Label(worn, Key("SKIN_WORN"), HEADING);
    view.objSelect = worn;
    view.btnFree = TextButton(bar, Key("Free"), "Btn_Green").Named("Free").Size(300, BUTTON_HEIGHT);
    const auto shop = TextButton(bar, "", "Btn_Pink").Named("Shop").Size(300, BUTTON_HEIGHT);
    // Added after the button's text, so it is moved in front to stand before it.
    Icon(shop, "Icon/Vip", 56).rect->SetAsFirstSibling();
    // The label is looked up because the button does not hand it out, and it is kept because the
    // button is built without a text.
    view.txtShop = shop.inside->GetComponentInChildren<TextLabel>();
    view.btnShop = shop;
    const auto buy = Row(bar, 12).Named("Buy");
    // The three prices share a parent, so they can be hidden together as well as one by one.
    view.objButtons = buy;
    view.btnCost = CurrencyButton(buy, ECurrencyType::Money).Named("Cost").Size(220, BUTTON_HEIGHT);
    const Captioned<Button> ad = PriceButton(buy, "Ad", "0/0", "Btn_Blue2");
    view.btnRv = ad.root.Named("Rv").Size(200, BUTTON_HEIGHT);
    view.txtRv = ad.text;
    view.btnJewel = CurrencyButton(buy, ECurrencyType::Jewel).Named("Jewel").Size(200, BUTTON_HEIGHT);
}

void AddSkinRoom(const HudLayers& hud) {
    const auto screen = Box(hud.screensBelowBanner, "SkinRoom").Stretch().Solid();
    const Ref<SkinRoomView> view = screen.Add<SkinRoomView>();
    view->cellTemplate = ROOM_CELL_PATH;
    view->abilitySlotTemplate = ABILITY_SLOT_PATH;
    view->assetUnlockSkinAbilityIcon = Sprites(ABILITY_ICONS);
    view->rtCanvas = screen;
    // Lies on the screen itself and not in the safe panel, so the colour also fills the edges that
    // the panel keeps clear. Made first, it stays behind the rest.
    Plate(screen, SCREEN_BACK, 0).Named("Back").Stretch();
    const auto safe = SafePanel(screen);

    const auto top = Box(safe, "Top").Stretch();
    // Keeps the box at the safe area's full width but ties it to the top edge, from where the
    // offsets give it its fixed height.
    top.rect->SetAnchorMin({0, 1});
    top.rect->SetOffsets({0, -SkinRoomView::TOP_HEIGHT}, {0, 0});
    const auto picture = Make<RawImage>(top, "Stage").Size(ROOM_PICTURE.x, ROOM_PICTURE.y).Pin(Align::Top);
    // Also fills the view's figure and animator, so it has to come before the lines that use them.
    // The picture is 2.3 metres high and therefore 2.3 * 960 / 350, about 6.3 metres, wide.
    picture->texture = AddSkinStage(screen.rect, *view, ROOM_PICTURE, 2.3f, true);
    view->trgRotate = picture.Add<ModelTurner>();
    // Reads the figure that the stage has just put into the view; before that call there would be
    // nothing to turn.
    view->trgRotate->model = view->formModel->transform;
    view->trgRotate->isVertical = true;
    view->ptcUnlock = Sparks(picture, 320);
    Tag(top, Key("SKIN_ROOM"), PURPLE).Pin(Align::TopLeft, 16, -20);
    view->btnClose = CloseButton(top).Pin(Align::TopRight, -14, -14);
    AddPurse(top, *view, Align::TopRight, -14, -120);
    AddRoomControls(top, *view);

    const auto list = Make<ScrollRect>(safe, "Outfits").Stretch({0, 0, 0, 0});
    list.rect->SetAnchors({0, 0}, {1, 1});
    Plate(list, GRID_BACK, 36).Named("Back").Stretch({10, 0, 10, 0});
    const auto viewport = Make<RectMask>(list, "Viewport").Stretch({0, 6, 0, 0}).Solid();
    // The column count comes from the view, so that the grid and the code that works with it
    // agree.
    const auto content = Grid(viewport, SkinRoomView::columnCount, ROOM_CELL, ROOM_CELL_GAP).Named("Content");
    // With its anchors and pivot at the top, the grid grows downwards as outfits are added and its
    // first line stays in place.
    content.rect->SetAnchors({0, 1}, {1, 1});
    content.Pivot(Align::Top);
    // Nothing lies over the list, so its end leaves the same room as its start.
    content.Pad({10, 14, 10, 14});
    content.Aligned(Align::Top);
    // Gives the content the height of its lines. Without it the list would not know how far it can
    // scroll.
    content.Add<ContentSizeFitter>()->fitHeight = true;
    list->vertical = true;
    list->horizontal = false;
    list->viewport = viewport;
    list->content = content.rect;
    view->scrSkin = list;
    view->lytSkinContent = content;

    // Added last and to the whole screen, so that it covers the stage, the list and the edges
    // outside the safe panel.
    AddAbilityPopup(screen, *view);
    // The gallery's helpers find the room under this same kind.
    hud.manager->Popups().Register(EPopupView::SKINROOM, screen.rect->gameObject);
}

// The parts are stacked from the top and close up when some are hidden. The portrait with three
// price buttons takes 210 + 3 * 84 + 3 * 8 = 486 of the cell's 500; adding the condition and the
// shop button would make it 646, so they cannot all be shown at once.
Ref<GameObject> BuildTabCell(Ref<Transform> parent) {
    const auto cell = Column(parent, 8).Named("SkinForm").Size(TAB_CELL.x, TAB_CELL.y).Aligned(Align::Top);
    const Ref<SkinForm> form = cell.Add<SkinForm>();
    const auto portrait = Box(cell, "Portrait").Size(TAB_CELL.x, 210);
    form->objSelectFrame = Plate(portrait, YELLOW, 30).Named("Equipped").Stretch({-6}).Hidden();
    const auto panel = Picture(portrait, "Btn_Cream_noOutline").Named("Panel").Stretch();
    // Only the portrait's panel takes the tap that selects, so it does not compete with the
    // buttons under it.
    form->btnSelect = Tappable(panel);
    form->imgThumb = Picture(panel, "").Named("Thumb").Stretch({10, 8, 10, 24});
    form->imgThumb->preserveAspect = true;
    form->objLock = Icon(portrait, "Lock", 56).Named("Lock").Pin(Align::BottomLeft, 8, 8).Hidden();
    form->objCheck = Icon(portrait, "Icon/Check", 60).Named("Check").Pin(Align::TopLeft, 4, -4).Hidden();
    form->objVip = VipMark(portrait, 64);
    form->objSelect =
        Label(portrait, Key("SELECT"), CAPTION.Sized(24)).Named("Select").Pin(Align::Bottom, 0, 6).Hidden();

    const auto cond = Row(cell, 4).Named("Condition").On("Pill", INK.WithAlpha(0.7f)).Pad({10, 4});
    form->objCond = cond;
    form->txtCond = Label(cond, "", CAPTION.Sized(20)).Size(200, 52);
    const auto shop = TextButton(cell, "", "Btn_Pink").Named("Shop").Size(TAB_CELL.x - 16, TAB_BUTTON_HEIGHT);
    form->btnShop = shop;
    form->txtShop = shop.inside->GetComponentInChildren<TextLabel>();
    form->btnCost = CurrencyButton(cell, ECurrencyType::Money).Named("Cost").Size(TAB_CELL.x - 16, TAB_BUTTON_HEIGHT);
    const Captioned<Button> ad = PriceButton(cell, "Ad", "0/0", "Btn_Blue2");
    form->btnRv = ad.root.Named("Rv").Size(TAB_CELL.x - 16, TAB_BUTTON_HEIGHT);
    form->txtRv = ad.text;
    form->btnJewel = CurrencyButton(cell, ECurrencyType::Jewel).Named("Jewel").Size(TAB_CELL.x - 16, TAB_BUTTON_HEIGHT);
    return cell.Hidden();
}

void AddSkinTab(const HudLayers& hud) {
    const auto screen = Box(hud.screensBelowBanner, "SkinShop").Stretch().Solid();
    const Ref<SkinView> view = screen.Add<SkinView>();
    view->cellTemplate = TAB_CELL_PATH;
    // The note's labels are built without a picture, and these bands are the ones that the view
    // has to choose from.
    view->assetLabelPink = BandSprite(PINK);
    view->assetLabelGreen = BandSprite(GREEN);
    view->assetLabelBlue = BandSprite(BLUE);
    view->assetLabelOrange = BandSprite(ORANGE);
    view->assetLabelPurple = BandSprite(PURPLE);
    Plate(screen, SCREEN_BACK, 0).Named("Back").Stretch();
    const auto safe = SafePanel(screen);

    // On a tall screen the stage keeps its shape in the middle of the room that the row leaves it.
    const auto above = Box(safe, "AboveRow").Stretch({0, 100, 0, TAB_LIST_BOTTOM + TAB_CELL.y + 20});
    const auto stage = Make<RawImage>(above, "Stage").Size(TAB_PICTURE.x, TAB_PICTURE.y).At(0, 0);
    // Filmed straight and not mirrored, and 2.7 metres high where the room has 2.3, so the figure
    // takes up less of the picture's height.
    stage->texture = AddSkinStage(screen.rect, *view, TAB_PICTURE, 2.7f, false);
    view->trgRotate = stage.Add<ModelTurner>();
    // As in the room, this needs the figure that the stage has put into the view.
    view->trgRotate->model = view->formModel->transform;
    view->ptcUnlock = Sparks(stage, 320);
    Tag(safe, Key("SKIN"), PURPLE).Pin(Align::Top, 0, -40);
    view->btnClose = CloseButton(safe).Pin(Align::TopRight, -14, -14);
    AddPurse(safe, *view, Align::TopRight, -14, -120);
    view->txtSkinName = Label(stage, "", TITLE.Sized(46)).Named("Name").Size(520, 64).Pin(Align::Bottom, 0, 16);
    // The picture is 960 wide and centred, so a screen 720 wide cuts 120 off each side. Starting
    // at 136 leaves the notes 16 clear of that screen's edge.
    const auto note = Column(stage, 6).Named("Note").Pin(Align::TopLeft, 136, -20);
    view->objNote = note;
    // Four lists grow together here, so one index gives a line's row, label, text and value.
    for (int line = 0; line < 3; ++line) {
        const auto row = Row(note, 8).Named(Format("Line{0}", line + 1));
        view->objNoteLine.push_back(row);
        const auto label = Picture(row, "").Named("Label").Size(250, 40);
        view->imgInfo.push_back(label);
        view->txtNote.push_back(Label(label, "", CAPTION.Sized(22)).Stretch({8, 0}));
        view->txtNoteValue.push_back(Label(row, "", NUMBER.Sized(30).In(YELLOW)).Size(110, 40));
    }

    const auto list = ScrollRow(safe, 16).Named("Outfits").Stretch();
    list.rect->SetAnchors({0, 0}, {1, 0});
    list.rect->SetPivot({0.5f, 0});
    // A band of 500 + 20 above the list's bottom, at the height where the stage's room ends.
    list.rect->SetOffsets({0, TAB_LIST_BOTTOM}, {0, TAB_LIST_BOTTOM + TAB_CELL.y + 20});
    // The cells are 20 lower than the list and stand in its middle, which leaves 10 above and
    // below for frames that stick out.
    list->content->GetComponent<RowLayout>()->SetAlignment(Align::Center);
    view->scrSkin = list;
    view->lytSkinContent = list->content->GetComponent<RowLayout>();
    hud.manager->Popups().Register(EPopupView::SKIN, screen.rect->gameObject);
}

// The room as a player on the first stage finds it: a few outfits owned, one worn, one ad watched towards another.
void ShowRoom(int variant, bool takeFree) {
    // Set before the screen is opened, because it decides which one that is: 0 brings the tab, and
    // the other values used here bring the room.
    Game().Switches().abSkinRoom = variant;
    Game().Wallets().SetMoney(1'500);
    Game().Wallets().SetJewel(30);
    for (const int id : {2, 11, 13}) Skins().Unlock(id, false);
    // The tutorial's view alone leaves this outfit untaken, so that there is still a free one to
    // lead the player to.
    if (takeFree) Skins().Unlock(SkinRoomView::FREE_SKIN_ID + 1, false);
    // Comes after the last unlock, so that the outfits just given are taken into account.
    Skins().AbilityCheck();
    // The same number that the "skin/room_ad" view looks at, so that its button shows a count
    // already begun.
    Game().Saves().skinRvCount[12] = 1;
    Skins().ChangeSkin(10);
    // Last, so that the screen opens on the wallets and outfits set above.
    Hud().Screens().SkinShopOpenNoTransition(true);
}

// Asks the popups afresh at each call, so no reference is carried from one gallery run into the
// next.
Ref<SkinRoomView> Room() { return Hud().Popups().ViewOf<SkinRoomView>(EPopupView::SKINROOM); }

void LookAt(int skinId) {
    // Stops at the first cell with that id. If there is none, nothing is selected and the room
    // stays on the outfit it opened with.
    for (const Ref<SkinRoomForm>& cell : Room()->SkinList())
        if (cell->Data()->id == skinId) return Room()->SelectSkin(cell);
}

void RegisterGallery() {
    // A function and not a value, so each view starts from a save made for it alone.
    const auto seen = [] { return saves::AllBuilt(); };
    Gallery::AddView("skin/room_worn", [](GalleryRun& run) {
        ShowRoom(SkinManager::COLLECTION_BONUSES, true);
        run.RunFor(1);
    }).InGame(seen());
    // Scrolled to the end, where the last line must stand clear of the list's edge.
    Gallery::AddView("skin/room_end", [](GalleryRun& run) {
        ShowRoom(SkinManager::COLLECTION_BONUSES, true);
        run.RunFor(0.5f);
        // 0 is the end of the list and 1 its start. The half second before it lets the grid get
        // its full height, without which there would be no end to go to.
        Room()->scrSkin->SetVerticalNormalizedPosition(0);
    }).InGame(seen());
    // One that only a later restaurant brings, and one for sale.
    Gallery::AddView("skin/room_locked", [](GalleryRun& run) {
        ShowRoom(SkinManager::COLLECTION_BONUSES, true);
        run.RunFor(0.5f);
        // The cells exist only once the room has opened and run a little, so the wait has to come
        // first.
        LookAt(3);
    }).InGame(seen());
    Gallery::AddView("skin/room_jewels", [](GalleryRun& run) {
        ShowRoom(SkinManager::COLLECTION_BONUSES, true);
        run.RunFor(0.5f);
        LookAt(18);
    }).InGame(seen());
    Gallery::AddView("skin/room_ad", [](GalleryRun& run) {
        ShowRoom(SkinManager::COLLECTION_BONUSES, true);
        run.RunFor(0.5f);
        LookAt(12);
    }).InGame(seen());
    Gallery::AddView("skin/room_vip", [](GalleryRun& run) {
        ShowRoom(SkinManager::COLLECTION_BONUSES, true);
        run.RunFor(0.5f);
        // The VIP outfit, the one whose picture the shop's VIP popup shows.
        LookAt(15);
    }).InGame(seen());
    Gallery::AddView("skin/room_bonuses", [](GalleryRun& run) {
        ShowRoom(SkinManager::COLLECTION_BONUSES, true);
        run.RunFor(0.5f);
        // Calls the view's own method, so the totals are filled in just as the game fills them.
        Room()->AbilityPopupOpen();
    }).InGame(seen());
    Gallery::AddView("skin/room_preview", [](GalleryRun& run) {
        // The one view that opens the room with another variant than the collection bonuses.
        ShowRoom(1, true);
        run.RunFor(0.5f);
        LookAt(14);
    }).InGame(seen());
    Gallery::AddView("skin/room_tutorial", [](GalleryRun& run) {
        // Pairs with the save below, which asks for the skin room's tutorial, and leaves the free
        // outfit to be taken. The longer run gives the tutorial time to come up.
        ShowRoom(SkinManager::COLLECTION_BONUSES, false);
        run.RunFor(1.5f);
    }).InGame(saves::AllBuilt().WithTutorial(ETutorialType::SkinRoom));
    Gallery::AddView("skin/tab", [](GalleryRun& run) {
        ShowRoom(0, true);
        run.RunFor(1);
    }).InGame(seen());
}

}  // namespace

void AddSkinViews(const HudLayers& hud) {
    FeatureScreens& screens = hud.manager->Screens();
    screens.skinButton = SideButton(hud.leftIcons, "Skin", "Icon/Player", "Btn_Purple");
    // The script holds a reference into the HUD's manager, so the manager has to outlive the
    // button.
    screens.skinButton->onTap.Add(screens, [&screens] { screens.SkinShopOpen(false); });
    // Both screens are built at every start, whichever of them the switch will open, so each costs
    // a stage with its own camera and picture.
    AddSkinRoom(hud);
    AddSkinTab(hud);
}

// Only hands over builders and gallery scripts and touches no HUD. It has to run before the first
// cell is made from one of these paths.
void RegisterSkinViews() {
    Resources::AddTemplate(ROOM_CELL_PATH, BuildRoomCell);
    Resources::AddTemplate(ABILITY_SLOT_PATH, BuildAbilitySlot);
    Resources::AddTemplate(TAB_CELL_PATH, BuildTabCell);
    AddTutorialOverlay<SkinRoomTutorialView>(SkinRoomTutorialView::PREFAB_PATH, "SkinRoomTutorialView");
    RegisterGallery();
}

// The staff room screen: a picture of the room with the hired staff at work, over the cards on which they are hired
// and levelled.
#include "content/views/staff/staff_room_views.h"

#include "content/gallery.h"
#include "devtools/prepared_save.h"
#include "features/progression/tutorial_manager.h"
#include "features/staff/staff_room/staff_room_inst.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "statics/staff/staff_room_tables.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/areas/store_view.h"

#include "content/kit/meshes.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/kit/sprites.h"
#include "content/models/facilities/rooms.h"
#include "content/models/furnishings.h"
#include "content/models/people/person.h"
#include "content/models/people/person_clips.h"
#include "content/models/people/wardrobe.h"
#include "content/views/hud/hud_parts.h"
#include "content/views/hud/pack_parts.h"
#include "content/views/progression.h"
#include "content/views/staff/staff_clips.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "features/shop/iap_product_item_view.h"
#include "features/staff/collection/staff_skin.h"
#include "features/staff/staff_room/staff_pack_popup_view.h"
#include "features/staff/staff_room/staff_room_form.h"
#include "features/staff/staff_room/staff_room_tutorial.h"
#include "features/staff/staff_room/staff_room_view.h"
#include "statics/vocabulary/staff_types.h"

using namespace ui;

namespace {

// BuildCard is registered as a template under this path in RegisterStaffRoomViews, and
// AddStaffRoom gives the same path to the view, so both ends must keep using this one constant.
constexpr char CARD_PATH[] = "UI/StaffRoom/StaffRoomForm";
constexpr int PIPS = 5;
constexpr float CARD_WIDTH = 680, CARD_HEIGHT = 300, THUMB_SIZE = 150, BUTTON_WIDTH = 220, BUTTON_HEIGHT = 92;
constexpr float PIP_WIDTH = 34, PIP_HEIGHT = 22;
// The picture of the room, and how much of the screen it takes.
constexpr int ROOM_PICTURE_WIDTH = 720, ROOM_PICTURE_HEIGHT = 480;
// The share sets two edges. The picture's lower anchor is 1 - 0.36 = 0.64 of the screen, and the
// card list's upper anchor is 0.64 of the safe panel, so the cards begin about where the picture
// ends.
constexpr float ROOM_HEIGHT_SHARE = 0.36f;
// AddRoom lays the seats out four to a row, so 8 gives two full rows.
constexpr int ROOM_SEATS = 8;

constexpr Color PIP_EMPTY = Color::Hex(0xE4D6BC), PIP_FIRST = Color::Hex(0x5BCB3F), PIP_SECOND = Color::Hex(0xFFB324);
constexpr Color PIP_NEXT_FIRST = Color::Hex(0x9BE57F), PIP_NEXT_SECOND = Color::Hex(0xFFD66E);
constexpr Color LOCK_DIM = Color::Hex(0x3A2A48).WithAlpha(0.55f);

// Pointers to members let one loop in AddPips fill the nine lists of a card. A new stat needs a
// row in STATS and three lists on StaffRoomForm.
struct StatRow {
    const char* icon;
    std::vector<Ref<Image>> StaffRoomForm::* first;
    std::vector<Ref<Image>> StaffRoomForm::* second;
    std::vector<Ref<Image>> StaffRoomForm::* next;
};
constexpr StatRow STATS[] = {
    {"Icon/Speed", &StaffRoomForm::speedAbilityImages, &StaffRoomForm::speedAbilitySecondImages,
     &StaffRoomForm::speedNextAbilityImages},
    {"Icon/Capacity", &StaffRoomForm::capacityAbilityImages, &StaffRoomForm::capacityAbilitySecondImages,
     &StaffRoomForm::capacityNextAbilityImages},
    {"Icon/Profit", &StaffRoomForm::incomeAbilityImages, &StaffRoomForm::incomeAbilitySecondImages,
     &StaffRoomForm::incomeNextAbilityImages},
};

// Stacks three plates for each pip: the empty one, a "Second" on it, and a "Next" that reaches 3
// units past its edges. The three lists grow together, so index 2 in each of them is the third pip
// of that stat. Calling this twice for one card would append a second set and break that match.
void AddPips(Parent parent, StaffRoomForm& card) {
    const auto rows = Column(parent, 6).Aligned(Align::Left);
    for (const StatRow& stat : STATS) {
        const auto row = Row(rows, 6).Named(stat.icon);
        FollowTheStage(Icon(row, stat.icon, 34), stat.icon);
        for (int i = 0; i < PIPS; ++i) {
            const auto pip = Plate(row, PIP_EMPTY, 7).Named("Pip").Size(PIP_WIDTH, PIP_HEIGHT);
            (card.*stat.first).push_back(pip);
            (card.*stat.second).push_back(Plate(pip, PIP_SECOND, 7).Named("Second").Stretch().Hidden());
            (card.*stat.next).push_back(Plate(pip, WHITE, 7).Named("Next").Stretch({-3}).Hidden());
        }
    }
}

// The live prices and their greyed twins come from here, so they have one size and can take each
// other's place in a column without moving it.
Ref<CurrencyButtonView> Price(Parent parent, std::string name, ECurrencyType currency) {
    return CurrencyButton(parent, currency).Named(std::move(name)).Size(BUTTON_WIDTH, BUTTON_HEIGHT);
}

// A ring of light round a hire button that the player can press now. It lies on the button, out of the column's
// layout, so that it neither takes a place of its own nor pushes the prices out of the card.
Ref<GameObject> Highlight(const Ref<CurrencyButtonView>& button) {
    // The outset is a negative inset, so the ring reaches 7 units beyond the button's edges
    // instead of covering its face.
    constexpr float RING_RADIUS = 30, RING_OUTSET = -7;
    const auto ring =
        Picture(button->gameObject->transform, "RoundFrame").Named("Glow").Tinted(YELLOW).Stretch({RING_OUTSET});
    // The ratio scales the frame sprite's border so that its corners come out at a radius of 30
    // units, whatever ROUND_RADIUS is.
    ring->borderScale = RING_RADIUS / ROUND_RADIUS;
    return ring.Hidden();
}

// Builds the cover that lies over a card and the six buttons of its hire column: free, two prices,
// their two greyed twins and the pack. None of the six is hidden here, so the choice of which to
// show is left to the card through the fields filled below.
void AddLock(Parent slot, StaffRoomForm& card) {
    const auto cover = Box(slot, "Lock").Stretch();
    card.objUnlock = cover.rect->gameObject;
    // The group spans the whole cover, so one alpha fades the dim, the lock and the buttons
    // together.
    card.cgUnlock = cover.Group();
    // The dim is solid and fills the slot, so while the cover shows, a tap between the hire
    // buttons does not fall through to the upgrade buttons underneath.
    card.imgLockDimed = Plate(cover, LOCK_DIM, 26).Named("Dim").Stretch().Solid();
    card.imgLock = Icon(cover, "Lock", 84).At(Align::Left, 110, 0);
    card.spriteLock = NamedSprite("Lock");
    card.spriteUnlock = NamedSprite("Unlock");

    // Half a button's width is 110, so a centre 130 units in from the right edge leaves 20 units,
    // the same as the slot's own right padding.
    const auto buttons = Column(cover, 10).Named("Hire").At(Align::Right, -130, 0);
    const auto free = TextButton(buttons, Key("Free")).Named("Free").Size(BUTTON_WIDTH, BUTTON_HEIGHT);
    card.unlockFreeButton = free.rect->gameObject;
    OnPress(free, card, &StaffRoomForm::StaffUnlockFree);

    card.unlockCostCurrencyButton = Price(buttons, "Cost", ECurrencyType::Money);
    card.unlockADCurrencyButton = Price(buttons, "Second", ECurrencyType::AD);
    // The rings are made as children of their buttons and start hidden. The card gets them in
    // fields of their own, so a glow can be switched without touching its price.
    card.unlockCostCurrencyButtonEffect = Highlight(card.unlockCostCurrencyButton);
    card.unlockADCurrencyButtonEffect = Highlight(card.unlockADCurrencyButton);
    // The same prices, greyed, while the member above is not hired: a press says so and charges nothing.
    card.unlockCostCurrencyDisableButton = Price(buttons, "CostDisabled", ECurrencyType::Money);
    card.unlockADCurrencyDisableButton = Price(buttons, "SecondDisabled", ECurrencyType::AD);
    for (const Ref<CurrencyButtonView>& disabled :
         {card.unlockCostCurrencyDisableButton, card.unlockADCurrencyDisableButton}) {
        disabled->disableButton = true;
        disabled->gameObject->AddComponent<CanvasGroup>()->alpha = 0.6f;
        // The clear box is added last, so it lies over the price and takes the tap in its place.
        // That tap runs UnlockDisable. The group above fades icon and number together and leaves
        // nothing to see of the box, which draws nothing.
        const auto press = Box(disabled->gameObject->transform, "Press").Stretch().Solid();
        OnPress(Tappable(press), card, &StaffRoomForm::UnlockDisable);
    }

    const auto pack = TextButton(buttons, Key("Buy"), "Btn_Pink").Named("Pack").Size(BUTTON_WIDTH, BUTTON_HEIGHT);
    Icon(pack, "Icon/Crown", 48);
    card.objUnlockInAppButton = pack.rect->gameObject;
    // A press opens the pack's popup and buys nothing by itself.
    OnPress(pack, card, &StaffRoomForm::InAppPopupOpen);

    // A tilted band of light for the moment of hiring, hidden until then. It is the cover's last
    // child and so passes over the buttons. The card holds it twice, as an object to switch on and
    // as a transform to move.
    const auto sweep = Plate(cover, WHITE.WithAlpha(0.35f), 0).Named("Sweep").Size(90, CARD_HEIGHT).Hidden();
    sweep.rect->SetLocalEulerAngles({0, 0, -18});
    card.objUnlockEffect = sweep.rect->gameObject;
    card.trUnlockEffect = sweep;
}

// Builds one blank card: the face, the level with its pips, and the upgrade prices in a row, then
// the lock over them. Texts and the portrait are left empty, and the parts are stored in
// StaffRoomForm's fields for it to fill.
Ref<GameObject> BuildCard(Ref<Transform> parent) {
    const auto holder = Box(parent, "StaffRoomForm").Size(CARD_WIDTH, CARD_HEIGHT);
    const Ref<StaffRoomForm> card = holder.Add<StaffRoomForm>();
    // The card repaints pips at run time, so it gets the same constants that the plates are built
    // with. PIP_SECOND is not among them, because it is fixed as the tint of the "Second" plates.
    card->colorAbilityFirst = PIP_FIRST;
    card->colorAbilityNextLineFirst = PIP_NEXT_FIRST;
    card->colorAbilityNextLineSecond = PIP_NEXT_SECOND;
    card->colorAbilityEmpty = PIP_EMPTY;
    card->colorLockDimed = LOCK_DIM;

    // The slot stops 30 units above the holder's foot, which makes it 270 of the card's 300 high.
    // The strip below is for the arrow to the next card.
    const auto slot = Row(holder, 16).Named("Slot").On("Panel").Stretch({0, 0, 0, 30}).Pad({20, 14, 20, 20});
    card->trSlot = slot;

    const auto face = Column(slot, 4).Width(THUMB_SIZE + 10);
    card->imgGradeBackground = Plate(face, SAND, 24).Named("Grade").Size(THUMB_SIZE, THUMB_SIZE);
    card->imgThumb = Picture(card->imgGradeBackground->gameObject->transform, "").Named("Thumb").Stretch({8});
    card->txtName = Label(face, "", HEADING.Sized(30)).Named("Name").Size(THUMB_SIZE + 10, 40);
    card->objManagerMark = Tag(card->imgGradeBackground->gameObject->transform, Key("MANAGER"), PURPLE)
                               .At(Align::Top, 0, 6)
                               .rect->gameObject;

    const auto middle = Column(slot, 8).Aligned(Align::Left).Grow();
    card->txtLevel = Label(middle, "", NUMBER.Sized(36).To(Align::Left)).Named("Level").Size(200, 46);
    AddPips(middle, *card);

    const auto buttons = Column(slot, 10).Named("Upgrade").Width(BUTTON_WIDTH);
    card->upgradeCostCurrencyButton = Price(buttons, "Cost", ECurrencyType::Money);
    card->upgradeADCurrencyButton = Price(buttons, "Second", ECurrencyType::AD);
    // Hidden from the start. The two prices take 92 + 10 + 92 = 194 units of the 236 that the
    // slot's padding leaves, and a third button would bring the column to 296.
    const auto max = Row(buttons, 8).Named("Max").On("Well").Size(BUTTON_WIDTH, BUTTON_HEIGHT).Hidden();
    Icon(max, "Star", 48);
    Label(max, Key("Max"), HEADING);
    card->upgradeMaxButton = max.rect->gameObject;
    card->ptcStaffUpgrade = Sparks(card->imgGradeBackground->gameObject->transform, 160);

    // This must follow the face, the pips and the prices: later siblings are drawn on top, and the
    // cover has to lie over them.
    AddLock(slot, *card);
    // The arrow hangs on the holder and not on the slot, so the lock's dim does not cover it. The
    // "up" icon is turned by 180 degrees to point at the card below.
    card->objNextArrow =
        Icon(holder, "Icon/Up", 40).Named("Next").Turned(180).At(Align::Bottom, 0, 14).rect->gameObject;
    return holder.rect->gameObject;
}

// The room that the screen shows at its top: desks and the seats of the stage's staff, lit and filmed on its own.
std::shared_ptr<RenderTexture> AddRoom(const Ref<Transform>& parent, StaffRoomView& view) {
    // The room is a child of the screen, so it is switched on and off with it. It stands 3000
    // units down, far from what is set up round the origin.
    const Ref<Transform> room = GameObject::Create("StaffRoom", parent)->transform;
    room->SetLocalPosition({0, -3000, 0});
    view.trStaffRoom = room;
    const Style style{.stageId = 0, .grade = 2};
    // The plus turns a lambda without captures into a plain function pointer.
    AddModel(room, "Floor", MeshOf(+[] { return Slab({10.4f, 0.1f, 6.4f}, palette::SAND, 0.3f); }), {0, -0.05f, 1.3f});
    AddModel(room, "Wall", MeshOf(+[] { return RoundedBox({10.4f, 2.6f, 0.2f}, palette::CREAM); }), {0, 0, 4.5f});
    AddModel(room, "Rug", MeshOf(RugModel, style), {0, 0, 1.1f});
    AddModel(room, "Shelves", MeshOf(BookshelfModel, style), {-4.2f, 0, 4.1f});
    AddModel(room, "Couch", MeshOf(CouchModel, style), {3.9f, 0, 3.9f});
    for (int seat = 0; seat < ROOM_SEATS; ++seat) {
        const int column = seat % 4, row = seat / 4;
        const Ref<Transform> place = GameObject::Create("Seat" + std::to_string(seat + 1), room)->transform;
        // The four columns are centred on x = 0 and the first row is the one nearest the camera.
        // Seat 0 stands at x = (0 - 1.5) * 2.15 = -3.225, z = 0, and seat 5, in column 1 of row 1,
        // at x = -1.075, z = 2.4. The half turn makes the figures face the camera.
        place->SetLocalPosition({(column - 1.5f) * 2.15f, 0, row * 2.4f});
        place->SetLocalEulerAngles({0, 180, 0});
        AddModel(place, "Desk", MeshOf(HiringDeskModel, style));
        const PersonParts person = AddPerson(place, wardrobe::Staff(1 + seat % 4, seat), "Figure");
        person.root->SetLocalPosition(DESK_SEAT);
        person.animator->SetGraph(AnimatorGraph::Shared(StaffRoomFigureGraph));
        const Ref<StaffSkin> skin = person.root->gameObject->AddComponent<StaffSkin>();
        skin->meshRenderer = person.outfit;
        skin->hatMeshRenderer = person.hat;
        // The three lists are filled in step, so one index means one figure in each of them. The
        // objects' names count from 1: index 5 is the figure at "Seat6".
        view.staffSkins.push_back(skin);
        view.staffBodies.push_back(person.root->gameObject);
        view.aniStaffs.push_back(person.animator);
    }
    const Ref<Light> light = GameObject::Create("Light", room)->AddComponent<Light>();
    light->transform->SetLocalEulerAngles({50, 160, 0});

    const Ref<Camera> camera = GameObject::Create("Camera", room)->AddComponent<Camera>();
    // From a height of 6.5, a tilt of 38 degrees meets the floor about 8.3 units ahead, at z =
    // 1.3. That is the middle of the floor slab, so moving the camera or the floor alone puts the
    // picture off centre.
    camera->transform->SetLocalPosition({0, 6.5f, -7.0f});
    camera->transform->SetLocalEulerAngles({38, 0, 0});
    camera->orthographicSize = 2.9f;
    camera->backgroundColor = CREAM;
    // With a target texture the camera draws into it and not onto the screen. The same texture is
    // returned for the caller to show in the screen's picture.
    return camera->targetTexture = RenderTexture::Create(ROOM_PICTURE_WIDTH, ROOM_PICTURE_HEIGHT);
}

// Indexed by the pack's number from 0, so a pack has the same colour in its popup and on the
// shop's shelf. A further pack needs a colour here, or at() throws while the HUD is built.
constexpr std::array PACK_BANDS{TEAL, PURPLE, ORANGE};
// Indexed by stage id. The shelf reads it with at(), so a pack whose stages run past id 9 would
// throw.
constexpr std::array<std::string_view, 10> CAFE_NAMES{"Cafe_Name0", "Cafe_Name1", "Cafe_Name2", "Cafe_Name3",
                                                      "Cafe_Name4", "Cafe_Name5", "Cafe_Name6", "Cafe_Name7",
                                                      "Cafe_Name8", "Cafe_Name9"};
// Four faces with gaps of 6 take 4 * 132 + 3 * 6 = 546 units of the pack stage's 560. A fifth
// would need 684.
constexpr float FACE_WIDTH = 132, FACE_SIZE = 116;

// Packs count from 0 in code and from 1 in the text keys: pack 0 gives "STAFF_PACK_1_TITLE".
std::string PackTitle(int pack) { return Format("STAFF_PACK_{0}_TITLE", pack + 1); }

// One restaurant's manager on the pack's stage: the face over its grade, its name and its restaurant's.
StaffPackPopupView::Face AddFace(Parent row, int stageId) {
    StaffPackPopupView::Face face;
    const auto column = Column(row, 2).Named(Format("Manager{0}", stageId)).Width(FACE_WIDTH);
    face.root = column.rect->gameObject;
    Icon(column, "Icon/Crown", 44);
    face.gradeBackground = Plate(column, SAND, 22).Named("Grade").Size(FACE_SIZE, FACE_SIZE);
    face.thumbnail = Picture(face.gradeBackground->gameObject->transform, "").Named("Thumb").Stretch({6});
    face.hired = Icon(face.gradeBackground->gameObject->transform, "Icon/Check", 48)
                     .Named("Hired")
                     .Pin(Align::BottomRight, -4, 4)
                     .Hidden();
    face.name = Label(column, "", HEADING.Sized(28)).Named("Name").Size(FACE_WIDTH, 36);
    face.restaurant = Paragraph(column, "", NOTE.Sized(22)).Named("Restaurant").Size(FACE_WIDTH - 8, 56);
    return face;
}

// One index picks the popup kind, the stages, the colour and the product, so those four tables
// must keep the same order.
void AddStaffPackPopup(const HudLayers& hud, int pack) {
    const EPopupView kind = StaffRoomManager::MANAGER_PACK_POPUPS.at(pack);
    const StaffRoomManager::PackStages stages = StaffRoomManager::MANAGER_PACK_STAGES.at(pack);
    const Color band = PACK_BANDS.at(pack);
    // Over the staff room screen, which hides the popups' own layer while it shows.
    HudLayers overScreens = hud;
    // Only the copy is changed. The caller's layers stay as they were for whatever is built next.
    overScreens.popups = hud.screens;
    const Popup popup = HostedFrame(overScreens, kind, Key(PackTitle(pack)), band);
    const Ref<StaffPackPopupView> view = popup.root.Add<StaffPackPopupView>();
    view->kind = kind;
    view->firstStage = stages.first;
    view->endStage = stages.end;

    const auto stage = pack::Stage(popup.body, {560, 280}, band, {});
    const auto faces = Row(stage, 6).Named("Managers").At(0, 0);
    // The end is exclusive. Faces are pushed in stage order, so faces[i] belongs to stage first +
    // i, which is how the view can match them to firstStage.
    for (int stageId = stages.first; stageId < stages.end; ++stageId) view->faces.push_back(AddFace(faces, stageId));
    Paragraph(popup.body, Key("STAFF_PACK_DESC"), HEADING.Sized(28));
    view->cell = pack::Cell(popup.body, Products::MANAGER_PACKS.at(pack));
}

// The first stage's room with its first three hired, the second of them levelled, and money for the next.
void ShowStaffRoom() {
    Game().Wallets().SetMoney(2'500);
    Game().Wallets().SetJewel(12);
    for (int position = 0; position < 3; ++position) StaffRoomManager::StageStaffUnlock(0, position, true, false);
    // Position 1 is the second member. It has to be hired by the loop above before its four levels
    // are added.
    for (int level = 0; level < 4; ++level)
        StaffRoomManager::StageStaffLevelUp(Statics::StaffRoomData::GetStageStaff(0, 1));
    Hud().Popups().Open(EPopupView::STAFF_ROOM, 0, true);
}

}  // namespace

void AddStaffRoom(const HudLayers& hud) {
    const auto screen = Box(hud.screens, "StaffRoom").Stretch().Solid();
    const Ref<StaffRoomView> view = screen.Add<StaffRoomView>();
    view->cardTemplate = CARD_PATH;
    Plate(screen, SAND, 0).Named("Back").Stretch();

    const auto top = Box(screen, "Room").Stretch();
    // The box keeps its full width and starts at 0.64 of the screen's height, so the picture takes
    // the top 36 percent at any screen shape.
    top.rect->SetAnchorMin({0, 1 - ROOM_HEIGHT_SHARE});
    Make<RawImage>(top, "Picture").Stretch()->texture = AddRoom(screen.rect, *view);
    // On the band of floor between the room and the cards, where it covers no desk at any shape.
    Tag(top, Key("STAFF_ROOM_TITLE"), ORANGE).Named("Title").At(Align::Bottom, 0, 34);

    const auto safe = SafePanel(screen);
    const auto list = ScrollColumn(safe, 14).Named("Cards").Stretch({20, 0, 20, 120}).Pad({0, 16, 0, 320});
    // Stretch sets the anchors as well, so the upper one is lowered after it. The inset of 120 at
    // the foot clears the bottom bar, which is 110 high.
    list.rect->SetAnchorMax({1, 1 - ROOM_HEIGHT_SHARE});
    list->viewport->SetOffsets({0, 0}, {0, -16});
    view->scrStaff = list;
    view->lytStaffContent = list->content;

    const auto bottom = Row(safe, 24).Named("Bottom").On("Panel").Height(110).Pad({24, 10, 24, 18});
    bottom.rect->SetAnchors({0, 0}, {1, 0});
    // With the pivot on the lower edge, the bar's height of 110 is measured upwards from the foot
    // of the safe panel.
    bottom.rect->SetPivot({0.5f, 0});
    view->trBottom = bottom;
    // The numbers run from 1 to match the text keys, while the list counts from 0: "Pack1" is
    // btnInAppPopup[0]. The buttons start hidden.
    for (int pack = 1; pack <= 3; ++pack) {
        const auto button = TextButton(bottom, Key(Format("STAFF_PACK_{0}_TITLE", pack)), "Btn_Pink")
                                .Named(Format("Pack{0}", pack))
                                .Size(360, 90)
                                .Hidden();
        view->btnInAppPopup.push_back(button);
    }
    view->ptcInAppPopupButton = Sparks(bottom, 200);
    // The spacer takes up the free width and so keeps the close button at the right end, however
    // many pack buttons show.
    Spacer(bottom).Grow();
    view->btnClose = CloseButton(bottom).Named("Close");

    hud.manager->Popups().Register(EPopupView::STAFF_ROOM, screen.rect->gameObject);
    // The popups go into the same layer as the screen, so they must be added after it to lie above
    // it.
    for (int pack = 0; pack < std::ssize(StaffRoomManager::MANAGER_PACK_POPUPS); ++pack) AddStaffPackPopup(hud, pack);
}

void AddManagerPackShelf(Parent list) {
    // The gallery's shop picture finds this section by its name, so a rename must be made there
    // too.
    const auto section = Column(list, 10).Named("ManagerPacks").Fill();
    section.Add<ManagerPackShelf>();
    Label(section, Key("STAFF_ROOM_TITLE"), TITLE.Sized(40).In(Shade(ORANGE, 0.15f)));
    Paragraph(section, Key("STAFF_PACK_DESC"), NOTE.Sized(26));
    for (int pack = 0; pack < std::ssize(Products::MANAGER_PACKS); ++pack) {
        const StaffRoomManager::PackStages stages = StaffRoomManager::MANAGER_PACK_STAGES.at(pack);
        const auto card =
            Column(section, 8).Named(Format("ManagerPack{0}", pack + 1)).Fill().On("Card").Pad({16, 14, 16, 16});
        const auto heading = Plate(card, PACK_BANDS.at(pack), 18).Fill().Height(64);
        Label(heading, Key(PackTitle(pack)), TITLE.Sized(34)).Stretch();
        std::vector<pack::Line> lines;
        // One line for each restaurant that the pack covers, from the same half-open range of
        // stages as the popup's faces.
        for (int stageId = stages.first; stageId < stages.end; ++stageId)
            lines.push_back({"Icon/Crown", {}, CAFE_NAMES.at(stageId)});
        pack::Lines(card, lines);
        pack::Cell(card, Products::MANAGER_PACKS.at(pack));
    }
}

void RegisterStaffRoomViews() {
    // Time for a screen to finish coming in before its picture is taken. As a constexpr value it
    // can be read inside the lambdas without being captured.
    constexpr float ENTRANCE_SECONDS = 1;
    constexpr char STAFF_ROOM[] = R"({"AB_DRAW": "2"})";
    const auto isLeading = [] { return TutorialManager::IsPlayingType(ETutorialType::StaffRoom); };
    const PreparedSave leadNotSeen = saves::AllBuilt().WithTutorial(ETutorialType::StaffRoom);
    Resources::AddTemplate(CARD_PATH, BuildCard);
    AddTutorialOverlay<StaffRoomTutorialView>(StaffRoomTutorial::PREFAB_PATH, "StaffRoomTutorialView");
    Gallery::AddView("staff/staff_room", [](GalleryRun& run) {
        ShowStaffRoom();
        run.RunFor(ENTRANCE_SECONDS);
    }).InGame();
    // Down at the next member to hire, whose prices glow while the money covers them.
    Gallery::AddView("staff/staff_room_next_hire", [](GalleryRun& run) {
        ShowStaffRoom();
        run.RunFor(ENTRANCE_SECONDS);
        // Positions 0 to 2 are hired by ShowStaffRoom, so 3 is the next one to hire. The second
        // wait lets the list come to rest.
        StaffRoomManager::StaffRoom()->SetScrollPosition(3);
        run.RunFor(ENTRANCE_SECONDS);
    }).InGame();
    // The first time: the hand on the HUD's button, then on the first member's free hire.
    Gallery::AddView("staff/staff_room_tutorial_button",
                     [isLeading](GalleryRun& run) {
                         run.RunUntil(isLeading);
                         run.RunFor(ENTRANCE_SECONDS);
                     })
        .InGame(leadNotSeen)
        .UnderRemoteConfig(STAFF_ROOM);
    Gallery::AddView("staff/staff_room_tutorial_hire",
                     [isLeading](GalleryRun& run) {
                         // The tutorial must be playing before the screen is opened, so that the
                         // opening happens under its lead.
                         run.RunUntil(isLeading);
                         Hud().Screens().StaffUIOpenNoTransition(false);
                         run.RunFor(ENTRANCE_SECONDS);
                     })
        .InGame(leadNotSeen)
        .UnderRemoteConfig(STAFF_ROOM);
    for (int pack = 0; pack < std::ssize(StaffRoomManager::MANAGER_PACK_POPUPS); ++pack)
        Gallery::AddView(Format("staff/staff_pack_{0}", pack + 1),
                         [pack](GalleryRun& run) {
                             // The pack is captured by value, because the lambda runs after the
                             // loop has ended.
                             Hud().Popups().Open(StaffRoomManager::MANAGER_PACK_POPUPS.at(pack), 0, true);
                             run.RunFor(ENTRANCE_SECONDS);
                         })
            .InGame()
            .UnderRemoteConfig(STAFF_ROOM);
    Gallery::AddView("staff/staff_pack_shop",
                     [](GalleryRun& run) {
                         StoreView& store = Hud().Store();
                         store.IAPStoreOpen();
                         run.RunFor(ENTRANCE_SECONDS);
                         // The store is opened and given time first, so the section has its place
                         // in the list when it is scrolled into view.
                         store.scroll->Reveal(*RectOf(*store.scroll->content->Find("ManagerPacks")));
                         run.RunFor(ENTRANCE_SECONDS);
                     })
        .InGame(saves::AllBuilt())
        .UnderRemoteConfig(STAFF_ROOM);
}

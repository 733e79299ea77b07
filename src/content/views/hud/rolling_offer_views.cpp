// The rolling offer's screen: gifts on a winding trail, the next one glowing and the rest under locks.
#include <cmath>

#include "content/views/hud/hud_parts.h"
#include "content/views/progression.h"
#include "features/shop/rolling_offer/rolling_offer_form.h"
#include "features/shop/rolling_offer/rolling_offer_tutorial.h"
#include "features/shop/rolling_offer/rolling_offer_view.h"
#include "ui/hud/popup_view.h"

using namespace ui;

namespace {

// The cells alternate from side to side, so each may rise past the one below it and the window stays short enough to
// leave the banner its strip.
constexpr Vec2 TRAIL_SIZE{620, 700}, CELL_SIZE{250, 300};
// From the bottom of the trail up; the gift to claim next sits on the first.
constexpr Vec2 SLOTS[] = {{-150, -200}, {150, 0}, {-150, 200}};
constexpr float PATH_THICKNESS = 30;

// Builds one gift of the trail with the parts for all its states at once, closed, open, bought and
// locked, and hands them to the form, which chooses among them. Many lie on the same spot, so the
// order in which they are made decides what covers what.
Ref<GameObject> BuildForm(Ref<Transform> parent) {
    const auto cell = Box(parent, "RollingOfferForm").Size(CELL_SIZE.x, CELL_SIZE.y);
    const Ref<RollingOfferForm> form = cell.Add<RollingOfferForm>();

    // The halos come first so that they lie behind the boxes, and each shares the centre of its
    // own box: (0, 60) for the large one and (-70, 80) for the small.
    form->_imgHalo = Rays(cell, 320, YELLOW).At(0, 60).Named("Halo");
    form->_imgHalo2 = Rays(cell, 220, YELLOW).At(-70, 80).Named("Halo2");

    const auto box2 = Icon(cell, "Icon/Gift", 110).At(-70, 80).Named("GiftBox2");
    form->_objGiftBox2 = box2;
    const auto box = Box(cell, "GiftBox").Size(170, 170).At(0, 60);
    Icon(box, "Icon/Gift", 170).Stretch();
    // The same box is stored twice, once as an object to show or hide and once as a rect to move
    // or scale.
    form->_objGiftBox = box;
    form->_rtGiftBox = box;
    const auto open2 = Icon(cell, "Icon/GiftOpen", 110).At(-70, 80).Named("GiftBoxOpen2").Hidden();
    form->_objGiftBoxOpen2 = open2;
    const auto open = Box(cell, "GiftBoxOpen").Size(170, 170).At(0, 60).Hidden();
    // A child of the open box, so it appears and goes with it; it is made before the picture to
    // stay behind it.
    form->_trGiftBoxOpenHalo = Rays(open, 260, YELLOW).At(0, 30);
    Icon(open, "Icon/GiftOpen", 170).Stretch();
    form->_objGiftBoxOpen = open;
    form->_rtGiftBoxOpen = open;
    const auto risen = Row(open, 4).Named("Rewards").At(0, 60);
    form->_layoutGiftBoxOpenRewards = risen;

    // These pictures belong to the closed box and vanish with it, while the row above belongs to
    // the open one. The gap of -20 makes them overlap: two of 100 take 180.
    const auto onBox = Row(box, -20).Named("Rewards").At(0, 40);
    // Raised 80 from the foot, which leaves 8 above the buttons of 72 that are pinned there.
    const auto texts = Column(cell, 0).Named("RewardBox").Pin(Align::Bottom, 0, 80);
    form->_rtRewardBox = texts;
    // Each reward has three forms, a picture on the closed box, one risen from the open box and a
    // line of text. All of them use the same slot number, so the form can fill a reward by one
    // index. The jewel is only the picture that they start with.
    for (int slot = 0; slot < RollingOfferForm::SLOTS; ++slot) {
        const auto thumb = Icon(onBox, "JewelUI", 100).Named(Format("Reward{0}", slot));
        form->_objReward[slot] = thumb;
        form->_imgRewardThumb[slot] = thumb;
        const auto risenThumb = Icon(risen, "JewelUI", 100).Named(Format("Reward{0}", slot));
        form->_objRewardOpen[slot] = risenThumb;
        form->_imgRewardThumbOpen[slot] = risenThumb;
        const auto line = Row(texts, 4).Named(Format("Text{0}", slot)).Height(40);
        form->_objRewardText[slot] = line;
        form->_imgRewardIcon[slot] = Icon(line, "JewelUI", 36);
        form->_txtReward[slot] = Label(line, "", NUMBER.Sized(30));
    }

    const auto buy = TextButton(cell, "", "Btn_Green").Named("Buy").Size(200, 72).Pin(Align::Bottom, 0, 0);
    form->_btnInAppPurchase = buy;
    form->_txtInAppPurchase = Label(buy, "", NUMBER.Sized(32)).Stretch();
    form->_objInAppPurchaseEffect = Sparks(buy, 120)->gameObject;
    // Takes the same place and size as the buy button, so only one of the two is meant to show at
    // a time.
    const auto free = TextButton(cell, Key("Free"), "Btn_Yellow").Named("Free").Size(200, 72).Pin(Align::Bottom, 0, 0);
    form->_btnFreePurchase = free;
    form->_objFreePurchaseEffect = Rays(free, 240, YELLOW).At(0, 0).Named("Glow");
    // The glow is made after the button's caption and would cover it, so it is moved to the back.
    RectOf(*form->_objFreePurchaseEffect)->SetAsFirstSibling();

    const auto purchased = Icon(cell, "Icon/Check", 90).Named("Purchased").At(80, 100).Hidden();
    form->_objPurchased = purchased;
    const auto discount = Plate(cell, RED, 14).Size(96, 44).Pin(Align::TopRight, 4, 0).Turned(-10).Named("Discount");
    form->_objDiscount = discount;
    form->_txtDiscount = Label(discount, "", CAPTION.Sized(26)).Stretch();

    // Made last, so the shade and the padlock lie over everything else in the cell.
    const auto lock = Box(cell, "Lock").Stretch();
    Plate(lock, INK.WithAlpha(0.35f), 30).Stretch();
    form->_imgLock = Icon(lock, "Offer/Lock", 96).At(0, 60);
    form->_objLock = lock;
    return cell.Hidden();
}

// Lays the paths first, then the slots, then the layer for the cells, so that each covers the ones
// before it. The view gets the paths and slots in the order of SLOTS, from the bottom up.
void AddTrail(Parent body, RollingOfferView& view) {
    const auto trail = Box(body, "Trail").Size(TRAIL_SIZE.x, TRAIL_SIZE.y);
    // One path fewer than there are slots: three slots give two paths.
    for (size_t i = 0; i + 1 < std::size(SLOTS); ++i) {
        // The first path goes from (-150, -200) to (150, 0), a span of (300, 200), so it is about
        // 361 long and turned by about 34 degrees. The second has a span of (-300, 200) and turns
        // by about 146; atan2 keeps the sign of x, which a plain quotient would lose.
        const Vec2 from = SLOTS[i], to = SLOTS[i + 1], span = to - from;
        const float degrees = glm::degrees(std::atan2(span.y, span.x));
        const auto path = Plate(trail, SAND, PATH_THICKNESS / 2).Size(glm::length(span), PATH_THICKNESS);
        // The pivot is at the left end, so the path turns about the slot it starts from and its
        // other end lands on the next.
        path.Pivot(Align::Left).Pin(Align::Center, from.x, from.y).Turned(degrees).Named(Format("Path{0}", i));
        view._offerPathTransforms.push_back(path);
    }
    for (size_t i = 0; i < std::size(SLOTS); ++i) {
        // The slot has no size, as it only marks a point; the plate below it is what is seen.
        const auto slot = Box(trail, Format("Slot{0}", i)).Size(0, 0).At(SLOTS[i].x, SLOTS[i].y);
        Plate(slot, Highlight(SAND, 0.3f), 60).Size(220, 110).At(0, -30);
        view._offerTransforms.push_back(slot);
    }
    view._cells = Box(trail, "Cells").Stretch();
}

}  // namespace

void AddRollingOfferView(const HudLayers& hud) {
    // A full-screen content: the host hides its own popups under it, so it lies on a screens' layer, the one under the
    // banner, whose strip its window stays clear of at every shape.
    const Popup popup =
        PopupFrame(hud.screensBelowBanner, "ROLLING_OFFER", Key("ROLLING_OFFER_TITLE"), PINK, {.width = 680});
    // The close button goes to the host as the third argument, as HostedFrame does for a popup
    // whose close button comes later. The view gets it too, for its own use.
    hud.manager->Popups().Register(EPopupView::ROLLING_OFFER, popup.root, popup.close);
    const Ref<RollingOfferView> view = popup.root.Add<RollingOfferView>();
    view->_btnClose = popup.close;
    Paragraph(popup.body, Key("ROLLING_OFFER_TITLE2"), HEADING.Sized(30));
    const auto time = Row(popup.body, 8).Named("Time").Pad({16, 6, 16, 6});
    // Stretched over the row and made first, so it serves as the backing of the clock and the
    // time.
    Plate(time, INK, 24).Stretch();
    Icon(time, "Clock", 44);
    view->_txtTimer = Label(time, "", CAPTION.Sized(30));
    AddTrail(popup.body, *view);
}

void RegisterRollingOfferViews() {
    // Only the single gift is a template, as the trail needs several of them; the window round it
    // is built once with the HUD.
    Resources::AddTemplate(RollingOfferForm::PATH, BuildForm);
    AddTutorialOverlay<RollingOfferTutorialView>(RollingOfferTutorialView::PREFAB_PATH, "RollingOfferTutorialView");
}

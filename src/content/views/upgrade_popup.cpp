#include "content/views/hud/hud_parts.h"
#include "content/views/progression.h"
#include "ui/hud/ui_manager.h"
#include "world/upgrades/upgrade_object_view.h"

using namespace ui;

namespace {

using Payment = UpgradeObjectView::Payment;

// By type.
constexpr std::array PAYMENTS{Payment::Free, Payment::Ad, Payment::Jewel};
constexpr int JEWEL_PRICE = 5;
constexpr float SLOT_WIDTH = 208, BUTTON_HEIGHT = 84;

Ref<Button> AddConfirm(Parent parent, const Ref<UpgradeObjectView>& view, int type) {
    const Payment payment = PAYMENTS.at(type);
    const auto choose = [view, type, payment] { view->Choose(type, payment); };
    if (payment == Payment::Jewel) {
        const auto price = CurrencyButton(parent, ECurrencyType::Jewel, JEWEL_PRICE);
        price.Named("Choose").Size(SLOT_WIDTH, BUTTON_HEIGHT)->onPaid.Add(view, choose);
        return price->button;
    }
    const auto button = payment == Payment::Ad ? AdButton(parent) : TextButton(parent, Key("SELECT"), "Btn_Green2");
    button.Named("Choose").Size(SLOT_WIDTH, BUTTON_HEIGHT)->onClick.Add(view, choose);
    return button;
}

UpgradeObjectView::Slot AddSlot(Parent row, const Ref<UpgradeObjectView>& view, int type) {
    UpgradeObjectView::Slot slot;
    const auto column = Column(row, 10).Named("Type" + std::to_string(type)).Width(SLOT_WIDTH);
    // The whole slot, its button too, is what the counter's tutorial lifts over its dim.
    slot.canvas = column.Add<Canvas>();

    const auto card = Box(column, "Preview").Size(SLOT_WIDTH, 280);
    slot.select = Plate(card, ORANGE, 30).Named("Select").Stretch(-7);
    const auto face = Picture(card, "Card").Stretch();
    Tappable(face)->onClick.Add(view, [view, type] { view->Preview(type); });
    if (type == std::ssize(PAYMENTS) - 1) Rays(face, 190).At(0, 52);
    slot.thumbnail = Icon(face, "", 164).At(0, 46);
    slot.abilityText = Paragraph(face, "", BODY.Sized(24)).Size(SLOT_WIDTH - 20, 88).At(0, -80);
    const auto stars = Row(face, 2).Pin(Align::TopLeft, 10, -8);
    Icon(stars, "Star", 38);
    slot.starText = Label(stars, "", BODY.Sized(28));
    // Where the tutorial's finger touches: the top of the picture, right of the stars.
    slot.tutorialAnchor = Box(card, "TutorialAnchor").Size(8, 8).At(20, 118).rect;

    slot.confirm = AddConfirm(column, view, type);
    const auto inUse = Row(column).Named("InUse").On("Well").Size(SLOT_WIDTH, BUTTON_HEIGHT).Pad({12, 0}).Hidden();
    Label(inUse, Key("UPGRADE_IN_USE"));
    slot.inUse = inUse;
    return slot;
}

}  // namespace

// A sheet at the foot of the screen, with no dim, so that the facility can be seen trying each type on. It lies where a
// thumb rests: only its cards and buttons take touches, and a drag begun on them, or on the rest of it, steers the chef
// as one beside it does. A drag begun on a paid choice's button chose nothing, and walked nothing either.
void AddUpgradePopup(const HudLayers& hud) {
    const auto host = Make<UpgradeObjectView>(hud.panels, "UpgradeObjectView").Stretch();
    const Ref<UpgradeObjectView> view = hud.manager->upgradeObjectView = host;

    const Popup popup = PopupFrame(host, "UpgradePopup", "", PURPLE, {.width = 696});
    popup.dim.Hidden();
    if (const Ref<Graphic> face = popup.window->GetComponent<Graphic>()) face->raycastTarget = false;
    popup.window.Pin(Align::Bottom, 0, HudLayers::BANNER_HEIGHT);
    popup.body.Pad({12, 20, 12, 34});
    popup.title.Stretch({180, 8, 180, 18});
    view->panel = popup.root.Hidden();
    view->titleText = popup.title;
    const auto level = Row(popup.window).On("Pill", Shade(PURPLE, 0.35f)).Size(146, 52).Pad({12, 0});
    view->levelText = Label(level.Pin(Align::TopLeft, 26, -26), "", CAPTION.Sized(30));
    view->closeButton = popup.close.At(Align::TopRight, -46, -22);
    OnPress(popup.close, *view, &UpgradeObjectView::Close);

    const auto row = Row(popup.body, 14);
    for (int type = 0; type < std::ssize(PAYMENTS); ++type) view->slots.push_back(AddSlot(row, view, type));
}

/*
 * Builds the two customers who bring phone orders, the row and the popups that show an order, and
 * the gallery views that play one through. The customers and the row are registered as builders
 * under their pool paths, while the popups are built straight into the HUD's layers. BuildCaller
 * makes what both customers share, and AddCaller what both popups share. The gallery views drive
 * the running game instead: they bring an order about, wait for it and then open its popup.
 */
#include "content/world/phone_orders.h"

#include "content/gallery.h"
#include "content/kit/meshes.h"
#include "content/models/people/wardrobe.h"
#include "content/views/hud/hud_parts.h"
#include "content/world/customers.h"
#include "content/world/guest_kit.h"
#include "content/world/pools.h"
#include "devtools/prepared_save.h"
#include "engine/io/preferences.h"
#include "engine/physics/collider.h"
#include "game/stage/stage.h"
#include "game/stage/stage_switcher.h"
#include "ui/hud/areas/phone_order_hud.h"
#include "ui/hud/popups/phone_order_popups.h"
#include "world/customers/phone_orders/delivery_customer.h"
#include "world/customers/phone_orders/phone_order_manager.h"
#include "world/customers/phone_orders/table_customer.h"
#include "world/stations/service/order.h"

using namespace ui;

namespace {

// The streamer's reach takes in the far side of its table.
constexpr float COURIER_REACH = 1.4f, STREAMER_REACH = 2.2f;
constexpr Vec3 ABOVE_MOOD{0, PERSON_HEIGHT + 1.8f, 0};
constexpr float ROW_WIDTH = 400;

// Kind has to offer the links smileParticle, angryParticle and phoneOrder, which are filled here
// for either customer. What only one of them has is added by its own builder afterwards.
template <class Kind>
Ref<Kind> BuildCaller(const Ref<Transform>& parent, std::string name, const PersonLook& look, float reach) {
    const Ref<GameObject> object = GameObject::Create(std::move(name), parent);
    const Ref<Kind> customer = object->AddComponent<Kind>();
    AddCustomerBody(customer, look);
    customer->smileParticle = AddMood(object->transform, "Icon/Smile", ParticleType::SmileEffect);
    customer->angryParticle = AddMood(object->transform, "Icon/Angry", ParticleType::AngryEffect);

    // On an object of its own, which hears nothing of the doors that the body opens.
    const Ref<GameObject> spot = GameObject::Create("PhoneOrder", object->transform);
    const Ref<SphereCollider> trigger = spot->AddComponent<SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = reach;
    // The links run one way: the customer holds the PhoneOrder, and that holds the order and the
    // trigger beside it. All three components sit on the child, so moving one of them elsewhere
    // means setting its link anew.
    const Ref<PhoneOrder> phoneOrder = customer->phoneOrder = spot->AddComponent<PhoneOrder>();
    phoneOrder->order = spot->AddComponent<Order>();
    phoneOrder->collider = trigger;
    return customer;
}

Ref<GameObject> BuildCourier(Ref<Transform> parent) {
    return BuildCaller<DeliveryCustomer>(parent, "DeliveryCustomer", wardrobe::Courier(), COURIER_REACH)->gameObject;
}

Ref<GameObject> BuildStreamer(Ref<Transform> parent) {
    const auto streamer = BuildCaller<TableCustomer>(parent, "TableCustomer", wardrobe::Streamer(), STREAMER_REACH);
    // The three bubbles hang at the same point over the head and would cover one another if shown
    // together. AddIconBubble makes each of them hidden, so none is seen until it is switched on.
    const auto aside = [&](std::string name, std::string_view icon) {
        return AddIconBubble(streamer->transform, std::move(name), icon, ABOVE_MOOD);
    };
    streamer->PS_Talk = aside("Talk", "Icon/Meal");
    streamer->PS_Like = aside("Like", "Icon/Heart");
    streamer->PS_UnLike = aside("UnLike", "Icon/Forbidden");
    streamer->GO_live = AddMood(streamer->transform, "Streamer", ParticleType::Total);
    return streamer->gameObject;
}

// The picture and the count start blank; the view gets links to them, so that they can be filled
// for each food.
Ref<GameObject> BuildOrderRow(Ref<Transform> parent) {
    const auto row = Row(parent, 10).Named("OrderRow").Size(ROW_WIDTH, 58);
    const Ref<PhoneOrderFormView> view = row.Add<PhoneOrderFormView>();
    const auto food = Icon(row, "", 58);
    view->orderImage = food;
    // A child of the food's picture rather than of the row, so it takes no slot in the layout and
    // stays on the picture's corner.
    view->GO_Completed = Icon(food, "Icon/Check", 38).At(Align::BottomRight, -8, 12);
    view->orderSlider = Gauge(row).Grow().Height(32);
    // The view needs both the slider, for its value, and the image that the slider stretches. The
    // image is found through fillRect, so the gauge has to have been built by now.
    view->sliderImage = view->orderSlider->fillRect->GetComponent<Image>();
    view->orderValueText = Label(row, "", HEADING.Sized(32).To(Align::Right)).Width(130);
    return row;
}

// The caller's picture over the time left.
void AddCaller(Parent parent, PhoneOrderPopup& view, float size) {
    // Both popup views come in as PhoneOrderPopup, which holds the links to the picture and the
    // timer, so a change here shows in both.
    const auto column = Column(parent, 4).Named("Caller");
    view.IMG_Profile = Icon(column, "Delivery", size);
    const auto clock = Row(column, 6);
    Icon(clock, "Clock", 34);
    // The text only stands in until the view sets the time. The fixed width keeps the clock beside
    // it from shifting as the digits change.
    view.TMP_Timer = Label(clock, "05m 00s", HEADING.Sized(26)).Named("Time").Width(112);
}

void AddRewardButtons(Parent parent, PhoneOrderPopupView& view) {
    const auto buttons = Row(parent, 24);
    const Captioned<Button> get = PriceButton(buttons, "Money", Key("Get"));
    OnPress(get.root.Named("Get").Width(260), view, &PhoneOrderPopupView::OnGetButton);
    view.BTN_GET = get.root;
    view.IMG_GET = FaceOf(get.root);
    view.Img_ButtonReward = get.icon;

    // The button fills a box of its own so that the tag can hang over the corner. RTF_AD_GET links
    // to the box, so whatever is done to it takes in the button and the tag together.
    const auto offer = Box(buttons, "Offer").Size(260, 100);
    OnPress(AdButton(offer, "Get", true).Stretch(), view, &PhoneOrderPopupView::OnAdButton);
    view.TMP_AD_Reward = Tag(offer, "x5").At(Align::TopRight, -20, -4).Turned(-8);
    view.RTF_AD_GET = offer;
}

// It leaves the lower screen to the customer and to the joystick, as walking away is what closes it.
void AddOrderPopup(const HudLayers& hud) {
    const Popup popup = HostedFrame(hud, EPopupView::PHONEORDER, Key("PHONE_ORDER"), ORANGE, {.width = 660});
    const Ref<PhoneOrderPopupView> view = popup.root.Add<PhoneOrderPopupView>();
    popup.dim.Hidden();
    popup.window.Pin(Align::Top, 0, -60);
    // Whatever the frame attached to its close button is dropped, so that a press runs only the
    // view's OnCloseButton. Clearing has to come first, as it would remove the view's handler too.
    popup.close->onClick.Clear();
    OnPress(popup.close, *view, &PhoneOrderPopupView::OnCloseButton);

    const auto card = CardRow(popup.body.Gap(14).Pad({26, 16, 26, 32})).Pad({10, 10, 14, 16}).Gap(10);
    AddCaller(card, *view, 120);
    const auto list = Column(card, 4);
    // Starts without rows. The divider and the reward are laid out after this column, so they stay
    // beneath however many rows it is given.
    view->RTF_Content = Column(list, 2).Named("Rows");
    Divider(list);
    const auto reward = Row(list, 12).Named("Reward");
    Label(reward, Key("REWARD"));
    const auto amount = Amount(reward, "Money", "0");
    view->Img_Reward = amount.icon;
    view->TMP_Money_Reward = amount.text;
    view->whereText = Label(popup.body, "", HEADING.Sized(28)).Named("Where");
    AddRewardButtons(popup.body, *view);
}

// Unlike the order's popup, this one keeps the frame's dimming and its usual place. It has no list
// and no reward, only a text that the view fills in and a button to go there.
void AddWaitingPopup(const HudLayers& hud) {
    const Popup popup = HostedFrame(hud, EPopupView::PHONEORDER2, Key("PHONE_ORDER"));
    const Ref<PhoneOrderPopupView2> view = popup.root.Add<PhoneOrderPopupView2>();
    popup.close->onClick.Clear();
    OnPress(popup.close, *view, &PhoneOrderPopupView2::OnCloseButton);
    AddCaller(popup.body, *view, 220);
    view->waitingText = Paragraph(popup.body, "", HEADING);
    OnPress(TextButton(popup.body, Key("GO")).Named("Go").Width(320), *view, &PhoneOrderPopupView2::OnGoButton);
}

void AwaitOrder(GalleryRun& run) {
    // Nobody serves the line, so a streamer has to be at its head.
    Game().curStage->maxCustomerCount = 0;
    // Both flags are written before Open is called, so that it already finds them set.
    Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_DELIVERY_APPEAR_KEY, true);
    Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_STREAMER_APPEAR_KEY, true);
    PhoneOrders().Open(false);
    run.RunUntil([] { return PhoneOrders().IsExistPhoneOrderAllStage(); }, 120);
    run.RunFor(2);
}

void ShowPopup(GalleryRun& run) {
    Hud().PhoneOrders().OpenPhoneOrderPopupUI(true);
    run.RunFor(1.5f);
}

void RegisterGallery() {
    // Puts the name under a common prefix, so "courier" becomes "phone_order/courier", and gives
    // every view here the same start: a save with everything built and no staff pack offers.
    const auto add = [](std::string name, std::function<void(GalleryRun&)> arrange) {
        Gallery::AddView("phone_order/" + name, std::move(arrange)).InGame(saves::AllBuilt()).WithoutStaffPackOffers();
    };
    add("courier", [](GalleryRun& run) {
        AwaitOrder(run);
        ShowPopup(run);
    });
    add("streamer_served", [](GalleryRun& run) {
        AwaitOrder(run);
        // The courier's order is settled before the next one is opened, which makes room for the
        // streamer.
        PhoneOrders().TryGetReward(false);
        // The streamer comes next. Whoever stands ahead of them in line would keep them waiting for as long as the
        // kitchen takes, so they order as soon as they arrive.
        PhoneOrders().Open(false);
        run.RunUntil([] { return static_cast<bool>(PhoneOrders().customer); }, 60);
        // The wait can run out with nobody there, so the customer is checked before use.
        // PlaceOrder is skipped if an order already exists, so that one the streamer has just
        // placed is not placed again.
        if (PhoneOrders().customer && !PhoneOrders().IsExistPhoneOrderAllStage()) PhoneOrders().customer->PlaceOrder();
        AwaitOrder(run);
        ShowPopup(run);
        // Runs after the popup is open, so that there are rows to refresh. Each food is reported
        // with the count that the order lists for it, which shows the order as served.
        for (const auto& [food, count] : PhoneOrders().customer->GetOrderItems()) PhoneOrders().RefreshUI(food, count);
    });
    add("waiting", [](GalleryRun& run) {
        AwaitOrder(run);
        // The order has to exist before the stage changes: the customer is then on another stage
        // than the player when the popup is asked for.
        Game().Switcher().StageChange(1);
        run.RunFor(3);
        ShowPopup(run);
    });
}

}  // namespace

// Only the builders are stored here, and nothing is built yet. PoolPath gives the key, so a
// template has to be looked up through the same enum value.
void RegisterPhoneOrderContent() {
    Resources::AddTemplate(PoolPath(OrderCustomerType::DeliveryCustomer), BuildCourier);
    Resources::AddTemplate(PoolPath(OrderCustomerType::TableCustomer), BuildStreamer);
    Resources::AddTemplate(PoolPath(UIPrefab::PhoneOrderFormView), BuildOrderRow);
    RegisterGallery();
}

void AddPhoneOrderViews(const HudLayers& hud) {
    AddOrderPopup(hud);
    AddWaitingPopup(hud);
}

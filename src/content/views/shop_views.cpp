/*
 * Builds the popup that sells the VIP plans, and registers the gallery's views of the shop: that
 * popup, the rolling offer, the store's sections and pages, and the offer popups. The popup's
 * builder fills the fields of its view component and is handed to Resources under the view's path.
 * Each gallery view is a name, a script that brings the game to the wanted state, and the save and
 * languages to run it with. The scripts work on the live HUD, so they open a screen, let the game
 * run on for a while, and only then reach into it.
 */
#include "content/views/shop_views.h"

#include "content/gallery.h"
#include "content/views/hud/hud_parts.h"
#include "devtools/prepared_save.h"
#include "engine/ui/controls/scroll_rect.h"
#include "features/progression/tutorial_manager.h"
#include "features/shop/iap_legacy_product_item.h"
#include "features/shop/rolling_offer/rolling_offer_data_helper.h"
#include "features/shop/rolling_offer/rolling_offer_manager.h"
#include "features/shop/super_management_product_view.h"
#include "features/shop/time_reward/time_reward_product_view.h"
#include "features/shop/vip_pack_subscription_helper.h"
#include "features/shop/vip_pack_subscription_view.h"
#include "ui/hud/areas/rolling_offer_hud.h"
#include "ui/hud/areas/store_view.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"

using namespace ui;

namespace {

// Each entry becomes a gallery view named after the enum, such as "shop/offer_PREMIUM". The
// rolling offer is left out because it has views of its own below.
constexpr EPopupView OFFER_POPUPS[] = {EPopupView::NOADS,
                                       EPopupView::ADSFREEPACK,
                                       EPopupView::ADSFREEPACK_15PERCENT,
                                       EPopupView::ADSFREEPACK_30PERCENT,
                                       EPopupView::STARTERPACK_TIMEDEAL,
                                       EPopupView::PREMIUM,
                                       EPopupView::PREMIUM_10PERCENT,
                                       EPopupView::PREMIUM_20PERCENT,
                                       EPopupView::JEWEL25,
                                       EPopupView::JEWEL75_20PERCENT,
                                       EPopupView::JEWEL350_30PERCENT,
                                       EPopupView::JEWEL150_40PERCENT,
                                       EPopupView::JEWEL330_50PERCENT,
                                       EPopupView::DRAW_JUNIOR,
                                       EPopupView::DRAW_JUNIOR30,
                                       EPopupView::DRAW_SENIOR,
                                       EPopupView::DRAW_SENIOR50};

// Above the HUD and its popups, below the store's sheet.
constexpr int VIP_ORDER = 20'000;
constexpr Color VIP_GOLD = Color::Hex(0xF2B631);

// One plan: its name over a button with its price, which spins while the store has none yet.
Ref<Button> PlanButton(VIPPackSubscriptionView& view, Parent parent, std::string name, std::string_view key,
                       Ref<TextLabel>& price, Ref<GameObject>& loading) {
    const auto plan = Column(parent, 6).Named(std::move(name));
    Label(plan, Key(key), HEADING.Sized(30));
    const auto button = TextButton(plan, "", "Btn_Orange").Named("Buy").Width(250).Height(96);
    // The price and the loading icon go out through the reference parameters, straight into the
    // view's fields, while the button itself is the return value.
    price = Label(button, "", NUMBER.Sized(38)).Stretch();
    // Hidden at first and laid over the same button as the price, so the view can swap one for the
    // other without moving anything.
    loading = Icon(button, "Clock", 52).Named("Loading").Hidden();
    return view.Bind(Ref<Button>(button));
}

// The popup's buttons all pass through the view's Bind before they are stored, the two plans
// inside PlanButton and the others here. A new button should take the same way.
Ref<GameObject> BuildVipPopup(Ref<Transform> parent) {
    const auto canvas = ScreenCanvas(parent, "VIPPackSubscriptionView", VIP_ORDER);
    const Ref<VIPPackSubscriptionView> view = canvas.Add<VIPPackSubscriptionView>();
    canvas.Add<FadedWhileSteeredThrough>();
    const Popup popup = PopupFrame(canvas, "Window", Key("SHOP_AIO_POPUP_TITLE"), PURPLE);
    view->BTN_Close = view->Bind(Ref<Button>(popup.close));

    // The pieces on the stage are placed by hand around its middle, unlike the texts and rows
    // below, which get no positions and depend on the order in which they are added.
    const auto stage = Box(popup.body, "Stage").Size(540, 250);
    Rays(stage, 420, VIP_GOLD).At(0, 0);
    Showpiece(stage, "Icon/Vip", 210, VIP_GOLD).At(-120, 0);
    Icon(stage, "Skin/15", 170).At(130, 10);
    const auto daily = Plate(stage, PURPLE, 20).Size(170, 64).At(130, -95);
    const Captioned<RowLayout> tickets = Amount(daily, "JewelUI", "3", 36);
    tickets.root.Stretch();
    // The text is kept so that the view can write another count over the 3 given here.
    view->TMP_TicketCount = tickets.text;

    view->TMP_Desc = Paragraph(popup.body, Key("SHOP_AIO_POPUP_ABILITY"), HEADING.Sized(30));
    Paragraph(popup.body, Key("SHOP_AIO_POPUP_ABILITY_2"));
    Paragraph(popup.body, Key("SHOP_AIO_POPUP_MESSAGE"), NOTE);

    // Two buttons of 250 and the gap of 28 make 528, just within the stage's width of 540.
    const auto plans = Row(popup.body, 28);
    view->BTN_TryBuyWeekly = PlanButton(*view, plans, "Weekly", "SHOP_AIO_POPUP_BTN_WEEKLY",
                                        view->TMP_TryBuyWeeklyPrice, view->IMG_TryBuyWeeklyPriceLoading);
    view->BTN_TryBuyMonthly = PlanButton(*view, plans, "Monthly", "SHOP_AIO_POPUP_BTN_MONTHLY",
                                         view->TMP_TryBuyMonthlyPrice, view->IMG_TryBuyMonthlyPriceLoading);

    view->BTN_Restore =
        view->Bind(Ref<Button>(TextButton(popup.body, Key("SHOP_AIO_POPUP_RESTORE"), "Btn_Cream").Named("Restore")));
    const auto links = Row(popup.body, 40);
    // Plain labels made tappable, so the two links read as small print and not as buttons.
    view->BTN_PrivacyPolicy = view->Bind(Tappable(Label(links, Key("SHOP_AIO_POPUP_PRIVACYPOLICY"), NOTE)));
    view->BTN_TermsOfUse = view->Bind(Tappable(Label(links, Key("SHOP_AIO_POPUP_TERMSOFUSE"), NOTE)));
    // Handed over hidden, so making the popup does not yet show it.
    return canvas.Hidden();
}

// Run after a screen is opened, scrolled or acted on, so that its movement is over before the next
// step or the picture.
constexpr float ENTRANCE_SECONDS = 0.8f;
// The pager's pages: the VIP plans, premium pro, the ads-free pack, the starter, growth and booster packs.
constexpr int STORE_PAGES = 6;

// Its button shows once the start-up has looked at its dates.
void AwaitRollingOffer(GalleryRun& run) {
    // Waits for the condition and not for a set time, as the length of the start-up is not known
    // here.
    run.RunUntil([] { return Hud().RollingOffer().button->IsShown(); });
}

// The shop screen, scrolled to that section; where the section is taller than the list, to that part of it, or else
// to its title.
StoreView& OpenStoreAt(GalleryRun& run, const char* section, const char* part = nullptr) {
    StoreView& store = Hud().Store();
    // The store has to be open and to have run for a moment before its content is measured for
    // scrolling.
    store.IAPStoreOpen();
    run.RunFor(ENTRANCE_SECONDS);
    // Looked up by name and used without a check, so the section has to be the exact name of an
    // object in the store's content, and the part one within that section.
    const Ref<Transform> shown = store.scroll->content->Find(section);
    store.scroll->Reveal(*RectOf(*shown));
    // Comes second so that it has the last word where the whole section does not fit. Without a
    // part it takes the section's first child, so a section needs at least one.
    store.scroll->Reveal(part ? *RectOf(*shown->Find(part)) : *RectOf(*shown->Children().front()));
    run.RunFor(ENTRANCE_SECONDS);
    return store;
}

}  // namespace

void RegisterShopViews() {
    Resources::AddTemplate(VIPPackSubscriptionView::PATH, BuildVipPopup);

    // Most views are repeated in Korean through this list; the hot dog views run without it.
    const std::vector<SystemLanguage> korean{SystemLanguage::Korean};
    Gallery::AddView("shop/vip",
                     [](GalleryRun& run) {
                         // Goes through the helper that the game has for this popup, where the
                         // other popups here are opened by their kind.
                         VIPPackSubscriptionHelper::ShowPopupView({});
                         run.RunFor(ENTRANCE_SECONDS);
                     })
        .InGame()
        .AlsoIn(korean);
    Gallery::AddView("shop/rolling_offer_start",
                     [](GalleryRun& run) {
                         AwaitRollingOffer(run);
                         Hud().Popups().Open(EPopupView::ROLLING_OFFER, 0, true);
                         run.RunFor(ENTRANCE_SECONDS);
                     })
        .InGame(saves::AllBuilt())
        .AlsoIn(korean);
    // The first time: the hand on the button, then on the first gift.
    Gallery::AddView("shop/rolling_offer_tutorial",
                     [](GalleryRun& run) {
                         // The tutorial has to be playing before the offer is opened, or the hand
                         // would not be there to move on to the first gift.
                         run.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::RollingOffer); });
                         run.RunFor(ENTRANCE_SECONDS);
                         Hud().RollingOffer().RollingOfferOpen(true);
                         run.RunFor(ENTRANCE_SECONDS);
                     })
        .InGame(saves::AllBuilt().WithTutorial(ETutorialType::RollingOffer))
        .AlsoIn(korean);
    Gallery::AddView("shop/rolling_offer_end",
                     [](GalleryRun& run) {
                         AwaitRollingOffer(run);
                         // Groups count from 1, so the number of groups is also the last group's
                         // number.
                         const int group = RollingOfferDataHelper::GetGroupCount();
                         RollingOfferManager::SetCurGroup(group);
                         // One short of the group's highest order: where that is 12, this sets 11.
                         // Both values are set before the popup opens, so that it is filled from
                         // them.
                         RollingOfferManager::SetCurOrder(RollingOfferDataHelper::GetGroupMaxOrder(group) - 1);
                         Hud().Popups().Open(EPopupView::ROLLING_OFFER, 0, true);
                         run.RunFor(ENTRANCE_SECONDS);
                     })
        .InGame(saves::AllBuilt())
        .AlsoIn(korean);
    // The names are literals, which live as long as the program, so the script may keep the bare
    // pointer. It captures a copy because it runs long after the loop has moved on.
    for (const char* section : {"FreeGifts", "SuperManagement", "Gems", "Extras"})
        Gallery::AddView(Format("shop/store_{0}", section), [section](GalleryRun& run) { OpenStoreAt(run, section); })
            .InGame(saves::AllBuilt())
            .AlsoIn(korean);
    // A stage that pays in a money of its own, and sells no burgers.
    for (const char* section : {"FreeGifts", "SuperManagement"})
        Gallery::AddView(Format("shop/store_{0}_hot_dogs", section), [section](GalleryRun& run) {
            OpenStoreAt(run, section);
        }).InGame(saves::AllBuilt().OnStage(6));
    // The pager's every page, slid to one after another as the arrow does.
    for (int page = 1; page < STORE_PAGES; ++page)
        Gallery::AddView(Format("shop/store_page{0}", page),
                         [page](GalleryRun& run) {
                             // Asks for the window inside the section, so that the pager is in
                             // view and not just the section's title.
                             StoreView& store = OpenStoreAt(run, "SuperManagement", "Window");
                             const auto pager = store.scroll->content->Find("SuperManagement")
                                                    ->GetComponentInChildren<SuperManagementProductView>();
                             // One tap for each page, so page 3 takes three. Each slide gets its
                             // full time and a tenth of a second more before the next tap. Page 0
                             // needs no tap and has no view in this loop.
                             for (int i = 0; i < page; ++i) {
                                 pager->OnButtonEvent(pager->BTN_MoveRight);
                                 run.RunFor(SuperManagementProductView::MOVE_SECONDS + 0.1f);
                             }
                         })
            .InGame(saves::AllBuilt())
            .AlsoIn(korean);
    // The packs that the shop sells no longer, all shown as an owner of every one of them would see them.
    Gallery::AddView("shop/store_Extras_owned",
                     [](GalleryRun& run) {
                         StoreView& store = Hud().Store();
                         // The argument asks for inactive objects too, without which the packs
                         // that are hidden would be passed over.
                         for (const Ref<IapLegacyProductItem>& item :
                              store.screen->GetComponentsInChildren<IapLegacyProductItem>(true)) {
                             // Switched off before its object is switched on, so that the item's
                             // own code does not start and decide again whether to show it.
                             item->SetEnabled(false);
                             item->gameObject->SetActive(true);
                         }
                         // Opened only after the packs are shown, so that the list is laid out
                         // with them and the part can be scrolled to.
                         OpenStoreAt(run, "Extras", "Owned_x2reward");
                     })
        .InGame(saves::AllBuilt())
        .AlsoIn(korean);
    // The first gift taken: the next one counts down, and can be had at once for an ad.
    Gallery::AddView("shop/store_FreeGifts_waiting",
                     [](GalleryRun& run) {
                         StoreView& store = OpenStoreAt(run, "FreeGifts");
                         const auto gifts =
                             store.scroll->content->Find("FreeGifts")->GetComponentInChildren<TimeRewardProductView>();
                         // Calls what a tap on the gift calls, then lets the game run so that the
                         // countdown is on show.
                         gifts->OnClickTryGet();
                         run.RunFor(ENTRANCE_SECONDS);
                     })
        .InGame(saves::AllBuilt())
        .AlsoIn(korean);
    // The kind is captured by value, since the script runs after the loop has ended.
    for (const EPopupView kind : OFFER_POPUPS)
        Gallery::AddView(Format("shop/offer_{0}", EnumName(kind)),
                         [kind](GalleryRun& run) {
                             Hud().Popups().Open(kind, 0, true);
                             run.RunFor(ENTRANCE_SECONDS);
                         })
            .InGame()
            .AlsoIn(korean);
}

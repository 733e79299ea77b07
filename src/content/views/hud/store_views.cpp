// The shop: its HUD button and its screen of free gifts, packs and gems.
#include "content/views/hud/pack_parts.h"
#include "content/views/staff/staff_room_views.h"
#include "features/shop/iap_legacy_product_item.h"
#include "features/shop/iap_product_item_view.h"
#include "features/shop/super_management_product_view.h"
#include "features/shop/time_reward/time_reward_product_view.h"
#include "ui/hud/areas/store_view.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/widgets/stage_money_image.h"

using namespace ui;
using namespace pack;

namespace {

using enum EProductName;

// The gap is what PITCH leaves beside a page, so a page and its gap take exactly one PITCH, and
// page i begins at i * PITCH in the strip.
constexpr float SCROLL_HEIGHT = 920, PAGE_WIDTH = 540, PAGE_GAP = SuperManagementProductView::PITCH - PAGE_WIDTH;
constexpr Vec2 PAGE_STAGE{500, 180};
constexpr float PAGE_HEIGHT = 770;
// Must equal the number of entries AddPager puts in pager->_items: the VIP, premium, ads-free,
// starter, growth and booster pages. It sets the strip's width, while the dots count the entries
// themselves.
constexpr int PAGES = 6;
// The last step gives jewels and the ones before it money, so a change here moves the jewel cell
// along.
constexpr int GIFT_STEPS = 4;

Widget<TextLabel> SectionTitle(Parent parent, std::string_view key, std::string_view note = {}) {
    const auto title = Label(parent, Key(key), TITLE.Sized(40).In(Shade(ORANGE, 0.15f)));
    if (!note.empty()) Paragraph(parent, Key(note), NOTE.Sized(26));
    return title;
}

// Builds one step with its looks all at once, normal and special backgrounds, button and check
// mark, and hands the parts to the item view. Nothing is hidden here, so which look shows is left
// to that view.
Ref<TimeRewardProductItemView> GiftCell(TimeRewardProductView& block, Parent row, int index) {
    const auto cell = Box(row, Format("Gift{0}", index)).Size(130, 190);
    const Ref<TimeRewardProductItemView> view = cell.Add<TimeRewardProductItemView>();
    view->CVG_AlphaGroup = cell.Group();
    view->IMG_BgNormal = Plate(cell, WHITE, 22).Stretch().Named("Normal");
    const auto special = Box(cell, "Special").Stretch();
    Rays(special, 200, YELLOW).At(0, 20);
    Plate(special, Highlight(YELLOW, 0.5f), 22).Stretch();
    view->IMG_BgSpecial = special;
    const bool isJewel = index == GIFT_STEPS - 1;
    // Steps 0, 1 and 2 show StackMoney_0_0, StackMoney_0_1 and StackMoney_0_2, and step 3 the
    // jewel. The cap at 2 matters once GIFT_STEPS grows: with five steps, step 3 would show pile 2
    // again.
    view->IMG_icon =
        Icon(cell, isJewel ? "RewardJewel1" : Format("StackMoney_0_{0}", std::min(index, 2)), 88).At(0, 46);
    if (!isJewel) view->moneyPile = std::min(index, 2);
    const auto amount = Label(cell, "", NUMBER.Sized(30).In(isJewel ? Shade(PINK, 0.2f) : Shade(GREEN, 0.3f)))
                            .Pin(Align::Bottom, 0, 58);
    if (!isJewel) amount.Add<StageMoneyFigure>();
    view->TMP_Amount = amount;
    const auto get =
        TextButton(cell, Key("SHOP_TR_GET"), "Btn_Yellow").Named("Get").Size(116, 56).Pin(Align::Bottom, 0, 4);
    view->BTN_TryGet = view->Bind(Ref<Button>(get));
    view->GO_GetImg = Icon(cell, "Icon/Check", 70).At(0, 30).Named("Got");
    // Cells are made in step order, so an item's index in this list is its step.
    block._items.push_back(view);
    return view;
}

void AddFreeGifts(Parent list, StoreView& store) {
    const auto section = Column(list, 10).Named("FreeGifts").Fill();
    SectionTitle(section, "SHOP_TR_TITLE", "SHOP_TR_LABEL");
    const Ref<TimeRewardProductView> block = section.Add<TimeRewardProductView>();
    // Read at this point, so AddStoreView has to set iapStoreButtonReddot before it calls this
    // function.
    block->reddot = store.iapStoreButtonReddot;
    const auto row = Row(section, 4).Named("Steps");
    for (int index = 0; index < GIFT_STEPS; ++index) {
        // An arrow goes before every gift but the first, which makes three for four gifts; entry 0
        // lies between gifts 0 and 1.
        if (index > 0) block->LIST_CLS_NextArrow.push_back(Icon(row, "Icon/Up", 26).Turned(-90).Named("Arrow"));
        GiftCell(*block, row, index);
    }
    const auto left = Row(section, 12).Named("LeftTime");
    Label(left, Key("SHOP_TR_TIMELEFT"), HEADING.Sized(28));
    const auto time = Label(left, "00:00", NUMBER.Sized(34).In(Shade(ORANGE, 0.2f))).Width(110);
    // Jewels stand in for the ad while the player has them, and the button says so.
    const auto now = AdButton(left, "SHOP_TR_GET", true).Named("GetNow").Size(190, 76);
    block->CLS_LeftTime = {left, block->Bind(Ref<Button>(now)), time};
    block->GO_AllDone = Paragraph(section, Key("SHOP_TR_ALLDONE"), HEADING.Sized(28)).Named("AllDone");
}

// A product's page of the pager: name, still life, contents and its buy button.
Widget<ColumnLayout> PackPage(Parent strip, std::string name, std::string_view title, Color band,
                              const std::vector<Piece>& art, const std::vector<Line>& lines, EProductName product,
                              const Words& badge = "", EProductName fullPrice = Unknown) {
    // The page must keep PAGE_WIDTH whatever it holds, or the pages after it would drift off the
    // PITCH steps. Its padding of 16 a side leaves 508, enough for the 500 wide stage.
    const auto page = Column(strip, 8).Named(std::move(name)).Width(PAGE_WIDTH).On("Card").Pad({16, 16, 16, 20});
    const auto heading = Plate(page, band, 18).Fill().Height(64);
    Label(heading, Key(title), TITLE.Sized(36)).Stretch();
    const auto stage = pack::Stage(page, PAGE_STAGE, band, art);
    if (!badge.text.empty()) Ribbon(stage, badge);
    Lines(page, lines);
    Cell(page, product, fullPrice, 300);
    return page;
}

// Pages that share one place, of which one shows at a time.
Widget<RectTransform> SlotPlace(Parent strip, std::string name) {
    // The fixed size makes the strip reserve one page's room, however many variants are stacked
    // inside.
    return Box(strip, std::move(name)).Size(PAGE_WIDTH, PAGE_HEIGHT);
}

// Pinned to the top of their place, variants start at the same spot even when their heights
// differ.
Ref<GameObject> InPlace(const Widget<ColumnLayout>& page) { return page.Pin(Align::Top); }

// A pack at full price and at its two discounts, which share one page of the pager.
std::array<Ref<GameObject>, 3> DiscountedPlace(SuperManagementProductView& pager, Parent strip, std::string name,
                                               std::string_view title, Color band, const std::vector<Piece>& art,
                                               const std::vector<Line>& lines, std::array<EProductName, 3> products,
                                               std::array<int, 2> discounts) {
    const auto place = SlotPlace(strip, std::move(name));
    // Only the place is entered, so the pager counts one page and one dot for the three variants.
    pager._items.push_back(place);
    // Index 0 is the full price, 1 and 2 the discounts in the order given. None is hidden here, so
    // the caller keeps all three.
    std::array<Ref<GameObject>, 3> slots;
    slots[0] = InPlace(PackPage(place, "Full", title, band, art, lines, products[0]));
    // For PremiumPro the first round makes "Off10" with the badge "-10%", sells products[1] and
    // passes products[0] as the full price; the second does the same with 20 and products[2].
    for (int i = 0; i < 2; ++i)
        slots[i + 1] = InPlace(PackPage(place, Format("Off{0}", discounts[i]), title, band, art, lines, products[i + 1],
                                        Format("-{0}%", discounts[i]), products[0]));
    return slots;
}

// Builds a window with a mask, and inside it a strip that holds the pages side by side. Pages must
// be entered in _items in the same order as they are laid out in the strip, so that an index means
// the same page in the list, the strip and the dots.
void AddPager(Parent list, StoreView& store) {
    const auto section = Column(list, 10).Named("SuperManagement").Fill();
    SectionTitle(section, "SHOP_SUPER_MANAGEMENT");
    const auto window = Box(section, "Window").Size(PAGE_WIDTH, PAGE_HEIGHT);
    const Ref<SuperManagementProductView> pager = window.Add<SuperManagementProductView>();
    const auto mask = Make<RectMask>(window, "Mask").Stretch();
    const auto strip = Row(mask, PAGE_GAP).Named("ProductViews").Aligned(Align::TopLeft).Pin(Align::TopLeft);
    strip.Size(PAGES * SuperManagementProductView::PITCH, PAGE_HEIGHT);
    pager->ProductViews = strip;

    const std::vector<Line> adsFree{NO_ADS, JEWELS_55};
    const std::vector<Line> premium{RIDE, DOUBLE_PRICE, NO_ADS, JEWELS_55};
    const std::vector<Line> vip{{"Icon/NoAds", {}, "SHOP_AIO_POPUP_ABILITY"},
                                {"Skin/15", {}, "SHOP_AIO_POPUP_ABILITY_2"},
                                {"Icon/Speed", {}, "SHOP_CAPACITY_SPEED_DOUBLE"}};
    const std::vector<Piece> vipArt{{"Skin/15", 220, -110, 0}, {"Icon/Vip", 200, 110, 0}};

    // Two subscription products share this one page, alike but for the product sold. Each is kept
    // in its own store slot, so they can be shown separately.
    const auto vipPlace = SlotPlace(strip, "Vip");
    store.subscriptionSlot1 =
        InPlace(PackPage(vipPlace, "Slot1", "SHOP_SUBSCRIPTION_NAME", PURPLE, vipArt, vip, Sub_Weekly_VipPackage));
    store.subscriptionSlot2 =
        InPlace(PackPage(vipPlace, "Slot2", "SHOP_SUBSCRIPTION_NAME", PURPLE, vipArt, vip, s7allinoneweek));
    pager->_items.push_back(vipPlace);

    const auto premium3 = DiscountedPlace(*pager, strip, "PremiumPro", "SHOP_PREMIUMPRO_NAME", PURPLE, PREMIUM_ART,
                                          premium, {s7premiumpro, s7premiumprooff10, s7premiumprooff20}, {10, 20});
    // The order of the names must match that of the products above: full price, then 10 and 20
    // percent off. A swap would still compile, as the three values have the same type.
    std::tie(store.premiumProPurchaseSlot, store.premiumPro10PerPurchaseSlot, store.premiumPro20PerPurchaseSlot) =
        std::tuple(premium3[0], premium3[1], premium3[2]);
    const auto ads3 = DiscountedPlace(*pager, strip, "AdsFree", "SHOP_ADSFREEPACK_NAME", BLUE, ADS_FREE_ART, adsFree,
                                      {s7adsfreepack, s7adsfreepackoff15, s7adsfreepackoff30}, {15, 30});
    std::tie(store.adsFreePackPurchaseSlot, store.adsFreePack15PerPurchaseSlot, store.adsFreePack30PerPurchaseSlot) =
        std::tuple(ads3[0], ads3[1], ads3[2]);

    // Pages with a single variant need no place around them and go straight into the strip.
    pager->_items.push_back(PackPage(strip, "Starter", "SHOP_STARTERPACK_NAME", GREEN, STARTER_ART,
                                     {{"MoneyUI", "10000"}, {"Icon/Speed", {}, "OFFER_SPEED_BOOST"}, NO_ADS},
                                     starterpack, Key("SHOP_STARTERPACK_RM")));
    pager->_items.push_back(PackPage(
        strip, "Growth", "SHOP_GROWTH_NAME", TEAL, {{"GrowthOfferMoney_0", 230, -100, 0}, {"Staff", 170, 120, 0}},
        {{"MoneyUI", "10000"}, {"Staff", {}, "SHOP_GROWTH_EXABILITY"}, NO_ADS}, s7growthoffer, Key("SHOP_GROWTH_RM")));
    pager->_items.push_back(PackPage(strip, "Boosters", "SHOP_BOOSTERPACK_NAME", ORANGE,
                                     {{"StackMoney_0_2", 220, -100, 0}, {"Offer/PlayerSpeedBuff", 170, 120, 0}},
                                     {{"MoneyUI", "3000"}, {"Icon/Speed", {}, "OFFER_SPEED_BOOST"}}, boosters));

    // The arrows hang on the window, not on the strip, so they stay put when the strip moves, and
    // being made after the mask they are drawn over the pages.
    pager->BTN_MoveLeft = pager->Bind(
        Ref<Button>(IconButton(window, "Icon/Up", "Btn_Cream", 80).Named("Left").Pin(Align::Left, 4, 120).Turned(90)));
    pager->BTN_MoveRight = pager->Bind(Ref<Button>(
        IconButton(window, "Icon/Up", "Btn_Cream", 80).Named("Right").Pin(Align::Right, -4, 120).Turned(-90)));
    const auto dots = Row(section, 10).Named("Dots");
    // Runs after the last page is entered, as the dots are counted from _items. Each dot lays its
    // On plate over the Off one, and both are active here.
    for (size_t i = 0; i < pager->_items.size(); ++i) {
        const auto dot = Box(dots, "Dot").Size(22, 22);
        pager->LIST_CLS_ContentsBtn.push_back(
            {Plate(dot, GRAY, 11).Stretch().Named("Off"), Plate(dot, ORANGE, 11).Stretch().Named("On")});
    }
}

// The grid cell's width of 196 less 8 of padding a side leaves 180 for the 170 wide stage. A badge
// that is not empty becomes a small tilted ribbon in the corner, and fullPrice stays Unknown for a
// gem pack without a discount.
Widget<ColumnLayout> GemCard(Parent grid, std::string name, std::string_view picture, std::string_view amount,
                             EProductName product, const Words& badge = "", EProductName fullPrice = Unknown) {
    const auto card = Column(grid, 4).Named(std::move(name)).On("Card").Pad({8, 10, 8, 10});
    const auto stage = pack::Stage(card, {170, 140}, PINK, {{picture, 220, 0, 0}});
    if (!badge.text.empty()) {
        const auto ribbon = Plate(stage, RED, 10).Size(110, 40).Pin(Align::TopRight, 4, 0).Turned(-10);
        Label(ribbon, badge, CAPTION.Sized(22)).Stretch({4, 0});
    }
    Label(card, std::string(amount), NUMBER.Sized(38).In(Shade(PINK, 0.2f)));
    Cell(card, product, fullPrice, 150);
    return card;
}

void AddGems(Parent list, StoreView& store) {
    const auto section = Column(list, 10).Named("Gems").Fill();
    SectionTitle(section, "SHOP_GEM_TITLE", "SHOP_GEM_EXABILITY");
    const auto grid = Grid(section, 3, {196, 330}, 10).Named("Grid");
    GemCard(grid, "Gem25", "RewardJewel0", "25", s7gem25);
    GemCard(grid, "Gem55", "RewardJewel1", "55", s7gem55);
    GemCard(grid, "Gem90", "RewardJewel1", "90", s7gem90);
    store.jewel150Slot = GemCard(grid, "Gem150", "RewardJewel2", "150", s7gem150, Key("SHOP_TICKET_LABEL"));
    // The discounted twin starts hidden, so that the grid does not begin with two cards of 150
    // gems. It passes s7gem150 as the full price beside its own product.
    store.jewel150Off40Slot =
        GemCard(grid, "Gem150Off", "RewardJewel2", "150", s7gem150off30, "-30%", s7gem150).Hidden();
    GemCard(grid, "Gem250", "Jewel_Stacks", "250", s7gem250, Key("SHOP_TICKET_LABEL1"));
    GemCard(grid, "Gem750", "Jewel_Stacks", "750", s7gem750, Key("SHOP_TICKET_LABEL2"));
}

// Packs that the shop sells no longer, each shown only to those who own it, with what it still gives them.
struct LegacyPack {
    EProductName product;
    // Views, not copies: an entry must point at text that outlives the table, as the literals
    // below do.
    std::string_view icon, key;
};

constexpr LegacyPack LEGACY_PACKS[] = {
    {specialoffer, "Icon/NoAds", "SHOP_SPECIAL_NAME"},
    {x2reward, "Icon/Profit", "OFFER_DOUBLE_PRICE"},
    {premiumpackage, "Icon/Scooter", "PREMIUM_VEHICLE"},
    {premumbundle, "Icon/Scooter", "PREMIUM_VEHICLE"},
    {growthoffer, "GrowthOfferMoney_0", "SHOP_GROWTH_NAME"},
    {starterpack2, "StackMoney_0_2", "SHOP_STARTERPACK_NAME"},
    {StartPack_Timedeal, "StackMoney_0_2", "SHOP_STARTERPACK_NAME"},
};

// A card carries a check mark and the bought label in place of a buy cell. Cards are made for the
// whole table, whatever the player owns; the component on each gets the product and its category
// to go by.
void AddLegacyPacks(Parent section) {
    for (const LegacyPack& pack : LEGACY_PACKS) {
        const auto card = CardRow(section).Named(Format("Owned_{0}", pack.product)).Height(110);
        Icon(card, pack.icon, 84);
        Paragraph(card, Key(pack.key), HEADING.Sized(28).To(Align::Left)).Grow();
        Icon(card, "Icon/Check", 56);
        Label(card, Key("SHOP_BOUGHT"), HEADING.Sized(28).In(Shade(GREEN, 0.3f)));
        const Ref<IapLegacyProductItem> item = card.Add<IapLegacyProductItem>();
        item->_productName = pack.product;
        item->_productCategory = Products::CategoryOf(pack.product);
    }
}

void AddExtras(Parent list, StoreView& store) {
    const auto section = Column(list, 10).Named("Extras").Fill();
    const auto noAds = Column(section, 8).Named("NoAds").Fill().On("Card").Pad({16, 14, 16, 16});
    Label(noAds, Key("SHOP_NOADS_NAME"), TITLE.Sized(36).In(Shade(BLUE, 0.2f)));
    pack::Stage(noAds, {500, 180}, BLUE, {{"Icon/NoAds", 260, 0, 0}});
    Paragraph(noAds, Key("SHOP_NOADS_DESC"), NOTE.Sized(26));
    Cell(noAds, noads);
    store.noAdsSlot = noAds;
    for (const auto& [product, key, number] :
         {std::tuple(stagepack1, "SHOP_DECO_STAGE1", 1), std::tuple(stagepack2, "SHOP_DECO_STAGE2", 2)}) {
        const auto deco =
            Column(section, 8).Named(Format("Decoration{0}", number)).Fill().On("Card").Pad({16, 14, 16, 16});
        Label(deco, Key(key), TITLE.Sized(34).In(Shade(GREEN, 0.25f)));
        // Objects are numbered from 1 but thumbnails from 0, so Decoration1 shows
        // BattlePath/Stage0_Thumbnail.
        pack::Stage(deco, {500, 180}, GREEN, {{Format("BattlePath/Stage{0}_Thumbnail", number - 1), 200, 0, 0}});
        Cell(deco, product);
    }
    AddLegacyPacks(section);
}

}  // namespace

void AddStoreView(const HudLayers& hud) {
    StoreView& store = hud.manager->Store();
    const auto button = SideButton(hud.rightButtons, "Shop", "Icon/Shop", "Btn_Orange");
    store.storeButton = button;
    store.iapStoreButtonReddot = button->reddot;
    // The handler holds a reference to the store, so the store has to live as long as the handler
    // can be called.
    button->onTap.Add(store, [&store] { store.IAPStoreOpen(false); });

    const Popup popup =
        PopupFrame(hud.screensBelowBanner, "Store", Key("Shop"), ORANGE, {.width = 680, .popsIn = false});
    store.screen = popup.root.Hidden();
    store.closeButton = popup.close;
    store.window = popup.window;
    const auto scroll = ScrollColumn(popup.body, 26).Named("List").Fill().Height(SCROLL_HEIGHT);
    store.scroll = scroll;
    store.viewport = scroll.rect;
    const Ref<Transform> list = scroll->content;
    // Sections stand from top to bottom in the order of these calls.
    AddFreeGifts(list, store);
    AddPager(list, store);
    AddGems(list, store);
    AddManagerPackShelf(list);
    AddExtras(list, store);
}

// The packs' popups and the HUD's offer buttons: each pack shown as a small still life of the game's own things.
#include "content/views/hud/hud_parts.h"
#include "features/shop/iap_product_item_view.h"
#include "features/shop/product.h"
#include "ui/hud/areas/offer_button_view.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popups/offer_popup_view.h"

using namespace ui;

namespace {

using enum EProductName;
using K = EPopupView;

constexpr Vec2 STAGE_SIZE{560, 300};
constexpr float RIBBON_TURN = -12;

// One thing on the pack's little stage, by its centre.
struct Piece {
    std::string_view sprite;
    float size, x, y;
};

// One line of what the pack holds: an amount beside an icon, or a perk in words.
struct Line {
    std::string_view icon;
    std::string_view amount = {};
    std::string_view key = {};
};

struct PackPopup {
    EPopupView kind;
    std::string_view title;
    Color band;
    std::vector<Piece> art;
    std::vector<Line> lines;
    int discount = 0;
    // The full price that a discounted pack is set against.
    EProductName fullPrice = Unknown;
};

const Line JEWELS_55{"JewelUI", "55"};
const Line NO_ADS{"Icon/NoAds", {}, "SHOP_NOADS_EXABILITY"};
const Line RIDE{"Icon/Scooter", {}, "PREMIUM_VEHICLE"};
const Line DOUBLE_PRICE{"Icon/Profit", {}, "OFFER_DOUBLE_PRICE"};

const std::vector<Piece> ADS_FREE_ART{{"Jewel_Stacks", 230, 110, -10}, {"Icon/NoAds", 190, -130, 20}};
const std::vector<Piece> PREMIUM_ART{
    {"Icon/Scooter", 230, -100, -20}, {"RewardJewel2", 170, 120, -40}, {"Icon/Crown", 96, -80, 100}};
const std::vector<Piece> STARTER_ART{{"GrowthOfferMoney_0", 240, -100, 0}, {"Icon/Speed", 150, 130, 20}};
const std::vector<Piece> DRAW_ART{{"Icon/Draw", 230, -90, 0}, {"RewardJewel1", 150, 140, -40}};

PackPopup JewelPack(EPopupView kind, std::string_view amount, int size, int discount) {
    return {kind,
            "SHOP_GEM_TITLE",
            PINK,
            {{size == 2 ? "Jewel_Stacks" : "RewardJewel2", 250, 0, 0}},
            {{"JewelUI", amount}},
            discount};
}

std::vector<PackPopup> Packs() {
    const std::vector<Line> adsFree{NO_ADS, JEWELS_55};
    const std::vector<Line> premium{RIDE, DOUBLE_PRICE, NO_ADS, JEWELS_55};
    const std::vector<Line> starter{{"MoneyUI", "10000"}, {"Icon/Speed", {}, "OFFER_SPEED_BOOST"}, NO_ADS};
    return {
        {K::NOADS, "SHOP_NOADS_NAME", BLUE, {{"Icon/NoAds", 240, 0, 0}}, {NO_ADS}},
        {K::ADSFREEPACK, "SHOP_ADSFREEPACK_NAME", BLUE, ADS_FREE_ART, adsFree},
        {K::ADSFREEPACK_15PERCENT, "SHOP_ADSFREEPACK_NAME", BLUE, ADS_FREE_ART, adsFree, 15, s7adsfreepack},
        {K::ADSFREEPACK_30PERCENT, "SHOP_ADSFREEPACK_NAME", BLUE, ADS_FREE_ART, adsFree, 30, s7adsfreepack},
        {K::STARTERPACK_TIMEDEAL, "SHOP_STARTERPACK_NAME", GREEN, STARTER_ART, starter, 50},
        {K::PREMIUM, "SHOP_PREMIUMPRO_NAME", PURPLE, PREMIUM_ART, premium},
        {K::PREMIUM_10PERCENT, "SHOP_PREMIUMPRO_NAME", PURPLE, PREMIUM_ART, premium, 10, s7premiumpro},
        {K::PREMIUM_20PERCENT, "SHOP_PREMIUMPRO_NAME", PURPLE, PREMIUM_ART, premium, 20, s7premiumpro},
        JewelPack(K::JEWEL25, "25", 1, 0),
        JewelPack(K::JEWEL75_20PERCENT, "75", 1, 20),
        JewelPack(K::JEWEL350_30PERCENT, "350", 2, 40),
        JewelPack(K::JEWEL150_40PERCENT, "150", 2, 30),
        JewelPack(K::JEWEL330_50PERCENT, "330", 2, 50),
        {K::DRAW_JUNIOR, "DRAW_OFFER_Junior", TEAL, DRAW_ART, {{"Icon/Draw", "x3"}, {"JewelUI", "10"}}},
        {K::DRAW_JUNIOR30,
         "DRAW_OFFER_Junior",
         TEAL,
         DRAW_ART,
         {{"Icon/Draw", "x3"}, {"JewelUI", "10"}},
         30,
         s9charpackj},
        {K::DRAW_SENIOR, "DRAW_OFFER_Senior", ORANGE, DRAW_ART, {{"Icon/Draw", "x1"}, {"JewelUI", "20"}}},
        {K::DRAW_SENIOR50,
         "DRAW_OFFER_Senior",
         ORANGE,
         DRAW_ART,
         {{"Icon/Draw", "x1"}, {"JewelUI", "20"}},
         50,
         s9charpacks},
    };
}

// A sash across the stage's corner that says how much is taken off.
void Ribbon(Parent stage, int discount) {
    const auto ribbon = Plate(stage, RED, 14).Size(190, 62).Pin(Align::TopRight, -6, -14).Turned(RIBBON_TURN);
    Label(ribbon, Format("-{0}%", discount), NUMBER.Sized(36)).Stretch();
}

void AddLines(Parent body, const std::vector<Line>& lines) {
    const auto list = Column(body, 8).Named("Contents").Fill();
    for (const Line& line : lines) {
        const auto row = CardRow(list).Height(76);
        Icon(row, line.icon, 56);
        if (!line.amount.empty())
            Label(row, std::string(line.amount), NUMBER.Sized(40).In(Shade(PINK, 0.2f)).To(Align::Left)).Grow();
        else
            Label(row, Key(line.key), HEADING.Sized(30).To(Align::Left)).Grow();
    }
}

// The buy button with its price; a mark once it is owned, and a clock while the store is not ready.
Ref<IapProductItemView> AddCell(Parent body, EProductName product, EProductName fullPrice) {
    if (fullPrice != Unknown)
        Label(body, Format("<s>${0:0.00}</s>", Products::PriceCents(fullPrice) / 100.0), NOTE.Sized(30))
            .Named("FullPrice");
    const auto cell = Box(body, "Cell").Size(420, 110);
    const Ref<IapProductItemView> view = cell.Add<IapProductItemView>();
    view->productName = product;
    view->productCategory = Products::CategoryOf(product);
    const auto buy = TextButton(cell, "", "Btn_Green").Named("Buy").Size(320, 104).At(0, 0);
    view->TMP_ProductPrice = Label(buy, "", NUMBER.Sized(44)).Stretch();
    view->BTN_TryBuy = view->Bind(Ref<Button>(buy));
    const auto owned = Row(cell, 8).Named("Purchased").At(0, 0).Hidden();
    Icon(owned, "Icon/Check", 64);
    Label(owned, Key("SHOP_BOUGHT"), HEADING);
    view->GO_Purchased = owned;
    view->GO_Waiting = Icon(cell, "Clock", 72).Named("Waiting").At(0, 0);
    return view;
}

void AddPackPopup(const HudLayers& hud, const PackPopup& pack) {
    const Popup popup = HostedFrame(hud, pack.kind, Key(pack.title), pack.band);
    const Ref<OfferPopupView> view = popup.root.Add<OfferPopupView>();
    view->kind = pack.kind;
    view->closeButton = popup.close;

    const auto stage = Box(popup.body, "Stage").Size(STAGE_SIZE.x, STAGE_SIZE.y);
    Rays(stage, 460, Highlight(pack.band, 0.5f)).At(0, 0);
    for (const Piece& piece : pack.art) Icon(stage, piece.sprite, piece.size).At(piece.x, piece.y);
    if (pack.discount > 0) Ribbon(stage, pack.discount);
    const auto plate = Row(stage, 6).Named("Time").Pin(Align::BottomLeft, 8, 8);
    Plate(plate, INK, 16).Stretch();
    Icon(plate, "Clock", 40);
    view->timeText = Label(plate, "", CAPTION.Sized(26)).Width(150);
    view->timePlate = plate;

    AddLines(popup.body, pack.lines);
    view->cell = AddCell(popup.body, OfferPopups::ProductOf(pack.kind), pack.fullPrice);
}

OfferButtonView::FamilyButton FamilyButton(const HudLayers& hud, std::string name, std::string_view icon,
                                           std::string_view sprite) {
    const auto button = SideButton(hud.manager->offerButtonOffset, std::move(name), icon, sprite, true);
    const auto tag = Plate(button, RED, 12).Size(66, 32).Pin(Align::TopRight, 6, 4).Named("Discount").Hidden();
    return {button, tag, Label(tag, "", CAPTION.Sized(20)).Stretch()};
}

}  // namespace

void AddOfferViews(const HudLayers& hud) {
    for (const PackPopup& pack : Packs()) AddPackPopup(hud, pack);

    const Ref<OfferButtonView> buttons = hud.manager->offerButtonOffset->gameObject->AddComponent<OfferButtonView>();
    buttons->buttons = {FamilyButton(hud, "VipOffer", "Icon/Vip", "Btn_Purple"),
                        FamilyButton(hud, "StarterOffer", "GrowthOfferMoney_0", "Btn_Green"),
                        FamilyButton(hud, "AdsFreeOffer", "Icon/NoAds", "Btn_Blue"),
                        FamilyButton(hud, "PremiumOffer", "Icon/Scooter", "Btn_Purple"),
                        FamilyButton(hud, "JewelOffer", "JewelUI", "Btn_Pink"),
                        FamilyButton(hud, "DrawJuniorOffer", "Icon/Draw", "Btn_Cream"),
                        FamilyButton(hud, "DrawSeniorOffer", "Icon/Draw", "Btn_Orange")};
    hud.manager->Offers().offerButtonView = buttons;
}

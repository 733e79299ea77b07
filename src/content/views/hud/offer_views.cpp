// The packs' popups and the HUD's offer buttons: each pack shown as a small still life of the game's own things.
#include "content/views/hud/pack_parts.h"
#include "features/shop/iap_product_item_view.h"
#include "features/shop/product.h"
#include "ui/hud/areas/offer_button_view.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/areas/side_column_grid.h"
#include "ui/hud/areas/side_icons.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popups/offer_popup_view.h"

using namespace ui;
using namespace pack;

namespace {

using enum EProductName;
using K = EPopupView;

// The height of 300 is the one that pack::Stage scales by, so here the scale is 1 and the art's
// sizes and places are taken as written.
constexpr Vec2 STAGE_SIZE{560, 300};

// Everything that tells one pack's popup from another; AddPackPopup builds the same layout from
// each. The texts are views, not copies, so they must point at something that lasts, as the
// literals in Packs do.
struct PackPopup {
    EPopupView kind;
    std::string_view title;
    Color band;
    std::vector<Piece> art;
    std::vector<Line> lines;
    // At 0 there is no ribbon. It is separate from fullPrice, so a pack may show a discount
    // without a struck-through price, as the jewel packs do.
    int discount = 0;
    // The full price that a discounted pack is set against.
    EProductName fullPrice = Unknown;
};

// A size of 2 picks the stacks of jewels and any other size the smaller picture. The full price is
// left Unknown, so a discount here shows on the ribbon alone.
PackPopup JewelPack(EPopupView kind, std::string_view amount, int size, int discount) {
    return {kind,
            "SHOP_GEM_TITLE",
            PINK,
            {{size == 2 ? "Jewel_Stacks" : "RewardJewel2", 250, 0, 0}},
            {{"JewelUI", amount}},
            discount};
}

// The table of packs, one entry for each popup kind. A discounted entry repeats the art and lines
// of the plain one and differs in its kind, its percentage and the product whose price is struck
// through.
std::vector<PackPopup> Packs() {
    const std::vector<Line> adsFree{NO_ADS, JEWELS_55};
    const std::vector<Line> premium{RIDE, DOUBLE_PRICE, NO_ADS, JEWELS_55};
    // The money's icon matters beyond its looks: Lines gives the amount beside "MoneyUI" a
    // StageMoneyFigure, which no other icon gets.
    const std::vector<Line> starter{{"MoneyUI", "10000"}, {"Icon/Speed", {}, "OFFER_SPEED_BOOST"}, NO_ADS};
    return {
        {K::NOADS, "SHOP_NOADS_NAME", BLUE, {{"Icon/NoAds", 240, 0, 0}}, {NO_ADS}},
        {K::ADSFREEPACK, "SHOP_ADSFREEPACK_NAME", BLUE, ADS_FREE_ART, adsFree},
        {K::ADSFREEPACK_15PERCENT, "SHOP_ADSFREEPACK_NAME", BLUE, ADS_FREE_ART, adsFree, 15, s7adsfreepack},
        {K::ADSFREEPACK_30PERCENT, "SHOP_ADSFREEPACK_NAME", BLUE, ADS_FREE_ART, adsFree, 30, s7adsfreepack},
        {K::STARTERPACK_TIMEDEAL, "SHOP_STARTERPACK_NAME", GREEN, STARTER_ART, starter, 50, starterpack},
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

void AddPackPopup(const HudLayers& hud, const PackPopup& pack) {
    // The frame registers itself with the popup host under this kind, so the kind must be unique
    // among the packs.
    const Popup popup = HostedFrame(hud, pack.kind, Key(pack.title), pack.band);
    const Ref<OfferPopupView> view = popup.root.Add<OfferPopupView>();
    view->kind = pack.kind;
    view->closeButton = popup.close;

    const auto stage = pack::Stage(popup.body, STAGE_SIZE, pack.band, pack.art);
    // A discount of 15 reads "-15%"; a pack at full price gets no ribbon.
    if (pack.discount > 0) Ribbon(stage, Format("-{0}%", pack.discount));
    const auto plate = Row(stage, 6).Named("Time").Pin(Align::BottomLeft, 8, 8);
    Plate(plate, INK, 16).Stretch();
    Icon(plate, "Clock", 40);
    // The text is left for the view to fill. The fixed width keeps the plate from growing and
    // shrinking as the time changes.
    view->timeText = Label(plate, "", CAPTION.Sized(26)).Width(150);
    // The view holds the whole row besides its text, so the clock and backing can be shown or
    // hidden together with the time.
    view->timePlate = plate;

    Lines(popup.body, pack.lines);
    // The product is looked up from the kind, so a new pack needs its kind known to
    // OfferPopups::ProductOf as well as an entry in Packs.
    view->cell = Cell(popup.body, OfferPopups::ProductOf(pack.kind), pack.fullPrice);
}

// Makes one offer button with a time plate in the offers' column and returns it with its discount
// tag and the tag's label, the three parts that OfferButtonView needs for a family.
OfferButtonView::FamilyButton FamilyButton(const HudLayers& hud, std::string name, std::string_view icon,
                                           std::string_view sprite) {
    const auto button = SideButton(hud.manager->offerButtonOffset, std::move(name), icon, sprite, true);
    hud.manager->Icons().rightGrid->KeepApart(*button.rect);
    // Hidden at first, with an empty label, because the discount is not known while the HUD is
    // being built.
    const auto tag = Plate(button, RED, 12).Size(66, 32).Pin(Align::TopRight, 6, 4).Named("Discount").Hidden();
    return {button, tag, Label(tag, "", CAPTION.Sized(20)).Stretch()};
}

}  // namespace

void AddOfferViews(const HudLayers& hud) {
    for (const PackPopup& pack : Packs()) AddPackPopup(hud, pack);

    // The component sits on the column's own object, the same one that FamilyButton puts the
    // buttons into.
    const Ref<OfferButtonView> buttons = hud.manager->offerButtonOffset->gameObject->AddComponent<OfferButtonView>();
    // The order of this list is the order in the column, because the loop below gives each button
    // its list position as its sibling index. Moving an entry moves its button.
    buttons->buttons = {FamilyButton(hud, "VipOffer", "Icon/Vip", "Btn_Purple"),
                        FamilyButton(hud, "StarterOffer", "GrowthOfferMoney_0", "Btn_Green"),
                        FamilyButton(hud, "AdsFreeOffer", "Icon/NoAds", "Btn_Blue"),
                        FamilyButton(hud, "PremiumOffer", "Icon/Scooter", "Btn_Purple"),
                        FamilyButton(hud, "JewelOffer", "JewelUI", "Btn_Pink"),
                        FamilyButton(hud, "DrawJuniorOffer", "Icon/Draw", "Btn_Cream"),
                        FamilyButton(hud, "DrawSeniorOffer", "Icon/Draw", "Btn_Orange")};
    // Above the features' buttons, which were added first.
    for (int i = 0; i < std::ssize(buttons->buttons); ++i) buttons->buttons[i].button->transform->SetSiblingIndex(i);
    // Handed over last, when the buttons are filled in and in their order.
    hud.manager->Offers().offerButtonView = buttons;
}

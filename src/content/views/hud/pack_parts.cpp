/*
 * Builds the parts of a pack's card: a lit stage with its art, a ribbon, the list of contents and
 * the cell that sells the product. Stage and Lines send each icon they draw through
 * FollowTheStage, which adds a StageMoneyImage to pictures of money and leaves the others alone.
 * Cell makes the price, the button and the marks and hands them to an IapProductItemView, which
 * works them afterwards.
 */
#include "content/views/hud/pack_parts.h"

#include "features/shop/auto_iap_price_setter.h"
#include "features/shop/iap_product_item_view.h"
#include "ui/hud/widgets/stage_money_image.h"

using namespace ui;

// The sprite's name alone decides. A name that matches none of the cases adds nothing, so callers
// can pass any icon without asking first whether it is money.
void FollowTheStage(const Widget<Image>& icon, std::string_view sprite) {
    const auto follow = [&](EMoneyType type, int kind = 0, bool isRise = false) {
        const Ref<StageMoneyImage> money = icon.Add<StageMoneyImage>();
        money->type = type;
        money->kind = kind;
        money->isRise = isRise;
    };
    if (sprite == "MoneyUI") follow(EMoneyType::Basic);
    if (sprite == "Icon/Profit") follow(EMoneyType::Basic, 0, true);
    if (sprite == "GrowthOfferMoney_0") follow(EMoneyType::GrowthOffer);
    // The last digit of the name is the kind, so "StackMoney_0_1" becomes a Stack image of kind 1;
    // digits above 2 are not matched.
    for (int kind = 0; kind < 3; ++kind)
        if (sprite == Format("StackMoney_0_{0}", kind)) follow(EMoneyType::Stack, kind);
}

namespace pack {

namespace {

constexpr float RIBBON_TURN = -12;

// Money reads green and jewels pink, as on the HUD's counters.
Color AmountColor(std::string_view icon) { return icon == "MoneyUI" ? Shade(GREEN, 0.3f) : Shade(PINK, 0.2f); }

}  // namespace

Widget<RectTransform> Stage(Parent parent, Vec2 size, Color light, const std::vector<Piece>& art) {
    const auto stage = Box(parent, "Stage").Size(size.x, size.y);
    // The light is held to 1.6 times the height so that it does not swamp a wide, low stage: 560
    // by 300 gives 480, not 560.
    Rays(stage, std::min(size.x, size.y * 1.6f), Highlight(light, 0.5f)).At(0, 0);
    // Art is laid out for a stage 300 high. At a height of 150 the scale is 0.5, so a piece of
    // size 230 at x 110 is drawn at 115 and 55.
    const float scale = size.y / 300;
    for (const Piece& piece : art)
        FollowTheStage(Icon(stage, piece.sprite, piece.size * scale).At(piece.x * scale, piece.y * scale),
                       piece.sprite);
    return stage;
}

void Ribbon(Parent stage, const Words& words) {
    const auto ribbon = Plate(stage, RED, 14).Size(190, 58).Pin(Align::TopRight, -6, -10).Turned(RIBBON_TURN);
    Label(ribbon, words, NUMBER.Sized(32)).Stretch({8, 0});
}

void Lines(Parent body, const std::vector<Line>& lines) {
    const auto list = Column(body, 8).Named("Contents").Fill();
    for (const Line& line : lines) {
        const auto row = CardRow(list).Height(72);
        FollowTheStage(Icon(row, line.icon, 52), line.icon);
        // The amount comes first: a line that has one never shows its key, so a perk in words must
        // leave it empty.
        if (!line.amount.empty()) {
            const auto amount =
                Label(row, std::string(line.amount), NUMBER.Sized(38).In(AmountColor(line.icon)).To(Align::Left))
                    .Grow();
            if (line.icon == "MoneyUI") amount.Add<StageMoneyFigure>();
        } else
            Label(row, Key(line.key), HEADING.Sized(28).To(Align::Left)).Grow();
    }
}

Ref<IapProductItemView> Cell(Parent body, EProductName product, EProductName fullPrice, float width) {
    if (fullPrice != EProductName::Unknown) {
        // Added to the body before the cell, so the full price stands above the button. The dash
        // holds the place until a price is set.
        const auto label = Label(body, "-", NOTE.Sized(30)).Named("FullPrice");
        const Ref<AutoIapPriceSetter> price = label.Add<AutoIapPriceSetter>();
        price->_priceTmp = label;
        price->SetProductName(fullPrice);
        price->isStruckThrough = true;
    }
    const auto cell = Box(body, "Cell").Size(width + 100, 110);
    const Ref<IapProductItemView> view = cell.Add<IapProductItemView>();
    view->productName = product;
    view->productCategory = Products::CategoryOf(product);
    const auto buy = TextButton(cell, "", "Btn_Green").Named("Buy").Size(width, 100).At(0, 0);
    view->TMP_ProductPrice = Label(buy, "", NUMBER.Sized(42)).Stretch();
    view->BTN_TryBuy = view->Bind(Ref<Button>(buy));
    // The button, this row and the clock share one centre. The view holds all three, so it can
    // show the one that fits the product's state.
    const auto owned = Row(cell, 8).Named("Purchased").At(0, 0).Hidden();
    Icon(owned, "Icon/Check", 60);
    Label(owned, Key("SHOP_BOUGHT"), HEADING);
    view->GO_Purchased = owned;
    view->GO_Waiting = Icon(cell, "Clock", 68).Named("Waiting").At(0, 0);
    return view;
}

}  // namespace pack

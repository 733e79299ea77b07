// The pieces that the packs' popups and the shop's cards are both made of.
#pragma once

#include <vector>

#include "content/views/hud/hud_parts.h"
#include "features/shop/product.h"

class IapProductItemView;

namespace pack {

// One thing on a pack's little stage, by its centre.
struct Piece {
    std::string_view sprite;
    float size, x, y;
};

// One line of what a pack holds: an amount beside an icon, or a perk in words.
struct Line {
    std::string_view icon;
    std::string_view amount = {};
    std::string_view key = {};
};

inline const Line JEWELS_55{"JewelUI", "55"};
inline const Line NO_ADS{"Icon/NoAds", {}, "SHOP_NOADS_EXABILITY"};
inline const Line RIDE{"Icon/Scooter", {}, "PREMIUM_VEHICLE"};
inline const Line DOUBLE_PRICE{"Icon/Profit", {}, "OFFER_DOUBLE_PRICE"};

inline const std::vector<Piece> ADS_FREE_ART{{"Jewel_Stacks", 230, 110, -10}, {"Icon/NoAds", 190, -130, 20}};
inline const std::vector<Piece> PREMIUM_ART{
    {"Icon/Scooter", 230, -100, -20}, {"RewardJewel2", 170, 120, -40}, {"Icon/Crown", 96, -80, 100}};
inline const std::vector<Piece> STARTER_ART{{"GrowthOfferMoney_0", 240, -100, 0}, {"Icon/Speed", 150, 130, 20}};
inline const std::vector<Piece> DRAW_ART{{"Icon/Draw", 230, -90, 0}, {"RewardJewel1", 150, 140, -40}};

// The pieces in front of turning light, on a stage of that size.
ui::Widget<RectTransform> Stage(ui::Parent parent, Vec2 size, Color light, const std::vector<Piece>& art);
// A red sash across the stage's corner: "-50%", "Best value".
void Ribbon(ui::Parent stage, const ui::Words& words);
void Lines(ui::Parent body, const std::vector<Line>& lines);
// The buy button with its price, a mark once the pack is owned and a clock while the store is not ready. A discount
// shows the full price that it is set against, struck through.
Ref<IapProductItemView> Cell(ui::Parent body, EProductName product, EProductName fullPrice = EProductName::Unknown,
                             float width = 320);

}  // namespace pack

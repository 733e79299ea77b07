#include "content/models/people/wardrobe.h"

#include <algorithm>

using namespace palette;

namespace {

using C = Clothes;

constexpr Color BROWN = HAIR_COLORS[0], DARK = HAIR_COLORS[1], BLOND = HAIR_COLORS[2], GINGER = HAIR_COLORS[3],
                SILVER = HAIR_COLORS[5];
constexpr Color FAIR = SKIN_TONES[0], TAN = SKIN_TONES[2];
constexpr Color BRIGHTS[] = {CORAL, SKY, YELLOW, GREEN, PINK, PURPLE, ORANGE, TEAL, BLUE, LIME, ROSE};

template <class T, size_t N>
constexpr const T& Pick(const T (&choices)[N], int index) {
    return choices[static_cast<size_t>(index) % N];
}

// The lists have lengths without a common factor, so neighbouring numbers differ in every respect.
PersonLook Somebody(int index) {
    static constexpr Hair STYLES[] = {Hair::Short, Hair::Bob,      Hair::Spiky, Hair::Bun,
                                      Hair::Curly, Hair::Pigtails, Hair::Long};
    static constexpr Color TROUSERS[] = {NAVY, WALNUT, CHARCOAL};
    return {.top = Pick(BRIGHTS, index),
            .trousers = Pick(TROUSERS, index),
            .hatColor = Pick(BRIGHTS, index + 4),
            .hair = Pick(STYLES, index),
            .hairColor = Pick(HAIR_COLORS, index),
            .skin = Pick(SKIN_TONES, index * 2)};
}

// In the order of the texts "SKIN_NAME_<id>". A stage's uniform wears a hat that none of its guests wears (`Customer`
// and `Fashions`), or, bare-headed, a garment that none wears, so that the chef stands out in the crowd.
constexpr PersonLook SKINS[wardrobe::PLAYER_SKINS] = {
    {C::Apron, WHITE, RED, NAVY, Hat::Chef, WHITE},
    {C::Stripes, WHITE, TEAL, CHARCOAL, Hat::Paper, WHITE},
    {C::Apron, NAVY, ORANGE, CHARCOAL, Hat::Cap, NAVY},
    {C::Apron, YELLOW, WHITE, WALNUT, Hat::Chef, CREAM},
    {C::Apron, WHITE, PURPLE, CHARCOAL, Hat::Cap, MINT},
    {C::Tunic, WHITE, BLUE, CHARCOAL, Hat::Chef, WHITE, Hair::Short, BROWN, FAIR, Face::Moustache},
    {C::Tunic, OAK, RED, BLUE, Hat::Cowboy, WALNUT},
    {C::Tee, LIME, PURPLE, CHARCOAL, Hat::Helmet, WHITE},
    {C::Stripes, CHARCOAL, YELLOW, CHARCOAL, Hat::Hard, RED},
    {C::Overalls, WHITE, YELLOW, SKY, Hat::Paper, WHITE},
    {C::Stripes, WHITE, NAVY, NAVY, Hat::Peaked, WHITE},
    {C::Suit, KRAFT, WALNUT, WALNUT, Hat::Bowler, KRAFT},
    {C::Suit, CHARCOAL, RED, INK, Hat::None, INK, Hair::Short, DARK, FAIR, Face::Moustache},
    {C::Tunic, FOREST, CREAM, CREAM, Hat::Straw, SAND},
    {C::Suit, WHITE, GOLD, WHITE, Hat::Top, INK, Hair::Short, BROWN, FAIR, Face::Shades},
    {C::Cape, GOLD, ROSE, WHITE, Hat::None, INK, Hair::Spiky, BLOND, FAIR, Face::Shades},
    {C::Tee, TEAL, YELLOW, CORAL, Hat::Flower, ROSE, Hair::Curly, BLOND, TAN},
    {C::Tunic, RED, WHITE, RED, Hat::Santa, RED, Hair::Short, WHITE, FAIR, Face::Beard},
    {C::Stripes, RED, WHITE, WALNUT, Hat::Pirate, INK, Hair::Long, DARK, TAN, Face::Beard},
    {C::Costume, WHITE, ORANGE, WHITE, Hat::Helmet, WHITE},
    {C::Tunic, INK, RED, INK, Hat::Helmet, INK},
    {C::Cape, PURPLE, YELLOW, PURPLE, Hat::Pointed, PURPLE, Hair::Long, SILVER, FAIR, Face::Beard},
    {C::Cape, STEEL, RED, SLATE, Hat::Crest, STEEL},
    {C::Costume, SLATE, SKY, SLATE, Hat::Headphones, ORANGE, Hair::Bald, DARK, STEEL},
    {C::Tunic, SAND, FOREST, OAK, Hat::Bowler, SAND},
    {C::Costume, RED, WHITE, RED, Hat::Helmet, RED, Hair::Short, BROWN, FAIR, Face::Shades},
    {C::Cape, INK, WINE, INK, Hat::Top, INK, Hair::Short, DARK, FAIR, Face::Moustache},
    {C::Cape, WHITE, WINE, NAVY, Hat::Crown, GOLD},
    {C::Tunic, INK, SLATE, SLATE, Hat::None, INK, Hair::Short, SILVER, FAIR, Face::Moustache},
    {C::Apron, RED, CHARCOAL, NAVY, Hat::Cap, CHARCOAL, Hair::Short, GINGER, FAIR, Face::Beard},
    {C::Tunic, NAVY, GOLD, WHITE, Hat::Chef, WHITE},
    {C::Overalls, RED, YELLOW, BLUE, Hat::Straw, SAND},
    {C::Suit, NAVY, GOLD, NAVY, Hat::Peaked, NAVY, Hair::Short, BROWN, FAIR, Face::Shades},
    {C::Tee, INK, ROSE, PURPLE, Hat::None, INK, Hair::Spiky, ROSE, FAIR, Face::Shades},
    {C::Suit, WHITE, TEAL, SLATE, Hat::None, INK, Hair::Curly, SILVER, FAIR, Face::Glasses},
    {C::Costume, NAVY, YELLOW, NAVY, Hat::Helmet, OAK, Hair::Short, BROWN, FAIR, Face::Glasses},
    {C::Costume, WHITE, INK, INK, Hat::Ears, WHITE},
    {C::Costume, GREEN, YELLOW, GREEN, Hat::Crest, GREEN},
    {C::Tunic, WHITE, RED, WHITE, Hat::Top, CHARCOAL, Hair::Bald, DARK, WHITE},
    {C::Overalls, ORANGE, WHITE, NAVY, Hat::Hard, YELLOW},
    {C::Apron, ORANGE, WHITE, WALNUT, Hat::Paper, YELLOW, Hair::Curly},
    {C::Tunic, GOLD, WHITE, GOLD, Hat::Chef, GOLD},
};

}  // namespace

namespace wardrobe {

std::span<const Fashion> Fashions() {
    static constexpr Fashion FASHIONS[] = {{Hat::Straw, YELLOW, C::Tee},     {Hat::Beanie, RED, C::Overalls},
                                           {Hat::Headphones, TEAL, C::Tee},  {Hat::Beret, WINE, C::Stripes},
                                           {Hat::Flower, PINK, C::Dress},    {Hat::Straw, SAND, C::Overalls},
                                           {Hat::Bowler, CHARCOAL, C::Suit}, {Hat::Beanie, ORANGE, C::Stripes},
                                           {Hat::Hard, YELLOW, C::Overalls}, {Hat::Ears, LILAC, C::Costume}};
    return FASHIONS;
}

PersonLook Customer(int index) {
    static constexpr Clothes CLOTHES[] = {C::Tee,      C::Dress, C::Stripes, C::Tee,
                                          C::Overalls, C::Dress, C::Stripes, C::Suit};
    static constexpr Hat HATS[] = {Hat::None, Hat::None,   Hat::None,       Hat::None, Hat::None,
                                   Hat::None, Hat::Bowler, Hat::Headphones, Hat::None, Hat::Beanie,
                                   Hat::None, Hat::None,   Hat::None};
    PersonLook look = Somebody(index);
    look.clothes = Pick(CLOTHES, index);
    look.hat = Pick(HATS, index);
    if (index % 4 == 3) look.face = Face::Glasses;
    return look;
}

PersonLook BeachCustomer(int index) {
    static constexpr Hat HATS[] = {Hat::Straw, Hat::Flower, Hat::None};
    PersonLook look = Somebody(index);
    look.clothes = index % 2 ? C::Dress : C::Stripes;
    look.trousers = Pick(BRIGHTS, index + 7);
    look.hat = Pick(HATS, index);
    look.hatColor = look.hat == Hat::Straw ? SAND : ROSE;
    if (index % 4 == 2) look.face = Face::Shades;
    return look;
}

PersonLook VipCustomer(int index) {
    static constexpr PersonLook VIPS[] = {
        {C::Suit, PURPLE, GOLD, PURPLE, Hat::Top, PURPLE, Hair::Short, SILVER, FAIR, Face::Moustache},
        {C::Dress, GOLD, WINE, WINE, Hat::Crown, GOLD, Hair::Long, DARK, TAN},
        {C::Cape, WHITE, WINE, WHITE, Hat::Crown, GOLD, Hair::Short, BLOND, FAIR, Face::Shades},
    };
    return Pick(VIPS, index);
}

PersonLook Courier() { return {C::Tunic, TEAL, WHITE, CHARCOAL, Hat::Helmet, TEAL, Hair::Short, DARK, SKIN_TONES[1]}; }
PersonLook Streamer() { return {C::Tee, PURPLE, YELLOW, CHARCOAL, Hat::Headphones, SKY, Hair::Bob, PINK}; }
PersonLook EstateAgent() { return {C::Suit, BLUE, YELLOW, NAVY, Hat::None, INK, Hair::Bun, BROWN, TAN, Face::Glasses}; }

PersonLook PlayerSkin(int index) {
    PersonLook look = Pick(SKINS, index);
    look.brimReach = CHEFS_BRIM;
    return look;
}

PersonLook Worker(const Theme& theme, int level, int person) {
    PersonLook look = Somebody(person + 1);
    look.trousers = CHARCOAL;
    look.top = theme.primary;
    look.hatColor = theme.primary;
    switch (std::clamp(level, 0, WORKER_LEVELS - 1)) {
        case 0: look.clothes = C::Apron, look.hat = Hat::Cap, look.accent = theme.light; break;
        case 1: look.clothes = C::Tunic, look.hat = Hat::Paper, look.accent = theme.accent; break;
        default: look.clothes = C::Suit, look.hat = Hat::Peaked, look.accent = GOLD; break;
    }
    return look;
}

PersonLook Staff(int grade, int index) {
    struct Kit {
        Clothes clothes;
        Hat hat;
    };
    static constexpr Kit KITS[4][4] = {
        {{C::Apron, Hat::Cap}, {C::Tee, Hat::None}, {C::Apron, Hat::Paper}, {C::Overalls, Hat::None}},
        {{C::Tunic, Hat::Beret}, {C::Stripes, Hat::Straw}, {C::Tunic, Hat::Chef}, {C::Dress, Hat::Flower}},
        {{C::Suit, Hat::Bowler}, {C::Suit, Hat::Peaked}, {C::Costume, Hat::Ears}, {C::Tunic, Hat::Cowboy}},
        {{C::Cape, Hat::Crown}, {C::Cape, Hat::Top}, {C::Cape, Hat::Pointed}, {C::Cape, Hat::Crest}},
    };
    constexpr int EPIC = 3;
    const Kit& kit = Pick(Pick(KITS, grade - 1), index);
    PersonLook look = Somebody(index + grade * 31);
    look.clothes = kit.clothes;
    look.hat = kit.hat;
    look.hatColor = kit.hat == Hat::Crown ? GOLD : look.top;
    look.accent = grade >= EPIC ? GOLD : WHITE;
    if (index % 5 == 4) look.face = grade >= EPIC ? Face::Shades : Face::Glasses;
    return look;
}

}  // namespace wardrobe

/*
 * Maps an item type to its size and to a function that builds it. LookOf makes the choice;
 * ItemSize reads just the size, while ItemModel runs the builder. The box, its open base and its
 * lid share PACKAGE_HINGE, which keeps them fitting together. Garbage and goods are chosen by a
 * plain number instead, with the last kind as the fallback.
 */
#include "content/models/items/items.h"

#include "content/kit/shapes.h"
#include "content/models/items/currency.h"
#include "content/models/items/food.h"

using namespace palette;

namespace {

// The builder is stored and not run by LookOf, so asking for a size makes no shapes.
struct ItemLook {
    Vec3 size;
    std::function<Model()> build;
};

constexpr float DISH_WIDTH = 0.54f;
constexpr Vec3 CUP_SIZE{0.42f, 0.42f, 0.42f};

ItemLook Dish(float height, std::function<Model()> build) {
    return {{DISH_WIDTH, height, DISH_WIDTH}, std::move(build)};
}
ItemLook Soda(Color cup) {
    return {CUP_SIZE, [cup] { return food::Soda(cup); }};
}
ItemLook Fries(Color carton) {
    return {CUP_SIZE, [carton] { return food::Fries(carton); }};
}

Model CrumpledPaper(float radius, Color color) {
    return {Sphere(radius, color, 5).Up(radius * 0.8f),
            Box(Vec3{radius * 1.3f}, Darker(color, 0.08f)).Roll(30).Yaw(40).Up(radius * 0.3f)};
}

// Up(-0.2) brings the cup's middle near the origin, so that the roll tips it over about its
// middle; it is then shrunk and lifted by 0.12 to lie on the ground.
Model UsedCup(Color color) { return food::Soda(color).Up(-0.2f).Roll(82).Scaled(0.7f).Up(0.12f); }

// A used plate reads as mess from across the room: dark sauce smeared on a pale plate and spilt past its rim, crumbs
// and a crushed napkin round it. A tidy plate in the tray's colour read as a laid place.
Model Leftovers() {
    const Model smear{Disc(0.1f, COCOA, 7), Disc(0.06f, COCOA, 6).At(0.1f, 0, 0.05f),
                      Disc(0.045f, COCOA, 5).At(-0.06f, 0, 0.09f), Disc(0.035f, COCOA, 5).At(0.05f, 0, -0.1f)};
    const Model crumbs{Sphere(0.028f, OAK, 5).At(0.2f, 0.028f, -0.1f),
                       Sphere(0.022f, OAK, 5).At(-0.21f, 0.022f, -0.06f),
                       Sphere(0.025f, OAK, 5).At(0.16f, 0.05f, 0.12f), Sphere(0.02f, OAK, 5).At(-0.04f, 0.05f, 0.16f)};
    return {Cone(0.19f, 0.26f, 0.05f, CREAM),
            smear.At(0.03f, 0.054f, 0.03f),
            Disc(0.07f, COCOA, 6).At(0.2f, 0.003f, 0.08f),
            crumbs,
            UsedCup(RED).Scaled(0.8f).At(0, 0.02f, -0.08f),
            CrumpledPaper(0.085f, WHITE).At(-0.1f, 0.04f, 0.11f)};
}

Model TeddyBear(Color fur) {
    // One half's ear, arm, leg and eye, mirrored as a set below; the single parts lie on the
    // middle line.
    const Model side{Sphere(0.055f, fur).At(0.11f, 0.47f, 0), Sphere(0.06f, fur).At(0.15f, 0.2f, 0.04f),
                     Sphere(0.07f, fur).At(0.1f, 0.07f, 0.1f), Sphere(0.017f, INK).At(0.05f, 0.4f, 0.12f)};
    return {Sphere(0.14f, fur).Up(0.14f), Sphere(0.135f, fur).Up(0.37f), Sphere(0.05f, CREAM).At(0, 0.35f, 0.11f),
            side.Mirrored()};
}

ItemLook LookOf(ItemType type) {
    using enum ItemType;
    // Tested before the switch, so a theme's package type never reaches a case or the burger
    // fallback.
    for (const Theme& theme : Themes()) {
        // The builder keeps a reference to the theme and not a copy, so the themes must outlive
        // the returned look.
        if (theme.package == type) return {PACKAGE_SIZE, [&theme] { return PackageBox(theme); }};
    }
    switch (type) {
        case Money: return {MONEY_SIZE, [] { return Banknotes(MoneyColor(0)); }};
        case Jewel: return {CUP_SIZE, [] { return JewelModel().Scaled(0.42f); }};
        case EmptyCup: return Dish(0.22f, Leftovers);
        case Zerazo2: return Dish(0.26f, food::Pancakes);
        case Zerazo3: return Dish(0.15f, food::Pizza);
        case Zerazo4: return Dish(0.24f, food::Croissant);
        case Zerazo5: return Dish(0.28f, food::Macaron);
        case Zerazo6:
        case Zerazo7:
        case Zerazo9: return Dish(0.2f, [] { return food::Donut(PINK); });
        case Zerazo8: return Dish(0.21f, food::Pie);
        case Zerazo10: return Dish(0.4f, food::Cupcake);
        case Coke2: return Soda(GREEN);
        case Coke3: return Soda(ORANGE);
        case Coke1:
        case Coke4:
        case Coke5:
        case Coke6:
        case Coke7:
        case Coke8: return Soda(BLUE);
        case Potato2: return Fries(GREEN);
        case Potato3: return Fries(TEAL);
        case Potato1:
        case Potato4:
        case Potato5:
        case Potato6:
        case Potato7:
        case Potato8: return Fries(RED);
        case Hotdog: return Dish(0.22f, food::Hotdog);
        case Chicken: return Dish(0.26f, food::Drumstick);
        case AnimalFry: return Dish(0.3f, food::LoadedFries);
        case CarrotCake: return Dish(0.3f, food::CarrotCake);
        case Icecream: return {CUP_SIZE, food::SoftIce};
        case Icecream2: return Dish(0.44f, food::Sundae);
        case PineappleJuice: return {CUP_SIZE, food::PineappleDrink};
        case Shake: return {CUP_SIZE, [] { return food::Milkshake(OAK); }};
        case Frosty: return {CUP_SIZE, [] { return food::Milkshake(PINK); }};
        case Coffee1: return {CUP_SIZE, food::CoffeeToGo};
        case Coffee2: return Dish(0.28f, food::MilkCoffee);
        case Coffee3: return {CUP_SIZE, food::IcedCoffee};
        case Coffee4: return Dish(0.29f, food::Tea);
        case ExpandStagePackage1:
            return {PACKAGE_SIZE, [] {
                        // A copy, so the walnut lid changes this package and not theme 0 itself.
                        Theme coffee = ThemeOf(0);
                        coffee.primary = WALNUT;
                        return PackageBox(coffee);
                    }};
        case TakeOutPackage:
            // The bag is 0.34 tall, and 1.45 times that is 0.493, just within the 0.5 given as its
            // size.
            return {{PACKAGE_SIZE.x, 0.5f, PACKAGE_SIZE.z}, [] { return PackageBag(ThemeOf(0)).Scaled(1, 1.45f, 1); }};
        // A type with no case of its own shows as a burger, so a new item needs a case here to
        // look different.
        default: return Dish(0.35f, food::Burger);
    }
}

}  // namespace

Model ItemModel(ItemType type) { return LookOf(type).build(); }
Vec3 ItemSize(ItemType type) { return LookOf(type).size; }

Model PackageBase(const Theme& theme) {
    // The outer face is at 0.275 + 0.015 = 0.29, half the wall's width of 0.58, so the four copies
    // meet at the corners. The plates are placed at that same 0.29.
    const Model wall = Box({0.58f, PACKAGE_HINGE.y, 0.03f}, theme.light).At(0, 0, 0.275f);
    return {Box({0.55f, 0.08f, 0.55f}, KRAFT), wall.Around(4),
            Plate(0.3f, 0.07f, theme.accent, 0.03f, 0.01f).At(0, 0.09f, 0.29f).Around(4)};
}

Model PackageLid(const Theme& theme) {
    const Model lid{RoundedBox({0.62f, 0.13f, 0.62f}, theme.primary, 0.04f), Disc(0.2f, theme.light).Up(0.133f),
                    Star(0.14f, 0.004f, theme.accent).Pitch(-90).Up(0.134f)};
    // Shifting the lid forward by 0.3 puts its back edge near the origin, so a pitch turns it
    // about the hinge. PackageBox adds PACKAGE_HINGE, which cancels the shift; the lid's foot then
    // lies at 0.2, covering the top 0.02 of the walls, and the star tops out at 0.338, under the
    // 0.34 of PACKAGE_SIZE.
    return lid.At(0, -0.02f, -PACKAGE_HINGE.z);
}

Model PackageBox(const Theme& theme) { return {PackageBase(theme), PackageLid(theme).At(PACKAGE_HINGE)}; }

Model PackageBag(const Theme& theme) {
    // The taper cuts the depth to 0.6 of 0.42, so the front slopes back 0.084 over 0.3, about 15
    // degrees. The label's pitch matches that, and its 0.176 is just outside the face, which is at
    // 0.174 at that height.
    return {RoundedBox({0.52f, 0.3f, 0.42f}, KRAFT, 0.03f).Tapered(0.96f, 0.6f),
            RoundedBox({0.52f, 0.07f, 0.26f}, theme.primary, 0.03f).Up(0.27f),
            Model{Knob(0.09f, theme.light, 0.01f), Star(0.07f, 0.016f, theme.primary)}
                .Pitch(-15)
                .At(0, 0.13f, 0.176f)
                .MirroredZ()};
}

Model ServingTray(Color color) {
    return {Slab({0.95f, TRAY_HEIGHT, 0.62f}, color, 0.1f),
            Tile(0.78f, 0.46f, Lighter(color, 0.6f)).Up(TRAY_HEIGHT + 0.002f)};
}

Model GarbageModel(int kind) {
    const Model spill{Disc(0.17f, OAK, 9), Disc(0.09f, OAK).At(0.17f, 0, 0.08f)};
    switch (kind) {
        case 0: return {spill.At(-0.12f, 0.012f, 0), UsedCup(RED).At(0.1f, 0, 0)};
        case 1:
            return {CrumpledPaper(0.12f, WHITE), CrumpledPaper(0.08f, SAND).At(0.2f, 0, 0.1f),
                    Tile(0.22f, 0.22f, YELLOW).Yaw(25).At(-0.14f, 0.012f, 0.08f)};
        // Kind 2 and any number without a case end here, so raising GARBAGE_KINDS alone would
        // repeat this look.
        default:
            return {Ellipsoid({0.06f, 0.025f, 0.14f}, YELLOW, 6).Pitch(14).At(0, 0.04f, 0.12f).Around(4),
                    Cone(0.06f, 0.025f, 0.15f, YELLOW).Up(0.03f), Sphere(0.03f, COCOA).Up(0.18f)};
    }
}

Model GoodsModel(int kind) {
    switch (kind) {
        case 0: return TeddyBear(OAK);
        case 1:
            return {Cylinder(0.16f, 0.32f, TEAL), Disc(0.13f, NAVY).Up(0.322f),
                    Torus(0.08f, 0.03f, TEAL).Pitch(90).At(0.19f, 0.16f, 0),
                    Heart(0.08f, 0.02f, WHITE).At(0, 0.16f, 0.15f)};
        case 2:
            return {Dome(0.2f, 0.22f, RED, 12).Striped(WHITE, 6),
                    Slab({0.32f, 0.03f, 0.26f}, RED, 0.12f).At(0, 0, 0.2f), Sphere(0.03f, YELLOW).Up(0.22f)};
        case 3: return GiftBox(PURPLE, YELLOW).Scaled(0.42f);
        case 4:
            return {Cone(0.19f, 0.15f, 0.1f, WINE), Sphere(0.18f, GLASS).Up(0.25f),
                    Star(0.1f, 0.03f, GOLD).At(0, 0.27f, 0.16f)};
        // Kind 5 and any unlisted number. Mirrored applies to the eye alone, as the last call in
        // its own chain.
        default:
            return {Ellipsoid({0.17f, 0.13f, 0.21f}, YELLOW).Up(0.13f), Sphere(0.12f, YELLOW).At(0, 0.32f, 0.08f),
                    Ellipsoid({0.06f, 0.025f, 0.07f}, ORANGE).At(0, 0.3f, 0.2f),
                    Sphere(0.02f, INK).At(0.055f, 0.36f, 0.175f).Mirrored()};
    }
}

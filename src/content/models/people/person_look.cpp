/*
 * Shapes people out of simple solids according to a PersonLook: head, hair, hat, torso, arm and
 * leg, each modelled round its own joint. The same parts serve the skinned outfit of an animated
 * person and the still figures made by StandingPerson and Portrait, so a change to one shows in
 * both. Small things are set on the skull by angles and on the chest by height, a hair's breadth
 * above the surface so that they aren't swallowed by it. Some parts ask PlainShapes::Active()
 * while they are built and then come out simpler.
 */
#include "content/models/people/person_look.h"

#include <cmath>

#include "content/kit/shapes.h"

using namespace palette;

namespace {

constexpr float SKULL = 0.34f;
// Depth of the torso against its width. Whatever wraps round the torso has to be flattened by the
// same amount, or it sinks in at the sides or floats at the front.
constexpr float TORSO_FLATNESS = 0.82f;

// What sits on the head is modelled round the centre of a ball, which is then widened and tipped back so that the
// face shows to a camera that looks down.
Model OnNeck(const Model& part) { return part.Scaled(1.08f, 0.98f, 1).Pitch(-10).Up(0.33f); }

Model OnFace(const Model& part, float across, float up, float radius = SKULL) {
    // Works like latitude and longitude: pushed out to the front of the skull, raised by `up`,
    // then turned by `across`. Pitch has to come before Yaw so that `up` means the same height all
    // the way round. With `across` at 88 a part lands at the ear, and at 180 on the back of the
    // head.
    return part.At(0, 0, radius).Pitch(-up).Yaw(across);
}

// The part of a ball from its top down to an angle.
Model Shell(float radius, float degrees, Color color) {
    const int steps = PlainShapes::Active() ? 3 : 5;
    std::vector<Vec2> outline;
    for (int i = steps; i >= 0; --i) {
        // Counts down, so the outline runs from the rim up to the top. An angle above 90 carries
        // the rim past the widest part of the ball.
        const float angle = glm::radians(degrees) * i / steps;
        outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * radius);
    }
    // Turns the rim inwards, which hides the open edge. For the hair, with a radius of 0.365, this
    // point lies at 0.292, well inside the skull of 0.34.
    outline.insert(outline.begin(), outline.front() * 0.8f);
    return Lathe(outline, color, 14);
}

Model Features(const PersonLook& look) {
    // A disc lies flat, so it is stretched along z first and that becomes its height once Pitch
    // stands it up. The white glint sits 0.004 in front to stay visible.
    const Model eye{Disc(0.04f, INK, 8).Scaled(1, 1, 1.4f).Pitch(90),
                    Disc(0.015f, WHITE, 5).Pitch(90).At(0.008f, 0.022f, 0.004f)};
    // One side of the face: eye, cheek and ear. Eye and cheek stand at slightly different heights
    // above the skull, so neither flickers against it.
    const Model side{OnFace(eye, 21, 3, SKULL + 0.002f),
                     OnFace(Disc(0.045f, Mix(look.skin, ROSE, 0.4f), 7).Pitch(90), 37, -11, SKULL + 0.001f),
                     OnFace(Sphere(0.065f, look.skin, 6), 88, -6)};
    const Model smile = Torus(0.055f, 0.012f, Darker(WINE), 130).Pitch(90).Up(0.04f);
    return {side.Mirrored(), OnFace(smile, 0, -17, SKULL - 0.004f),
            OnFace(Sphere(0.032f, Darker(look.skin, 0.07f)), 0, -5)};
}

// Only eyes and a mouth, which are what still shows of a face when people are small on the screen.
Model PlainFeatures() {
    const Model eye = Disc(0.042f, INK, 6).Scaled(1, 1, 1.4f).Pitch(90);
    // Squeezed before it is stood up, which makes a mouth 0.1 wide and 0.045 high.
    const Model mouth = Disc(0.05f, Darker(WINE), 6).Scaled(1, 1, 0.45f).Pitch(90);
    return {OnFace(eye, 21, 3, SKULL + 0.002f).Mirrored(), OnFace(mouth, 0, -17, SKULL - 0.004f)};
}

Model FaceExtra(const PersonLook& look) {
    const Model bridge = OnFace(Box({0.09f, 0.022f, 0.02f}, INK), 0, 4, SKULL + 0.015f);
    // One half, tilted and set 10 degrees to the side, with its mirror image making the other. The
    // beard uses it too.
    const Model moustache = OnFace(Ellipsoid({0.075f, 0.034f, 0.03f}, look.hairColor).Roll(-12), 10, -12).Mirrored();
    switch (look.face) {
        case Face::Glasses:
            return {OnFace(Torus(0.085f, 0.014f, INK).Pitch(90), 21, 3, SKULL + 0.012f).Mirrored(), bridge};
        case Face::Shades: return {OnFace(Plate(0.19f, 0.14f, INK, 0.055f), 21, 3, SKULL - 0.01f).Mirrored(), bridge};
        case Face::Moustache: return moustache;
        case Face::Beard: return {Ellipsoid({0.24f, 0.17f, 0.17f}, look.hairColor, 10).At(0, -0.27f, 0.22f), moustache};
        case Face::Plain: break;
    }
    return {};
}

// Hats that wrap the whole head. They leave room only for close hair, and they bring their own
// tilt, so HatModel doesn't add one.
bool IsHood(Hat hat) { return hat == Hat::Helmet || hat == Hat::Ears || hat == Hat::Crest; }

// Styles that stand off the head are left out under a hat.
Model HairModel(const PersonLook& look) {
    if (look.hair == Hair::Bald) return {};
    const Color color = look.hairColor;
    // A flower covers next to nothing, so the hair is done as if there were no hat.
    const bool bare = look.hat == Hat::None || look.hat == Hat::Flower;
    const Model fringe = OnFace(Ellipsoid({0.19f, 0.085f, 0.06f}, color, 8).Roll(14), -14, 40, SKULL - 0.005f);
    // The shell reaches 98 degrees down from the top and is tipped back by 46, so the hairline is
    // 52 degrees from the top in front and the back of the head is covered. That is 38 degrees
    // above the middle of the face, and the fringe sits across it at 40.
    const Model cap{Shell(SKULL + 0.025f, 98, color).Pitch(-46), When(bare && !PlainShapes::Active(), fringe)};
    if (IsHood(look.hat)) return cap;
    const Model curtain = Ellipsoid({0.4f, 0.3f, 0.3f}, color, 12).At(0, -0.05f, -0.1f);
    switch (look.hair) {
        case Hair::Spiky:
            return {cap, When(bare, Strewn(Cone(0.1f, 0.01f, 0.16f, color, 5), 8, 0.3f, SKULL, {color}).Pitch(-12))};
        case Hair::Bob: return {cap, curtain};
        case Hair::Long: return {cap, curtain, Ellipsoid({0.29f, 0.3f, 0.15f}, color, 8).At(0, -0.22f, -0.2f)};
        // Set at the back of the head: high up on a bare head, but level with the middle under a
        // hat, to stay out of its way.
        case Hair::Bun: return {cap, OnFace(Sphere(0.15f, color, 8), 180, bare ? 62 : 0, SKULL + 0.08f)};
        case Hair::Pigtails:
            return {cap, Ellipsoid({0.11f, 0.18f, 0.11f}, color, 8).Roll(20).At(0.41f, -0.05f, -0.1f).Mirrored()};
        case Hair::Curly:
            return {cap, When(bare, Strewn(Sphere(0.14f, color, 6), 11, 0.37f, 0.33f, {color}).Pitch(-28))};
        default: return cap;
    }
}

Model Brimmed(float brim, const Model& crown, Color color, Color band) {
    // The band is a cylinder of radius 0.305 round the foot of the crown. A crown has to be
    // narrower than that, at least at the band's upper edge, for the band to show: the straw hat's
    // 0.295 leaves 0.01.
    return Model{Puck(brim, 0.045f, color), crown, Cylinder(0.305f, 0.1f, band).Up(0.02f)}.Up(0.17f);
}

Model Peak(Color color) { return Slab({0.44f, 0.04f, 0.36f}, color, 0.17f).Pitch(16).At(0, 0.15f, 0.38f); }

// The same construction as the hair but larger and tipped further, so it closes behind the head
// and leaves the face open.
Model Hood(Color color) { return Shell(SKULL + 0.06f, 118, color).Pitch(-68); }

// `reach` is the furthest that a brim stands out from the middle of the head.
Model HatShape(Hat hat, Color color, Color band, float reach) {
    // Takes the smaller of the two, so a reach of 0.4 cuts the cowboy hat's 0.5 down to 0.4, while
    // a reach of 0.6 changes nothing. Hats without a wide brim don't use it.
    const auto brim = [reach](float radius) { return std::min(radius, reach); };
    const Model skullcap = Dome(0.36f, 0.29f, color).Up(0.14f);
    switch (hat) {
        case Hat::None: break;
        case Hat::Cap: return {skullcap, Peak(Darker(color, 0.12f)), OnFace(Knob(0.075f, band), 0, 48, 0.405f)};
        case Hat::Paper:
            return Model{Slab({0.46f, 0.22f, 0.66f}, color, 0.22f).Tapered(0.6f, 1.05f),
                         Slab({0.48f, 0.07f, 0.68f}, band, 0.23f)}
                .Up(0.23f);
        case Hat::Chef:
            return {Cylinder(0.27f, 0.24f, color).Up(0.22f), Cylinder(0.28f, 0.06f, band).Up(0.22f),
                    Sphere(0.17f, color, 8).At(0, 0.54f, 0.17f).Around(5), Sphere(0.19f, color, 8).Up(0.58f)};
        // A soft crown that droops to one side over a band that hugs the head, with the hair showing below: a ball
        // as wide as the head, seen from behind, hid it and read as no hat at all.
        case Hat::Beret:
            return Model{Torus(0.285f, 0.04f, band).Up(0.19f),
                         Ellipsoid({0.34f, 0.1f, 0.34f}, color).At(0.04f, 0.3f, 0),
                         Capsule({0.04f, 0.38f, 0}, {0.04f, 0.45f, 0}, 0.028f, band)}
                .Roll(-14);
        case Hat::Beanie: return {skullcap, Torus(0.33f, 0.06f, band).Up(0.17f), Sphere(0.09f, band).Up(0.48f)};
        case Hat::Cowboy:
            return {Brimmed(brim(0.5f), Puck(0.29f, 0.33f, color).Tapered(0.75f, 0.95f), color, band),
                    Torus(brim(0.5f) - 0.02f, 0.045f, color, 100).Yaw(90).Up(0.22f).Mirrored()};
        case Hat::Straw: return Brimmed(brim(0.52f), Puck(0.295f, 0.26f, color), color, band);
        case Hat::Bowler: return Brimmed(brim(0.41f), Dome(0.31f, 0.33f, color), color, band);
        case Hat::Top: return Brimmed(brim(0.42f), Cone(0.28f, 0.31f, 0.48f, color), color, band);
        case Hat::Peaked:
            return {Cylinder(0.32f, 0.14f, band).Up(0.17f), Puck(0.38f, 0.13f, color).Up(0.28f),
                    Peak(INK).At(0, 0.02f, -0.05f), Knob(0.05f, GOLD).At(0, 0.28f, 0.34f)};
        case Hat::Hard:
            return {skullcap, Puck(0.42f, 0.045f, color).At(0, 0.14f, 0.03f),
                    Ellipsoid({0.07f, 0.3f, 0.36f}, band, 12).Up(0.16f)};
        case Hat::Crown:
            // One spike with its pearl is moved out to the rim and then repeated six times round
            // the middle.
            return Model{Cone(0.23f, 0.26f, 0.14f, color), Dome(0.22f, 0.12f, band).Up(0.13f),
                         Model{Cone(0.08f, 0.01f, 0.15f, color, 5), Sphere(0.035f, WHITE).Up(0.16f)}
                             .At(0, 0.12f, 0.21f)
                             .Around(6)}
                .Up(0.27f);
        case Hat::Pointed:
            return {Brimmed(brim(0.48f), Cone(0.31f, 0.02f, 0.7f, color), color, band),
                    Star(0.08f, 0.03f, band).Pitch(-22).At(0, 0.45f, 0.18f)};
        case Hat::Santa:
            return {Cone(0.33f, 0.03f, 0.5f, color).Up(0.18f), Torus(0.32f, 0.07f, WHITE).Up(0.19f),
                    Sphere(0.09f, WHITE).Up(0.7f)};
        case Hat::Pirate:
            return {skullcap, Dome(0.5f, 0.4f, color).Scaled(1, 1, 0.3f).At(0, 0.18f, 0.2f),
                    Star(0.1f, 0.04f, band).Pitch(-12).At(0, 0.34f, 0.32f)};
        case Hat::Helmet:
            return {Hood(color), Torus(0.35f, 0.045f, band).Up(-0.19f).Pitch(-68),
                    Puck(0.11f, 0.08f, band).Roll(-90).At(0.37f, 0.03f, -0.04f).Mirrored()};
        case Hat::Ears: return {Hood(color), Ellipsoid({0.13f, 0.13f, 0.07f}, band, 10).At(0.26f, 0.35f, 0).Mirrored()};
        case Hat::Crest:
            // The cones tilt by 25, -7, -39 and -71 degrees, which makes a row from above the
            // forehead down the back. Starting at 0.38, they are rooted just inside the hood's
            // 0.4.
            return {Hood(color),
                    Each(4, [&](int i) { return Cone(0.1f, 0.01f, 0.19f, band, 6).Up(0.38f).Pitch(25 - i * 32.0f); })};
        case Hat::Flower:
            // The petals are ringed lying flat, and the last Pitch turns the ring to face outwards
            // before OnFace sets it on the side of the head.
            return OnFace(
                {Knob(0.06f, color).Up(0.075f).Pitch(-90).Around(5).Pitch(90), Sphere(0.045f, YELLOW).At(0, 0, 0.02f)},
                48, 36, 0.38f);
        case Hat::Headphones:
            return {Torus(0.39f, 0.04f, band, 180).Pitch(-90),
                    Puck(0.13f, 0.11f, color).Roll(-90).At(0.33f, 0, 0).Mirrored()};
    }
    return {};
}

// The girth of the torso at a height.
Model Band(float from, float to, float bottomRadius, float topRadius, Color color) {
    // Callers pass radii a little wider than the torso at that height. The lower stripe has 0.256
    // where the torso has about 0.252.
    return Lathe({{bottomRadius, from}, {topRadius, to}}, color, 12).Scaled(1, 1, TORSO_FLATNESS);
}

// Follows the slope of the chest, which narrows upwards. At a height of 0.3 this gives 0.1965,
// just in front of the torso's own 0.1945, so a change to the torso's outline in TorsoModel needs
// a new formula here.
Model OnChest(const Model& part, float x, float y) { return part.Pitch(-6).At(x, y, 0.222f - y * 0.085f); }

Model Garment(const PersonLook& look) {
    const Model button = Disc(0.024f, look.accent).Pitch(90).At(0, 0, 0.004f);
    switch (look.clothes) {
        case Clothes::Tee: return OnChest(Disc(0.07f, look.accent).Pitch(90), 0, 0.3f);
        case Clothes::Stripes:
            return {Band(0.14f, 0.21f, 0.256f, 0.25f, look.accent), Band(0.29f, 0.36f, 0.243f, 0.237f, look.accent)};
        case Clothes::Apron:
            return {OnChest(Plate(0.25f, 0.26f, look.accent, 0.04f, 0.04f).At(0, 0, -0.03f), 0, 0.32f),
                    Band(0.13f, 0.19f, 0.26f, 0.255f, look.accent),
                    OnChest(Plate(0.44f, 0.3f, look.accent, 0.045f, 0.07f).At(0, 0, -0.055f), 0, 0.04f)};
        case Clothes::Overalls:
            return {Band(0.04f, 0.22f, 0.265f, 0.25f, look.trousers),
                    OnChest(Plate(0.24f, 0.2f, look.trousers, 0.03f, 0.04f).At(0, 0, -0.03f), 0, 0.3f).MirroredZ(),
                    OnChest(button.At(0, 0, 0.01f), 0.08f, 0.36f).Mirrored()};
        case Clothes::Suit:
            return {
                OnChest(Prism({{-0.1f, 0.12f}, {0.1f, 0.12f}, {0, -0.2f}}, 0.03f, WHITE).At(0, 0, -0.025f), 0, 0.36f),
                OnChest(Prism({{0, 0.13f}, {0.04f, -0.06f}, {0, -0.12f}, {-0.04f, -0.06f}}, 0.015f, look.accent), 0,
                        0.33f)};
        case Clothes::Tunic:
            return {OnChest(button.Row(3, {0, 0.1f, 0}), 0.06f, 0.27f).Mirrored(),
                    Torus(0.15f, 0.045f, look.accent).Up(0.51f)};
        case Clothes::Dress:
            // The skirt spans -0.13 to 0.15 and covers the top of the trousers, and the belt
            // starts at 0.14 to hide where it ends.
            return {Cone(0.36f, 0.25f, 0.28f, look.top, 12).Scaled(1, 1, 0.88f).Up(-0.13f),
                    Band(0.14f, 0.21f, 0.26f, 0.252f, look.accent)};
        case Clothes::Cape:
            return {RoundedBox({0.66f, 0.74f, 0.1f}, look.accent).Tapered(0.6f, 1).Pitch(10).At(0, -0.22f, -0.29f),
                    Torus(0.16f, 0.05f, look.accent).Up(0.51f), Band(0.07f, 0.14f, 0.264f, 0.258f, GOLD)};
        case Clothes::Costume: return Ellipsoid({0.17f, 0.2f, 0.08f}, look.accent, 10).At(0, 0.22f, 0.15f);
    }
    return {};
}

bool HasLongSleeves(Clothes clothes) {
    return clothes == Clothes::Suit || clothes == Clothes::Tunic || clothes == Clothes::Cape ||
           clothes == Clothes::Costume;
}

Model UpperBody(const PersonLook& look) {
    // Roll comes before At, so the arm spreads about its own shoulder. The angle and joint are
    // those AddPerson uses for the bones.
    return {TorsoModel(look), ArmModel(look).Roll(ARM_SPREAD).At(SHOULDER).Mirrored()};
}

}  // namespace

Model TorsoModel(const PersonLook& look) {
    // Trousers and top overlap between 0.05 and 0.06, where the top is the wider by 0.005, so no
    // gap opens at the waist.
    const Model body{Lathe({{0, -0.08f}, {0.2f, -0.06f}, {0.255f, 0.06f}}, look.trousers, 12),
                     Lathe({{0.26f, 0.05f}, {0.228f, 0.4f}, {0.18f, 0.51f}, {0, 0.57f}}, look.top, 12)};
    // Only the body is flattened here, as the garment's parts already allow for the flatness.
    return {body.Scaled(1, 1, TORSO_FLATNESS), Garment(look)};
}

Model HeadModel(const PersonLook& look) {
    const Model face = PlainShapes::Active() ? PlainFeatures() : Features(look);
    // The hair depends on the look's hat, so a head made for one hat may show the wrong hair under
    // another.
    return OnNeck({Sphere(SKULL, look.skin), face, FaceExtra(look), HairModel(look)});
}

Model HatModel(Hat hat, Color color, Color band, float brimReach) {
    // Tipped back by 14 degrees here and by 10 more in OnNeck, together with the head.
    return OnNeck(HatShape(hat, color, band, brimReach).Pitch(IsHood(hat) ? 0 : -14));
}

Model HeadWithHatModel(const PersonLook& look) {
    return {HeadModel(look), HatModel(look.hat, look.hatColor, look.accent, look.brimReach)};
}

Model ArmModel(const PersonLook& look) {
    // The part of the arm, from the shoulder towards the hand, that is in the colour of the top.
    const float sleeve = HasLongSleeves(look.clothes) ? 0.72f : 0.3f;
    if (PlainShapes::Active()) {
        constexpr float SLEEVE_WIDTH = 0.17f, ARM_WIDTH = 0.12f, HAND_SIZE = 0.15f;
        // HAND.y is negative, as the hand hangs below the shoulder. The box stands on its base, so
        // the extra half width puts its top as far above the joint as the round sleeve's 0.085
        // while its lower end stays at the cuff.
        const float sleeveLength = -HAND.y * sleeve + SLEEVE_WIDTH / 2;
        return {Box({SLEEVE_WIDTH, sleeveLength, SLEEVE_WIDTH}, look.top).Up(SLEEVE_WIDTH / 2 - sleeveLength),
                Box({ARM_WIDTH, -HAND.y, ARM_WIDTH}, look.skin).Up(HAND.y),
                Box(Vec3{HAND_SIZE}, look.skin).At(HAND - Vec3{0, HAND_SIZE / 2, 0})};
    }
    // The skin runs the whole length, and the sleeve hides its upper part only by being thicker,
    // 0.085 against 0.06.
    return {Capsule({}, HAND * sleeve, 0.085f, look.top), Rod({}, HAND, 0.06f, look.skin),
            Sphere(0.082f, look.skin).At(HAND)};
}

Model LegModel(const PersonLook& look) {
    // Under a dress the legs are bare, though the shoes still take their shade from the trousers.
    // If this comes to read another field of the look, Jointed must pass that field along too.
    const Color leg = look.clothes == Clothes::Dress ? look.skin : look.trousers;
    return {
        Cone(0.085f, 0.108f, 0.36f, leg).Up(-0.34f),
        Dome(0.105f, 0.13f, Darker(Mix(look.trousers, WALNUT, 0.6f), 0.1f)).Scaled(1, 1, 1.45f).At(0, -HIPS.y, 0.04f)};
}

Model Portrait(const PersonLook& look) {
    // A bust without legs. The body is squashed to 0.62 of its height, so the neck is brought down
    // by about as much to keep the head, which isn't squashed, on the shoulders.
    return {UpperBody(look).Scaled(0.9f, 0.62f, 0.9f), HeadWithHatModel(look).At(NECK * 0.6f)};
}

Model StandingPerson(const PersonLook& look) {
    // Uses the same joints as AddPerson, so a still figure matches an animated one at rest. The
    // parts are placed around the hips, and the whole is lifted to HIPS at the end.
    return Model{UpperBody(look), HeadWithHatModel(look).At(NECK), LegModel(look).At(LEG_JOINT).Mirrored()}.At(HIPS);
}

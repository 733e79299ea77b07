#pragma once

#include "content/kit/model.h"
#include "content/kit/palette.h"

enum class Hair { Bald, Short, Spiky, Bob, Long, Bun, Pigtails, Curly };
enum class Clothes { Tee, Stripes, Apron, Overalls, Suit, Tunic, Dress, Cape, Costume };
enum class Face { Plain, Glasses, Shades, Moustache, Beard };
enum class Hat {
    None,
    Cap,
    Paper,
    Chef,
    Beret,
    Beanie,
    Cowboy,
    Straw,
    Bowler,
    Top,
    Peaked,
    Hard,
    Crown,
    Pointed,
    Santa,
    Pirate,
    Helmet,
    Ears,
    Crest,
    Flower,
    Headphones
};

namespace palette {
inline constexpr Color SKIN_TONES[] = {Color::Hex(0xFFD9B8), Color::Hex(0xF7C197), Color::Hex(0xDDA06F),
                                       Color::Hex(0xC08354), Color::Hex(0x9F6844)};
inline constexpr Color HAIR_COLORS[] = {
    COCOA, INK, Color::Hex(0xF7CB5C), Color::Hex(0xD9662F), Color::Hex(0x5A3530), Color::Hex(0xE3E0EE)};
}  // namespace palette

// Further than any brim stands out from the middle of the head.
inline constexpr float ANY_BRIM = 1;
// The chef's: the camera looks down on him, and from behind a wider brim hid his head and shoulders, so that at a till
// only a hat showed over his legs.
inline constexpr float CHEFS_BRIM = 0.38f;

// Everything that tells one person from another.
struct PersonLook {
    Clothes clothes = Clothes::Tee;
    Color top = palette::SKY;
    Color accent = palette::WHITE;  // of the apron, tie, stripes, buttons or cape, and of the hat's band
    Color trousers = palette::NAVY;
    Hat hat = Hat::None;
    Color hatColor = palette::RED;
    Hair hair = Hair::Short;
    Color hairColor = palette::HAIR_COLORS[0];
    Color skin = palette::SKIN_TONES[0];
    Face face = Face::Plain;
    // How far its hat's brim may stand out from the middle of the head.
    float brimReach = ANY_BRIM;
};

// Joints. The hips are measured from the ground and the others from the hips; those of the limbs are the right ones.
inline constexpr Vec3 HIPS{0, 0.42f, 0};
inline constexpr Vec3 NECK{0, 0.55f, 0};
inline constexpr Vec3 SHOULDER{0.25f, 0.44f, 0};
inline constexpr Vec3 LEG_JOINT{0.115f, 0, 0};
// From the shoulder, before the arm is spread from the body by ARM_SPREAD degrees.
inline constexpr Vec3 HAND{0, -0.36f, 0};
inline constexpr float ARM_SPREAD = 16;

// The parts of a person, each with its joint at the origin.
Model TorsoModel(const PersonLook& look);
Model HeadModel(const PersonLook& look);
Model HatModel(Hat hat, Color color, Color band, float brimReach = ANY_BRIM);
Model HeadWithHatModel(const PersonLook& look);
Model ArmModel(const PersonLook& look);
Model LegModel(const PersonLook& look);

// All in one piece, for pictures and statues.
Model StandingPerson(const PersonLook& look);
Model Portrait(const PersonLook& look);

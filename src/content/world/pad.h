#pragma once

#include "content/kit/palette.h"
#include "engine/render/assets.h"
#include "engine/scene/transform.h"

class Collider;
class PayArea;
class SpriteRenderer;
class TextLabel;

// The marking on the floor where something is paid for: a dark tile with a bright outline, a gauge that floods it, a
// picture of what it sells, and the price or the ad sign. Picture and price stay upright for the camera.

inline constexpr float PAD_SIZE = 2.1f;

struct PadSpec {
    // For the picture of its money.
    int stageId = 0;
    SpritePtr icon;
    // From the zone's origin.
    Vec3 position{0};
    Vec2 size{PAD_SIZE};
    Color color = palette::NAVY;
    // The x scale that the zone expects of its gauges: 1.6 for a square one, 4 for the door's.
    float gaugeWidth = 1.6f;
    // Whether its ad is shown on the pad in place of the price. A pad that offers its ad elsewhere links adObject
    // itself.
    bool adSign = true;
};

// What a builder may want to add to or switch.
struct PadParts {
    // The zone's visual root.
    Ref<Transform> body;
    // Lies on the floor with its y axis pointing up the screen, and holds the icon and the two signs.
    Ref<Transform> face;
    Ref<SpriteRenderer> tile, icon;
};

// Adds the pad under the zone's object and the trigger on it, and fills all the links of PayArea.
PadParts AddPad(const Ref<PayArea>& area, const PadSpec& spec);

// A small spot of its own beside a pad, for what that one offers besides its price: round, as the offers on the floor
// are, where every pad that takes money is square, with a gauge that floods it from the middle out as the player, whom
// its trigger takes as a pad's does, stands there, and a face. The gauge's y scale is its fill; its x scale is left to
// follow it.
struct SidePadParts {
    Ref<Transform> root, gauge, face;
    Ref<Collider> trigger;
};
SidePadParts AddSidePad(const Ref<Transform>& parent, std::string name, float across, Color color, int stageId);

// A face alone, for any other sign on the floor.
Ref<Transform> AddPadFace(const Ref<Transform>& parent);
// For a pad's face. Sizes are in metres.
Ref<SpriteRenderer> AddPadIcon(const Ref<Transform>& parent, std::string name, SpritePtr icon, Vec2 position,
                               float size);
Ref<TextLabel> AddPadLabel(const Ref<Transform>& parent, std::string name, Vec2 position, Vec2 size);
Ref<TextLabel> AddPadCaption(const Ref<Transform>& parent, std::string localeKey, Vec2 position,
                             Vec2 size = {1.6f, 0.52f});

void RegisterPadSprites();

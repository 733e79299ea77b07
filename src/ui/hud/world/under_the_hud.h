#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/render/roster.h"
#include "ui/hud/world/screen_lists.h"

class Camera;
class Canvas;
class MarkOnTheFloor;
class SpriteRenderer;

// Hides a label over the world, with all that is drawn beneath this object, while any of it would lie under the top
// bar, a side button or the banner, or past the screen's edge, so that it shows whole or not at all: a sliver of a
// price or an order beside a button or cut by the edge would be misread, or taken for a part of the HUD. Once hidden,
// it shows again only when clear by a little more, so that it does not flicker at the rim. Disabling this shows it for
// good. What the HUD lays over the world, such as the guide's hint, keeps clear of the enabled ones that show.
class HiddenUnderTheHud : public Component {
public:
    // A label that lies flat on the floor, as a pad's face does, slides along the floor clear of the HUD instead, so
    // that a pad near the top bar, the banner, an edge or a button keeps its price in sight; it hides only where it
    // would have to slide further than its own size.
    bool slides = false;
    // The mark on the floor that a sliding label names, a pad's tile: it slides only so far that its middle stays over
    // the mark, and hides where that leaves it under the HUD, so that a price never sits beside something else.
    Ref<MarkOnTheFloor> keptOn;
    // The spot on the floor that a sliding label stands by, a floor offer's disc, and the spot's radius in its own
    // units: the label shows only while the spot's middle lies on the screen clear of the HUD, and slides no further
    // than keeps it by the spot. Slid in from the foot of the screen, the speed offer's tag came to stand where the
    // money offer's had been, whose disc had gone under a button, and the two tags read as swapped.
    Ref<Transform> standsBy;
    float standsByRadius = 0;
    // A label that slides and gives way, as a floor offer's tag does to the pads' prices, hides for as long as it
    // would lie over another that slides and shows but does not give way, slid or not: a pad that goes on sale under
    // it, or slides in from the HUD over it, keeps its price whole. That other never hides for it.
    bool givesWay = false;
    // Of two that keep apart, neither slides nearer the other than this part of the taller one's height: slid in from
    // the edge, a floor offer's tag came to stand a finger's width from the next, and the two read as one row.
    float keepsApart = 0;
    // A label that stands up and says what a spot takes, as the tag of an upgrade's ad spot: what stands over it fades
    // or keeps off it as off a pad's face, for a full machine's "MAX" lay over its "3" and neither could be read.
    bool saysAPrice = false;

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    bool IsHidden() const { return _hidden; }
    // Where what shows of the label lies on the screen, in pixels from the bottom left; empty while it is hidden or
    // nothing of it is active.
    Rect OnScreen(const Camera& camera) const;
    // Where the enabled labels that show lie on the screen: what a player reads over the world, which whatever the
    // HUD lays over the world keeps clear of.
    static const std::vector<Rect>& AllOnScreen(const Camera& camera);
    // Where each enabled one lies on the screen, as OnScreen gives it, and whether it says a price: it slides, as a
    // pad's face and an offer's tag do, or `saysAPrice`.
    struct Seen {
        Rect box;
        bool saysAPrice;
    };
    static const std::vector<Seen>& EachOnScreen(const Camera& camera);
    // Rises whenever one of them shows, hides or slides, or comes or goes, within a frame: what is worked out from
    // where they lie stands until then.
    static uint64_t Version();
    // A label's pictures were moved aside (`ClearOfTheMarks`).
    static void MovedAside();
    // In pixels on screen: how far it has slid from its place.
    Vec2 Slide() const { return _slide; }

private:
    static void Moved();
    // Whether the label, slid by `slide` to lie at `box`, would lie over another one that slides and shows, and that
    // it does not hold back.
    bool OverAnotherThatSlides(const Camera& camera, const Rect& box, Vec2 slide) const;
    // Whether the label at `box` stands by the spot that it names, and that spot shows clear of the HUD.
    bool ByItsSpot(const Camera& camera, const Rect& box) const;
    // Slides it along the floor clear of the HUD from where it would lie in its own place, from `low` to `high` on the
    // screen, or hides it where that takes it too far.
    void SlideClear(const Camera& camera, Vec2 low, Vec2 high, float grow, float offTheSides, float offTheButtons);
    void Show(bool show);
    // Slides it by that many pixels from its place, along the floor.
    void SlideBy(Vec2 pixels);

    bool _hidden = false, _found = false;
    // In metres: the furthest that a corner of the label has been from this object.
    float _reach = 0;
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<SpriteRenderer>> _pictures;
    Vec2 _slide{0};
    std::optional<Vec3> _home;
    RosterSlot _slot;
    FarOffTheScreen _farOff;
};

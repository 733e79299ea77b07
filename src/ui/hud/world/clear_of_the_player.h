#pragma once

#include <vector>

#include "engine/engine.h"
#include "ui/hud/world/label_fade.h"
#include "ui/hud/world/screen_lists.h"

class Camera;

// Fades a label that stands up over the world while it lies over the chef on screen, over a mark on the floor that he
// has come up to, or over what a pad says. Such labels are drawn over everything, so an order over the counter would
// hide him and the food before him, a seated guest's balloon his face, the order of a guest at the till the spot behind
// the counter where he puts the food down, and an order or his own "MAX" over a pad its price, which the player reads
// from afar; faded, what lies under it shows through, and it is still read. Over him, it is also drawn under him, so
// that even faded it does not wash him out. The chef's own "MAX" fades as well beside another label, as a full
// machine's "MAX", which would say the same beside it. Over the arrow that offers a facility another style, which he
// taps, an order or a sleepy balloon fades as well. What is written on the floor fades over him too, though drawn
// under him.
class ClearOfThePlayer : public Component {
public:
    static constexpr float FADED_ALPHA = 0.4f;
    // In metres: how near the chef's feet come to a mark for a label over it to fade. Farther off, the label shows
    // whole.
    static constexpr float MARK_REACH = 3;

    // Off for what floats just over the chef himself, as his own "MAX" does.
    bool fadesOverThePlayer = true;
    // Off for a button over a facility, as the arrow that offers another type, which the player reads to tap while he
    // stands by it: it gives way to him alone.
    bool fadesOverWhatHeReads = true;
    // On for a figure, as the count of what the chef carries: beside a pad's price on its line, not only over it, it
    // reads as one more figure of the price ("360 6").
    bool readsWithAPriceBeside = false;
    // On for what lies flat on the floor and is drawn under him already, as a pile's worth or the lock on a pad that
    // is not for sale yet: it fades while it lies over him alone, for at his back, whole, it read as written on him.
    bool liesUnderHim = false;
    // On for a figure that floats over him, as the count of what he carries: over the arrow that offers a facility
    // another style, not only beside it, it goes out wholly, for faded as far as the arrow's words are over him, it
    // still read as one more letter of them ("Chang2style").
    bool goesOutOverWords = false;
    // On for a balloon over a guest or a worker beside him: it gives way to the ring round his feet and a hand that he
    // holds out as well, not only to his body, for whole at his side it cut into them. Off for what is placed just by
    // his body, as his count and his "MAX".
    bool givesWayToHisReach = false;
    // How far it fades. The chef's own "MAX" says less than the price or the till that it lies over as he walks up to
    // them, and faded as far as an order it still read over them.
    float fadedAlpha = FADED_ALPHA;

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    float Alpha() const { return _fade.Alpha(); }
    // The box of its canvases and pictures on the screen, in pixels from the bottom left; empty with nothing drawn.
    Rect OnScreen(const Camera& camera) const;
    // Where the chef stands up on the screen, from his feet to the top of his hat and across his shoulders, in pixels
    // from the bottom left.
    static Rect PlayerOnScreen(const Camera& camera);
    // The same, widened by the ring round his feet and a hand that he holds out.
    static Rect ReachOnScreen(const Camera& camera);
    // The same as `PlayerOnScreen` for a chef whose feet are at `feet`.
    static Rect FigureOnScreen(const Camera& camera, Vec3 feet);

private:
    // Whether it lies over the chef, over a mark within his reach, or over a pad's face; `isOverHim` says the first.
    // `isOverWords` that it lies over the style arrow or its words.
    bool HidesWhatThePlayerNeeds(bool& isOverHim, bool& isOverWords);
    // The same for the label at `label` on the screen.
    bool Hides(const Camera& camera, const Rect& label, bool& isOverHim, bool& isOverWords) const;
    // Draws it under the chef, or back in its place.
    void SetUnderHim(bool under);

    bool _found = false, _isUnderHim = false;
    LabelFade _fade;
    FarOffTheScreen _farOff;
    // The sorting orders of the canvases, then the pictures, in their places.
    std::vector<int> _orders;
};

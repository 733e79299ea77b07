#pragma once

#include <limits>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/transform.h"

class Image;

// The pointer that circles the player on the screen. It keeps off what a player reads over the world, such as the
// orders of the guests beside him and the words under a style arrow, the stations' marks on the floor, and what he
// watches, such as the guests, tables, piles and tills: it stands further out or nearer in along its bearing where one
// lies under it, and where none of its places is clear it fades, so that what is under it reads through it, unless it
// is all that shows the way. Even then it never cuts words: it stands where it covers none, and fades where every
// place would.
class GuideArrowUI : public Component {
public:
    static constexpr float FADED_ALPHA = 0.3f;

    // Takes the colour; the rim over its edge stays white, so that it reads on a floor of any colour.
    Ref<Image> image, rim;
    // By ArrowColor.
    std::vector<Color> arrowColors;
    LINKS(image, rim, arrowColors)

    // An index outside the list takes the first colour.
    void SetArrow(int index);
    void SetArrow(Color color);
    // Moves it along its bearing clear of those boxes on the screen, in pixels: what the player watches and the words
    // he reads. Where none of its places is clear it fades if it may, else it stands where it covers the least words,
    // and of those places where it covers least of the rest, fading if that place still covers words. One that may
    // fade keeps near the player.
    // It stands no further from the player than `farthest` pixels, as near as its target, where it would point past it
    // at what lies beyond, unless no place is that near.
    void StandOff(const std::vector<Rect>& watched, const std::vector<Rect>& read, bool mayFade = true,
                  float farthest = std::numeric_limits<float>::infinity());
    // Its box on the screen, in pixels.
    Rect OnScreen() const;
    // How far it stands from the player, as a share of its usual distance.
    float Reach() const { return _reach; }
    // Whether it lets what lies under it read through it.
    bool IsFaded() const { return _alpha < 1; }

private:
    void SetAlpha(float alpha);

    float _reach = 1, _alpha = 1;
    // Its distance from the player in units of its canvas, as it was built.
    float _homeDistance = 0;
};

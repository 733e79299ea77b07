#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

class Camera;
class Collider;
class Player;
class TextLabel;

// The pulsing line that says what to do next. It stands high on the screen, and goes where it covers the least of what
// a player reads or looks for: never over the arrow, what the arrow points at or the player, and as little as it can of
// the balloons, signs, pads, stations, stacks of food, marks on the floor, guests, tables, piles and tills that show,
// and least of all of the HUD's buttons; nor, while it shows, over the joystick or below it, where the thumb on it and
// its hand hide the screen: it may then stand anywhere above it. It narrows before it covers any of them, then moves
// aside at its height, and moves lower on the screen only where neither clears them. While what the player carries
// keeps him from doing the step, or a station that he stands at takes or gives nothing for what he carries, it says so
// instead, on any stage. It waits unseen while a popup, panel or tutorial stands over the world.
class GuideText : public Component {
public:
    Ref<TextLabel> label;
    // Where it stands from the top of the screen, in units of the layout, and as a share of the screen's height where
    // it moves low.
    float highY = 0, lowShare = 0.72f;
    LINKS(label)

    void OnEnable() override;
    void OnDisable() override { _pulse.Kill(); }
    void LateUpdate() override;

    void Active(std::string_view id);
    void InActive();
    // The text of the step that it was shown for, whatever it says in its place, as why a station refuses what he
    // carries.
    std::string_view StepId() const { return _stepId; }
    // It stands anywhere but high, in the middle and at its full width.
    bool HasMoved() const { return _place != 0 || _across != 0 || _width != 0; }
    // The station whose trigger this is refuses what the player carries: says why, guide or none, until he leaves it
    // or what he carries changes. Nothing for empty hands.
    void ExplainRefusalAt(const Ref<Collider>& trigger);
    // Why the station whose trigger this is refuses what he carries: trash in hand, or anything else that does not go
    // there, with the nearest station that takes it, or the mark of this one that does.
    static std::string_view RefusalOf(const Player& player, const Collider& trigger);
    // The stations whose spots show, as a player sees them: each stands over its spots, in the box that it takes up on
    // the floor, and up to its top.
    static const std::vector<Rect>& StationsOnScreen(const Camera& camera);

private:
    // The step's own text, or what must be done first. Empty for nothing to say.
    std::string_view Wanted() const;
    bool IsRefusing() const;
    // The price on the face of the pad out of sight that it leads to, which it names: told only to follow the arrow to
    // the pad, players took a dearer pad in view beside the pointer for the one meant. Empty for any other text.
    static std::string PriceLedTo(std::string_view id);
    void Show(std::string_view id);
    // Where it may stand, from the top of the screen in units of the layout, best first: replaces what `places` holds.
    void Places(std::vector<float>& places) const;
    // Puts it at one of its places, which stands at that anchored position, and at one of its widths.
    void Place(int place, Vec2 at, int width);

    Tween _pulse;
    int _place = 0, _across = 0, _width = 0;
    // In units of the layout, as it was built.
    float _fullWidth = 0, _middleX = 0;
    std::string _stepId, _shownId, _shownPrice;
    Ref<Collider> _refusingTrigger;
    std::string_view _refusal;
    int _refusedCount = 0;
};

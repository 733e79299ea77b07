#pragma once

#include <optional>

#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"

enum class AxisOptions { Both, Horizontal, Vertical };

// Turns one finger, or the steering keys, into the player's move input. Its base appears where the finger lands, or as
// near there as it covers none of the HUD's buttons nor the banner, which are drawn over it: the finger steers from
// where it landed all the same. Under the keys alone nothing of it is drawn, for no finger is there.
class Joystick : public MonoSingleton<Joystick>, public PressHandler, public DragHandler {
public:
    Ref<RectTransform> background, handle;
    LINKS(background, handle)

    // As shares of the base's radius.
    float handleRange = 1, deadZone = 0;
    // With one, the base trails a finger that is farther away than this.
    std::optional<float> moveThreshold;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false, snapY = false;

    void Awake() override;
    void Update() override;
    void OnDisable() override { Clear(); }
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    float Horizontal() const;
    float Vertical() const;
    // No longer than 1 unless snapped. Zero means that the player stands.
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    bool IsClear() const { return Direction() == Vec2(0); }
    // A finger or the steering keys hold it, whether or not they push it yet.
    bool IsHeld() const { return _hold != Hold::None; }
    // The farthest that the finger which holds it has gone on the screen from where it landed, in pixels; none while
    // no finger holds it.
    std::optional<float> FingerTravel() const;
    // Held steering keys push it while the finger that holds it rests within the idle zone, as a thumb or a mouse
    // button held still does: the finger steers once it pushes.
    bool AreKeysSteeringUnderTheFinger() const { return _areKeysUnderTheFinger; }
    // Drops the input. The finger or keys that were down count no more until they are pressed again.
    void Clear();
    // Where its base, and its base with the handle, are drawn on the screen, in pixels, while they show: what lies
    // under them is hidden. The base stays where it came for as long as the finger holds it.
    std::optional<Rect> BaseOnScreen() const;
    std::optional<Rect> OnScreen() const;
    // Whether a finger that lands on the stick's area reaches the stick whatever has just come over it: a screen that
    // comes by itself takes no touch already on its way (`PlayerAttention::LetsThroughToTheStick`). Steering keys reach
    // it under such a screen for as long as the player has not touched it (`LetsKeysThroughToTheStick`).
    static bool IsReachedThrough();
    // Whether a finger that lands at `screenPoint` now reaches the stick whatever is drawn over it: as above, unless it
    // lands on what a tutorial holds out, which it means.
    bool TakesThrough(Vec2 screenPoint) const;
    // Whether a finger that landed at `screenPoint` and moves on as a drag, which nothing else takes, steers: under a
    // screen that came by itself and that the player has not touched yet
    // (`PlayerAttention::LetsDragsThroughToTheStick`), unless it landed on what a tutorial holds out. It is no tap on a
    // button that it landed on either, as a thumb that rests where the stick is found an offer's "Buy" there. A tap is
    // still the screen's.
    bool TakesADragThrough(Vec2 screenPoint) const;

private:
    enum class Hold { None, Finger, Keys };

    void Grab(Hold hold, Vec2 screenPoint);
    // The nearest place to `screenPoint`, within the base's reach of it, where a base of half that size covers none of
    // the top bar, the buttons under it, the side buttons, the buttons at the foot and the banner, nor stands past the
    // screen's side; where there is none, the place there that covers the least of them.
    static Vec2 ClearOfTheHud(Vec2 screenPoint, Vec2 half);
    void GrabByKeys();
    // Through the axes kept and the idle zone, no longer than 1.
    Vec2 Pushed(Vec2 input) const;
    void Show(Vec2 input);
    // The finger's own push, or the keys' under a finger that rests.
    void SteerUnderTheFinger(Vec2 keys);
    float Snap(Axis axis) const;
    Vec2 Radius() const { return background->Size() / 2.f; }

    Vec2 _input{0}, _fingerPush{0}, _landedAt{0};
    // Where the base is drawn from where the finger landed, in the base's own units.
    Vec2 _drawnFromTheFinger{0};
    bool _areKeysUnderTheFinger = false;
    float _fingerTravel = 0;
    Hold _hold = Hold::None;
    int _fingerId = 0;
};

// The kinds differ only in `moveThreshold`: every one of them floats.
using FixedJoystick = Joystick;
using FloatingJoystick = Joystick;
using DynamicJoystick = Joystick;
using VariableJoystick = Joystick;

// Throws outside the game scene.
inline Joystick& Stick() { return *Singletons::joystick(); }

/*
 * Turns queued reports of fingers, keys, wheel and text into one picture of the input per frame.
 * InputFeed fills the queues, BeginFrame plays them in the Input phase, and the functions of Input
 * read the result. A report that would hide an earlier change of the same finger or key stops its
 * queue, so it and all behind it wait for the next frame. The state is one InputState per run,
 * which joins the phase when a first call makes it.
 */
#include "engine/input/input.h"

#include <bitset>
#include <deque>

#include "engine/core/runtime.h"

namespace {

// These ids must differ from those of reported fingers, because Find goes by the id alone.
constexpr int WHEEL_FINGERS[] = {-1, -2};
constexpr float WHEEL_FINGER_GAP = 400;
// Turning the wheel away from the player moves each finger this far outwards.
constexpr float PINCH_PIXELS_PER_NOTCH = 40;

using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

struct FingerReport {
    TouchPhase phase;
    int fingerId;
    Vec2 position;
};

struct KeyReport {
    Key key;
    bool down;
};

// The reports that wait for the next frame, and what they have made of this one.
class InputState : public Object {
public:
    std::deque<FingerReport> fingerReports;
    std::deque<KeyReport> keyReports;
    std::string reportedText;
    float reportedWheel = 0;

    // Holds the wheel's fingers beside the real ones, so code that needs a real finger has to
    // check fromWheel.
    std::vector<Touch> touches;
    Vec2 pointer{0};
    bool pointerPressed = false, pointerReleased = false;
    // Set by Begin alone, so a wheel finger never becomes primary. Empty from the release until a
    // finger lands on a screen without real touches.
    std::optional<int> primaryFinger;
    float wheel = 0;
    // Only held lasts from frame to frame; the other three are cleared before each frame's key
    // reports.
    KeySet held, pressed, released, typed;
    std::string text;
    bool editingText = false;

    InputState() { Runtime::Current().On(Phase::Input).Add(this, &InputState::BeginFrame); }

    // Drops what still waits, so a press that has not been played never happens, then queues a
    // cancel for each touch and a release for each held key. They take effect in the next frame
    // like other reports. Wheel turns and text already reported stay.
    void CancelAll() {
        fingerReports.clear();
        keyReports.clear();
        for (const Touch& touch : touches)
            fingerReports.push_back({TouchPhase::Canceled, touch.fingerId, touch.position});
        for (size_t key = 0; key < held.size(); ++key)
            if (held[key]) keyReports.push_back({static_cast<Key>(key), false});
    }

private:
    void BeginFrame() {
        // Ageing comes first: it clears the Began and lifted phases on which Apply makes reports
        // wait, so a report held back in the last frame can now go through.
        AgeTouches();
        while (!fingerReports.empty() && Apply(fingerReports.front())) fingerReports.pop_front();
        wheel = std::exchange(reportedWheel, 0);
        // Runs after the finger reports, since it needs this frame's pointer and has to know
        // whether a real finger is down.
        PinchWithWheel();

        pressed = released = typed = {};
        while (!keyReports.empty() && Apply(keyReports.front())) keyReports.pop_front();
        text = std::exchange(reportedText, {});
    }

    void AgeTouches() {
        std::erase_if(touches, [](const Touch& touch) { return touch.IsLifted(); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.deltaPosition = Vec2(0);
        }
        pointerPressed = pointerReleased = false;
    }

    Touch* Find(int fingerId) {
        const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
        return found == touches.end() ? nullptr : &*found;
    }

    // False when the report has to wait for the next frame.
    bool Apply(const FingerReport& report) {
        Touch* touch = Find(report.fingerId);
        // A finger that began or lifted in this frame takes no more reports, or the game would
        // miss that phase. A down, a move and an up reported together show as Began in one frame
        // and, with the move included in the delta, as Ended in the next. A report other than
        // Began for an unlisted finger is a hovering mouse, and moves the pointer only while no
        // primary finger holds it or has just let it go.
        if (touch && (touch->phase == TouchPhase::Began || touch->IsLifted())) return false;
        if (touch)
            Continue(*touch, report);
        else if (report.phase == TouchPhase::Began)
            Begin(report);
        else if (!primaryFinger && !pointerReleased)
            pointer = report.position;
        return true;
    }

    void Begin(const FingerReport& report) {
        // Wheel fingers do not count as touching, so a press during a pinch still becomes the
        // primary one. A second real finger does not, and does not inherit the role when the first
        // lifts.
        if (std::ranges::all_of(touches, &Touch::fromWheel)) {
            primaryFinger = report.fingerId;
            pointer = report.position;
            pointerPressed = true;
        }
        touches.push_back({.fingerId = report.fingerId, .position = report.position});
    }

    void Continue(Touch& touch, const FingerReport& report) {
        // Adds up all moves of the frame: from x = 10 to 14 and then to 11 gives 4 - 3 = 1.
        touch.deltaPosition += report.position - std::exchange(touch.position, report.position);
        // A second Began for a finger that is already down counts as a move, so the touch does not
        // start anew.
        touch.phase = report.phase == TouchPhase::Began ? TouchPhase::Moved : report.phase;
        if (primaryFinger != touch.fingerId) return;
        pointer = touch.position;
        pointerReleased = touch.IsLifted();
        if (pointerReleased) primaryFinger.reset();
    }

    // Two fingers on either side of the pointer, which move while the wheel turns and lift when it rests.
    void PinchWithWheel() {
        // A real finger on the screen ends the pinch even while the wheel still turns.
        const bool pinching = wheel != 0 && std::ranges::all_of(touches, &Touch::fromWheel);
        for (const int fingerId : WHEEL_FINGERS) {
            Touch* touch = Find(fingerId);
            if (!pinching) {
                if (touch) touch->phase = TouchPhase::Ended;
                continue;
            }
            const Vec2 outwards(fingerId == WHEEL_FINGERS[0] ? -1 : 1, 0);
            // Each frame starts again from 200 pixels on either side of the pointer. One notch
            // away from the player puts the fingers at 240, with a delta of 40 each. The limit of
            // -200 lets them meet at the pointer but not cross: six notches back would be -240.
            const float travel = std::max(wheel * PINCH_PIXELS_PER_NOTCH, -WHEEL_FINGER_GAP / 2);
            const TouchPhase phase = touch ? TouchPhase::Moved : TouchPhase::Began;
            (touch ? *touch : touches.emplace_back()) = {fingerId, pointer + outwards * (WHEEL_FINGER_GAP / 2 + travel),
                                                         outwards * travel, phase, true};
        }
    }

    bool Apply(const KeyReport& report) {
        const auto key = static_cast<size_t>(report.key);
        // A held key's repeat that comes once this frame has taken one is dropped, not kept for the next: queued one
        // behind another, repeats that came faster than the frames kept the key down after it was let go, for as many
        // frames as they had gained.
        if (report.down && held[key] && typed[key]) return true;
        // One change per key and frame: an up that follows its down waits for the next frame, and
        // so does a down that follows an up.
        if (typed[key] || released[key]) return false;
        // Both lines need held as it was before this report, so it is updated last. A repeat finds
        // the key held and sets typed without pressed.
        pressed[key] = report.down && !held[key];
        released[key] = !report.down && held[key];
        typed[key] = held[key] = report.down;
        return true;
    }
};

InputState& State() { return PerRun<InputState>(); }

}  // namespace

namespace Input {

std::span<const Touch> Touches() { return State().touches; }
int TouchCount() { return static_cast<int>(State().touches.size()); }

Vec2 PointerPosition() { return State().pointer; }
bool PointerPressed() { return State().pointerPressed; }
// Already false in the frame where PointerReleased is true.
bool PointerHeld() { return State().primaryFinger.has_value(); }
bool PointerReleased() { return State().pointerReleased; }
float WheelDelta() { return State().wheel; }

bool KeyPressed(Key key) { return State().pressed[static_cast<size_t>(key)]; }
bool KeyHeld(Key key) { return State().held[static_cast<size_t>(key)]; }
bool KeyReleased(Key key) { return State().released[static_cast<size_t>(key)]; }
bool KeyTyped(Key key) { return State().typed[static_cast<size_t>(key)]; }

Vec2 MoveAxes() {
    if (IsEditingText()) return Vec2(0);
    // Two keys for the same direction still give 1, and opposite ones cancel to 0. A diagonal is
    // (1, 1), which is longer than 1.
    const auto either = [](Key a, Key b) { return KeyHeld(a) || KeyHeld(b) ? 1.f : 0.f; };
    return {either(Key::D, Key::Right) - either(Key::A, Key::Left),
            either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

const std::string& TypedText() { return State().text; }
bool IsEditingText() { return State().editingText; }
// Takes effect at once, not with the next frame.
void SetEditingText(bool editing) { State().editingText = editing; }

}  // namespace Input

namespace InputFeed {

void FingerDown(int fingerId, Vec2 position) {
    State().fingerReports.push_back({TouchPhase::Began, fingerId, position});
}
void FingerMove(int fingerId, Vec2 position) {
    State().fingerReports.push_back({TouchPhase::Moved, fingerId, position});
}
void FingerUp(int fingerId, Vec2 position) { State().fingerReports.push_back({TouchPhase::Ended, fingerId, position}); }
// Turns reported between two frames add up, and opposite ones cancel.
void Wheel(float notches) { State().reportedWheel += notches; }
void KeyDown(Key key) { State().keyReports.push_back({key, true}); }
void KeyUp(Key key) { State().keyReports.push_back({key, false}); }
void Text(std::string_view utf8) { State().reportedText += utf8; }
void CancelAll() { State().CancelAll(); }

}  // namespace InputFeed

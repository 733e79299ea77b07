#include "world/player/screen/joystick.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/press_detour.h"
#include "engine/ui/rect_transform.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popups/tutorial_view.h"

namespace {

// A drag of the same length moves the player as far in a wide window as in the same window stood upright: the stick is
// scaled for the screen turned to the side of the reference layout.
void ScaleAsIfUpright(CanvasScaler& scaler) {
    const Vec2 screen = Screen::Size(), reference = scaler.referenceResolution;
    const bool isTurned = (screen.x > screen.y) != (reference.x > reference.y);
    if (isTurned) scaler.referenceResolution = {reference.y, reference.x};
}

}  // namespace

void Joystick::Awake() {
    Singletons::joystick() = this;
    Clear();
    EventSystem::SetPressDetour([stick = Ref<Joystick>(this)](Vec2 point, EventSystem::DetourAt at) {
        const bool takes = stick && (at == EventSystem::DetourAt::Press ? stick->TakesThrough(point)
                                                                        : stick->TakesADragThrough(point));
        return takes ? stick->gameObject : Ref<GameObject>();
    });
}

void Joystick::Update() {
    if (const Ref<CanvasScaler> scaler = GetComponentInParent<CanvasScaler>()) ScaleAsIfUpright(*scaler);
    const Vec2 keys = Input::MoveAxes();
    // Keys still down take over from a finger that lifts, and keys held through a screen that let go of the stick walk
    // the chef once it has gone.
    if (keys != Vec2(0) && _hold == Hold::None) GrabByKeys();
    if (_hold == Hold::Keys) keys == Vec2(0) ? Clear() : Show(Pushed(Normalized(keys)));
    // A finger that lands while keys walk him, and rests, stopped him dead though the keys were still held.
    if (_hold == Hold::Finger) SteerUnderTheFinger(keys);
}

// The keys work where a finger would: not under a popup, but beside a panel; and under a screen that came by itself,
// which a key never answers.
void Joystick::GrabByKeys() {
    if (IsReachedThrough() || PlayerAttention::LetsKeysThroughToTheStick())
        return Grab(Hold::Keys, Screen::Size() * Vec2(0.5f, 0.18f));
    for (const float height : {0.18f, 0.45f, 0.7f}) {
        const Vec2 point = Screen::Size() * Vec2(0.5f, height);
        if (EventSystem::PressTargetAt(point) == gameObject) return Grab(Hold::Keys, point);
    }
}

void Joystick::OnPointerDown(PointerEvent& event) {
    if (_hold == Hold::Finger) return;
    event.useDragThreshold = false;
    _fingerId = event.fingerId;
    _landedAt = event.position;
    _fingerTravel = 0;
    Grab(Hold::Finger, event.position);
}

void Joystick::OnDrag(PointerEvent& event) {
    if (_hold != Hold::Finger || event.fingerId != _fingerId) return;
    _fingerTravel = std::max(_fingerTravel, Distance(event.position, _landedAt));
    const Vec2 input = background->ScreenToLocal(event.position).value_or(Vec2(0)) / Radius();
    if (const float excess = moveThreshold ? Length(input) - std::abs(*moveThreshold) : 0; excess > 0)
        background->SetAnchoredPosition(background->AnchoredPosition() + Normalized(input) * excess * Radius());
    _fingerPush = Pushed(input);
    SteerUnderTheFinger(Input::MoveAxes());
}

void Joystick::OnPointerUp(PointerEvent& event) {
    if (_hold != Hold::Finger || event.fingerId != _fingerId) return;
    Clear();
}

void Joystick::Grab(Hold hold, Vec2 screenPoint) {
    _hold = hold;
    background->SetLocalPosition(Vec3(RectOf(*this)->ScreenToLocal(screenPoint).value_or(Vec2(0)), 0));
    background->gameObject->SetActive(true);
    _fingerPush = Vec2(0);
    _areKeysUnderTheFinger = false;
    Show(Vec2(0));
}

Vec2 Joystick::Pushed(Vec2 input) const {
    if (axisOptions != AxisOptions::Both) input[axisOptions == AxisOptions::Horizontal ? AXIS_Y : AXIS_X] = 0;
    return Length(input) > std::abs(deadZone) ? ClampLength(input, 1) : Vec2(0);
}

void Joystick::Show(Vec2 input) {
    _input = input;
    handle->SetAnchoredPosition(_input * Radius() * std::abs(handleRange));
}

void Joystick::SteerUnderTheFinger(Vec2 keys) {
    _areKeysUnderTheFinger = _fingerPush == Vec2(0) && keys != Vec2(0);
    Show(_areKeysUnderTheFinger ? Pushed(Normalized(keys)) : _fingerPush);
}

void Joystick::Clear() {
    _hold = Hold::None;
    _input = _fingerPush = Vec2(0);
    _areKeysUnderTheFinger = false;
    if (!background) return;
    handle->SetAnchoredPosition(Vec2(0));
    background->gameObject->SetActive(false);
}

bool Joystick::IsReachedThrough() { return PlayerAttention::LetsThroughToTheStick(); }

bool Joystick::TakesThrough(Vec2 screenPoint) const {
    return IsActiveAndEnabled() && IsReachedThrough() && RectOf(*this)->ContainsScreenPoint(screenPoint) &&
           !TutorialView::HoldsOut(EventSystem::TopHit(screenPoint).gameObject);
}

bool Joystick::TakesADragThrough(Vec2 screenPoint) const {
    if (!IsActiveAndEnabled() || !PlayerAttention::LetsDragsThroughToTheStick() ||
        !RectOf(*this)->ContainsScreenPoint(screenPoint))
        return false;
    return !TutorialView::HoldsOut(EventSystem::TopHit(screenPoint).gameObject);
}

std::optional<float> Joystick::FingerTravel() const {
    return _hold == Hold::Finger ? std::optional(_fingerTravel) : std::nullopt;
}

float Joystick::Horizontal() const { return snapX ? Snap(AXIS_X) : _input.x; }

float Joystick::Vertical() const { return snapY ? Snap(AXIS_Y) : _input.y; }

// To one of eight directions.
float Joystick::Snap(Axis axis) const {
    const float halfSector = std::sin(22.5f * DEG_TO_RAD), share = Normalized(_input)[axis];
    return std::abs(share) < halfSector ? 0 : std::copysign(1.f, share);
}

#include "world/player/screen/joystick.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/press_detour.h"
#include "engine/ui/rect_transform.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popups/tutorial_view.h"
#include "ui/hud/world/hud_clearance.h"

namespace {

// A drag of the same length moves the player as far in a wide window as in the same window stood upright: the stick is
// scaled for the screen turned to the side of the reference layout.
void ScaleAsIfUpright(CanvasScaler& scaler) {
    const Vec2 screen = Screen::Size(), reference = scaler.referenceResolution;
    const bool isTurned = (screen.x > screen.y) != (reference.x > reference.y);
    if (isTurned) scaler.referenceResolution = {reference.y, reference.x};
}

// The ways that the base tries, from straight up round to straight down on either side, and how far it goes each time.
constexpr int WAYS = 17;
constexpr float WAY_DEGREES = 22.5f, REACH_STEP_PIXELS = 4;
// The farthest that the base moves from the finger, as a share of its radius: the finger stays on it.
constexpr float FARTHEST_SHARE = 0.9f;

Rect ScreenRectOf(const RectTransform& rect) {
    const Vec2 a = rect.LocalToScreen(rect.LocalRect().Min()), b = rect.LocalToScreen(rect.LocalRect().Max());
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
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
    const Vec2 input = (background->ScreenToLocal(event.position).value_or(Vec2(0)) + _drawnFromTheFinger) / Radius();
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
    const Ref<RectTransform> area = RectOf(*this);
    background->SetLocalPosition(Vec3(area->ScreenToLocal(screenPoint).value_or(Vec2(0)), 0));
    const Vec2 drawnAt = ClearOfTheHud(screenPoint, ScreenRectOf(*background).Size() / 2.f);
    background->SetLocalPosition(Vec3(area->ScreenToLocal(drawnAt).value_or(Vec2(0)), 0));
    _drawnFromTheFinger = -background->ScreenToLocal(screenPoint).value_or(Vec2(0));
    // Keys push it where no finger is: drawn, its ring lay over the counter or the floor that the player watched.
    background->gameObject->SetActive(hold == Hold::Finger);
    _fingerPush = Vec2(0);
    _areKeysUnderTheFinger = false;
    Show(Vec2(0));
}

Vec2 Joystick::ClearOfTheHud(Vec2 screenPoint, Vec2 half) {
    const Vec2 screen = Screen::Size();
    const float banner = HudClearance::BannerLine(screen);
    // How much of a base there lies under what it must leave in sight, or past the screen's side.
    const auto covered = [&](Vec2 at) {
        const Rect base = Rect::FromMinMax(at - half, at + half);
        const auto under = [&](const Rect& other) {
            const Vec2 low = glm::max(base.Min(), other.Min()), high = glm::min(base.Max(), other.Max());
            return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0.f;
        };
        float area = under(Rect::FromMinMax({0, 0}, {screen.x, banner})) +
                     under(Rect::FromMinMax({0, HudClearance::TopBarLine(screen)}, screen)) +
                     under(HudClearance::TopButtons()) +
                     base.height * (std::max(-base.x, 0.f) + std::max(base.Max().x - screen.x, 0.f));
        for (const Rect& button : HudClearance::SideColumns()) area += under(button);
        for (const Rect& button : HudClearance::FootButtons()) area += under(button);
        return area;
    };
    Vec2 best = screenPoint;
    float least = covered(screenPoint);
    const float farthest = FARTHEST_SHARE * std::min(half.x, half.y);
    for (float reach = REACH_STEP_PIXELS; reach <= farthest && least > 0; reach += REACH_STEP_PIXELS)
        for (int way = 0; way < WAYS && least > 0; ++way) {
            // Up, then a step to either side in turn.
            const float turn = static_cast<float>((way + 1) / 2) * (way % 2 ? 1.f : -1.f) * WAY_DEGREES;
            const float angle = (90 + turn) * DEG_TO_RAD;
            const Vec2 at = screenPoint + reach * Vec2(std::cos(angle), std::sin(angle));
            if (const float area = covered(at); area < least) best = at, least = area;
        }
    return best;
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
    _drawnFromTheFinger = Vec2(0);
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

std::optional<Rect> Joystick::BaseOnScreen() const {
    if (!background || !background->gameObject->ActiveInHierarchy()) return std::nullopt;
    HudClearance::ScreenBox box;
    for (const Vec3& corner : background->WorldCorners()) box.Add(corner);
    return box.ToRect();
}

std::optional<Rect> Joystick::OnScreen() const {
    std::optional<Rect> base = BaseOnScreen();
    if (!base) return std::nullopt;
    HudClearance::ScreenBox box;
    box.Add(base->Min());
    box.Add(base->Max());
    for (const Vec3& corner : handle->WorldCorners()) box.Add(corner);
    return box.ToRect();
}

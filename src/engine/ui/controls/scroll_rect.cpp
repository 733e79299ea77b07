/*
 * Moves the content by a finger, a wheel or its own momentum, and keeps it within its ends as
 * movementType asks. A drag sets the position from where the content was grabbed, while LateUpdate
 * measures the speed; once the finger lets go, Coast carries that speed on or springs the content
 * back. The limits come from ContentBounds and GapBetween, in the viewport's own units.
 */
#include "engine/ui/controls/scroll_rect.h"

#include "engine/core/time.h"
#include "engine/ui/layout.h"

namespace {

constexpr float RESTING_SPEED = 1;
constexpr float RESTING_DISTANCE = 0.01f;
// How quickly the measured speed follows the finger's, for each second.
constexpr float SPEED_RESPONSE = 20;
constexpr float RUBBER_STIFFNESS = 0.55f;
constexpr float UNITS_PER_NOTCH = 90;

// How much of a pull beyond the end shows: less and less, and never the whole view.
float Stretch(float pull, float viewLength) {
    // With a view of 100, a pull of 100 gives 100 - 100 / 1.55, about 35.
    if (viewLength <= 0) return 0;
    return std::copysign(viewLength - viewLength / (std::abs(pull) * RUBBER_STIFFNESS / viewLength + 1), pull);
}

Rect BoundsIn(const RectTransform& space, const RectTransform& part) {
    // Summed in the rectangles' own units, as the world's are of no use while a popup is scaled to nothing.
    Vec2 min = part.LocalRect().Min(), max = part.LocalRect().Max();
    // Climbs from the part to the space, applying each node's scale and position on the way;
    // rotation is left out.
    for (const Transform* node = &part; node && node != &space; node = node->Parent().Get()) {
        min = Vec2(node->LocalPosition()) + Vec2(node->LocalScale()) * min;
        max = Vec2(node->LocalPosition()) + Vec2(node->LocalScale()) * max;
    }
    return Rect::FromMinMax(min, max);
}

// The move that closes a gap between the ends of the content and those of the view.
Vec2 GapBetween(const Rect& view, const Rect& content) {
    // On one axis with a view from 0 to 100, content from 10 to 150 gives -10, content from -50 to
    // 80 gives 20, and content that covers the view gives 0.
    return glm::min(view.Min() - content.Min(), 0.f) + glm::max(view.Max() - content.Max(), 0.f);
}

}  // namespace

Vec2 ScrollRect::NormalizedPosition() const {
    Layout::UpdateNow();
    const Rect bounds = ContentBounds(), view = viewport->LocalRect();
    const Vec2 travel = bounds.Size() - view.Size(), passed = view.Min() - bounds.Min();
    // Content that fits is at its beginning: the left, the top.
    return {travel.x > RESTING_DISTANCE ? passed.x / travel.x : 0,
            travel.y > RESTING_DISTANCE ? passed.y / travel.y : 1};
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
    Layout::UpdateNow();
    const Rect bounds = ContentBounds(), view = viewport->LocalRect();
    Vec2 move(0);
    // The reverse of NormalizedPosition: with 200 of travel, 0.25 puts the content's beginning 50
    // before the view's.
    move[axis] = (view.Min() - position * (bounds.Size() - view.Size()) - bounds.Min())[axis];
    Move(move);
    velocity[axis] = 0;
}

void ScrollRect::Reveal(const RectTransform& part) {
    Layout::UpdateNow();
    StopMovement();
    // The roles are swapped: the part stands as the view, so the gap is the view's move to the
    // part, and the content makes the opposite one. A part from 120 to 150 in a view from 0 to 100
    // moves by -50.
    MoveWithinEnds(-GapBetween(BoundsIn(*viewport, part), viewport->LocalRect()));
}

void ScrollRect::OnDisable() {
    EndDrag();
    StopMovement();
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0) return;
    if (IsDragging())
        velocity = Lerp(velocity, (content->AnchoredPosition() - _lastPosition) / seconds, seconds * SPEED_RESPONSE);
    else
        Coast(seconds);

    _lastPosition = content->AnchoredPosition();
    const Rect bounds = ContentBounds();
    if (std::exchange(_lastBounds, bounds) != bounds) onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    const std::optional<Vec2> point = viewport->ScreenToLocal(event.position);
    if (!point) return;
    _finger = event.fingerId;
    _grabPoint = *point;
    _grabbedPosition = content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEvent& event) {
    const std::optional<Vec2> point = viewport->ScreenToLocal(event.position);
    if (_finger != event.fingerId || !point) return;
    // Taken from the grab, not summed from steps, so that the stretch below does not build up from
    // one event to the next.
    Vec2 move = _grabbedPosition + *point - _grabPoint - content->AnchoredPosition();
    const Vec2 back = movementType == ScrollMovement::Unrestricted ? Vec2(0) : WayBack(move);
    move += back;
    // The way back has put the content at its end; a shortened part of the pull is now given back
    // to it.
    if (movementType == ScrollMovement::Elastic)
        move -= Vec2(Stretch(back.x, viewport->Size().x), Stretch(back.y, viewport->Size().y));
    Move(move);
}

void ScrollRect::OnEndDrag(PointerEvent& event) {
    if (_finger == event.fingerId) EndDrag();
}

void ScrollRect::OnWheel(float notches) {
    if (IsDragging()) return;
    StopMovement();
    MoveWithinEnds((vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * UNITS_PER_NOTCH);
}

// Content that is smaller than the view counts as filling it, and lies at the side of its pivot.
Rect ScrollRect::ContentBounds() const {
    const Rect bounds = BoundsIn(*viewport, *content);
    // Content of 60 in a view of 100 leaves 40 spare. With a pivot of 1 on the vertical axis, it
    // is all added below, so the content's top is held to the view's.
    const Vec2 spare = glm::max(viewport->Size() - bounds.Size(), 0.f);
    return Rect::FromMinMax(bounds.Min() - spare * content->Pivot(), bounds.Max() + spare * (1.f - content->Pivot()));
}

Vec2 ScrollRect::WayBack(Vec2 move) const {
    const Rect bounds = ContentBounds();
    return GapBetween(viewport->LocalRect(), Rect::FromMinMax(bounds.Min() + move, bounds.Max() + move));
}

void ScrollRect::Move(Vec2 move) {
    content->SetAnchoredPosition(content->AnchoredPosition() + move * Vec2(horizontal, vertical));
}

void ScrollRect::Coast(float seconds) {
    const Vec2 back = WayBack();
    Vec2 move(0);
    for (const Axis axis : {AXIS_X, AXIS_Y}) {
        if (!Scrolls(axis)) {
            velocity[axis] = 0;
        } else if (movementType == ScrollMovement::Elastic && std::abs(back[axis]) > RESTING_DISTANCE) {
            move[axis] = SmoothDamp(0.f, back[axis], velocity[axis], elasticity, seconds);
        } else {
            // The power makes the slowing independent of the frame rate: two half seconds leave as
            // much speed as one whole.
            velocity[axis] *= inertia ? std::pow(decelerationRate, seconds) : 0;
            if (std::abs(velocity[axis]) < RESTING_SPEED) velocity[axis] = 0;
            move[axis] = velocity[axis] * seconds;
            // Only a clamped view is stopped here; an elastic one may overrun, and the spring
            // takes over in a later frame.
            const float blocked = movementType == ScrollMovement::Clamped ? WayBack(move)[axis] : 0;
            if (std::abs(blocked) > RESTING_DISTANCE) {
                move[axis] += blocked;
                velocity[axis] = 0;
            }
        }
    }
    if (move != Vec2(0)) Move(move);
}

#include "engine/ui/event_system.h"

#include <map>
#include <optional>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/back_key.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/press_detour.h"
#include "engine/ui/rect_transform.h"

namespace {

template <class Handler>
Handler* AsRunning(Component* component) {
    return component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
Ref<GameObject> FindHandler(const Ref<GameObject>& hit) {
    for (Ref<Transform> node = hit ? hit->transform : nullptr; node; node = node->Parent())
        if (std::ranges::any_of(node->gameObject->Components(), AsRunning<Handler>)) return node->gameObject;
    return {};
}

template <class Handler, class Argument>
void Send(const Ref<GameObject>& target, void (Handler::*hook)(Argument), std::type_identity_t<Argument> argument) {
    for (size_t i = 0; target && i < target->Components().size(); ++i) {
        Component* component = target->Components()[i];
        if (Handler* handler = AsRunning<Handler>(component))
            Guarded(typeid(*component), [&] { (handler->*hook)(argument); });
    }
}

// A control that is switched off and only answers presses, as a greyed button does.
bool CannotBePressed(const Ref<GameObject>& target) {
    if (!target || FindHandler<DragHandler>(target)) return false;
    bool any = false;
    for (Component* component : target->Components()) {
        if (!AsRunning<PressHandler>(component)) continue;
        const auto* control = dynamic_cast<Selectable*>(component);
        if (!control || control->AcceptsInput()) return false;
        any = true;
    }
    return any;
}

// What a finger that lands on a control that cannot be pressed, or that moves on from a control as a drag, reaches
// instead: the first thing below that takes a drag, as the stick under the interface does, so that a drag begun on a
// button steers as one begun beside it. Anything else below keeps the finger from it, as it would from a press there.
std::optional<PointerHit> DraggableBelow(const Ref<GameObject>& control, Vec2 screenPoint) {
    std::vector<PointerHit> hits;
    EventSystem::RaycastAll(screenPoint, hits);
    for (const PointerHit& hit : hits) {
        const Ref<GameObject> target = FindHandler<PressHandler>(hit.gameObject);
        if (target == control || CannotBePressed(target)) continue;
        if (FindHandler<DragHandler>(hit.gameObject)) return hit;
        return std::nullopt;
    }
    return std::nullopt;
}

Ref<GameObject> Detour(Vec2 screenPoint, EventSystem::DetourAt at);

// Where an object of the interface stands on the screen.
std::optional<Vec2> PlaceOf(const Ref<GameObject>& object) {
    const Ref<RectTransform> rect = object ? RectOf(*object) : Ref<RectTransform>();
    return rect ? std::optional(rect->ScreenCenter()) : std::nullopt;
}

// One finger that is down, and the objects that it is talking to.
class Gesture {
public:
    void Press(const Touch& touch) {
        _event = {.fingerId = touch.fingerId,
                  .position = touch.position,
                  .pressPosition = touch.position,
                  .pressHit = EventSystem::TopHit(touch.position)};
        if (const Ref<GameObject> detour = Detour(touch.position, EventSystem::DetourAt::Press))
            _event.pressHit = {.gameObject = detour};
        _pressed = FindHandler<PressHandler>(_event.pressHit.gameObject);
        if (CannotBePressed(_pressed))
            if (const std::optional<PointerHit> below = DraggableBelow(_pressed, touch.position)) {
                _event.pressHit = *below;
                _pressed = FindHandler<PressHandler>(below->gameObject);
            }
        _dragged = FindHandler<DragHandler>(_event.pressHit.gameObject);
        _pressedPlace = PlaceOf(_pressed);
        Send(_pressed, &PressHandler::OnPointerDown, _event);
        Send(_dragged, &DragHandler::OnDragPossible, _event);
    }

    void Move(Vec2 position) {
        _event.delta = position - std::exchange(_event.position, position);
        if (_event.delta == Vec2(0)) return;
        if (_pressed && !_dragged && IsPastTap()) PassOn();
        if (!_dragged && !_wasDetourAsked && (_pressed ? IsPastTap() : IsPastThreshold())) AskDetour();
        // The detour may take a drag from what would drag it, as a list that would scroll.
        if (_dragged && !_event.dragging && !_wasDetourAsked && IsPastThreshold()) AskDetour();
        if (_dragged && !_event.dragging && IsPastThreshold()) BeginDrag();
        if (_event.dragging) Send(_dragged, &DragHandler::OnDrag, _event);
        if (_pressed && IsOverPressed() != _inside) {
            _inside = !_inside;
            Send(_pressed, _inside ? &PressHandler::OnPointerEnter : &PressHandler::OnPointerExit, _event);
        }
    }

    void Release(bool canceled) {
        const bool clicked = !canceled && _pressed && IsOverPressed();
        Send(_pressed, &PressHandler::OnPointerUp, _event);
        if (clicked) Send(_pressed, &PressHandler::OnPointerClick, _event);
        if (_event.dragging) Send(_dragged, &DragHandler::OnEndDrag, _event);
    }

private:
    bool IsOverPressed() const { return EventSystem::PressTargetAt(_event.position) == _pressed; }

    bool IsPastThreshold() const {
        return !_event.useDragThreshold ||
               Distance(_event.position, _event.pressPosition) >= EventSystem::DRAG_THRESHOLD;
    }

    // Whether the finger has moved on from the control that it pressed: one that keeps its place on a control that is
    // still sliding into place has not.
    bool IsPastTap() const {
        const std::optional<Vec2> place = PlaceOf(_pressed);
        const Vec2 slid = place && _pressedPlace ? *place - *_pressedPlace : Vec2(0);
        return Distance(_event.position - slid, _event.pressPosition) >= EventSystem::DRAG_THRESHOLD;
    }

    // A finger that moves on from a control that takes no drag is no tap: the control lets go of it, and it lands, as
    // from where it was pressed, on what takes a drag below, so that it steers as one begun beside the control.
    void PassOn() {
        const Ref<GameObject> control = std::exchange(_pressed, {});
        Send(control, &PressHandler::OnPointerUp, _event);
        if (const std::optional<PointerHit> below = DraggableBelow(control, _event.pressPosition)) Land(*below);
    }

    // A drag that nothing takes may still be meant for what the detour sends it to.
    void AskDetour() {
        _wasDetourAsked = true;
        const Ref<GameObject> detour = Detour(_event.pressPosition, EventSystem::DetourAt::Drag);
        if (!detour || (_dragged && FindHandler<DragHandler>(detour) == _dragged)) return;
        Send(std::exchange(_pressed, {}), &PressHandler::OnPointerUp, _event);
        Land({.gameObject = detour});
    }

    // Lands the finger on `hit`, as from where it was pressed, and moves it on to where it is.
    void Land(const PointerHit& hit) {
        PointerEvent landing = _event;
        landing.position = _event.pressPosition;
        landing.pressHit = hit;
        _pressed = FindHandler<PressHandler>(hit.gameObject);
        _dragged = FindHandler<DragHandler>(hit.gameObject);
        Send(_pressed, &PressHandler::OnPointerDown, landing);
        Send(_dragged, &DragHandler::OnDragPossible, landing);
        landing.position = _event.position;
        _event = landing;
        _inside = IsOverPressed();
    }

    // A button in a list lets go once the list scrolls.
    void BeginDrag() {
        _event.dragging = true;
        if (_pressed != _dragged) Send(std::exchange(_pressed, {}), &PressHandler::OnPointerUp, _event);
        Send(_dragged, &DragHandler::OnBeginDrag, _event);
    }

    PointerEvent _event;
    Ref<GameObject> _pressed, _dragged;
    std::optional<Vec2> _pressedPlace;
    bool _inside = true, _wasDetourAsked = false;
};

class Dispatcher : public Object {
public:
    Event<> controlUsed;
    EventSystem::PressDetour detour;
    // Kept for their memory.
    std::vector<std::pair<Canvas::Turn, const Canvas*>> canvases;
    std::vector<PointerHit> hits;

    Dispatcher() {
        // Asking makes the input join the phase first, so that the touches are this frame's.
        Input::Touches();
        Runtime::Current().On(Phase::Input).Add(this, &Dispatcher::Dispatch);
    }

private:
    void Dispatch() {
        for (const Touch& touch : Input::Touches())
            if (!touch.fromWheel) Follow(touch);
        if (const float notches = Input::WheelDelta(); notches != 0) {
            const PointerHit hit = EventSystem::TopHit(Input::PointerPosition());
            Send(FindHandler<WheelHandler>(hit.gameObject), &WheelHandler::OnWheel, notches);
        }
        if (Input::KeyPressed(Key::Escape)) BackKey::Press();
    }

    void Follow(const Touch& touch) {
        if (touch.phase == TouchPhase::Began) return (_gestures[touch.fingerId] = {}).Press(touch);
        const auto gesture = _gestures.find(touch.fingerId);
        if (gesture == _gestures.end()) return;
        gesture->second.Move(touch.position);
        if (!touch.IsLifted()) return;
        gesture->second.Release(touch.phase == TouchPhase::Canceled);
        _gestures.erase(gesture);
    }

    std::map<int, Gesture> _gestures;
};

Ref<GameObject> Detour(Vec2 screenPoint, EventSystem::DetourAt at) {
    const EventSystem::PressDetour& detour = PerRun<Dispatcher>().detour;
    return detour ? detour(screenPoint, at) : Ref<GameObject>();
}

// Later cameras draw over earlier ones.
PointerHit TopCollider(Vec2 screenPoint) {
    PointerHit top;
    float topDepth = std::numeric_limits<float>::lowest();
    for (const auto& entry : PerRun<Roster<ColliderRaycaster>>().Entries()) {
        const PointerHit hit = entry.member->Raycast(screenPoint);
        if (!hit.gameObject) continue;
        const float depth = entry.member->GetComponent<Camera>()->depth;
        if (depth > topDepth) std::tie(top, topDepth) = std::pair(hit, depth);
    }
    return top;
}

}  // namespace

void ColliderRaycaster::OnEnable() {
    EventSystem::Start();
    PerRun<Roster<ColliderRaycaster>>().Join(*this, _slot);
}

void ColliderRaycaster::OnDisable() { PerRun<Roster<ColliderRaycaster>>().Leave(_slot); }

PointerHit ColliderRaycaster::Raycast(Vec2 screenPoint) const {
    const Camera* camera = IfRunning(GetComponent<Camera>());
    if (!camera) return {};
    const auto hit =
        Physics::Raycast(camera->ScreenPointToRay(screenPoint), camera->farClipPlane, layerMask & camera->cullingMask);
    return hit ? PointerHit{.gameObject = hit->collider->gameObject, .worldPosition = hit->point} : PointerHit{};
}

void EventSystem::Start() { PerRun<Dispatcher>(); }

namespace {

// The canvases that sort themselves, the one drawn on top first. Each canvas's turn is worked out once, not at every
// comparison.
const std::vector<std::pair<Canvas::Turn, const Canvas*>>& CanvasesFromTheTop() {
    auto& canvases = PerRun<Dispatcher>().canvases;
    canvases.clear();
    for (const auto& entry : PerRun<Roster<Canvas>>().Entries())
        if (entry.member->overrideSorting || entry.member->IsRootCanvas())
            canvases.emplace_back(entry.member->DrawTurn(), entry.member);
    std::ranges::sort(canvases, [](const auto& a, const auto& b) { return a.first > b.first; });
    return canvases;
}

}  // namespace

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<PointerHit>& hits) {
    hits.clear();
    for (const auto& [turn, canvas] : CanvasesFromTheTop()) canvas->Raycast(screenPoint, hits);
}

bool EventSystem::IsOverInterface(Vec2 screenPoint) { return static_cast<bool>(TopHit(screenPoint).graphic); }

PointerHit EventSystem::TopHit(Vec2 screenPoint) {
    std::vector<PointerHit>& hits = PerRun<Dispatcher>().hits;
    hits.clear();
    // Each canvas gives its own hits topmost first, so the first canvas that is hit holds the top one.
    for (const auto& [turn, canvas] : CanvasesFromTheTop()) {
        canvas->Raycast(screenPoint, hits);
        if (!hits.empty()) return hits.front();
    }
    return TopCollider(screenPoint);
}

Ref<GameObject> EventSystem::PressTargetAt(Vec2 screenPoint) {
    return FindHandler<PressHandler>(TopHit(screenPoint).gameObject);
}

Ref<GameObject> EventSystem::PressTargetOf(const Ref<GameObject>& object) { return FindHandler<PressHandler>(object); }

void EventSystem::TapAt(const Ref<GameObject>& target, Vec2 screenPoint) {
    PointerEvent event{.position = screenPoint, .pressPosition = screenPoint, .pressHit = TopHit(screenPoint)};
    Send(target, &PressHandler::OnPointerDown, event);
    Send(target, &PressHandler::OnPointerUp, event);
    Send(target, &PressHandler::OnPointerClick, event);
}

Event<>& EventSystem::ControlUsed() { return PerRun<Dispatcher>().controlUsed; }

void EventSystem::SetPressDetour(PressDetour detour) { PerRun<Dispatcher>().detour = std::move(detour); }

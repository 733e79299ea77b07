#include "engine/core/format.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/session/wallet_set.h"
#include "support/game_driver.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"
#include "world/zones/pay_area.h"

namespace {

constexpr float ARRIVAL_DISTANCE = 0.2f, CORNER_DISTANCE = 0.15f;
// The thumb eases off over the last stretch, or the player would circle the spot.
constexpr float SLOWING_DISTANCE = 0.8f, SLOWEST_PUSH = 0.3f;
constexpr float FARTHEST_GROUND = 4;
// About the player's own breadth: a pad takes him once he overlaps it.
constexpr float PAD_MARGIN = 0.5f;

Vec3 WayTo(Vec3 place) { return WithY(place - CurPlayer().transform->Position(), 0); }

// The way to a goal, planned afresh only now and then: round an obstacle, two ways of nearly the same length can take
// turns at every step, and the player would dither between them.
class Route {
public:
    Vec3 NextCorner(Vec3 goal, float elapsed, float stride) {
        if (elapsed >= _plannedAt + REPLAN_SECONDS || Length(goal - _goal) > ARRIVAL_DISTANCE) {
            _corners = NavMesh::CalculatePath(CurPlayer().transform->Position(), goal).corners;
            _goal = goal;
            _plannedAt = elapsed;
            _next = 0;
        }
        while (_next < _corners.size() && IsReached(stride)) ++_next;
        return _next < _corners.size() ? _corners[_next] : goal;
    }

private:
    // A long frame oversteps a corner, and aiming back at it would step to and fro across it; so a corner that was
    // overstepped counts as reached too. One that is still ahead does not, however near: cut short, the way on can run
    // head-on into the post that the corner rounds.
    bool IsReached(float stride) const {
        const Vec3 corner = _corners[_next];
        const float distance = Length(WayTo(corner));
        if (distance <= CORNER_DISTANCE) return true;
        if (_next == 0 || distance > stride) return false;
        const Vec3 past = WithY(CurPlayer().transform->Position() - corner, 0);
        return glm::dot(past, WithY(corner - _corners[_next - 1], 0)) > 0;
    }

    static constexpr float REPLAN_SECONDS = 1;

    std::vector<Vec3> _corners;
    std::size_t _next = 0;
    Vec3 _goal{0, 0, 0};
    float _plannedAt = -REPLAN_SECONDS;
};

// Where nothing covers the joystick.
std::optional<Vec2> ThumbRest() {
    for (const float height : {0.3f, 0.55f, 0.7f}) {
        const Vec2 point = Screen::Size() * Vec2(0.5f, height);
        if (EventSystem::PressTargetAt(point) == Stick().gameObject) return point;
    }
    return std::nullopt;
}

// A thumb lifted here would pay for what the walk only passes.
bool IsOnAPad() {
    const Vec3 feet = CurPlayer().transform->Position();
    return std::ranges::any_of(FindObjectsOfType<PayArea>(), [&](const Ref<PayArea>& pad) {
        if (pad->IsPaidOff() || !pad->costObject->ActiveInHierarchy()) return false;
        const Bounds bounds = pad->createCollider->WorldBounds();
        const Vec3 offset = glm::abs(feet - bounds.Center()) - bounds.Size() / 2.f;
        return std::max(offset.x, offset.z) < PAD_MARGIN;
    });
}

// In the base's own units.
Vec2 PushFor(Vec3 goal, Vec3 corner) {
    const Vec3 way = Euler(0, -GameCamera().GetRotation().y, 0) * Normalized(WayTo(corner));
    const float push = Clamp(Length(WayTo(goal)) / SLOWING_DISTANCE, SLOWEST_PUSH, 1);
    return Vec2(way.x, way.z) * push * Stick().background->Size() / 2.f;
}

}  // namespace

void GameDriver::WalkTo(Vec3 place, Where where) {
    bool isDown = false, isRested = false;
    float movedAt = 0;
    Route route;
    for (float elapsed = 0; elapsed < USUAL_LIMIT; elapsed += frameSeconds) {
        // Something may be built on the spot while the player is on the way.
        const std::optional<Vec3> goal = NavMesh::SamplePosition(WithY(place, 0), FARTHEST_GROUND);
        if (!goal) Fail(Format("there is no ground near ({0}, {1})", place.x, place.z), where);
        const float stride = CurPlayer().MoveSpeed() * frameSeconds;
        if (Length(WayTo(*goal)) <= std::max(ARRIVAL_DISTANCE, stride)) {
            if (isDown) FingerUp();
            return;
        }
        const bool isMoveOver = longestMoveSeconds > 0 && elapsed - movedAt >= longestMoveSeconds && !IsOnAPad();
        if (isDown && !isMoveOver && !GameCamera().IsAway() && Stick().background->gameObject->ActiveInHierarchy()) {
            FingerMove(StickPush(PushFor(*goal, route.NextCorner(*goal, elapsed, stride))));
        } else if (std::exchange(isDown, false)) {
            FingerUp();
        } else if (CanSteer()) {
            // What is seen after the rest decides the move.
            if (beforeMove && !std::exchange(isRested, true)) {
                beforeMove();
                continue;
            }
            FingerDown(*ThumbRest());
            isDown = true;
            isRested = false;
            movedAt = elapsed;
        } else {
            if (whenCovered) whenCovered();
            Step();
        }
    }
    const Vec3 at = CurPlayer().transform->Position();
    Fail(Format("the player got to ({0}, {1}) but not to ({2}, {3}){4}", at.x, at.z, place.x, place.z,
                ThumbRest() ? "" : ": the joystick is covered"),
         where);
}

void GameDriver::SteerUntil(Vec3 place, const Condition& done, bool letGo, Where where) {
    const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.75f);
    if (EventSystem::PressTargetAt(thumb) != Stick().gameObject) Fail("the stick is out of reach", where);
    FingerDown(thumb);
    for (int frames = 0; !done(); ++frames) {
        if (frames >= 300) Fail("he did not get there", where);
        const Vec3 ahead = Euler(0, -GameCamera().GetRotation().y, 0) *
                           Normalized(WithY(place, 0) - WithY(CurPlayer().transform->Position(), 0));
        FingerMove(StickPush(Vec2(ahead.x, ahead.z) * Stick().background->Size() * 0.2f));
    }
    if (letGo) FingerUp();
}

void GameDriver::StandOn(const Target& target, Where where) {
    const Ref<GameObject> object = Resolve(target);
    if (!object) Fail("there is no " + target.path + " to stand on", where);
    const Ref<Collider> trigger = object->GetComponent<Collider>();
    WalkTo(trigger ? trigger->WorldBounds().Center() : object->transform->Position(), where);
}

bool GameDriver::CanSteer() { return !GameCamera().IsAway() && ThumbRest(); }

int GameDriver::Money() { return Game().Wallets().Money(); }

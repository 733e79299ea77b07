#include "world/player/camera/follow_camera.h"

#include <optional>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/kept_scale.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "features/staff/staff_manager.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/hud_clearance.h"
#include "world/player/cut_scenes/direction_manager.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"
#include "world/player/screen/world_cover.h"

namespace {

// How long the stick must have been let go for a visit to take off: one that flew while the player steered took the
// chef from under his thumb, and he walked on out of sight, or was stopped there, until the camera came back; and a
// thumb that lifts only to steer on at once would find him stopped for the whole visit.
constexpr double LET_GO_SECONDS = 0.5;

// The keys, also under a finger that rests on the stick, or a finger that has moved past a tap's slop, hold the stick:
// a tap on something in the world, which holds it too while it lasts, asks for what it opens at once.
bool IsSteered() {
    if (!Singletons::joystick() || !Stick().IsHeld()) return false;
    const std::optional<float> travel = Stick().FingerTravel();
    return !travel || *travel > EventSystem::DRAG_THRESHOLD || Stick().AreKeysSteeringUnderTheFinger();
}

// The share of the screen's shorter side that must show round a target, clear of the HUD, for the camera to count as
// showing it already.
constexpr float SHOWN_ROOM = 0.15f;
// The steps by which a visit gives up the room round the player, and round its target down to half of it, where they
// cannot both have all of it.
constexpr int ROOM_STEPS = 8;
// The steps by which a visit draws back to show the player beside what it visits, towards the usual size and then past
// it, as far as this share of it: the chef stands no less than about 50 px tall on a phone, as in a wide window.
constexpr int DRAWN_BACK_STEPS = 4;
constexpr float DRAWN_BACK_MOST = 1.4f;

Ref<Transform> PlayerTransform() {
    return Singletons::gameManager() && Game().curPlayer ? CurPlayer().transform : Ref<Transform>();
}

FocusInfo Completed(FocusInfo info, const Ref<Transform>& target) {
    info.targetTransform = target;
    if (SqrLength(info.targetOffset) < 1e-10f) info.targetOffset = FollowCamera::GetOriginOffsetPosition();
    if (info.size == 0) info.size = FollowCamera::GetOriginSize();
    return info;
}

FocusInfo ReturnAfter(const FocusInfo& last) {
    return Completed(
        {.goTime = last.backTime, .focusTime = 0, .goAction = last.backAction, .focusAction = last.completeAction},
        PlayerTransform());
}

// An office's panel closes only when the player walks off, so the camera must not wait for that while it holds them.
bool MustFreePlayer() { return Singletons::uiManager() && Hud().IsUpgradePanelOpen(); }

// Where the world shows between the top bar and the banner, clear of the screen's edges.
Rect OpenScreen() {
    const Vec2 screen = Screen::Size();
    const float margin = HudClearance::EDGE_MARGIN * HudClearance::Scale(screen);
    const Vec2 low(margin, std::max(margin, HudClearance::BannerLine(screen)));
    return Rect::FromMinMax(low, Vec2(screen.x - margin, HudClearance::TopBarLine(screen)));
}

// How far a visit's view must move on the screen, along one of its axes, for the two spans to lie within the open span
// from `low` to `high`, as little as that takes; none where they cannot both fit.
std::optional<float> FitBoth(float low, float high, Vec2 first, Vec2 second) {
    const float least = std::max(low - first.x, low - second.x), most = std::min(high - first.y, high - second.y);
    if (least > most) return std::nullopt;
    return std::clamp(0.f, least, most);
}

}  // namespace

void FollowCamera::Awake() {
    Singletons::followCamera() = this;
    myCamera->Set(transform);
}

void FollowCamera::Start() { StartRoutine(FocusDequeue()); }

// After everything has moved, so that the player never trembles on the screen.
void FollowCamera::LateUpdate() {
    if (IsSteered()) _steeredAt = Time::Now();
    // A visit that does not fly back leaves the camera on what it visited, as on a caller under his order's popup or a
    // courier in his scene, both of which let the chef walk on: it comes back to him as he does, not once he stops.
    if (IsSteered() && !Stick().IsClear() && isFollowingMode && following && !_isLerp && !FramesThePlayer() &&
        PlayerTransform())
        ComeBack();
    if (!_targetTransform && !_isLerp) _targetTransform = PlayerTransform();
    if (_targetTransform && (_isLerp || (isFollowingMode && following)))
        myCamera->MoveCamera(_targetTransform, _isLerp, FramesThePlayer());
}

void FollowCamera::Focus(const Ref<Transform>& target, FocusInfo info) {
    _waitFocusInfo.Enqueue(Completed(std::move(info), target));
}

void FollowCamera::ComeBack() {
    if (IsAway()) return Focus(PlayerTransform());
    if (!FramesThePlayer()) StartRoutine("ComeBack", IFocusOneWay(Completed({.focusTime = 0}, PlayerTransform()), 0));
}

void FollowCamera::Focus(const std::vector<Ref<Transform>>& targets, const FocusInfo& info) {
    for (const Ref<Transform>& target : targets) Focus(target, info);
}

void FollowCamera::FocusFirst(const Ref<Transform>& target, FocusInfo info) {
    _waitFocusInfo.EnqueueFront(Completed(std::move(info), target));
}

void FollowCamera::FocusFirst(const std::vector<Ref<Transform>>& targets, const FocusInfo& info) {
    for (const Ref<Transform>& target : targets) FocusFirst(target, info);
}

void FollowCamera::FocusByItself(const Ref<Transform>& target, FocusInfo info, std::function<bool()> stillMeant) {
    StartRoutine(WaitToFocusByItself(target, std::move(info), std::move(stillMeant)));
}

Routine FollowCamera::WaitToFocusByItself(Ref<Transform> target, FocusInfo info, std::function<bool()> stillMeant) {
    const auto isGone = [&] {
        return !target || !target->gameObject->ActiveInHierarchy() || (stillMeant && !stillMeant());
    };
    while (!isGone() && !PlayerAttention::MayOfferByItself()) co_await NextFrame();
    if (isGone()) co_return;
    PlayerAttention::OpensByItself(Format("a visit to {0}", target->gameObject->Name()));
    Focus(target, std::move(info));
}

bool FollowCamera::EnableFocus() const {
    return !_isLerp && !Singletons::directionManager()->IsDirecting() && !StaffManager::IsDrawDirecting() &&
           !IsWorldCovered();
}

bool FollowCamera::FramesThePlayer() const { return _targetTransform && _targetTransform == PlayerTransform(); }

void FollowCamera::SetTargetTransform(const Ref<Transform>& target) {
    if (target) _prevTransform = _targetTransform;
    _targetTransform = target ? target : _prevTransform;
}

void FollowCamera::Set(int rotationY) {
    if (!_targetTransform) _targetTransform = PlayerTransform();
    ChangeAngleY(static_cast<float>(rotationY));
    myCamera->Set(_targetTransform ? _targetTransform : transform);
}

void FollowCamera::MoveCamera() {
    if (_targetTransform) myCamera->MoveCamera(_targetTransform, false, FramesThePlayer());
}

Vec3 FollowCamera::TowardTheCamera(float metres) const {
    const Vec3 forward = Euler(myCamera->cameraAngle) * Vec::FORWARD;
    return -Normalized(Vec3(forward.x, 0, forward.z)) * metres;
}

Vec3 FollowCamera::GetCamPosForTargetFocus() const {
    const Ref<Transform> player = PlayerTransform();
    return player ? GetCamPosForTargetFocus(player->Position()) : transform->Position();
}

Vec2 FollowCamera::ChangeWorldToScreen(Vec3 position) const { return camera->WorldToScreenPoint(position); }

Routine FollowCamera::FocusDequeue() {
    while (true) {
        co_await WaitUntil([this] { return ExistWait() && CanTakeOff() && IsLetGo(); });
        co_await RunBatch();
        following = true;
    }
}

// The opening cut-scene has the camera to itself.
bool FollowCamera::CanTakeOff() const { return isFollowingMode && EnableFocus(); }

// The stick is looked at again here: one taken in this very frame is noted only after the visits have been let go.
bool FollowCamera::IsLetGo() const { return !IsSteered() && Time::Now() - _steeredAt >= LET_GO_SECONDS; }

bool FollowCamera::ShowsAlready(const FocusInfo& info, bool isAway) const {
    if (!(info.unlessShown || isAway) || !info.isBack || !info.targetTransform ||
        info.targetTransform == PlayerTransform() || info.towardTheCamera != 0 || info.size != GetOriginSize() ||
        myCamera->cameraSize != GetOriginSize() || info.targetOffset != GetOriginOffsetPosition())
        return false;
    const Vec2 screen = Screen::Size();
    const Vec2 at = camera->WorldToScreenPoint(info.targetTransform->Position());
    const float room = glm::min(screen.x, screen.y) * SHOWN_ROOM;
    return !HudClearance::UnderTheHud(at - room, at + room);
}

bool FollowCamera::IsInSight(const Ref<Transform>& player) const {
    if (!player) return false;
    const Rect figure = ClearOfThePlayer::FigureOnScreen(*camera, player->Position()), open = OpenScreen();
    return figure.x >= open.x && figure.y >= open.y && figure.Max().x <= open.Max().x && figure.Max().y <= open.Max().y;
}

bool FollowCamera::CanGoOn() const { return CanTakeOff() || (isFollowingMode && MustFreePlayer()); }

// Visits all that waits, or is queued meanwhile, before it flies back.
Routine FollowCamera::RunBatch() {
    FocusInfo info;
    float nextDelay = 0;
    Ref<Transform> visited;
    bool flown = false;
    _batchFrom = Time::Now();
    while (ExistWait()) {
        following = false;
        info = _waitFocusInfo.Dequeue();
        _mayBeCutShort = info.isBack && info.targetTransform != PlayerTransform();
        // Away already, the camera flies on only to what it does not show, unless the visit would bring the chef
        // back in sight: a level's claim that opened districts side by side beyond the next room visited each in
        // turn, a second apiece, far from him.
        const bool shown =
            ShowsAlready(info, flown) && (!flown || IsInSight(PlayerTransform()) || !InSightOfThePlayer(info).withHim);
        if (shown || IsCutShort(info)) {
            info.goAction();
            info.focusAction();
            info.completeAction();
        } else if (!visited || info.targetTransform != visited) {
            flown = true;
            visited = info.targetTransform;
            co_await IFocusOneWay(info, nextDelay);
            nextDelay = info.nextDelay;
        }
        if (ExistWait()) co_await WaitUntil([this] { return CanGoOn(); });
        if (MustFreePlayer()) break;
    }
    if (!info.isBack) co_return co_await NextFrame();
    // Nothing took the camera away: the actions of the flight back run where it stands.
    if (!flown) {
        info.backAction();
        info.completeAction();
        co_return;
    }
    if (!CanGoOn()) co_await WaitUntil([this] { return CanGoOn(); });
    co_await IFocusOneWay(ReturnAfter(info), 0);
}

FollowCamera::Sight FollowCamera::InSightOfThePlayer(const FocusInfo& info) const {
    const Ref<Transform> player = PlayerTransform();
    const Sight alone{Vec3(0), info.size, false};
    if (!player || !info.targetTransform || info.targetTransform == player || info.size > GetOriginSize()) return alone;
    // Drawn back as little as showing him beside it takes: first a closer look than the usual size, as far as that
    // size, then any visit, a little further. Drawn at the size that a level's new structure asks for, the visit to it
    // left the chef out of sight, and so did those to what a purchase opened in the next room of a long restaurant.
    const float widest = GetOriginSize() * DRAWN_BACK_MOST;
    for (int step = 0; step <= 2 * DRAWN_BACK_STEPS; ++step) {
        const float size = step <= DRAWN_BACK_STEPS
                               ? info.size + (GetOriginSize() - info.size) * static_cast<float>(step) / DRAWN_BACK_STEPS
                               : GetOriginSize() + (widest - GetOriginSize()) *
                                                       static_cast<float>(step - DRAWN_BACK_STEPS) / DRAWN_BACK_STEPS;
        if (step > 0 && step <= DRAWN_BACK_STEPS && info.size == GetOriginSize()) continue;
        if (const std::optional<Vec3> shift = InSightAt(info, size)) return {*shift, size, true};
    }
    // Where he cannot be shown beside it even so, the visit frames its target alone.
    return alone;
}

std::optional<Vec3> FollowCamera::InSightAt(const FocusInfo& info, float size) const {
    // The camera is orthographic and keeps its angle: where the visit puts things on the screen is where they show now,
    // drawn larger or smaller about the screen's middle and moved by as much as the rig moves across the view. A visit
    // is drawn unwidened.
    const Vec2 screen = Screen::Size(), middle = screen / 2.f;
    const float drawn = OrthographicHalfHeight(*camera);
    const float perMetre = screen.y / (2 * size * drawn / (camera->orthographicSize * camera->widening));
    const float scale = perMetre * 2 * drawn / screen.y;
    const Vec3 across = camera->transform->Right(), up = camera->transform->Up();
    // From the rig's offset as the visit sets it.
    const Vec3 offset = info.targetOffset + TowardTheCamera(info.towardTheCamera) - myCamera->cameraOffsetPosition;
    const Vec3 flight = myCamera->PoseFor(info.targetTransform->Position(), false) + offset - transform->Position();
    const Vec2 moved = -Vec2(glm::dot(flight, across), glm::dot(flight, up)) * perMetre;
    const auto there = [&](Vec2 now) { return middle + (now - middle) * scale + moved; };

    const Vec2 at = there(Vec2(camera->WorldToScreenPoint(info.targetTransform->Position())));
    const float room = glm::min(screen.x, screen.y) * SHOWN_ROOM;
    const Rect figure = ClearOfThePlayer::FigureOnScreen(*camera, PlayerTransform()->Position());
    const Rect open = OpenScreen();
    // Aimed a little further in, so that rounding leaves him inside.
    constexpr float INSIDE = 2;
    const Vec2 low = there(figure.Min()), high = there(figure.Max());
    // With `around` round him, the target keeps as much, or half its room where that is more.
    const auto kept = [&](float around) { return glm::max(around, room / 2); };
    // How far the view moves to show both so; none where they cannot both show so.
    const auto shiftWith = [&](float around) -> std::optional<Vec2> {
        const std::optional<float> x = FitBoth(open.x + INSIDE, open.Max().x - INSIDE,
                                               {at.x - kept(around), at.x + kept(around)},
                                               {low.x - around, high.x + around}),
                                   y = FitBoth(open.y + INSIDE, open.Max().y - INSIDE,
                                               {at.y - kept(around), at.y + kept(around)},
                                               {low.y - around, high.y + around});
        if (!x || !y) return std::nullopt;
        return Vec2(*x, *y);
    };
    // With as much room round him as round the target where both fit so, else as much as both fit with, clear of the
    // buttons where some of that room does: fitted as closely as he would go while the target kept all of its room,
    // the visit to what a purchase had built left him at the screen's foot over the banner, at its top beside the
    // counters, or at its side by the goal's button, where a player looking at the target hardly saw him.
    std::optional<Vec2> shift;
    for (int step = 0; step <= ROOM_STEPS; ++step) {
        const float around = room * static_cast<float>(ROOM_STEPS - step) / ROOM_STEPS;
        const std::optional<Vec2> tried = shiftWith(around);
        if (!tried) continue;
        if (!shift) shift = tried;
        if (!HudClearance::UnderTheHud(low + *tried, high + *tried, around)) {
            shift = tried;
            break;
        }
        // Moved on out from under them, as long as the target still shows with its room.
        const Vec2 out = *tried + HudClearance::ClearOfTheSideColumns(low + *tried - around, high + *tried + around);
        if (const Rect target = Rect::FromMinMax(at + out - kept(around), at + out + kept(around));
            !HudClearance::UnderTheHud(low + out, high + out, around) && target.x >= open.x &&
            target.Max().x <= open.Max().x && target.y >= open.y && target.Max().y <= open.Max().y) {
            shift = out;
            break;
        }
    }
    if (!shift) return std::nullopt;
    return -(across * shift->x + up * shift->y) / perMetre;
}

Routine FollowCamera::IFocusOneWay(FocusInfo info, float nextDelay) {
    if (nextDelay > 0) co_await WaitForSeconds(nextDelay);
    if (Game().isLoading) co_return;
    if (info.delay > 0) co_await WaitForSeconds(info.delay);

    _isLerp = true;
    myCamera->BeginFlight(info.goTime);
    if (info.targetTransform) SetTargetTransform(info.targetTransform);
    ChangeOffsetPosition(info.targetOffset + TowardTheCamera(info.towardTheCamera));
    const Sight sight = InSightOfThePlayer(info);
    ChangeSize(sight.size);
    ChangeOffsetPosition(GetOffsetPosition() + sight.shift);
    info.goAction();
    co_await WaitForSeconds(info.goTime);
    info.focusAction();
    const double heldFrom = Time::Now();
    co_await WaitUntil([&] { return Time::Now() - heldFrom >= info.focusTime || IsCutShort(info); });
    info.completeAction();
    _isLerp = false;
}

// A player who steers while the camera is away on what the game shows by itself wants to walk on: the camera comes
// back to him.
bool FollowCamera::IsCutShort(const FocusInfo& info) const {
    return info.isBack && info.targetTransform != PlayerTransform() && IsSteeredSinceTheBatch();
}

bool FollowCamera::IsSteeredSinceTheBatch() const { return _steeredAt >= _batchFrom && !MustFreePlayer(); }

// He walks on as the camera comes back, on its way out, at its target or on the flight back: one held still until it
// had landed lost the first second of every walk that a visit met. Nor does a flight to him hold him, as after a
// screen that had the camera elsewhere: it follows him wherever he goes.
bool FollowCamera::HoldsThePlayer() const {
    const bool isComingToHim = _isLerp && _targetTransform && _targetTransform == PlayerTransform();
    return IsAway() && !isComingToHim && !(_mayBeCutShort && IsSteeredSinceTheBatch());
}

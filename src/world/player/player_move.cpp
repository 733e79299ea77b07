#include "world/player/player_move.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "features/staff/staff_manager.h"
#include "framework/motion/anim_hash.h"
#include "game/stage/stage.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/cafe_opening.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"

namespace {

constexpr float IDLE_STICK_SQUARED = 0.01f;
// A push just past the idle zone walks at this share of the full pace, and one of this share of the stick's reach at
// the full pace. A pace that only followed the push walked a thumb's small drag so slowly that its step could not be
// seen, and the player who dragged further to see one went too far.
constexpr float LEAST_PACE = 0.5f, FULL_PACE_PUSH = 0.6f;

// For this long from where a finger lands, and until it has gone no further out for a little less, the player walks no
// further on the screen than it has moved: at the stick's pace alone a short drag of a quarter of a second carried him
// three times as far as the finger went on foot, and further on the scooter or under a speed boost; and timed from the
// landing alone, a thumb that slid out over a third of a second and rested a few tenths before it lifted walked him on
// to twice as far as it went. Then the stick's pace takes over, from where he stands; but for a push within this share
// of the stick's reach, a short step, only once it has been held this long. A thumb that makes a short step rests a
// moment before it lifts, and at the stick's pace a drag of 28 px that rested for most of a second walked him 100 px on
// foot and 230 px on the scooter under a speed boost.
constexpr float FOLLOWS_THE_FINGER_SECONDS = 0.5f;
constexpr float SHORT_PUSH = 0.4f, FOLLOWS_A_SHORT_PUSH_SECONDS = 1.2f;
// How long the finger must have gone no further out, and a finger that creeps out by less than this share of the
// screen's shorter side rests all the same, as a thumb held still does.
constexpr float RESTS_SECONDS = 0.45f, REST_SLOP = 0.01f;
// A finger that goes on creeping out never rests, and the stick takes over from its lead this long after it would
// have for a thumb held still: a drag that crept out over two and a half seconds to 94 px walked him only those
// 94 px, a crawl, where a player holding the stick out expects him to walk on.
constexpr float CREEPS_ON_SECONDS = 0.3f;

// Setting off from a stand on the keys, the player steps the way that they push while he turns to it, the slower the
// further he faces away from it, until he faces it within this angle. Walking along his facing as he turned, a short
// tap a right angle or more from where he faced carried him half as far aside as on, and in a wide window five short
// holds left him beside a pad, below it and at its corners before one stopped on it. A finger leads him as far as it
// has moved on the screen, which a player watches as he drags, and corrects.
constexpr float SET_OFF_DEGREES = 15;

// The stick walks him at his pace on foot for as long as a tap lasts, and takes up the pace of a speed boost or of a
// ride under him over a moment after that: on the keys from when they are pressed, on a finger from when the stick
// takes over from its lead. At a boost's full pace a tap of a quarter of a second carried him one and a half metres,
// and three on the scooter under a boost, past the till or the counter that he was tapped to; and a short drag that
// rested a moment before it lifted crossed half the screen on the scooter under a boost.
constexpr float TAP_SECONDS = 0.35f, TAKES_UP_THE_PACE_SECONDS = 0.4f;

// The stick's change that renews the lean, and the top item's lean at full stick.
constexpr float BEND_MAGNITUDE_RETRIGGER_THRESHOLD = 0.1f, BEND_MAX_ANGLE = 3;
constexpr float BEND_DURATION = 0.1f, BEND_RESTORE_DURATION = 0.5f;
constexpr float BEND_RESTORE_ELASTIC_AMPLITUDE = 1.1f, BEND_RESTORE_ELASTIC_PERIOD = 0.4f;

float PaceAt(float push) {
    const float idle = std::sqrt(IDLE_STICK_SQUARED);
    return Lerp(LEAST_PACE, 1.f, Clamp01((push - idle) / (FULL_PACE_PUSH - idle)));
}

bool IsStickPushed() {
    return Singletons::joystick() && SqrLength(Stick().Direction()) > IDLE_STICK_SQUARED && !CafeOpening::IsPlaying();
}

// How far the finger that steers has gone from where it landed; none while the keys steer, also under a finger that
// rests on the stick.
std::optional<float> SteeringFingersTravel() {
    if (!Singletons::joystick() || Stick().AreKeysSteeringUnderTheFinger()) return std::nullopt;
    return Stick().FingerTravel();
}

Vec2 OnTheScreen(Vec3 point) { return Vec2(GameCamera().camera->WorldToScreenPoint(point)); }

}  // namespace

// How far along `way` the player may walk in this step while the finger leads him: as far as keeps him within its
// travel, on the screen, of where he stood as it landed.
std::optional<float> PlayerMove::FingersLead(Vec3 way) const {
    const std::optional<float> travel = SteeringFingersTravel();
    if (!travel || _hasStickTakenOver) return std::nullopt;
    const Vec2 at = OnTheScreen(transform->Position()), from = at - OnTheScreen(_dragStart);
    const Vec2 perMetre = OnTheScreen(transform->Position() + way) - at;
    // Where |from + perMetre t| reaches the travel, going on.
    const float a = glm::dot(perMetre, perMetre), b = glm::dot(from, perMetre),
                c = glm::dot(from, from) - *travel * *travel;
    const float square = b * b - a * c;
    if (a <= 0) return std::nullopt;
    if (square < 0) return 0.f;
    return std::max(0.f, (std::sqrt(square) - b) / a);
}

void PlayerMove::FixedUpdate() { _hasJustWalked = std::exchange(_hasWalkedSinceFixedStep, false); }

void PlayerMove::Update() {
    if (player->forceMove) return;
    joystickVector = moveVector = Vec::ZERO;
    const std::optional<float> fingersTravel = SteeringFingersTravel();
    const bool isFingerDown = fingersTravel.has_value();
    _dragSeconds = isFingerDown ? _dragSeconds + Time::SmoothDelta() : 0;
    const float travel = fingersTravel.value_or(0);
    const bool hasGoneFurther = travel > _restTravel + REST_SLOP * std::min(Screen::Size().x, Screen::Size().y);
    _restSeconds = isFingerDown && !hasGoneFurther ? _restSeconds + Time::SmoothDelta() : 0;
    if (!isFingerDown || hasGoneFurther) _restTravel = travel;
    if (!isFingerDown) _dragStart = transform->Position();
    // Once the stick has taken over it keeps the lead for the rest of the drag, though the push may fall short again.
    const bool isShortPush = isFingerDown && Length(Stick().Direction()) <= SHORT_PUSH;
    const float leads = isShortPush ? FOLLOWS_A_SHORT_PUSH_SECONDS : FOLLOWS_THE_FINGER_SECONDS;
    _hasStickTakenOver =
        isFingerDown && (_hasStickTakenOver || (_dragSeconds >= leads && _restSeconds >= RESTS_SECONDS) ||
                         _dragSeconds >= leads + CREEPS_ON_SECONDS);
    const bool isPushed = IsStickPushed();
    _paceSeconds = isPushed && (!isFingerDown || _hasStickTakenOver) ? _paceSeconds + Time::SmoothDelta() : 0;
    if (!isPushed) _unwalkedSeconds = 0;
    isPushed ? Steer() : Halt();

    const Quat upright = LookRotation(WithY(transform->Forward(), 0));
    transform->SetRotation(Slerp(transform->Rotation(), upright, Time::SmoothDelta() * rotateSpeed));
}

void PlayerMove::Steer() {
    Tweens::Kill(transform);
    joystickVector = {Stick().Horizontal(), 0, Stick().Vertical()};
    if (Game().isLoading) return;
    // A draw's show has the screen: a key held from before it walks him only once it has gone, or stands aside.
    if (GameCamera().HoldsThePlayer() || StaffManager::DrawHoldsThePlayer()) return Halt();

    moveVector = Euler(0, GameCamera().GetRotation().y, 0) * joystickVector;
    Animator& animator = *player->thisAnimator;
    const bool wasMoving = animator.GetBool(AnimHash::Segway) || animator.GetBool(AnimHash::Run);
    animator.SetBool(player->onSegway ? AnimHash::Segway : AnimHash::Run, true);
    Move(wasMoving);
}

void PlayerMove::Halt() {
    Animator& animator = *player->thisAnimator;
    if (!animator.GetBool(AnimHash::Run) && !animator.GetBool(AnimHash::Segway)) return;
    animator.SetBool(AnimHash::Run, false);
    animator.SetBool(AnimHash::Segway, false);
    _coStopItemMove.Stop();
    _coStopItemMove = StartRoutine(GetItemsMoveStop());
}

// The player always walks the way that they face, and so curves towards the stick.
void PlayerMove::Move(bool wasMoving) {
    NavMeshAgent& agent = *player->thisAgent;
    if (!agent.IsEnabled()) return;
    if (!agent.IsOnNavMesh()) return ReturnToWalkableGround();

    // Pushed square into a counter or a wall, the player turns aslant along it, as they would at a single key. A single
    // key pushes at half a right angle into a counter, since the camera stands so to the walls: at its end he keeps to
    // the side that he stands on, as a player holding one key expects, not round the end into the line. A drag points
    // where the player means to go: pushed into a counter's side, he goes round to the far side by the shorter way.
    const float seconds = Time::SmoothDelta(), magnitude = Length(joystickVector);
    const bool isByKeys = !SteeringFingersTravel();
    const Vec3 heading = agent.SteeringWay(moveVector, transform->Forward(),
                                           isByKeys ? WalkMesh::AtSides::KeepToOne : WalkMesh::AtSides::GoRound);
    transform->SetRotation(Slerp(transform->Rotation(), LookRotation(heading), Clamp01(seconds * rotateSpeed)));
    // The smoothed frame keeps his walk even when frames come unevenly, but he walks no longer than the stick has been
    // pushed in the game's time: a tap just after a slow frame, which the smoothed frame remembers for a dozen frames
    // more, stepped twice as far as it lasted.
    _unwalkedSeconds += Time::Delta();
    const float walks = std::min(seconds, _unwalkedSeconds);
    _unwalkedSeconds -= walks;
    float stride = Speed() * PaceAt(magnitude) * walks;
    const Vec3 steered = Normalized(WithY(heading, 0));
    const float facing = glm::dot(transform->Forward(), steered);
    _isSettingOff = isByKeys && (_isSettingOff || !wasMoving) && facing < std::cos(glm::radians(SET_OFF_DEGREES));
    if (_isSettingOff) stride *= std::max(0.f, facing);
    const Vec3 way = _isSettingOff ? steered : transform->Forward();
    // In the first moments of a drag he keeps up with the finger, at up to the full pace, however far it has gone: at a
    // light push's pace he fell behind a thumb's quick short step and stopped short of where it went as it lifted, the
    // more so up and down the screen, where a stride covers less of it, and a drag a little past a short step took him
    // less far than the short step. Drags that came towards a till's mark or a pad stopped just short of it.
    if (const std::optional<float> lead = FingersLead(way))
        stride = std::min(_dragSeconds < FOLLOWS_THE_FINGER_SECONDS ? player->MoveSpeed() * walks : stride, *lead);
    nextVector = way * stride;
    agent.Move(nextVector);
    _hasWalkedSinceFixedStep = true;

    const bool isSameLean = std::abs(magnitude - _lastBendMagnitude) < BEND_MAGNITUDE_RETRIGGER_THRESHOLD;
    if (wasMoving && isSameLean && player->ItemCount() == _lastItemCount) return;
    _coStopItemMove.Stop();
    GetItemsMove(magnitude);
    _lastBendMagnitude = magnitude;
    _lastItemCount = player->ItemCount();
}

float PlayerMove::Speed() const {
    const float full = player->MoveSpeed();
    const float taken = Clamp01((_paceSeconds - TAP_SECONDS) / TAKES_UP_THE_PACE_SECONDS);
    return Lerp(std::min(player->FootSpeed(), full), full, taken);
}

void PlayerMove::ReturnToWalkableGround() {
    player->thisAgent->SetEnabled(false);
    const std::optional<Vec3> edge = NavMesh::FindClosestEdge(transform->Position());
    transform->SetPosition(edge.value_or(Game().curStage->firstPosition));
    if (!edge) transform->SetEulerAngles({0, 180, 0});
    GameCamera().MoveCamera();
    player->thisAgent->SetEnabled(true);
}

void PlayerMove::GetItemsMove(float magnitude) {
    player->isStackItemsMove = true;
    int height = 0;
    for (const Ref<Item>& item : player->getItems) {
        // The drawn column bends as a whole: its top leans the most, however many more he carries past it.
        const int shown = std::min(player->ItemCount(), player->ShownCarried(*item));
        const float angle =
            magnitude * BEND_MAX_ANGLE * static_cast<float>(std::min(++height, shown)) / static_cast<float>(shown);
        Tweens::Kill(item->transform);
        Tweens::LocalRotate(item->transform, Vec3(-angle, 0, 0), BEND_DURATION);
        // One drawn at no size stands past the height that the stack is drawn to.
        if (item->transform->LocalScale() != Vec3(0)) item->transform->SetLocalScale(1);
    }
}

Routine PlayerMove::GetItemsMoveStop() {
    const Easing spring(Ease::OutElastic, BEND_RESTORE_ELASTIC_AMPLITUDE, BEND_RESTORE_ELASTIC_PERIOD);
    for (const Ref<Item>& item : player->getItems) {
        Tweens::Kill(item->transform);
        Tweens::LocalRotate(item->transform, Vec::ZERO, BEND_RESTORE_DURATION).Eased(spring);
    }
    co_await NextFrame();
    player->isStackItemsMove = false;
}

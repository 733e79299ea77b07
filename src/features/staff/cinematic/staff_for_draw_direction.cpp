/*
 * Takes one actor through its entrance in the draw: Set dresses it and puts it back at its start,
 * Enter shows it and starts the walk, and Goal stands it on its spot. Enter relies on the path,
 * grade and spot that Set stored. Go sends the ordinary grades along the whole path in one tween,
 * and the high grades through a sequence with stops. Each route ends in Goal, as does a skip, so
 * Goal is the one place that marks the arrival.
 */
#include "features/staff/cinematic/staff_for_draw_direction.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "features/staff/cinematic/draw_objects.h"
#include "features/staff/collection/staff_skin.h"

namespace {

// SHORT_POSE is a bool, IS_MAIN and GRADE are floats, and the rest are triggers.
constexpr AnimId INIT = "Init", GOAL = "Goal", WALK = "Walk", SKIP = "Skip", POSE = "Pose", SHORT_POSE = "ShortPose";
constexpr AnimId LEFT_CLAP = "LeftClap", RIGHT_CLAP = "RightClap", IS_MAIN = "IsMain", GRADE = "Grade";
constexpr float TURN_TIME = 0.1f;
// Everyone arrives facing the camera.
constexpr Vec3 FACING_FRONT{0, 180, 0};

float GradeValue(EStaffGradeType grade) {
    return grade == EStaffGradeType::Legend ? 1.f : grade == EStaffGradeType::Epic ? 0.5f : 0.f;
}

// Legs shorter than a thousandth of a unit add nothing. From the origin by (3, 0, 0) to (3, 0, 4)
// gives 3 + 4 = 7, which at a speed of 5 takes 1.4 seconds.
float RoadLength(Vec3 from, const std::vector<Vec3>& road) {
    float length = 0;
    for (const Vec3& point : road) {
        const Vec3 step = point - from;
        if (glm::dot(step, step) >= StaffForDrawDirection::EPSILON_SQR) length += glm::length(step);
        from = point;
    }
    return length;
}

}  // namespace

void StaffForDrawDirectionSignal::Awake() {
    if (!animator) return;
    animator->OnSignal("OnEndEnter", this, [this] { OnEndEnter(); });
    animator->OnSignal("OnPlayFx", this, [this] { OnPlayFx(); });
}

// Runs once, in the first Set, before that call moves the actor: later Sets bring it back to the
// place saved here, and the effect's listener is added a single time.
void StaffForDrawDirection::Init() {
    _isInit = true;
    _startPosition = transform->Position();
    _startRotation = transform->LocalRotation();
    signal->PlayFx.Add(this, &StaffForDrawDirection::OnPlayFx);
    if (legendFx) legendFx->Stop();
}

void StaffForDrawDirection::Set(EStaffGradeType grade, bool isMain, int staffId, std::vector<Vec3> path,
                                Vec3 selfPosition) {
    if (!_isInit) Init();
    if (!staff || !animator) return;
    staff->Change(std::max(staffId, 0));
    const bool active = gameObject->ActiveInHierarchy();
    if (active) {
        // A trigger left over from the last draw could otherwise still fire after Init.
        for (const AnimId trigger : {INIT, GOAL, WALK, SKIP, POSE, LEFT_CLAP, RIGHT_CLAP})
            animator->ResetTrigger(trigger);
        animator->SetBool(SHORT_POSE, false);
    }
    // Running tweens have to stop first, or they would pull the actor away from its start again.
    Tweens::Kill(transform);
    _sequence.Kill();
    transform->SetPosition(_startPosition);
    transform->SetLocalRotation(_startRotation);
    _grade = grade;
    _path = std::move(path);
    _selfPosition = selfPosition;
    _isMain = isMain;
    _isGoMove = _isArriveAtGoal = false;
    if (active) {
        animator->SetTrigger(INIT);
        animator->SetFloat(IS_MAIN, isMain ? 1.f : 0.f);
    }
    if (balloon) balloon->SetActive(false);
    if (legendFx) legendFx->Stop();
}

void StaffForDrawDirection::Enter(bool isMain) {
    if (!animator) return;
    Active();
    _isMain = isMain;
    animator->SetFloat(IS_MAIN, isMain ? 1.f : 0.f);
    animator->SetFloat(GRADE, GradeValue(_grade));
    Go();
}

// Measures from where the actor stands at the call. A sequence is built before it plays, so this
// fits only its first leg; the later legs in Go measure between their own points.
float StaffForDrawDirection::TimeTo(Vec3 point) const {
    const Vec3 step = point - transform->Position();
    return glm::dot(step, step) < EPSILON_SQR ? 0 : glm::length(step) / MOVE_SPEED;
}

void StaffForDrawDirection::WalkTo(Vec3 point) {
    _sequence = _sequence.Then(Tweens::Move(transform, point, TimeTo(point)).Linear());
}

void StaffForDrawDirection::Go() {
    _isGoMove = true;
    if (_path.empty()) return Goal();
    if (!IsHighGrade(_grade)) {
        animator->SetTrigger(WALK);
        const float seconds = RoadLength(transform->Position(), _path) / MOVE_SPEED;
        Vec3 last = transform->Position();
        // Looks a little ahead along the way it walks.
        Tweens::Path(transform, _path, seconds)
            .Linear()
            .OnUpdate(this,
                      [this, last]() mutable {
                          const Vec3 step = transform->Position() - last;
                          // A frame without movement gives no direction, so the facing stays.
                          if (glm::dot(step, step) > EPSILON_SQR) transform->LookAt(transform->Position() + step);
                          last = transform->Position();
                      })
            .OnComplete(this, [this] { Goal(); });
        return;
    }

    // The high grades use only the two ends of the path.
    const Vec3 turn = _path.front(), centre = _path.back();
    const bool isLegend = _grade == EStaffGradeType::Legend;
    _sequence = Tweens::Sequence(this);
    if (isLegend) {
        transform->SetPosition(turn);
    } else {
        animator->SetTrigger(WALK);
        _sequence = _sequence.Then(Tweens::Move(transform, turn, TimeTo(turn)).Linear()).Call(this, [this] {
            animator->SetTrigger(INIT);
        });
    }
    const Vec3 towards{centre.x, turn.y, centre.z};
    // With 10 units to the centre, a legend turns at once, waits 1 second and walks 2; an epic
    // turns for 0.1, waits 0.25 and walks the same 2.
    _sequence = _sequence.Then(Tweens::LookAt(transform, towards, isLegend ? 0 : TURN_TIME))
                    .Wait(isLegend ? CARPET_TIME : EPIC_CARPET_TIME)
                    .Call(this, [this] { animator->SetTrigger(WALK); })
                    .Then(Tweens::Move(transform, centre, glm::length(centre - turn) / MOVE_SPEED).Linear());
    if (_isMain) {
        _sequence = _sequence.Call(this, [this] { Goal(); });
        return;
    }
    const Vec3 spot{_selfPosition.x, centre.y, _selfPosition.z};
    _sequence = _sequence.Call(this, [this] { animator->SetBool(SHORT_POSE, true); })
                    .Wait(SHORT_POSE_TIME)
                    .Call(this, [this] { animator->SetBool(SHORT_POSE, false); })
                    .Then(Tweens::Move(transform, spot, glm::length(spot - centre) / MOVE_SPEED).Linear())
                    .With(Tweens::LookAt(transform, Vec3(_selfPosition.x, centre.y, 0), TURN_TIME))
                    .Then(Tweens::Rotate(transform, FACING_FRONT, TURN_TIME))
                    .Call(this, [this] { Goal(); });
}

void StaffForDrawDirection::Goal() {
    Active();
    Tweens::Kill(transform);
    // Height stays as it is; only x and z come from the spot. Setting place and facing outright
    // makes a skip end where the walk would.
    transform->SetPosition({_selfPosition.x, transform->Position().y, _selfPosition.z});
    transform->SetEulerAngles(FACING_FRONT);
    _sequence.Kill();
    if (balloon) balloon->SetActive(_isMain);
    animator->SetFloat(IS_MAIN, _isMain ? 1.f : 0.f);
    animator->SetTrigger(GOAL);
    _isArriveAtGoal = true;
}

void StaffForDrawDirection::OnSkip() {
    // An actor that has arrived is left alone, so its goal clip isn't triggered again.
    if (_isArriveAtGoal || !animator) return;
    animator->ResetTrigger(LEFT_CLAP);
    animator->ResetTrigger(RIGHT_CLAP);
    Goal();
    animator->SetTrigger(SKIP);
}

void StaffForDrawDirection::PlayClap(int index) {
    if (animator) animator->SetTrigger(index % 2 == 0 ? LEFT_CLAP : RIGHT_CLAP);
}

void StaffForDrawDirection::OnPlayFx() {
    if (legendFx && !legendFx->IsEmitting()) legendFx->Play();
}

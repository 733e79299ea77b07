#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "statics/vocabulary/staff_types.h"

class Animator;
class ParticleSystem;
class StaffSkin;

// Hears an actor's clips.
class StaffForDrawDirectionSignal : public Component {
public:
    Ref<Animator> animator;
    Event<> EnterAndAction, PlayFx;

    void Awake() override;
    void OnEndEnter() { EnterAndAction.Raise(); }
    void OnPlayFx() { PlayFx.Raise(); }
};

// One of the staff in the draw's set: dressed as a drawn staff, it walks in along the road, poses and takes its spot.
// The higher grades make an entrance of it.
class StaffForDrawDirection : public Component {
public:
    static constexpr float EPSILON_SQR = 0.000001f, MOVE_SPEED = 5, CARPET_TIME = 1, EPIC_CARPET_TIME = 0.25f,
                           SHORT_POSE_TIME = 1.333f;

    Ref<StaffSkin> staff;
    Ref<StaffForDrawDirectionSignal> signal;
    Ref<Animator> animator;
    Ref<GameObject> balloon;
    Ref<ParticleSystem> legendFx;
    LINKS(staff, signal, animator)

    bool IsGoMove() const { return _isGoMove; }
    bool IsArriveAtGoal() const { return _isArriveAtGoal; }

    void Set(EStaffGradeType grade, bool isMain, int staffId, std::vector<Vec3> path, Vec3 selfPosition);
    void Enter(bool isMain);
    void Go();
    void Goal();
    void OnSkip();
    void PlayClap(int index);
    void Active() { gameObject->SetActive(true); }
    void InActive() { gameObject->SetActive(false); }
    void OnPlayFx();

private:
    void Init();
    void WalkTo(Vec3 point);
    float TimeTo(Vec3 point) const;

    Quat _startRotation{};
    Vec3 _startPosition{0}, _selfPosition{0};
    std::vector<Vec3> _path;
    bool _isGoMove = false, _isArriveAtGoal = false, _isMain = true, _isInit = false;
    EStaffGradeType _grade = EStaffGradeType::Normal;
    TweenSequence _sequence;
};

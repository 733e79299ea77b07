#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "statics/vocabulary/staff_types.h"

class CamObject;
class CarpetObject;
class DoorObject;
class DrawRoad;
class FileObject;
class LightObject;
class MirrorBallObject;
class ParticleSystem;
class StaffForDrawDirection;

// Runs the draw's set for one list of drawn staff: resets it, plays its part of each step, brings the staff in one
// after another, and puts everything in its final place when the show settles or is skipped.
class DrawDirectionObjectController : public Component {
public:
    Ref<StaffForDrawDirection> mainStaff;
    std::vector<Ref<StaffForDrawDirection>> subStaffs;
    Ref<FileObject> fileObject;
    Ref<CamObject> camObject;
    Ref<DoorObject> doorObject;
    Ref<CarpetObject> carpet;
    Ref<LightObject> light;
    Ref<MirrorBallObject> mirrorBall;
    Ref<ParticleSystem> confetti, confettiExplosion;
    Ref<DrawRoad> road;
    LINKS(mainStaff, subStaffs, road)

    // Raised when the file is ready, which starts the second step.
    Event<> ReadyEvent;

    void Init();
    void Set(const std::vector<int>& sortedNewDrawStaffIds);
    void FirstDirection();
    void SecondDirection();
    // `fileOpenAfterAction` once every staff has arrived, `complete` half a second later.
    void ThirdDirection(Callback<> fileOpenAfterAction, Callback<> complete);
    void EnterFlow(Callback<> fileOpenAfterAction, Callback<> complete);
    void Skip();

    bool IsSkipped() const { return _isSkip; }
    int DrawCount() const { return _drawCount; }

private:
    static constexpr float SETTLE_TIME = 0.5f, ARRIVAL_PITCH_STEP = 0.08f;

    void SetStaffs();
    Ref<StaffForDrawDirection> ActorOf(int index) const;
    Routine IEnterFlow(Callback<> fileOpenAfterAction, Callback<> complete);
    void PlayReverse(EStaffGradeType grade);
    void ClapOtherStaff(int appearIndex);
    void OnConfettiEvent();
    void StopConfetti();

    RoutineHandle _enterFlow;
    std::vector<int> _sortedNewDrawStaffIds;
    int _drawCount = 0;
    bool _isSkip = false;
};

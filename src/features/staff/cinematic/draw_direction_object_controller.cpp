/*
 * Runs one draw on the set, from a list of staff ids to the last arrival. Set copies the list and
 * puts actors and objects back to their start; the first two steps pass to the file and the camera
 * rig, and the third also starts a coroutine that brings the actors in one by one. That coroutine
 * paces itself on the IsOpen flags of the door and the carpet and on the progress of each actor.
 * Skip stops it and sends actors and objects to their end state, and _isSkip then keeps the third
 * step from starting until the next Set.
 */
#include "features/staff/cinematic/draw_direction_object_controller.h"

#include "engine/render/particle_system.h"
#include "features/staff/cinematic/draw_objects.h"
#include "features/staff/cinematic/staff_for_draw_direction.h"
#include "features/staff/draw/draw_service.h"
#include "ui/kit/audio/sound_manager.h"

namespace {

// Each set object once, in the order in which they follow a step.
template <class Each>
void ForEachObject(DrawDirectionObjectController& set, Each each) {
    // The light is not among these: Set and Skip call it on its own. Any of the five may be
    // unassigned and is then passed over.
    if (set.camObject) each(static_cast<IDrawObject&>(*set.camObject));
    if (set.fileObject) each(static_cast<IDrawObject&>(*set.fileObject));
    if (set.doorObject) each(static_cast<IDrawObject&>(*set.doorObject));
    if (set.mirrorBall) each(static_cast<IDrawObject&>(*set.mirrorBall));
    if (set.carpet) each(static_cast<IDrawObject&>(*set.carpet));
}

}  // namespace

void DrawDirectionObjectController::Init() {
    _sortedNewDrawStaffIds.reserve(5);
    if (camObject) camObject->Init();
    // The file's event is passed on through this class's own, so that a listener needs to know
    // only the controller.
    if (fileObject) fileObject->ReadyEvent.Add(this, [this] { ReadyEvent.Raise(); });
    if (doorObject) doorObject->ConfettiEvent.Add(this, &DrawDirectionObjectController::OnConfettiEvent);
    if (light) light->isInit = true;
}

void DrawDirectionObjectController::Set(const std::vector<int>& sortedNewDrawStaffIds) {
    _isSkip = false;
    // A copy of our own: the caller may hand the same list again for a replay.
    _sortedNewDrawStaffIds.clear();
    _sortedNewDrawStaffIds.insert(_sortedNewDrawStaffIds.end(), sortedNewDrawStaffIds.begin(),
                                  sortedNewDrawStaffIds.end());
    _drawCount = std::ssize(_sortedNewDrawStaffIds);
    // The main staff comes last in the list, so back() gives the grade that the objects keep for a
    // skip. An empty list has no back() and counts as Normal.
    const EStaffGradeType grade =
        _sortedNewDrawStaffIds.empty() ? EStaffGradeType::Normal : DrawHelper::GetGrade(_sortedNewDrawStaffIds.back());
    SetStaffs();
    StopConfetti();
    ForEachObject(*this, [&](IDrawObject& object) { object.Set(_sortedNewDrawStaffIds, grade); });
    if (light) light->Set(_sortedNewDrawStaffIds, grade);
}

// The last index belongs to mainStaff, the others to subStaffs by position. In a draw of five, 0
// to 3 are subs and 4 is the main one; in a draw of one, index 0 is already the main one. at()
// throws if the scene has fewer subs than the draw needs.
Ref<StaffForDrawDirection> DrawDirectionObjectController::ActorOf(int index) const {
    return index == _drawCount - 1 ? mainStaff : subStaffs.at(index);
}

void DrawDirectionObjectController::SetStaffs() {
    if (_sortedNewDrawStaffIds.empty()) return;
    if (!mainStaff) return DebugLogger::LogError("_mainStaff is null");
    if (subStaffs.empty()) return DebugLogger::LogError("_subStaffs is null or count is 0");
    const int n = _drawCount;
    for (int i = 0; i < n; ++i) {
        const int id = _sortedNewDrawStaffIds[i];
        const EStaffGradeType grade = DrawHelper::GetGrade(id);
        const bool isMain = i == n - 1;
        // The place to stand is handed over apart from the road, because a high-grade sub walks
        // the main road and yet has a place of its own in the row.
        const Vec3 spot = isMain ? road->GetMainPosition() : road->GetSelfPosition(n, i);
        ActorOf(i)->Set(grade, isMain, id, road->GetRoad(n, i, grade), spot);
    }
    // All actors are put away after the setup, including subs that this draw doesn't use, so none
    // is left standing from an earlier, larger draw.
    mainStaff->InActive();
    for (const Ref<StaffForDrawDirection>& actor : subStaffs) actor->InActive();
}

void DrawDirectionObjectController::FirstDirection() {
    if (fileObject) fileObject->ExecuteFirstAction(_drawCount);
    if (camObject) camObject->ExecuteFirstAction(_drawCount);
}

void DrawDirectionObjectController::SecondDirection() {
    if (fileObject) fileObject->ExecuteSecondAction(_drawCount);
    if (camObject) camObject->ExecuteSecondAction(_drawCount);
}

// Does nothing after a skip, so a step that comes late can't start the entrances over the final
// picture. Neither callback is called in that case.
void DrawDirectionObjectController::ThirdDirection(Callback<> fileOpenAfterAction, Callback<> complete) {
    if (_isSkip) return;
    if (fileObject) fileObject->ExecuteThirdAction(_drawCount, EStaffGradeType::None);
    if (light) light->ExecuteThirdAction(_drawCount, EStaffGradeType::None);
    EnterFlow(std::move(fileOpenAfterAction), std::move(complete));
}

void DrawDirectionObjectController::EnterFlow(Callback<> fileOpenAfterAction, Callback<> complete) {
    if (_isSkip) return;
    // At most one entrance flow may run: two would move the same actors and call the callbacks
    // twice.
    _enterFlow.Stop();
    _enterFlow = StartRoutine(IEnterFlow(std::move(fileOpenAfterAction), std::move(complete)));
}

Routine DrawDirectionObjectController::IEnterFlow(Callback<> fileOpenAfterAction, Callback<> complete) {
    EStaffGradeType previousHigh = EStaffGradeType::Normal;
    const int n = _drawCount;
    for (int i = 0; i < n; ++i) {
        const EStaffGradeType grade = DrawHelper::GetGrade(_sortedNewDrawStaffIds.at(i));
        // The first to enter finds the set as Set left it, so only later high grades clear it.
        // With Normal, Epic, Legend, the Epic finds no carpet to wait for and the door isn't shut
        // for it. For the Legend, the Epic's carpet is taken up, then the door is shut, each with
        // a wait, so that the door opens anew with the Legend's grade.
        if (IsHighGrade(grade) && i > 0) {
            PlayReverse(previousHigh);
            previousHigh = grade;
            if (carpet) co_await WaitWhile([this] { return carpet->IsOpen; });
            if (grade == EStaffGradeType::Legend && doorObject) {
                doorObject->ExecuteFourthAction(n, grade);
                co_await WaitWhile([this] { return doorObject->IsOpen; });
            }
        }
        if (camObject) camObject->ExecuteThirdAction(n, grade);
        if (doorObject) {
            doorObject->ExecuteThirdAction(n, grade);
            // Nobody enters before the door reports itself open. If it still stands open from the
            // one before, the wait is already met.
            co_await WaitUntil([this] { return doorObject->IsOpen; });
        }
        if (grade == EStaffGradeType::Legend && mirrorBall) mirrorBall->ExecuteThirdAction(n, grade);
        if (IsHighGrade(grade) && carpet) carpet->ExecuteThirdAction(n, grade);
        const Ref<StaffForDrawDirection> actor = ActorOf(i);
        actor->Enter(i == n - 1);
        if (IsHighGrade(grade)) ClapOtherStaff(i);
        // The start of the walk is awaited before its end, and the loop goes on only after the
        // arrival, so the staff walk one at a time.
        co_await WaitUntil([actor] { return actor->IsGoMove(); });
        co_await WaitUntil([actor] { return actor->IsArriveAtGoal(); });
        // Each arrival a little higher than the one before.
        Sounds().PlayFXOneShot(SoundId::GetMoney, 1 + ARRIVAL_PITCH_STEP * static_cast<float>(i));
    }
    // None counts as 0 in the rig's GRADE, so the closing move is the same whether or not a legend
    // came.
    if (fileObject) fileObject->ExecuteFourthAction(n, EStaffGradeType::None);
    if (camObject) camObject->ExecuteFourthAction(n, EStaffGradeType::None);
    co_await WaitForSeconds(SETTLE_TIME);
    fileOpenAfterAction();
    co_await WaitForSeconds(SETTLE_TIME);
    complete();
}

// Clears what the last high grade brought, before the next one gets its own. It is also called
// when nothing was laid out yet, so the fourth step can reach a ball or carpet that never had its
// third.
void DrawDirectionObjectController::PlayReverse(EStaffGradeType grade) {
    if (mirrorBall) mirrorBall->ExecuteFourthAction(_drawCount, grade);
    if (carpet) carpet->ExecuteFourthAction(_drawCount, grade);
    StopConfetti();
}

void DrawDirectionObjectController::ClapOtherStaff(int appearIndex) {
    // Goes through the whole of subStaffs, not only those who have arrived. The index goes along
    // with the call; mainStaff is not among those told to clap.
    for (int j = 0; j < std::ssize(subStaffs); ++j)
        if (j != appearIndex) subStaffs[j]->PlayClap(j);
}

void DrawDirectionObjectController::StopConfetti() {
    if (confetti) confetti->Stop();
    if (confettiExplosion) confettiExplosion->Stop();
}

void DrawDirectionObjectController::OnConfettiEvent() {
    Sounds().PlayFXOneShot(SoundId::BuildComplete, 1);
    // Stopped first, so that a burst still running from an earlier signal starts over.
    StopConfetti();
    if (confetti) confetti->Play();
    if (confettiExplosion) confettiExplosion->Play();
}

void DrawDirectionObjectController::Skip() {
    _isSkip = true;
    // Stopped before anything is moved, or the flow could go on giving steps to objects already in
    // their end state.
    _enterFlow.Stop();
    for (int i = 0; i < _drawCount; ++i) {
        const EStaffGradeType grade = DrawHelper::GetGrade(_sortedNewDrawStaffIds[i]);
        // Each pass overrides the one before, so the last staff decides: with Normal then Legend
        // the confetti ends up playing. One that already emits is left to run on instead of being
        // restarted.
        if (grade != EStaffGradeType::Legend)
            StopConfetti();
        else if (confetti && !confetti->IsEmitting())
            confetti->Play();
        if (const Ref<StaffForDrawDirection> actor = ActorOf(i)) actor->OnSkip();
    }
    ForEachObject(*this, [](IDrawObject& object) { object.Skip(); });
    if (light) light->Skip();
}

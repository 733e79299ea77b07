/*
 * Turns the steps of the draw into animator parameters, one class for each object of the set, and
 * works out where the staff walk and stand. Set fires INIT and keeps what a later skip needs, the
 * numbered actions write their values and then fire a trigger or switch a bool, and Skip jumps to
 * the end state with the grade kept by Set. In the other direction, signals from the animations
 * call back into the file, the door and the carpet. The camera rig also follows the screen's
 * aspect, and DrawRoad only reads the positions of its transforms.
 */
#include "features/staff/cinematic/draw_objects.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "features/staff/draw/draw_service.h"
#include "game/game_manager.h"
#include "statics/storages/mesh_storage.h"

namespace {

// The first line holds triggers. In the second, GRADE and DRAW_COUNT are floats, OPEN and
// IS_SECOND_DRAW bools. Each must match a parameter of the same name in the animators that use it.
constexpr AnimId INIT = "Init", SKIP = "Skip", FIRST = "First", SECOND = "Second", THIRD = "Third", FOURTH = "Fourth";
constexpr AnimId GRADE = "Grade", OPEN = "Open", IS_SECOND_DRAW = "IsSecondDraw", DRAW_COUNT = "DrawCount";

// A trigger that no transition has used stays set. Without this, one left over from a show cut
// short could fire in the next.
void Reset(Animator& animator, std::initializer_list<AnimId> triggers) {
    for (const AnimId trigger : triggers) animator.ResetTrigger(trigger);
}

// The rig, the door and the mirror ball tell only a legend apart; the carpet and the staff tell an epic too.
float LegendOnly(EStaffGradeType grade) { return grade == EStaffGradeType::Legend ? 1.f : 0.f; }
// Gives 0.5 for Epic, 1 for Legend and 0 for the rest, so Magic looks like Normal here.
float EpicOrLegend(EStaffGradeType grade) {
    return grade == EStaffGradeType::Legend ? 1.f : grade == EStaffGradeType::Epic ? 0.5f : 0.f;
}

// Asks for the whole hierarchy: an object that is on itself but has a parent switched off does not
// count as active.
bool Active(const Component& component) { return component.gameObject->ActiveInHierarchy(); }

}  // namespace

bool IsHighGrade(EStaffGradeType grade) { return grade == EStaffGradeType::Epic || grade == EStaffGradeType::Legend; }

// The four steps here ignore the draw count and the grade. A class whose animation depends on
// either overrides the step and writes the value before it fires the trigger.
void AnimatedDrawObject::ExecuteFirstAction(int) {
    if (animator) animator->SetTrigger(FIRST);
}

void AnimatedDrawObject::ExecuteSecondAction(int) {
    if (animator) animator->SetTrigger(SECOND);
}

void AnimatedDrawObject::ExecuteThirdAction(int, EStaffGradeType) {
    if (animator) animator->SetTrigger(THIRD);
}

void AnimatedDrawObject::ExecuteFourthAction(int, EStaffGradeType) {
    if (animator) animator->SetTrigger(FOURTH);
}

// The camera's rig.

float CamObject::CurrentAspect() { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

// The first threshold that the aspect reaches wins, so the constants have to fall from one to the
// next, or a later branch could never be taken. Anything narrower than the sixth gets the seventh
// position.
Vec3 CamObject::OffsetFor(float aspect) {
    if (aspect >= ASPECT_STANDARD) return BASIC_CAM_POSITION;
    if (aspect >= ASPECT_STANDARD2) return BASIC_CAM_POSITION2;
    if (aspect >= ASPECT_STANDARD3) return BASIC_CAM_POSITION3;
    if (aspect >= ASPECT_STANDARD4) return BASIC_CAM_POSITION4;
    if (aspect >= ASPECT_STANDARD5) return BASIC_CAM_POSITION5;
    if (aspect >= ASPECT_STANDARD6) return BASIC_CAM_POSITION6;
    return BASIC_CAM_POSITION7;
}

void CamObject::Init() {
    _prevCurrentAspect = _currentAspect = CurrentAspect();
    // The authored position is read before any offset is added. A second Init would take the
    // shifted position as the base and add the offset again.
    _initPosition = transform->LocalPosition();
    ApplyAspect();
}

// Always counted from _initPosition, never from the current position, so repeated changes of
// aspect don't add up.
void CamObject::ApplyAspect() { transform->SetLocalPosition(_initPosition + OffsetFor(_currentAspect)); }

void CamObject::LateUpdate() {
    _currentAspect = CurrentAspect();
    // An exact comparison of floats is enough here: the same width and height give the same
    // quotient, so the rig moves only when the screen changes.
    if (_currentAspect == _prevCurrentAspect) return;
    ApplyAspect();
    _prevCurrentAspect = _currentAspect;
}

void CamObject::Set(const std::vector<int>&, EStaffGradeType grade) {
    if (!animator) return;
    // The animator is touched only while the object is active, but the fields below are reset in
    // either case.
    if (Active(*this)) {
        Reset(*animator, {INIT, SKIP, FIRST, SECOND, THIRD});
        animator->SetTrigger(INIT);
        animator->SetBool(IS_SECOND_DRAW, false);
    }
    _mainGrade = grade;
    _isSecondDraw = false;
}

void CamObject::Skip() {
    if (!animator) return;
    // The flow may have been cut at any of the staff, so GRADE can still hold an earlier one's;
    // the end pose is that of the main staff.
    animator->SetFloat(GRADE, LegendOnly(_mainGrade));
    animator->SetTrigger(SKIP);
}

void CamObject::ExecuteThirdAction(int, EStaffGradeType grade) {
    if (!animator) return;
    // From the second staff of a draw on, the rig comes back from where it stood for the one before.
    if (_isSecondDraw) animator->SetBool(IS_SECOND_DRAW, true);
    animator->SetFloat(GRADE, LegendOnly(grade));
    animator->SetTrigger(THIRD);
    // Set only after the trigger, so the flag speaks for the next call. In a draw of three,
    // IS_SECOND_DRAW is false for the first and true for the second and third.
    _isSecondDraw = true;
}

void CamObject::ExecuteFourthAction(int, EStaffGradeType grade) {
    if (!animator) return;
    animator->SetFloat(GRADE, LegendOnly(grade));
    animator->SetTrigger(FOURTH);
}

// The file and its sheets.

void ResumeInFile::Set(EStaffGradeType grade) {
    // A missing image or sprite list is only logged, and the sheet still gets its mesh below. The
    // sprites are indexed by the grade's number less one, so the list starts with the grade
    // numbered 1; at() throws for a number outside it.
    if (!grades)
        DebugLogger::LogError("grades is null");
    else if (gradeSprites.empty())
        DebugLogger::LogError("gradeSprites is null");
    else
        grades->sprite = gradeSprites.at(ToInt(grade) - 1);

    if (!renderer) {
        DebugLogger::LogError("MeshRenderer is null");
        return;
    }
    // Normal is also the fallback for a grade that none of the three checks names.
    MeshId mesh = MeshId::NormalResume;
    if (grade == EStaffGradeType::Magic) mesh = MeshId::MagicResume;
    if (grade == EStaffGradeType::Epic) mesh = MeshId::EpicResume;
    if (grade == EStaffGradeType::Legend) mesh = MeshId::LegendResume;
    renderer->mesh = Game().meshStorage->Get(mesh);
    // The list is replaced as a whole, so a sheet that showed a legend in the last draw doesn't
    // keep the rainbow material.
    renderer->materials = grade == EStaffGradeType::Legend ? std::vector<MaterialPtr>{rainbowMaterial, basicMaterial}
                                                           : std::vector<MaterialPtr>{basicMaterial};
}

void FileObject::Awake() {
    // The file needs its animator: unlike the other objects, it uses it without a check here and
    // in its other methods.
    animator->OnSignal("OnReady", this, [this] { OnReady(); });
}

void FileObject::Set(const std::vector<int>& ids, EStaffGradeType) {
    const int n = std::ssize(ids);
    _drawCount = n;
    for (int i = 0; i < n && i < std::ssize(resumes); ++i)
        if (resumes[i]) resumes[i]->Set(DrawHelper::GetGrade(ids[n - 1 - i]));
    Reset(*animator, {INIT, SKIP, FIRST, SECOND, THIRD, FOURTH});
    animator->SetTrigger(INIT);
}

void FileObject::Skip() {
    Reset(*animator, {INIT, SKIP, FIRST, SECOND, THIRD, FOURTH});
    animator->SetTrigger(SKIP);
}

void FileObject::ExecuteFirstAction(int drawCount) {
    // Counts the sheets after the first: a draw of one gives 0, a draw of five 4 * OFFSET. The
    // second step writes the same value again and so doesn't rely on the first.
    animator->SetFloat(DRAW_COUNT, static_cast<float>(drawCount - 1) * OFFSET);
    animator->SetTrigger(FIRST);
}

void FileObject::ExecuteSecondAction(int drawCount) {
    animator->SetFloat(DRAW_COUNT, static_cast<float>(drawCount - 1) * OFFSET);
    animator->SetTrigger(SECOND);
}

// The door.

void DoorObject::Awake() {
    if (!animator) return;
    // The names must match the signals sent by the door's animation.
    animator->OnSignal("OnOpenTheDoor", this, [this] { OnOpenTheDoor(); });
    animator->OnSignal("OnCloseTheDoor", this, [this] { OnCloseTheDoor(); });
    animator->OnSignal("OnPlayConfetti", this, [this] { OnPlayConfetti(); });
}

void DoorObject::Set(const std::vector<int>&, EStaffGradeType grade) {
    if (!animator) return;
    if (Active(*this)) {
        // The door's steps switch the OPEN bool and fire no trigger, so only these two can be left
        // over.
        Reset(*animator, {INIT, SKIP});
        animator->SetBool(OPEN, false);
        animator->SetTrigger(INIT);
    }
    _mainGrade = grade;
    // The entrance flow waits on this flag. Left true from the last show, it would let the first
    // staff in before the door has opened.
    IsOpen = false;
}

void DoorObject::Skip() {
    if (!animator) return;
    animator->SetFloat(GRADE, LegendOnly(_mainGrade));
    animator->SetBool(OPEN, true);
    animator->SetTrigger(SKIP);
}

void DoorObject::ExecuteThirdAction(int, EStaffGradeType grade) {
    if (!animator) return;
    animator->SetFloat(GRADE, LegendOnly(grade));
    // This only asks the animator to open; IsOpen isn't changed here. Asking again while OPEN is
    // already true changes nothing, so staff who follow one another can pass through the same
    // opening.
    animator->SetBool(OPEN, true);
}

// The grade is that of the legend about to enter, not of the one before, since the flow shuts the
// door on the newcomer's behalf.
void DoorObject::ExecuteFourthAction(int, EStaffGradeType grade) {
    if (!animator) return;
    animator->SetFloat(GRADE, LegendOnly(grade));
    animator->SetBool(OPEN, false);
}

// The mirror ball, and the carpet that behaves as it does.

void MirrorBallObject::SetGrade(EStaffGradeType grade) { animator->SetFloat(GRADE, LegendOnly(grade)); }

void MirrorBallObject::Set(const std::vector<int>&, EStaffGradeType grade) {
    if (!animator) return;
    if (Active(*this)) {
        Reset(*animator, {INIT, SKIP, THIRD, FOURTH});
        animator->SetTrigger(INIT);
    }
    // Kept even while the object is inactive, for Skip to use.
    _mainGrade = grade;
}

void MirrorBallObject::Skip() {
    if (!animator) return;
    SetGrade(_mainGrade);
    animator->SetTrigger(SKIP);
}

void MirrorBallObject::ExecuteThirdAction(int, EStaffGradeType grade) {
    if (!animator) return;
    SetGrade(grade);
    // The flow fires the fourth step before a high grade even if the ball was never shown. That
    // trigger may still be waiting and would undo the third step at once.
    animator->ResetTrigger(FOURTH);
    animator->SetTrigger(THIRD);
}

void MirrorBallObject::ExecuteFourthAction(int, EStaffGradeType grade) {
    if (!animator) return;
    SetGrade(grade);
    animator->SetTrigger(FOURTH);
}

void CarpetObject::Awake() {
    if (!animator) return;
    animator->OnSignal("OnOpen", this, [this] { OnOpen(); });
    animator->OnSignal("OnClose", this, [this] { OnClose(); });
}

void CarpetObject::Set(const std::vector<int>& ids, EStaffGradeType grade) {
    MirrorBallObject::Set(ids, grade);
    // The flow waits while this is true, so a value left from the last show would hold up the next
    // high grade.
    IsOpen = false;
}

void CarpetObject::SetGrade(EStaffGradeType grade) {
    // An epic has a value of its own here, where the mirror ball would give it 0.
    animator->SetFloat(GRADE, EpicOrLegend(grade));
    if (!meshRenderer) return;
    // Other grades leave the mesh as it is, so a reversal with Normal changes only the animator's
    // value.
    if (grade == EStaffGradeType::Epic) meshRenderer->mesh = epicMesh;
    if (grade == EStaffGradeType::Legend) meshRenderer->mesh = legendMesh;
}

// The lights.

void LightObject::Set(const std::vector<int>&, EStaffGradeType) {
    if (!animator) return;
    // The light has only the third step, so there are no other step triggers to clear.
    Reset(*animator, {INIT, SKIP, THIRD});
    animator->SetTrigger(INIT);
}

void LightObject::Skip() {
    if (animator) animator->SetTrigger(SKIP);
}

void LightObject::ExecuteThirdAction(int, EStaffGradeType) {
    if (animator) animator->SetTrigger(THIRD);
}

// The road.

const std::vector<Ref<Transform>>& DrawRoad::Subs(int maxDrawCount) const {
    // Draws of up to three share one row; four or more use the other.
    return maxDrawCount <= 3 ? threeSubs : fiveSubs;
}

std::vector<Vec3> DrawRoad::GetRoad(int maxDrawCount, int index, EStaffGradeType grade) const {
    // The last of the draw and any high grade take the main road. An Epic at index 1 of five thus
    // walks to the main spot, though GetSelfPosition still gives it a place in the row.
    if (maxDrawCount == 1 || index == maxDrawCount - 1 || IsHighGrade(grade)) return GetMainRoad();
    return GetMultiRoad(maxDrawCount, index);
}

std::vector<Vec3> DrawRoad::GetMainRoad() const { return {turn->Position(), main->Position()}; }

std::vector<Vec3> DrawRoad::GetMultiRoad(int maxDrawCount, int index) const {
    const std::vector<Ref<Transform>>& subs = Subs(maxDrawCount);
    // The spot stands once for each spot of the row, which adds no way to walk but keeps the road's length.
    std::vector<Vec3> road{turn->Position()};
    // A row of three spots gives four points: the turn, then the same spot three times. An index
    // outside the row throws in at().
    road.insert(road.end(), subs.size(), subs.at(index)->Position());
    return road;
}

// The road ends at the staff's own spot, so its last point is the place to stand.
Vec3 DrawRoad::GetSelfPosition(int maxDrawCount, int index) const { return GetMultiRoad(maxDrawCount, index).back(); }

Vec3 DrawRoad::GetMainPosition() const { return main->Position(); }

// Passes every spot in the order of the row and ends at the turn, where the roads in begin.
std::vector<Vec3> DrawRoad::GetMultiRoadBack(int maxDrawCount) const {
    std::vector<Vec3> road;
    for (const Ref<Transform>& spot : Subs(maxDrawCount)) road.push_back(spot->Position());
    road.push_back(turn->Position());
    return road;
}

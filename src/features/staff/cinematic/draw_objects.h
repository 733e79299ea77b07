#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/assets.h"
#include "engine/scene/component.h"
#include "statics/vocabulary/staff_types.h"

class Animator;
class MeshRenderer;
class SpriteRenderer;

// A piece of the draw's set. It follows the cinematic through its animator, whose clips report back.
class IDrawObject {
public:
    virtual ~IDrawObject() = default;
    virtual void Set(const std::vector<int>& sortedNewDrawStaffIds, EStaffGradeType grade) = 0;
    virtual void Skip() = 0;
    virtual void ExecuteFirstAction(int) {}
    virtual void ExecuteSecondAction(int) {}
    virtual void ExecuteThirdAction(int, EStaffGradeType) {}
    virtual void ExecuteFourthAction(int, EStaffGradeType) {}
};

// A piece whose animator takes each step as the trigger of the same name, unless the piece says more.
class AnimatedDrawObject : public Component, public IDrawObject {
public:
    Ref<Animator> animator;

    void ExecuteFirstAction(int drawCount) override;
    void ExecuteSecondAction(int drawCount) override;
    void ExecuteThirdAction(int drawCount, EStaffGradeType grade) override;
    void ExecuteFourthAction(int drawCount, EStaffGradeType grade) override;
};

// The camera's rig. It keeps the set framed however tall the screen is.
class CamObject : public AnimatedDrawObject {
public:
    static constexpr float ASPECT_STANDARD = 0.56f, ASPECT_STANDARD2 = 0.47f, ASPECT_STANDARD3 = 0.46f,
                           ASPECT_STANDARD4 = 0.44f, ASPECT_STANDARD5 = 0.40f, ASPECT_STANDARD6 = 0.37f;
    static constexpr Vec3 BASIC_CAM_POSITION{0, -0.03f, 0}, BASIC_CAM_POSITION2{0, 0.12f, -0.12f},
        BASIC_CAM_POSITION3{0, 0.18f, -0.17f}, BASIC_CAM_POSITION4{0, 0.21f, -0.19f},
        BASIC_CAM_POSITION5{0, 0.335f, -0.29f}, BASIC_CAM_POSITION6{0, 0.142f, -0.13f},
        BASIC_CAM_POSITION7{0, 0.495f, -0.41f};

    void Init();
    void LateUpdate() override;
    // The rig's offset for a screen of this width over height.
    static Vec3 OffsetFor(float aspect);

    void Set(const std::vector<int>& ids, EStaffGradeType grade) override;
    void Skip() override;
    void ExecuteThirdAction(int drawCount, EStaffGradeType grade) override;
    void ExecuteFourthAction(int drawCount, EStaffGradeType grade) override;

private:
    static float CurrentAspect();
    void ApplyAspect();

    float _prevCurrentAspect = 0, _currentAspect = 0;
    bool _isSecondDraw = false;
    EStaffGradeType _mainGrade = EStaffGradeType::Normal;
    Vec3 _initPosition{0};
};

// One sheet in the file of résumés: its look says the grade of the staff that it stands for.
class ResumeInFile : public Component {
public:
    // Its mesh and materials.
    Ref<MeshRenderer> renderer;
    MaterialPtr basicMaterial, rainbowMaterial;
    Ref<SpriteRenderer> grades;
    std::vector<SpritePtr> gradeSprites;

    void Set(EStaffGradeType grade);
};

// The file of résumés that opens on the desk; its first step ends in the ready signal.
class FileObject : public AnimatedDrawObject {
public:
    static constexpr float OFFSET = 0.25f;

    std::vector<Ref<ResumeInFile>> resumes;
    Event<> ReadyEvent;
    LINKS(animator)

    void Awake() override;
    void OnReady() { ReadyEvent.Raise(); }

    void Set(const std::vector<int>& ids, EStaffGradeType grade) override;
    void Skip() override;
    void ExecuteFirstAction(int drawCount) override;
    void ExecuteSecondAction(int drawCount) override;

private:
    int _drawCount = 0;
};

// The door that the staff come through; its clips say when it stands open or shut, and when the confetti flies.
class DoorObject : public Component, public IDrawObject {
public:
    Ref<Animator> animator;
    bool IsOpen = false;
    Event<> ConfettiEvent;

    void Awake() override;
    void OnOpenTheDoor() { IsOpen = true; }
    void OnCloseTheDoor() { IsOpen = false; }
    void OnPlayConfetti() { ConfettiEvent.Raise(); }

    void Set(const std::vector<int>& ids, EStaffGradeType grade) override;
    void Skip() override;
    void ExecuteThirdAction(int drawCount, EStaffGradeType grade) override;
    void ExecuteFourthAction(int drawCount, EStaffGradeType grade) override;

private:
    EStaffGradeType _mainGrade = EStaffGradeType::Normal;
};

// The mirror ball that comes down for a legend.
class MirrorBallObject : public Component, public IDrawObject {
public:
    Ref<Animator> animator;

    void Set(const std::vector<int>& ids, EStaffGradeType grade) override;
    void Skip() override;
    void ExecuteThirdAction(int drawCount, EStaffGradeType grade) override;
    void ExecuteFourthAction(int drawCount, EStaffGradeType grade) override;

protected:
    // The grade as the animator reads it.
    virtual void SetGrade(EStaffGradeType grade);

    EStaffGradeType _mainGrade = EStaffGradeType::Normal;
};

// The carpet that rolls out for the higher grades, richer for a legend; its clips say when it lies open.
class CarpetObject : public MirrorBallObject {
public:
    Ref<MeshRenderer> meshRenderer;
    MeshPtr legendMesh, epicMesh;
    bool IsOpen = false;

    void Awake() override;
    void OnOpen() { IsOpen = true; }
    void OnClose() { IsOpen = false; }

    void Set(const std::vector<int>& ids, EStaffGradeType grade) override;

protected:
    void SetGrade(EStaffGradeType grade) override;
};

// The stage lights.
class LightObject : public Component, public IDrawObject {
public:
    static constexpr float INTENSITY_OFFSET = 4;

    Ref<Animator> animator;
    Event<> ReadyEvent;
    bool isInit = false;

    void Set(const std::vector<int>& ids, EStaffGradeType grade) override;
    void Skip() override;
    void ExecuteThirdAction(int drawCount, EStaffGradeType grade) override;
};

// The way points that the staff walk: in past the turn to the centre, and out to their own spots.
class DrawRoad : public Component {
public:
    Ref<Transform> turn, main;
    // Side spots for draws of up to three staff, and for larger ones.
    std::vector<Ref<Transform>> threeSubs, fiveSubs;
    LINKS(turn, main, threeSubs, fiveSubs)

    std::vector<Vec3> GetRoad(int maxDrawCount, int index, EStaffGradeType grade) const;
    std::vector<Vec3> GetMainRoad() const;
    std::vector<Vec3> GetMultiRoad(int maxDrawCount, int index) const;
    Vec3 GetSelfPosition(int maxDrawCount, int index) const;
    Vec3 GetMainPosition() const;
    std::vector<Vec3> GetMultiRoadBack(int maxDrawCount) const;

private:
    const std::vector<Ref<Transform>>& Subs(int maxDrawCount) const;
};

// Epic and legend.
bool IsHighGrade(EStaffGradeType grade);

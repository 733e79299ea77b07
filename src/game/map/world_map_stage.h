#pragma once

#include "engine/render/assets.h"
#include "engine/ui/event_system.h"

class Animator;
class MeshRenderer;
class ObjectGauge;
class SpriteRenderer;
class TextLabel;
class WorldMapCustomer;

// The renderers of a building, and their two looks.
struct WorldMapStageObject {
    std::vector<Ref<MeshRenderer>> storeRenderers;
    MaterialPtr openMaterial, closeMaterial;

    explicit operator bool() const { return !storeRenderers.empty() && openMaterial && closeMaterial; }
};

// One restaurant on the world map. It shows whether it is open, draws walkers while it is, and is selected by a tap.
class WorldMapStage : public Component, public PressHandler {
public:
    // What floats over it: the player's marker, its income, or the lock of the next stage to open.
    enum class Pin { None, Current, Reward, Closed };
    static constexpr float ICON_SCALE = 0.35f, SWOLLEN_ICON_SCALE = 0.45f;

    int stageIndex = 0;
    Ref<GameObject> worldMap3DCurStagePin, worldMap3DStageRewardPin, worldMap3DStageClosePin, stageTitle;
    Ref<TextLabel> worldMap3DStageRewardBalloonText;
    Ref<ObjectGauge> worldMap3DStageRewardGauge;
    // The gauge holds one of these: the stage's money, or its manager.
    Ref<SpriteRenderer> worldMap3DStageRewardGaugeIcon, worldMap3DStageStaffThumbnail;
    Ref<Animator> worldMap3DStageOpenAnimator;
    WorldMapStageObject worldmap3DStageObject;
    // The entrance, and then the places where walkers come and go.
    std::vector<Ref<Transform>> customerPoints;
    Ref<Transform> customerWaitStartPoint;
    // Front first. The stage holds no more walkers than this.
    std::vector<Ref<Transform>> customerWaitPoint;
    LINKS(worldMap3DCurStagePin, worldMap3DStageRewardPin, worldMap3DStageClosePin, stageTitle,
          worldMap3DStageRewardBalloonText, worldMap3DStageRewardGauge, worldMap3DStageRewardGaugeIcon,
          worldMap3DStageStaffThumbnail, worldMap3DStageOpenAnimator, worldmap3DStageObject, customerPoints,
          customerWaitStartPoint, customerWaitPoint)
    // Empty on the last stage.
    std::vector<Ref<Transform>> nextStagePath;

    // Those who queue, front first, and all of its walkers.
    std::vector<Ref<WorldMapCustomer>> waitCustomerList, customerList;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    // It is opened, and the player has been shown so.
    bool IsRevealed() const;
    void ShowOpen(bool isOpen);
    void ShowPin(Pin pin);
    // The pin that an open stage has.
    void ShowOpenPin();
    void StageStaffInit();
    void BounceIcon();
    Vec3 RandomStreetPoint() const;

private:
    Routine WorldMapStageCustomerSpawn();
    void CustomerSpawn();

    bool _isClicked = false;
};

// Stands open while anyone is in its trigger.
class WorldMapStageDoor : public Component {
public:
    Ref<Animator> doorAnimator;
    LINKS(doorAnimator)

    void OnTriggerEnter(Collider&) override { Count(+1); }
    void OnTriggerExit(Collider&) override { Count(-1); }
    // Those inside go without an exit when the map closes.
    void OnDisable() override { _triggerEnterCount = 0; }

private:
    void Count(int change);

    int _triggerEnterCount = 0;
};

// Turns a sign to the map's camera, which itself never turns.
class WorldMapCameraAngle : public Component {
public:
    void OnEnable() override;
};

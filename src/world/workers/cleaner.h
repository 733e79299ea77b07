#pragma once

#include "engine/render/assets.h"
#include "engine/scene/transform.h"
#include "framework/states/state_machine.h"
#include "statics/vocabulary/zone.h"

class CleanerArea;
class MeshRenderer;
class NavMeshAgent;
class ParticleBalloon;
class Table;

// The robot that clears its zone's tables while the stage has charge, and parks where it was made. The HUD switches
// its parent object on and off, and counts the charge down.
class Cleaner : public Component {
public:
    Ref<NavMeshAgent> thisAgent;
    // Cups fly to a point above it.
    Ref<Transform> itemParent;
    // The load that it shows from its first table until it parks.
    Ref<GameObject> garbage;
    Ref<MeshRenderer> thisMeshFilter;
    // Charged, and drained.
    std::array<MeshPtr, 2> cleanerMeshes;
    LINKS(thisAgent, itemParent, garbage, thisMeshFilter)

    // Optional.
    Ref<CleanerArea> cleanerArea;
    Ref<ParticleBalloon> footFx1, footFx2;

    StateMachine<Cleaner> thisStateMachine{*this};
    Zone zone = Zone::Zone_1;
    Ref<Table> targetTable;
    Vec3 cleanerInitPosition{0};
    Quat cleanerInitRotation;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Takes up the current speed and restarts its pad's gauge.
    void Charge();

    void ShowCharged(bool isCharged);
    void ReleaseTable();

private:
    Routine UpdateCoroutine();
};

namespace Cleaner_State {

extern const State<Cleaner>&Wait, &Idle, &MoveToTable, &CleanTable, &MoveToCharge;

}  // namespace Cleaner_State

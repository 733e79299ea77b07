#pragma once

#include "engine/scene/transform.h"

class Animator;
class WorldMapStage;

// Reveals a new stage: the car, or between regions the airplane, takes the camera there and the building lights up.
class WorldMapDrive : public Component {
public:
    static constexpr float WORLDMAP_PLYER_MOVETIME = 2.5f;

    struct Vehicle {
        // The root carries the camera and never turns; the model under it does.
        Ref<Transform> root, model;
        Ref<Animator> animator;

        explicit operator bool() const { return root && model && animator; }
    };

    Vehicle worldMapCar, worldMapAirplane;
    LINKS(worldMapCar, worldMapAirplane)
    // Where the next trial drive of a developer build starts.
    int testIndex = 0;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override { _isStageOpening = false; }

    bool IsStageOpening() const { return _isStageOpening; }
    // From this stage to the next.
    Routine WorldMapCarMove(int stageIndex);

private:
    Routine Travel(Vehicle vehicle, Ref<WorldMapStage> from);
    Routine LightUp(Ref<WorldMapStage> stage);

    bool _isStageOpening = false;
};

#pragma once

#include "engine/engine.h"
#include "statics/vocabulary/zone.h"
#include "world/zones/area.h"

// The spot in a built staff office that opens its zone's staff panel, or the staff screen where staff are drawn.
class HRUpgradeArea : public Component {
public:
    Zone zone = Zone::Zone_1;
    // The furnishing for each staff variant. With fewer than two, nothing is switched.
    std::vector<Ref<GameObject>> hrRoomObjects;
    // Where new staff appear.
    Ref<Transform> staffSpawnTransform;
    LINKS(staffSpawnTransform)

    // The upgrade panel of its zone, where staff are hired here, until he walks on from where it found him.
    void OpenUI();
    void CloseUI();
    // Unless forced, these open the screen once for each visit.
    void StaffUIOpen(bool forceOpen);
    void StaffUIOpenNoTransition(bool forceOpen);
    // The staff screen that the office opens as it is built, wherever the player stands.
    void OpenAsBuilt();

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Furnish();
    // The player came onto the spot, and the camera is on him.
    void Enter();
    Routine VisitStaffScreen();
    Routine ShowAsBuilt();
    bool AdmitToStaffScreen(bool forceOpen);

    bool _enterStaffUI = false;
    // The staff screen that the office's building opened stands yet, and lets the player walk on through it.
    bool _isShownAsBuilt = false;
    MatStep _step;
};

#pragma once

#include "engine/engine.h"

class ChangeTypeUI;
class UpgradePad;

// The space round a facility in which its arrow offers another type. Only an upgraded facility of a basic type makes
// the offer, and where such spaces overlap only the one entered last.
class ChangeType : public Component {
public:
    Ref<UpgradePad> area;
    Ref<ChangeTypeUI> changeTypeUI;
    LINKS(area, changeTypeUI)

    void OpenChangeTypePopup();

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool CanChange() const;
    Routine TriggerEnter();
    void ChangeTypeEnter();
    void ShowArrow(bool shown);
};

// The bobbing arrow over a facility. A tap counts when it both begins and ends on this object's collider.
class ChangeTypeUI : public Component {
public:
    Ref<Transform> arrowUI;
    LINKS(arrowUI)
    // Filled by its trigger.
    Ref<ChangeType> changeType;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool IsUnderPointer() const;

    bool _isClicked = false;
};

#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/render/roster.h"

class Camera;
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

    // Where the arrows that show lie on the screen, each with the words under it: the chef's count and "MAX" keep off
    // them.
    static const std::vector<Rect>& AllOnScreen(const Camera& camera);

private:
    bool IsUnderPointer() const;
    Rect OnScreen(const Camera& camera) const;

    bool _isClicked = false;
    RosterSlot _slot;
};

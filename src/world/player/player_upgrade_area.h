#pragma once

#include "engine/scene/transform.h"

// The floor of the player's office, which keeps the upgrade panel open while the player stands on it.
class PlayerUpgradeArea : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OpenUI();
    void CloseUI();
};

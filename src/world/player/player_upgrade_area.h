#pragma once

#include "world/zones/area.h"

// The floor of the player's office, which keeps the upgrade panel open while the player stays where he stopped on it.
class PlayerUpgradeArea : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OpenUI();
    void CloseUI();

private:
    MatStep _step;
};

#pragma once

#include "engine/scene/transform.h"

class PackageTable;

// The trigger in which the player takes a packaging table's finished packages. One who brings anything else there, and
// stands only there, is told where it goes: food that the table takes, to the table's own mark.
class PackageTablePickup : public Component {
public:
    Ref<PackageTable> packageTable;
    LINKS(packageTable)

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine Enter();
};

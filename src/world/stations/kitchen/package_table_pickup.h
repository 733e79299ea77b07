#pragma once

#include "engine/scene/transform.h"

class PackageTable;

// The trigger in which the player takes a packaging table's finished packages.
class PackageTablePickup : public Component {
public:
    Ref<PackageTable> packageTable;
    LINKS(packageTable)

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

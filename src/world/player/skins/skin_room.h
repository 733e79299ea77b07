#pragma once

#include "engine/scene/transform.h"
#include "world/zones/area.h"

// Opens the skin shop once for each visit.
class SkinRoom : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SkinShopOpen();

private:
    static bool IsShopUp();

    MatStep _step;
};

#pragma once

#include "engine/scene/transform.h"

// Opens the skin shop once for each visit.
class SkinRoom : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SkinShopOpen();

private:
    bool _enterSkinShop = false;
};

#pragma once

#include "engine/engine.h"

class DistrictArea;

// A stage's districts. The star table hands out their levels in its own order; its rewards open them by index.
class DistrictController : public Component {
public:
    // Up to nine, and up to two.
    std::vector<Ref<DistrictArea>> districtAreas, specialDistrictAreas;

    // Normal, then special: the order in which they are saved.
    std::vector<Ref<DistrictArea>> TotalDistrictAreas() const;
    void Init(int stageId);
    // Unlocks a district and gives what the camera should visit; empty when there is no such district.
    Ref<Transform> Open(bool isSpecial, int index);
    bool IsExpand(bool isSpecial, int index) const;
    // Locks them all again, at their full price.
    void Close();

    void OnEnable() override;

private:
    Ref<DistrictArea> Find(bool isSpecial, int index) const;

    int _stageId = -1;
};

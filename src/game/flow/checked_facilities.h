// What the check objects of flow steps stand for: the facility, its grade, and the star experience for it.
#pragma once

#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "statics/vocabulary/star_level_types.h"

class GameObject;
class Node;
class PayArea;
class Stage;
class Table;

struct CheckedFacility {
    // None for a district.
    EStarLevelFacilityType kind = EStarLevelFacilityType::None;
    // The pad that builds it.
    Ref<PayArea> pad{};
    // For a station or a table, with the grade whose model was checked.
    Ref<Node> node{};
    Ref<Table> table{};
    int grade = 0;

    int BasicExp() const;
    // More when it stands at that grade with the type that a rewarded ad brings.
    int Exp() const;
};

// The facilities that the first `flowIndices[f]` steps of each flow f check, in flow order. It reads only the stage's
// links, so the stage need not be awake.
std::vector<CheckedFacility> CheckedFacilities(const Stage& stage, std::span<const int> flowIndices);

// The experience that those steps stand for.
int StarExpCheck(const Stage& stage, std::span<const int> flowIndices);

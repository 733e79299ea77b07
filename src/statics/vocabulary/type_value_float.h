#pragma once

#include <vector>

// One grade's values, by the type that the player chose for it. A table of them reads [grade].value[type].
struct TypeValueFloat {
    std::vector<float> value;

    bool operator==(const TypeValueFloat&) const = default;
};

#pragma once

#include <span>
#include <string_view>

#include "content/models/facilities/style.h"

// Something that a stage file can put down by name, and that does nothing.
struct PropKind {
    std::string_view name;
    // `variant` tells neighbours apart, and is below `variants`.
    Model (*recipe)(Style style, int variant);
    // What it blocks and shades, along its own x and z. Zero for what can be walked over or through.
    Vec2 size{0};
    bool round = false;
    int variants = 1;
    // Round and no wider below the chef's head than its foot, as a post or a barrel: it blocks a disc, which he slides
    // round, where a square as wide stopped him dead at its corner. Leaves and arms reach further, into the square.
    bool slender = false;
};

std::span<const PropKind> PropKinds();
// Null for an unknown name.
const PropKind* FindProp(std::string_view name);

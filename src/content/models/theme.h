#pragma once

#include <span>
#include <string_view>

#include "engine/core/color.h"
#include "statics/vocabulary/item_type.h"

enum class Region { Highway, Continent, Island, Beach };

// The colours and the signature food of one restaurant, which its facilities, packages, uniforms and logo wear.
struct Theme {
    int stageId;
    Color primary;
    Color accent;
    Color light;
    Color wood;
    Color floor;
    Color floorAlternate;
    Color wall;
    Color kitchen;
    Color carpet;
    ItemType signature;
    ItemType secondFood;
    ItemType package;
    Region region;
};

inline constexpr int MAIN_THEME_COUNT = 10;
inline constexpr int EVENT_THEME_STAGE_ID = 1000;

// The ten main stages in order, then the event stage.
std::span<const Theme> Themes();
// The first stage's for an id that has none.
const Theme& ThemeOf(int stageId);

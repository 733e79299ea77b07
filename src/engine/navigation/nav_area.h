#pragma once

#include <cstdint>

// The kinds of floor. `Area1` is floor that only some walkers may use.
enum class NavArea : std::uint8_t { Walkable, Area1 };

// A set of floor kinds: `AreaMask(NavArea::Walkable) | AreaMask(NavArea::Area1)`.
using NavAreaMask = std::uint16_t;

inline constexpr NavAreaMask ALL_NAV_AREAS = 0xffff;

constexpr NavAreaMask AreaMask(NavArea area) { return static_cast<NavAreaMask>(1u << static_cast<unsigned>(area)); }

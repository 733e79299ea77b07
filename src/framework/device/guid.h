#pragma once

#include <string>

// A random identifier in the standard hyphenated form. It does not draw on the game's seeded generator.
std::string NewGuid();

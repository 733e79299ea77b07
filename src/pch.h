// Precompiled for the game. Nothing may rely on it for an include.
#pragma once

#include "engine/pch.h"

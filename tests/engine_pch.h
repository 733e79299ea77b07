// Precompiled for the engine's tests.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/pch.h"

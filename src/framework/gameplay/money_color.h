#pragma once

#include "engine/core/color.h"

// Each wallet has its own colour: money indices 0 to 9, and 1000 for the event.
Color MoneyColor(int moneyIndex);

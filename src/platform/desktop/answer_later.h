#pragma once

#include "engine/core/event.h"

// Calls back at the start of the next frame, as an outside service would. Main thread only.
void AnswerLater(Callback<> answer);

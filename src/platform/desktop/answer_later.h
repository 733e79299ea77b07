#pragma once

#include "engine/core/event.h"

// Calls back at the start of the next frame, as an outside service would. Main thread only.
void AnswerLater(Callback<> answer);

template <class Value>
void AnswerLater(Callback<Value> answer, Value value) {
    AnswerLater({answer.GetOwner(), [answer, value = std::move(value)] { answer(value); }});
}

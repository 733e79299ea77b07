#pragma once

#include <functional>

#include "engine/core/event.h"

// Steps small jobs once a frame, without a component or a routine for each.
namespace UpdateService {

// Does one step and says whether there are more.
using Job = std::function<bool()>;

// Takes the first step at once. `callback` is given the key when the job ends by itself. No key is ever given twice.
int AddJob(Job job, Callback<int> callback = {});
bool RemoveJob(int key);
bool ContainsJob(int key);

}  // namespace UpdateService

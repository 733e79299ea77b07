#pragma once

#include <string_view>

// Named traces of how long something takes.
namespace FirebasePerformance {

void StartTrace(std::string_view traceName);
void StopTrace(std::string_view traceName);

}  // namespace FirebasePerformance

#pragma once

#include <string_view>

// Named traces of how long something takes.
namespace FirebasePerformance {

void StartTrace(std::string_view traceName);
void PutAttribute(std::string_view traceName, std::string_view key, std::string_view value);
void StopTrace(std::string_view traceName);

}  // namespace FirebasePerformance

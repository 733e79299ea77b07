#pragma once

#include <string_view>

// Named traces of how long something takes. A name is live from its start until it is stopped or cancelled.
namespace FirebasePerformance {

void StartTrace(std::string_view traceName);
void PutAttribute(std::string_view traceName, std::string_view key, std::string_view value);
void IncrementMetric(std::string_view traceName, std::string_view metric_name, int value);
void StopTrace(std::string_view traceName);
// Drops it unreported.
void CancelTrace(std::string_view traceName);

}  // namespace FirebasePerformance

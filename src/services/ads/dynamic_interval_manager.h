#pragma once

// Times the interstitials.
namespace DynamicIntervalManager {

// While one is due.
bool IsIntervalOver();

}  // namespace DynamicIntervalManager

#pragma once

// The game-analytics service.
namespace GameAnalytics {

void EnsureCreated();

}  // namespace GameAnalytics

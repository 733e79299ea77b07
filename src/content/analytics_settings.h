#pragma once

// The shipped analytics settings. Their endpoints are empty, so nothing leaves the machine.
void RegisterAnalyticsSettings();

#pragma once

#include "platform/cloud.h"

// Always available. The installation's id is made up once and kept in the preferences.
class DesktopCloud : public Cloud {
public:
    void CheckAndFixDependencies(Callback<DependencyStatus> done) override;
    void GetAnalyticsInstanceId(Callback<InstanceId> done) override;

    static std::string InstallationId();
};

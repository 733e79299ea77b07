#pragma once

#include "platform/system_memory.h"

// Asks the kernel, unless it is given a figure to report.
class DesktopMemory : public SystemMemory {
public:
    explicit DesktopMemory(std::optional<int> availableMegabytes) : _availableMegabytes(availableMegabytes) {}

    std::optional<Status> Query() override;
    void Trim(Callback<> done) override;

private:
    std::optional<int> _availableMegabytes;
};

#pragma once

#include <filesystem>
#include <string>

#include "platform/system_language.h"

// What does not change about the device while the game runs. What it does not tell is empty or 0.
struct DeviceFacts {
    std::string uniqueId;
    std::string model;
    std::string name;
    std::string platformName;
    std::string operatingSystem;
    SystemLanguage language = SystemLanguage::Unknown;
    // Two capitals, such as "KR".
    std::string country;
    std::string processorType;
    int processorCount = 0;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
    std::string gpuName;
    // A folder that backups of the device leave out.
    std::filesystem::path noBackupFolder;
};

// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& Facts() const = 0;
    virtual bool IsNetworkReachable() const = 0;
};

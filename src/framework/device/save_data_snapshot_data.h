#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/io/json_fwd.h"

// Describes one stored snapshot of the save data.
struct SaveDataSnapshotData {
    std::string name, folderName, createdDate;
    int fileCount = 0;
    std::string companyName, projectName, projectVersion, platform;
    bool hasPrefs = false;
    std::string uniqueId;
    // Where it lies on this device; not stored.
    std::string path;

    // A snapshot taken now, by this build.
    static SaveDataSnapshotData Create(std::string name, std::string folderName);
    static SaveDataSnapshotData FromJson(const Json& json);
    Json ToJson() const;

    // The earliest date when the stored text is not one.
    DateTime CreatedDate() const { return DateTime::Parse(createdDate).value_or(DateTime::MinValue()); }
    void SetCreatedDate(DateTime date) { createdDate = date.ToString("o"); }
};

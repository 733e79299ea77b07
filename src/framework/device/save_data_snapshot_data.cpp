/*
 * Creates snapshot records and converts them to and from JSON. Both conversions walk
 * ForEachStoredField, so they use the same keys, and `path` is left out of both.
 */
#include "framework/device/save_data_snapshot_data.h"

#include "engine/io/json.h"
#include "framework/device/guid.h"
#include "platform/app_info.h"

namespace {

// Record is deduced as const for ToJson and as non-const for FromJson, so one list serves both
// directions. A renamed key no longer matches records stored under the old one.
template <class Record, class Visit>
void ForEachStoredField(Record& record, Visit visit) {
    visit("_name", record.name);
    visit("_folderName", record.folderName);
    visit("_createdDate", record.createdDate);
    visit("_fileCount", record.fileCount);
    visit("_companyName", record.companyName);
    visit("_projectName", record.projectName);
    visit("_projectVersion", record.projectVersion);
    visit("_platform", record.platform);
    visit("_hasPrefs", record.hasPrefs);
    visit("_uniqueId", record.uniqueId);
}

}  // namespace

SaveDataSnapshotData SaveDataSnapshotData::Create(std::string name, std::string folderName) {
    // fileCount, hasPrefs and path keep their defaults here. The "o" text is the form
    // SetCreatedDate writes too, and CreatedDate parses it back.
    return {.name = std::move(name),
            .folderName = std::move(folderName),
            .createdDate = DateTime::Now().ToString("o"),
            .companyName = "Varnholt",
            .projectName = AppInfo::PRODUCT_NAME,
            .projectVersion = AppInfo::VERSION,
            .platform = "Linux",
            .uniqueId = NewGuid()};
}

SaveDataSnapshotData SaveDataSnapshotData::FromJson(const Json& json) {
    SaveDataSnapshotData record;
    ForEachStoredField(record, [&](const char* key, auto& field) { JsonRead(json, key, field); });
    return record;
}

Json SaveDataSnapshotData::ToJson() const {
    Json json;
    ForEachStoredField(*this, [&](const char* key, const auto& field) { json[key] = field; });
    return json;
}

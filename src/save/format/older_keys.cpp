/*
 * Fills a record from separate preference keys, each made of the stage id, a suffix and, for zoned
 * fields, the zone's name, and deletes such keys again. Loading reads the stage-wide keys, moves
 * the zones from their first key to the present one, reads the table's fields and converts the
 * progress last. Deleting follows the same table and adds the names listed here, so a suffix taken
 * out of the table has to be listed here or its keys stay behind.
 */
#include "save/format/older_keys.h"

#include <cctype>

#include "engine/io/preferences.h"
#include "save/format/record_fields.h"
#include "save/format/record_upgrade.h"
#include "save/format/value_forms.h"

namespace SaveFormat {
namespace {

constexpr std::string_view CONNECT_TIME = "_lastConnectTime";
// The first name of "_stageZone".
constexpr std::string_view EXPANDED_ZONES = "_stageExpandDic";

// Only ever deleted.
constexpr std::string_view EXPANSION_COSTS = "_expandStageAreasCostCount";
constexpr std::string_view SELF_SERVICE_COSTS = "_selfServiceAreaCostCount";
constexpr std::string_view KEYS_ENDING_IN_THE_ID[] = {"EventMoney", "PlayerTotalEventMaxCountLevel",
                                                      "PlayerTotalEventMoveSpeedLevel", "PlayerTotalEventPriceUpLevel",
                                                      "Money_"};

std::string ZoneKey(int stageId, int zone, std::string_view suffix) {
    return Record::StageKey(stageId, "_" + EnumName(Zone(zone)).append(suffix));
}

// For a while the second zone's "_nodeGrade" was "_expandStageNodeGrade".
std::string ExpansionSuffix(std::string_view suffix) {
    // Expects an underscore and a name: "_hrUpgradeOpenAreaCostCount" becomes
    // "_expandStageHRUpgradeOpenAreaCostCount", with two capitals for "hr" and one for other
    // names.
    std::string name(suffix.substr(1));
    const int capitals = name.starts_with("hr") ? 2 : 1;
    for (int i = 0; i < capitals; ++i) name[i] = static_cast<char>(std::toupper(name[i]));
    return "_expandStage" + name;
}

void ReadKey(const std::string& key, int& value) { value = Preferences::GetInt(key, value); }
void ReadKey(const std::string& key, float& value) { value = Preferences::GetFloat(key, value); }
void ReadKey(const std::string& key, bool& value) { value = Preferences::GetBool(key, value); }
void ReadKey(const std::string& key, std::string& value) { value = Preferences::GetString(key, value); }

// The overloads above win for numbers and plain text, which keep their value when the key is
// absent. A collection is emptied first, so an absent key leaves it empty.
template <class Collection>
void ReadKey(const std::string& key, Collection& items) {
    items = {};
    if (const std::string text = Preferences::GetString(key); !text.empty()) Decode(text, items);
}

template <class T>
void Read(const Single<T>& field, Record& record) {
    ReadKey(Record::StageKey(record.stageId, field.suffix), record.*field.value);
}

template <class T>
void Read(const Zoned<T>& field, Record& record) {
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        ReadKey(ZoneKey(record.stageId, zone, field.suffix), (record.*field.values)[zone]);
    }
}

// Must run before the table's fields are read: that step empties stageZone and fills it from
// "_stageZone", so zones put into the record alone would be lost.
void TakeOverExpandedZones(Record& record) {
    const std::string key = Record::StageKey(record.stageId, EXPANDED_ZONES);
    if (Preferences::GetString(key).empty()) return;
    ReadKey(key, record.stageZone);
    // The stage may not reach the document before the next launch.
    Preferences::SetString(Record::StageKey(record.stageId, "_stageZone"), Encode(record.stageZone));
    // Deleted after the new key is set, so a stop in between only repeats the move.
    Preferences::DeleteKey(key);
}

}  // namespace

void ReadStageWideKeys(Record& record) {
    if (const std::string key = Record::StageKey(record.stageId, CONNECT_TIME); Preferences::HasKey(key)) {
        // A time that does not parse becomes the present one.
        record.lastConnectTime = DateTime::Parse(Preferences::GetString(key)).value_or(DateTime::Now());
    }
    ForEachFoldedField(
        [&](const auto& field) { ReadKey(Record::StageKey(record.stageId, field.suffix), record.*field.older); });
}

void PreferencesLoad(Record& record) {
    ReadStageWideKeys(record);
    TakeOverExpandedZones(record);
    ForEachField([&](const auto& field) {
        if (!field.suffix.empty()) Read(field, record);
    });
    const std::string progressKey = Record::StageKey(record.stageId, "_stageProgress");
    // Without a key the progress is still the fresh record's value, and is neither converted nor
    // stored.
    if (Preferences::HasKey(progressKey) && ConvertProgressToPercent(record.stageProgress)) {
        Preferences::SetFloat(progressKey, record.stageProgress);
    }
}

void PreferencesDelete(int stageId) {
    // Removes the stage-wide key and every zone's key for the suffix, without asking which of them
    // the field used.
    const auto remove = [&](std::string_view suffix) {
        Preferences::DeleteKey(Record::StageKey(stageId, suffix));
        for (int zone = 0; zone < ZONE_COUNT; ++zone) Preferences::DeleteKey(ZoneKey(stageId, zone, suffix));
    };
    ForEachField([&](const auto& field) {
        if (!field.suffix.empty()) remove(field.suffix);
    });
    ForEachFoldedField([&](const auto& field) { remove(ExpansionSuffix(field.suffix)); });
    for (const std::string_view suffix : {CONNECT_TIME, EXPANDED_ZONES, EXPANSION_COSTS, SELF_SERVICE_COSTS}) {
        remove(suffix);
    }
    for (const std::string_view name : KEYS_ENDING_IN_THE_ID)
        Preferences::DeleteKey(std::string(name) + Encode(stageId));
}

}  // namespace SaveFormat

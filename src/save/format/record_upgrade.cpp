/*
 * Brings what older saves hold into a record's present fields. After a read, a lone type is moved
 * to the index of its grade, then each stage-wide field is folded into entry 0 of its zoned
 * counterpart; before a write, the fields that allow it are folded once more. The field's type
 * picks the Fold overload, and folding the same older value again changes nothing further.
 */
#include "save/format/record_upgrade.h"

#include <cmath>

#include "save/format/record_fields.h"

namespace SaveFormat {
namespace {

constexpr float COMPLETE_PERCENT = 100;
// Far above any real grade; a damaged one must not exhaust the memory.
constexpr int MAX_GRADE = 100;

// What becomes of an older entry that the first zone has no place for.
enum class Extras { Add, Drop };

void Fold(int& value, int older, Extras) { value = std::max(value, older); }
void Fold(GarbageType& kind, GarbageType older, Extras) { kind = std::max(kind, older); }
// Workers' places are not carried over.
void Fold(std::vector<std::string>&, const std::vector<std::string>&, Extras) {}
// Types were never kept stage-wide.
void Fold(Record::MachineTypes&, const Record::MachineTypes&, Extras) {}

void Fold(Record::MachineGrades& grades, const Record::MachineGrades& older, Extras extras) {
    for (const auto& [machine, olderGrade] : older) {
        if (int* grade = grades.Find(machine)) {
            Fold(*grade, olderGrade, extras);
        } else if (extras == Extras::Add) {
            grades.Add(machine, olderGrade);
        }
    }
}

// Less left to pay wins.
void Fold(Record::ItemCounts& cost, const Record::ItemCounts& older, Extras extras) {
    // Under Drop an empty cost stays empty; the loop would otherwise copy the older kinds into it.
    if (cost.Count() == 0 && extras == Extras::Drop) return;
    for (const auto& [kind, olderCount] : older) {
        const int* count = cost.Find(kind);
        if (!count || olderCount < *count) cost[kind] = olderCount;
    }
}

// Entries pair up by index. With {1, 3} and an older {2, 1, 4}, Add gives {2, 3, 4} and Drop {2,
// 3}.
template <class T>
void Fold(std::vector<T>& list, const std::vector<T>& older, Extras extras) {
    for (size_t i = 0; i < older.size(); ++i) {
        if (i < list.size()) {
            Fold(list[i], older[i], extras);
        } else if (extras == Extras::Add) {
            list.push_back(older[i]);
        }
    }
}

// Puts zeros before a lone type so that its index equals its grade: type 2 at grade 3 becomes {0,
// 0, 0, 2}. A longer list counts as already indexed by grade and is left alone.
void Widen(Record::Ints& types, int grade) {
    if (types.size() == 1 && grade > 0) types.insert(types.begin(), std::min(grade, MAX_GRADE), 0);
}

void Widen(Record::TypeLists& types, const Record::Ints& grades) {
    for (size_t i = 0; i < std::min(types.size(), grades.size()); ++i) Widen(types[i], grades[i]);
}

// The versions that kept one type numbered their machines by position.
void Widen(Record::MachineTypes& types, const Record::MachineGrades& grades) {
    for (int position = 0; auto& [machine, list] : types) {
        if (const int* grade = grades.Find(position++)) Widen(list, *grade);
    }
}

}  // namespace

bool ConvertProgressToPercent(float& progress) {
    // Taken before the value changes. 0.5 becomes 50 and 250 becomes 100, both to be rewritten; 45
    // stays and is not.
    const bool isPercent = progress > 1 && progress <= COMPLETE_PERCENT;
    if (progress <= 1) progress = std::ceil(std::max(progress, 0.f) * COMPLETE_PERCENT);
    progress = std::min(progress, COMPLETE_PERCENT);
    return !isPercent;
}

void UpgradeLoadedRecord(Record& record) {
    // Widening comes first, on the grades as stored: a fold that raised a first-zone grade
    // beforehand would put the type at another index.
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        Widen(record.zoneTableType[zone], record.zoneTableGrade[zone]);
        Widen(record.zoneCounterType[zone], record.zoneCounterGrade[zone]);
        Widen(record.zoneMachineType[zone], record.zoneMachineGrade[zone]);
        Widen(record.zonePackageTableType[zone], record.zonePackageTableGrade[zone]);
        Widen(record.zoneDriveCounterType[zone], record.zoneDriveCounterGrade[zone]);
    }
    ForEachFoldedField([&](const auto& field) { Fold((record.*field.values)[0], record.*field.older, Extras::Add); });
}

void FoldOlderFields(Record& record) {
    ForEachFoldedField([&](const auto& field) {
        if (field.quirks.foldsOnWrite) Fold((record.*field.values)[0], record.*field.older, Extras::Drop);
    });
}

}  // namespace SaveFormat

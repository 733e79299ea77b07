#include "save/format/value_forms.h"

#include <climits>
#include <cmath>

#include "engine/core/format.h"
#include "framework/text/string_extensions.h"

namespace SaveFormat {
namespace {

using Record = InstanceSaveData;
using Util::StringExtensions::Split;

constexpr int UNREADABLE = -1;

template <class Items, class Write>
std::string Joined(const Items& items, char separator, Write write) {
    std::string text;
    for (const auto& item : items) (text += write(item)) += separator;
    if (!text.empty()) text.pop_back();
    return text;
}

template <class Read>
auto ListOf(std::string_view text, char separator, Read read) {
    std::vector<decltype(read(text))> items;
    for (const std::string& piece : Split(text, separator)) items.push_back(read(piece));
    return items;
}

std::string IntText(int value) { return std::to_string(value); }
std::string InnerListText(const Record::Ints& values) { return values.empty() ? "0" : Joined(values, ',', IntText); }
int IntOrZero(std::string_view text) { return ParseInt(text).value_or(0); }
Record::Ints InnerList(std::string_view text) { return ListOf(text, ',', IntOrZero); }

// By name or by number.
template <NamedEnum Kind>
std::optional<Kind> ParseKind(std::string_view text) {
    const auto number = ParseInt(text);
    if (!number) return ParseEnum<Kind>(Trimmed(text));
    return IsDefined(Kind(*number)) ? std::optional(Kind(*number)) : std::nullopt;
}

// False when it fails anywhere; what it had added by then stays.
bool AddMachineTypes(std::string_view idText, std::string_view typesText, Record::MachineTypes& types) {
    const auto id = ParseInt(idText);
    if (!id || types.ContainsKey(*id)) return false;
    Record::Ints& list = types[*id];
    for (const std::string& piece : Split(typesText, ',')) {
        const auto type = ParseInt(piece);
        if (!type) return false;
        list.push_back(*type);
    }
    return true;
}

}  // namespace

std::string Encode(int value) { return IntText(value); }
std::string Encode(float value) { return ToText(value); }
std::string Encode(bool value) { return ToText(value); }
std::string Encode(const std::string& text) { return text; }
std::string Encode(const Record::Ints& values) { return Joined(values, ';', IntText); }
std::string Encode(const Record::TypeLists& lists) { return Joined(lists, ';', InnerListText); }
std::string Encode(const std::vector<GarbageType>& kinds) { return Joined(kinds, ';', EnumName<GarbageType>); }
std::string Encode(const std::vector<ItemType>& kinds) { return Joined(kinds, ';', EnumName<ItemType>); }
std::string Encode(const std::vector<std::string>& texts) { return Joined(texts, ';', std::identity()); }

std::string Encode(const Record::MachineGrades& grades) {
    return Joined(grades, ';', [](const auto& entry) { return IntText(entry.first) + '_' + IntText(entry.second); });
}

std::string Encode(const Record::MachineTypes& types) {
    return Joined(types, ';',
                  [](const auto& entry) { return IntText(entry.first) + '_' + InnerListText(entry.second); });
}

std::string Encode(const Record::ItemCounts& counts, char separator) {
    return Joined(counts, separator,
                  [](const auto& entry) { return EnumName(entry.first) + '_' + IntText(entry.second); });
}

std::string Encode(const Record::CostList& costs) {
    return Joined(costs, ';', [](const Record::ItemCounts& cost) { return Encode(cost); });
}

std::string Encode(const OrderedMap<Zone, bool>& flags) {
    return Joined(flags, ';', [](const auto& entry) { return EnumName(entry.first) + ',' + Encode(entry.second); });
}

void Decode(std::string_view text, int& value) {
    const double number = ParseDouble(text).value_or(0);
    value = std::isfinite(number) ? static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX)) : 0;
}

void Decode(std::string_view text, float& value) {
    value = ParseFloat(text).value_or(0);
    if (!std::isfinite(value)) value = 0;
}

void Decode(std::string_view text, bool& value) { value = ParseBool(text).value_or(!text.empty()); }
void Decode(std::string_view text, std::string& value) { value = text; }
void Decode(std::string_view text, Record::Ints& values) { values = ListOf(text, ';', IntOrZero); }
void Decode(std::string_view text, Record::TypeLists& lists) { lists = ListOf(text, ';', InnerList); }
void Decode(std::string_view text, std::vector<std::string>& texts) { texts = Split(text, ';'); }

void Decode(std::string_view text, Record::MachineGrades& grades) {
    grades.Clear();
    for (int position = 0; const std::string& item : Split(text, ';')) {
        const auto parts = Split(item, '_');
        const auto id = ParseInt(parts.front()), grade = ParseInt(parts.back());
        if (id && grade && !grades.ContainsKey(*id)) {
            grades.Add(*id, *grade);
        } else {
            grades.Add(position, UNREADABLE);
        }
        ++position;
    }
}

void Decode(std::string_view text, Record::MachineTypes& types) {
    types.Clear();
    for (int position = 0; const std::string& item : Split(text, ';')) {
        const auto parts = Split(item, '_');
        if (parts.size() >= 2 && !AddMachineTypes(parts[0], parts[1], types)) types.Add(position, {UNREADABLE});
        ++position;
    }
}

// The document joins some counts by ";" that the older keys join by ",".
void Decode(std::string_view text, Record::ItemCounts& counts) {
    counts.Clear();
    for (const std::string& item : Split(text, text.find(';') == text.npos ? ',' : ';')) {
        const auto parts = Split(item, '_');
        if (parts.size() < 2) continue;
        const auto kind = ParseKind<ItemType>(parts[0]);
        const auto count = ParseInt(parts[1]);
        if (kind && count && !counts.ContainsKey(*kind)) counts.Add(*kind, *count);
    }
}

void Decode(std::string_view text, Record::CostList& costs) {
    costs.clear();
    for (const std::string& item : Split(text, ';')) Decode(item, costs.emplace_back());
}

void Decode(std::string_view text, std::vector<GarbageType>& kinds) {
    kinds = ListOf(text, ';',
                   [](std::string_view item) { return ParseKind<GarbageType>(item).value_or(GarbageType::Total); });
}

void Decode(std::string_view text, std::vector<ItemType>& kinds) {
    kinds.clear();
    for (const std::string& item : Split(text, ';')) {
        if (const auto kind = ParseKind<ItemType>(item)) kinds.push_back(*kind);
    }
}

void Decode(std::string_view text, OrderedMap<Zone, bool>& flags) {
    flags.Clear();
    for (const std::string& item : Split(text, ';')) {
        const auto parts = Split(item, ',');
        const auto zone = ParseKind<Zone>(parts[0]);
        const auto flag = parts.size() >= 2 ? ParseBool(parts[1]) : std::nullopt;
        if (zone && flag && !flags.ContainsKey(*zone)) {
            flags.Add(*zone, *flag);
        } else {
            flags.Add(Zone::Zone_1, false);
        }
    }
}

}  // namespace SaveFormat

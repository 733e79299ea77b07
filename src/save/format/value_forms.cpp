#include "save/format/value_forms.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/format.h"
#include "framework/text/string_extensions.h"

namespace SaveFormat {
namespace {

using Record = InstanceSaveData;
using Util::StringExtensions::Split;

// Marks a machine's grade or type that could not be read. As a grade it lies below zero, so any
// older grade of 0 or more wins over it in a fold.
constexpr int UNREADABLE = -1;

// Each item is written by `write(text, item)`.
template <class Items, class Write>
void AppendJoined(std::string& text, const Items& items, char separator, Write write) {
    // Where this list's own text begins. An empty list adds nothing past it and so must not remove
    // a character, which would belong to the text before it: after "Money_500;" an empty cost has
    // to leave that ";" standing.
    const size_t start = text.size();
    for (const auto& item : items) {
        write(text, item);
        text += separator;
    }
    if (text.size() > start) text.pop_back();
}

template <class Read>
auto ListOf(std::string_view text, char separator, Read read) {
    std::vector<decltype(read(text))> items;
    for (const std::string& piece : Split(text, separator)) items.push_back(read(piece));
    return items;
}

void AppendInt(std::string& text, int value) {
    // digits10 counts the digits that any int can hold, one fewer than the longest has; the 2
    // makes room for that digit and the minus sign. No terminator is written, hence the append up
    // to the returned end.
    char digits[std::numeric_limits<int>::digits10 + 2];
    text.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
}

void AppendInnerList(std::string& text, const Record::Ints& values) {
    if (values.empty()) {
        text += '0';
    } else {
        AppendJoined(text, values, ',', AppendInt);
    }
}

template <NamedEnum Kind>
void AppendName(std::string& text, Kind kind) {
    text += EnumName(kind);
}

int IntOrZero(std::string_view text) { return ParseInt(text).value_or(0); }
Record::Ints InnerList(std::string_view text) { return ListOf(text, ',', IntOrZero); }

// By name or by number.
template <NamedEnum Kind>
std::optional<Kind> ParseKind(std::string_view text) {
    // The number is tried first and must belong to a defined value of the enum; a text that is no
    // number is looked up as a name.
    const auto number = ParseInt(text);
    if (!number) return ParseEnum<Kind>(Trimmed(text));
    return IsDefined(Kind(*number)) ? std::optional(Kind(*number)) : std::nullopt;
}

// False when it fails anywhere; what it had added by then stays.
bool AddMachineTypes(std::string_view idText, std::string_view typesText, Record::MachineTypes& types) {
    const auto id = ParseInt(idText);
    if (!id || types.ContainsKey(*id)) return false;
    // The entry exists before its types are read, so "4_1,x" fails but leaves machine 4 with {1}.
    // A repeated id has already returned above, and the first entry keeps its list.
    Record::Ints& list = types[*id];
    for (const std::string& piece : Split(typesText, ',')) {
        const auto type = ParseInt(piece);
        if (!type) return false;
        list.push_back(*type);
    }
    return true;
}

}  // namespace

void Append(std::string& text, int value) { AppendInt(text, value); }
void Append(std::string& text, float value) { text += ToText(value); }
void Append(std::string& text, bool value) { text += ToText(value); }
void Append(std::string& text, const std::string& value) { text += value; }
void Append(std::string& text, const Record::Ints& values) { AppendJoined(text, values, ';', AppendInt); }
void Append(std::string& text, const Record::TypeLists& lists) { AppendJoined(text, lists, ';', AppendInnerList); }
void Append(std::string& text, const std::vector<GarbageType>& kinds) {
    AppendJoined(text, kinds, ';', AppendName<GarbageType>);
}
void Append(std::string& text, const std::vector<ItemType>& kinds) {
    AppendJoined(text, kinds, ';', AppendName<ItemType>);
}
void Append(std::string& text, const std::vector<std::string>& texts) {
    AppendJoined(text, texts, ';', [](std::string& out, const std::string& item) { out += item; });
}

void Append(std::string& text, const Record::MachineGrades& grades) {
    AppendJoined(text, grades, ';', [](std::string& out, const auto& entry) {
        AppendInt(out, entry.first);
        out += '_';
        AppendInt(out, entry.second);
    });
}

void Append(std::string& text, const Record::MachineTypes& types) {
    AppendJoined(text, types, ';', [](std::string& out, const auto& entry) {
        AppendInt(out, entry.first);
        out += '_';
        AppendInnerList(out, entry.second);
    });
}

void Append(std::string& text, const Record::ItemCounts& counts, char separator) {
    AppendJoined(text, counts, separator, [](std::string& out, const auto& entry) {
        AppendName(out, entry.first);
        out += '_';
        AppendInt(out, entry.second);
    });
}

void Append(std::string& text, const Record::CostList& costs) {
    // The inner call uses the default ",", which keeps ";" free to separate the costs.
    AppendJoined(text, costs, ';', [](std::string& out, const Record::ItemCounts& cost) { Append(out, cost); });
}

void Append(std::string& text, const OrderedMap<Zone, bool>& flags) {
    AppendJoined(text, flags, ';', [](std::string& out, const auto& entry) {
        AppendName(out, entry.first);
        // A comma and not "_", since zone names such as Zone_1 contain that character themselves.
        out += ',';
        Append(out, entry.second);
    });
}

void Decode(std::string_view text, int& value) {
    const double number = ParseDouble(text).value_or(0);
    // The clamp has to come before the cast, as converting a double outside the range of int is
    // undefined. Infinities and NaN give 0.
    value = std::isfinite(number) ? static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX)) : 0;
}

void Decode(std::string_view text, float& value) {
    value = ParseFloat(text).value_or(0);
    if (!std::isfinite(value)) value = 0;
}

// A text that is no bool counts as true unless it is empty.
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
            // The item's place serves as its key: "4_2;x;7_1" gives 4 grade 2, 1 grade -1 and 7
            // grade 1. An id that repeats an earlier one ends here too.
            grades.Add(position, UNREADABLE);
        }
        ++position;
    }
}

void Decode(std::string_view text, Record::MachineTypes& types) {
    types.Clear();
    for (int position = 0; const std::string& item : Split(text, ';')) {
        const auto parts = Split(item, '_');
        // An item without "_" adds nothing but still counts as a place. In "4_1;4_2" the second
        // item fails on its repeated id and is kept as machine 1 with {-1}.
        if (parts.size() >= 2 && !AddMachineTypes(parts[0], parts[1], types)) types.Add(position, {UNREADABLE});
        ++position;
    }
}

// The document joins some counts by ";" that the older keys join by ",".
void Decode(std::string_view text, Record::ItemCounts& counts) {
    counts.Clear();
    // One ";" anywhere makes it the separator of the whole text. A cost inside a CostList has
    // already been cut at ";", so it is split at ",".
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
    // An empty piece still adds a cost, so "Money_500;;Money_20" gives three, the middle one
    // empty, and each keeps its index.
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

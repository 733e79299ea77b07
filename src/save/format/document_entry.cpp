/*
 * Turns a record into a JSON object of string leaves and back, guided by the field table, so that
 * only "stageId" and "playTime" are written by hand. Writing steps through the table by index,
 * because neighbouring rows with one key are written by a single call, while reading takes each
 * row alone and picks out its own element. The keys of the same table serve IsSoundEntry, which
 * has to be asked before ReadEntry, since reading takes a missing member for an empty text.
 * ReadEntry leaves the record's stage id as it finds it.
 */
#include "save/format/document_entry.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/io/json.h"
#include "engine/io/json_writer.h"
#include "save/files/stored_file.h"
#include "save/format/record_fields.h"
#include "save/format/value_forms.h"

namespace SaveFormat {
namespace {

// Writes each value's text into room that is kept for the whole entry, and then as a string of the entry.
class EntryWriter {
public:
    explicit EntryWriter(std::string& text) : _json(text) {}

    template <class T, class... Options>
    void Value(const T& value, std::string_view whenEmpty = {}, Options... options) {
        // Clearing keeps the string's room, so later values seldom allocate.
        _value.clear();
        Append(_value, value, options...);
        _json.String(_value.empty() ? whenEmpty : _value);
    }

    JsonWriter& Out() { return _json; }

private:
    JsonWriter _json;
    std::string _value;
};

std::string_view KeyOf(const Field& field) {
    return std::visit([](const auto& any) { return any.key; }, field);
}

// Each gives how many fields of the table it wrote: those that share a key are written together.
template <class T>
size_t Write(const Single<T>& field, std::span<const Field>, const Record& record, EntryWriter& entry) {
    entry.Out().Key(field.key);
    if constexpr (std::same_as<T, Record::ItemCounts>) {
        entry.Value(record.*field.value, field.quirks.whenEmpty, field.quirks.separator);
    } else {
        entry.Value(record.*field.value, field.quirks.whenEmpty);
    }
    return 1;
}

template <class T>
size_t Write(const Zoned<T>& field, std::span<const Field> rest, const Record& record, EntryWriter& entry) {
    // Three rows with the key "zoneCounterFoodCount" make this 3: each zone then gets an array of
    // three texts, and WriteEntry moves on by 3. A row without an element index stays at 1.
    size_t shared = 1;
    while (field.quirks.element >= 0 && shared < rest.size() && KeyOf(rest[shared]) == field.key) ++shared;
    JsonWriter& json = entry.Out();
    json.Key(field.key);
    json.BeginObject();
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        json.Key(EnumName(Zone(zone)));
        if (field.quirks.element < 0) {
            entry.Value((record.*field.values)[zone]);
            continue;
        }
        json.BeginArray();
        // The neighbours must hold the same value type as the first row, or std::get throws.
        for (const Field& element : rest.first(shared)) entry.Value((record.*std::get<Zoned<T>>(element).values)[zone]);
        json.EndArray();
    }
    json.EndObject();
    return shared;
}

std::string TextOf(const Json& leaf) { return JsonAs<std::string>(leaf).value_or(""); }

// Every key that an entry of this version holds.
std::span<const std::string_view> EntryKeys() {
    // Built on the first call and then kept. A key that several rows share is listed once.
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> all = {"stageId", "playTime"};
        for (const Field& field : Fields())
            if (std::ranges::count(all, KeyOf(field)) == 0) all.push_back(KeyOf(field));
        return all;
    }();
    return keys;
}

bool IsEntryKey(std::string_view key) { return std::ranges::count(EntryKeys(), key) > 0; }

// Null passes, so a missing member reads as empty, while a number or a text in place of an object
// throws.
void RequireShape(const Json& value, Json::value_t shape, std::string_view key) {
    if (!value.is_null() && value.type() != shape) throw std::runtime_error(Format("\"{0}\" has the wrong shape", key));
}

template <class T>
void Read(const Single<T>& field, const Json& member, Record& record) {
    Decode(TextOf(member), record.*field.value);
}

template <class T>
void Read(const Zoned<T>& field, const Json& member, Record& record) {
    record.*field.values = {};
    // The zones were just reset, so an absent optional member leaves them at their empty values
    // and skips the decoding of an empty text for each.
    if (member.is_null() && field.quirks.isOptional) return;
    RequireShape(member, Json::value_t::object, field.key);
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        const Json& slot = JsonMember(member, EnumName(Zone(zone)));
        std::string text;
        if (const int element = field.quirks.element; element < 0) {
            text = TextOf(slot);
        } else {
            RequireShape(slot, Json::value_t::array, field.key);
            // An array that is too short is no error: with one text in it, element 0 reads that
            // text and elements 1 and 2 read as empty.
            if (element < std::ssize(slot)) text = TextOf(slot[element]);
        }
        Decode(text, (record.*field.values)[zone]);
    }
}

}  // namespace

void WriteEntry(const Record& record, float playTime, std::string& text) {
    EntryWriter entry(text);
    entry.Out().BeginObject();
    entry.Out().Key("stageId");
    entry.Value(record.stageId);
    entry.Out().Key("playTime");
    // Rounded up to whole seconds' worth of text: 12.2 is written as "13".
    entry.Value(ToText(std::ceil(playTime), "F0"));
    const std::span<const Field> fields = Fields();
    for (size_t at = 0; at < fields.size();) {
        at +=
            std::visit([&](const auto& field) { return Write(field, fields.subspan(at), record, entry); }, fields[at]);
    }
    entry.Out().EndObject();
}

Json WriteEntry(const Record& record, float playTime) {
    std::string text;
    WriteEntry(record, playTime, text);
    return ParseJson(text).value();
}

bool IsSoundEntry(const Json& entry) { return !HasStrayKeyInPlaceOf(entry, EntryKeys(), IsEntryKey); }

void ReadEntry(const Json& entry, Record& record) {
    // The entry's own "stageId" is not consulted; the id in the message is the one the caller put
    // into the record.
    RequireShape(entry, Json::value_t::object, Encode(record.stageId));
    ForEachField([&](const auto& field) { Read(field, JsonMember(entry, field.key), record); });
}

}  // namespace SaveFormat

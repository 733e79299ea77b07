#include "save/format/document_entry.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/io/json.h"
#include "save/format/record_fields.h"
#include "save/format/value_forms.h"

namespace SaveFormat {
namespace {

template <class T>
void Write(const Single<T>& field, const Record& record, Json& member) {
    std::string text;
    if constexpr (std::same_as<T, Record::ItemCounts>) {
        text = Encode(record.*field.value, field.quirks.separator);
    } else {
        text = Encode(record.*field.value);
    }
    if (text.empty()) text = field.quirks.whenEmpty;
    member = std::move(text);
}

template <class T>
void Write(const Zoned<T>& field, const Record& record, Json& member) {
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        Json& slot = member[EnumName(Zone(zone))];
        (field.quirks.element < 0 ? slot : slot[field.quirks.element]) = Encode((record.*field.values)[zone]);
    }
}

std::string TextOf(const Json& leaf) { return JsonAs<std::string>(leaf).value_or(""); }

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
    if (member.is_null() && field.quirks.isOptional) return;
    RequireShape(member, Json::value_t::object, field.key);
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        const Json& slot = JsonMember(member, EnumName(Zone(zone)));
        std::string text;
        if (const int element = field.quirks.element; element < 0) {
            text = TextOf(slot);
        } else {
            RequireShape(slot, Json::value_t::array, field.key);
            if (element < std::ssize(slot)) text = TextOf(slot[element]);
        }
        Decode(text, (record.*field.values)[zone]);
    }
}

}  // namespace

Json WriteEntry(const Record& record, float playTime) {
    Json entry = Json::object();
    // Growing the members copies them.
    entry.get_ref<Json::object_t&>().reserve(Fields().size() + 2);
    entry["stageId"] = Encode(record.stageId);
    entry["playTime"] = ToText(std::ceil(playTime), "F0");
    ForEachField([&](const auto& field) { Write(field, record, entry[std::string(field.key)]); });
    return entry;
}

void ReadEntry(const Json& entry, Record& record) {
    RequireShape(entry, Json::value_t::object, Encode(record.stageId));
    ForEachField([&](const auto& field) { Read(field, JsonMember(entry, field.key), record); });
}

}  // namespace SaveFormat

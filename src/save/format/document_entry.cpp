#include "save/format/document_entry.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/io/json.h"
#include "save/format/record_fields.h"
#include "save/format/value_forms.h"

namespace SaveFormat {
namespace {

void AppendKey(std::string& text, std::string_view key) {
    text += '"';
    text += key;
    text += "\":";
}

template <class T, class... Options>
void AppendString(std::string& text, const T& value, std::string_view whenEmpty = {}, Options... options) {
    text += '"';
    const size_t start = text.size();
    Append(text, value, options...);
    if (text.size() == start) text += whenEmpty;
    // Stored texts rarely hold anything that JSON would escape.
    if (!IsPlainJsonString(std::string_view(text).substr(start))) {
        const std::string raw = text.substr(start);
        text.resize(start - 1);
        AppendJsonString(text, raw);
        return;
    }
    text += '"';
}

std::string_view KeyOf(const Field& field) {
    return std::visit([](const auto& any) { return any.key; }, field);
}

// Each gives how many fields of the table it wrote: those that share a key are written together.
template <class T>
size_t Write(const Single<T>& field, std::span<const Field>, const Record& record, std::string& text) {
    AppendKey(text, field.key);
    if constexpr (std::same_as<T, Record::ItemCounts>) {
        AppendString(text, record.*field.value, field.quirks.whenEmpty, field.quirks.separator);
    } else {
        AppendString(text, record.*field.value, field.quirks.whenEmpty);
    }
    return 1;
}

template <class T>
size_t Write(const Zoned<T>& field, std::span<const Field> rest, const Record& record, std::string& text) {
    size_t shared = 1;
    while (field.quirks.element >= 0 && shared < rest.size() && KeyOf(rest[shared]) == field.key) ++shared;
    AppendKey(text, field.key);
    text += '{';
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        if (zone > 0) text += ',';
        AppendKey(text, EnumName(Zone(zone)));
        if (field.quirks.element < 0) {
            AppendString(text, (record.*field.values)[zone]);
            continue;
        }
        text += '[';
        for (size_t element = 0; element < shared; ++element) {
            if (element > 0) text += ',';
            AppendString(text, (record.*std::get<Zoned<T>>(rest[element]).values)[zone]);
        }
        text += ']';
    }
    text += '}';
    return shared;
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

void WriteEntry(const Record& record, float playTime, std::string& text) {
    text.clear();
    text += '{';
    AppendKey(text, "stageId");
    AppendString(text, record.stageId);
    text += ',';
    AppendKey(text, "playTime");
    AppendString(text, ToText(std::ceil(playTime), "F0"));
    const std::span<const Field> fields = Fields();
    for (size_t at = 0; at < fields.size();) {
        text += ',';
        at += std::visit([&](const auto& field) { return Write(field, fields.subspan(at), record, text); }, fields[at]);
    }
    text += '}';
}

Json WriteEntry(const Record& record, float playTime) {
    std::string text;
    WriteEntry(record, playTime, text);
    return ParseJson(text).value();
}

void ReadEntry(const Json& entry, Record& record) {
    RequireShape(entry, Json::value_t::object, Encode(record.stageId));
    ForEachField([&](const auto& field) { Read(field, JsonMember(entry, field.key), record); });
}

}  // namespace SaveFormat

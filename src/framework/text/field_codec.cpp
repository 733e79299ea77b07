#include "framework/text/field_codec.h"

#include <cstring>

#include "engine/core/format.h"
#include "engine/io/json.h"

namespace FieldCodec {
namespace {

// A member's name, several of them joined by commas, or a number.
int ReadEnum(const EnumTable& members, std::string_view text) {
    int value = 0;
    for (std::string_view rest = text;;) {
        const size_t comma = rest.find(',');
        const EnumTable::Member* member = members.Find(Trimmed(rest.substr(0, comma)), false);
        if (!member) return JsonReading::AsInt(text);
        value |= member->value;
        if (comma == rest.npos) return value;
        rest.remove_prefix(comma + 1);
    }
}

// An enumeration may not be reached through an int, so its bytes are copied.
void SetEnum(const Field& field, void* object, int value) {
    std::memcpy(&field.In<char>(object), &value, sizeof value);
}

int GetEnum(const Field& field, const void* object) {
    int value;
    std::memcpy(&value, &field.In<char>(object), sizeof value);
    return value;
}

void Clear(const Field& field, void* object) {
    switch (field.kind) {
        case FieldKind::Bool: field.In<bool>(object) = false; break;
        case FieldKind::Int: field.In<int>(object) = 0; break;
        case FieldKind::Long: field.In<int64_t>(object) = 0; break;
        case FieldKind::Float: field.In<float>(object) = 0; break;
        case FieldKind::Double: field.In<double>(object) = 0; break;
        case FieldKind::Text: field.In<std::string>(object).clear(); break;
        case FieldKind::Enum: SetEnum(field, object, 0); break;
    }
}

void Assign(const Field& field, void* object, std::string_view text) {
    switch (field.kind) {
        case FieldKind::Bool: field.In<bool>(object) = JsonReading::AsBool(text); break;
        case FieldKind::Int: field.In<int>(object) = JsonReading::AsInt(text); break;
        case FieldKind::Long: field.In<int64_t>(object) = JsonReading::AsLong(text); break;
        case FieldKind::Float: field.In<float>(object) = JsonReading::AsFloat(text); break;
        case FieldKind::Double: field.In<double>(object) = JsonReading::AsDouble(text); break;
        case FieldKind::Text: field.In<std::string>(object).assign(text.data(), text.size()); break;
        case FieldKind::Enum: SetEnum(field, object, ReadEnum(*field.members, text)); break;
    }
}

Json ValueOf(const Field& field, const void* object) {
    switch (field.kind) {
        case FieldKind::Bool: return field.In<bool>(object);
        case FieldKind::Int: return field.In<int>(object);
        case FieldKind::Long: return field.In<int64_t>(object);
        case FieldKind::Float: return JsonFloat(field.In<float>(object));
        case FieldKind::Double: return field.In<double>(object);
        case FieldKind::Text: return field.In<std::string>(object);
        case FieldKind::Enum: return GetEnum(field, object);
    }
    return {};
}

std::string TextOf(const Field& field, const void* object) {
    switch (field.kind) {
        case FieldKind::Bool: return ToText(field.In<bool>(object));
        case FieldKind::Int: return ToText(field.In<int>(object));
        case FieldKind::Long: return ToText(field.In<int64_t>(object));
        case FieldKind::Float: return ToText(field.In<float>(object));
        case FieldKind::Double: return ToText(field.In<double>(object));
        case FieldKind::Text: return field.In<std::string>(object);
        case FieldKind::Enum: return field.members->NameOf(GetEnum(field, object));
    }
    return {};
}

bool IsDecoded(const Field& field, Dialect dialect) {
    return field.kind != FieldKind::Double || dialect.decodesDoubles;
}

}  // namespace

void Decode(const JsonRecord& record, const FieldSet& fields, void* object, Dialect dialect) {
    if (!dialect.keepsMissing) {
        for (const Field& field : fields.All())
            if (IsDecoded(field, dialect)) Clear(field, object);
    }
    for (const JsonRecord::Member& member : record.Members()) {
        const Field* field = fields.Find(member.name);
        if (field && IsDecoded(*field, dialect)) Assign(*field, object, member.text);
    }
}

bool Decode(const Json& node, const FieldSet& fields, void* object, Dialect dialect) {
    const std::string text = JsonText(node);
    const std::optional<JsonRecord> record = JsonRecord::Parse(text);
    if (record) Decode(*record, fields, object, dialect);
    return record.has_value();
}

void Encode(const FieldSet& fields, const void* object, Dialect dialect, Json& result) {
    result = Json::object();
    for (const Field& field : fields.All()) {
        if (field.kind == FieldKind::Long && !dialect.encodesLongs) continue;
        Json value = ValueOf(field, object);
        if (value != "" && value != "null") result[std::string(field.name)] = std::move(value);
    }
}

std::string Describe(std::string_view title, const FieldSet& fields, const void* object) {
    std::string text = Format("{0}\n", title);
    for (const Field& field : fields.All()) text += Format("{0}:{1}\n", field.name, TextOf(field, object));
    return text;
}

}  // namespace FieldCodec

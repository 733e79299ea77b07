// Objects that declare FIELDS, to and from JSON. Members are named exactly like the fields.
#pragma once

#include <string>

#include "engine/io/json_fwd.h"
#include "framework/text/fields.h"
#include "framework/text/json_record.h"

namespace FieldCodec {

// The two string libraries differ only in these points.
struct Dialect {
    // Otherwise a field without a member becomes 0, false or empty.
    bool keepsMissing;
    bool decodesDoubles;
    bool encodesLongs;
};
inline constexpr Dialect TABLES{.keepsMissing = false, .decodesDoubles = false, .encodesLongs = false};
inline constexpr Dialect LENIENT{.keepsMissing = true, .decodesDoubles = true, .encodesLongs = true};

void Decode(const JsonRecord& record, const FieldSet& fields, void* object, Dialect dialect);
// False when the node is not an object.
bool Decode(const Json& node, const FieldSet& fields, void* object, Dialect dialect);
// Leaves out texts that are empty or "null".
void Encode(const FieldSet& fields, const void* object, Dialect dialect, Json& result);
// The title, then one line "name:value" for each field.
std::string Describe(std::string_view title, const FieldSet& fields, const void* object);

}  // namespace FieldCodec

#pragma once

#include "engine/io/encoding.h"
#include "engine/io/json.h"

// Turns any value that converts to JSON into Base64 text of its binary form, and back. Damaged text throws.
namespace Serializer {

template <class T>
std::string ObjectToStringSerialize(const T& saveData) {
    std::string bytes;
    Json::to_cbor(Json(saveData), bytes);
    return Encoding::ToBase64(bytes);
}

template <class T>
T Deserialize(std::string_view text) {
    return text.empty() ? T() : Json::from_cbor(Encoding::FromBase64(text)).get<T>();
}

}  // namespace Serializer

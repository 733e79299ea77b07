/*
 * Checks a streaming JSON writer against the JSON library: each document is walked and written
 * piece by piece, and the text must equal what JsonText gives for the same document and indent.
 */
#include "engine/io/json_writer.h"

#include <gtest/gtest.h>

#include "engine/io/json.h"

namespace {

// Calls itself for members and elements, so the writer has to keep track of the nesting, commas
// and indents from the calls alone.
void Write(JsonWriter& writer, const Json& value) {
    if (value.is_object()) {
        writer.BeginObject();
        for (const auto& [key, member] : value.items()) {
            writer.Key(key);
            Write(writer, member);
        }
        writer.EndObject();
    } else if (value.is_array()) {
        writer.BeginArray();
        for (const Json& element : value) Write(writer, element);
        writer.EndArray();
    } else if (value.is_string()) {
        writer.String(value.get<std::string>());
    } else if (value.is_boolean()) {
        writer.Boolean(value.get<bool>());
    } else if (value.is_number_integer()) {
        // Asked before the general number case, so that INT64_MAX keeps all its digits; 3.0 is
        // stored as a floating number and goes on to the last case.
        writer.Integer(value.get<int64_t>());
    } else {
        writer.Number(value.get<double>());
    }
}

}  // namespace

TEST(JsonWriter, WritesWhatTheLibraryWrites) {
    // Covers empty containers at several depths, the limits of integers, very small and very large
    // numbers, control characters, and bytes that are not valid UTF-8.
    const Json documents[] = {
        Json::object(),
        {{"kind", "event"}, {"name", "transaction"}, {"params", Json::object()}},
        {{"n", 0}, {"min", INT64_MIN}, {"max", INT64_MAX}, {"yes", true}, {"no", false}},
        {{"half", 0.5}, {"whole", 3.0}, {"tiny", 1e-7}, {"huge", 1.5e300}, {"third", 1.0 / 3}},
        {{"quote \"", "back\\slash /"}, {"lines", "a\nb\tc\x01\x7F"}, {"한국어", "맛있는 버거"}, {"bad", "\xFF\xC3"}},
        {{"outer", {{"inner", {{"deep", 1}, {"empty", Json::object()}}}, {"after", "x"}}}, {"last", 2}},
        {{"list", {"a", 1, Json::array(), {{"in", Json::array({true})}}}}, {"none", Json::array()}},
    };
    std::string text;
    for (const Json& document : documents)
        for (const int indent : {-1, 0, 4}) {
            // The same string serves every round, so the writer must start it afresh. An indent of
            // -1 keeps all on one line, and 0 breaks lines without indenting.
            JsonWriter writer(text, indent);
            Write(writer, document);
            EXPECT_EQ(text, JsonText(document, indent)) << "indent " << indent;
        }
}

#include "engine/io/json_writer.h"

#include <charconv>
#include <stdexcept>

#include "engine/io/json.h"

namespace {

// Plain text that JSON takes as it stands. Anything else is rare here and left to the library, which escapes control
// characters and replaces malformed UTF-8.
bool IsPlain(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80) return false;
    }
    return true;
}

}  // namespace

JsonWriter::JsonWriter(std::string& text, int indent) : _text(text), _indent(indent) { _text.clear(); }

void JsonWriter::BeginObject() { Open('{'); }
void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::BeginArray() { Open('['); }
void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Open(char bracket) {
    if (_depth == MAX_DEPTH) throw std::length_error("JSON nested too deeply to write");
    Element();
    _text += bracket;
    _hasMembers.at(++_depth) = false;
    _isArray.at(_depth) = bracket == '[';
}

void JsonWriter::Close(char bracket) {
    if (_hasMembers.at(_depth)) BreakLine(_depth - 1);
    _text += bracket;
    --_depth;
}

void JsonWriter::Element() {
    if (!_isArray.at(_depth)) return;
    if (std::exchange(_hasMembers.at(_depth), true)) _text += ',';
    BreakLine(_depth);
}

void JsonWriter::Key(std::string_view key) {
    if (std::exchange(_hasMembers.at(_depth), true)) _text += ',';
    BreakLine(_depth);
    String(key);
    _text += _indent >= 0 ? ": " : ":";
}

void JsonWriter::String(std::string_view value) {
    Element();
    if (!IsPlain(value)) {
        _text += JsonText(Json(std::string(value)));
        return;
    }
    _text += '"';
    for (const char c : value) {
        if (c == '"' || c == '\\') _text += '\\';
        _text += c;
    }
    _text += '"';
}

void JsonWriter::Integer(int64_t value) {
    Element();
    std::array<char, 24> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    _text.append(digits.data(), end);
}

// The library's shortest form of a double is not the standard one, and doubles are rare here.
void JsonWriter::Number(double value) {
    Element();
    _text += JsonText(Json(value));
}

void JsonWriter::Boolean(bool value) {
    Element();
    _text += value ? "true" : "false";
}

void JsonWriter::BreakLine(int depth) {
    if (_indent < 0) return;
    _text += '\n';
    _text.append(static_cast<size_t>(_indent * depth), ' ');
}

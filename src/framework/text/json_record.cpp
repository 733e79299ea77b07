#include "framework/text/json_record.h"

#include <algorithm>
#include <limits>

#include "engine/core/format.h"
#include "engine/io/encoding.h"
#include "engine/io/json.h"

namespace {

// The short run of digits that nearly every cell is; -1 for any other text.
int SmallNumber(std::string_view text) {
    constexpr size_t DIGITS_THAT_ALWAYS_FIT = 9;
    const size_t size = text.size();
    if (size == 0 || size > DIGITS_THAT_ALWAYS_FIT) return -1;
    int number = 0;
    for (const char *digit = text.data(), *end = digit + size; digit != end; ++digit) {
        if (*digit < '0' || *digit > '9') return -1;
        number = number * 10 + (*digit - '0');
    }
    return number;
}

template <class Integer>
Integer Truncated(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return value == value ? static_cast<Integer>(value) : 0;
}

}  // namespace

std::optional<JsonRecord> JsonRecord::Parse(std::string_view json) {
    JsonRecordReader reader(json);
    try {
        reader.ReadRecord();
    } catch (const FormatError&) {
        return std::nullopt;
    }
    if (reader.Peek() != 0) return std::nullopt;
    return std::move(reader._record);
}

std::optional<std::string_view> JsonRecord::Find(std::string_view name) const {
    for (const Member& member : _members)
        if (member.name == name) return member.text;
    return std::nullopt;
}

JsonRecordReader::JsonRecordReader(std::string_view json) {
    json = Encoding::WithoutByteOrderMark(json);
    _begin = _at = json.data();
    _end = _begin + json.size();
}

bool JsonRecordReader::BeginArray() { return Take('['); }

bool JsonRecordReader::Next() {
    if (Take(']')) return false;
    if (!_isFirst) Expect(',');
    _isFirst = false;
    _isRecord = Peek() == '{';
    if (_isRecord)
        ReadRecord();
    else
        ReadValue();
    return true;
}

void JsonRecordReader::ReadRecord() {
    _record._members.clear();
    if (!_record._unescaped.empty()) _record._unescaped.clear();
    Expect('{');
    if (Take('}')) return;
    do {
        const std::string_view name = ReadString();
        Expect(':');
        _record._members.push_back({name, ReadValue()});
    } while (Take(','));
    Expect('}');
}

std::string_view JsonRecordReader::ReadValue() {
    const char first = Peek();
    if (first == '"') return ReadString();
    if (first == '{' || first == '[') {
        SkipNested();
        return {};
    }
    const char* start = _at;
    while (_at != _end && *_at != ',' && *_at != '}' && *_at != ']' && *_at > ' ') ++_at;
    if (_at == start) Fail("a value");
    const std::string_view word(start, _at - start);
    return first == 'n' && word == "null" ? std::string_view() : word;
}

std::string_view JsonRecordReader::ReadString() {
    Expect('"');
    const char *start = _at, *at = _at, *end = _end;
    bool hasEscapes = false;
    for (; at != end && *at != '"'; ++at) {
        if (*at != '\\') continue;
        hasEscapes = true;
        if (++at == end) break;
    }
    if (at == end) Fail("the end of a text");
    _at = at + 1;
    if (!hasEscapes) return {start, static_cast<size_t>(at - start)};

    const std::optional<Json> text = ParseJson({start - 1, _at});
    if (!text) Fail("valid escapes");
    return _record._unescaped.emplace_back(text->get<std::string>());
}

void JsonRecordReader::SkipNested() {
    int depth = 0;
    do {
        const char next = Peek();
        if (next == 0) Fail("a closing bracket");
        if (next == '"') {
            ReadString();
            continue;
        }
        if (next == '{' || next == '[') ++depth;
        if (next == '}' || next == ']') --depth;
        ++_at;
    } while (depth > 0);
}

char JsonRecordReader::Peek() {
    while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) ++_at;
    return _at == _end ? 0 : *_at;
}

bool JsonRecordReader::Take(char wanted) {
    if (Peek() != wanted) return false;
    ++_at;
    return true;
}

void JsonRecordReader::Expect(char wanted) {
    if (!Take(wanted)) Fail(Format("'{0}'", wanted));
}

void JsonRecordReader::Fail(std::string_view expected) const {
    throw FormatError(Format("Malformed JSON: expected {0} in line {1}", expected, std::count(_begin, _at, '\n') + 1));
}

namespace JsonReading {

int AsInt(std::string_view text) {
    if (const int number = SmallNumber(text); number >= 0) return number;
    const std::optional<int> exact = ParseInt(text);
    return exact ? *exact : Truncated<int>(AsFloat(text));
}

int64_t AsLong(std::string_view text) {
    const std::optional<int64_t> exact = ParseInt64(text);
    return exact ? *exact : Truncated<int64_t>(AsDouble(text));
}

float AsFloat(std::string_view text) { return ParseFloat(text).value_or(0); }

double AsDouble(std::string_view text) { return ParseDouble(text).value_or(0); }

bool AsBool(std::string_view text) { return ParseBool(text).value_or(!text.empty()); }

}  // namespace JsonReading

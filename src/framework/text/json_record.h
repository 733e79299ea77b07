#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One flat JSON object with every value kept as its text. Nested objects, arrays and null read as empty.
// It points into the text that it was read from.
class JsonRecord {
public:
    struct Member {
        std::string_view name, text;
    };

    JsonRecord() = default;
    JsonRecord(JsonRecord&&) = default;
    JsonRecord& operator=(JsonRecord&&) = default;

    // Nothing unless the text is one well-formed object.
    static std::optional<JsonRecord> Parse(std::string_view json);

    const std::vector<Member>& Members() const { return _members; }
    // The member's text, or nothing when there is no such member.
    std::optional<std::string_view> Find(std::string_view name) const;

private:
    friend class JsonRecordReader;

    std::vector<Member> _members;
    std::deque<std::string> _unescaped;
};

// Reads a JSON array one object at a time, without building a document: the tables are read at every start of the
// game, and this is several times quicker. Malformed text throws FormatError at the point where it is met.
class JsonRecordReader {
public:
    explicit JsonRecordReader(std::string_view json);

    // False when the text is not an array.
    bool BeginArray();
    // Moves to the next element; false after the last.
    bool Next();
    // The element, until the next one is read. Null when it is not an object.
    const JsonRecord* Record() const { return _isRecord ? &_record : nullptr; }

private:
    friend class JsonRecord;

    void ReadRecord();
    std::string_view ReadValue();
    std::string_view ReadString();
    void SkipNested();
    // The next character that is not white space; 0 at the end.
    char Peek();
    bool Take(char wanted);
    void Expect(char wanted);
    [[noreturn]] void Fail(std::string_view expected) const;

    const char *_begin, *_at, *_end;
    JsonRecord _record;
    bool _isRecord = false, _isFirst = true;
};

// How a value's text reads as each kind. What cannot be read gives 0, and a fraction is cut off.
namespace JsonReading {

int AsInt(std::string_view text);
int64_t AsLong(std::string_view text);
float AsFloat(std::string_view text);
double AsDouble(std::string_view text);
// Any text but "false" and the empty one is true, "0" included.
bool AsBool(std::string_view text);

}  // namespace JsonReading

// Writes JSON objects and arrays into a text that the caller keeps, for what is written often. The text is exactly what
// JsonText gives for the same document, and once the text has grown to its size, writing it again allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class JsonWriter {
public:
    // Empties `text` and writes into it, compact unless an indent is given.
    explicit JsonWriter(std::string& text, int indent = -1);

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);
    void String(std::string_view value);
    void Integer(int64_t value);
    void Number(double value);
    void Boolean(bool value);

private:
    static constexpr int MAX_DEPTH = 16;

    void Open(char bracket);
    void Close(char bracket);
    // Begins a value: in an array, with its comma and line.
    void Element();
    void BreakLine(int depth);

    std::string& _text;
    int _indent;
    int _depth = 0;
    // Whether the object or array open at each depth has a member yet, and which of the two it is.
    std::array<bool, MAX_DEPTH + 1> _hasMembers{}, _isArray{};
};

// Writes JSON objects into a text that the caller keeps, for what is written often. The text is exactly what JsonText
// gives for the same document, and once the text has grown to its size, writing it again allocates nothing.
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
    void Key(std::string_view key);
    void String(std::string_view value);
    void Integer(int64_t value);
    void Number(double value);
    void Boolean(bool value);

private:
    static constexpr int MAX_DEPTH = 16;

    void BreakLine(int depth);

    std::string& _text;
    int _indent;
    int _depth = 0;
    // Whether the object open at each depth has a member yet.
    std::array<bool, MAX_DEPTH + 1> _hasMembers{};
};

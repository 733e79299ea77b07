#include "framework/text/csv_reader.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/scene/resources.h"

namespace CSVReader {
namespace {

// A two-letter line break leaves an empty line behind, which is skipped like any other.
std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

// A comma separates where an even number of quotes follows it.
std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> fields(1);
    auto quotesAhead = std::ranges::count(line, '"');
    for (const char letter : line) {
        if (letter == '"') --quotesAhead;
        if (letter == ',' && quotesAhead % 2 == 0)
            fields.emplace_back();
        else
            fields.back() += letter;
    }
    return fields;
}

Value Typed(const std::string& field) {
    if (const std::optional<int> whole = ParseInt(field)) return *whole;
    if (const std::optional<float> number = ParseFloat(field)) return *number;
    return field;
}

}  // namespace

std::vector<Record> ReadText(std::string_view text) {
    const std::vector<std::string> names = Fields(TakeLine(text));
    std::vector<Record> records;
    while (!text.empty()) {
        const std::vector<std::string> values = Fields(TakeLine(text));
        if (values.front().empty()) continue;
        Record& record = records.emplace_back();
        for (size_t i = 0; i < std::min(names.size(), values.size()); ++i) record[names[i]] = Typed(values[i]);
    }
    return records;
}

std::vector<Record> Read(std::string_view path) {
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) throw std::invalid_argument("No text resource at " + std::string(path));
    return ReadText(*text);
}

}  // namespace CSVReader

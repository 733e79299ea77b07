/*
 * Builds, for each unique column, a map from a value to the rows that hold it, and reports the
 * values held by more than one row. The columns are id, key and those that the settings add, as
 * far as the table's header has them. The header record gives each column's type, which decides
 * whether values are compared as numbers or as text.
 */
#include "statics/store/unique_validator.h"

#include <algorithm>
#include <cctype>

#include "engine/core/format.h"
#include "engine/io/encoding.h"
#include "engine/scene/resources.h"
#include "framework/collections/ordered_map.h"
#include "framework/text/json_record.h"
#include "framework/text/string_extensions.h"

namespace {

constexpr std::string_view INTEGER_TYPES[] = {"int", "long", "short", "byte", "uint", "ulong"};

struct ColumnInfo {
    std::string name;
    bool isInteger;
    OrderedMap<std::string, std::vector<std::string>> rowsByValue;

    // Empty texts and numbers below 1 are not indexed, so they may repeat.
    void Note(std::string_view text, int row) {
        std::string value(text);
        if (isInteger) {
            // A text that cannot be read as a number counts as 0 and is dropped. Writing the
            // number out again makes values compare by amount rather than by spelling.
            const int64_t number = ParseInt64(text).value_or(0);
            value = number >= 1 ? ToText(number) : "";
        }
        if (!value.empty()) rowsByValue[value].push_back(ToText(row));
    }
};

bool IsIntegerType(std::string_view type) {
    std::string name(Trimmed(type));
    // std::tolower is undefined for a negative char, hence the step through unsigned char.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return std::ranges::count(INTEGER_TYPES, name) > 0;
}

std::vector<ColumnInfo> ReadUniqueColumns(std::string_view tableName, std::string_view json) {
    JsonRecordReader reader(json);
    if (!reader.BeginArray() || !reader.Next() || !reader.Record()) return {};
    std::vector<ColumnInfo> columns;
    for (const std::string& name : StaticsSettings::GetUniqueColumns(tableName))
        if (const auto type = reader.Record()->Find(name)) columns.push_back({name, IsIntegerType(*type)});

    // Rows count from 1 after the header. A skipped element still uses up its number, so the
    // report matches the positions in the array.
    for (int row = 1; reader.Next(); ++row) {
        if (!reader.Record()) continue;
        for (ColumnInfo& column : columns)
            if (const auto text = reader.Record()->Find(column.name)) column.Note(*text, row);
    }
    return columns;
}

}  // namespace

std::shared_ptr<StaticsSettings> StaticsSettings::Instance() { return Resources::Load<StaticsSettings>(RESOURCE_PATH); }

// Starts from id and key, then adds the common columns, then those of the rules for this table;
// several rules for one table add up. Blank names and repeats are left out, since a column listed
// twice would be reported twice.
std::vector<std::string> StaticsSettings::GetUniqueColumns(std::string_view tableName) {
    std::vector<std::string> columns = {"id", "key"};
    const auto append = [&](const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            const std::string column(Trimmed(name));
            if (!column.empty() && std::ranges::count(columns, column) == 0) columns.push_back(column);
        }
    };
    // Without settings just id and key are checked.
    if (const auto settings = Instance()) {
        append(settings->commonUniqueColumns);
        for (const TableRule& rule : settings->tableRules)
            if (!tableName.empty() && rule.tableName == tableName) append(rule.uniqueColumns);
    }
    return columns;
}

// If id 5 stands in rows 2 and 7, the line reads "id = 5 (row 2, 7)" below the table's name. All
// columns are read before the first line is written, so a text that fails midway gives nothing
// rather than half a report.
std::optional<std::string> UniqueValidator::HasDuplicates(std::string_view tableName, std::string_view json) {
    std::string lines;
    try {
        for (const ColumnInfo& column : ReadUniqueColumns(tableName, json))
            for (const auto& [value, rows] : column.rowsByValue)
                if (rows.size() > 1)
                    lines +=
                        Format("  {0} = {1} (row {2})\n", column.name, value, Util::StringExtensions::Join(rows, ", "));
    } catch (const FormatError&) {
        return std::nullopt;
    }
    return lines.empty() ? std::nullopt : std::optional(Format("[{0}]\n{1}", tableName, lines));
}

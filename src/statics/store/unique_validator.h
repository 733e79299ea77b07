// Finds rows of a table text that share a value which must be unique. It serves whoever prepares the tables.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which columns besides id and key are unique.
struct StaticsSettings {
    struct TableRule {
        std::string tableName;
        std::vector<std::string> uniqueColumns;
    };

    static constexpr char RESOURCE_PATH[] = "Varnholt/StaticsSettings";

    // Null when none is shipped.
    static std::shared_ptr<StaticsSettings> Instance();
    static std::vector<std::string> GetUniqueColumns(std::string_view tableName);

    std::vector<std::string> commonUniqueColumns;
    std::vector<TableRule> tableRules;
};

namespace UniqueValidator {

// A report of the repeated values and their rows; nothing when there are none or the text is no table.
std::optional<std::string> HasDuplicates(std::string_view tableName, std::string_view json);

}  // namespace UniqueValidator

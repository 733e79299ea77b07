#pragma once

#include <optional>
#include <string>
#include <vector>

// How many steps each flow of each stage has, so that a save can be checked without building its stage.
struct StageFlowMetaCatalog {
    static constexpr char RESOURCE_PATH[] = "StageFlowMetaCatalog";

    struct Entry {
        // The stage's template.
        std::string path;
        std::vector<int> flowLengths;
    };

    std::vector<Entry> entries;

    static std::optional<std::vector<int>> TryGetFlowLengths(std::string_view path);
};

#pragma once

#include <string_view>
#include <vector>

class FieldSet;

namespace Statics {

// What the loader and the recovery feed tables to.
class IParser {
public:
    virtual ~IParser() = default;
    virtual void ParseStatic(std::string_view key, std::string_view json) = 0;
};

// Hands each table to the row class of its name, once a run. Unknown names are ignored.
class Parser final : public IParser {
public:
    struct Route {
        std::string_view name;
        void (*parse)(std::string_view json);
        const FieldSet& (*columns)();
    };

    void ParseStatic(std::string_view key, std::string_view json) override;
    // Whether any parser has been handed this name, whatever came of it.
    static bool IsParseAttempted(std::string_view key);
    static const std::vector<Route>& Routes();
};

}  // namespace Statics

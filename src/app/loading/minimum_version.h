#pragma once

#include <string>
#include <string_view>

// What remote configuration demands of this version of the app.
struct MinimumVersion {
    static MinimumVersion Check();
    // Compares only the positions that both have; a part that is no number counts as 0.
    static bool IsOlder(std::string_view current, std::string_view minimum);

    bool asksForUpdate = false;
    bool isForced = false;
    std::string storeUrl;
};

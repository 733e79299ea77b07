#include "platform/link_opener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"

namespace {

constexpr std::string_view ALLOWED_BEGINNINGS[] = {"https://", "http://", "market://", "itms-apps://", "mailto:"};

bool IsAllowed(std::string_view address) {
    if (std::ranges::any_of(address, [](unsigned char c) { return std::iscntrl(c); })) return false;
    return std::ranges::any_of(ALLOWED_BEGINNINGS, [&](std::string_view beginning) {
        return std::ranges::equal(address.substr(0, beginning.size()), beginning, {},
                                  [](unsigned char c) { return std::tolower(c); });
    });
}

}  // namespace

bool LinkOpener::Open(const std::string& address) {
    if (IsAllowed(address)) return HandOver(address);
    Log::Warning("[LinkOpener] Refused an address that is not a web, store or mail address: " + address);
    return false;
}

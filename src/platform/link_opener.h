#pragma once

#include <string>

// Hands an address to the browser, the store or the mail program.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // Whether the address was handed over. Addresses also come from remote values and from texts, so any but a web,
    // store or mail address is refused.
    bool Open(const std::string& address);

private:
    virtual bool HandOver(const std::string& address) = 0;
};

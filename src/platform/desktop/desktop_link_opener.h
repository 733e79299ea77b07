#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/link_opener.h"

// Starts the desktop's opener program on the address, with no shell in between.
class DesktopLinkOpener : public LinkOpener {
public:
    explicit DesktopLinkOpener(std::string program) : _program(std::move(program)) {}
    ~DesktopLinkOpener() override { ReapFinished(); }

private:
    bool HandOver(const std::string& address) override;
    void ReapFinished();

    std::string _program;
    // The program may last as long as the browser does, so it is never waited for.
    std::vector<pid_t> _children;
};

#include "platform/desktop/desktop_link_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/format.h"
#include "engine/core/log.h"

bool DesktopLinkOpener::HandOver(const std::string& address) {
    ReapFinished();
    std::string argument = address;
    char* arguments[] = {_program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, _program.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Error(Format("[LinkOpener] Cannot start {0}: {1}", _program, std::generic_category().message(error)));
        return false;
    }
    _children.push_back(child);
    return true;
}

void DesktopLinkOpener::ReapFinished() {
    std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

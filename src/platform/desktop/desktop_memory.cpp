#include "platform/desktop/desktop_memory.h"

#include <malloc.h>

#include <fstream>

#include "platform/desktop/answer_later.h"

std::optional<SystemMemory::Status> DesktopMemory::Query() {
    if (_availableMegabytes) return Status{int64_t{*_availableMegabytes} << 20};
    std::ifstream file("/proc/meminfo");
    for (std::string word; file >> word;) {
        if (int64_t kilobytes = 0; word == "MemAvailable:" && file >> kilobytes) return Status{kilobytes << 10};
    }
    return std::nullopt;
}

void DesktopMemory::Trim(Callback<> done) {
    malloc_trim(0);
    AnswerLater(std::move(done));
}

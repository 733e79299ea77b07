#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_target.h"

namespace Fuzz {

FreshRun::FreshRun() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz.XXXXXX").string();
    if (!mkdtemp(pattern.data())) Fault("cannot make a data folder");
    _folder = pattern;
    // What the game logs about bad input is expected; only a crash or a broken promise is a finding.
    _runtime.emplace(RuntimeOptions{.dataFolder = _folder, .logOutput = [](LogLevel, std::string_view) {}});
}

FreshRun::~FreshRun() {
    _runtime.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void Fault(std::string_view what) {
    std::fprintf(stderr, "fuzz fault: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace Fuzz

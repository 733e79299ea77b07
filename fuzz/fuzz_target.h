// An entry point that is fed arbitrary bytes. Built with the fuzzer, each is a program of its own; otherwise they all
// go into one program that feeds them the inputs kept in the corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/runtime.h"

namespace Fuzz {

using Entry = void (*)(std::string_view input);

struct Registration {
    Registration(const char* name, Entry entry);
};

// A run of the engine on a data folder of its own, made afresh for each input.
class FreshRun {
public:
    FreshRun();
    ~FreshRun();
    const std::filesystem::path& DataFolder() const { return _folder; }

private:
    std::filesystem::path _folder;
    std::optional<Runtime> _runtime;
};

// Stops the program, so that the fuzzer keeps the input.
[[noreturn]] void Fault(std::string_view what);

}  // namespace Fuzz

#ifdef PATCHORA_FUZZER
#define FUZZ_TARGET(name, entry)                                              \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
        entry(std::string_view(reinterpret_cast<const char*>(data), size));   \
        return 0;                                                             \
    }
#else
#define FUZZ_TARGET(name, entry) static const Fuzz::Registration registered_##entry(name, entry);
#endif

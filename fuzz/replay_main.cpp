// Feeds every input kept in the corpus to the entry point whose folder it is in: fuzz/corpus/NAME/*.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "fuzz_target.h"

namespace {

std::map<std::string, Fuzz::Entry>& Entries() {
    static std::map<std::string, Fuzz::Entry> entries;
    return entries;
}

}  // namespace

Fuzz::Registration::Registration(const char* name, Entry entry) { Entries()[name] = entry; }

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    int inputs = 0;
    for (const auto& [name, entry] : Entries()) {
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / name;
        if (!std::filesystem::is_directory(folder)) {
            std::fprintf(stderr, "no corpus for %s in %s\n", name.c_str(), folder.c_str());
            return 1;
        }
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            // Said first, so that a crash or a hang names the input that caused it.
            std::fprintf(stderr, "%s\n", file.path().c_str());
            std::ifstream stream(file.path(), std::ios::binary);
            const std::string input((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
            entry(input);
            ++inputs;
        }
    }
    std::printf("%d inputs replayed through %zu entry points\n", inputs, Entries().size());
    return 0;
}

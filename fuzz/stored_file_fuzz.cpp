// The file store's reading of its three copies of a file, whatever they hold, and its writing after that.
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "fuzz_target.h"
#include "save/files/file_io_util.h"

namespace {

void StoredFiles(std::string_view input) {
    if (input.empty()) return;
    // The first byte says which copies exist; the rest is shared out among them.
    const auto present = static_cast<unsigned char>(input[0]);
    input.remove_prefix(1);
    const Fuzz::FreshRun run;
    const std::string diskName = FileIOUtil::EncodeToBase64("ab");
    const std::string_view suffixes[] = {"", ".tmp", ".bak"};
    const size_t share = input.size() / 3;
    for (size_t copy = 0; copy < 3; ++copy) {
        if (!(present & (1 << copy))) continue;
        Files::WriteSynced(Files::DataPath(diskName + std::string(suffixes[copy])),
                           input.substr(copy * share, copy == 2 ? std::string_view::npos : share));
    }

    try {
        FileIOUtil::DecodeFromBase64(input);
    } catch (const FormatError&) {
    }
    std::string reason;
    const bool encoded = present & 8;
    const std::string loaded = FileIOUtil::Load("ab", true, encoded, present & 16, present & 32, reason);
    if (!loaded.empty() && !reason.empty()) Fuzz::Fault("a load that gave text also gave a failure");
    FileIOUtil::FileExist("ab");

    FileIOUtil::Save("ab", R"({"v":1})", true, encoded);
    if (FileIOUtil::Load("ab", true, encoded) != R"({"v":1})") Fuzz::Fault("a save after the load did not read back");
}

}  // namespace

FUZZ_TARGET("stored_file", StoredFiles)

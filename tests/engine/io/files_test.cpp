#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/engine/engine_test.h"

namespace fs = std::filesystem;

class FilesTest : public EngineTest {};

// What stands in a file's place is never written to, and never holds the game up: a pipe that nobody reads would hold
// the open for ever, so this one has a reader, which finds nothing in it.
TEST_F(FilesTest, AppendingRefusesWhatIsNoRegularFile) {
    const fs::path pipe = folder.Path() / "pipe.jsonl", device = folder.Path() / "device.jsonl",
                   directory = folder.Path() / "directory.jsonl";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    fs::create_symlink("/dev/null", device);
    fs::create_directory(directory);

    for (const fs::path& path : {pipe, device, directory}) {
        SCOPED_TRACE(path.filename());
        EXPECT_THROW(Files::Append(path, "{}\n"), fs::filesystem_error);
    }
    char byte;
    EXPECT_LE(read(reader, &byte, 1), 0);
    close(reader);

    const fs::path file = folder.Path() / "file.jsonl";
    Files::Append(file, "a\n");
    Files::Append(file, "b\n");
    EXPECT_EQ(Files::Read(file), "a\nb\n");
}

// However large a damaged file is, setting it aside writes nothing: it keeps its bytes under the new name.
TEST_F(FilesTest, ADamagedFileIsSetAsideByRenamingIt) {
    const fs::path file = folder.Path() / "preferences.json";
    Files::WriteSynced(file, "{\"stage\": ");
    Files::WriteSynced(Files::WithSuffix(file, ".corrupt"), "earlier");
    struct stat before{};
    ASSERT_EQ(stat(file.c_str(), &before), 0);

    Files::KeepAside(file);
    struct stat after{};
    ASSERT_EQ(stat(Files::WithSuffix(file, ".corrupt").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_FALSE(fs::exists(file));
    Files::KeepAside(file);
}

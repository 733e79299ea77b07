#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/runtime.h"

namespace fs = std::filesystem;

namespace {

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (_descriptor < 0) Fail("cannot open");
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    // A pipe, device or folder in a file's place is refused, as the game never made it.
    struct stat RequireRegular() const {
        struct stat status{};
        if (fstat(_descriptor, &status) != 0) Fail("cannot look at");
        if (!S_ISREG(status.st_mode)) Fail("not a regular file", EINVAL);
        return status;
    }

    // A file that grows while it is read is cut off at the limit too.
    std::string ReadAll(uintmax_t limit) {
        const struct stat status = RequireRegular();
        if (static_cast<uintmax_t>(status.st_size) > limit) Fail("too large to be read", EFBIG);
        std::string bytes;
        bytes.reserve(status.st_size);
        char block[16384];
        while (const ssize_t count = read(_descriptor, block, sizeof block)) {
            if (count > 0) bytes.append(block, count);
            if (count < 0 && errno != EINTR) Fail("cannot read");
            if (bytes.size() > limit) Fail("too large to be read", EFBIG);
        }
        return bytes;
    }

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
            if (count > 0) bytes.remove_prefix(count);
            if (count < 0 && errno != EINTR) Fail("cannot write");
        }
    }

    void Sync() {
        if (fdatasync(_descriptor) != 0) Fail("cannot sync");
    }

private:
    [[noreturn]] void Fail(const char* what, int code = errno) const {
        const std::error_code error(code, std::generic_category());
        throw fs::filesystem_error(what, _path, error);
    }

    // Only open within a call that is given the path: a copy would cost each append to a journal its allocations.
    const fs::path& _path;
    int _descriptor;
};

}  // namespace

fs::path Files::DataPath(std::string_view name) { return Runtime::Current().Options().dataFolder / name; }

bool Files::Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> Files::Read(const fs::path& path, uintmax_t limit) {
    if (!fs::exists(path)) return std::nullopt;
    // Without O_NONBLOCK, opening a named pipe waits for a writer that never comes.
    return OpenFile(path, O_RDONLY | O_NONBLOCK).ReadAll(limit);
}

void Files::WriteSynced(const fs::path& path, std::string_view bytes) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(bytes);
    file.Sync();
}

void Files::Replace(const fs::path& path, std::string_view bytes) {
    const fs::path draft = WithSuffix(path, ".new");
    try {
        WriteSynced(draft, bytes);
        fs::rename(draft, path);
    } catch (const fs::filesystem_error&) {
        unlink(draft.c_str());
        throw;
    }
}

void Files::Append(const fs::path& path, std::string_view bytes) {
    // As for reading: a named pipe would hold the open until a reader came.
    OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK);
    file.RequireRegular();
    file.Write(bytes);
}

fs::path Files::WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

// A rename writes nothing, however large the file.
void Files::KeepAside(const fs::path& path) {
    std::error_code ignored;
    fs::rename(path, WithSuffix(path, ".corrupt"), ignored);
}

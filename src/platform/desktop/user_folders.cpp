#include "platform/desktop/user_folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/format.h"
#include "platform/app_info.h"

namespace fs = std::filesystem;

namespace {

constexpr char FOLDER_NAME[] = "patchora";

fs::path XdgFolder(const char* variable, const char* underHome) {
    if (const char* chosen = std::getenv(variable); chosen && fs::path(chosen).is_absolute()) {
        return fs::path(chosen) / FOLDER_NAME;
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("There is no home folder to save in; name one with --data-dir.");
    return fs::path(home) / underHome / FOLDER_NAME;
}

}  // namespace

fs::path UserDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }
fs::path UserStateFolder() { return XdgFolder("XDG_STATE_HOME", ".local/state"); }

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

void FolderLock::Take(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) == 0) {
        _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (_descriptor < 0) {
        if (!error) error.assign(errno, std::generic_category());
        throw std::runtime_error(Format("The data folder {0} cannot be written: {1}.", folder, error.message()));
    }
    // A file system that has no locks at all is no reason to refuse to play.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(
            Format("{0} is already running on the data folder {1}.", AppInfo::PRODUCT_NAME, folder));
    }
}

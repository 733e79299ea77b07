/*
 * Makes a uniquely named folder under the system's temporary directory, and deletes it with its
 * contents when the object ends.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

// An empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "patchora-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
        _path = name;
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

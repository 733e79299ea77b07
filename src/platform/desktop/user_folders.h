#pragma once

#include <filesystem>

// Where the XDG conventions put the game's files. Both throw std::runtime_error when the user has no home folder.
std::filesystem::path UserDataFolder();
// For what belongs to this installation and is not worth carrying to another machine.
std::filesystem::path UserStateFolder();

// The sole right to a data folder: two games saving into one would undo each other's progress. The system releases it
// when the process dies.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    // Creates the folder. Throws std::runtime_error when it cannot be written or is taken.
    void Take(const std::filesystem::path& folder);

private:
    int _descriptor = -1;
};

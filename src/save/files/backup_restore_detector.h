#pragma once

#include <string>

#include "engine/core/enum.h"

NAMED_ENUM(EBackupRestoreState, Unknown, New, Normal, RestoredSameDevice, RestoredOtherDevice, RestoredBefore, Legacy,
           Unsupported);

// Tells whether this launch runs on data that was restored from a backup: a backup carries the state file along and
// leaves the install marker behind.
namespace BackupRestoreDetector {

// Runs at launch; a second call does nothing.
void Detect();
EBackupRestoreState State();
std::string GetDeviceFingerprint();

}  // namespace BackupRestoreDetector

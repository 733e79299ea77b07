// A damaged install may lack the manifest or some tables. A compressed copy of them all ships too, and fills the gaps.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

struct StaticsBackupAsset {
    // The one that the build puts beside the tables; null when its files are missing.
    static std::shared_ptr<StaticsBackupAsset> LoadPackaged();

    bool IsValid() const { return !keys.empty() && !compressed.empty(); }

    // The tables' names, in the order of their texts.
    std::vector<std::string> keys;
    // Raw Deflate of the texts, joined by U+0000.
    std::string compressed;
};

namespace StaticsRecovery {

inline constexpr char SEPARATOR = '\0';

// Parses the tables that start-up never found. One that it found but could not parse is not tried again: the rows that
// it did file would be refused as repeats.
void TryRecover(const StaticsBackupAsset* backup);
// How the last recovery ended, for error reports.
const std::string& LastOutcome();

// The table texts. Throws FormatError.
std::vector<std::string> Decompress(std::string_view compressed);
// Whether there are stages and staff rooms.
bool IsCoreDataLoaded();
void VerifyCoreData(std::string_view context);

}  // namespace StaticsRecovery

// Runs the recovery. It must awake after the start-up load and before anything reads the stages.
class StaticsRecoveryBootstrap : public Component {
public:
    std::shared_ptr<StaticsBackupAsset> staticsBackup = StaticsBackupAsset::LoadPackaged();

    void Awake() override { StaticsRecovery::TryRecover(staticsBackup.get()); }
};

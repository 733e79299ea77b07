// The preference file, whatever it holds, and its saving after that.
#include "engine/io/file_writer.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "fuzz_target.h"

namespace {

void PreferenceFile(std::string_view input) {
    std::optional<std::string> saved;
    {
        // The block ends this run before the next one begins. FreshRun's destructor deletes the
        // folder, so the saved file has to be read inside it.
        const Fuzz::FreshRun run;
        Files::WriteSynced(run.DataFolder() / "preferences.json", input);
        // Each key is asked for as all three types, whatever type the input gave it, if any.
        for (const char* key : {"a", "StageId", "Skin_unlock", ""}) {
            Preferences::GetInt(key, 0);
            Preferences::GetFloat(key, 0);
            Preferences::GetString(key, "");
        }
        Preferences::SetString("fuzz", "kept");
        Preferences::Save();
        FileWriter::Current().Finish();
        saved = Files::Read(run.DataFolder() / "preferences.json");
        Runtime::Current().Quit();
    }
    if (!saved) Fuzz::Fault("the preferences were not saved");
    // Read back in a run of its own.
    const Fuzz::FreshRun next;
    // The file is in place before this run's first use of the preferences, so that the value can
    // come only from it.
    Files::WriteSynced(next.DataFolder() / "preferences.json", *saved);
    if (Preferences::GetString("fuzz", "") != "kept") Fuzz::Fault("a saved preference was lost");
}

}  // namespace

FUZZ_TARGET("preferences", PreferenceFile)

/*
 * Reads and writes the player's settings in the preferences, with defaults for those never set,
 * and passes a change of the sound setting on to the SoundManager.
 */
#include "ui/kit/audio/user_options.h"

#include "engine/io/preferences.h"
#include "ui/kit/audio/sound_manager.h"

namespace UserOptions {

bool EnableSound() { return Preferences::GetBool(KEY_SOUND, true); }

void SetEnableSound(bool enable) {
    // Saved before the music is resumed, because PlayBGM and PlayAmbientBGM read this setting and
    // would do nothing while it is off.
    Preferences::SetBool(KEY_SOUND, enable);
    const Ref<SoundManager> sound = SoundManager::Instance();
    if (!sound) return;
    if (enable) {
        sound->PlayBGM();
        if (sound->ambientCount > 0) sound->PlayAmbientBGM();
    } else {
        sound->StopBGM();
        sound->StopAmbientBGM();
    }
}

bool EnableHaptic() { return Preferences::GetBool(KEY_HAPTIC, true); }
void SetEnableHaptic(bool enable) { Preferences::SetBool(KEY_HAPTIC, enable); }
bool EnableWebIndexing() { return Preferences::GetBool(KEY_WEBINDEXING, false); }
void SetEnableWebIndexing(bool enable) { Preferences::SetBool(KEY_WEBINDEXING, enable); }

}  // namespace UserOptions

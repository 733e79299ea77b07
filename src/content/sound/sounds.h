// The game's sound, and the pieces that put it into scenes.
#pragma once

#include "engine/scene/transform.h"
#include "statics/vocabulary/zone.h"

class AudioSource;
class SoundManager;

// Registers each clip as "Sound/" and its id's name, and the storage of them all as "AudioStorage".
void RegisterSounds();

// These build under an inactive parent.
Ref<SoundManager> AddSoundManager(const Ref<Transform>& parent);
// A machine's running sound, not yet playing. It is heard only near the AudioListener, which belongs on the player.
Ref<AudioSource> AddMachineSound(const Ref<GameObject>& machine);
// Triggers over a rectangle (x, z) of floor: a whole zone for its music, its dining room for the murmur.
void AddMusicArea(const Ref<Transform>& parent, Zone zone, const Rect& floor);
void AddAmbientArea(const Ref<Transform>& parent, Zone zone, const Rect& floor);

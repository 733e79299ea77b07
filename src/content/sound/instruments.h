/*
 * Defines the instruments shared by the effects and the songs as plain data for Synth::Note. Each
 * is a set of partials, a noise part or both, shaped by attack, release, bend and vibrato. They
 * are inline constants, so any file may include them without defining them twice. Fields left out
 * keep the defaults of Instrument, and those given must stay in its order of declaration, as
 * designated initializers require.
 */
#pragma once

#include "content/kit/synth.h"

// The band that plays every effect and piece of music.
namespace Instruments {

// The last number of each partial grows with its height, from 6 to 50, so the bright part of the
// stroke is gone long before the fundamental.
inline const Instrument MARIMBA{.partials = {{1, 1, 6}, {4, 0.25f, 22}, {9.2f, 0.05f, 50}}, .release = 0.2f};
inline const Instrument BELL{
    .partials = {{1, 0.8f, 3.5f}, {2, 0.2f, 6}, {3, 0.1f, 9}, {5.4f, 0.05f, 18}}, .attack = 0.002f, .release = 0.45f};
inline const Instrument PIANO{
    .partials = {{1, 0.8f, 2}, {2, 0.35f, 3.5f}, {3, 0.14f, 6}, {4, 0.06f, 9}, {7, 0.03f, 25}}, .release = 0.14f};
inline const Instrument GUITAR{
    .partials = {{1, 0.8f, 5}, {2, 0.45f, 8}, {3, 0.25f, 12}, {4, 0.12f, 17}, {5, 0.06f, 24}}, .attack = 0.003f};
inline const Instrument SLIDE_GUITAR{.partials = {{1, 0.7f, 1.4f}, {2, 0.3f, 2}, {3, 0.14f, 3}, {4, 0.05f, 4}},
                                     .attack = 0.03f,
                                     .release = 0.2f,
                                     .bend = -1.5f,
                                     .bendSeconds = 0.06f,
                                     .vibrato = 0.18f};
// A little noise under the tone, 0.04 against 0.55 for the first partial, adds breath.
inline const Instrument FLUTE{.partials = {{1, 0.55f, 0.6f}, {2, 0.12f, 1}, {3, 0.04f, 1}},
                              .noise = {2, 0.04f, 10},
                              .attack = 0.035f,
                              .release = 0.06f,
                              .vibrato = 0.12f};
// Two reeds, tuned slightly apart.
inline const Instrument ACCORDION{.partials = {{1, 0.33f, 0.5f},
                                               {1.005f, 0.15f, 0.5f},
                                               {2, 0.18f, 0.5f},
                                               {3.012f, 0.12f, 0.8f},
                                               {4, 0.05f, 1},
                                               {5, 0.03f, 1}},
                                  .attack = 0.03f,
                                  .release = 0.05f};
inline const Instrument HORN{
    .partials = {{1, 0.42f, 1}, {2, 0.27f, 1.3f}, {3, 0.15f, 1.8f}, {4, 0.07f, 2.4f}, {5, 0.03f, 3}},
    .attack = 0.02f,
    .release = 0.04f,
    .bend = -0.5f,
    .bendSeconds = 0.025f,
    .vibrato = 0.06f};
inline const Instrument BASS{
    .partials = {{1, 0.8f, 2.5f}, {2, 0.45f, 4}, {3, 0.18f, 7}}, .attack = 0.008f, .release = 0.05f};

inline const Instrument KICK{.partials = {{1, 1, 20}}, .attack = 0.002f, .bend = 14, .bendSeconds = 0.02f};
inline const Instrument BRUSH{.partials = {{1, 0.3f, 35}}, .noise = {12, 1, 24}, .attack = 0.002f};
// There are no partials, so what sounds is noise alone and carries no clear note.
inline const Instrument SHAKER{.noise = {40, 1, 50}, .attack = 0.006f};
// The partials lie far above the written note and at no whole multiples, so they jingle instead of
// forming a chord. Written as C4, about 262 Hz, the lowest sounds near 3430 Hz.
inline const Instrument SLEIGH_BELLS{.partials = {{13.1f, 0.3f, 16}, {17.3f, 0.3f, 18}, {21.7f, 0.2f, 22}},
                                     .noise = {40, 0.7f, 22}};
// The partial at 2.6 and the very quick fading make a knock, with only a hint of pitch.
inline const Instrument WOOD_BLOCK{.partials = {{1, 1, 55}, {2.6f, 0.35f, 90}}, .attack = 0.001f, .release = 0.03f};

}  // namespace Instruments

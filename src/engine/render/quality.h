#pragma once

// What a quality level changes.
struct QualityPreset {
    int samples;          // For each pixel, to smooth edges.
    bool lowDetail;       // Meshes give way to their plainer forms.
    float particleShare;  // The share of particles that is drawn.
};

// The four levels of drawing quality, from 0 to 3.
namespace Quality {

inline constexpr int LOWEST = 0;
inline constexpr int HIGHEST = 3;

int Level();
void SetLevel(int level);
const QualityPreset& Preset();

}  // namespace Quality

#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

// Writes 16-bit sound to a WAV file, which is complete once this is destroyed.
class WaveFile {
public:
    // Throws when the file cannot be made.
    WaveFile(const std::filesystem::path& path, int sampleRate, int channels);
    ~WaveFile();

    void Append(std::span<const int16_t> samples);

private:
    void WriteHeader();

    std::ofstream _file;
    uint32_t _sampleRate, _channels, _bytes = 0;
};

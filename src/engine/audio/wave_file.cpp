/*
 * Streams samples behind a 44-byte header that is written twice: at the start to reserve its
 * place, and again from the destructor, when the number of bytes is known.
 */
#include "engine/audio/wave_file.h"

#include <bit>

static_assert(std::endian::native == std::endian::little, "samples are written as they lie in memory");

WaveFile::WaveFile(const std::filesystem::path& path, int sampleRate, int channels)
    : _file(path, std::ios::binary), _sampleRate(sampleRate), _channels(channels) {
    if (!_file) throw std::runtime_error("cannot write " + path.string());
    WriteHeader();
}

WaveFile::~WaveFile() {
    _file.seekp(0);
    WriteHeader();
}

void WaveFile::Append(std::span<const int16_t> samples) {
    _file.write(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
    _bytes += samples.size_bytes();
}

void WaveFile::WriteHeader() {
    constexpr uint32_t REST_OF_HEADER = 36, FORMAT_SIZE = 16, PLAIN_SAMPLES = 1, BITS = 16;
    // Writes the first bytes of the value as it lies in memory, which are its low ones on a
    // little-endian machine.
    const auto put = [&](uint32_t value, int bytes) { _file.write(reinterpret_cast<const char*>(&value), bytes); };
    const uint32_t frameBytes = _channels * BITS / 8;
    _file << "RIFF";
    // Counts what follows this field: the other 36 header bytes and the samples.
    put(REST_OF_HEADER + _bytes, 4);
    _file << "WAVEfmt ";
    put(FORMAT_SIZE, 4);
    put(PLAIN_SAMPLES, 2);
    put(_channels, 2);
    put(_sampleRate, 4);
    // Bytes a second: 44100 stereo frames of 4 bytes make 176400.
    put(_sampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(BITS, 2);
    _file << "data";
    put(_bytes, 4);
}

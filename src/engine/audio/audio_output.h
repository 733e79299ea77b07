#pragma once

#include <filesystem>
#include <future>
#include <span>

#include "engine/audio/voice.h"

class WaveFile;

// Makes voices heard through OpenAL. The device is opened and clips are synthesised on other threads; a voice whose
// clip is not ready joins in when it is. Only the outputs that mix in step with the frames wait for them.
class AudioOutput {
public:
    enum class Kind { Speakers, WaveFile, Null };

    AudioOutput(Kind kind, const std::filesystem::path& file);
    ~AudioOutput();

    void Prepare(const AudioClipPtr& clip);
    void Release(const AudioClipPtr& clip);
    // Exactly these voices sound from now on; `elapsed` is the time since the last call.
    void Play(std::span<const Voice> voices, float elapsed);

private:
    struct Device;

    struct Buffer {
        AudioClipPtr clip;
        std::future<unsigned> pending;
        unsigned name = 0;
        double keepUntil = 0;
    };

    struct Channel {
        uint64_t voice = 0;
        unsigned source = 0, buffer = 0;
        double lastWanted = 0;
    };

    bool CanTake(const auto& future) const;
    Buffer& BufferFor(const AudioClipPtr& clip);
    void Collect(Buffer& buffer);
    void Sound(const Voice& voice);
    void RetireUnwanted();
    void Mix();

    Kind _kind;
    std::unique_ptr<WaveFile> _file;
    std::shared_future<std::unique_ptr<Device>> _device;
    std::vector<Buffer> _buffers;
    std::vector<Channel> _channels;
    double _now = 0;
    int64_t _mixedFrames = 0;
};

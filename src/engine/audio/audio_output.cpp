/*
 * Turns each frame's list of wanted voices into OpenAL sources and buffers. Play moves the clock
 * on, mixes the elapsed time if the output is not the speakers, collects finished buffers, starts
 * or updates a channel for each voice, then fades and frees what was not asked for. Buffers are
 * shared by clip pointer and channels are matched by voice id. The clock `_now` ties it together:
 * it stamps channels as wanted, sets when long clips expire and says how many frames are due.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/wave_file.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace {

constexpr int MIX_RATE = 44100;
constexpr int STEREO = 2;
constexpr size_t MAX_CHANNELS = 64;
// A voice that is cut off is turned down first, or it would click.
constexpr double FADE_OUT_SECONDS = 0.06;
// A voice that is less late than this still starts from its beginning.
constexpr double NOTICEABLY_LATE = 0.25;
// Music is large, and is dropped when it has not been heard for a while.
constexpr float LONG_CLIP_SECONDS = 10;
constexpr double KEEP_LONG_CLIP_SECONDS = 180;

ALuint MakeBuffer(const AudioClip& clip) {
    const std::vector<float> samples = clip.render();
    std::vector<int16_t> whole(samples.size());
    // Samples beyond full scale are clamped first, since 1.5 would not fit in 16 bits; 1 becomes
    // 32767 and -1 becomes -32767.
    std::ranges::transform(samples, whole.begin(), [](float sample) { return Clamp(sample, -1, 1) * INT16_MAX; });
    ALuint name = 0;
    alGenBuffers(1, &name);
    alBufferData(name, AL_FORMAT_MONO16, whole.data(), whole.size() * sizeof(int16_t), clip.sampleRate);
    return name;
}

void Apply(ALuint source, const Voice& voice) {
    // In front of the listener, between the two speakers.
    constexpr float STAGE_HALF_ANGLE = 30 * DEG_TO_RAD;
    // A pan of 1 gives 30 degrees, so the source sits at (0.5, 0, -0.87); 0 is straight ahead. The
    // distance stays 1, so the position adds no fading of its own.
    const float angle = Clamp(voice.pan, -1, 1) * STAGE_HALF_ANGLE;
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcei(source, AL_LOOPING, voice.loop);
    alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
}

}  // namespace

struct AudioOutput::Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;

    // Null when there is none to be had.
    static std::unique_ptr<Device> Open(Kind kind) {
        // The loopback format has to match the block that Mix passes in: interleaved stereo, 16
        // bits a sample, at the mixing rate.
        constexpr ALCint IN_STEP[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_SHORT_SOFT,
                                      ALC_FREQUENCY,
                                      MIX_RATE,
                                      0};
        const bool speakers = kind == Kind::Speakers;
        auto device = std::make_unique<Device>();
        device->handle = speakers ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr);
        if (device->handle) device->context = alcCreateContext(device->handle, speakers ? nullptr : IN_STEP);
        if (device->context && alcMakeContextCurrent(device->context)) return device;
        Log::Info("There is no sound device; the game runs silently.");
        return nullptr;
    }

    ~Device() {
        // The context is released before it is destroyed, and destroyed before its device is
        // closed.
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
    }
};

AudioOutput::AudioOutput(Kind kind, const std::filesystem::path& file) : _kind(kind) {
    if (kind == Kind::WaveFile) _file = std::make_unique<WaveFile>(file, MIX_RATE, STEREO);
    _device = std::async(std::launch::async, Device::Open, kind);
}

// Speakers are polled, so a frame does not stall. For the other kinds this is true at once and the
// `get` that follows blocks until the result is there.
bool AudioOutput::CanTake(const auto& future) const {
    return future.valid() &&
           (_kind != Kind::Speakers || future.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

AudioOutput::~AudioOutput() {
    if (!_device.get()) return;
    // Sources go first, because OpenAL refuses to delete a buffer that is still attached to one.
    for (const Channel& channel : _channels) alDeleteSources(1, &channel.source);
    for (Buffer& buffer : _buffers) {
        // Synthesis may still be running; waiting for it gives Collect a name to delete.
        if (buffer.pending.valid()) buffer.pending.wait();
        Collect(buffer);
        alDeleteBuffers(1, &buffer.name);
    }
}

void AudioOutput::Prepare(const AudioClipPtr& clip) { BufferFor(clip); }

void AudioOutput::Release(const AudioClipPtr& clip) {
    const auto found = std::ranges::find(_buffers, clip, &Buffer::clip);
    // Takes effect in the next RetireUnwanted, once no channel uses the buffer. A voice that still
    // wants the clip renews the time through BufferFor.
    if (found != _buffers.end()) found->keepUntil = 0;
}

void AudioOutput::Play(std::span<const Voice> voices, float elapsed) {
    // Time passes even while the device is still opening, so long clips expire on schedule.
    _now += elapsed;
    if (!CanTake(_device) || !_device.get()) return;
    // Mixing comes before the changes below, so the elapsed time is rendered with the voices of
    // the previous call.
    if (_kind != Kind::Speakers) Mix();
    // Buffers that no voice wants now are collected too, as one that is still pending cannot be
    // freed.
    for (Buffer& buffer : _buffers) Collect(buffer);
    for (const Voice& voice : voices) Sound(voice);
    RetireUnwanted();
}

// The reference points into a vector that may grow, so it holds only until the next call.
AudioOutput::Buffer& AudioOutput::BufferFor(const AudioClipPtr& clip) {
    auto found = std::ranges::find(_buffers, clip, &Buffer::clip);
    if (found == _buffers.end()) {
        // The task holds its own copy of the shared future and waits for the device, since buffers
        // cannot be made without a current context. With no device the name is 0.
        const auto make = [clip, device = _device] { return device.get() ? MakeBuffer(*clip) : 0; };
        found = _buffers.insert(found, {clip, std::async(std::launch::async, make)});
    }
    found->keepUntil = clip->length > LONG_CLIP_SECONDS ? _now + KEEP_LONG_CLIP_SECONDS : HUGE_VAL;
    return *found;
}

void AudioOutput::Collect(Buffer& buffer) {
    // `get` leaves the future invalid, so a result is taken once and later calls do nothing.
    if (CanTake(buffer.pending)) Guarded("AudioClip", [&] { buffer.name = buffer.pending.get(); });
}

void AudioOutput::Sound(const Voice& voice) {
    Buffer& buffer = BufferFor(voice.clip);
    Collect(buffer);
    if (const auto playing = std::ranges::find(_channels, voice.id, &Channel::voice); playing != _channels.end()) {
        // RetireUnwanted compares this stamp with `_now` for equality, so both must come from the
        // same Play.
        playing->lastWanted = _now;
        return Apply(playing->source, voice);
    }
    const bool due = voice.seconds >= 0 && voice.seconds < voice.clip->length;
    // A voice turned away here is tried again whenever Play is given it, so it can start once its
    // clip is ready or a channel is free. Fading channels still count towards the limit.
    if (!due || !buffer.name || _channels.size() == MAX_CHANNELS) return;

    Channel& channel = _channels.emplace_back(voice.id, 0, buffer.name, _now);
    alGenSources(1, &channel.source);
    alSourcei(channel.source, AL_BUFFER, buffer.name);
    // A voice 0.1 seconds in plays from its beginning, while one 0.4 seconds in skips to that
    // point.
    if (voice.seconds > NOTICEABLY_LATE) alSourcef(channel.source, AL_SEC_OFFSET, voice.seconds);
    Apply(channel.source, voice);
    alSourcePlay(channel.source);
}

void AudioOutput::RetireUnwanted() {
    std::erase_if(_channels, [&](const Channel& channel) {
        if (channel.lastWanted == _now) return false;
        ALfloat gain = 0;
        alGetSourcef(channel.source, AL_GAIN, &gain);
        alSourcef(channel.source, AL_GAIN, 0);
        // The gain read is the one from before this call, so a channel is silenced in one call and
        // deleted in a later one. At 60 frames a second that is the fourth frame without it, at
        // about 0.067 seconds.
        if (gain > 0 || _now - channel.lastWanted < FADE_OUT_SECONDS) return false;
        alDeleteSources(1, &channel.source);
        return true;
    });
    // Runs after the channels are erased, so a buffer whose last channel has just gone can be
    // freed in the same call.
    std::erase_if(_buffers, [&](const Buffer& buffer) {
        const bool inUse = std::ranges::find(_channels, buffer.name, &Channel::buffer) != _channels.end();
        if (inUse || buffer.pending.valid() || _now < buffer.keepUntil) return false;
        alDeleteBuffers(1, &buffer.name);
        return true;
    });
}

void AudioOutput::Mix() {
    constexpr int64_t BLOCK_FRAMES = 1024;
    std::array<int16_t, BLOCK_FRAMES * STEREO> block;
    // The target comes from the total time, so rounding does not build up over frames. A first
    // step of 0.05 seconds makes 2205 frames due, rendered as 1024, 1024 and 157.
    for (const auto due = static_cast<int64_t>(_now * MIX_RATE); _mixedFrames < due;) {
        const int64_t frames = std::min(due - _mixedFrames, BLOCK_FRAMES);
        alcRenderSamplesSOFT(_device.get()->handle, block.data(), frames);
        if (_file) _file->Append(std::span(block).first(frames * STEREO));
        _mixedFrames += frames;
    }
}

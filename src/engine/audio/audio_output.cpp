/*
 * Opens an OpenAL device on the sound card or, failing that, a loopback device that mixes into
 * memory. In memory, `Advance` turns elapsed seconds into sample frames and renders them, and
 * `Level` measures the last block rendered. `SetVolume` acts on the current context, which
 * `Device::Start` has made current.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace vantro {
namespace {

constexpr int memoryFrequency = 44100;
constexpr int memoryChannels = 2;
// Bounds the size of `mix_`. After a longer advance, `Level` sees just the last block.
constexpr int framesAtOnce = 8192;
constexpr double longestAdvance = 60;  // Seconds. After a longer stall, the rest is skipped.

// The drivers that find no sound card each write a page about it to the terminal, with no switch to turn that off.
class SilencedTerminal {
public:
    // Keeps a second descriptor for the real stderr, so that the destructor can put it back. The
    // redirection holds for the whole process, other threads included.
    SilencedTerminal() : saved_(dup(STDERR_FILENO)) {
        const int sink = open("/dev/null", O_WRONLY);
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
    SilencedTerminal(const SilencedTerminal&) = delete;
    SilencedTerminal& operator=(const SilencedTerminal&) = delete;
    ~SilencedTerminal() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

}  // namespace

struct AudioOutput::Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;

    // Null when either step fails.
    static std::unique_ptr<Device> Start(ALCdevice* handle, const ALCint* attributes) {
        if (!handle) return nullptr;
        // The handle gets its owner before the context is tried, so that the early return below
        // closes it.
        auto device = std::make_unique<Device>();
        device->handle = handle;
        device->context = alcCreateContext(handle, attributes);
        if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
        return device;
    }

    static std::unique_ptr<Device> OnSoundCard() {
        // Lives until the function returns, and so covers both the opening of the device and the
        // creation of its context.
        const SilencedTerminal silenced;
        return Start(alcOpenDevice(nullptr), nullptr);
    }

    static std::unique_ptr<Device> InMemory() {
        // Spares the search for sound servers, which the library would otherwise make on its first use.
        setenv("ALSOFT_DRIVERS", "null", 0);
        // Pairs of a key and a value, ended by a zero.
        const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 memoryFrequency,
                                 0};
        return Start(alcLoopbackOpenDeviceSOFT(nullptr), format);
    }

    ~Device() {
        // The context must no longer be current when it is destroyed, and must go before its
        // device.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(handle);
    }
};

AudioOutput::AudioOutput(bool useSoundCard) {
    // The final zero leaves a value alone that the environment already has.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    if (useSoundCard) device_ = Device::OnSoundCard();
    if (device_) return;

    if (useSoundCard) LogInfo("There is no sound card: running silently");
    inMemory_ = true;
    device_ = Device::InMemory();
    if (!device_) throw Error("The sound mixer cannot be started");
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::SetVolume(float volume) {
    alListenerf(AL_GAIN, volume);
}

void AudioOutput::SetPaused(bool paused) {
    paused_ = paused;
    // The memory device needs no call, since `Advance` renders nothing while paused.
    if (!inMemory_) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_->handle);
}

void AudioOutput::Advance(double seconds) {
    // Cleared first, so that `Level` is 0 after a paused or very short advance.
    mix_.clear();
    if (!inMemory_ || paused_) return;
    // Fractions of a frame carry over: 1/64 s is 689.0625 frames, so 689 are rendered and 0.0625
    // waits for the next call. A quarter of a second is 11025 frames, rendered as 8192 and then
    // 2833.
    framesDue_ += std::min(seconds, longestAdvance) * memoryFrequency;
    while (framesDue_ >= 1) {
        const int frames = static_cast<int>(std::min<double>(framesDue_, framesAtOnce));
        mix_.resize(static_cast<size_t>(frames) * memoryChannels);
        alcRenderSamplesSOFT(device_->handle, mix_.data(), frames);
        framesDue_ -= frames;
    }
}

float AudioOutput::Level() const {
    if (mix_.empty()) return 0;
    return std::sqrt(std::inner_product(mix_.begin(), mix_.end(), mix_.begin(), 0.0f) /
                     static_cast<float>(mix_.size()));
}

}  // namespace vantro

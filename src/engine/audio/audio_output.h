// Where the mix goes: to the sound card, which keeps its own time, or into memory, where time passes only in `Advance`.
// Sounds then end exactly with the engine's clock, and the mix can be measured.
#pragma once

#include <memory>
#include <vector>

namespace vantro {

class AudioOutput {
public:
    // Without a sound card the mix goes into memory in any case.
    explicit AudioOutput(bool useSoundCard);
    ~AudioOutput();

    void SetVolume(float volume);
    void SetPaused(bool paused);

    void Advance(double seconds);
    // The root mean square of the end of what the last `Advance` mixed into memory.
    float Level() const;

private:
    struct Device;

    std::unique_ptr<Device> device_;
    bool inMemory_ = false;
    bool paused_ = false;
    double framesDue_ = 0;
    std::vector<float> mix_;
};

}  // namespace vantro

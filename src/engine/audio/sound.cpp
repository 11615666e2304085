/*
 * Decodes a sound file held in memory into 16-bit samples with libsndfile. `MemoryFile` supplies
 * the callbacks through which the library reads the bytes, with the struct itself as their user
 * pointer. `DecodeSound` checks the channels, then reads blocks of floats and converts each
 * through `ToSample`.
 */
#include "engine/audio/sound.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include <sndfile.h>

#include "engine/base/error.h"
#include "engine/base/math.h"

namespace vantro {
namespace {

// Counts the samples of all channels together, which at two bytes each come to 128 MiB. Mono may
// last twice as long.
constexpr size_t mostSamples = size_t{1} << 26;  // Twelve minutes of stereo at 44.1 kHz.

// Bytes in memory, with the operations of a file.
struct MemoryFile {
    ByteView bytes;
    sf_count_t position = 0;

    static MemoryFile& From(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(From(self).bytes); }
    static sf_count_t Tell(void* self) { return From(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        // The position stays within the file: at 90 of 100 bytes, an offset of 20 from there is
        // cut to 10.
        return From(self).position = origin + std::clamp(offset, -origin, Length(self) - origin);
    }

    static sf_count_t Read(void* into, sf_count_t wanted, void* self) {
        // At the end this is 0, which tells the library that there is no more.
        const sf_count_t count = std::clamp<sf_count_t>(wanted, 0, Length(self) - Tell(self));
        std::copy_n(From(self).bytes.begin() + Tell(self), count, static_cast<uint8_t*>(into));
        From(self).position += count;
        return count;
    }
};

int16_t ToSample(float level) {
    // A level of 1 would give 32768, one more than 16 bits hold, and is clamped to 32767; -1 gives
    // -32768 exactly.
    return static_cast<int16_t>(std::clamp(RoundToInt(level * 32768.0), -32768, 32767));
}

}  // namespace

Sound DecodeSound(ByteView file) {
    // Declared before the decoder, and so destroyed after it: the decoder uses these bytes until
    // it is closed.
    MemoryFile memory{file};
    SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> decoder(sf_open_virtual(&access, SFM_READ, &info, &memory),
                                                              sf_close);
    if (!decoder) throw Error("Not a sound file: {}", sf_strerror(nullptr));
    if (info.channels > 2) throw Error("A sound must be mono or stereo, not of {} channels", info.channels);

    // As floats, because loud compressed sound overshoots, and the library's own conversion then wraps around.
    Sound sound{{}, info.channels, info.samplerate};
    std::array<float, 4096> levels{};
    // The count is of single samples, not frames. The library wants a multiple of the channels,
    // which 4096 is for both mono and stereo.
    for (sf_count_t count = 0; (count = sf_read_float(decoder.get(), levels.data(), levels.size())) > 0;) {
        std::transform(levels.begin(), levels.begin() + count, std::back_inserter(sound.samples), ToSample);
        if (sound.samples.size() > mostSamples) throw Error("The sound is too long");
    }
    // Drops an incomplete last frame: 4097 stereo samples become 4096.
    sound.samples.resize(sound.samples.size() - sound.samples.size() % sound.channels);
    return sound;
}

}  // namespace vantro

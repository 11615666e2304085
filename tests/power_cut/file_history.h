// One file's writes and flushes, as a log gave them, and what a power cut may leave of them: for the states of
// `ForEachPowerCutState`. Positions are those of the changes in the log.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/bytes.h"

namespace vantro {

// The unit in which a disk loses or keeps a file's unflushed bytes: a page of the file cache.
constexpr size_t powerCutBlockSize = 4096;
// The unit that a device without atomic writes of a whole block writes at once.
constexpr size_t powerCutSectorSize = 512;

// What became of a block of a file that writes since its flush touched. A stale one holds what the disk held there
// before the file had it; a torn one holds what was written in some of its sectors and what it held in the others. A
// part that was on the disk at the flush and has stayed the file's is old, new or torn, never zeros or stale.
enum class Block : uint8_t { Old, New, Zero, Stale, Torn };
inline constexpr Block everyBlock[] = {Block::Old, Block::New, Block::Zero, Block::Stale, Block::Torn};

constexpr size_t sectorsPerBlock = powerCutBlockSize / powerCutSectorSize;
static_assert(sectorsPerBlock == 8, "a torn block's sectors are the bits of a byte");

struct BlockCut {
    Block block = Block::New;
    uint8_t newSectors = 0x0f;  // Of a torn block, bit s for sector s: by default its first half is new.

    Block At(size_t offset) const;
};

// Of a file's lengths since its flush: the one at the flush, the one at the cut, then those between, shortest first.
constexpr size_t oldLength = 0, newLength = 1, shortestBetween = 2, longestBetween = SIZE_MAX;

// What became of one file's writes since its flush.
struct DataCut {
    size_t length = newLength;
    BlockCut every;                // Each block but those below.
    std::vector<BlockCut> blocks;  // The first blocks touched, one by one.

    const BlockCut& Of(size_t block) const { return block < blocks.size() ? blocks[block] : every; }
    bool IsWhole() const { return length == newLength && every.block == Block::New && blocks.empty(); }
    std::string Key() const;
};

struct Contents {
    std::shared_ptr<const Bytes> bytes;
    std::string digest;
};

class FileHistory {
public:
    explicit FileHistory(std::shared_ptr<const Bytes> initial = nullptr) : initial_(std::move(initial)) {}

    // A stream's writes, at the end.
    void Open(size_t index);
    void Append(size_t index, const Bytes& bytes);
    void Close(size_t index);
    // Writes that no stream holds back: at a place, or cutting the file to a length (or lengthening it with zeros).
    void WriteAt(size_t index, uint64_t offset, const Bytes& bytes);
    void Truncate(size_t index, uint64_t length);
    void Flush(size_t index);

    // Whether a cut after the first `at` changes of the log finds writes that are not on the disk.
    bool HasUnflushed(size_t at) const { return FlushedWrites(at) != WritesBefore(at); }
    // Of those writes: the number of blocks that they touched, and of the lengths that they leave possible.
    size_t TouchedBlocks(size_t at);
    size_t Lengths(size_t at);
    // What the file holds after such a cut. `stale` is what the disk held before, in blocks that the file is given
    // anew.
    const Contents& After(size_t at, const DataCut& data, const Bytes& stale);

private:
    enum class How { Append, At, Truncate };
    struct Write {
        size_t index;
        How how;
        uint64_t offset;  // Of a write at a place, or the length that a cut to length leaves.
        const Bytes* bytes;
    };

    void Add(Write write);
    size_t WritesBefore(size_t at) const;
    size_t FlushedWrites(size_t at) const;
    const Bytes& BytesAfter(size_t count);
    const std::vector<size_t>& LengthsOf(size_t flushed, size_t made);
    // The blocks that the writes between touched, in order; and below which the file kept what it had on the disk.
    const std::vector<size_t>& TouchedOf(size_t flushed, size_t made);
    size_t KeptBelow(size_t flushed, size_t made);
    Bytes Mixed(size_t flushed, size_t made, const DataCut& data, const Bytes& stale);

    std::shared_ptr<const Bytes> initial_;
    std::vector<Write> writes_;
    std::vector<size_t> writeIndices_;
    std::vector<size_t> flushes_;
    std::vector<size_t> covered_;  // For each flush, the position up to which its writes are on the disk.
    bool hasOpenStream_ = false;
    size_t lastClose_ = 0;

    std::map<size_t, Bytes> bytesAfter_;
    std::map<std::pair<size_t, size_t>, std::vector<size_t>> lengths_;
    std::map<std::pair<size_t, size_t>, std::vector<size_t>> touched_;
    std::map<std::tuple<size_t, size_t, std::string>, Contents> contents_;
};

}  // namespace vantro

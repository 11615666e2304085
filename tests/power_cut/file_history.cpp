/*
 * Keeps one file's writes and flushes in log order and works out what a cut at a given position
 * may leave of it. A position first becomes two counts: the writes that the last flush covers and
 * the writes made so far. The file is replayed to both counts, and the two results are mixed block
 * by block as the cut says. Results are cached by those counts, which stays right as the log
 * grows, because writes are only ever added at the end. Changes must be recorded in ascending
 * order of position, as the counts come from binary searches.
 */
#include "power_cut/file_history.h"

#include <algorithm>
#include <set>

#include "engine/base/digest.h"

namespace vantro {
namespace {

// `indices` must ascend. With {2, 5, 9} and `at` 5 the result is 1, as a change at the cut's own
// position has not happened yet.
size_t CountBefore(const std::vector<size_t>& indices, size_t at) {
    return std::ranges::lower_bound(indices, at) - indices.begin();
}

void AddBlocks(std::set<size_t>& blocks, uint64_t from, uint64_t to) {
    // The range leaves out `to`: 4000 to 4096 is block 0 alone, and 4000 to 4097 is blocks 0 and
    // 1. Testing `from < to` first keeps `to - 1` from wrapping round when `to` is 0.
    for (uint64_t block = from / powerCutBlockSize; from < to && block <= (to - 1) / powerCutBlockSize; ++block) {
        blocks.insert(block);
    }
}

}  // namespace

Block BlockCut::At(size_t offset) const {
    if (block != Block::Torn) return block;
    // `offset` may count from the start of the file. With the default 0x0f, byte 600 of a block
    // lies in sector 1, whose bit is set, so it is new; byte 2048 lies in sector 4 and is old.
    return (newSectors >> (offset % powerCutBlockSize / powerCutSectorSize)) & 1 ? Block::New : Block::Old;
}

std::string DataCut::Key() const {
    std::string key = std::to_string(length);
    // The values of `Block` lie below the character codes of the digits, so the length cannot run
    // into what follows it. Cuts that differ only in the sectors of a block that is not torn get
    // different keys, which costs a second entry but gives no wrong one.
    for (const BlockCut& block : blocks) key += {static_cast<char>(block.block), static_cast<char>(block.newSectors)};
    return key + static_cast<char>(every.block) + static_cast<char>(every.newSectors);
}

void FileHistory::Open(size_t index) {
    // Made anew, or emptied to be written anew.
    Add({index, How::Truncate, 0, nullptr});
    hasOpenStream_ = true;
}

void FileHistory::Append(size_t index, const Bytes& bytes) {
    // Only the address is kept, so the caller's bytes must outlive this history.
    Add({index, How::Append, 0, &bytes});
}

void FileHistory::Close(size_t index) {
    hasOpenStream_ = false;
    lastClose_ = index;
}

void FileHistory::WriteAt(size_t index, uint64_t offset, const Bytes& bytes) {
    Add({index, How::At, offset, &bytes});
}

void FileHistory::Truncate(size_t index, uint64_t length) {
    Add({index, How::Truncate, length, nullptr});
}

void FileHistory::Flush(size_t index) {
    // What a stream that is still open holds may not have reached the system yet.
    flushes_.push_back(index);
    // With writes at 3 and 4, a close at 5, a stream opened at 6 and a flush at 8, the flush
    // covers the writes before 5. If no stream was closed before, `lastClose_` is 0 and nothing is
    // covered.
    covered_.push_back(hasOpenStream_ ? lastClose_ : index);
}

void FileHistory::Add(Write write) {
    writeIndices_.push_back(write.index);
    writes_.push_back(write);
}

size_t FileHistory::WritesBefore(size_t at) const {
    return CountBefore(writeIndices_, at);
}

size_t FileHistory::FlushedWrites(size_t at) const {
    const size_t flushes = CountBefore(flushes_, at);
    // A flush covers at most what came before it, so this never exceeds `WritesBefore(at)`.
    return flushes == 0 ? 0 : CountBefore(writeIndices_, covered_[flushes - 1]);
}

size_t FileHistory::TouchedBlocks(size_t at) {
    return TouchedOf(FlushedWrites(at), WritesBefore(at)).size();
}

size_t FileHistory::Lengths(size_t at) {
    return LengthsOf(FlushedWrites(at), WritesBefore(at)).size();
}

const Bytes& FileHistory::BytesAfter(size_t count) {
    if (const auto found = bytesAfter_.find(count); found != bytesAfter_.end()) return found->second;
    Bytes bytes = initial_ ? *initial_ : Bytes();
    for (size_t i = 0; i < count; ++i) {
        const Write& write = writes_[i];
        switch (write.how) {
            case How::Append:
                bytes.insert(bytes.end(), write.bytes->begin(), write.bytes->end());
                break;
            case How::At:
                // A write past the end first fills the gap with zeros, which `resize` supplies.
                if (bytes.size() < write.offset + write.bytes->size()) bytes.resize(write.offset + write.bytes->size());
                std::ranges::copy(*write.bytes, bytes.begin() + static_cast<ptrdiff_t>(write.offset));
                break;
            case How::Truncate:
                bytes.resize(write.offset);
                break;
        }
    }
    // References to entries of a `std::map` stay valid when others are added, which lets `Mixed`
    // hold two of these results at once.
    return bytesAfter_[count] = std::move(bytes);
}

// The disk keeps the length that the file had after any of the writes, or as far as it got with one of them, a block
// at a time.
const std::vector<size_t>& FileHistory::LengthsOf(size_t flushed, size_t made) {
    const auto key = std::pair(flushed, made);
    if (const auto found = lengths_.find(key); found != lengths_.end()) return found->second;
    const size_t old = BytesAfter(flushed).size(), now = BytesAfter(made).size();
    std::set<size_t> between;
    for (size_t count = flushed + 1; count < made; ++count) between.insert(BytesAfter(count).size());
    // Both ends are taken before the block boundaries join the set. One append that takes 1000
    // bytes to 10000 gives {1000, 10000, 4096, 8192}.
    const size_t shortest = std::min({old, now, between.empty() ? old : *between.begin()});
    const size_t longest = std::max({old, now, between.empty() ? old : *between.rbegin()});
    for (size_t boundary = (shortest / powerCutBlockSize + 1) * powerCutBlockSize; boundary < longest;
         boundary += powerCutBlockSize) {
        between.insert(boundary);
    }
    between.erase(old);
    between.erase(now);
    // The first two entries are there even when they are equal, since `oldLength` and `newLength`
    // are indices into this list.
    std::vector<size_t> lengths = {old, now};
    lengths.insert(lengths.end(), between.begin(), between.end());
    return lengths_[key] = std::move(lengths);
}

const std::vector<size_t>& FileHistory::TouchedOf(size_t flushed, size_t made) {
    const auto key = std::pair(flushed, made);
    if (const auto found = touched_.find(key); found != touched_.end()) return found->second;
    std::set<size_t> blocks;
    uint64_t length = BytesAfter(flushed).size();
    for (size_t i = flushed; i < made; ++i) {
        const Write& write = writes_[i];
        switch (write.how) {
            case How::Append:
                AddBlocks(blocks, length, length + write.bytes->size());
                length += write.bytes->size();
                break;
            case How::At:
                AddBlocks(blocks, write.offset, write.offset + write.bytes->size());
                AddBlocks(blocks, length, write.offset);  // A hole, if it lies past the end.
                length = std::max(length, write.offset + write.bytes->size());
                break;
            case How::Truncate:
                // Covers both directions: the part cut off, or the zeros added when the file
                // grows.
                AddBlocks(blocks, std::min(length, write.offset), std::max(length, write.offset));
                length = write.offset;
                break;
        }
    }
    return touched_[key] = std::vector<size_t>(blocks.begin(), blocks.end());
}

// The file's bytes below this were on the disk at the flush and have stayed its own since.
size_t FileHistory::KeptBelow(size_t flushed, size_t made) {
    size_t kept = BytesAfter(flushed).size();
    for (size_t i = flushed; i < made; ++i) {
        // Say 10000 bytes were flushed, then cut to 3000 and written again up to 9000. Only the
        // first 3000 stayed the file's throughout; what lies above may be given new blocks, and so
        // may read as zeros or stale.
        if (writes_[i].how == How::Truncate) kept = std::min<size_t>(kept, writes_[i].offset);
    }
    return kept;
}

const Contents& FileHistory::After(size_t at, const DataCut& data, const Bytes& stale) {
    const size_t flushed = FlushedWrites(at), made = WritesBefore(at);
    const DataCut whole;
    // With nothing unflushed the cut makes no difference, so all cuts share one entry.
    const DataCut& cut = flushed == made ? whole : data;
    // `stale` is not part of the key, so it must be the same on each call.
    const auto key = std::tuple(flushed, made, cut.Key());
    if (const auto found = contents_.find(key); found != contents_.end()) return found->second;
    Bytes bytes = cut.IsWhole() ? BytesAfter(made) : Mixed(flushed, made, cut, stale);
    // The digest has to be taken before the bytes are moved away.
    const std::string digest = Md5Hex(bytes);
    return contents_[key] = {std::make_shared<const Bytes>(std::move(bytes)), digest};
}

// Each block that the writes touched as the cut says, the rest as it was.
Bytes FileHistory::Mixed(size_t flushed, size_t made, const DataCut& data, const Bytes& stale) {
    const Bytes& old = BytesAfter(flushed);
    const Bytes& written = BytesAfter(made);
    const std::vector<size_t>& lengths = LengthsOf(flushed, made);
    const std::vector<size_t>& touched = TouchedOf(flushed, made);
    const size_t kept = KeptBelow(flushed, made);
    // The clamp lets `longestBetween` pick the last length; where there is none between, both
    // "between" values give the new one. The bytes start as zeros, so `Block::Zero` needs no step
    // below.
    Bytes bytes(lengths[std::min(data.length, lengths.size() - 1)]);
    // Past its end a file reads as zeros, and a new one that is shorter shows what was there before.
    const auto at = [](const Bytes& from, size_t i) { return i < from.size() ? from[i] : uint8_t{0}; };
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto block = std::ranges::lower_bound(touched, i / powerCutBlockSize);
        if (block == touched.end() || *block != i / powerCutBlockSize) {
            bytes[i] = i < old.size() ? old[i] : at(written, i);
            continue;
        }
        // The cut numbers blocks by their place among the touched ones. With blocks 2 and 5
        // touched, byte 21000 lies in block 5 and takes `data.Of(1)`.
        Block kind = data.Of(block - touched.begin()).At(i);
        if (i < kept && (kind == Block::Zero || kind == Block::Stale)) kind = Block::Old;
        if (kind == Block::Old) bytes[i] = at(old, i);
        if (kind == Block::New) bytes[i] = i < written.size() ? written[i] : at(old, i);
        // `stale` must not be empty, or the remainder would divide by zero.
        if (kind == Block::Stale) bytes[i] = stale[i % stale.size()];
    }
    return bytes;
}

}  // namespace vantro

/*
 * Works out the folder states that a power cut may leave at each point of a log of file changes,
 * and hands each different one to a visitor. `Model` first follows the log once, giving each file
 * and folder a node and sorting the changes into name changes by folder and writes by file. It
 * then produces cuts, first from a fixed list and then from a seeded random walk, each saying
 * which unflushed changes survived. `Build` turns a cut into a state by replaying the surviving
 * name changes and asking each file's history for its contents. Digests of the states sort out
 * those already visited.
 */
#include "power_cut/power_cut.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "engine/base/digest.h"
#include "engine/base/error.h"

namespace vantro {
namespace {

using Kind = FileChange::Kind;

std::string Parent(const std::string& path) {
    const size_t slash = path.rfind('/');
    // "a/b/c" gives "a/b", and a name without a slash gives "", which stands for the outermost
    // folder throughout.
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// The one flush before `at` that matters, the last; what came before it is on the disk. 0 when there is none.
size_t LastFlushBefore(const std::vector<size_t>& flushes, size_t at) {
    // A flush at `at` itself has not happened yet: with flushes at 3 and 8, a cut at 8 gives 3 and
    // a cut at 9 gives 8.
    const auto after = std::ranges::lower_bound(flushes, at);
    return after == flushes.begin() ? 0 : *std::prev(after);
}

// Bytes that the disk held before, in blocks that a file is given anew: what other files left there.
Bytes StaleBytesOf(const FolderState& before) {
    Bytes stale;
    for (const auto& [path, bytes] : before.files) stale.insert(stale.end(), bytes->begin(), bytes->end());
    // Without its zeros, stale data cannot be mistaken for a block that reads as zeros.
    std::erase(stale, uint8_t{0});
    // The fallback keeps the result from being empty, as `FileHistory` takes a remainder by its
    // size.
    if (stale.empty()) stale = Bytes(AsBytes("left over ").begin(), AsBytes("left over ").end());
    return stale;
}

size_t CountBefore(const std::vector<size_t>& indices, size_t at) {
    return std::ranges::lower_bound(indices, at) - indices.begin();
}

// A file or a folder, whatever names it has.
struct Node {
    bool isFolder = false;
    // Stays empty for a folder.
    FileHistory file;
};

struct NameChange {
    size_t index;
    Kind kind;
    std::string path;
    // Set for a rename only.
    std::string to;
    // Set when the change makes a file or folder. The others find their node by name during the
    // replay, as an earlier change may have been lost.
    int node = -1;
};

// A cut after the first `at` changes: of what was not flushed before it, which names reached each folder and what each
// file holds. A folder or a file that is not named takes the cut's own reading.
struct Cut {
    size_t at = 0;
    bool namesReached = true;
    // Each list must have one entry for every unflushed change of its folder, since `Reached`
    // looks them up by position.
    std::map<std::string, std::vector<bool>> names;  // By the order of the folder's changes since its flush.
    DataCut data;
    std::map<int, DataCut> files;
};

Cut Fullest(size_t at) {
    // The defaults say that each name arrived and each block is new, as if all had been flushed
    // just before the cut.
    return {.at = at};
}

Cut Barest(size_t at) {
    // The other extreme: only what a flush covers has survived.
    return {.at = at, .namesReached = false, .data = {.length = oldLength, .every = {.block = Block::Old}}};
}

// A folder or a file that a cut may turn its own way.
struct Unflushed {
    // Null when this is about a file, which `node` then names. Otherwise it points at a key of the
    // model's map of folders.
    const std::string* folder = nullptr;
    size_t names = 0;
    int node = -1;
};

class Model {
public:
    // The histories keep the addresses of the log's bytes, so `log` must outlive the model.
    Model(const FolderState& before, const std::vector<FileChange>& log)
        : size_(log.size()), stale_(StaleBytesOf(before)) {
        for (const std::string& folder : before.folders) initialNames_[folder] = NewNode(true);
        for (const auto& [path, bytes] : before.files) {
            initialNames_[path] = NewNode(false);
            nodes_.back().file = FileHistory(bytes);
        }
        // Following the log changes this copy; `initialNames_` stays as it was, as the start of
        // each replay in `Build`.
        std::map<std::string, int> names = initialNames_;
        for (size_t i = 0; i < log.size(); ++i) Follow(i, log[i], names);
    }

    // Each cut at its fullest and its barest, with one folder or file, or two, turned the other way.
    void ForEachListedCut(const std::function<void(const Cut&)>& visit) const {
        // The end is included, so that both the untouched state and the one after the whole log
        // are visited.
        for (size_t at = 0; at <= size_; ++at) {
            visit(Fullest(at));
            visit(Barest(at));
            const std::vector<Unflushed> unflushed = UnflushedAt(at);
            for (const Unflushed& one : unflushed) ForEachTurn(at, one, visit);
            // Pairs show what depends on two things surviving or being lost together. Four
            // unflushed items make 6 pairs, and so 12 more cuts at this position.
            for (size_t first = 0; first < unflushed.size(); ++first) {
                for (size_t second = first + 1; second < unflushed.size(); ++second) {
                    Cut lost = Fullest(at);
                    Cut kept = Barest(at);
                    for (const Unflushed* one : {&unflushed[first], &unflushed[second]}) {
                        TurnWhole(lost, *one, false);
                        TurnWhole(kept, *one, true);
                    }
                    visit(lost);
                    visit(kept);
                }
            }
        }
    }

    // Cuts anywhere, each folder's names kept or lost one by one, and each file's blocks likewise.
    void ForEachWalkedCut(const PowerCutWalk& walk, const std::function<void(const Cut&)>& visit) {
        // An empty log offers no position to pick, and `pick(0)` would divide by zero.
        if (size_ == 0) return;
        std::mt19937_64 random(walk.seed);
        // The generator's numbers are fixed by the C++ standard, while those of its distributions
        // may vary between libraries. A plain remainder therefore gives the same walk for the same
        // seed and log everywhere.
        const auto pick = [&](uint64_t choices) { return random() % choices; };
        for (size_t step = 0; step < walk.steps; ++step) {
            // Position 0 is left out, as nothing has been changed there that could be lost.
            Cut cut = Fullest(1 + pick(size_));
            for (const Unflushed& one : UnflushedAt(cut.at)) {
                if (one.folder) {
                    std::vector<bool>& reached = cut.names[*one.folder];
                    for (size_t name = 0; name < one.names; ++name) reached.push_back(pick(2) == 0);
                    continue;
                }
                FileHistory& file = nodes_[one.node].file;
                DataCut& data = cut.files[one.node];
                data.length = pick(file.Lengths(cut.at));
                // With an entry for each touched block, `every` has no effect on this file.
                data.blocks.resize(file.TouchedBlocks(cut.at));
                for (BlockCut& block : data.blocks) {
                    // Members in braces are evaluated in order, so the block is drawn before its
                    // sectors and the walk can be repeated. The sectors are drawn for blocks that
                    // are not torn too, from 0 to 255.
                    block = {.block = everyBlock[pick(std::size(everyBlock))],
                             .newSectors = static_cast<uint8_t>(pick(1 << sectorsPerBlock))};
                }
            }
            visit(cut);
        }
    }

    // The state, and a digest that tells it from any other.
    std::pair<FolderState, std::string> Build(const Cut& cut) {
        std::map<std::string, int> names = initialNames_;
        for (const NameChange& change : nameChanges_) {
            // Name changes are kept in log order, so those after this one are past the cut as
            // well.
            if (change.index >= cut.at) break;
            if (!Reached(change, cut) || (change.kind == Kind::RemoveFolder && !Emptied(change, cut))) continue;
            const std::string folder = Parent(change.path);
            const auto parent = names.find(folder);
            // A change may have reached its folder while the making of that folder was lost. With
            // "a" lost, a file created as "a/b" has nowhere to be and is passed over.
            if (!folder.empty() && (parent == names.end() || !nodes_[parent->second].isFolder)) continue;
            Apply(change, names);
        }

        FolderState state;
        Digest digest(Digest::Algorithm::Md5);
        // A folder's path is the beginning of the paths below it, so the map yields it before
        // them. Leaving out one folder thus leaves out the whole tree under it.
        for (const auto& [path, node] : names) {
            const std::string folder = Parent(path);
            if (!folder.empty() && !state.folders.contains(folder)) continue;  // Below a folder that was undone.
            if (nodes_[node].isFolder) {
                state.folders.insert(path);
                // The slash tells an empty folder from a file of the same name.
                digest.Add(AsBytes(path + "/\n"));
                continue;
            }
            const auto chosen = cut.files.find(node);
            const Contents& contents =
                nodes_[node].file.After(cut.at, chosen == cut.files.end() ? cut.data : chosen->second, stale_);
            state.files[path] = contents.bytes;
            // The contents enter by their own digest, which the history has cached, so the bytes
            // are not hashed again for each state.
            digest.Add(AsBytes(path + "\n" + contents.digest + "\n"));
        }
        return {std::move(state), digest.Finish()};
    }

private:
    // Adding a node may move the others in memory, so nodes are known by number and not by
    // address.
    int NewNode(bool isFolder) {
        nodes_.push_back({.isFolder = isFolder, .file = FileHistory()});
        return static_cast<int>(nodes_.size()) - 1;
    }

    int NodeAt(const std::map<std::string, int>& names, const std::string& path) const {
        const auto found = names.find(path);
        // A path that is unknown here means that the log does not fit the state it is said to
        // start from.
        if (found == names.end()) throw Error("The log changes {}, which is not there", path);
        return found->second;
    }

    FileHistory& FileOf(const std::map<std::string, int>& names, const std::string& path) {
        Node& node = nodes_[NodeAt(names, path)];
        if (node.isFolder) throw Error("The log writes {}, which is a folder", path);
        return node.file;
    }

    void AddNameChange(NameChange change) {
        changesByFolder_[Parent(change.path)].push_back(change.index);
        // The position has to be noted before the change is added, while the size is still its
        // index.
        nameChangeAt_[change.index] = nameChanges_.size();
        nameChanges_.push_back(std::move(change));
    }

    // Through the log as it happened, to learn which file each change is to.
    void Follow(size_t i, const FileChange& change, std::map<std::string, int>& names) {
        switch (change.kind) {
            case Kind::Create:
                // A file that is already there keeps its node and with it its history, so a cut
                // can bring back its old bytes. Its folder does not change, so no name change is
                // recorded.
                if (names.contains(change.path) && !nodes_[names[change.path]].isFolder) {
                    FileOf(names, change.path).Truncate(i, 0);
                } else {
                    names[change.path] = NewNode(false);
                    AddNameChange({i, change.kind, change.path, "", names[change.path]});
                }
                FileOf(names, change.path).Open(i);
                break;
            case Kind::Close:
                // A stream may be closed after its file has lost this name, so unlike a write this
                // is no error.
                if (names.contains(change.path)) FileOf(names, change.path).Close(i);
                break;
            case Kind::MakeFolder:
                names[change.path] = NewNode(true);
                AddNameChange({i, change.kind, change.path, "", names[change.path]});
                break;
            case Kind::Write:
                FileOf(names, change.path).Append(i, change.bytes);
                break;
            case Kind::WriteAt:
                FileOf(names, change.path).WriteAt(i, change.position, change.bytes);
                break;
            case Kind::Truncate:
                FileOf(names, change.path).Truncate(i, change.position);
                break;
            case Kind::Flush:
                FileOf(names, change.path).Flush(i);
                break;
            case Kind::Rename: {
                const int node = NodeAt(names, change.path);
                // Within one folder a rename is a single entry in that folder's list, so it is
                // either kept or lost as a whole.
                if (Parent(change.path) != Parent(change.to) || nodes_[node].isFolder) {
                    throw Error("The log renames {} to {}, which only a file within its folder may be", change.path,
                                change.to);
                }
                names.erase(change.path);
                // A file that had the new name loses it here but keeps its node, and comes back in
                // states where the rename is undone.
                names[change.to] = node;
                AddNameChange({i, change.kind, change.path, change.to});
                break;
            }
            case Kind::Unlink:
            case Kind::RemoveFolder:
                // Called for its error alone, when the log removes something that is not there.
                NodeAt(names, change.path);
                names.erase(change.path);
                AddNameChange({i, change.kind, change.path});
                break;
            case Kind::FlushFolder:
                // The path must be spelled as `Parent` gives it, or `FlushesOf` will not find the
                // flush.
                folderFlushes_[change.path].push_back(i);
                break;
        }
    }

    const std::vector<size_t>& FlushesOf(const std::string& folder) const {
        // A static empty list, so that a reference can be returned for a folder that was never
        // flushed.
        static const std::vector<size_t> none;
        const auto found = folderFlushes_.find(folder);
        return found == folderFlushes_.end() ? none : found->second;
    }

    // The position of a folder's first change since its last flush before `at`, and how many follow up to `at`.
    std::pair<size_t, size_t> UnflushedNames(const std::string& folder, size_t at) const {
        const std::vector<size_t>& changes = changesByFolder_.at(folder);
        // With changes at 1, 4 and 7, a flush at 5 and a cut at 8, the first unflushed one has
        // position 2 and there is 1 of them.
        const size_t first = CountBefore(changes, LastFlushBefore(FlushesOf(folder), at));
        return {first, CountBefore(changes, at) - first};
    }

    std::vector<Unflushed> UnflushedAt(size_t at) const {
        std::vector<Unflushed> unflushed;
        for (const auto& [folder, changes] : changesByFolder_) {
            if (const size_t names = UnflushedNames(folder, at).second) unflushed.push_back({&folder, names});
        }
        for (int node = 0; node < std::ssize(nodes_); ++node) {
            // This takes in files that were removed by then: their contents matter again wherever
            // the removal is undone.
            if (nodes_[node].file.HasUnflushed(at)) unflushed.push_back({.node = node});
        }
        return unflushed;
    }

    // Each way of turning one folder or file against the cut's two readings.
    static void ForEachTurn(size_t at, const Unflushed& one, const std::function<void(const Cut&)>& visit) {
        if (one.folder) {
            // Four cuts for each name. Of three names with `kept` 1, these have reached the disk:
            // the first; the first two; all but the second; the second alone. The prefixes stop
            // short of what `Fullest` and `Barest` already show, all names or none.
            for (size_t kept = 0; kept < one.names; ++kept) {
                Cut prefix = Fullest(at);
                prefix.names[*one.folder] = Prefix(one.names, kept);
                visit(prefix);
                Cut alone = Barest(at);
                alone.names[*one.folder] = Prefix(one.names, kept + 1);
                visit(alone);
                Cut allBut = Fullest(at);
                allBut.names[*one.folder] = std::vector<bool>(one.names, true);
                allBut.names[*one.folder][kept] = false;
                visit(allBut);
                Cut only = Barest(at);
                only.names[*one.folder] = std::vector<bool>(one.names, false);
                only.names[*one.folder][kept] = true;
                visit(only);
            }
            return;
        }
        // Four lengths, five kinds of block and two surroundings make 40 cuts for a file. Many
        // give the same state, for instance when there is no length between, and are dropped later
        // by their digest.
        for (const size_t length : {oldLength, newLength, shortestBetween, longestBetween}) {
            for (const Block every : everyBlock) {
                for (Cut cut : {Fullest(at), Barest(at)}) {
                    cut.files[one.node] = {.length = length, .every = {.block = every}};
                    visit(cut);
                }
            }
        }
    }

    // The first `kept` of `count` names reached the disk.
    static std::vector<bool> Prefix(size_t count, size_t kept) {
        std::vector<bool> reached(count, false);
        std::fill_n(reached.begin(), kept, true);
        return reached;
    }

    // Wholly kept, or as badly lost as it may be: a folder without its new names, a file of its new length in zeros.
    static void TurnWhole(Cut& cut, const Unflushed& one, bool kept) {
        if (one.folder) {
            cut.names[*one.folder] = std::vector<bool>(one.names, kept);
        } else {
            // The length is the new one in both cases, by default. Even with zeros asked for,
            // bytes that were flushed and have stayed the file's come back as they were.
            cut.files[one.node] = {.every = {.block = kept ? Block::New : Block::Zero}};
        }
    }

    bool Reached(const NameChange& change, const Cut& cut) const {
        const std::string folder = Parent(change.path);
        const auto [first, count] = UnflushedNames(folder, cut.at);
        const size_t position = CountBefore(changesByFolder_.at(folder), change.index);
        // What came before the folder's last flush is on the disk, whatever the cut says.
        if (position < first) return true;
        const auto chosen = cut.names.find(folder);
        // The list starts at the first unflushed change: with `first` 2, the change at position 3
        // reads entry 1.
        return chosen == cut.names.end() ? cut.namesReached : chosen->second.at(position - first);
    }

    // A folder leaves the disk only once what it held has: until then it comes back with what is undone.
    bool Emptied(const NameChange& removal, const Cut& cut) const {
        const auto changes = changesByFolder_.find(removal.path);
        // Nothing changed inside the folder during the log, so there is nothing that could come
        // back into it.
        if (changes == changesByFolder_.end()) return true;
        return std::ranges::all_of(changes->second, [&](size_t index) {
            // Later changes belong to a folder made anew under the same path and do not hold up
            // this removal.
            return index > removal.index || Reached(nameChanges_[nameChangeAt_.at(index)], cut);
        });
    }

    void Apply(const NameChange& change, std::map<std::string, int>& names) const {
        switch (change.kind) {
            case Kind::Create:
            case Kind::MakeFolder:
                names[change.path] = change.node;
                break;
            case Kind::Rename:
                // If the making of the old name was lost, the rename has nothing to move, and a
                // file already at the new name stays. This is how a temporary file can vanish
                // without harming the one it was to replace.
                if (const auto from = names.find(change.path); from != names.end()) {
                    const int node = from->second;
                    names.erase(from);
                    names[change.to] = node;
                }
                break;
            default:
                // Removes a file or a folder. The name may be missing already if its making was
                // lost, and then nothing happens.
                names.erase(change.path);
                break;
        }
    }

    size_t size_;
    Bytes stale_;
    std::vector<Node> nodes_;
    std::map<std::string, int> initialNames_;
    // In ascending order of log index, which `Build` needs to stop at the cut.
    std::vector<NameChange> nameChanges_;
    std::map<size_t, size_t> nameChangeAt_;  // By the index in the log.
    // Log indices by the folder's path, in ascending order for the binary searches.
    std::map<std::string, std::vector<size_t>> changesByFolder_;
    std::map<std::string, std::vector<size_t>> folderFlushes_;
};

}  // namespace

PowerCutStates ForEachPowerCutState(const FolderState& before, const std::vector<FileChange>& log,
                                    const std::function<void(const FolderState&)>& visit, PowerCutWalk walk,
                                    std::set<std::string>* seenBefore) {
    Model model(before, log);
    std::set<std::string> seenHere;
    // With a set from the caller, states met in earlier calls are skipped, and the new ones are
    // added to it for later calls.
    std::set<std::string>& seen = seenBefore ? *seenBefore : seenHere;
    const auto visitNew = [&](const Cut& cut) {
        auto [state, digest] = model.Build(cut);
        // A state seen before is neither visited nor counted.
        if (!seen.insert(digest).second) return false;
        visit(state);
        return true;
    };
    PowerCutStates states;
    // The list goes first, so `walked` counts only the states that the walk adds to it.
    model.ForEachListedCut([&](const Cut& cut) { states.listed += visitNew(cut); });
    model.ForEachWalkedCut(walk, [&](const Cut& cut) { states.walked += visitNew(cut); });
    return states;
}

}  // namespace vantro

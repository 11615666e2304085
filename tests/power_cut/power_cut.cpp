#include "power_cut/power_cut.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "engine/base/digest.h"
#include "engine/base/error.h"

namespace vantro {
namespace {

using Kind = FileChange::Kind;

std::string Parent(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// The one flush before `at` that matters, the last; what came before it is on the disk. 0 when there is none.
size_t LastFlushBefore(const std::vector<size_t>& flushes, size_t at) {
    const auto after = std::ranges::lower_bound(flushes, at);
    return after == flushes.begin() ? 0 : *std::prev(after);
}

size_t CountBefore(const std::vector<size_t>& indices, size_t at) {
    return std::ranges::lower_bound(indices, at) - indices.begin();
}

struct Write {
    size_t index;
    bool truncates;
    const Bytes* bytes;
};

// A file or a folder, whatever names it has.
struct Node {
    bool isFolder = false;
    std::shared_ptr<const Bytes> initial;
    std::vector<Write> writes;
    std::vector<size_t> writeIndices;
    std::vector<size_t> flushes;
};

struct NameChange {
    size_t index;
    Kind kind;
    std::string path;
    std::string to;
    int node = -1;
};

enum class Reading { Fullest, Barest };
enum class Writes { All, None, Half };

// How much of what was not flushed before `at` reached the disk: all of it or none, but for one folder or one file.
struct Cut {
    size_t at = 0;
    Reading reading = Reading::Fullest;
    const std::string* folder = nullptr;
    size_t namesKept = 0;
    int node = -1;
    Writes writes = Writes::All;
};

struct Contents {
    std::shared_ptr<const Bytes> bytes;
    std::string digest;
};

class Model {
public:
    Model(const FolderState& before, const std::vector<FileChange>& log) : size_(log.size()) {
        for (const std::string& folder : before.folders) initialNames_[folder] = NewNode(true);
        for (const auto& [path, bytes] : before.files) {
            initialNames_[path] = NewNode(false);
            nodes_.back().initial = bytes;
        }
        std::map<std::string, int> names = initialNames_;
        for (size_t i = 0; i < log.size(); ++i) Follow(i, log[i], names);
    }

    void ForEachCut(const std::function<void(const Cut&)>& visit) const {
        for (size_t at = 0; at <= size_; ++at) {
            visit({at, Reading::Fullest});
            visit({at, Reading::Barest});
            for (const auto& [folder, changes] : changesByFolder_) {
                const size_t unflushed = Unflushed(folder, at);
                for (size_t kept = 0; kept < unflushed; ++kept) visit({at, Reading::Fullest, &folder, kept});
                for (size_t kept = 1; kept <= unflushed; ++kept) visit({at, Reading::Barest, &folder, kept});
            }
            for (int node = 0; node < std::ssize(nodes_); ++node) {
                if (WritesBefore(node, at) == FlushedWrites(node, at)) continue;
                visit({at, Reading::Fullest, nullptr, 0, node, Writes::None});
                visit({at, Reading::Fullest, nullptr, 0, node, Writes::Half});
                visit({at, Reading::Barest, nullptr, 0, node, Writes::All});
                visit({at, Reading::Barest, nullptr, 0, node, Writes::Half});
            }
        }
    }

    // The state, and a digest that tells it from any other.
    std::pair<FolderState, std::string> Build(const Cut& cut) {
        std::map<std::string, int> names = initialNames_;
        for (const NameChange& change : nameChanges_) {
            if (change.index >= cut.at) break;
            const std::string folder = Parent(change.path);
            if (!Reached(change, folder, cut)) continue;
            const auto parent = names.find(folder);
            if (!folder.empty() && (parent == names.end() || !nodes_[parent->second].isFolder)) continue;
            Apply(change, names);
        }

        FolderState state;
        Digest digest(Digest::Algorithm::Md5);
        for (const auto& [path, node] : names) {
            const std::string folder = Parent(path);
            if (!folder.empty() && !state.folders.contains(folder)) continue;  // Below a folder that was undone.
            if (nodes_[node].isFolder) {
                state.folders.insert(path);
                digest.Add(AsBytes(path + "/\n"));
                continue;
            }
            const Contents& contents = ContentsOf(node, cut);
            state.files[path] = contents.bytes;
            digest.Add(AsBytes(path + "\n" + contents.digest + "\n"));
        }
        return {std::move(state), digest.Finish()};
    }

private:
    int NewNode(bool isFolder) {
        nodes_.push_back({.isFolder = isFolder});
        return static_cast<int>(nodes_.size()) - 1;
    }

    int NodeAt(const std::map<std::string, int>& names, const std::string& path) const {
        const auto found = names.find(path);
        if (found == names.end()) throw Error("The log changes {}, which is not there", path);
        return found->second;
    }

    void AddNameChange(NameChange change) {
        changesByFolder_[Parent(change.path)].push_back(change.index);
        nameChanges_.push_back(std::move(change));
    }

    void AddWrite(int node, size_t index, bool truncates, const Bytes* bytes) {
        nodes_[node].writes.push_back({index, truncates, bytes});
        nodes_[node].writeIndices.push_back(index);
    }

    // Through the log as it happened, to learn which file each change is to.
    void Follow(size_t i, const FileChange& change, std::map<std::string, int>& names) {
        switch (change.kind) {
            case Kind::Create:
                if (names.contains(change.path) && !nodes_[names[change.path]].isFolder) {
                    AddWrite(names[change.path], i, true, nullptr);
                } else {
                    names[change.path] = NewNode(false);
                    AddNameChange({i, change.kind, change.path, "", names[change.path]});
                }
                break;
            case Kind::MakeFolder:
                names[change.path] = NewNode(true);
                AddNameChange({i, change.kind, change.path, "", names[change.path]});
                break;
            case Kind::Write:
                AddWrite(NodeAt(names, change.path), i, false, &change.bytes);
                break;
            case Kind::Flush:
                nodes_[NodeAt(names, change.path)].flushes.push_back(i);
                break;
            case Kind::Rename: {
                const int node = NodeAt(names, change.path);
                if (Parent(change.path) != Parent(change.to) || nodes_[node].isFolder) {
                    throw Error("The log renames {} to {}, which only a file within its folder may be", change.path,
                                change.to);
                }
                names.erase(change.path);
                names[change.to] = node;
                AddNameChange({i, change.kind, change.path, change.to});
                break;
            }
            case Kind::Unlink:
            case Kind::RemoveFolder:
                NodeAt(names, change.path);
                names.erase(change.path);
                AddNameChange({i, change.kind, change.path});
                break;
            case Kind::FlushFolder:
                folderFlushes_[change.path].push_back(i);
                break;
        }
    }

    const std::vector<size_t>& FlushesOf(const std::string& folder) const {
        static const std::vector<size_t> none;
        const auto found = folderFlushes_.find(folder);
        return found == folderFlushes_.end() ? none : found->second;
    }

    size_t Unflushed(const std::string& folder, size_t at) const {
        const std::vector<size_t>& changes = changesByFolder_.at(folder);
        return CountBefore(changes, at) - CountBefore(changes, LastFlushBefore(FlushesOf(folder), at));
    }

    bool Reached(const NameChange& change, const std::string& folder, const Cut& cut) const {
        const size_t flush = LastFlushBefore(FlushesOf(folder), cut.at);
        if (change.index < flush) return true;
        size_t kept = cut.reading == Reading::Fullest ? SIZE_MAX : 0;
        if (cut.folder && *cut.folder == folder) kept = cut.namesKept;
        const std::vector<size_t>& changes = changesByFolder_.at(folder);
        return CountBefore(changes, change.index) - CountBefore(changes, flush) < kept;
    }

    void Apply(const NameChange& change, std::map<std::string, int>& names) const {
        switch (change.kind) {
            case Kind::Create:
            case Kind::MakeFolder:
                names[change.path] = change.node;
                break;
            case Kind::Rename:
                if (const auto from = names.find(change.path); from != names.end()) {
                    const int node = from->second;
                    names.erase(from);
                    names[change.to] = node;
                }
                break;
            default:
                names.erase(change.path);
                break;
        }
    }

    size_t WritesBefore(int node, size_t at) const { return CountBefore(nodes_[node].writeIndices, at); }

    size_t FlushedWrites(int node, size_t at) const {
        return CountBefore(nodes_[node].writeIndices, LastFlushBefore(nodes_[node].flushes, at));
    }

    const Contents& ContentsOf(int node, const Cut& cut) {
        const size_t flushed = FlushedWrites(node, cut.at);
        const size_t made = WritesBefore(node, cut.at);
        Writes writes = cut.reading == Reading::Fullest ? Writes::All : Writes::None;
        if (cut.node == node) writes = cut.writes;

        const std::vector<Write>& all = nodes_[node].writes;
        size_t budget = SIZE_MAX;  // Of the bytes written after the flush.
        if (writes == Writes::Half) {
            size_t unflushed = 0;
            for (size_t i = flushed; i < made; ++i) unflushed += all[i].bytes ? all[i].bytes->size() : 0;
            budget = unflushed / 2;
        }
        const size_t applied = writes == Writes::None ? flushed : made;
        const auto key = std::tuple(node, applied, budget);
        if (const auto found = contents_.find(key); found != contents_.end()) return found->second;

        Bytes bytes = nodes_[node].initial ? *nodes_[node].initial : Bytes();
        for (size_t i = 0; i < applied; ++i) {
            if (all[i].truncates) {
                bytes.clear();
                continue;
            }
            const size_t length = i < flushed ? all[i].bytes->size() : std::min(budget, all[i].bytes->size());
            if (i >= flushed) budget -= length;
            bytes.insert(bytes.end(), all[i].bytes->begin(), all[i].bytes->begin() + static_cast<ptrdiff_t>(length));
        }
        const std::string digest = Md5Hex(bytes);
        return contents_[key] = {std::make_shared<const Bytes>(std::move(bytes)), digest};
    }

    size_t size_;
    std::vector<Node> nodes_;
    std::map<std::string, int> initialNames_;
    std::vector<NameChange> nameChanges_;
    std::map<std::string, std::vector<size_t>> changesByFolder_;
    std::map<std::string, std::vector<size_t>> folderFlushes_;
    std::map<std::tuple<int, size_t, size_t>, Contents> contents_;
};

}  // namespace

size_t ForEachPowerCutState(const FolderState& before, const std::vector<FileChange>& log,
                            const std::function<void(const FolderState&)>& visit) {
    Model model(before, log);
    std::set<std::string> seen;
    model.ForEachCut([&](const Cut& cut) {
        auto [state, digest] = model.Build(cut);
        if (seen.insert(digest).second) visit(state);
    });
    return seen.size();
}

}  // namespace vantro

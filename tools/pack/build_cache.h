// Keeps what is slow to make from one run of the packer to the next.
#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "engine/io/zip.h"

namespace vantro {

class BuildCache {
public:
    explicit BuildCache(std::string folder);

    // What this very program made for `key` before, or else what `make` gives. Threads may ask for different keys.
    Bytes Get(std::string_view key, const std::function<Bytes()>& make);
    Bytes Zip(const FileSet& files);

    // Removes the results that this run has not asked for.
    void DropUnused() const;

private:
    std::string folder_;
    std::string programDigest_;
    std::mutex mutex_;
    std::set<std::string> used_;
};

}  // namespace vantro

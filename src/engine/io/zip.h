// Zip archives. Nothing here touches the engine, so any thread may use it. A failure raises an `Error`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/bytes.h"

struct zip;

namespace vantro {

class ZipReader {
public:
    explicit ZipReader(Bytes archive);
    explicit ZipReader(const std::string& path);

    // Of the entries, as stored; a folder's ends in "/".
    std::vector<std::string> Names() const;
    bool IsLink(const std::string& name) const;
    // Checked against the entry's length and CRC.
    Bytes Read(const std::string& name) const;

private:
    Bytes archive_;
    std::unique_ptr<::zip, void (*)(::zip*)> zip_;
};

// Contents by path.
using FileSet = std::map<std::string, Bytes>;

// The same files give the same bytes, whenever and wherever they are zipped.
Bytes WriteZip(const FileSet& files);

using EntryWriter = std::function<void(const std::string& name, ByteView bytes)>;

// Unpacks over whatever is in `folder`. An archive that holds a link, or a path that would leave the folder, is refused
// before anything is written. A damaged entry ends the work; each file is then wholly old or wholly new.
// With `write`, each file is handed to it instead of being written.
void ExtractZip(const std::string& zipPath, const std::string& folder, const EntryWriter& write = {});

}  // namespace vantro

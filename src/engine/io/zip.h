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
    // The same without holding the entry in memory. What `take` was given counts only if this raises no `Error`.
    void ReadInPieces(const std::string& name, const std::function<void(ByteView)>& take) const;

private:
    Bytes archive_;
    std::unique_ptr<::zip, void (*)(::zip*)> zip_;
};

// Contents by path.
using FileSet = std::map<std::string, Bytes>;

// The same files give the same bytes, whenever and wherever they are zipped.
Bytes WriteZip(const FileSet& files);

// Unpacks over whatever is in `folder`. An archive that holds a link, or a path that would leave the folder, is refused
// before anything is written. A damaged entry ends the work; each file is then wholly old or wholly new. All is on the
// disk when it returns.
// `pathFor` may name another place for each file than its own in the folder.
void ExtractZip(const std::string& zipPath, const std::string& folder,
                const std::function<std::string(const std::string& name)>& pathFor = {});

}  // namespace vantro

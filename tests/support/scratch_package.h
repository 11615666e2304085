// A packaged folder of the test's own, in place of the built one. It starts with only the built Lua bundles and
// shaders. Write its resources before the first one is loaded.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "support/paths.h"

namespace vantro {

class ScratchPackage : public TemporaryFolder {
public:
    ScratchPackage();

    void Write(const std::string& path, std::string_view contents) const;
    void WriteBundle(const std::string& path, const std::map<std::string, std::string>& assets) const;
};

// A zip of these texts, by their paths.
std::string ZipOfTexts(const std::map<std::string, std::string>& texts);
// The file of a bundle that is to lie at `path`.
std::string BundleFile(const std::string& path, const std::map<std::string, std::string>& assets);
// A mono WAV file of a steady tone.
std::string ToneFile(float seconds);

}  // namespace vantro

/*
 * Makes a package folder in a temporary place, points the engine's Folders service at it, and
 * builds the files to fill it. A bundle is a zip of texts with one more entry, which holds the
 * bundle's own path.
 */
#include "support/scratch_package.h"

#include <filesystem>

#include "engine/assets/package_layout.h"
#include "engine/base/engine.h"
#include "engine/base/math.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/zip.h"

namespace vantro {

ScratchPackage::ScratchPackage() {
    for (const std::string folder : {"lua", "resources/Shaders"}) {
        CreateFolder(*this / folder);
        std::filesystem::copy(BuildPath("package/" + folder), *this / folder, std::filesystem::copy_options::recursive);
    }
    Service<Folders>().packaged = Path();
}

void ScratchPackage::Write(const std::string& path, std::string_view contents) const {
    WriteTextFile(*this / path, contents);
}

void ScratchPackage::WriteBundle(const std::string& path, const std::map<std::string, std::string>& assets) const {
    Write(path, BundleFile(path, assets));
}

std::string ZipOfTexts(const std::map<std::string, std::string>& texts) {
    FileSet files;
    for (const auto& [path, text] : texts) files[path] = Bytes(text.begin(), text.end());
    return std::string(AsText(WriteZip(files)));
}

std::string BundleFile(const std::string& path, const std::map<std::string, std::string>& assets) {
    std::map<std::string, std::string> entries = assets;
    // Adds nothing if the assets already have an entry of that name, so a test can give a bundle
    // another path.
    entries.emplace(bundleNameEntry, path);
    return ZipOfTexts(entries);
}

std::string ToneFile(float seconds) {
    constexpr int frequency = 8000;  // Samples a second, of one byte each.
    // Copies the bytes as they lie in memory, so the little-endian order that WAV needs comes from
    // the machine.
    const auto word = [](int value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    const int count = RoundToInt(seconds * frequency);
    // 36 + count is the size of all that follows the first 8 bytes. 0x10001 packs two 16-bit
    // fields, PCM and one channel; 0x80001 packs one byte a sample and 8 bits.
    std::string file = "RIFF" + word(36 + count) + "WAVEfmt " + word(16) + word(0x10001) + word(frequency) +
                       word(frequency) + word(0x80001) + "data" + word(count);
    // A square wave: 8 samples low, 8 high, around the silent middle of 128. A period of 16
    // samples at 8000 a second gives 500 Hz.
    for (int i = 0; i < count; ++i) file += i % 16 < 8 ? '\x40' : '\xC0';
    return file;
}

}  // namespace vantro

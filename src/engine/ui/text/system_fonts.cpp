#include "engine/ui/text/system_fonts.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <fontconfig/fontconfig.h>

namespace vantro {
namespace {

template <class T, void (*free)(T*)>
struct Freed {
    void operator()(T* pointer) const { free(pointer); }
};
using Pattern = std::unique_ptr<FcPattern, Freed<FcPattern, FcPatternDestroy>>;
using CharacterSet = std::unique_ptr<FcCharSet, Freed<FcCharSet, FcCharSetDestroy>>;
using ObjectSet = std::unique_ptr<FcObjectSet, Freed<FcObjectSet, FcObjectSetDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Freed<FcFontSet, FcFontSetDestroy>>;

// Read once: it holds the list of every installed font. At the end, fontconfig lets go of all it keeps.
void Finish(FcConfig* configuration) {
    FcConfigDestroy(configuration);
    FcFini();
}

FcConfig* Configuration() {
    static const std::unique_ptr<FcConfig, Freed<FcConfig, Finish>> configuration(FcInitLoadConfigAndFonts());
    return configuration.get();
}

}  // namespace

std::string FindSystemFont(std::u32string_view codes) {
    FcConfig* configuration = Configuration();
    if (!configuration || codes.empty()) return {};
    const CharacterSet wanted(FcCharSetCreate());
    for (const char32_t code : codes) FcCharSetAddChar(wanted.get(), code);
    const Pattern pattern(FcPatternCreate());
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    const ObjectSet properties(FcObjectSetBuild(FC_FILE, FC_STYLE, nullptr));
    const FontSet fonts(FcFontList(configuration, pattern.get(), properties.get()));
    if (!fonts) return {};

    // A regular style before the others, then by name, so that the choice does not hang on the order of the list.
    std::vector<std::pair<bool, std::string>> files;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        FcChar8* style = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        const bool regular = FcPatternGetString(fonts->fonts[i], FC_STYLE, 0, &style) == FcResultMatch &&
                             std::string_view(reinterpret_cast<const char*>(style)) == "Regular";
        files.emplace_back(!regular, reinterpret_cast<const char*>(file));
    }
    return files.empty() ? std::string() : std::ranges::min(files).second;
}

}  // namespace vantro

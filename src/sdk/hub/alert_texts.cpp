/*
 * Loads alert texts for one language from lines of the form key=text and looks them up by key. The
 * first lookup picks a language if nothing is loaded yet.
 */
#include "sdk/hub/alert_texts.h"

#include "engine/assets/resources.h"
#include "engine/base/parse.h"
#include "engine/base/profile.h"

namespace vantro {

void AlertTexts::SetLanguage(const std::string& language) {
    // A language whose source was missing isn't tried again under the same name; an empty name
    // always reloads.
    if (!language.empty() && language == language_) return;
    language_ = language;
    texts_.clear();
    // Any other name, such as "French", gets the English texts.
    const bool isChinese = language == "Chinese" || language == "ChineseSimplified" || language == "ChineseTraditional";
    Ref<TextAsset> source = isChinese ? chinese : english;
    if (!source) source = LoadResource<TextAsset>(isChinese ? "pluginmanager_zh" : "pluginmanager_en");
    if (source) Load(source->Text());
}

std::string AlertTexts::GetLocalization(const std::string& key) {
    if (texts_.empty()) SetLanguage(supportLocalization && Service<Profile>().IsChinese() ? "Chinese" : "English");
    const auto found = texts_.find(key);
    return found == texts_.end() ? "" : found->second;
}

// A text ends at the next "=", and nothing is trimmed.
void AlertTexts::Load(const std::string& lines) {
    for (const std::string_view line : Split(lines, '\n')) {
        const std::vector<std::string_view> parts = Split(line, '=');
        // "a=b=c" stores "b" under "a", and a repeated key keeps its last text.
        if (line.size() > 1 && parts.size() > 1) texts_[std::string(parts[0])] = parts[1];
    }
}

}  // namespace vantro

// The texts of the hub's alerts, in English or Chinese, from lines of the form key=text.
#pragma once

#include <map>
#include <string>

#include "engine/assets/text_asset.h"

namespace vantro {

class AlertTexts {
public:
    bool supportLocalization = false;  // Otherwise always English, unless a language is set.
    // In place of the built-in resources.
    Ref<TextAsset> english;
    Ref<TextAsset> chinese;

    void SetLanguage(const std::string& language);
    // Empty when the key is missing.
    std::string GetLocalization(const std::string& key);

private:
    void Load(const std::string& lines);

    std::string language_;
    std::map<std::string, std::string> texts_;
};

}  // namespace vantro

// What the run takes its device to be. The platform is chosen at run time, so that every branch for phones and for the
// editor builds and runs everywhere.
#pragma once

#include <string>

namespace vantro {

enum class Platform { Desktop, Android, Ios, Editor };

struct Profile {
    Platform platform = Platform::Desktop;
    std::string language = "en";  // As in a locale's name: "en_GB", "zh_CN".

    bool IsMobile() const { return platform == Platform::Android || platform == Platform::Ios; }
    bool IsEditor() const { return platform == Platform::Editor; }
    bool IsChinese() const { return language.starts_with("zh"); }
};

// The screen in pixels. It may change between any two frames.
struct Screen {
    int width = 540;
    int height = 960;
    float dpi = 0;  // 0 when unknown.

    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

}  // namespace vantro

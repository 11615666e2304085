// The place of a file picker for development. None is built in, so nothing is ever picked.
#pragma once

#include <string>

namespace vantro {

struct DebugFileDialog {
    enum class OpenDialogType { Image, ImageVideo, Video, Song };

    static std::string OpenDialog(OpenDialogType /*type*/) { return {}; }
};

}  // namespace vantro

// Another program's window, as the display server sees it.
#pragma once

#include <memory>

#include "engine/graphics/bitmap.h"

namespace vantro {

class XWindow {
public:
    explicit XWindow(unsigned long id);  // On the display that DISPLAY names.
    ~XWindow();

    // What it shows now.
    Bitmap Picture() const;
    // As a window manager does when the close button is clicked.
    void AskToClose() const;

private:
    struct Connection;

    std::unique_ptr<Connection> connection_;
    unsigned long id_;
};

}  // namespace vantro

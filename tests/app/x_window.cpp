/*
 * Looks at a window and sends to it over an X connection of its own, so tests see what the server
 * holds and not what the toy believes it drew.
 */
#include "x_window.h"

#include "engine/base/error.h"

// Last, because of their macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vantro {

struct XWindow::Connection {
    Display* display;
};

XWindow::XWindow(unsigned long id) : connection_(new Connection{XOpenDisplay(nullptr)}), id_(id) {
    // A constructor that throws runs no destructor, so XCloseDisplay never gets the null display.
    if (!connection_->display) throw Error("Cannot open the display");
}

XWindow::~XWindow() {
    XCloseDisplay(connection_->display);
}

Bitmap XWindow::Picture() const {
    XWindowAttributes size{};
    XGetWindowAttributes(connection_->display, id_, &size);
    XImage* image = XGetImage(connection_->display, id_, 0, 0, size.width, size.height, AllPlanes, ZPixmap);
    Bitmap picture(size.width, size.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // X counts rows from the top and Bitmap from the bottom: in a picture 160 high, y 0
            // reads row 159.
            const unsigned long rgb = XGetPixel(image, x, picture.height - 1 - y);
            picture.At(x, y) = {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                static_cast<uint8_t>(rgb), 255};
        }
    }
    XDestroyImage(image);
    return picture;
}

void XWindow::AskToClose() const {
    Display* display = connection_->display;
    XEvent event{};
    event.xclient = {.type = ClientMessage,
                     .window = id_,
                     .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                     .format = 32};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, id_, False, NoEventMask, &event);
    // Xlib buffers requests, so without this the event might stay unsent.
    XSync(display, False);
}

}  // namespace vantro

/*
 * Sends fake mouse events over one X connection, which the driver owns and closes when destroyed.
 * Each action queues an event and then syncs, since Xlib could otherwise keep the request in its
 * buffer.
 */
#include "support/XMouseDriver.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace zarnikel::testing {

std::unique_ptr<XMouseDriver> XMouseDriver::open(const std::string& display, std::string& whyNot) {
    Display* x = XOpenDisplay(display.c_str());
    if (!x) {
        whyNot = "cannot open the X display \"" + display + "\"";
        return nullptr;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(x, &eventBase, &errorBase, &major, &minor)) {
        // No driver exists yet to close the connection, so it is closed here.
        XCloseDisplay(x);
        whyNot = "the X display \"" + display + "\" has no XTest extension";
        return nullptr;
    }
    // The constructor is private, out of reach of make_unique.
    return std::unique_ptr<XMouseDriver>(new XMouseDriver(x));
}

XMouseDriver::~XMouseDriver() { XCloseDisplay(display_); }

void XMouseDriver::moveTo(int x, int y) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    XSync(display_, False);
}

void XMouseDriver::pressLeft() {
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XSync(display_, False);
}

void XMouseDriver::releaseLeft() {
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XSync(display_, False);
}

}  // namespace zarnikel::testing

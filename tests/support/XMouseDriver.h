#pragma once

#include <memory>
#include <string>

struct _XDisplay;

namespace zarnikel::testing {

// The mouse of an X display, moved and clicked through the server's XTest
// extension. The events go through the X server to the window under the
// pointer exactly as a person's hand would send them, so a window test
// checks the whole way from the server to the game's input.
// Coordinates are the root window's pixels, y down.
class XMouseDriver {
public:
    // Null, with the reason, when the display cannot be opened or has no XTest.
    static std::unique_ptr<XMouseDriver> open(const std::string& display, std::string& whyNot);
    ~XMouseDriver();
    XMouseDriver(const XMouseDriver&) = delete;
    XMouseDriver& operator=(const XMouseDriver&) = delete;

    // Each call returns once the server has taken the event in.
    void moveTo(int x, int y);
    void pressLeft();
    void releaseLeft();

private:
    explicit XMouseDriver(_XDisplay* display) : display_(display) {}
    _XDisplay* display_;
};

}  // namespace zarnikel::testing

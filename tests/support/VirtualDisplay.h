#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

namespace zarnikel::testing {

// An X server of the test's own: Xvfb on a display number it picks itself
// (-displayfd), reachable only through its local socket, stopped when the
// object goes away. A test that needs a real window runs in it, whatever
// display the machine has or lacks.
class VirtualDisplay {
public:
    // Starts the server with one screen of `geometry` ("WIDTHxHEIGHTxDEPTH")
    // and waits up to `limit` for it to take connections.
    explicit VirtualDisplay(const std::string& geometry = "1280x1024x24",
                            std::chrono::milliseconds limit = std::chrono::seconds(10));
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool running() const { return !name_.empty(); }
    // The DISPLAY value (":N"); empty when the server did not start.
    const std::string& name() const { return name_; }
    // Why it did not start, with what the server said.
    const std::string& error() const { return error_; }

private:
    void stop();

    pid_t pid_ = -1;
    std::string name_;
    std::string error_;
};

}  // namespace zarnikel::testing

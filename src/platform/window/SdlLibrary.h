#pragma once

#include <memory>
#include <string>

namespace engine {

// SDL itself, started for as long as someone uses it: the window backend and
// the sound device each hold one and start their own subsystem with it, so
// either may go first.
class SdlLibrary {
public:
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    // The running library, started on first use.
    static std::shared_ptr<SdlLibrary> acquire();
    // Why no window can open when it is plain before trying (no display in
    // the environment); empty when one may.
    static std::string noDisplayReason();
    // SDL's message for the last failure.
    static std::string lastError();

private:
    SdlLibrary() = default;
};

}  // namespace engine

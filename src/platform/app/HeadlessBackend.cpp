/*
 * Answers a capture request with a logged warning and no picture.
 */
#include "platform/app/HeadlessBackend.h"

#include "platform/core/Log.h"

namespace engine {

std::optional<Texture2D> HeadlessBackend::captureScreen() {
    Log::warning("HeadlessBackend: no screen to capture");
    return std::nullopt;
}

}  // namespace engine

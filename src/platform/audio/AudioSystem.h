#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/core/FrameSystem.h"

namespace engine {

// The scene's sound output: `scene.system<AudioSystem>()`. Starts with a
// headless device; a window backend puts its own in place before the first frame.
class AudioSystem : public FrameSystem {
public:
    AudioSystem() : device_(std::make_shared<HeadlessAudioDevice>()) {}

    AudioDevice& device() { return *device_; }
    // Null keeps the current device.
    void setDevice(std::shared_ptr<AudioDevice> device) {
        if (device) device_ = std::move(device);
    }
    // The recorder when the device is the headless one, else null.
    HeadlessAudioDevice* headless() { return dynamic_cast<HeadlessAudioDevice*>(device_.get()); }

    std::uint64_t nextSourceId() { return ++lastSourceId_; }

private:
    std::shared_ptr<AudioDevice> device_;
    std::uint64_t lastSourceId_ = 0;
};

}  // namespace engine

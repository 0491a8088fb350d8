#pragma once

#include <cstdint>

#include "platform/storage/SaveType.h"

// What the screen switcher's record holds: the option panel's starting x and
// three flags of its scene component. No file stores it; the screen switcher
// copies these to and from itself when it is asked for its record.
struct ScreensManagerSaveState {
    float optionPanelStartX = 0;
    bool useLayout = true;
    bool enabled = true;
    std::int32_t hideFlags = 0;  // the engine's flag set, as a number

    bool operator==(const ScreensManagerSaveState&) const = default;
};

class SaveType_ScreensManager final : public engine::SaveType<ScreensManagerSaveState> {
public:
    using engine::SaveType<ScreensManagerSaveState>::Read;
    void Write(const ScreensManagerSaveState& record, engine::SaveWriter& writer) const override;
    void Read(engine::SaveReader& reader, ScreensManagerSaveState& record) const override;
};

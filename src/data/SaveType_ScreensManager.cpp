/*
 * Stores four values of the screens manager: panel start position, two flags and the hide flags.
 */
#include "data/SaveType_ScreensManager.h"

#include "platform/storage/SaveReader.h"
#include "platform/storage/SaveWriter.h"

void SaveType_ScreensManager::Write(const ScreensManagerSaveState& record, engine::SaveWriter& writer) const {
    writer.writeFloat(record.optionPanelStartX);
    writer.writeBool(record.useLayout);
    writer.writeBool(record.enabled);
    // Written as a bare enum number and read back the same way, without a range check.
    writer.writeEnumValue(record.hideFlags);
}

void SaveType_ScreensManager::Read(engine::SaveReader& reader, ScreensManagerSaveState& record) const {
    ScreensManagerSaveState read;
    read.optionPanelStartX = reader.readFloat();
    read.useLayout = reader.readBool();
    read.enabled = reader.readBool();
    read.hideFlags = reader.readEnumValue();
    // Assigned last, so a failed read changes nothing.
    record = read;
}

// Every record serialiser of the save files: the first byte picks the kind,
// the rest is the record's series of values as a tag's body holds it.
#include <exception>
#include <string>

#include "data/Achievements.h"
#include "data/ContinueLevelSaveData.h"
#include "data/LevelStructClass.h"
#include "data/LevelsSO.h"
#include "data/LocalInfo.h"
#include "data/PaintingSaveData.h"
#include "data/PaintingStructClass.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "data/SaveTypeRegistry.h"
#include "data/SaveType_ScreensManager.h"
#include "data/TextDataSO.h"
#include "platform/storage/SaveReader.h"
#include "platform/storage/SaveTypes.h"
#include "platform/storage/SaveWriter.h"
#include "support/FuzzSupport.h"

namespace {

const engine::SaveTypes& types() {
    static engine::SaveTypes registered = [] {
        engine::SaveTypes t;
        SaveTypeRegistry::Register(t);
        return t;
    }();
    return registered;
}

// Reads the record; what reads must write and read back without a failure.
template <class T>
void readRecord(std::string_view body) {
    T record{};
    try {
        engine::SaveReader reader(types(), body, "fuzz");
        types().get<T>().Read(reader, record);
    } catch (const engine::InvalidDataError&) {
        return;  // a damaged record: the caller keeps what it had
    }
    engine::SaveWriter writer(types());
    types().get<T>().Write(record, writer);
    T again{};
    engine::SaveReader reader(types(), writer.bytes(), "fuzz again");
    types().get<T>().Read(reader, again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::QuietLog quiet;
    const std::string_view body = fuzz::text(data + 1, size - 1);
    switch (data[0] % 12) {
        case 0: readRecord<PlayerInfo>(body); break;
        case 1: readRecord<LocalInfo>(body); break;
        case 2: readRecord<PaintingsSO>(body); break;
        case 3: readRecord<PaintingStructClass>(body); break;
        case 4: readRecord<LevelStructClass>(body); break;
        case 5: readRecord<PaintingSaveData>(body); break;
        case 6: readRecord<ContinueLevelSaveData>(body); break;
        case 7: readRecord<TextDataSO>(body); break;
        case 8: readRecord<LanguageStructClass>(body); break;
        case 9: readRecord<Achievements>(body); break;
        case 10: readRecord<ScreensManagerSaveState>(body); break;
        case 11: readRecord<LevelsSO>(body); break;
    }
    return 0;
}

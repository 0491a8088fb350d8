/*
 * Pairs each saved record type of the game with the serialiser that writes and reads it, in the
 * save package's type table. Register first asks IsRegistered and adds the twelve pairs when at
 * least one of them is absent. Both functions name the same twelve records, so a new record kind
 * has to be entered in both.
 */
#include "data/SaveTypeRegistry.h"

#include "data/SaveType_Achievements.h"
#include "data/SaveType_ContinueLevelSaveData.h"
#include "data/SaveType_LanguageStructClass.h"
#include "data/SaveType_LevelStructClass.h"
#include "data/SaveType_LevelsSO.h"
#include "data/SaveType_LocalInfo.h"
#include "data/SaveType_PaintingSaveData.h"
#include "data/SaveType_PaintingStructClass.h"
#include "data/SaveType_PaintingsSO.h"
#include "data/SaveType_PlayerInfo.h"
#include "data/SaveType_ScreensManager.h"
#include "data/SaveType_TextDataSO.h"
#include "platform/storage/SaveTypes.h"

// The package's own value kinds (numbers, texts, colours, enums, lists and
// arrays) are built into its reader and writer and need no registration.

bool SaveTypeRegistry::IsRegistered(const engine::SaveTypes& types) {
    // A kind added to Register but left out of this chain goes unnoticed: the result can be true
    // while that kind still has no serialiser.
    return types.has<Achievements>() && types.has<ContinueLevelSaveData>() && types.has<LanguageStructClass>() &&
           types.has<LevelsSO>() && types.has<LevelStructClass>() && types.has<LocalInfo>() &&
           types.has<PaintingSaveData>() && types.has<PaintingsSO>() && types.has<PaintingStructClass>() &&
           types.has<PlayerInfo>() && types.has<ScreensManagerSaveState>() && types.has<TextDataSO>();
}

void SaveTypeRegistry::Register(engine::SaveTypes& types) {
    // All or nothing: with eleven of the twelve kinds present the check is false, and all twelve
    // add calls run.
    if (IsRegistered(types)) return;
    types.add<Achievements, SaveType_Achievements>();
    types.add<ContinueLevelSaveData, SaveType_ContinueLevelSaveData>();
    types.add<LanguageStructClass, SaveType_LanguageStructClass>();
    types.add<LevelsSO, SaveType_LevelsSO>();
    types.add<LevelStructClass, SaveType_LevelStructClass>();
    types.add<LocalInfo, SaveType_LocalInfo>();
    types.add<PaintingSaveData, SaveType_PaintingSaveData>();
    types.add<PaintingsSO, SaveType_PaintingsSO>();
    types.add<PaintingStructClass, SaveType_PaintingStructClass>();
    types.add<PlayerInfo, SaveType_PlayerInfo>();
    types.add<ScreensManagerSaveState, SaveType_ScreensManager>();
    types.add<TextDataSO, SaveType_TextDataSO>();
}

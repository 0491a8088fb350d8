#include "data/SaveType_LevelsSO.h"

// Nothing to write or read: a level database carries no saved state.
void SaveType_LevelsSO::Write(const LevelsSO&, engine::SaveWriter&) const {}

void SaveType_LevelsSO::Read(engine::SaveReader&, LevelsSO&) const {}

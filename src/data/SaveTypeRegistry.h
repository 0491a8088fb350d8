#pragma once

namespace engine {
class SaveTypes;
}

// Tells the save-file package which serialiser handles each saved record kind.
// Runs before any save file is read or written; registering again changes nothing.
class SaveTypeRegistry {
public:
    static void Register(engine::SaveTypes& types);
    // True once every record kind of the game has its serialiser.
    static bool IsRegistered(const engine::SaveTypes& types);
};

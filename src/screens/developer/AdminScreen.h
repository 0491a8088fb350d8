#pragma once

#include <string>

class GameScene;

// Lays the admin and debug tools of an admin build into the built scene: a
// small button on the title opens the admin screen (recovery, export, level
// marking, chests, kits, the first-version re-import, the debug label and
// the hidden weekly re-import); the level's tool bar gets the fake victory.
// Only the admin build's program calls it, so a release scene has none of it.
class AdminScreen {
public:
    static void build(GameScene& game);

    // Where a recovery's answer is kept for the staff member, in the data folder.
    static constexpr const char* RECOVERY_FILE = "AdminRecovery.json";
};

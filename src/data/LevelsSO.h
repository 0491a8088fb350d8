#pragma once

// The level database. It keeps no levels itself (the painting databases do):
// it stands for the reader of one level document from the game server.
class LevelsSO {
public:
    virtual ~LevelsSO() = default;
};

#pragma once

class PaintingsSO;

// What a story painting button asks of the story's handler: start the first
// level of the painting at `index` of `database` as a story level.
class StoryPaintingLauncher {
public:
    virtual ~StoryPaintingLauncher() = default;
    virtual void LaunchPaintingGame(PaintingsSO* database, int index) = 0;
};

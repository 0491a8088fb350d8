#pragma once

// Whether the story mode is hidden in this run. The build switch
// (Constants_quilmar::DEBUG_STORIES_HIDDEN) decides, and the game never
// changes it; a test may show the mode for its own process.
class StoryMode {
public:
    static bool hidden();
    static void setHiddenForTests(bool hidden);
};

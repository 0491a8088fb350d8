#pragma once

// Whether the story mode is hidden in this run. The build option
// Constants_quilmar::DEBUG_STORIES_HIDDEN gives the value (on by default:
// no story is ever loaded); every entry of the mode and the profile's story
// checks read it here. The game never changes it; a test may show the mode
// for its own process.
class StoryMode {
public:
    static bool hidden();
    static void setHiddenForTests(bool hidden);

private:
    static bool hidden_;
};

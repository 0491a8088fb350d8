/*
 * Holds one process-wide flag that starts from the build constant.
 */
#include "data/StoryMode.h"

#include "board/Constants_quilmar.h"

bool StoryMode::hidden_ = Constants_quilmar::DEBUG_STORIES_HIDDEN;

bool StoryMode::hidden() { return hidden_; }

void StoryMode::setHiddenForTests(bool hidden) { hidden_ = hidden; }

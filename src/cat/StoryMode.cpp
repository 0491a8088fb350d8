/*
 * Keeps one process-wide flag, started from the build switch, which hidden() reports.
 */
#include "cat/StoryMode.h"

#include "board/Constants_quilmar.h"

namespace {

bool storiesHidden = Constants_quilmar::DEBUG_STORIES_HIDDEN;

}  // namespace

bool StoryMode::hidden() { return storiesHidden; }

void StoryMode::setHiddenForTests(bool hidden) { storiesHidden = hidden; }

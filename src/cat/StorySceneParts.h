#pragma once

#include "data/GameServer.h"

class ContentManager;
class QuilmarStoryHandler;
class ScreensManager;
class SimpleStory;
class TitleScreen;
class UiBuild;

namespace engine {
class GameObject;
}

// The story mode's part of the scene beyond the story screen's own layout:
// the story handler (always active: the week's story loads while the story
// screen is hidden), the title screen's story button with its cat and mark,
// the story screen's title, the reply and reward actions, and the hooks the
// profile and the screen switcher call.
struct StorySceneParts {
    UiBuild& ui;
    engine::GameObject& managers;
    ScreensManager& screens;
    TitleScreen& title;
    SimpleStory& story;  // on the story screen
    ContentManager& content;

    static QuilmarStoryHandler& build(const StorySceneParts& parts);
};

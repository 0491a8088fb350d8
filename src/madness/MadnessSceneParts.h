#pragma once

class Game;
class PopupManager;
class RandomManager;
class SaveManager;
class ScreensManager;
class UiBuild;

namespace engine {
class GameObject;
class RandomSource;
}  // namespace engine

// The madness mode's part of the scene: the run controller with its waiting
// screen, the madness menu's play, resume and level-code widgets, the level
// view's turn counter and start button, the win popup's level code and
// heart, and the save manager's calls into the mode.
struct MadnessSceneParts {
    struct Places {
        UiBuild& ui;
        engine::GameObject& managers;  // the long-lived managers' parent
        engine::GameObject& canvas;
        ScreensManager& screens;
        PopupManager& popups;
        Game& game;
        SaveManager& saves;
        engine::RandomSource* random = nullptr;
    };
    static RandomManager& build(const Places& places);
};

#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

class Board;
class BoardUI;
class Game;
class Options;
class StatScreen;
class UiBuild;
class achievementlayerscript;

// Lays out the menu screens' contents in code, as the editor would: the
// settings tab of the quick options and the options screen's switches.
namespace MenuScreensBuild {

// The settings page of the quick options, its tab toggle and the panel's message line.
void quickSettingsTab(UiBuild& ui, engine::GameObject& panel, Options& options, Game* game);

// The options screen's buttons a player uses.
struct OptionsScreenButtons {
    engine::Ref<engine::Button> supportMail, supportBackup;  // revealed by five taps on the title
    engine::Ref<engine::Button> reimport, redownload;         // the redownload acts once held
};

// The options screen: sound and music, battery saver, coin hints, painting
// grid, notch, the privacy switches, the support corner, the old save's
// reimport and the full re-download.
OptionsScreenButtons optionsScreen(UiBuild& ui, engine::GameObject& screen, Options& options, Board* board, BoardUI* boardUI,
                   engine::GameObject* experienceBar);

// The statistics screen: its main page (header, figures, footer buttons)
// and its detail page (`details`, an existing child of the screen).
StatScreen& statScreen(UiBuild& ui, engine::GameObject& screen, engine::GameObject& details);

// The achievements screen: a scrolled column of rows made from a row template.
achievementlayerscript& achievementsScreen(UiBuild& ui, engine::GameObject& screen);

// The personal space: the ways to the statistics and the options.
void personnalScreen(UiBuild& ui, engine::GameObject& screen);

}  // namespace MenuScreensBuild

#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Routine.h"

class PaintingsSO;
struct LevelStructClass;
struct PaintingStructClass;

namespace engine {
class Sprite;
}

// What the level controller asks of the screen switcher, its top header,
// the main camera and the story screen (ScreensManager implements it).
class GameScreens {
public:
    virtual ~GameScreens() = default;

    // ---- the level launched last (LaunchLevel records them) ----
    // None for a generated level.
    virtual PaintingsSO* currentPaintingSO() const = 0;
    virtual const PaintingStructClass* currentPaintingStruct() const = 0;
    // The madness season named by the remote configuration ("no_season" until then).
    virtual std::string remoteMadnessSeason() const = 0;

    // ---- camera ----
    virtual engine::Color cameraBackgroundColor() const = 0;
    virtual void setCameraBackgroundColor(engine::Color color) = 0;
    // The world point under a screen point.
    virtual engine::Vec3 screenToWorldPoint(engine::Vec2 screenPoint) const = 0;
    virtual void UpdateCameraColor() = 0;

    // ---- the next screen after a level ----
    virtual void DisplayLevelSelection(PaintingsSO* database, const PaintingStructClass* painting, int levelId) = 0;
    virtual void DisplayMadnessMenu(bool dontStartNewRandom) = 0;
    virtual void DisplayPlayMenu() = 0;
    // Fades the full-screen black image in over half the time, then out.
    virtual void FadeBackground(float seconds) = 0;
    // The routine that launches a level at the end of the frame; the caller runs it.
    virtual engine::Routine LaunchLevel(const PaintingStructClass& painting, const LevelStructClass& level, float delay,
                                        bool isRandom, bool isStory) = 0;
    // The story screen takes over after a story level (QuilmarStoryHandler).
    virtual void HandleComingBackFromLevel(PaintingsSO* database, int paintingId, int levelId, bool isVictory) = 0;

    // ---- top header and bottom bar ----
    virtual void setTopHeaderShown(bool shown) = 0;
    virtual bool isHeaderMenuPartShown() const = 0;
    virtual void DisplayMenuUI() = 0;
    virtual void ExpandTopHeader() = 0;
    virtual void showBottomBar() = 0;
    // Experience earned in the level, added with its counting and level-ups.
    virtual void addSardine(int sardines) = 0;
    virtual void updateTexts(bool light) = 0;

    // ---- the pictures of the current madness run (ListOfTextures, ListOfTexturesStruct) ----
    virtual void clearRunPictures() = 0;
    virtual void addRunPicture(std::shared_ptr<engine::Sprite> picture, const LevelStructClass& level) = 0;
};

/*
 * Implements the GameScreens interface on top of a ScreensManager, so that code written against
 * the interface can read the current painting, change screens, adjust the header and camera, and
 * collect run pictures without knowing the manager. It keeps no state beyond that reference, so
 * what one call changes in the manager, a later call sees.
 */
#pragma once

#include "board/GameScreens.h"

class ScreensManager;

// The level controller's view of the screen switcher, its header, camera
// and story screen. (A separate object, because the switcher's fields bear
// the names the controller asks for as questions.)
class GameScreensLink : public GameScreens {
public:
    // Stores the reference without taking ownership, so the manager must outlive this object.
    explicit GameScreensLink(ScreensManager& screens) : screens_(screens) {}

    PaintingsSO* currentPaintingSO() const override;
    const PaintingStructClass* currentPaintingStruct() const override;
    std::string remoteMadnessSeason() const override;
    engine::Color cameraBackgroundColor() const override;
    void setCameraBackgroundColor(engine::Color color) override;
    engine::Vec3 screenToWorldPoint(engine::Vec2 screenPoint) const override;
    void UpdateCameraColor() override;
    // The painting may be null, which opens the list by index instead of at a given painting.
    void DisplayLevelSelection(PaintingsSO* database, const PaintingStructClass* painting, int levelId) override;
    void DisplayMadnessMenu(bool dontStartNewRandom) override;
    void DisplayPlayMenu() override;
    void FadeBackground(float seconds) override;
    engine::Routine LaunchLevel(const PaintingStructClass& painting, const LevelStructClass& level, float delay,
                                bool isRandom, bool isStory) override;
    void HandleComingBackFromLevel(PaintingsSO* database, int paintingId, int levelId, bool isVictory) override;
    void setTopHeaderShown(bool shown) override;
    bool isHeaderMenuPartShown() const override;
    void DisplayMenuUI() override;
    void ExpandTopHeader() override;
    void showBottomBar() override;
    void addSardine(int sardines) override;
    void updateTexts(bool light) override;
    // Empties the pictures and their levels together; addRunPicture then appends one of each.
    void clearRunPictures() override;
    void addRunPicture(std::shared_ptr<engine::Sprite> picture, const LevelStructClass& level) override;

private:
    ScreensManager& screens_;
};

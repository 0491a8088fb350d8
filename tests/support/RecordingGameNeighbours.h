/*
 * One object plays several of the game's neighbours: getters answer from public fields a test can
 * set, and requests end up in records. Most plain requests go to calls as text, while sounds, win
 * popups, added sardines and leaderboard writes have typed lists of their own. The order between
 * two different lists is therefore not kept. Leaderboard writes take two steps: the game asks for
 * a job, and the test calls waitForWrites before it reads what the jobs wrote.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/BoardScreens.h"
#include "board/GameNeighbours.h"
#include "data/LevelStructClass.h"
#include "data/PaintingStructClass.h"

namespace zarnikel::testing {

// Stands in for the level controller's neighbours (screens, header, popups,
// sound, madness flow, sign-in) and records what it was asked. The
// current painting and level are whatever a test launched last.
class RecordingGameNeighbours : public GameScreens,
                                public BoardScreens,
                                public GamePopups,
                                public GameSoundPlayer,
                                public GameMadness,
                                public GameOnline {
public:
    // Wires every neighbour it stands in for (no board tools, no storage).
    GameNeighbours neighbours();
    // Every call, in order, as "name" or "name(argument)".
    std::vector<std::string> calls;
    // Compares the whole text, arguments included: after DisplayLevelSelection for level 4,
    // counting "DisplayLevelSelection" gives 0 and "DisplayLevelSelection(4)" gives 1.
    int count(const std::string& call) const;
    bool called(const std::string& call) const { return count(call) > 0; }

    // ---- screens ----
    PaintingsSO* paintingSO = nullptr;
    // Not owned, and null until set; whoever sets it keeps the painting alive while the game may
    // ask for it.
    const PaintingStructClass* painting = nullptr;
    std::string season = "no_season";
    engine::Color camera = engine::Color::white();
    bool headerMenuPartShown = false;
    std::vector<int> sardinesAdded;
    int runPictures = 0;

    PaintingsSO* currentPaintingSO() const override { return paintingSO; }
    const PaintingStructClass* currentPaintingStruct() const override { return painting; }
    std::string remoteMadnessSeason() const override { return season; }
    engine::Color cameraBackgroundColor() const override { return camera; }
    // Stored rather than logged, so the next read of the background colour returns what the game
    // last set.
    void setCameraBackgroundColor(engine::Color color) override { camera = color; }
    // World and screen coordinates coincide here: the screen point (120, 40) becomes (120, 40, 0),
    // so a test can aim at board positions without working out a camera.
    engine::Vec3 screenToWorldPoint(engine::Vec2 p) const override { return {p.x, p.y, 0}; }
    void UpdateCameraColor() override { calls.push_back("UpdateCameraColor"); }
    // Adds the level's pending experience to the profile, as level selection does.
    void DisplayLevelSelection(PaintingsSO*, const PaintingStructClass*, int levelId) override;
    void DisplayMadnessMenu(bool) override { calls.push_back("DisplayMadnessMenu"); }
    void DisplayPlayMenu() override { calls.push_back("DisplayPlayMenu"); }
    void FadeBackground(float) override { calls.push_back("FadeBackground"); }
    engine::Routine LaunchLevel(const PaintingStructClass& painting, const LevelStructClass& level, float, bool,
                                bool) override;
    // Recorded with both ids and the outcome, for example "HandleComingBackFromLevel(2,5,won)"; a
    // level that was not won reads "left".
    void HandleComingBackFromLevel(PaintingsSO*, int paintingId, int levelId, bool isVictory) override;
    // One setter gives two different entries, so a test can count showing and hiding apart.
    void setTopHeaderShown(bool shown) override { calls.push_back(shown ? "showTopHeader" : "hideTopHeader"); }
    bool isHeaderMenuPartShown() const override { return headerMenuPartShown; }
    void DisplayMenuUI() override { calls.push_back("DisplayMenuUI"); }
    void ExpandTopHeader() override { calls.push_back("ExpandTopHeader"); }
    void showBottomBar() override { calls.push_back("showBottomBar"); }
    // Only lists the amount and leaves the profile alone, unlike DisplayLevelSelection, which does
    // change the profile.
    void addSardine(int sardines) override { sardinesAdded.push_back(sardines); }
    void updateTexts(bool) override { calls.push_back("updateTexts"); }
    // Also restarts the picture count, so runPictures is the number added since the last clear.
    void clearRunPictures() override { calls.push_back("clearRunPictures"); runPictures = 0; }
    void addRunPicture(std::shared_ptr<engine::Sprite>, const LevelStructClass&) override { ++runPictures; }

    // ---- the board's screens ----
    void ActivateRandomProMode(bool) override {}
    // Leaves no entry in calls, so refreshing the score does not disturb a test that compares the
    // whole list.
    void UpdateRandomProScore() override {}
    void reloadMenuScene() override { calls.push_back("reloadMenuScene"); }

    // ---- popups ----
    std::vector<bool> winPopups;  // the continuing flag of each
    void displayPause() override { calls.push_back("displayPause"); }
    // Goes to winPopups and not to calls, so called("displayWinPopup") stays false even after a
    // win.
    void displayWinPopup(bool continuing) override { winPopups.push_back(continuing); }
    void displayPopupHypothese() override { calls.push_back("displayPopupHypothese"); }
    void QuitGame() override { calls.push_back("QuitGame"); }
    void closePopup() override { calls.push_back("closePopup"); }
    void closePopupWithoutShowingCat() override { calls.push_back("closePopupWithoutShowingCat"); }
    void displaySardineChest() override { calls.push_back("displaySardineChest"); }

    // ---- sound ----
    struct Played {
        SOUND_ID sound;
        float pitch;  // -1: the effect's own pitch
    };
    std::vector<Played> sounds;
    // The pitchless form stores -1 as a marker, which keeps it apart from a call that asked for a
    // pitch of 1.
    void playSound(SOUND_ID sound) override { sounds.push_back({sound, -1}); }
    void playSound(SOUND_ID sound, float pitch) override { sounds.push_back({sound, pitch}); }
    void playFrenzyMusic() override { calls.push_back("playFrenzyMusic"); }
    void fadeMusicToZero() override { calls.push_back("fadeMusicToZero"); }
    void resumeMusic() override { calls.push_back("resumeMusic"); }
    // Counts by sound id whatever the pitch, so both forms of playSound are included.
    int soundCount(SOUND_ID sound) const;

    // ---- madness ----
    BonusName tool = madPencil;
    bool spring = false;
    std::int32_t seasonNumber = 0;  // SeasonStruct::season; spring reads 3
    std::string levelCode = "ABCD-1234";
    BonusName seasonTool() const override { return tool; }
    bool isSpringSeason() const override { return spring; }
    // Keeps the season answers in step: with spring set, a seasonNumber of 1 is ignored and 3 is
    // returned.
    std::int32_t currentSeason() const override { return spring ? 3 : seasonNumber; }
    engine::Color firstRandomColor() const override { return {1, 0, 0, 1}; }
    void hideDiceWaitingScreen() override { calls.push_back("hideDiceWaitingScreen"); }
    std::string LevelCode() const override { return levelCode; }
    void launchRandomProLevels(bool fromButton) override;
    void launchRandomProTrainingLevel(bool continuing) override;
    void displayFinalPainting() override { calls.push_back("displayFinalPainting"); }

    // ---- sign-in ----
    struct Write {
        std::string board;
        std::int64_t score;
        std::string key;  // the week or the season
    };
    // Filled by waitForWrites alone, and replaced as a whole each time. It stays empty before that
    // call even if jobs have already run.
    std::vector<Write> leaderboardWrites;  // made on a worker
    // Gains its entry when the game asks for the job, so it shows a request whose job has not run.
    std::vector<std::string> writesAsked;  // asked on the main thread
    void setReadyToSave() override { calls.push_back("setReadyToSave"); }
    void trySaveOnline(bool) override { calls.push_back("trySaveOnline"); }
    NetworkJob brimselLeaderboardWrite(int week, std::int64_t seconds) override;
    NetworkJob madnessLeaderboardWrite(std::int64_t score, const std::string& season) override;
    // Blocks until every write handed out has run (worker threads).
    void waitForWrites();

private:
    // Null until the first write is asked for. The struct is only declared here and defined in the
    // source file, which a shared_ptr member allows.
    std::shared_ptr<struct WriteLog> writeLog_;
    // Raised when a job is handed out, not when it runs, and used by waitForWrites as its target.
    // No lock guards it, so asking and waiting belong on the same thread.
    int writesHandedOut_ = 0;
};

}  // namespace zarnikel::testing

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/CustomisationSO.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/tasks/MainThreadQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "online/MadnessRankListener.h"

class ItemCustoShop;
class MadnessRankSource;
class RandomManager;

namespace engine {
class ThreadPool;
}

// The madness menu: whether a season runs (and so whether a run can start),
// the season's items the player owns, the season's ultimate item, the season
// score, the player's own rank on the season's board, the last saved level
// codes and the buttons that tell what the madness chests hold.
class MadnessScreen : public engine::Component, public MadnessRankListener {
public:
    using Clock = std::chrono::system_clock;
    static constexpr std::chrono::minutes RANK_INTERVAL{5};
    static constexpr int MAX_CODE_ROWS = 4;
    static constexpr const char* UNKNOWN_RANK = "...";

    // ---- scene objects ----
    engine::Ref<engine::Button> MadnessPro;
    engine::Ref<engine::Label> seasonscore;
    engine::Ref<engine::Label> madnessButtonText;
    engine::Ref<engine::Label> madnessRankingtext;
    Clock::time_point nextTimeToUpdateRanking{};
    std::vector<CustomisationSO::CommonItemClass> seasonItems;
    engine::Ref<engine::Label> itemCountText;
    std::vector<std::string> memories;
    engine::Ref<engine::InputField> trainingInputField;
    engine::Prefab levelCodeTemplate;  // a row carrying LevelCodeElement
    engine::Ref<engine::GameObject> levelCodeParentObject;
    engine::Ref<ItemCustoShop> itemUltimate;

    // ---- neighbours (none: skipped) ----
    RandomManager* randomManager = nullptr;  // its price text
    // A blocking read of the player's rank, run here on a worker; none: `askRank`.
    std::shared_ptr<MadnessRankSource> rankSource;
    // Starts the cloud leaderboards' own query, which answers through
    // madnessRankRead on the main thread; none (and no rankSource): the rank stays unknown.
    std::function<void(MadnessRankListener& answer)> askRank;
    engine::ThreadPool* pool = nullptr;  // none: the shared pool
    // Where the rank's answer comes back; none: the scene's main-thread queue.
    std::function<engine::MainThreadQueue::Sender()> mainThread;
    std::function<Clock::time_point()> now;  // none: the system clock

    // ---- operations ----
    void UpdateSeasonScore();
    bool shouldUpdateRank() const;
    void UpdateRank();
    void createAbutton(const std::string& entry);
    void displayChestContent(int chestIndex);
    // The answer of the cloud leaderboards' query, on the main thread.
    void madnessRankRead(const std::string& text) override;
    // The menu's parts that follow the season: play button, item count, ultimate tile.
    void updateSeason();

    // The rank text of the board's raw value: a number as text (a whole one
    // without decimals), "..." for anything else.
    static std::string rankText(const std::string& rawJson);
    // The entries of the saved-codes list that get a row: the newest first,
    // empty ones skipped, at most MAX_CODE_ROWS.
    static std::vector<std::string> rowsToShow(const std::vector<std::string>& memories);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    Clock::time_point currentTime() const;
    std::string currentSeason() const;
};

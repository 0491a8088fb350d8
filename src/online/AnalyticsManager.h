#pragma once

#include <atomic>
#include <string>

#include "platform/core/Component.h"

// The points at which play, shop, sign-in and download events would be
// reported. The game sends no analytics: every hook returns at once. Hooks may
// be called from any thread, so a body given to one later must allow that.
class AnalyticsManager : public engine::Component {
public:
    // The one manager; null when there is none (callers then skip the hook).
    static AnalyticsManager* Instance() { return _instance.load(); }

    void analyseOpeningStore(bool flag) {}
    void analyseUsePencil(bool usedMagicPencil) {}
    void analyseClickOnSupport(const std::string& supportType) {}
    void analyseBuyCusto(const std::string& custoType, const std::string& custoName, int price,
                         const std::string& rarity) {}
    void analyseCoinsCatched(int nbCoins) {}
    void earnedGoldByChest(int goldEarned) {}
    void earnedNewAchievement(const std::string& achievID, const std::string& achievName) {}
    void analyseShare(const std::string& shareType) {}
    void analyticsTotalGoldOwned(int amount) {}
    void analyticsTotalPencilOwned(int amount) {}
    void analyseGoldEarnedSinceBegining(int amount) {}
    void analyseConnexionIssue(const std::string& log) {}
    void analyseBundleIssue(const std::string& log) {}
    void analyseQuilmarMadness(int score) {}
    void analyselookAtLeaderboard(const std::string& leaderboardName) {}
    void analyseQuilmarMadnessTurn(int turn, int points, int gold) {}
    void analyseLevelUp(int level) {}

protected:
    void awake() override;
    void onDestroy() override;

private:
    static std::atomic<AnalyticsManager*> _instance;
};

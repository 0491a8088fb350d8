#pragma once

#include <atomic>
#include <string>

#include "platform/core/Component.h"

// The points at which play, shop, sign-in and download events would be
// reported. The game sends no analytics: every hook returns at once. Hooks may
// be called from any thread, so a body given to one later (an override) must
// allow that.
class AnalyticsManager : public engine::Component {
public:
    // The one manager; null when there is none (callers then skip the hook).
    static AnalyticsManager* Instance() { return _instance.load(); }

    virtual void analyseOpeningStore(bool flag) {}
    virtual void analyseUsePencil(bool usedMagicPencil) {}
    virtual void analyseClickOnSupport(const std::string& supportType) {}
    virtual void analyseBuyCusto(const std::string& custoType, const std::string& custoName, int price,
                         const std::string& rarity) {}
    virtual void analyseCoinsCatched(int nbCoins) {}
    virtual void earnedGoldByChest(int goldEarned) {}
    virtual void earnedNewAchievement(const std::string& achievID, const std::string& achievName) {}
    virtual void analyseShare(const std::string& shareType) {}
    virtual void analyticsTotalGoldOwned(int amount) {}
    virtual void analyticsTotalPencilOwned(int amount) {}
    virtual void analyseGoldEarnedSinceBegining(int amount) {}
    virtual void analyseConnexionIssue(const std::string& log) {}
    virtual void analyseBundleIssue(const std::string& log) {}
    virtual void analyseQuilmarMadness(int score) {}
    virtual void analyselookAtLeaderboard(const std::string& leaderboardName) {}
    virtual void analyseQuilmarMadnessTurn(int turn, int points, int gold) {}
    virtual void analyseLevelUp(int level) {}

protected:
    void awake() override;
    void onDestroy() override;

private:
    static std::atomic<AnalyticsManager*> _instance;
};

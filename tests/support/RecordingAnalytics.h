/*
 * Replaces the game's analytics by a component that turns each overridden hook call into one line
 * of text in a list. The hooks all pass through one formatting helper, which appends under a
 * mutex, and tests read copies of the list, whole or filtered by hook. It has to be installed
 * before the code under test makes its calls, since earlier ones went to the previous manager.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "online/AnalyticsManager.h"
#include "platform/core/Scene.h"

namespace zarnikel::testing {

// An analytics manager that writes down each hook call as "hook arg arg ...".
// `install` puts it in place of the scene's own, so the game's callers reach it
// through the accessor as they reach the real one.
class RecordingAnalytics : public AnalyticsManager {
public:
    // Any manager already reachable is destroyed before the new one is added. The returned
    // reference is to a component that belongs to the scene, so it must not be used after the
    // scene is gone.
    static RecordingAnalytics& install(engine::Scene& scene) {
        if (AnalyticsManager* current = Instance()) engine::destroy(&current->gameObject());
        return scene.createObject("RecordingAnalytics").addComponent<RecordingAnalytics>();
    }

    // Returns a copy made under the lock, so a test can go through it while other threads still
    // add calls.
    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    // The calls of one hook, with their arguments.
    std::vector<std::string> callsOf(const std::string& hook) const {
        std::vector<std::string> found;
        // The hook must be the whole line or be followed by a space. Without the space, asking for
        // "analyseQuilmarMadness" would also return the "analyseQuilmarMadnessTurn" lines.
        for (const std::string& call : calls())
            if (call == hook || call.rfind(hook + " ", 0) == 0) found.push_back(call);
        return found;
    }

    // The overrides record and do nothing else; none calls the base class. The name given to note
    // is what tests search for, so it must match the method's name.
    void analyseOpeningStore(bool flag) override { note("analyseOpeningStore", flag); }
    void analyseUsePencil(bool used) override { note("analyseUsePencil", used); }
    void analyseClickOnSupport(const std::string& type) override { note("analyseClickOnSupport", type); }
    void analyseBuyCusto(const std::string& type, const std::string& name, int price, const std::string& rarity) override {
        note("analyseBuyCusto", type, name, price, rarity);
    }
    void analyseCoinsCatched(int coins) override { note("analyseCoinsCatched", coins); }
    void earnedGoldByChest(int gold) override { note("earnedGoldByChest", gold); }
    void earnedNewAchievement(const std::string& id, const std::string& name) override {
        note("earnedNewAchievement", id, name);
    }
    void analyseShare(const std::string& type) override { note("analyseShare", type); }
    void analyticsTotalGoldOwned(int amount) override { note("analyticsTotalGoldOwned", amount); }
    void analyticsTotalPencilOwned(int amount) override { note("analyticsTotalPencilOwned", amount); }
    void analyseGoldEarnedSinceBegining(int amount) override { note("analyseGoldEarnedSinceBegining", amount); }
    void analyseConnexionIssue(const std::string& log) override { note("analyseConnexionIssue", log); }
    void analyseBundleIssue(const std::string& log) override { note("analyseBundleIssue", log); }
    void analyseQuilmarMadness(int score) override { note("analyseQuilmarMadness", score); }
    void analyselookAtLeaderboard(const std::string& name) override { note("analyselookAtLeaderboard", name); }
    // A call with turn 3, 120 points and 10 gold is stored as "analyseQuilmarMadnessTurn 3 120
    // 10".
    void analyseQuilmarMadnessTurn(int turn, int points, int gold) override {
        note("analyseQuilmarMadnessTurn", turn, points, gold);
    }
    void analyseLevelUp(int level) override { note("analyseLevelUp", level); }

private:
    // One overload for each argument type the hooks use. A string literal would pick this bool
    // one, as a pointer converts to bool ahead of std::string, so strings are passed as
    // std::string.
    static std::string text(bool value) { return value ? "true" : "false"; }
    static std::string text(int value) { return std::to_string(value); }
    static std::string text(const std::string& value) { return value; }

    template <typename... Args>
    void note(const std::string& hook, const Args&... args) {
        // The line is built before the lock is taken, which keeps the locked part down to the
        // append. Arguments are joined by single spaces without quoting, so a name that contains a
        // space cannot be told from two arguments.
        std::string call = hook;
        ((call += " " + text(args)), ...);
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }

    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

}  // namespace zarnikel::testing

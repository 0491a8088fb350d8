/*
 * Builds a data context, installs it through a scope and fills its event hooks with lambdas that
 * append to this object's own lists. A test runs code that raises events on the current context,
 * then reads the lists. The lambdas hold this, so the object has to stay at the address where it
 * was built.
 */
#pragma once

#include <string>
#include <vector>

#include "data/ConstantsDataSO.h"
#include "data/DataContext.h"
#include "platform/core/RandomSource.h"

// A data context installed for a test's lifetime that records the calls the
// records make out of their subsystem. Texts read as "key" or "key(parameter)".
struct RecordingDataContext {
    struct Chest {
        int type;
        std::string title;
        int quantity;
        bool operator==(const Chest&) const = default;
    };
    struct Feed {
        int id;
        int value;
        bool light;
        bool operator==(const Feed&) const = default;
    };

    DataContext context;
    // Declared after context, so it is built once the context exists and is destroyed before the
    // context goes.
    DataContext::Scope scope{context};
    ConstantsDataSO constants;
    // The fixed seed makes draws through the context repeat from run to run.
    engine::SeededRandom random{7};
    int saves = 0;
    int backUps = 0;
    std::vector<Chest> chestsShown;
    std::vector<Feed> feeds;
    std::vector<bool> headerRefreshes;  // the light flag of each

    RecordingDataContext() {
        context.constants = &constants;
        context.random = &random;
        context.events.save = [this] { ++saves; };
        context.events.saveBackUp = [this] { ++backUps; };
        context.events.chestWon = [this](int type, const std::string& title, int quantity) {
            chestsShown.push_back({type, title, quantity});
        };
        context.events.achievementProgress = [this](PlayerInfo&, int id, int value, bool light) {
            feeds.push_back({id, value, light});
        };
        context.events.headerTextsChanged = [this](bool light) { headerRefreshes.push_back(light); };
        context.events.getString = [](const std::string& key) { return key; };
        context.events.getStringWithParameter = [](const std::string& key, const std::string& parameter) {
            return key + "(" + parameter + ")";
        };
    }

    // Copies the matching feeds in the order they came; an id that was not fed gives an empty
    // list.
    std::vector<Feed> feedsOf(int id) const {
        std::vector<Feed> found;
        for (const Feed& feed : feeds)
            if (feed.id == id) found.push_back(feed);
        return found;
    }
};

/*
 * Runs the real save manager against a temporary folder and lets a test restart it at will. The
 * constructor fills a data context with a small catalogue and fake painting views; start then
 * drops the old scene, builds new default databases and creates a save manager in a new scene.
 * Storage, context and counters live as long as the harness, so they span the restarts. Tests put
 * bytes on disk with plant before a start and look at the outcome with raw.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ConstantsDataSO.h"
#include "data/CustomisationSO.h"
#include "data/DataContext.h"
#include "data/PaintingsSO.h"
#include "data/SaveManager.h"
#include "data/TextDataSO.h"
#include "platform/core/Scene.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Storage.h"
#include "support/FakePaintingDatabase.h"
#include "support/TempFolder.h"

// The save manager on a temporary persistent data folder, started and
// restarted as the app would be: each start is a new scene with freshly built
// built-in databases, so that only what is on disk carries over. Records what
// the save manager asks of its neighbours.
struct SaveManagerHarness {
    // The order of these members matters: the storage needs the folder's path and the key-value
    // store needs the storage. Destruction runs the other way, so the folder goes after its users.
    TempFolder folder;
    engine::Storage storage{folder.path()};
    engine::KeyValueStore oldSave{storage, "prefs.kv"};
    DataContext context;
    DataContext::Scope scope{context};
    ConstantsDataSO constants;
    CustomisationSO catalogue;
    // Read again each time the save manager asks, so a test can change it between starts, or
    // during one, to move to another month.
    SaveManager::MonthYear month{3, 2027};

    // The built-in databases of the current start.
    std::shared_ptr<PaintingsSO> basic, years, fresco, weekly, story;
    std::shared_ptr<TextDataSO> text, storyText;
    FakePaintingDatabase basicView, yearsView, frescoView, weeklyView, storyView;

    int textDownloads = 0;
    int dezovaLoads = 0;
    int gateOpenings = 0;
    // The problems reported through the hook, in order and summed over the starts; start does not
    // clear them or the counters above.
    std::vector<std::string> fileProblems;
    // Run after each start's built-in databases are made, for a test's own shapes.
    std::function<void()> shapeBuiltIns;

    std::unique_ptr<engine::Scene> scene;
    // Points into the scene, which owns the component; null before the first start, and replaced
    // at each later one.
    SaveManager* manager = nullptr;

    SaveManagerHarness() {
        context.constants = &constants;
        context.catalogue = &catalogue;
        context.appVersion = "3.0.0";
        auto item = [](const char* name, int id, Constants_quilmar::ITEM_TYPE type) {
            CustomisationSO::CommonItemClass entry;
            entry.name = name;
            entry.id = id;
            entry.type = type;
            return entry;
        };
        CustomisationSO::CatClass cat;
        // Assigns only the part a cat shares with other items; the members CatClass adds keep
        // their defaults.
        static_cast<CustomisationSO::CommonItemClass&>(cat) = item("zarnikel_classic", 1, Constants_quilmar::Cats);
        catalogue.listOfCats = {cat};
        catalogue.listOfHats = {item("painter_classic", 1, Constants_quilmar::Hats)};
        catalogue.listOfCollars = {item("collar_black", 1, Constants_quilmar::Collars)};
        catalogue.listOfBoxes = {item("paper_craft", 0, Constants_quilmar::Boxes)};
        catalogue.listOfThemes = {item("default", 0, Constants_quilmar::Themes)};
        catalogue.listOfGlasses = {item("empty", 0, Constants_quilmar::Glasses)};
        basicView.levelIds = {{1}, {2}, {3}, {4}, {5}, {6}};
        // The ids run on from one inner list to the next instead of beginning again at 1: the
        // second list starts at 10.
        yearsView.levelIds = {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 11, 12, 13, 14, 15, 16, 17, 18}};
        frescoView.levelIds = {{1, 2}};
        weeklyView.levelIds = {{1, 2, 3, 4, 5, 6, 7, 8, 9}};
        storyView.levelIds = {{1}};
        // Returns pointers into this harness, so the harness must not move while the context is in
        // use. A group without a case of its own gets the story view.
        context.builtInPaintingDatabase = [this](Constants_quilmar::PAINTING_GROUP group) -> PaintingDatabaseView* {
            switch (group) {
                case Constants_quilmar::BASIC_PAINTING: return &basicView;
                case Constants_quilmar::YEARS_PAINTING: return &yearsView;
                case Constants_quilmar::FRESCO_PAINTING: return &frescoView;
                case Constants_quilmar::BRIMSEL_PAINTING: return &weeklyView;
                default: return &storyView;
            }
        };
    }
    // Takes the save manager down while the storage, the context and the counters its hooks write
    // to still exist.
    ~SaveManagerHarness() { scene.reset(); }

    // Makes a new database holding one painting with one level, both with id 1. The slot string
    // has 25 characters which, at 5 columns, make 5 rows. Nothing is shared between calls, so
    // changes made during one start do not reach the next.
    static std::shared_ptr<PaintingsSO> builtInDatabase(const std::string& key, Constants_quilmar::PAINTING_GROUP group) {
        auto database = std::make_shared<PaintingsSO>();
        database->textKey = key;
        database->paintingGroup = group;
        PaintingStructClass painting;
        painting.id = 1;
        LevelStructClass level;
        level.id = 1;
        level.numberOfColumns = 5;
        level.slots = std::string(25, '0');
        painting.levelsStruct.push_back(level);
        database->listOfPainting.push_back(painting);
        return database;
    }

    void buildBuiltIns() {
        basic = builtInDatabase("builtin_basic", Constants_quilmar::BASIC_PAINTING);
        years = builtInDatabase("builtin_years", Constants_quilmar::YEARS_PAINTING);
        fresco = builtInDatabase("builtin_fresco", Constants_quilmar::FRESCO_PAINTING);
        weekly = builtInDatabase("builtin_weekly", Constants_quilmar::BRIMSEL_PAINTING);
        story = builtInDatabase("builtin_story", Constants_quilmar::STORY_PAINTING);
        text = std::make_shared<TextDataSO>();
        text->listOfLanguageStruct = {{"builtin", "fr", "en", "", "", "", ""}};
        storyText = std::make_shared<TextDataSO>();
        context.contentDefaults = ContentDefaults{basic, years, fresco, weekly, story, text, storyText};
        // Runs last, so the test's callback finds the databases made and the context's defaults
        // already set.
        if (shapeBuiltIns) shapeBuiltIns();
    }

    // Hands out pointers to the harness's own storage, so each start works on the same files.
    SaveManager::Services services() {
        SaveManager::Services s;
        s.storage = &storage;
        s.keyValueStore = &oldSave;
        s.localMonthYear = [this] { return month; };
        return s;
    }

    SaveManagerHooks hooks() {
        SaveManagerHooks h;
        h.downloadTextTable = [this] { ++textDownloads; };
        h.loadOwnedDezOvas = [this] { ++dezovaLoads; };
        h.allowNextScreen = [this] { ++gateOpenings; };
        h.analyseConnexionIssue = [this](const std::string& problem) { fileProblems.push_back(problem); };
        return h;
    }

    // A new launch of the app on the same folder.
    SaveManager& start() {
        // The old scene goes first, so two save managers are never alive on the same folder, and
        // the pointer is cleared because its component went with the scene. The returned reference
        // holds until the next start or the end of the harness.
        scene.reset();
        manager = nullptr;
        buildBuiltIns();
        scene = std::make_unique<engine::Scene>();
        manager = &scene->createObject("SaveManager").addComponent<SaveManager>(services(), hooks());
        return *manager;
    }

    // A file that cannot be read and an empty one both give an empty string.
    std::string raw(const std::string& name) const { return storage.readText(name).value_or(std::string()); }
    // Throws when the write fails, so a test does not go on without the file it depends on.
    void plant(const std::string& name, const std::string& bytes) {
        if (!storage.writeAtomic(name, bytes)) throw std::runtime_error("cannot plant " + name);
    }
};

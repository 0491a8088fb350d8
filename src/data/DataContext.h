#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "board/Constants_quilmar.h"
#include "data/ExperienceTable.h"
#include "data/ProfileEvents.h"

class PlayerInfo;
class LocalInfo;
class PaintingsSO;
class TextDataSO;
class PaintingDatabaseView;
struct ConstantsDataSO;
struct CustomisationSO;
struct ThemesSO;

namespace engine {
class GameServices;
class RandomSource;
struct Time;
}  // namespace engine

// The built-in databases the settings point at until the save says otherwise.
struct ContentDefaults {
    std::shared_ptr<PaintingsSO> defaultBasicPaintingSO;
    std::shared_ptr<PaintingsSO> defaultYearsPaintingSO;
    std::shared_ptr<PaintingsSO> defaultFrescoPaintingSO;
    std::shared_ptr<PaintingsSO> defaultBrimselPaintingSO;
    std::shared_ptr<PaintingsSO> defaultStoryPaintingSO;
    std::shared_ptr<TextDataSO> defaultTextDataSO;
    std::shared_ptr<TextDataSO> defaultStoryTextDataSO;
};

// Everything the profile, the settings and the achievement records reach
// outside themselves: the records in use, the content assets, the platform
// services and the hooks into the other subsystems. The game fills the one
// current context as its managers are set up; a test installs its own with
// a Scope. Nothing here owns the records or the assets.
class DataContext {
public:
    // The profile and settings of the running game (the save manager's).
    PlayerInfo* profile = nullptr;
    LocalInfo* localInfo = nullptr;

    // Content (the content manager's). No constants means every cap and
    // reward value reads as 0 and every threshold as 1.
    const ConstantsDataSO* constants = nullptr;
    const CustomisationSO* catalogue = nullptr;
    const ThemesSO* themes = nullptr;
    std::optional<ContentDefaults> contentDefaults;
    std::function<PaintingDatabaseView*(Constants_quilmar::PAINTING_GROUP)> builtInPaintingDatabase;
    std::function<PaintingDatabaseView*(Constants_quilmar::PAINTING_GROUP)> paintingDatabaseInUse;
    // The painting database of the painting shown or played (ScreensManager::currentPaintingSO).
    std::function<PaintingDatabaseView*()> currentPaintingDatabase;

    // Platform.
    engine::GameServices* gameServices = nullptr;
    engine::Time* engineTime = nullptr;      // its target frame rate follows the battery saver
    engine::RandomSource* random = nullptr;  // none: one seeded from the clock
    std::string appVersion;
    std::string experienceLeaderboardId = "experience";

    ProfileEvents events;

    DataContext();
    ~DataContext();
    DataContext(const DataContext&) = delete;
    DataContext& operator=(const DataContext&) = delete;

    static DataContext& current();

    // Makes a context the current one for its lifetime, then puts the previous back.
    class Scope {
    public:
        explicit Scope(DataContext& context);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        DataContext* previous_;
    };

    engine::RandomSource& randomSource();
    // The caps of the current constants, computed once per set of editor caps.
    const ExperienceTable& experienceTable();

    std::string text(const std::string& key) const;
    std::string text(const std::string& key, const std::string& parameter) const;
    void save() const;

private:
    std::unique_ptr<engine::RandomSource> ownRandom_;
    std::unique_ptr<ExperienceTable> experienceTable_;
};

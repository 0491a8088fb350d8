#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "board/Constants_quilmar.h"
#include "data/ChestSO.h"
#include "data/ConstantsDataSO.h"
#include "data/ContentEvents.h"
#include "data/CustomisationSO.h"
#include "data/PaintingsSO.h"
#include "data/SeasonsSO.h"
#include "data/TextDataSO.h"
#include "data/ThemesSO.h"
#include "platform/core/Component.h"

class DataContext;

// The long-lived holder of the built-in content (the five painting
// databases, the item catalogue, constants, themes, seasons, chests and text
// tables, read from the assets folder when it is made) and of the content
// counts that remote configuration sets. It registers the built-in content
// with the data context current when it is made, so the profile and the
// settings find it before any object is set up.
class ContentManager : public engine::Component {
public:
    static ContentManager* instance;
    static ContentManager* Instance() { return instance; }

    std::shared_ptr<PaintingsSO> defaultBasicPaintingSO;
    std::shared_ptr<PaintingsSO> defaultYearsPaintingSO;
    std::shared_ptr<PaintingsSO> defaultFrescoPaintingSO;
    std::shared_ptr<PaintingsSO> defaultBrimselPaintingSO;
    std::shared_ptr<PaintingsSO> defaultStoryPaintingSO;
    CustomisationSO customisationSO;
    ConstantsDataSO constantsDataSO;
    ThemesSO themesSO;
    SeasonsSO seasonSO;
    ChestSO chestSO;
    std::shared_ptr<TextDataSO> defaultTextDataSO;
    std::shared_ptr<TextDataSO> defaultStoryTextDataSO;

    int numberOfYearsGalleriesRemote = 8;
    int numberOfBasicGalleriesRemote = 35;
    int numberOfYearsDifficultiesRemote = 2;
    int numberOfFrescoRemote = 35;
    int numberOfStoryRemote = 30;

    ContentEvents events;

    // Reads the built-in content of `assetsFolder` (problems are logged and
    // leave that asset empty) and registers it with the current data context.
    explicit ContentManager(std::filesystem::path assetsFolder = ZARNIKEL_ASSETS_DIR);
    ~ContentManager() override;

    const std::filesystem::path& assetsFolder() const { return assetsFolder_; }

    // The database in use of the group (the settings'); the years database
    // for the years group and any value outside the enumeration. Null without
    // settings.
    PaintingsSO* getPaintingSO(Constants_quilmar::PAINTING_GROUP group) const;
    // The built-in database of the group (the years one for other values).
    PaintingsSO* getDefaultPaintingSO(Constants_quilmar::PAINTING_GROUP group) const;

    static bool isItALeapYear(int year);
    static bool isthatIndexA53year(int yearGalleryIndex);

    // Clears every level time of the basic, years, fresco and story groups
    // (done flags stay, so unlocked galleries stay unlocked), recounts, saves.
    void resetAllLevels();

private:
    void registerWith(DataContext& context);
    void unregister();

    std::filesystem::path assetsFolder_;
    DataContext* context_ = nullptr;
};

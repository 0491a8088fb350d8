/*
 * Loads the built-in content, keeps a separate copy of the five painting databases as loaded, and
 * publishes the content to the rest of the game through the data context. The context then holds
 * raw pointers and callbacks into this object, which is why the destructor withdraws them. A
 * painting database is found in two ways: the one in use comes from the settings, the default one
 * from this object, and both can be the same object.
 */
#include "data/ContentManager.h"

#include "data/BuiltInContent.h"
#include "data/DataContext.h"
#include "data/LanguageManager.h"
#include "data/LocalInfo.h"
#include "data/PaintingSaveData.h"
#include "data/YearGalleries.h"
#include "platform/core/Log.h"

ContentManager* ContentManager::instance = nullptr;

ContentManager::ContentManager(std::filesystem::path assetsFolder) : assetsFolder_(std::move(assetsFolder)) {
    // Must come first: the copies below dereference all five default databases, and the
    // registration hands out pointers to what is loaded here.
    BuiltInContent::load(assetsFolder_, *this);
    // The copies are indexed by the group's enum value, so the five values must stay within 0 to
    // 4.
    for (auto group : {Constants_quilmar::BASIC_PAINTING, Constants_quilmar::YEARS_PAINTING,
                       Constants_quilmar::FRESCO_PAINTING, Constants_quilmar::BRIMSEL_PAINTING,
                       Constants_quilmar::STORY_PAINTING})
        pristine_[static_cast<std::size_t>(group)] = *getDefaultPaintingSO(group);
    instance = this;
    registerWith(DataContext::current());
}

ContentManager::~ContentManager() {
    unregister();
    // A manager made later has taken over the instance, and the end of an older one must not clear
    // it.
    if (instance == this) instance = nullptr;
}

void ContentManager::registerWith(DataContext& context) {
    context_ = &context;
    context.constants = &constantsDataSO;
    context.catalogue = &customisationSO;
    context.themes = &themesSO;
    context.contentDefaults = ContentDefaults{defaultBasicPaintingSO,  defaultYearsPaintingSO, defaultFrescoPaintingSO,
                                              defaultBrimselPaintingSO, defaultStoryPaintingSO, defaultTextDataSO,
                                              defaultStoryTextDataSO};
    context.builtInPaintingDatabase = [this](Constants_quilmar::PAINTING_GROUP group) -> PaintingDatabaseView* {
        return getDefaultPaintingSO(group);
    };
    context.paintingDatabaseInUse = [this](Constants_quilmar::PAINTING_GROUP group) -> PaintingDatabaseView* {
        return getPaintingSO(group);
    };
    context.events.importBrimselLevels = [this](int week) { ImportBrimselLevels(week); };
    // Text hooks that are already set are kept; these fill in only where there is none.
    if (!context.events.getString)
        context.events.getString = [](const std::string& key) { return LanguageManager::getString(key); };
    if (!context.events.getStringWithParameter)
        context.events.getStringWithParameter = [](const std::string& key, const std::string& parameter) {
            return LanguageManager::getString(key, parameter);
        };
}

void ContentManager::unregister() {
    if (!context_) return;
    DataContext& context = *context_;
    // A pointer is cleared only while it still leads here, so content that another object has set
    // since stays registered.
    if (context.constants == &constantsDataSO) context.constants = nullptr;
    if (context.catalogue == &customisationSO) context.catalogue = nullptr;
    if (context.themes == &themesSO) context.themes = nullptr;
    if (context.contentDefaults && context.contentDefaults->defaultBasicPaintingSO == defaultBasicPaintingSO)
        context.contentDefaults.reset();
    // These callbacks capture this object and must not outlive it.
    context.builtInPaintingDatabase = nullptr;
    context.paintingDatabaseInUse = nullptr;
    context.events.importBrimselLevels = nullptr;
    context_ = nullptr;
}

PaintingsSO* ContentManager::getPaintingSO(Constants_quilmar::PAINTING_GROUP group) const {
    const LocalInfo* settings = context_ ? context_->localInfo : DataContext::current().localInfo;
    return settings ? settings->paintingDatabase(group) : nullptr;
}

PaintingsSO* ContentManager::getDefaultPaintingSO(Constants_quilmar::PAINTING_GROUP group) const {
    switch (group) {
        case Constants_quilmar::BASIC_PAINTING: return defaultBasicPaintingSO.get();
        case Constants_quilmar::FRESCO_PAINTING: return defaultFrescoPaintingSO.get();
        case Constants_quilmar::BRIMSEL_PAINTING: return defaultBrimselPaintingSO.get();
        case Constants_quilmar::STORY_PAINTING: return defaultStoryPaintingSO.get();
        default: return defaultYearsPaintingSO.get();
    }
}

void ContentManager::start() {
    const bool noTexts = defaultTextDataSO && defaultTextDataSO->listOfLanguageStruct.empty();
    if (Constants_quilmar::DEBUG_UPDATE_DB_TEXT || noTexts) startTextDownload();
}

void ContentManager::onDisable() {
    // A stopped routine never reaches the lines that clear these marks, and a mark left set would
    // block later imports of that week and later text downloads. The count of running downloads is
    // not reset here, because DownloadTurn gives its place back when the routine is destroyed.
    weekInFlight_ = 0;
    textDownloadInFlight_ = false;
}

bool ContentManager::isItALeapYear(int year) { return YearGalleries::isLeapYear(year); }

bool ContentManager::isthatIndexA53year(int yearGalleryIndex) { return YearGalleries::is53WeekYear(yearGalleryIndex); }

void ContentManager::resetAllLevels() {
    for (auto group : {Constants_quilmar::BASIC_PAINTING, Constants_quilmar::YEARS_PAINTING,
                       Constants_quilmar::FRESCO_PAINTING, Constants_quilmar::STORY_PAINTING}) {
        PaintingsSO* database = getPaintingSO(group);
        if (!database) continue;
        if (PaintingSaveData* record = database->GetPaintingSaveData()) record->ClearEverything();
        // The totals are derived from the record, so they are recounted after it was cleared.
        database->UpdatePaintingDoneAndStarsNumber();
    }
    DataContext::current().save();
}

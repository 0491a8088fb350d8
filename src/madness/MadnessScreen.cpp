/*
 * Fills the madness menu whenever it is enabled and removes its code rows when it is disabled.
 * Season, item count and score are read at once from the data context. The rank comes later,
 * either from a worker that posts its text back to the main thread or through the listener
 * callback, and the label keeps its former text until then. Code rows are made from `memories`
 * during onEnable, so a list replaced while the menu is open shows at the next opening.
 */
#include "madness/MadnessScreen.h"

#include <cmath>
#include <exception>
#include <optional>

#include "cat/ItemCustoShop.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "madness/LevelCodeElement.h"
#include "madness/MadnessRankSource.h"
#include "madness/RandomManager.h"
#include "online/AuthenticationManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/formats/Json.h"
#include "platform/tasks/ThreadPool.h"
#include "screens/PopupManager.h"
#include "screens/TextUtilsBV.h"

namespace {

// Also what currentSeason gives without local info, so a missing device record closes the play
// button just as a missing season does.
constexpr const char* NO_SEASON = "no_season";

void setShown(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void MadnessScreen::awake() {
    seasonItems.clear();
    nextTimeToUpdateRanking = currentTime();
    if (madnessRankingtext) madnessRankingtext->text = UNKNOWN_RANK;
    if (SaveManager::Instance) memories = SaveManager::Instance->loadMemory();
}

void MadnessScreen::onEnable() {
    if (shouldUpdateRank()) UpdateRank();
    updateSeason();
    UpdateSeasonScore();
    for (const std::string& entry : rowsToShow(memories)) createAbutton(entry);
}

// onEnable makes the rows anew, so rows left here would pile up: four codes would show as eight on
// the second opening.
void MadnessScreen::onDisable() {
    if (engine::GameObject* parent = levelCodeParentObject.get()) {
        // The loop walks its own copy of the list, so destroying a row cannot disturb the
        // iteration.
        const std::vector<engine::GameObject*> rows = parent->children();
        for (engine::GameObject* row : rows) engine::destroy(row);
    }
}

void MadnessScreen::onDestroy() {
    // A query still under way must not answer a menu that is gone.
    if (AuthenticationManager* auth = AuthenticationManager::Instance; auth && auth->madnessRankListener == this)
        auth->madnessRankListener = nullptr;
}

void MadnessScreen::updateSeason() {
    const std::string season = currentSeason();
    engine::GameObject* priceText =
        randomManager && randomManager->madnesspriceText ? &randomManager->madnesspriceText->gameObject() : nullptr;
    engine::GameObject* ultimate = itemUltimate ? &itemUltimate->gameObject() : nullptr;
    const DataContext& context = DataContext::current();
    // Leaves before the catalogue is read; the items of an earlier season are dropped so that they
    // do not outlive it.
    if (season == NO_SEASON) {
        if (MadnessPro) MadnessPro->interactable = false;
        if (madnessButtonText) madnessButtonText->text = TextUtilsBV::getStringWithParams(context.text("madness_unavailable"), {season});
        setShown(priceText, false);
        if (itemCountText) itemCountText->text = "../..";
        setShown(ultimate, false);
        seasonItems.clear();
        return;
    }
    if (madnessButtonText) madnessButtonText->text = context.text("menu_play");
    if (MadnessPro) MadnessPro->interactable = true;
    setShown(priceText, true);

    const CustomisationSO* catalogue = context.catalogue;
    const PlayerInfo* player = context.profile;
    seasonItems = catalogue ? catalogue->getAllListOfItems(Constants_quilmar::SEASON)
                            : std::vector<CustomisationSO::CommonItemClass>{};
    // Without a profile nothing counts as owned, giving "0/12" for twelve items; without a
    // catalogue the text is "0/0".
    int owned = 0;
    for (const CustomisationSO::CommonItemClass& item : seasonItems)
        if (player && catalogue && player->IsTheItemUnlocked(catalogue->getItem(item.name))) ++owned;
    if (itemCountText) itemCountText->text = std::to_string(owned) + "/" + std::to_string(seasonItems.size());

    // The season may change after the menu was made (the remote configuration
    // arrives late): the tile follows the season of this showing, and a season
    // without an ultimate item shows none rather than another season's.
    const CustomisationSO::CommonItemClass* item = catalogue ? catalogue->getItem(season + "_ultimate") : nullptr;
    setShown(ultimate, item != nullptr);
    if (item && itemUltimate) itemUltimate->Init(*item);
}

void MadnessScreen::UpdateSeasonScore() {
    const LocalInfo* device = DataContext::current().localInfo;
    if (seasonscore) seasonscore->text = std::to_string(device ? device->currentMadnessScore : 0);
}

// Not before the moment: the first showing, at the moment of creation, asks.
bool MadnessScreen::shouldUpdateRank() const { return currentTime() >= nextTimeToUpdateRanking; }

void MadnessScreen::UpdateRank() {
    // Set before the query starts, so a failed one waits its turn too: asked at 12:00, the rank is
    // not asked again by an opening at 12:04, but is by one at 12:05.
    nextTimeToUpdateRanking = currentTime() + RANK_INTERVAL;
    if (!rankSource) {
        if (askRank) askRank(*this);
        return;  // no board to ask: the rank stays unknown
    }
    // Taken here, on the calling thread, so that the worker needs neither the scene nor
    // `mainThread`.
    const engine::MainThreadQueue::Sender answer =
        mainThread ? mainThread() : scene().system<engine::MainThreadQueue>().sender();
    engine::ThreadPool& workers = pool ? *pool : engine::ThreadPool::shared();
    engine::Ref<engine::Label> label = madnessRankingtext;
    // The task captures copies and not `this`, because the menu may be destroyed while the read
    // blocks. The shared pointer keeps the source alive until the read ends, and the season is the
    // one current at the time of asking.
    const bool posted = workers.post([source = rankSource, season = currentSeason(), answer, label] {
        std::string text = UNKNOWN_RANK;
        try {
            if (const std::optional<std::string> raw = source->readMyMadnessRank(season)) text = rankText(*raw);
        } catch (const std::exception& e) {
            // The text is still the unknown mark here and is posted below, so a failed read
            // replaces an older rank with the dots.
            engine::Log::error(std::string("exception : ") + e.what());
        }
        answer.post([label, text] {
            // The label is tested when the answer runs, since it may have gone in the meantime.
            if (label) label->text = text;
        });
    });
    if (!posted) engine::Log::warning("the madness rank is not asked: the workers are stopping");
}

std::string MadnessScreen::rankText(const std::string& rawJson) {
    const engine::JsonParseResult parsed = engine::Json::parse(rawJson);
    if (!parsed.ok() || !parsed.value.isNumber()) return UNKNOWN_RANK;
    const double number = parsed.value.asDouble();
    if (!std::isfinite(number)) return UNKNOWN_RANK;
    // The bound keeps the cast within the range of long long, and doubles below it hold whole
    // numbers exactly. So 12.0 gives "12", while 12.5 falls through to the JSON text.
    if (number == std::floor(number) && std::fabs(number) < 1e15) return std::to_string(static_cast<long long>(number));
    return parsed.value.dump();
}

std::vector<std::string> MadnessScreen::rowsToShow(const std::vector<std::string>& entries) {
    std::vector<std::string> rows;
    // Skipped entries do not use up a row: a, b, c, "", d, e gives e, d, c, b.
    for (auto it = entries.rbegin(); it != entries.rend() && static_cast<int>(rows.size()) < MAX_CODE_ROWS; ++it)
        if (!it->empty()) rows.push_back(*it);
    return rows;
}

void MadnessScreen::createAbutton(const std::string& entry) {
    engine::GameObject* parent = levelCodeParentObject.get();
    // A menu without a row parent or a template simply shows no codes.
    if (!parent || !levelCodeTemplate.build) return;
    engine::GameObject& row = scene().instantiate(levelCodeTemplate);
    row.setParent(parent, false);
    row.transform().localPosition = {};
    row.transform().localScale = {1, 1, 1};
    if (LevelCodeElement* element = row.getComponent<LevelCodeElement>()) {
        element->trainingInputField = trainingInputField;
        element->setUp(entry);
    }
    row.setActive(true);
}

void MadnessScreen::madnessRankRead(const std::string& text) {
    // An empty answer counts as unknown, so the label is never left blank.
    if (madnessRankingtext) madnessRankingtext->text = text.empty() ? std::string(UNKNOWN_RANK) : text;
}

void MadnessScreen::displayChestContent(int chestIndex) {
    if (PopupManager* popups = PopupManager::instance()) popups->displayChestContent(chestIndex);
}

MadnessScreen::Clock::time_point MadnessScreen::currentTime() const { return now ? now() : Clock::now(); }

std::string MadnessScreen::currentSeason() const {
    const LocalInfo* device = DataContext::current().localInfo;
    return device ? device->currentSeason : std::string(NO_SEASON);
}

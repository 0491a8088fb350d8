// The madness run controller: seasons, the starts of turns, training and
// typed codes, going back.
#include <algorithm>
#include <cctype>

#include "board/Board.h"
#include "board/Game.h"
#include "board/ListExtension.h"
#include "cat/CatAvatar.h"
#include "data/ContentManager.h"
#include "data/DataContext.h"
#include "data/LanguageManager.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "madness/RandomManager.h"
#include "madness/SeedBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "screens/TopHeader.h"

namespace {

// A reference that holds no object is skipped, so callers can pass parts of the scene without
// testing them first.
void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

// Can be null; the callers test the result before using it.
PlayerInfo* profile() { return DataContext::current().profile; }

void refreshHeader() {
    if (ScreensManager* s = ScreensManager::instance; s && s->TopUI) s->TopUI->updateTexts(false);
}

void setInputMask(bool shown) {
    if (ScreensManager* s = ScreensManager::instance) setShown(s->inputMask, shown);
}

}  // namespace

// ---------------------------------------------------------------- set-up

void RandomManager::awake() {
    // Keeps a generator that is already in place, though InitiateRandomSeason() later replaces it
    // with one seeded from the clock.
    if (!rnd) rnd = std::make_unique<engine::SeededRandom>(engine::SeededRandom::fromClock());
}

void RandomManager::start() {
    Init();
    newRunPictures();  // what a run that stopped long ago left
    // Until remote configuration names a season, the first season's colours.
    if (randomColors.empty()) InitiateRandomSeason();
}

// Puts the profile outside any run: both mode flags off, turn 0. goBack() does the same reset and
// also saves it.
void RandomManager::Init() {
    if (PlayerInfo* p = profile()) {
        p->isRandomPro = false;
        p->isRandomProTraining = false;
        p->randomTurn = 0;
    }
    if (Game* g = level()) g->SetPointsToZero();
}

// The game set on this object wins over the global one. Both may be null, hence the test at each
// use.
Game* RandomManager::level() const { return game ? game.get() : Game::instance; }

// Serves the training size and the gallery picks. Seeds for generated levels come from rnd
// instead, so replacing this source does not change them.
engine::RandomSource& RandomManager::engineRandom() const {
    return random ? *random : DataContext::current().randomSource();
}

const SeasonsSO* RandomManager::seasonTable() const {
    if (seasons) return seasons;
    return ContentManager::instance ? &ContentManager::instance->seasonSO : nullptr;
}

// Finds the season record by name, then picks the colours. The two can differ: a fish season, or
// one with fewer than COLORS colours, stays the current record while the colours come from the
// first season of the table. With no usable table, randomColors keeps what it had.
void RandomManager::InitiateRandomSeason() {
    const SeasonsSO* table = seasonTable();
    const LocalInfo* device = DataContext::current().localInfo;
    const std::string name = device ? device->currentSeason : std::string("no_season");
    // Cleared before the search, so an unknown name leaves no record and seasonTool() falls back
    // to the pencil.
    currentSeasonRecord.reset();
    if (table)
        for (const SeasonsSO::SeasonStruct& s : table->listOfSeasons)
            if (SeasonsSO::toString(s.season) == name) {
                currentSeasonRecord = s;
                break;
            }
    if (currentSeasonRecord && currentSeasonRecord->bonusName != SeasonsSO::fish &&
        currentSeasonRecord->randomColors.size() >= COLORS) {
        randomColors = currentSeasonRecord->randomColors;
        const engine::Color first = randomColors.front();
        if (GoButton) GoButton->color = first;
        if (GeneratingText) GeneratingText->color = first;
        // Each channel is lowered by 0.05 to make the outline a little darker than the button: a
        // red of 0.80 becomes 0.75.
        if (GoButtonOutline) GoButtonOutline->color = {first.r - 0.05f, first.g - 0.05f, first.b - 0.05f, first.a + 1};
    } else if (table && !table->listOfSeasons.empty()) {
        // The number of colours is not checked here; LaunchQuilmarMadness() compares it with
        // COLORS before it generates.
        randomColors = table->listOfSeasons.front().randomColors;
    }
    if (madnesspriceText) madnesspriceText->text = std::to_string(madnessPrice);
    rnd = std::make_unique<engine::SeededRandom>(engine::SeededRandom::fromClock());
}

// ---------------------------------------------------------------- GameMadness

GameMadness::BonusName RandomManager::seasonTool() const {
    // The cast relies on both enums giving a tool the same number, so a tool added to one must be
    // added to the other at the same value.
    if (!currentSeasonRecord) return madPencil;
    return static_cast<BonusName>(currentSeasonRecord->bonusName);
}

bool RandomManager::isSpringSeason() const {
    return currentSeasonRecord && currentSeasonRecord->season == SeasonsSO::Spring;
}

// Without a record this gives 0, which a caller cannot tell from a season numbered 0.
std::int32_t RandomManager::currentSeason() const {
    return currentSeasonRecord ? static_cast<std::int32_t>(currentSeasonRecord->season) : 0;
}

engine::Color RandomManager::firstRandomColor() const {
    return randomColors.empty() ? engine::Color::white() : randomColors.front();
}

void RandomManager::hideDiceWaitingScreen() { setShown(diceWaitingScreen, false); }

void RandomManager::displayFinalPainting() {
    // The season's victory painting belongs to the end screen's own component.
    if (onDisplayFinalPainting) onDisplayFinalPainting();
}

// ---------------------------------------------------------------- the rules

RandomManager::TurnSize RandomManager::turnSize(const SeasonsSO::SeasonStruct* season, int randomTurn) {
    if (season && season->numberOfPaintings > 0) {
        // Turns count from 0 and paintings from 1, and the list starts again when it runs out.
        // With 5 paintings, turn 7 gives 7 % 5 + 1 = 3.
        const int number = randomTurn % season->numberOfPaintings + 1;
        // Map sizes are in blocks of five cells: height 2 and width 3 give 10 rows by 15 columns.
        // If no map has this number and a positive size, the default below applies.
        for (const SeasonsSO::PaintingMap& map : season->pMaps)
            if (map.number == number && map.width > 0 && map.height > 0)
                return {map.height * 5, map.width * 5};
    }
    // Turns 0 to 3 are 5 by 5, and from turn 4 on they are 10 by 10.
    return randomTurn < 4 ? TurnSize{5, 5} : TurnSize{10, 10};
}

RandomManager::FirstTurn RandomManager::firstTurn(const SeasonsSO::SeasonStruct* season) {
    const int seconds = Constants_quilmar::DEBUG_QUICK_MADNESS_TURN ? QUICK_FIRST_TURN_SECONDS : FIRST_TURN_SECONDS;
    if (season && season->bonusName == SeasonsSO::snowballs) return {snowballs, 5, seconds};
    return {madPencil, 3, seconds};
}

// ---------------------------------------------------------------- starting turns

void RandomManager::LaunchMadnessLevelFromMainButton() {
    // A saved run that can be resumed comes before a new one, so no ticket is asked for on that
    // path.
    SaveManager* saves = SaveManager::Instance;
    if (saves && saves->IsManessSaveChargeable())
        saves->chargeMadnessSaveButton();
    else
        launchrandomProAfterSeeingPurchase(true);
}

void RandomManager::launchRandomProLevels(bool fromButton) { launchrandomProAfterSeeingPurchase(fromButton); }

// With fromButton true this starts a new run: a ticket is taken, points go to zero and the
// pictures are emptied. With false it plays the run's next turn and leaves all of these alone.
void RandomManager::launchrandomProAfterSeeingPurchase(bool fromButton) {
    // Input is blocked while the launch is set up; each way out of the method has to lift the mask
    // again.
    setInputMask(true);
    PlayerInfo* p = profile();
    if (fromButton) {
        // A missing profile counts as unpaid. The refusal returns before the size, the mode or the
        // screen has changed.
        const bool paid = p && p->UseATicket();
        refreshHeader();
        if (!paid) {
            if (PopupManager* popups = PopupManager::instance()) popups->displayTicketinformation();
            setInputMask(false);
            return;
        }
    }
    const TurnSize size = turnSize(currentSeasonRecord ? &*currentSeasonRecord : nullptr, p ? p->randomTurn : 0);
    // In this pair x holds the rows and y the columns.
    MADNESS_SQUARE_SIZE_x = size.rows;
    MADNESS_SQUARE_SIZE_y = size.columns;
    IsTraining = false;
    setShown(gobackButton, true);
    if (fromButton) {
        // Saved after the ticket was taken and before generation begins.
        DataContext::current().save();
        if (Game* g = level()) g->SetPointsToZero();
        newRunPictures();
    }
    // Must come before the launch: it sets needToGeneratelevel, without which the result is
    // dropped. Called afterwards, it would also bring the waiting screen back when the launch had
    // already returned to the menu for lack of colours.
    showGeneratingScreen();
    LaunchQuilmarMadness();
    setInputMask(false);
}

void RandomManager::launchRandomProTrainingLevel(bool fromButton) {
    // The upper bound is excluded, so the draw is 0 or 1 and each side length has its turn at one
    // of the two values.
    const int side = engineRandom().range(0, 2) == 0 ? 10 : 5;
    MADNESS_SQUARE_SIZE_x = MADNESS_SQUARE_SIZE_y = side;
    IsTraining = true;
    if (fromButton) {
        if (Game* g = level()) g->SetPointsToZero();
        newRunPictures();
    }
    showGeneratingScreen();
    setShown(gobackButton, true);
    LaunchQuilmarMadness();
}

void RandomManager::showGeneratingScreen() {
    setShown(generatingText, true);
    needToGeneratelevel = true;
    if (Game* g = level()) {
        setShown(g->randomProStartButton, false);
        setShown(g->randomProChargingScreenNumbers, true);
        setShown(g->randomProCounter, true);
        if (engine::Label* counter = g->randomProCounterText.get()) counter->text.clear();
        if (g->randomProCounter)
            if (auto* image = g->randomProCounter->getComponent<engine::Image>()) image->color = firstRandomColor();
    }
    if (CatAvatar* cat = CatAvatar::Instance) cat->Disappear();
    setShown(diceWaitingScreen, true);
}

// The two lists describe the same played levels, one entry each, so they are emptied together.
void RandomManager::newRunPictures() {
    if (ScreensManager* s = ScreensManager::instance) {
        s->ListOfTextures.clear();
        s->ListOfTexturesStruct.clear();
    }
}

void RandomManager::catSays(const std::string& key) {
    if (CatAvatar* cat = CatAvatar::Instance) cat->Speak(LanguageManager::getString(key), WRONG_SEED_SECONDS);
}

// ---------------------------------------------------------------- typed level codes

std::optional<RandomManager::TypedLevel> RandomManager::decodeTypedCode(const std::string& typed) {
    std::string code = typed;
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for accented letters.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    // Words are separated by dots and their number is the side of the square: four dots make 5
    // words, a 5 by 5 level that must decode to 25 digits. Ten words must give 100.
    const int words = static_cast<int>(std::count(code.begin(), code.end(), '.')) + 1;
    if (words != 5 && words != 10) return std::nullopt;
    std::optional<std::string> digits = SeedBuilder::TurnSeedIntoLevel(code);
    if (!digits || static_cast<int>(digits->size()) != words * words) return std::nullopt;
    return TypedLevel{std::move(*digits), words};
}

void RandomManager::launchSeed() {
    // Without an input field the code is empty, counts as one word and is refused like any other
    // wrong code.
    std::string code = SeedInputField ? SeedInputField->text() : std::string();
    // decodeTypedCode() lowers its own copy; this one makes the code kept in levelCode lower case
    // too.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    launchMadnessSeed(code);
}

void RandomManager::launchMadnessSeed(const std::string& code) {
    // Everything is checked before the screen changes: a refused code leaves
    // the menu as it was, with the cat (still shown) saying why.
    const std::optional<TypedLevel> typed = decodeTypedCode(code);
    // Stays empty both for a code that cannot be decoded and for a level that dropUnusedColors()
    // rejects, so one test covers both refusals.
    std::optional<Recoloured> recoloured;
    if (typed) recoloured = dropUnusedColors(typed->digits, turnPalette());
    if (!recoloured) {
        engine::Log::warning("level code \"" + code + "\" is not a level that can be played");
        catSays("wrong_seed");
        return;
    }
    // A generation still running would otherwise deliver its level on top of the typed one.
    stopGenerating();
    MADNESS_SQUARE_SIZE_x = MADNESS_SQUARE_SIZE_y = typed->side;
    IsTraining = true;
    if (Game* g = level()) g->SetPointsToZero();
    newRunPictures();
    showGeneratingScreen();
    if (ScreensManager* s = ScreensManager::instance) s->currentPaintingSO = nullptr;
    setShown(gobackButton, false);
    levelCode = code;
    launchGenerated(recoloured->digits, std::move(recoloured->palette), true);
}

// ---------------------------------------------------------------- a random level of the basic gallery

void RandomManager::launchARandomLevel() {
    const LocalInfo* device = DataContext::current().localInfo;
    PaintingsSO* basic = device ? device->basicPaintingSo.get() : nullptr;
    if (!basic || basic->listOfPainting.empty()) {
        engine::Log::error("no basic gallery: no random level to play");
        return;
    }
    const auto& paintings = basic->listOfPainting;
    const PaintingStructClass& painting =
        paintings[static_cast<std::size_t>(engineRandom().range(0, static_cast<int>(paintings.size())))];
    // Drawing an index from an empty list has no valid answer, so this is tested before the draw
    // below.
    if (painting.levelsStruct.empty()) {
        engine::Log::error("painting " + std::to_string(painting.id) + " has no level to play");
        return;
    }
    levelStruct = painting.levelsStruct[static_cast<std::size_t>(
        engineRandom().range(0, static_cast<int>(painting.levelsStruct.size())))];
    if (ScreensManager* s = ScreensManager::instance) {
        // Generated and typed levels set this to null; a gallery level names the gallery it comes
        // from.
        s->currentPaintingSO = basic;
        s->startLevelLaunch(painting, levelStruct, true, false);
    }
}

// ---------------------------------------------------------------- going back

void RandomManager::goBack(bool dontStartNewRandom) {
    // The flag and the generation go first, so a result that arrives late cannot start a level
    // over the menu.
    needToGeneratelevel = false;
    stopGenerating();
    setShown(diceWaitingScreen, false);
    if (Game* g = level(); g && g->randomProCounter && g->randomProCounter->activeSelf())
        g->randomProCounter->setActive(false);
    // Runs before the reset below, while the profile still holds the run's turn and flags.
    if (ScreensManager* s = ScreensManager::instance) s->DisplayMadnessMenu(dontStartNewRandom);
    if (PlayerInfo* p = profile()) {
        p->isRandomPro = false;
        p->isRandomProTraining = false;
        p->randomTurn = 0;
    }
    if (Game* g = level()) g->SetPointsToZero();
    // Saved after the reset, so the stored profile is no longer inside a run.
    DataContext::current().save();
    refreshHeader();
    newRunPictures();
}

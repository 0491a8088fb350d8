// The statistics and achievements widgets on their own: the figures for
// three players, the achievement rows, the reward repair, the completion
// bar and a leaderboard row's score.
#include <gtest/gtest.h>

#include <memory>

#include "data/CustomisationSO.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "platform/core/Scene.h"
#include "platform/services/GameServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "online/AchievementManager.h"
#include "screens/ProgressionSlider.h"
#include "screens/StatScreen.h"
#include "screens/achievElem.h"
#include "screens/scoreElement.h"
#include "support/RecordingDataContext.h"
#include "support/TempFolder.h"


namespace {

using Item = CustomisationSO::CommonItemClass;

// Builds one catalogue entry. An item counts as owned only when the player's level reaches its
// level argument, so tests choose that number with care.
Item item(const char* name, Constants_quilmar::ITEM_TYPE type, int id, int price, int level,
          Constants_quilmar::RARITY rarity = Constants_quilmar::COMMON) {
    Item made;
    made.name = name;
    made.type = type;
    made.id = id;
    made.price = price;
    made.levelUnlocked = level;
    made.rarity = rarity;
    return made;
}

// Eight items of the five counted kinds, and a pair of glasses that never counts.
CustomisationSO smallCatalogue() {
    // The prices of the eight counted items add up to 1020: cats 400, hats 110, collar 20, box 40
    // and themes 450. The glasses cost 999, so counting them by mistake would show at once.
    CustomisationSO catalogue;
    Constants_quilmar::ITEM_TYPE cat = Constants_quilmar::Cats;
    for (const Item& each : {item("cat_a", cat, 1, 100, 0, Constants_quilmar::EPIC), item("cat_b", cat, 2, 300, 10)}) {
        CustomisationSO::CatClass c;
        // The cat list holds CatClass, which extends the common item. Assigning through the base
        // reference fills the shared part and leaves the cat's own fields at their defaults.
        static_cast<Item&>(c) = each;
        catalogue.listOfCats.push_back(c);
    }
    catalogue.listOfHats = {item("hat_a", Constants_quilmar::Hats, 1, 50, 0, Constants_quilmar::EPIC),
                            item("hat_b", Constants_quilmar::Hats, 2, 60, 0)};
    catalogue.listOfCollars = {item("collar_a", Constants_quilmar::Collars, 1, 20, 0)};
    catalogue.listOfBoxes = {item("box_a", Constants_quilmar::Boxes, 1, 40, 0)};
    catalogue.listOfThemes = {item("theme_a", Constants_quilmar::Themes, 1, 200, 0),
                              item("theme_b", Constants_quilmar::Themes, 2, 250, 5, Constants_quilmar::EPIC)};
    catalogue.listOfGlasses = {item("glasses_a", Constants_quilmar::Glasses, 1, 999, 0)};
    return catalogue;
}

// A StatScreen with its labels, slider and detail panels built by hand. The scene is declared
// after the data it reads, so it is destroyed before the catalogue, profile and settings.
struct StatScene {
    RecordingDataContext data;
    CustomisationSO catalogue = smallCatalogue();
    PlayerInfo profile;
    LocalInfo settings;
    engine::Scene scene;
    StatScreen* stats = nullptr;

    StatScene() {
        data.context.catalogue = &catalogue;
        data.context.profile = &profile;
        data.context.localInfo = &settings;
        engine::GameObject& object = scene.createObject("Stats");
        stats = &object.addComponent<StatScreen>();
        // Walks over the addresses of the label members, so that each pointer can be filled in
        // place with a new label.
        for (auto* label : {&stats->nbAchievementCompleted, &stats->totalItemsOwned, &stats->coinsCollected,
                            &stats->FishsCollected, &stats->tileCoins, &stats->magicTiles, &stats->collectionValue,
                            &stats->week_number})
            *label = &scene.createObject("Label", &object).addComponent<engine::Label>();
        stats->AchievementSlider = &scene.createObject("Slider", &object).addComponent<engine::Slider>();
        // One panel for each counted kind, with a label for the epic items and one for all of
        // them.
        for (auto& detail : stats->itemDetails) {
            engine::GameObject& panel = scene.createObject("Detail", &object);
            detail = &panel.addComponent<DetailedStatPanel>();
            detail->epic = &scene.createObject("Epic", &panel).addComponent<engine::Label>();
            detail->total = &scene.createObject("Total", &panel).addComponent<engine::Label>();
        }
    }
    // The name must be in smallCatalogue, because the lookup result is dereferenced directly.
    void unlock(const char* name) { profile.Unlock(*catalogue.getItem(name)); }
};

}  // namespace

TEST(StatScreen, FiguresForANewAMidGameAndACompletePlayer) {
    struct Case {
        const char* player;
        std::vector<const char*> unlocked;
        int level;
        int achievementsDone;
        const char* items;
        const char* value;
        const char* achievements;
        std::vector<std::string> details;  // epic then all, cats to themes
    };
    // Mid-game in numbers: cat_a, cat_b and hat_a are worth 100 + 300 + 50 = 450. At level 3 only
    // cat_a and hat_a count as owned, since cat_b needs level 10, so the items read 2/8 and the
    // cats 1/2. The unlocked glasses change no figure. Collars and boxes have no epic item, hence
    // 0/0.
    const std::vector<Case> cases = {
        {"new", {}, 1, 0, "0/8", "0", "0/20", {"0/1 0/2", "0/1 0/2", "0/0 0/1", "0/0 0/1", "0/1 0/2"}},
        // cat_b is above level 3: in the collection's value, not among the items owned.
        {"mid-game", {"cat_a", "cat_b", "hat_a", "glasses_a"}, 3, 7, "2/8", "450", "7/20",
         {"1/1 1/2", "1/1 1/2", "0/0 0/1", "0/0 0/1", "0/1 0/2"}},
        {"everything",
         {"cat_a", "cat_b", "hat_a", "hat_b", "collar_a", "box_a", "theme_a", "theme_b", "glasses_a"},
         40, 20, "8/8", "1020", "20/20", {"1/1 2/2", "1/1 2/2", "0/0 1/1", "0/0 1/1", "1/1 2/2"}},
    };
    for (const Case& c : cases) {
        StatScene s;
        for (const char* name : c.unlocked) s.unlock(name);
        s.profile.level = c.level;
        // An achievement is complete when its current value reaches its threshold, so this
        // finishes the first achievementsDone of the twenty.
        for (int id = 0; id < c.achievementsDone; ++id)
            s.profile.achievementsArray[static_cast<std::size_t>(id)].currentValue =
                s.profile.achievementsArray[static_cast<std::size_t>(id)].thresholdValue;
        // Four different numbers, so a label fed from the wrong field is noticed. The names cross
        // here: coinsEarnedSinceBegining goes to the coinsCollected label, while the profile's
        // coinsCollected goes to tileCoins.
        s.profile.coinsEarnedSinceBegining = 1234;
        s.profile.coinsCollected = 56;
        s.profile.goldenTilesHit = 7;
        s.profile.eatenFish = 8;
        s.stats->Init();
        EXPECT_EQ(s.stats->totalItemsOwned->text, c.items) << c.player;
        EXPECT_EQ(s.stats->collectionValue->text, c.value) << c.player;
        EXPECT_EQ(s.stats->nbAchievementCompleted->text, c.achievements) << c.player;
        EXPECT_EQ(s.stats->AchievementSlider->maxValue(), 20) << c.player;
        EXPECT_EQ(s.stats->AchievementSlider->value(), c.achievementsDone) << c.player;
        EXPECT_EQ(s.stats->coinsCollected->text, "1234");
        EXPECT_EQ(s.stats->tileCoins->text, "56");
        EXPECT_EQ(s.stats->magicTiles->text, "7");
        EXPECT_EQ(s.stats->FishsCollected->text, "8");
        // The panels for each kind are compared after this call, which reports the owned items as
        // epic and total.
        s.stats->detailOfItemOwned();
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(s.stats->itemDetails[k]->epic->text + " " + s.stats->itemDetails[k]->total->text,
                      c.details[k])
                << c.player << " kind " << k;
    }
}

TEST(StatScreen, CompleteAchievementsAreReportedAgainToTheSignedInPlatform) {
    StatScene s;
    TempFolder folder;
    engine::GameServices services(folder.path());
    // Signing in comes before Init, because Init is what sends the reports and they go to the
    // signed-in player.
    ASSERT_TRUE(services.signIn("Mia"));
    s.data.context.gameServices = &services;
    for (int id : {1, 4, 9})
        s.profile.achievementsArray[static_cast<std::size_t>(id)].currentValue =
            s.profile.achievementsArray[static_cast<std::size_t>(id)].thresholdValue;
    s.stats->Init();
    const auto& ids = AchievementManager::instance().achievements_googleplaygames_id;
    // The platform ids are indexed by achievement id. An achievement that was never reported has
    // no progress value, and value_or turns that into 0, so the loop also proves that nothing
    // unfinished was sent.
    for (int id = 0; id < AchievementManager::PLATFORM_ACHIEVEMENTS; ++id) {
        const bool done = id == 1 || id == 4 || id == 9;
        EXPECT_EQ(services.achievementProgress(ids[static_cast<std::size_t>(id)]).value_or(0), done ? 100 : 0)
            << "achievement " << id;
    }
}

TEST(StatScreen, LastWeekIsTheWeekBeforeOrTheStoredOneInWeekOneAndNoneWhileTheWeekIsUnknown) {
    struct Case {
        int current, stored, expected;
        const char* shown;
    };
    // Week 10 gives 9 by subtraction. In week 1 the stored week wins, 51 here, and 52 is used when
    // nothing is stored. Current week 0 means unknown: the result is -1 and the label stays empty,
    // even with 51 stored.
    for (const Case& c : {Case{10, 0, 9, "week 9"}, Case{1, 51, 51, "week 51"}, Case{1, 0, 52, "week 52"},
                          Case{0, 0, -1, ""}, Case{0, 51, -1, ""}}) {
        StatScene s;
        // The current week lives in the settings and the stored one in the profile.
        // previousWeekNumber is handed only the profile, so the settings must already be in the
        // context.
        s.settings.currentBrimselWeek = c.current;
        s.profile.previousWeek = c.stored;
        s.stats->Init();
        EXPECT_EQ(StatScreen::previousWeekNumber(s.profile), c.expected) << c.current << ", " << c.stored;
        EXPECT_EQ(s.stats->week_number->text, c.shown) << c.current << ", " << c.stored;
    }
}

// The reward list is not in id order: the repair reads each record's own
// achievement id, never its position in the list.
TEST(StatScreen, TheRewardRepairMatchesEachRewardByItsAchievementIdOnceAScreen) {
    StatScene s;
    auto reward = [](int achievement, const char* name) {
        ConstantsDataSO::AchievementReward r;
        // In a reward record, name holds the achievement's id, and rewardName the item it gives.
        r.name = achievement;
        r.rewardName = name;
        return r;
    };
    // List positions and ids differ on purpose: position 0 belongs to achievement 5, 1 to 0, 2 to
    // 7 and 3 to 2. With achievement 1 opened, a lookup by position would reach theme_b and unlock
    // it wrongly.
    s.data.constants.achievementRewards = {reward(5, "hat_b"), reward(0, "theme_b"), reward(7, ""),
                                           reward(2, "cat_a")};
    s.profile.achievementsArray[5].giftWasOpened = true;  // its hat went missing
    s.profile.achievementsArray[7].giftWasOpened = true;  // no item: nothing to repair
    s.profile.achievementsArray[1].giftWasOpened = true;  // position 1 of the list, not its id
    s.stats->Init();
    EXPECT_TRUE(s.profile.IsTheItemUnlocked(s.catalogue.getItem("hat_b")));
    // Achievement 0, the owner of theme_b, was never opened, and neither was achievement 2, the
    // owner of cat_a, at this point.
    EXPECT_FALSE(s.profile.IsTheItemUnlocked(s.catalogue.getItem("theme_b")));
    EXPECT_FALSE(s.profile.IsTheItemUnlocked(s.catalogue.getItem("cat_a")));
    EXPECT_EQ(s.data.saves, 0) << "the repair saves nothing";

    // Now cat_a would qualify for the repair, but this screen has already been filled once, so the
    // second Init leaves it locked.
    s.profile.achievementsArray[2].giftWasOpened = true;
    s.stats->Init();
    EXPECT_FALSE(s.profile.IsTheItemUnlocked(s.catalogue.getItem("cat_a"))) << "only at the first fill";
}

namespace {

// Holds what achievement rows need. Rows belong to the scene, so the references returned by row()
// are valid only as long as this object lives.
struct RowScene {
    RecordingDataContext data;
    PlayerInfo profile;
    engine::Scene scene;
    RowScene() { data.context.profile = &profile; }

    achievElem& row() {
        engine::GameObject& object = scene.createObject("Row");
        // The row is built inactive and shown only at the end, so its components wake with all
        // their links set. It can be called again for a second row in the same scene.
        object.setActive(false);
        auto& elem = object.addComponent<achievElem>();
        elem.poucentage = &scene.createObject("Percentage", &object).addComponent<engine::Label>();
        elem.achievName = &scene.createObject("Name", &object).addComponent<engine::Label>();
        elem.achievDescription = &scene.createObject("Description", &object).addComponent<engine::Label>();
        elem.achievIcon = &scene.createObject("Icon", &object).addComponent<engine::Image>();
        elem.validated = &scene.createObject("Validated", &object);
        elem.validated->setActive(false);
        engine::GameObject& bar = scene.createObject("Bar", &object);
        // The slider goes on the bar's object before the progress component, which finds it there
        // by itself: nothing here assigns progBar's slider.
        bar.addComponent<engine::Slider>();
        elem.progBar = &bar.addComponent<AchievementProgressionBar>();
        elem.chestButton = &scene.createObject("Chest", &object).addComponent<engine::Button>();
        object.setActive(true);
        return elem;
    }
};

}  // namespace

TEST(achievElem, AnUnfinishedRowShowsItsPercentageWithTwoDecimalsAndNoChest) {
    struct Case {
        int current, threshold;
        const char* shown;
    };
    // 199 of 200 is the case near the top: it must read 99.50% and still count as unfinished. 1 of
    // 3 checks the cut to two decimals.
    for (const Case& c : {Case{3, 8, "37.50%"}, Case{199, 200, "99.50%"}, Case{1, 3, "33.33%"}, Case{0, 5, "0.00%"}}) {
        RowScene s;
        achievElem& row = s.row();
        // The record takes the threshold before the current value, the reverse of the order in
        // Case.
        row.init(Achievements(6, c.threshold, c.current, false), 6);
        EXPECT_EQ(row.poucentage->text, c.shown);
        // The bar gets the unrounded share, 33.333 for 1 of 3, while the label shows 33.33%.
        EXPECT_NEAR(row.progBar->slider->value(), 100.0f * c.current / c.threshold, 1e-3);
        EXPECT_EQ(row.progBar->slider->maxValue(), 100);
        EXPECT_FALSE(row.chestButton->gameObject().activeSelf()) << c.shown << ": no reward to open yet";
        // The text keys count from 1, so id 6 uses the keys ending in 7.
        EXPECT_EQ(row.achievName->text, "Achievements_title_7");
        EXPECT_EQ(row.achievDescription->text, "Achievements_description_7");
    }
}

TEST(achievElem, ACompleteRowShowsItsIconAndItsChestUntilTheRewardIsOpenedAndSaved) {
    RowScene s;
    s.profile.achievementsArray[3].currentValue = s.profile.achievementsArray[3].thresholdValue;
    achievElem& row = s.row();
    row.init(s.profile.achievementsArray[3], 3);
    EXPECT_FALSE(row.poucentage->gameObject().activeSelf());
    EXPECT_FALSE(row.progBar->gameObject().activeSelf());
    // The icons are shared by all rows and indexed by achievement id.
    EXPECT_EQ(row.achievIcon->sprite, achievElem::sprites[3]);
    EXPECT_EQ(row.achievIcon->color, engine::Color::white());
    ASSERT_TRUE(row.chestButton->gameObject().activeSelf());
    EXPECT_FALSE(row.validated->activeSelf());

    // One click has to do everything: mark the gift as opened in the profile, save once, show the
    // chest, and swap the chest button for the validated mark.
    row.chestButton->onClick.invoke();  // no reward item: a chest of type 0
    EXPECT_TRUE(s.profile.achievementsArray[3].giftWasOpened);
    EXPECT_EQ(s.data.saves, 1);
    ASSERT_EQ(s.data.chestsShown.size(), 1u);
    EXPECT_EQ(s.data.chestsShown[0].type, 0);
    EXPECT_FALSE(row.chestButton->gameObject().activeSelf());
    EXPECT_TRUE(row.validated->activeSelf());

    // A fresh row made from the same profile record shows that the opened state comes from the
    // stored flag, not from the row that was clicked.
    achievElem& rebuilt = s.row();
    rebuilt.init(s.profile.achievementsArray[3], 3);
    EXPECT_TRUE(rebuilt.validated->activeSelf());
    EXPECT_FALSE(rebuilt.chestButton->gameObject().activeSelf());
}

// The maximum is set before the value: a done count above the bar's older
// maximum is shown whole.
TEST(ProgressionSlider, ADoneCountAboveTheOldMaximumIsShownOverTheNewTotal) {
    RecordingDataContext data;
    LocalInfo settings;
    data.context.localInfo = &settings;
    auto fresco = std::make_shared<PaintingsSO>();
    fresco->listOfPainting.resize(8);
    fresco->numberOfPaintingDone = 6;
    settings.frescoPaintingSo = fresco;
    engine::Scene scene;
    engine::GameObject& object = scene.createObject("Bar");
    object.setActive(false);
    auto& slider = object.addComponent<engine::Slider>();
    // The older maximum. If the value were set first, 6 would be limited to 2 and the bar would
    // read 2 of 8.
    slider.setMaxValue(2);
    auto& bar = object.addComponent<ProgressionSlider>();
    // The group selects which paintings are counted, so it is set before the object is shown and
    // the bar fills itself.
    bar.m_paintingGroup = Constants_quilmar::FRESCO_PAINTING;
    object.setActive(true);
    EXPECT_EQ(slider.maxValue(), 8);
    EXPECT_EQ(slider.value(), 6);
    // Compares addresses: the bar must use the very object held in the settings, not a copy.
    EXPECT_EQ(bar.paintingSo, fresco.get());
}

TEST(scoreElement, WeeklyScoresAreMinutesAndSecondsAndMadnessScoresArePoints) {
    // 75 seconds are 1 minute and 15 seconds. With true the number is printed as plain points.
    EXPECT_EQ(scoreElement::scoreText(75, false), "01:15");
    EXPECT_EQ(scoreElement::scoreText(1200, true), "1200");
    // Fractions of a second are cut off, not rounded: 59.9 stays 00:59 and does not become 01:00.
    EXPECT_EQ(scoreElement::scoreText(59.9, false), "00:59");
}

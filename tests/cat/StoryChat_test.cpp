// The story chat's arithmetic: the steps' texts and their bubbles, the count
// of chat elements before a step, the chat's height and the talk cells'
// width at both screen shapes, and the solved picture of an answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cat/ChatCell_Talk.h"
#include "cat/SimpleStory.h"
#include "cat/StoryPaintingLauncher.h"
#include "cat/StorySubObject_PaintingWithValidation.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PaintingStructClass.h"
#include "data/PaintingsSO.h"
#include "data/TextDataSO.h"
#include "platform/core/Scene.h"
#include "platform/texture/Sprite.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Image.h"

namespace {

// One text for all six languages, so the expected strings hold whichever is selected.
LanguageStructClass row(const std::string& key, const std::string& text) { return {key, text, text, text, text, text, text}; }

// A story whose texts give 3, 2, 0 and 1 bubbles to steps 0 to 3 and 2 to the outro.
struct StoryTexts {
    // Members are destroyed from the last to the first, so the scene and its story go while the
    // settings and the context they use still exist. Keep the scene declared after them.
    DataContext context;
    DataContext::Scope scope{context};
    LocalInfo settings;
    engine::Scene scene;
    // A reference to a component the scene owns, valid as long as this fixture.
    SimpleStory& story = scene.createObject("Story").addComponent<SimpleStory>();

    StoryTexts() {
        auto table = std::make_shared<TextDataSO>();
        // The stars are placed to produce empty parts in different spots: doubled in speech 1,
        // nothing but stars in speech 2, leading and trailing in the outro.
        table->listOfLanguageStruct = {row("Milo_hello", "Hi!*I'm Milo"),
                                       row("Milo_yarn_inquiry", "Can you help?"),
                                       row("Milo_yarn_level_speech_1", "A**B"),
                                       row("Milo_yarn_level_speech_2", "***"),
                                       row("Milo_yarn_level_speech_3", "C"),
                                       row("Milo_yarn_level_Outro", "*Thanks*bye*")};
        // The table is reached through the context's localInfo, so both links must be set before a
        // dialogue text is asked for.
        settings.textStoryDataBaseSO = table;
        context.localInfo = &settings;
        story.currentStoryData.CatName = "Milo";
        story.currentStoryData.textDB_radical = "Milo_yarn";
    }
};

}  // namespace

// Step 0 joins the greeting and the inquiry with a star, steps 1 to 3 use the numbered speeches
// and step 4 the outro. A step past the outro gives an empty text and no bubbles. The raw text
// keeps its stars; splitting is what drops the empty parts.
TEST(StoryChat, StepTextsComeFromTheirKeysAndSplitIntoNonEmptyParts) {
    StoryTexts t;
    const struct {
        int step;
        std::string text;
        std::vector<std::string> bubbles;
    } steps[] = {
        {0, "Hi!*I'm Milo*Can you help?", {"Hi!", "I'm Milo", "Can you help?"}},
        {1, "A**B", {"A", "B"}},
        {2, "***", {}},
        {3, "C", {"C"}},
        {4, "*Thanks*bye*", {"Thanks", "bye"}},
        {5, "", {}},
    };
    for (const auto& s : steps) {
        const std::string text = t.story.getDialogueStringCorrespondingToStringIndex(s.step);
        EXPECT_EQ(text, s.text) << "step " << s.step;
        EXPECT_EQ(SimpleStory::splitParts(text), s.bubbles) << "step " << s.step;
        EXPECT_EQ(SimpleStory::NumberOfElementsInSplit(text), static_cast<int>(s.bubbles.size())) << "step " << s.step;
    }
    // A key the table lacks shows as itself, one bubble.
    t.story.currentStoryData.textDB_radical = "Other";
    // The key is the radical followed by "_level_speech_1", so a missing translation stays
    // readable in the chat.
    EXPECT_EQ(t.story.getDialogueStringCorrespondingToStringIndex(1), "Other_level_speech_1");
    // Empty text counts as no part at all, not as one empty part.
    EXPECT_EQ(SimpleStory::NumberOfElementsInSplit(""), 0);
}

TEST(StoryChat, ElementsBeforeAStepCountEachDoneStepsBubblesAndItsAnswer) {
    StoryTexts t;
    // The sums run 3 + 1 = 4, then 4 + 2 + 1 = 7, then 7 + 0 + 1 = 8, then 8 + 1 + 1 = 10. Step 2
    // has no bubbles but still adds its answer. A negative step gives 0.
    const int expected[][2] = {{-1, 0}, {0, 0}, {1, 4}, {2, 7}, {3, 8}, {4, 10}};
    for (const auto& [n, elements] : expected) EXPECT_EQ(t.story.getElaborateSiblingIndex(n), elements) << "S(" << n << ")";
}

// The height is 360 per element, plus 400 while fewer than four steps are done, and at least the
// whole part of 0.8 times the screen's height. With 3 elements and 3 steps done on a 1080 screen
// that is 1080 + 400 = 1480, above the minimum of 864.
TEST(StoryChat, ChatHeightAndTalkWidthFollowTheScreen) {
    const struct {
        int elements, n, screenHeight;
        float height;
    } heights[] = {
        {0, 0, 1920, 1536},   // 400 raised to 0.8 x the screen
        {10, 2, 1920, 4000},  // 10 x 360 + 400 for the talk still to come
        {10, 4, 1920, 3600},  // all done: no talk to come
        {3, 3, 1080, 1480},
        {2, 4, 1001, 800},    // 720 raised to the whole part of 800.8
    };
    for (const auto& h : heights)
        EXPECT_FLOAT_EQ(SimpleStory::contentHeight(h.elements, h.n, h.screenHeight), h.height)
            << h.elements << " elements, " << h.n << " done";

    // Narrow screens give the cell 0.7 of their width, wide ones 0.55: 1080 x 0.7 = 756 and 1920 x
    // 0.55 = 1056. The pair 650 and 660 over 1000 brackets the switch, 455 against 363, so it lies
    // between the ratios 0.65 and 0.66. A height of 0 takes the narrow share, 800 x 0.7 = 560.
    const struct {
        int width, height;
        float cellWidth;
    } shapes[] = {{1080, 1920, 756}, {1920, 1080, 1056}, {650, 1000, 455}, {660, 1000, 363}, {800, 0, 560}};
    for (const auto& s : shapes) {
        EXPECT_FLOAT_EQ(ChatCell_Talk::cellSize(s.width, s.height).x, s.cellWidth) << s.width << "x" << s.height;
        EXPECT_FLOAT_EQ(ChatCell_Talk::cellSize(s.width, s.height).y, 350);
    }
}

// Slots run row by row from the top, while a texture's y counts from the bottom. Slot 0 therefore
// lands at (0, 14), slot 9 at (9, 14), slot 19 at (9, 13) and slot 140 at (0, 0).
TEST(StoryChat, TheSolvedPictureHasOnePixelPerCellWithTheTopRowOnTop) {
    engine::Scene scene;
    engine::GameObject& object = scene.createObject("Button");
    auto& button = object.addComponent<StorySubObject_PaintingWithValidation>();
    button.RevealPaintingImage = &scene.createObject("Reveal", &object).addComponent<engine::Image>();

    LevelStructClass level;
    // The level stores no row count; it follows from the slots: 9 + 1 + 140 = 150, over 10
    // columns, makes 15 rows. Each slot digit is an index into colors.
    level.numberOfColumns = 10;
    level.colors = {engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1), engine::Color(0, 0, 1, 1)};
    // 15 rows: the top one red but its last cell blue, every other row green.
    level.slots = std::string(9, '0') + "2" + std::string(140, '1');
    PaintingStructClass painting;
    painting.id = 3;
    painting.levelsStruct = {level};
    ASSERT_TRUE(button.drawTexture(painting, level));
    const auto& sprite = button.RevealPaintingImage->sprite;
    ASSERT_TRUE(sprite);
    const engine::Texture2D& picture = *sprite->texture();
    EXPECT_EQ(picture.width(), 10);
    EXPECT_EQ(picture.height(), 15);
    // Point filtering keeps the cells sharp when so small a picture is stretched; a smoothing
    // filter would blend neighbours.
    EXPECT_EQ(picture.filterMode, engine::FilterMode::Point);
    EXPECT_EQ(picture.getPixel(0, 14), level.colors[0]) << "the top row is at the top";
    EXPECT_EQ(picture.getPixel(9, 14), level.colors[2]);
    EXPECT_EQ(picture.getPixel(0, 0), level.colors[1]);
    EXPECT_EQ(picture.getPixel(9, 13), level.colors[1]);
    EXPECT_TRUE(button.RevealPaintingImage->preserveAspect);

    // Levels that cannot be drawn leave the picture as it was.
    LevelStructClass noColumns = level;
    // With no columns, the slots cannot be divided into rows.
    noColumns.numberOfColumns = 0;
    LevelStructClass outsidePalette = level;
    // The palette has three colours, indices 0 to 2, so a single slot naming index 7 is enough for
    // the whole level to be refused.
    outsidePalette.slots[20] = '7';
    for (const LevelStructClass* bad : {&noColumns, &outsidePalette}) {
        EXPECT_FALSE(button.drawTexture(painting, *bad));
        EXPECT_EQ(button.RevealPaintingImage->sprite, sprite);
    }
}

TEST(StoryChat, APaintingButtonStartsItsLevelThroughTheHandlerUntilItIsSolved) {
    // Takes the place of the handler that would start a level, and notes the database and index it
    // was given.
    struct RecordingLauncher : StoryPaintingLauncher {
        std::vector<std::pair<PaintingsSO*, int>> launched;
        void LaunchPaintingGame(PaintingsSO* database, int index) override { launched.emplace_back(database, index); }
    } launcher;
    DataContext context;
    DataContext::Scope scope{context};
    LocalInfo settings;
    // Three separate databases, empty but with distinct addresses, so comparing pointers tells
    // which one the button chose.
    settings.storyPaintingSo = std::make_shared<PaintingsSO>();
    settings.frescoPaintingSo = std::make_shared<PaintingsSO>();
    settings.yearsPaintingSo = std::make_shared<PaintingsSO>();
    context.localInfo = &settings;
    engine::Scene scene;
    auto& button = scene.createObject("Button").addComponent<StorySubObject_PaintingWithValidation>();
    button.handler = &launcher;

    // The last row casts 9, which none of the other rows uses, to show that an unknown group falls
    // back to the years database.
    const struct {
        Constants_quilmar::PAINTING_GROUP group;
        PaintingsSO* database;
    } groups[] = {{Constants_quilmar::STORY_PAINTING, settings.storyPaintingSo.get()},
                  {Constants_quilmar::FRESCO_PAINTING, settings.frescoPaintingSo.get()},
                  {Constants_quilmar::YEARS_PAINTING, settings.yearsPaintingSo.get()},
                  {static_cast<Constants_quilmar::PAINTING_GROUP>(9), settings.yearsPaintingSo.get()}};
    for (const auto& g : groups) {
        // Emptied each round, so the comparison below also proves that one press launches exactly
        // once.
        launcher.launched.clear();
        button.PaintingGroup = g.group;
        button.PaintingIndex = 2;
        button.LaunchPaintingGame();
        EXPECT_EQ(launcher.launched, (std::vector<std::pair<PaintingsSO*, int>>{{g.database, 2}})) << "group " << g.group;
    }
    launcher.launched.clear();
    // The group and index stay as the last round left them; isDone is the one thing changed, so it
    // alone stops the launch.
    button.isDone = true;
    button.LaunchPaintingGame();
    EXPECT_TRUE(launcher.launched.empty()) << "a solved painting is not played again";
}

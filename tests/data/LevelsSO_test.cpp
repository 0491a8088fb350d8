/*
 * Checks that FillData turns a level document into a level or a reason for refusing it. The number
 * of line and column elements gives the board's size, and each colour lists the cells it covers;
 * the result holds one digit per cell, the position of that cell's colour. A refusal is returned
 * in the result and logged once, whereas the server's error text gives a valid but empty level.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/LevelsSO.h"
#include "platform/core/Log.h"
#include "platform/formats/XmlDocument.h"

namespace {

std::string repeat(const std::string& element, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += element;
    return text;
}

// A level document as the server writes it.
std::string document(int lines, int columns, const std::string& colours,
                     const std::string& background = R"(<backgroundColor r="0.2" g="0.4" b="0.6"/>)") {
    // The size is not written as a number anywhere: ten line and five column elements make a board
    // of 50 cells. The text in the slots element must have no effect, since the cells come from
    // the colours.
    return R"(<?xml version="1.0"?><level>)" + background + colours + repeat("<line/>", lines) +
           repeat("<column/>", columns) + "<slots>ignored</slots></level>";
}

}  // namespace

TEST(LevelDocument, CellsTakeThePositionOfTheColoursThatListThem) {
    const std::string text = document(10, 5,
                                      R"(<colors r="1" g="0" b="0">0, 1,2</colors>)"
                                      R"(<colors r="0" g="0.5" b="1">3</colors>)"
                                      R"(<colors r="0" g="0" b="0"></colors>)");
    // The last argument tells the reader to skip one leading character, here the blank put in
    // front of the document.
    LevelsSO::Result read = LevelsSO::FillData(" " + text, 17, true);
    ASSERT_TRUE(read.ok()) << read.error;
    const LevelStructClass& level = read.level;
    EXPECT_EQ(level.id, 17);
    EXPECT_EQ(level.numberOfColumns, 5);
    // Cells 0 to 2 belong to colour 0 and cell 3 to colour 1, hence "0001". The other 46 cells are
    // listed nowhere and get 0 too, so an unlisted cell looks the same as one of the first colour.
    EXPECT_EQ(level.slots, "0001" + std::string(46, '0'));
    ASSERT_EQ(level.colors.size(), 3u) << "a colour no cell uses is still in the palette";
    EXPECT_EQ(level.colors[1], engine::Color(0, 0.5f, 1, 1));
    EXPECT_EQ(level.backgroundColor, engine::Color(0.2f, 0.4f, 0.6f, 1));

    // Without the skip flag the blank in front is part of the text, and XML allows it.
    EXPECT_TRUE(LevelsSO::FillData(text, 1, false).ok());
}

TEST(LevelDocument, ColoursStartWhiteAndTakeTheAttributesPresent) {
    LevelsSO::Result read = LevelsSO::FillData(document(5, 5, R"(<colors g="0.25">4,24</colors>)",
                                                        R"(<backgroundColor r="0.5" a="0"/>)"),
                                               1, false);
    ASSERT_TRUE(read.ok()) << read.error;
    // Only r is taken from the element: g and b keep the 1 of white, and the a="0" is ignored, so
    // the background stays opaque.
    EXPECT_EQ(read.level.backgroundColor, engine::Color(0.5f, 1, 1, 1));
    EXPECT_EQ(read.level.colors[0], engine::Color(1, 0.25f, 1, 1));
    EXPECT_EQ(LevelsSO::getColor(nullptr), engine::Color::white());

    // The first colour lists cell 1 and the second lists cell 0, so the slots begin with '1'. The
    // digit is the colour's position, not the number in its list.
    read = LevelsSO::FillData(document(5, 5, "<colors>1</colors><colors>0</colors>", ""), 1, false);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.level.backgroundColor, engine::Color::white()) << "no background element";
    EXPECT_EQ(read.level.slots, "1" + std::string(24, '0'));
}

TEST(LevelDocument, TheServersErrorAnswerIsAnEmptyLevel) {
    for (const char* answer : {" Error: no gallery 99", " Error", "\nError\n"}) {
        SCOPED_TRACE(answer);
        LevelsSO::Result read = LevelsSO::FillData(answer, 5, true);
        // An error answer counts as success, so a caller has to check for empty slots before it
        // uses the level.
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.level.id, 5);
        EXPECT_TRUE(read.level.slots.empty());
        EXPECT_TRUE(read.level.colors.empty());
        EXPECT_EQ(read.level.numberOfColumns, 0);
        EXPECT_EQ(read.level.backgroundColor, engine::Color::white());
    }
}

TEST(LevelDocument, ADocumentThatMerelyHoldsTheWordErrorIsRead) {
    // Neither a level named after it nor a broken document passes as the empty answer.
    const std::string named = document(5, 5, "<colors>0</colors><colors>1,2</colors>") + "<!-- Error -->";
    LevelsSO::Result read = LevelsSO::FillData(named, 4, false);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.level.slots, "01100" + std::string(20, '0'));

    engine::LogCapture log;
    EXPECT_FALSE(LevelsSO::FillData("<level>Error", 4, false).ok());
    // This text begins with the word, as the server's answer does, but goes on with markup, so it
    // is refused instead of passing as an empty level.
    EXPECT_FALSE(LevelsSO::FillData("Error<level/>", 4, false).ok());
}

TEST(LevelDocument, BrokenDocumentsAreRejectedAndLogged) {
    // Two valid colours for the cases whose defect lies elsewhere, so that only the named defect
    // can cause the refusal.
    const std::string two = "<colors>0</colors><colors>1</colors>";
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // The limits are tested right at their edge: cells of a 5 x 5 board run from 0 to 24, so 25 is
    // the first outside, and 16 is the first side past 15. The cut at 60 characters falls inside
    // the background element. The oversized document is padded with a comment, so nothing but its
    // length is wrong.
    const Case cases[] = {
        {"truncated", document(5, 5, two).substr(0, 60), "not well-formed"},
        {"five colours", document(5, 5, two + two + "<colors>2</colors>"), "5 colours"},
        {"no columns", document(5, 0, two), "no cells"},
        {"no lines", document(0, 5, two), "no cells"},
        {"no colours", document(5, 5, ""), "no colours"},
        {"a cell past the board", document(5, 5, "<colors>25</colors>"), "outside"},
        {"a negative cell", document(5, 5, "<colors>-1</colors>"), "outside"},
        {"a cell that is no number", document(5, 5, "<colors>3,x</colors>"), "not a number"},
        {"a colour that is no number", document(5, 5, R"(<colors r="red">1</colors>)"), "not a number"},
        {"a background that is no number", document(5, 5, two, R"(<backgroundColor g="0,5"/>)"), "not a number"},
        // Sides past the board's are refused before any cell is made.
        {"sixteen columns", document(5, 16, two), "at most 15"},
        {"sixteen lines", document(16, 5, two), "at most 15"},
        {"a board of 3000 x 3000", document(3000, 3000, two), "at most 15"},
        {"a document past the size limit", document(5, 5, two + "<!--" + std::string(70000, 'x') + "-->"),
         "bytes, at most"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case makes the count below belong to this document alone: one
        // refusal logs exactly one error.
        engine::LogCapture log;
        LevelsSO::Result read = LevelsSO::FillData(c.text, 3, false);
        EXPECT_FALSE(read.ok());
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
        EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    }
}

/*
 * Follows a text from its key to what the player reads: the language is chosen from the system's
 * name, the text is looked up with English and then the key as fallbacks, and the tables are
 * rebuilt from rows. LanguageManager reaches its tables through the LocalInfo in the data context,
 * but the current language lives in a shared instance, so the fixture supplies the first and
 * restores the second. The last test covers the typed readers that turn a row's cells into
 * numbers, flags and lists.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/LanguageManager.h"
#include "data/LocalInfo.h"
#include "data/TextDataSO.h"
#include "support/RecordingDataContext.h"

namespace {

struct Texts : testing::Test {
    RecordingDataContext recorded;
    LocalInfo settings;
    std::shared_ptr<TextDataSO> table = std::make_shared<TextDataSO>();
    std::shared_ptr<TextDataSO> story = std::make_shared<TextDataSO>();
    // Remembers the shared instance's language before a test changes it; the destructor puts it
    // back, so no later test in the same process runs in a language left over from this one.
    LanguageManager::LOCAL saved = LanguageManager::Instance().local;

    Texts() {
        recorded.context.localInfo = &settings;
        settings.textDataBaseSO = table;
        settings.textStoryDataBaseSO = story;
        // After the key come the texts for FR, EN, SP, GE, DU and NO. The key "hello" appears
        // twice to show that the first row wins: FR gives "Bonjour", not "Salut".
        table->listOfLanguageStruct = {
            {"hello", "Bonjour", "Hello", "Hola", "Hallo", "Hallo!", "Hei"},
            {"only_en", "", "Only English", "", "", "", ""},
            {"nothing", "", "", "", "", "", ""},
            {"hello", "Salut", "Hi", "", "", "", ""},
            {"won", "@ gagne @", "@ wins @", "", "", "", ""},
            {"painting_3", "Le chat", "The cat", "", "", "", ""},
        };
        story->listOfLanguageStruct = {{"chapter", "Chapitre", "Chapter", "", "", "", ""}};
    }
    ~Texts() override { LanguageManager::Instance().local = saved; }
    void speak(LanguageManager::LOCAL language) { LanguageManager::Instance().local = language; }
};

}  // namespace

TEST(LanguageChoice, FromTheSystemLanguage) {
    using L = LanguageManager;
    struct Case {
        const char* system;
        L::LOCAL local;
    };
    // The name has to match as a whole: ChineseTraditional starts with Chinese, yet it gives EN
    // like a language that is not supported.
    for (Case c : {Case{"French", L::FR}, Case{"German", L::GE}, Case{"Spanish", L::SP}, Case{"Dutch", L::DU},
                   Case{"Norwegian", L::NO}, Case{"Italian", L::IT}, Case{"Japanese", L::JP},
                   Case{"Portuguese", L::PO}, Case{"Russian", L::RU}, Case{"Chinese", L::CH},
                   Case{"ChineseSimplified", L::CH}, Case{"ChineseTraditional", L::EN}, Case{"English", L::EN},
                   Case{"Swedish", L::EN}, Case{"Unknown", L::EN}}) {
        SCOPED_TRACE(c.system);
        EXPECT_EQ(L::AffectLocal(c.system), c.local);
    }
}

TEST_F(Texts, ThePlayersLanguageThenEnglishThenTheKey) {
    using L = LanguageManager;
    struct Case {
        L::LOCAL language;
        const char* key;
        const char* text;
    };
    // IT, JP, PO, RU and CH have no column in the table, so they get English even for "hello",
    // while GE gets it for "only_en" because its own cell is empty. A row without any text gives
    // its key, just as a missing row does, and "HELLO" shows that keys are case-sensitive.
    const Case cases[] = {
        {L::FR, "hello", "Bonjour"}, {L::GE, "hello", "Hallo"}, {L::SP, "hello", "Hola"},
        {L::DU, "hello", "Hallo!"},  {L::NO, "hello", "Hei"},   {L::EN, "hello", "Hello"},
        {L::IT, "hello", "Hello"},   {L::JP, "hello", "Hello"}, {L::PO, "hello", "Hello"},
        {L::RU, "hello", "Hello"},   {L::CH, "hello", "Hello"}, {L::GE, "only_en", "Only English"},
        {L::FR, "nothing", "nothing"}, {L::FR, "missing", "missing"}, {L::FR, "HELLO", "HELLO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.key);
        speak(c.language);
        EXPECT_EQ(L::getString(c.key), c.text);
    }
}

TEST_F(Texts, ParametersArraysAndTheStoryTable) {
    speak(LanguageManager::EN);
    EXPECT_EQ(LanguageManager::getString("won", "Zarnikel"), "Zarnikel wins Zarnikel");
    // An empty parameter counts as none, so the marks stay in the text instead of vanishing.
    EXPECT_EQ(LanguageManager::getString("won", ""), "@ wins @");
    EXPECT_EQ(LanguageManager::getString("won", "@@"), "@@ wins @@") << "a parameter holding @ is not replaced again";
    // The key is built from the name, an underscore and the number, here painting_3. If there is
    // no such row, the built key comes back.
    EXPECT_EQ(LanguageManager::getStringArray("painting", 3), "The cat");
    EXPECT_EQ(LanguageManager::getStringArray("painting", 4), "painting_4");
    EXPECT_EQ(LanguageManager::getStoryString("chapter"), "Chapter");
    EXPECT_EQ(LanguageManager::getStoryString("hello"), "hello") << "the story table is a table of its own";

    // First the table and then the settings are taken away; a look-up must still return the key,
    // not fail.
    settings.textDataBaseSO.reset();
    EXPECT_EQ(LanguageManager::getString("hello"), "hello");
    recorded.context.localInfo = nullptr;
    EXPECT_EQ(LanguageManager::getString("hello"), "hello");
}

TEST(TextTable, RebuiltFromDownloadedAndSheetRows) {
    engine::JsonRows rows = engine::JsonRowMapper::fromText(
        R"([{"Name":"a","En":"A","Fr":"Ah"},{"En":"no key"},{"Name":"","En":"empty key"},{"Name":"b","Ge":"Be"}])");
    ASSERT_TRUE(rows.ok());
    TextDataSO table;
    table.listOfLanguageStruct = {{"old", "", "", "", "", "", ""}};
    // rowsFrom drops the rows whose Name is missing or empty, which leaves two of the four. The
    // table is replaced, not extended, so "old" is gone as well.
    table.DoSomethingWithTheData(TextDataSO::rowsFrom(rows.rows));
    ASSERT_EQ(table.listOfLanguageStruct.size(), 2u);
    EXPECT_EQ(table.listOfLanguageStruct[0].Fr, "Ah");
    EXPECT_EQ(table.listOfLanguageStruct[1].Name, "b");
    EXPECT_EQ(table.listOfLanguageStruct[1].Ge, "Be");

    table.DoSomethingWithTheData(rows.rows);  // a sheet keeps every row and names what is missing
    ASSERT_EQ(table.listOfLanguageStruct.size(), 4u);
    // A missing cell is filled with a marker that names its column. As the marker is not empty, a
    // look-up in that language finds it instead of falling back to English.
    EXPECT_EQ(table.listOfLanguageStruct[0].Sp, "Pas de trad : Sp");
    EXPECT_EQ(table.listOfLanguageStruct[1].Name, "Clé inconnu : Name");
}

TEST(SheetRows, TypedReaders) {
    engine::JsonRows rows = engine::JsonRowMapper::fromText(
        R"([{"Price":"120","Flag":"tRuE","One":"1","Yes":true,"Ratio":"0.5","Ids":"3;x;7","Bad":"12a"}])");
    ASSERT_TRUE(rows.ok());
    const engine::JsonRow& row = rows.rows[0];
    EXPECT_EQ(SheetDataAsset::getIntValue("Price", row), 120);
    // The whole cell has to be a number, so "12a" gives 0 and not 12. A missing column gives 0
    // too, so the result does not tell an error from a real zero.
    EXPECT_EQ(SheetDataAsset::getIntValue("Bad", row), 0);
    EXPECT_EQ(SheetDataAsset::getIntValue("Missing", row), 0);
    EXPECT_TRUE(SheetDataAsset::getBoolValue("Flag", row));
    EXPECT_TRUE(SheetDataAsset::getBoolValue("Yes", row));
    // Only the word true counts, in any mix of case or as a JSON boolean; a 1 is false.
    EXPECT_FALSE(SheetDataAsset::getBoolValue("One", row));
    EXPECT_FALSE(SheetDataAsset::getBoolValue("Missing", row));
    EXPECT_FLOAT_EQ(SheetDataAsset::getFloatValue("Ratio", row), 0.5f);
    EXPECT_EQ(SheetDataAsset::getFloatValue("Missing", row), 0.0f);
    // An unreadable part becomes 0 and keeps its place, so the numbers after it do not shift.
    EXPECT_EQ(SheetDataAsset::getArrayOfIntValue("Ids", row, ';'), (std::vector<int>{3, 0, 7}));
    EXPECT_TRUE(SheetDataAsset::getArrayOfIntValue("Missing", row, ';').empty());
    EXPECT_EQ(SheetDataAsset::getStringValue("Fr", row), "Pas de trad : Fr");
}

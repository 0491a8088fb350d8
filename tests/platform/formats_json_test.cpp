/*
 * Pins down how the Json value type reads, builds and writes data, and how JsonRowMapper turns an
 * array of objects into rows of text. Bad input does not throw: parsing returns a result with an
 * error and a null value, and typed getters fall back to the caller's default. Rows come from the
 * same kind of text, but one element that is not an object voids the whole table. The nesting
 * limit is tested last, at its edge and just past it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/formats/Json.h"
#include "platform/formats/JsonRowMapper.h"

using namespace engine;

TEST(Json, ParseErrorsAreReportedNotThrown) {
    for (const char* text : {"", "{", "[1,]", "{\"a\" 1}", "nul", "\"open", "[1] trailing"}) {
        SCOPED_TRACE(text);
        JsonParseResult parsed;
        EXPECT_NO_THROW(parsed = Json::parse(text));
        EXPECT_FALSE(parsed.ok());
        EXPECT_FALSE(parsed.error.empty());
        // A failed parse must not hand out the part read so far, as \"[1,]\" could.
        EXPECT_TRUE(parsed.value.isNull());
    }
    JsonParseResult ok = Json::parse(" [1, \"two\", {\"three\": 3}] ");
    EXPECT_TRUE(ok.ok()) << ok.error;
    EXPECT_EQ(ok.value.size(), 3u);
}

TEST(Json, TypedGettersGiveTheDefaultForAbsentOrMistypedMembers) {
    // One member for each kind a getter may meet, including numbers that look alike but behave
    // differently: 3.0 is whole and reads as an int, 2.5 does not.
    const Json doc = Json::parse(R"({"s": "text", "i": 42, "neg": -7, "f": 2.5, "whole": 3.0, "b": true,
        "big": 9999999999, "n": null, "arr": [1], "obj": {"x": 1}, "num": "12"})").value;
    ASSERT_TRUE(doc.isObject());

    EXPECT_EQ(doc.getString("s"), "text");
    EXPECT_EQ(doc.getString("i", "d"), "d");
    EXPECT_EQ(doc.getString("absent", "d"), "d");
    EXPECT_EQ(doc.getString("n", "d"), "d");

    EXPECT_EQ(doc.getInt("i"), 42);
    EXPECT_EQ(doc.getInt("neg"), -7);
    EXPECT_EQ(doc.getInt("whole"), 3);
    EXPECT_EQ(doc.getInt("f", -1), -1) << "no silent truncation";
    // 9999999999 is above the 32-bit maximum of 2147483647, so getInt gives the default while
    // getInt64 below reads it.
    EXPECT_EQ(doc.getInt("big", -1), -1) << "out of range";
    EXPECT_EQ(doc.getInt64("big"), 9999999999);
    EXPECT_EQ(doc.getInt("num", -1), -1) << "text is not a number";
    EXPECT_EQ(doc.getInt("b", -1), -1);

    EXPECT_FLOAT_EQ(doc.getFloat("f"), 2.5f);
    // Any number can be read as a float, whole ones included; only the way from a fraction to an
    // int is refused.
    EXPECT_FLOAT_EQ(doc.getFloat("i"), 42.f);
    EXPECT_FLOAT_EQ(doc.getFloat("s", 0.5f), 0.5f);

    EXPECT_TRUE(doc.getBool("b"));
    EXPECT_TRUE(doc.getBool("i", true));
    EXPECT_FALSE(doc.getBool("absent"));

    EXPECT_TRUE(doc.get("arr").isArray());
    EXPECT_EQ(doc.get("obj").getInt("x"), 1);
    EXPECT_TRUE(doc.get("absent").isNull());
    EXPECT_TRUE(doc.get("obj").get("x").get("deeper").isNull()) << "reads through a non-object give null";

    // Members of something that is not an object read as absent.
    const Json number = Json(5);
    EXPECT_EQ(number.getInt("x", 9), 9);
    EXPECT_EQ(number.asInt(), 5);
    // Indexing something that is not an array gives null, and null in turn gives the default.
    EXPECT_EQ(number.at(0).asInt(8), 8);
}

TEST(Json, AScoreOrARankReadFromRawText) {
    // A rank is a number once the ranking job ran, the text "unranked" before.
    EXPECT_EQ(Json::parse("12").value.asInt(-1), 12);
    // A whole number written with a decimal point still counts as a rank.
    EXPECT_EQ(Json::parse("12.0").value.asInt(-1), 12);
    EXPECT_EQ(Json::parse("\"unranked\"").value.asInt(-1), -1);
    EXPECT_FALSE(Json::parse("\"unranked\"").value.isNumber());
    // The largest 64-bit value must survive exactly. A detour through double, with its 53 bits of
    // precision, would round it.
    EXPECT_EQ(Json::parse("9223372036854775807").value.asInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Json::parse("18446744073709551615").value.asInt64(-1), -1);
}

TEST(Json, BuiltRecordsDumpWithTheirKeysInTheOrderSet) {
    Json entry = Json::object();
    // set() returns the record itself, which is what allows the chain. The keys are deliberately
    // not alphabetical, so a sorted dump would fail.
    entry.set("score", std::int64_t{1234}).set("rank", "unranked").set("myCat", "3;1;0;2").set("username", "Lou");
    EXPECT_EQ(entry.dump(), R"({"score":1234,"rank":"unranked","myCat":"3;1;0;2","username":"Lou"})");
    EXPECT_EQ(entry.keys(), (std::vector<std::string>{"score", "rank", "myCat", "username"}));

    entry.set("score", 99);  // replacing keeps the place
    EXPECT_EQ(entry.keys().front(), "score");
    EXPECT_EQ(entry.getInt("score"), 99);
    // The result tells whether the key was there, so the second removal gives false.
    EXPECT_TRUE(entry.remove("rank"));
    EXPECT_FALSE(entry.remove("rank"));

    Json list;  // null grows into an array
    list.push(1).push("two").push(Json::object().set("three", 3.5)).push(false).push(nullptr);
    EXPECT_EQ(list.dump(), R"([1,"two",{"three":3.5},false,null])");
    // Writing and reading back must give an equal value, nested object and null included.
    EXPECT_EQ(Json::parse(list.dump()).value, list);
    EXPECT_EQ(list.elements().size(), 5u);

    Json pretty = Json::object().set("a", 1);
    EXPECT_EQ(pretty.dump(2), "{\n  \"a\": 1\n}");
    // The byte FF never occurs in valid UTF-8; it is written as EF BF BD, the encoding of the
    // replacement character U+FFFD.
    EXPECT_EQ(Json(std::string("bad \xff byte")).dump(), "\"bad \xEF\xBF\xBD byte\"") << "never throws on bad UTF-8";
}

TEST(Json, WritingIntoTheWrongKindIsLoggedAndChangesNothing) {
    LogCapture capture;
    Json text("a");
    text.set("k", 1);
    text.push(2);
    EXPECT_EQ(text.asString(), "a");
    // One error for set() and one for push(): a text value is neither object nor array, and it is
    // not converted.
    EXPECT_EQ(capture.count(LogLevel::Error), 2);
}

TEST(Json, CopiesAreIndependentAndMovedFromValuesReadAsNull) {
    Json a = Json::object().set("k", 1);
    Json b = a;
    b.set("k", 2);
    EXPECT_EQ(a.getInt("k"), 1);
    // The content passes to c and a becomes null, a defined state. Like any null, a can then grow
    // into an object through set().
    Json c = std::move(a);
    EXPECT_EQ(c.getInt("k"), 1);
    EXPECT_TRUE(a.isNull());  // NOLINT: reading a moved-from value is defined here
    a.set("again", true);
    EXPECT_TRUE(a.getBool("again"));
}

TEST(JsonRowMapper, MapsAnArrayOfObjectsToTextRowsInOrder) {
    JsonRows table = JsonRowMapper::fromText(R"([
        {"Name": "play", "Fr": "Jouer", "En": "Play"},
        {"Fr": "sans nom"},
        {"Name": "coins", "En": "", "Price": 120, "Rate": 0.5, "Lootable": true, "Hidden": null, "Extra": [1]}
    ])");
    ASSERT_TRUE(table.ok()) << table.error;
    // The element without a Name still yields a row, so row numbers match positions in the array.
    ASSERT_EQ(table.rows.size(), 3u);

    EXPECT_EQ(table.rows[0].get("Name"), "play");
    EXPECT_EQ(table.rows[0].get("Fr"), "Jouer");
    EXPECT_FALSE(table.rows[0].has("Sp")) << "a missing member stays unset";
    EXPECT_FALSE(table.rows[1].has("Name"));
    EXPECT_EQ(table.rows[1].get("Name", "?"), "?");

    const JsonRow& coins = table.rows[2];
    // find() returns a null pointer for an unset member, which is how a caller tells an empty text
    // from a missing one.
    ASSERT_NE(coins.find("En"), nullptr);
    EXPECT_EQ(*coins.find("En"), "") << "an empty text is set, unlike a missing one";
    // Numbers and booleans become their JSON spelling as text. Null and arrays have no text form
    // here and stay unset.
    EXPECT_EQ(coins.get("Price"), "120");
    EXPECT_EQ(coins.get("Rate"), "0.5");
    EXPECT_EQ(coins.get("Lootable"), "true");
    EXPECT_FALSE(coins.has("Hidden"));
    EXPECT_FALSE(coins.has("Extra"));

    // An array with no elements is a valid, empty table, so callers must look at ok() and not at
    // the row count to detect failure.
    EXPECT_TRUE(JsonRowMapper::fromText("[]").ok());
    EXPECT_TRUE(JsonRowMapper::fromText("[]").rows.empty());
}

TEST(JsonRowMapper, AnythingButAnArrayOfObjectsGivesNoRowsAndAnError) {
    // Several texts begin with a good row, which must be dropped as well: a table is complete or
    // empty, not cut short.
    for (const char* text : {"{\"Name\": \"x\"}", "[{\"Name\": \"x\"}, 3]", "[{\"Name\": \"x\"}, [1]]", "\"rows\"",
                             "[{\"Name\": \"x\"", "<html>Error</html>"}) {
        SCOPED_TRACE(text);
        JsonRows table = JsonRowMapper::fromText(text);
        EXPECT_FALSE(table.ok());
        EXPECT_FALSE(table.error.empty());
        EXPECT_TRUE(table.rows.empty());
    }
}

TEST(JsonParse, NestingPastTheLimitIsRefusedBeforeAnythingIsBuilt) {
    // Builds balanced brackets, so depth is the only thing that can be wrong: a depth of 3 gives
    // \"[[[]]]\".
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::parse(nested(Json::MAX_DEPTH)).ok());
    // One level past the limit, so an off-by-one in the check shows here or on the line above.
    const JsonParseResult deep = Json::parse(nested(Json::MAX_DEPTH + 1));
    EXPECT_FALSE(deep.ok());
    EXPECT_NE(deep.error.find("deeper than 256"), std::string::npos) << deep.error;
    EXPECT_FALSE(Json::parse(nested(100000)).ok()) << "would overflow the stack when written";

    // Brackets inside strings, escaped quotes included, are text, not nesting.
    const JsonParseResult text = Json::parse(R"({"a": "[[[{{{\"[[[", "b": [1]})", 2);
    // The limit given is 2, and the real nesting is exactly that: the object and the array in b.
    // Counting the brackets in the text, or ending the string at the escaped quote, would refuse
    // it.
    ASSERT_TRUE(text.ok()) << text.error;
    EXPECT_EQ(text.value.getString("a"), "[[[{{{\"[[[");
    // Object, object, array: three levels against a limit of 2.
    EXPECT_FALSE(Json::parse(R"({"a": {"b": [1]}})", 2).ok());
}

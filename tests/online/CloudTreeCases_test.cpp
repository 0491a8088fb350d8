// The tree rules and the ordering, one table run against every back end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/cloud/CloudPath.h"
#include "support/CloudBackends.h"

using engine::Json;

namespace {

// The parse status is dropped, so this is for the tables' own well-formed texts. Malformed text
// goes through putRaw instead.
Json parse(const std::string& text) { return Json::parse(text).value; }

// Each test gets a fixture of its own for the back end named by the parameter. The driver is a
// reference into that fixture, so the fixture must be declared first.
class CloudTreeCases : public ::testing::TestWithParam<CloudBackendKind> {
protected:
    CloudBackendFixture fixture{GetParam()};
    CloudDriver& db = fixture.player();
};

TEST_P(CloudTreeCases, PutsGetsAndRemovesByTheTreeRules) {
    struct Step {
        const char* what;
        const char* op;  // put, remove
        const char* path;
        const char* value;
        const char* readPath;
        const char* expected;
    };
    const std::string save = "games/Zarnikel/" + fixture.uid();
    // The steps run on one tree and build on each other, so their order matters. For example /a/b
    // holds only d after the second step, which is why deleting d in the third takes b and then a
    // away with it.
    const Step steps[] = {
        {"a put makes its parents", "put", "/a/b/c", "7", "/a", R"({"b":{"c":7}})"},
        {"a put replaces the node whole", "put", "/a/b", R"({"d":"x"})", "/a", R"({"b":{"d":"x"}})"},
        {"a put of null deletes, and so the empty parent", "put", "/a/b/d", "null", "/a", "null"},
        {"a put of {} deletes", "put", "/a/e", "{}", "/a", "null"},
        {"nested empties are not stored", "put", "/a", R"({"x":{"y":{}},"z":1})", "/a", R"({"z":1})"},
        {"a plain value gives way to a child", "put", "/a/z/w", "true", "/a", R"({"z":{"w":true}})"},
        {"removing the last child removes the parent", "remove", "/a/z/w", "", "/a", "null"},
        {"2^53 + 1 stays exact", "put", "/n", "9007199254740993", "/n", "9007199254740993"},
        {"the smallest 64-bit integer stays exact", "put", "/n", "-9223372036854775808", "/n", "-9223372036854775808"},
        {"text with UTF-8 and quotes", "put", "/t", R"("chat \"noir\" é")", "/t", R"("chat \"noir\" é")"},
        {"a save record", "put", "/save", R"({"level":3,"cats":"1;2","savingLastScore":12})", "/save/level", "3"},
        {"removing the save", "remove", "/save", "", "/save", "null"},
        {"then its savingLastScore alone", "put", "/save/savingLastScore", "0", "/save", R"({"savingLastScore":0})"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // A path starting with /save moves to the player's own game node, so /save/level becomes
        // that node plus /level. Other paths go under the scratch node.
        auto expand = [&](std::string path) {
            if (path.rfind("/save", 0) == 0) return save + path.substr(5);
            return fixture.scratch() + path;
        };
        // The value is parsed for a put alone, as the remove steps carry an empty text that is no
        // JSON.
        const auto outcome = std::string(step.op) == "put" ? db.put(expand(step.path), parse(step.value)) : db.remove(expand(step.path));
        ASSERT_TRUE(outcome.ok()) << outcome.error;
        const auto read = db.get(expand(step.readPath));
        // Reading a node that is gone still succeeds and yields null, which the steps expecting
        // "null" rely on.
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(read.value, parse(step.expected)) << read.rawJson();
    }
    EXPECT_EQ(db.get(save + "/savingLastScore").asInt64(-1), 0);
    // The smallest integer was the last put on /n. A back end that kept numbers as doubles would
    // already have failed on 2^53 + 1, which a double cannot hold.
    EXPECT_EQ(db.get(fixture.scratch() + "/n").asInt64(), INT64_MIN);
}

TEST_P(CloudTreeCases, OrdersByAChildWithStartAndLimit) {
    const std::string board = fixture.board();
    // Ranks 3, 1, "unranked" (b), 2, absent, "unranked" (a), true, under keys that do not sort the same way.
    const char* entries[][2] = {{"k3", R"({"rank":3})"},        {"k1", R"({"rank":1})"}, {"b", R"({"rank":"unranked"})"},
                                {"k2", R"({"rank":2})"},        {"none", R"({"score":5})"}, {"a", R"({"rank":"unranked"})"},
                                {"yes", R"({"rank":true})"}};
    for (const auto& [key, value] : entries) ASSERT_TRUE(fixture.seed(board + "/" + key, parse(value)).ok());

    struct Case {
        Json startAt;
        std::size_t limit;
        const char* keys;
    };
    // The order is no rank, then true, then numbers, then texts. Starting at 5 passes all three
    // numbers and goes on with the texts, while an empty start begins with the entry that has no
    // rank.
    const Case cases[] = {
        {Json(1), 3, "k1,k2,k3"},
        {Json(2), 10, "k2,k3,a,b"},
        {Json(5), 2, "a,b"},
        {Json("unranked"), 5, "a,b"},
        {Json(), 10, "none,yes,k1,k2,k3,a,b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startAt.dump() + " limit " + std::to_string(c.limit));
        const auto result = db.query(board, "rank", c.startAt, c.limit);
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(db.keys(result), c.keys);
    }
    const auto first = db.query(board, "rank", Json(1), 1);
    ASSERT_EQ(first.entries.size(), 1u);
    // An entry brings its whole node, not just the child it was ordered by.
    EXPECT_EQ(first.entries[0].second, parse(R"({"rank":1})"));
}

// 9 comes before 10 because both compare as numbers. 010 has a leading zero, so it counts as text
// and falls in before a and b.
TEST_P(CloudTreeCases, TiesGoByKeyWithDecimalKeysFirst) {
    const std::string board = fixture.board();
    for (const char* key : {"b", "10", "9", "a", "010"}) ASSERT_TRUE(fixture.seed(board + "/" + key, parse(R"({"rank":4})")).ok());
    EXPECT_EQ(db.keys(db.query(board, "rank", Json(4), 10)), "9,10,010,a,b");
}

TEST_P(CloudTreeCases, WritesEndInTheOrderTheyWereIssued) {
    const std::string node = fixture.scratch() + "/last";
    // Each callback holds its own share of the counter, so one that runs after the test has given
    // up still has something to count in.
    std::shared_ptr<int> done = std::make_shared<int>(0);
    // None of the thousand puts is waited for. They alternate between two texts and the last put
    // writes a number, so an overtaken write would show in the final value.
    for (int i = 0; i < 1000; ++i) db.db().put(node, Json(i % 2 == 0 ? "even" : "odd"), [done](const engine::CloudOutcome& o) {
        if (o.ok()) ++*done;
    });
    db.db().put(node, Json(1000), [done](const engine::CloudOutcome&) { ++*done; });
    // The read is issued after all the writes and must therefore see the last of them.
    const auto last = db.get(node);
    while (*done < 1001 && db.drain(std::chrono::milliseconds(100))) {
    }
    // The first thousand count only when they succeed, so 1001 also proves that none of them
    // failed.
    EXPECT_EQ(*done, 1001);
    EXPECT_EQ(last.asInt64(), 1000);
}

TEST_P(CloudTreeCases, RefusesBadInputWithANamedErrorAndStoresNothing) {
    const std::string base = fixture.scratch();
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    // The array holds maxNodes + 1 elements, one 0 and then maxNodes more, which is just past the
    // limit.
    std::string wide = "[0";
    for (std::size_t i = 0; i < engine::CloudLimits::maxNodes; ++i) wide += ",0";
    wide += "]";
    struct Case {
        std::string path;
        std::string json;
        const char* error;
    };
    // The rules for path segments hold for the keys inside a body too, hence InvalidPath for the
    // key a/b. The long text is over the size limit by its two quotes.
    const Case cases[] = {
        {base + "//x", "1", "InvalidPath"},   {base + "/", "1", "InvalidPath"},     {base + "/a.b", "1", "InvalidPath"},
        {base + "/a#b", "1", "InvalidPath"},  {base + "/a$b", "1", "InvalidPath"},  {base + "/a[b", "1", "InvalidPath"},
        {base + "/a]b", "1", "InvalidPath"},  {base + "/a\nb", "1", "InvalidPath"}, {base + "/ok", R"({"a/b":1})", "InvalidPath"},
        {base + "/ok", "{\"a\":", "Malformed"}, {base + "/ok", deep, "TooDeep"},
        {base + "/ok", "\"" + std::string(engine::CloudLimits::maxBodyBytes, 'x') + "\"", "TooLarge"},
        {base + "/ok", wide, "TooWide"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + c.json.substr(0, 20));
        const auto outcome = db.putRaw(c.path, c.json);
        EXPECT_EQ(outcome.status, engine::CloudStatus::Failed);
        // The error has to begin with the name, and detail may follow it.
        EXPECT_EQ(outcome.error.rfind(c.error, 0), 0u) << outcome.error;
    }
    EXPECT_TRUE(db.get(base).absent());
    EXPECT_EQ(db.query(base, "rank", Json(1), engine::CloudLimits::maxLimitToFirst + 1).error.rfind("BadQuery", 0), 0u);
}

}  // namespace

// The kind's name becomes part of the test's name, so toString must give a different one for each
// kind, made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, CloudTreeCases, ::testing::ValuesIn(allCloudBackendKinds()),
                         [](const auto& info) { return std::string(toString(info.param)); });

/*
 * Parses short XML texts and reads the result in two ways: by path queries through select and
 * selectFirst, and by steps from an element to its attributes, children and text. Failed parses
 * and elements that were not found both read as empty, so the tests call methods on them without
 * asking first. A query can start from the document or from one element, and the starting point
 * decides what a relative path reaches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/formats/XmlDocument.h"

using namespace engine;

namespace {

// The second game lists its attributes in another order than the first, which exposes a reader
// that sorts them. The third sits one level deeper and has an empty tags attribute, which must
// differ from a missing one.
const char* kGames = R"(<games>
  <game name="Zarnikel" url="https://example.test/z" icon="z.png" tags="cat_paint"/>
  <game name="Other" icon="o.png" url="https://example.test/o" tags="puzzle_cat"/>
  <group><game name="Nested" tags=""/></group>
</games>)";

std::vector<std::string> names(const std::vector<XmlElement>& elements) {
    std::vector<std::string> out;
    for (const auto& e : elements) out.push_back(e.attribute("name"));
    return out;
}

}  // namespace

TEST(XmlDocument, ParseErrorsSayWhatAndWhereAndNeverThrow) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    for (const Case& c : {Case{"", "No document element"}, Case{"<a><b></a>", "line 1, column"},
                          Case{"<a>\n  <b x=1/>\n</a>", "line 2"}, Case{"just text", "outside the root"},
                          Case{"<a></a>\n<b></b>", "more than one root element at line 2"},
                          Case{"<a/>tail", "outside the root"}}) {
        SCOPED_TRACE(c.text);
        XmlDocument doc = XmlDocument::parse(c.text);
        EXPECT_FALSE(doc.ok());
        EXPECT_NE(doc.error().find(c.fragment), std::string::npos) << doc.error();
        EXPECT_FALSE(doc.root());
        // Even a query that matches every element gives an empty list on a failed document, so a
        // caller can select without testing ok() first.
        EXPECT_TRUE(doc.select("//*").empty());
    }
}

TEST(XmlDocument, SelectsElementsAnywhereInDocumentOrderWithTheirAttributesInOrder) {
    XmlDocument doc = XmlDocument::parse(kGames);
    ASSERT_TRUE(doc.ok()) << doc.error();
    EXPECT_EQ(doc.root().name(), "games");

    auto games = doc.select("//game");
    EXPECT_EQ(names(games), (std::vector<std::string>{"Zarnikel", "Other", "Nested"}));

    std::vector<std::string> order;
    for (const XmlAttribute& a : games[1].attributes()) order.push_back(a.name + "=" + a.value);
    EXPECT_EQ(order, (std::vector<std::string>{"name=Other", "icon=o.png", "url=https://example.test/o",
                                               "tags=puzzle_cat"}));

    EXPECT_TRUE(games[2].hasAttribute("tags"));
    EXPECT_FALSE(games[2].hasAttribute("url"));
    EXPECT_EQ(games[2].attribute("url", "none"), "none");
    EXPECT_EQ(doc.selectFirst("/games/game[@name='Other']").attribute("icon"), "o.png");
    // A bare name reaches direct children only, so Nested, inside its group, is left out. The
    // ".//" on the next line searches every level below the root.
    EXPECT_EQ(names(doc.root().select("game")), (std::vector<std::string>{"Zarnikel", "Other"}));
    EXPECT_EQ(names(doc.root().select(".//game[@tags='']")), std::vector<std::string>{"Nested"});
}

TEST(XmlDocument, TextsOfElementsChildrenAndChildNodes) {
    XmlDocument doc = XmlDocument::parse(R"(<?xml version="1.0"?>
<shop>
  <week_26><item>old</item></week_26>
  <week_27><item>hat_red</item><item>cat_<b>grey</b></item><![CDATA[box&co]]></week_27>
  <level><colors r="0.5">1,2,<i>3</i>,4</colors><title> Sea &amp; sky </title></level>
</shop>)");
    ASSERT_TRUE(doc.ok()) << doc.error();

    XmlElement week = doc.selectFirst("//week_27");
    ASSERT_TRUE(week);
    // One text for each child node, the CDATA section included, while children() counts elements:
    // three texts here, but two elements.
    EXPECT_EQ(week.childNodeTexts(), (std::vector<std::string>{"hat_red", "cat_grey", "box&co"}));
    EXPECT_EQ(week.children().size(), 2u);
    EXPECT_EQ(week.children("item")[1].text(), "cat_grey");

    XmlElement level = doc.selectFirst("//level");
    EXPECT_EQ(level.child("colors").text(), "1,2,3,4");  // text of child elements included
    EXPECT_EQ(level.childText("title"), " Sea & sky ");
    EXPECT_EQ(level.childText("missing"), "");
    EXPECT_FALSE(doc.selectFirst("//week_28"));
}

TEST(XmlDocument, AnEmptyElementAndABadQueryReadAsNothing) {
    LogCapture capture;
    XmlDocument doc = XmlDocument::parse("<a><b/></a>");
    XmlElement none = doc.selectFirst("//zzz");
    EXPECT_FALSE(none);
    EXPECT_EQ(none.name(), "");
    EXPECT_EQ(none.text(), "");
    EXPECT_TRUE(none.children().empty());
    EXPECT_TRUE(none.attributes().empty());
    EXPECT_TRUE(none.select("*").empty());

    EXPECT_TRUE(doc.select("//b[").empty());
    EXPECT_TRUE(doc.select("count(//b)").empty());  // not a set of nodes
    // One error for each of the two bad queries; the reads on the element that was not found log
    // nothing.
    EXPECT_EQ(capture.count(LogLevel::Error), 2);
}

TEST(XmlDocument, ElementsKeepTheirDocumentAlive) {
    // Declared outside the block so that it outlives doc. The reads after the block work only if
    // the element shares in owning the parsed tree.
    XmlElement kept;
    {
        XmlDocument doc = XmlDocument::parse("<a><b k='v'>text</b></a>");
        kept = doc.selectFirst("//b");
    }
    EXPECT_EQ(kept.attribute("k"), "v");
    EXPECT_EQ(kept.text(), "text");
}

TEST(XmlDocument, EntitiesFromADoctypeAreNeverExpanded) {
    XmlDocument doc = XmlDocument::parse(
        R"(<!DOCTYPE a [<!ENTITY secret SYSTEM "file:///etc/hostname">]><a>&secret;</a>)");
    // Either outcome passes: the parser may refuse the document, or accept it without putting the
    // file address into the text.
    if (doc.ok()) {
        EXPECT_EQ(doc.root().text().find("file:"), std::string::npos);
    }
}

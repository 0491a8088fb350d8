/*
 * Reads the name, attributes, text and children of one pugixml node, and runs XPath queries from
 * it. Elements found on the way are built from the same document pointer and their own node
 * pointer. An element without a node acts as an empty one, because pugixml's null handles give
 * empty names and lists, so calls can be chained without a test in between.
 */
#include "platform/formats/XmlElement.h"

#include <pugixml.hpp>

#include "platform/core/Log.h"

namespace engine {

namespace {

bool isContent(const pugi::xml_node& node) {
    const auto type = node.type();
    return type == pugi::node_element || type == pugi::node_pcdata || type == pugi::node_cdata;
}

// Walks depth first, so the pieces join in document order: an element holding x, a child with y,
// and then z gives xyz. It recurses once per nesting level.
void appendText(const pugi::xml_node& node, std::string& out) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
        out += node.value();
        return;
    }
    for (const pugi::xml_node& child : node.children()) appendText(child, out);
}

}  // namespace

std::string XmlElement::name() const { return pugi::xml_node(node_).name(); }

bool XmlElement::hasAttribute(const std::string& name) const {
    return static_cast<bool>(pugi::xml_node(node_).attribute(name.c_str()));
}

std::string XmlElement::attribute(const std::string& name, const std::string& fallback) const {
    const pugi::xml_attribute a = pugi::xml_node(node_).attribute(name.c_str());
    // An attribute that is present but empty gives its empty text, not the fallback.
    return a ? a.value() : fallback;
}

std::vector<XmlAttribute> XmlElement::attributes() const {
    std::vector<XmlAttribute> out;
    for (const pugi::xml_attribute& a : pugi::xml_node(node_).attributes()) out.push_back({a.name(), a.value()});
    return out;
}

std::string XmlElement::text() const {
    std::string out;
    if (node_) appendText(pugi::xml_node(node_), out);
    return out;
}

// A missing child comes back as an element without a node, whose text is empty, so absent and
// empty children look the same here.
std::string XmlElement::childText(const std::string& childName) const { return child(childName).text(); }

// Gives one entry for each direct child that is an element, text or CDATA, so mixed content stays
// apart: x, a child with y, and then z give three entries where text() gives one string. A child
// element without text still adds an empty entry.
std::vector<std::string> XmlElement::childNodeTexts() const {
    std::vector<std::string> out;
    for (const pugi::xml_node& c : pugi::xml_node(node_).children()) {
        if (!isContent(c)) continue;
        std::string text;
        appendText(c, text);
        out.push_back(std::move(text));
    }
    return out;
}

std::vector<XmlElement> XmlElement::children() const {
    std::vector<XmlElement> out;
    for (const pugi::xml_node& c : pugi::xml_node(node_).children())
        if (c.type() == pugi::node_element) out.push_back(XmlElement(document_, c.internal_object()));
    return out;
}

std::vector<XmlElement> XmlElement::children(const std::string& name) const {
    std::vector<XmlElement> out;
    for (const pugi::xml_node& c : pugi::xml_node(node_).children(name.c_str()))
        out.push_back(XmlElement(document_, c.internal_object()));
    return out;
}

// Takes the first child of that name; later ones are reached through children(name).
XmlElement XmlElement::child(const std::string& name) const {
    const pugi::xml_node c = pugi::xml_node(node_).child(name.c_str());
    return c ? XmlElement(document_, c.internal_object()) : XmlElement();
}

std::vector<XmlElement> XmlElement::select(const std::string& xpath) const {
    std::vector<XmlElement> out;
    if (!node_) return out;
    try {
        // A malformed expression throws here, and one that does not yield nodes, such as
        // count(//game), throws on evaluation; both end in the catch below as a logged error and
        // an empty list.
        const pugi::xpath_query query(xpath.c_str());
        pugi::xpath_node_set set = query.evaluate_node_set(pugi::xml_node(node_));
        set.sort();  // document order, whatever the query's axes
        for (const pugi::xpath_node& found : set) {
            const pugi::xml_node n = found.node();
            // A match on an attribute has no node of its own, and text matches are not elements,
            // so a path such as //game/@name gives nothing.
            if (n && n.type() == pugi::node_element) out.push_back(XmlElement(document_, n.internal_object()));
        }
    } catch (const pugi::xpath_exception& e) {
        Log::error("XPath '" + xpath + "' rejected: " + e.what());
        out.clear();
    }
    return out;
}

// Runs the whole query and keeps the first element in document order, so it costs as much as
// select.
XmlElement XmlElement::selectFirst(const std::string& xpath) const {
    auto found = select(xpath);
    return found.empty() ? XmlElement() : found.front();
}

}  // namespace engine

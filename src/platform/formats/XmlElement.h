#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pugi {
struct xml_node_struct;
class xml_document;
}  // namespace pugi

namespace engine {

struct XmlAttribute {
    std::string name;
    std::string value;
};

// One element of a parsed document; it keeps its document alive. An empty
// element (from a selection that found nothing) answers every read with
// nothing: no name, no attributes, empty texts.
class XmlElement {
public:
    XmlElement() = default;

    bool valid() const { return node_ != nullptr; }
    explicit operator bool() const { return valid(); }

    std::string name() const;
    bool hasAttribute(const std::string& name) const;
    std::string attribute(const std::string& name, const std::string& fallback = "") const;
    std::vector<XmlAttribute> attributes() const;  // in document order

    // All text inside the element, that of child elements included.
    std::string text() const;
    // The text of the first child element of that name ("" when none).
    std::string childText(const std::string& childName) const;
    // The text of every child node (elements, text and CDATA; comments and
    // processing instructions are not nodes of the content), in document order.
    std::vector<std::string> childNodeTexts() const;

    std::vector<XmlElement> children() const;
    std::vector<XmlElement> children(const std::string& name) const;
    XmlElement child(const std::string& name) const;

    // XPath relative to this element ("item", ".//line", "*[@id='3']").
    // A malformed query is logged and selects nothing.
    std::vector<XmlElement> select(const std::string& xpath) const;
    XmlElement selectFirst(const std::string& xpath) const;

private:
    friend class XmlDocument;
    XmlElement(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node)
        : document_(std::move(document)), node_(node) {}

    std::shared_ptr<const pugi::xml_document> document_;
    pugi::xml_node_struct* node_ = nullptr;
};

}  // namespace engine

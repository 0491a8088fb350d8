/*
 * Parses XML text into a shared pugixml tree and hands out elements that point into it. The tree
 * is stored only after the text has parsed and passed the check for a single root, and ok() rests
 * on that pointer alone. Until then the error tells what went wrong and where, and root and the
 * queries give empty results.
 */
#include "platform/formats/XmlDocument.h"

#include <pugixml.hpp>

#include <algorithm>


namespace engine {

namespace {

std::string where(std::string_view text, std::ptrdiff_t offset) {
    // pugixml gives -1 for an offset it does not know; clamping reports that as the start of the
    // text and keeps substr within range.
    offset = std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    const auto before = text.substr(0, static_cast<std::size_t>(offset));
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const auto lastBreak = before.rfind('\n');
    const auto column = 1 + (lastBreak == std::string_view::npos ? offset : offset - static_cast<std::ptrdiff_t>(lastBreak) - 1);
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

XmlDocument XmlDocument::parse(std::string_view text) {
    XmlDocument out;
    auto document = std::make_shared<pugi::xml_document>();
    // The default options (no DOCTYPE, no entity beyond the predefined ones),
    // read as a fragment so that text outside the root is seen and refused below.
    const pugi::xml_parse_result result =
        document->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment);
    if (!result) {
        out.error_ = std::string("XML parse error: ") + result.description() + " at " + where(text, result.offset);
        return out;
    }
    // A document has exactly one root element and no text beside it.
    int roots = 0;
    for (const pugi::xml_node& top : document->children()) {
        if (top.type() == pugi::node_element && ++roots == 2) {
            const auto offset = static_cast<std::ptrdiff_t>(top.offset_debug());
            out.error_ = "XML parse error: more than one root element at " + where(text, offset);
            return out;
        }
        // Whitespace between top-level nodes does not get here, because the default options drop
        // text nodes that are only whitespace.
        if (top.type() == pugi::node_pcdata || top.type() == pugi::node_cdata) {
            const auto offset = static_cast<std::ptrdiff_t>(top.offset_debug());
            out.error_ = "XML parse error: text outside the root element at " + where(text, offset);
            return out;
        }
    }
    // In fragment mode pugixml accepts a text without any element, so an empty text is refused
    // here.
    if (roots == 0) {
        out.error_ = "XML parse error: No document element found at " + where(text, 0);
        return out;
    }
    out.document_ = std::move(document);
    return out;
}

XmlElement XmlDocument::root() const {
    if (!document_) return {};
    return XmlElement(document_, document_->document_element().internal_object());
}

std::vector<XmlElement> XmlDocument::select(const std::string& xpath) const {
    if (!document_) return {};
    // The query starts at the document node, above the root element, so a relative path such as
    // "root" can match the root itself.
    return XmlElement(document_, document_->internal_object()).select(xpath);
}

XmlElement XmlDocument::selectFirst(const std::string& xpath) const {
    if (!document_) return {};
    return XmlElement(document_, document_->internal_object()).selectFirst(xpath);
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/XmlElement.h"

namespace engine {

// A parsed XML document (read only). Parsing never throws: a text that is not
// well-formed gives a document that is not ok(), with an error saying what
// and where. No external entity or DTD is ever loaded.
//
//   auto doc = XmlDocument::parse(reply);
//   if (!doc.ok()) { Log::error(doc.error()); return; }
//   for (XmlElement game : doc.select("//game")) use(game.attribute("name"));
class XmlDocument {
public:
    XmlDocument() = default;  // empty, not ok
    static XmlDocument parse(std::string_view text);

    bool ok() const { return document_ != nullptr; }
    const std::string& error() const { return error_; }

    XmlElement root() const;
    // XPath from the document ("//game", "/root/week_27/*", "//colors").
    std::vector<XmlElement> select(const std::string& xpath) const;
    XmlElement selectFirst(const std::string& xpath) const;

private:
    std::shared_ptr<const pugi::xml_document> document_;
    std::string error_;
};

}  // namespace engine

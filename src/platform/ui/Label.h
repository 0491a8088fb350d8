#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A text on screen, kept as rich text; the drawing backend lays it out.
class Label : public Graphic {
public:
    std::string text;
    float fontSize = 36;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool richText = true;

    // What a player reads: the text without its tags.
    std::string plainText() const { return richText ? stripRichText(text) : text; }
    std::vector<RichTextLink> links() const { return richText ? richTextLinks(text) : std::vector<RichTextLink>{}; }
};

}  // namespace engine

#include "platform/ui/TextMeasure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>

#include "platform/ui/Label.h"
#include "platform/window/RichTextRuns.h"
#include "platform/window/SdlTextRenderer.h"
#include "platform/window/TextLayout.h"

namespace engine {

namespace {

// The window's text renderer used for its metrics alone: it draws nothing,
// so it needs no renderer.
FontMetrics& measuringFonts() {
    static std::unique_ptr<SdlTextRenderer> fonts;
    static std::once_flag opened;
    std::call_once(opened, [] { fonts = std::make_unique<SdlTextRenderer>(nullptr); });
    return *fonts;
}

}  // namespace

Vec2 preferredTextSize(const Label& label, float wrapWidth) {
    const std::vector<TextRun> runs = richTextRuns(label.text, label.color, label.fontSize, label.richText);
    if (runs.empty()) return {0, 0};
    const float width = wrapWidth > 0 ? wrapWidth : std::numeric_limits<float>::max();
    // One pixel per unit: the label's units are the screen's, the scale the window draws at aside.
    const TextBlockLayout layout = layoutText(runs, 1, width, 0, label.alignment, measuringFonts());
    return {layout.width, layout.height};
}

std::vector<TextLinkArea> textLinkAreas(const Label& label) {
    std::vector<TextLinkArea> areas;
    if (!label.richText) return areas;
    const std::vector<TextRun> runs = richTextRuns(label.text, label.color, label.fontSize, true);
    const bool anyLink = std::any_of(runs.begin(), runs.end(), [](const TextRun& r) { return !r.link.empty(); });
    if (!anyLink) return areas;
    // The window's own layout of a label (DrawList): its box on the screen, its scale.
    const Transform& t = label.transform();
    const Rect box = t.worldRect();
    const TextBlockLayout layout =
        layoutText(runs, std::fabs(t.lossyScale().y), box.width, box.height, label.alignment, measuringFonts());
    const float top = box.y + box.height;
    for (const PlacedText& piece : layout.pieces)
        if (!piece.link.empty())
            areas.push_back({piece.link, Rect{box.x + piece.x, top - piece.y - piece.height, piece.width, piece.height}});
    return areas;
}

std::optional<std::string> textLinkAt(const Label& label, Vec2 screenPoint) {
    for (const TextLinkArea& link : textLinkAreas(label))
        if (link.area.contains(screenPoint)) return link.id;
    return std::nullopt;
}

}  // namespace engine

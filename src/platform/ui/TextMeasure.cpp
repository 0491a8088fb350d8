#include "platform/ui/TextMeasure.h"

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

}  // namespace engine

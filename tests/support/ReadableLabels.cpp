/*
 * Checks the text of the active labels under an object by measuring it against the laid-out boxes.
 * Each label passes through the key checks, then the visibility checks, then a measurement for
 * each language its key offers. Faults are gathered in one stream, so a single failure lists all
 * the labels that are wrong.
 */
#include "support/ReadableLabels.h"

#include <set>
#include <sstream>
#include <vector>

#include "data/ContentManager.h"
#include "data/TextDataSO.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextMeasure.h"
#include "screens/LocalizedLabel.h"
#include "support/ScreenSight.h"
#include "support/TestGame.h"

namespace zarnikel::testing {

namespace {

// Linear search for the first row with that name; null when the table has none.
const LanguageStructClass* rowOf(const TextDataSO& table, const std::string& key) {
    for (const LanguageStructClass& row : table.listOfLanguageStruct)
        if (row.Name == key) return &row;
    return nullptr;
}

// A box at 10, 20 that is 300 wide and 40 high reads "10,20 300x40".
std::string describe(const engine::Rect& r) {
    std::ostringstream out;
    out << r.x << "," << r.y << " " << r.width << "x" << r.height;
    return out.str();
}

}  // namespace

::testing::AssertionResult everyLabelReadable(TestGame& t, engine::GameObject& root, int* checked, int* labels) {
    // Boxes are read below, so pending layout changes have to be applied first.
    engine::Canvas::forceUpdateCanvases(t.scene);
    const TextDataSO& table = *t.game->content->defaultTextDataSO;
    std::set<std::string> keys;
    for (const LanguageStructClass& row : table.listOfLanguageStruct) keys.insert(row.Name);
    const engine::Rect onScreen = screenRect(t.scene);
    std::ostringstream faults;
    int measured = 0;
    for (engine::Label* label : root.getComponentsInChildren<engine::Label>(false)) {
        // Markup is removed before the comparison with the keys, so a key inside a colour tag is
        // still caught, and a label holding nothing but tags counts as empty.
        const std::string shown = engine::stripRichText(label->text);
        if (shown.empty()) continue;
        const std::string name = "'" + label->gameObject().name() + "' (" + shown + ")";
        if (labels) ++*labels;
        if (keys.contains(shown)) faults << name << " shows a text key\n";
        // Compares with the label's own key, which also catches a key that has no row in the
        // table.
        if (auto* localized = label->gameObject().getComponent<LocalizedLabel>(); localized && label->text == localized->key)
            faults << name << " shows its own text key\n";
        const engine::Rect box = label->transform().worldRect();
        // The nearest Mask above the label is its viewport. The search starts at the parent, so a
        // Mask on the label itself does not count.
        const engine::Mask* viewport = nullptr;
        for (engine::GameObject* up = label->gameObject().parent(); up && !viewport; up = up->parent())
            viewport = up->getComponent<engine::Mask>();
        // A label wholly outside its viewport is not measured, though it was already counted in
        // `labels` and checked for keys. One that overlaps in part goes on to be measured.
        if (viewport && !rectsOverlap(box, viewport->transform().worldRect())) continue;
        if (!viewport && !rectInside(box, onScreen)) faults << name << " is off the screen: " << describe(box) << "\n";
        std::vector<std::string> texts{label->text};
        // A key with a row replaces the shown text by its six translations; otherwise only the
        // current text is measured.
        if (auto* localized = label->gameObject().getComponent<LocalizedLabel>())
            if (const LanguageStructClass* row = rowOf(table, localized->key))
                texts = {row->Fr, row->En, row->Sp, row->Ge, row->Du, row->No};
        // The label itself is used for measuring, so its text is put back after the loop; without
        // that the screen would stay in the last language tried.
        const std::string kept = label->text;
        for (const std::string& words : texts) {
            label->text = words;
            const engine::Vec2 size = label->transform().rectSize();
            // The height is worked out for text wrapped at the box's width. Half a unit of
            // rounding is allowed: in a box 200 wide, 200.5 passes and 200.6 is a fault.
            const engine::Vec2 needed = engine::preferredTextSize(*label, size.x);
            if (needed.x > size.x + 0.5f || needed.y > size.y + 0.5f)
                faults << name << " needs " << needed.x << "x" << needed.y << " in " << size.x << "x" << size.y
                       << " for: " << words << "\n";
            ++measured;
        }
        label->text = kept;
    }
    // Added to the caller's count, not assigned, so one counter can run over several screens; it
    // must start at a set value.
    if (checked) *checked += measured;
    if (!faults.str().empty()) return ::testing::AssertionFailure() << faults.str();
    return ::testing::AssertionSuccess();
}

}  // namespace zarnikel::testing

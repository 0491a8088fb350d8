/*
 * Gathers the clues of a line or column under one holder, marker first and clues after it in list
 * order. The marker's scale depends on the first clue, so initScale must be set before Init.
 */
#include "board/GroupNumberUI.h"

#include "board/Number.h"

void GroupNumberUI::Init(const std::vector<engine::Ref<Number>>& numbers, int, engine::GameObject* marker) {
    const Number* first = numbers.empty() ? nullptr : numbers.front().get();
    // A clue widened in x means a line; an empty list or a null first entry counts as a column.
    const bool lineHolder = first && first->initScale.x > 1;
    if (marker) {
        marker->setParent(&gameObject(), false);
        marker->setAsFirstSibling();
        marker->transform().localScale = lineHolder ? engine::Vec3{1.3f, 0.95f, 1} : engine::Vec3{0.45f, 0.7f, 1};
    }
    for (const auto& ref : numbers) {
        Number* number = ref.get();
        if (!number) continue;
        number->gameObject().setParent(&gameObject(), false);
        number->gameObject().setAsLastSibling();
        number->transform().localScale = number->initScale;
    }
}

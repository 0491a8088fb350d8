/*
 * Fills one clue box with the clues of one band of lines or columns. FirstInit builds the row of
 * holders once, from the first holder and spawned copies, and Init then hands each holder its list
 * and error marker for every new board.
 */
#include "board/BoxGroupNumberUI.h"

#include "board/GroupNumberUI.h"
#include "board/Number.h"
#include "platform/core/Log.h"

// Meant to run once per box: clearing the list doesn't remove copies spawned earlier. Without a
// first holder the list stays empty and Init does nothing.
void BoxGroupNumberUI::FirstInit() {
    listOfGroupNumber.clear();
    GroupNumberUI* first = firstGroupNumber.get();
    if (!first) {
        engine::Log::error("the clue box '" + gameObject().name() + "' has no first clue holder");
        return;
    }
    listOfGroupNumber.emplace_back(first);
    engine::GameObject* parent = first->gameObject().parent();
    for (int k = 1; k < numberOfGroups; ++k) {
        engine::GameObject& copy = Spawn(groupTemplate);
        copy.setParent(parent, false);
        copy.transform().localScale = {1, 1, copy.transform().localScale.z};
        GroupNumberUI* holder = copy.getComponent<GroupNumberUI>();
        if (!holder) holder = &copy.addComponent<GroupNumberUI>();
        listOfGroupNumber.emplace_back(holder);
    }
}

void BoxGroupNumberUI::Init(const NumberLists& lists, int band, int numberOfColors, const ErrorMarkers& markers) {
    for (int k = 0; k < static_cast<int>(listOfGroupNumber.size()); ++k) {
        GroupNumberUI* holder = listOfGroupNumber[k].get();
        if (!holder) continue;
        // With five holders per box, holder 3 of band 2 shows list 13.
        const int index = band * numberOfGroups + k;
        // A band is whole on every board the game makes; never read past the board.
        if (index >= static_cast<int>(lists.size())) continue;
        // The marker list may be shorter than the clue lists; such holders get null.
        engine::GameObject* marker = index < static_cast<int>(markers.size()) ? markers[index].get() : nullptr;
        holder->Init(lists[index], numberOfColors, marker);
    }
}

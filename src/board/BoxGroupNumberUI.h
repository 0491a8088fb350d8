#pragma once

#include "board/BoardDisplay.h"
#include "platform/core/Prefab.h"
#include "screens/SpawnableBehaviour.h"

class GroupNumberUI;

// One box of clue holders beside (lines) or above (columns) a band of five
// lines or columns: holder k takes the clues of line (column) band x 5 + k.
class BoxGroupNumberUI : public SpawnableBehaviour {
public:
    engine::Ref<GroupNumberUI> firstGroupNumber;
    std::vector<engine::Ref<GroupNumberUI>> listOfGroupNumber;
    int numberOfGroups = 5;
    // The holder copies come from the pool.
    engine::Prefab groupTemplate;

    // The first holder followed by numberOfGroups - 1 copies from the pool.
    void FirstInit();
    void Init(const NumberLists& lists, int band, int numberOfColors, const ErrorMarkers& markers);
};

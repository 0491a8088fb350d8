#pragma once

#include "board/BoardDisplay.h"
#include "screens/SpawnableBehaviour.h"

// The holder of one line's or one column's clues and of its error marker.
class GroupNumberUI : public SpawnableBehaviour {
public:
    void Init(const std::vector<engine::Ref<Number>>& numbers, int numberOfColors, engine::GameObject* marker);
};

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/CustomisationSO.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Label.h"

class PlayerInfo;

// "listed/total" above the quick customisation list.
class CustoCounter : public engine::Component {
public:
    engine::Ref<engine::Label> custoCounterText;

    // Counts of one kind: the items the player may list (owned and at or
    // below their level) and every item but the hidden ones they cannot list.
    struct Count {
        int listed = 0;
        int total = 0;
        bool operator==(const Count&) const = default;
    };
    // Whether the quick list shows the item.
    static bool isListed(const CustomisationSO::CommonItemClass& item, const PlayerInfo* profile);
    static Count count(const std::vector<const CustomisationSO::CommonItemClass*>& items, const PlayerInfo* profile);

    // At the end of the frame: writes "count/total", then `done` (the listing
    // is over: its flag clears and the tab toggles become usable again).
    engine::Routine updateCountingtext(int count, int total, std::function<void()> done);
};

#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

// One kind of item on the statistics' detail page: epic items owned of all
// epic items, and items owned of all items.
class DetailedStatPanel : public engine::Component {
public:
    engine::Ref<engine::Label> epic;
    engine::Ref<engine::Label> total;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> sectionName;

    void init(int myEpic, int totalEpic, int mytotal, int totaltotal);
};

/*
 * Decides which items the player may list and writes the resulting "listed/total" label at the end
 * of the frame.
 */
#include "cat/CustoCounter.h"

#include "data/PlayerInfo.h"

bool CustoCounter::isListed(const CustomisationSO::CommonItemClass& item, const PlayerInfo* profile) {
    return profile && profile->IsTheItemUnlocked(&item) && profile->level >= item.levelUnlocked;
}

CustoCounter::Count CustoCounter::count(const std::vector<const CustomisationSO::CommonItemClass*>& items,
                                        const PlayerInfo* profile) {
    Count c;
    int hidden = 0;
    for (const CustomisationSO::CommonItemClass* item : items) {
        if (!item) continue;
        if (isListed(*item, profile))
            ++c.listed;
        else if (item->hidden)
            ++hidden;
    }
    // Of 10 items with 4 listed and 2 hidden ones not listed, the label reads 4/8. A hidden item
    // that is listed stays in the total, so the total never falls below the listed count.
    c.total = static_cast<int>(items.size()) - hidden;
    return c;
}

engine::Routine CustoCounter::updateCountingtext(int count, int total, std::function<void()> done) {
    co_await engine::endOfFrame();
    if (custoCounterText) custoCounterText->text = std::to_string(count) + "/" + std::to_string(total);
    if (done) done();
}

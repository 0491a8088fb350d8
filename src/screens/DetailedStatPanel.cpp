/*
 * Writes both counts as owned/total, for example "3/12"; a label that is not set is skipped.
 */
#include "screens/DetailedStatPanel.h"

#include <string>

void DetailedStatPanel::init(int myEpic, int totalEpic, int mytotal, int totaltotal) {
    if (epic) epic->text = std::to_string(myEpic) + "/" + std::to_string(totalEpic);
    if (total) total->text = std::to_string(mytotal) + "/" + std::to_string(totaltotal);
}

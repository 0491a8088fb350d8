#include "screens/batterySaver.h"

#include "data/DataContext.h"
#include "data/LocalInfo.h"

void batterySaver::onEnable() {
    if (const LocalInfo* local = DataContext::current().localInfo)
        if (batteryToggle) batteryToggle->setIsOnWithoutNotify(local->batterySaverOn);
}

void batterySaver::SetBattery(bool pBatteryActive) {
    if (LocalInfo* local = DataContext::current().localInfo) local->setBatterySaverOn(pBatteryActive);
}

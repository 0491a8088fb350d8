#include "screens/developer/BrimselLevelDebugScript.h"

#include "data/ContentManager.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"

void BrimselLevelDebugScript::DoAction() {
    if (counter++ < 4) return;
    if (forceImport_) {
        forceImport_();
        return;
    }
    const LocalInfo* settings = DataContext::current().localInfo;
    if (ContentManager::instance && settings)
        ContentManager::instance->ForceImportBrimselLevels(settings->currentBrimselWeek, true);
}

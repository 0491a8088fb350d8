#include "screens/developer/AdminBuildHandler.h"

#include <algorithm>

#include "data/ConstantsDataSO.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/developer/TextCipher.h"
#include "platform/storage/Storage.h"
#include "screens/ScreensManager.h"
#include "screens/TopHeader.h"

namespace {

constexpr int FINISH_SECONDS = 60;

// Experience of one level with the admin's 30 % on top.
int withBonus(int x) { return x + x * 3 / 10; }

}  // namespace

void AdminBuildHandler::copydatafrom() {
    if (debugEmail.empty()) {
        engine::Log::warning("recovery: type the player's address first");
        return;
    }
    if (!services_.askRecovery) {
        engine::Log::error("recovery: no game server to ask");
        return;
    }
    services_.askRecovery(debugEmail);
}

bool AdminBuildHandler::saveThecheatSaveIntoOneFile() {
    if (!services_.storage) return false;
    const auto save = services_.storage->readBytes(MAIN_SAVE);
    if (!save) {
        engine::Log::error(std::string("export: no ") + MAIN_SAVE + " to export");
        return false;
    }
    const std::string base64 = engine::TextCipher::toBase64(std::string(save->begin(), save->end()));
    if (engine::IoResult written = services_.storage->writeAtomic(EXPORT_FILE, base64); !written) {
        engine::Log::error(std::string("export: ") + EXPORT_FILE + " not written: " + written.error);
        return false;
    }
    return true;
}

void AdminBuildHandler::SetNormalPaintingTo3Stars(int first, int last) { markFinished(Group::Basic, first, last); }
void AdminBuildHandler::SetYearPaintingTo3Stars(int first, int last) { markFinished(Group::Years, first, last); }
void AdminBuildHandler::SetFrescoPaintingTo3Stars(int first, int last) { markFinished(Group::Fresco, first, last); }

void AdminBuildHandler::markFinished(Group group, int first, int last) {
    if (first <= 0) return;
    DataContext& context = DataContext::current();
    PlayerInfo* player = context.profile;
    LocalInfo* settings = context.localInfo;
    if (!player || !settings) {
        engine::Log::error("admin: no profile to mark levels in");
        return;
    }
    PaintingsSO* database = group == Group::Basic   ? settings->basicPaintingSo.get()
                            : group == Group::Years ? settings->yearsPaintingSo.get()
                                                    : settings->frescoPaintingSo.get();
    const int paintings = database ? static_cast<int>(database->listOfPainting.size()) : 0;
    const int limit = group == Group::Basic ? paintings : group == Group::Years ? paintings * 9 : paintings * 40;

    const ConstantsDataSO* constants = context.constants;
    int experience = 0;
    for (int id = first; id < last && id < limit; ++id) {
        database->SetLevelFinished(id, FINISH_SECONDS);
        if (!constants) continue;
        if (group == Group::Basic && !constants->xpBasicLevels.empty()) {
            const auto& table = constants->xpBasicLevels;
            const std::size_t index = static_cast<std::size_t>(id / 100 + 1);
            experience += withBonus(index < table.size() ? table[index] : table.back());
        } else if (group == Group::Fresco) {
            experience += withBonus(constants->xpFrescoLevels);
        }
    }
    if (group != Group::Years) {
        if (services_.addSardine)
            services_.addSardine(experience);
        else if (ScreensManager::instance && ScreensManager::instance->TopUI)
            ScreensManager::instance->TopUI->addSardine(experience);
        else
            player->addSardines(experience);
    }
    player->AddCoins(last - first, false);
}

void AdminBuildHandler::OpenChest(int count) {
    if (PlayerInfo* player = DataContext::current().profile) player->AddChest(0, count);
}

void AdminBuildHandler::UnlockKK(int index) {
    PlayerInfo* player = DataContext::current().profile;
    if (!player || index < 0) return;
    if (static_cast<std::size_t>(index) >= player->dezovaOwned.size()) player->dezovaOwned.resize(index + 1, false);
    player->dezovaOwned[static_cast<std::size_t>(index)] = true;
}

void AdminBuildHandler::HideDebugScreen() { gameObject().setActive(false); }

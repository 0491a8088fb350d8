#include "screens/developer/AdminScreen.h"

#include <cstdlib>
#include <memory>

#include "board/Game.h"
#include "data/ContentManager.h"
#include "data/DataContext.h"
#include "data/SaveManager.h"
#include "online/AuthenticationManager.h"
#include "online/developer/AdminRecovery.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/Storage.h"
#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/ThreadPool.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "screens/GameScene.h"
#include "screens/ScreensManager.h"
#include "screens/UiBuild.h"
#include "screens/developer/AdminBuildHandler.h"
#include "screens/developer/BrimselLevelDebugScript.h"
#include "screens/developer/CheatScript.h"
#include "screens/developer/DebugLabel.h"
#include "screens/developer/DebugScreenBuilder.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Staff-facing words are not translated: the tools never reach a player.
engine::Button& plainButton(UiBuild& ui, GameObject& parent, const std::string& name, const std::string& text,
                            Vec2 position, Vec2 size, std::function<void()> action) {
    engine::Button& button = ui.button(parent, name, "", kTop, position, size, std::move(action));
    ui.label(button.gameObject(), "Label", text, kCenter, {0, 0}, size, 24);
    return button;
}

engine::InputField& plainField(UiBuild& ui, GameObject& parent, const std::string& name, const std::string& hint,
                               Vec2 position, Vec2 size) {
    GameObject& o = ui.rect(parent, name, kTop, position, size);
    ui.image(o, Color::white(), "ui/tile").type = engine::Image::Type::Sliced;
    auto& input = o.addComponent<engine::InputField>();
    input.textComponent = &ui.label(o, "Text", "", kCenter, {0, 0}, {size.x - 16, size.y - 8}, 26);
    input.placeholder = &ui.label(o, "Hint", hint, kCenter, {0, 0}, {size.x - 16, size.y - 8}, 24);
    input.placeholder->color = Color(0.5f, 0.5f, 0.5f, 1);
    return input;
}

int number(const engine::InputField& field) { return std::atoi(field.text().c_str()); }

// Asks the game server's recovery on a worker with the staff member's own
// sign-in; the answer is shown and kept in the data folder.
std::function<void(const std::string&)> recoveryAsker(engine::Scene& scene, engine::Storage* storage,
                                                      engine::Ref<engine::Label> result) {
    return [&scene, storage, result](const std::string& mail) {
        AuthenticationManager* auth = AuthenticationManager::Instance;
        ContentManager* content = ContentManager::instance;
        if (!auth || !auth->auth || !auth->auth->currentUser() || !content || content->server.offline()) {
            engine::Log::warning("recovery: sign in with a staff account on a game server first");
            if (result) result->text = "Sign in with a staff account first";
            return;
        }
        if (result) result->text = "Asking...";
        auto recovery = std::make_shared<AdminRecovery>(
            content->server.host(), [service = auth->auth] { return service->idToken(false); });
        const engine::MainThreadQueue::Sender back = scene.system<engine::MainThreadQueue>().sender();
        const bool started = engine::ThreadPool::shared().post([recovery, mail, back, storage, result] {
            AdminRecovery::Reply reply = recovery->ask(mail);
            back.post([reply = std::move(reply), storage, result] {
                std::string shown;
                if (reply.status == 200 && storage) {
                    const engine::IoResult written = storage->writeAtomic(AdminScreen::RECOVERY_FILE, reply.body);
                    shown = written ? std::string("Recovered into ") + AdminScreen::RECOVERY_FILE
                                    : "Recovered, but not written: " + written.error;
                } else {
                    shown = reply.status ? "Refused (" + std::to_string(reply.status) + "): " + reply.body
                                         : "No answer: " + reply.error;
                }
                if (result) result->text = shown;
            });
        });
        if (!started && result) result->text = "The recovery could not be started";
    };
}

void buildAdminPanel(UiBuild& ui, GameObject& screen, GameScene& game, engine::Storage* storage) {
    ui.image(screen, Color(0.95f, 0.93f, 0.9f, 1));
    ui.label(screen, "Title", "Admin", kTop, {0, -40}, {600, 70}, 44);

    engine::Label& result = ui.label(screen, "Result", "", kTop, {0, -1060}, {700, 80}, 24);
    AdminBuildHandler::Services services;
    services.storage = storage;
    services.askRecovery = recoveryAsker(ui.scene(), storage, &result);
    auto& admin = screen.addComponent<AdminBuildHandler>(std::move(services));

    engine::InputField& mail = plainField(ui, screen, "Mail", "player's address", {0, -130}, {660, 70});
    mail.onValueChanged.addPersistentListener([&admin](const std::string& text) { admin.updateDebugEmail(text); });
    plainButton(ui, screen, "Recover", "Recover", {0, -215}, {300, 70}, [&admin] { admin.copydatafrom(); });
    plainButton(ui, screen, "Export", "Export save", {0, -300}, {400, 70}, [&admin, &result] {
        result.text = admin.saveThecheatSaveIntoOneFile() ? std::string("Written ") + AdminBuildHandler::EXPORT_FILE
                                                          : "Export failed (see the log)";
    });

    engine::InputField& first = plainField(ui, screen, "First", "first id", {-170, -385}, {320, 70});
    engine::InputField& last = plainField(ui, screen, "Last", "last id", {170, -385}, {320, 70});
    plainButton(ui, screen, "Basic3Stars", "Basic 3 stars", {-230, -470}, {220, 70},
                [&admin, &first, &last] { admin.SetNormalPaintingTo3Stars(number(first), number(last)); });
    plainButton(ui, screen, "Years3Stars", "Years 3 stars", {0, -470}, {220, 70},
                [&admin, &first, &last] { admin.SetYearPaintingTo3Stars(number(first), number(last)); });
    plainButton(ui, screen, "Fresco3Stars", "Fresco 3 stars", {230, -470}, {220, 70},
                [&admin, &first, &last] { admin.SetFrescoPaintingTo3Stars(number(first), number(last)); });

    plainButton(ui, screen, "Chest", "Add a chest", {-170, -555}, {300, 70}, [&admin] { admin.OpenChest(1); });
    engine::InputField& kit = plainField(ui, screen, "Kit", "kit number", {170, -555}, {300, 70});
    plainButton(ui, screen, "UnlockKit", "Unlock kit", {170, -640}, {300, 70},
                [&admin, &kit] { admin.UnlockKK(number(kit)); });

    plainButton(ui, screen, "ReimportV1", "Re-import first version", {0, -725}, {520, 70}, [] {
        if (ScreensManager::instance) ScreensManager::instance->TestImportSaveV1();
    });
    plainButton(ui, screen, "EditorLevel", "Play first level", {0, -810}, {520, 70}, [] {
        ScreensManager* screens = ScreensManager::instance;
        LocalInfo* settings = DataContext::current().localInfo;
        if (!screens || !settings || !settings->basicPaintingSo || settings->basicPaintingSo->listOfPainting.empty() ||
            settings->basicPaintingSo->listOfPainting.front().levelsStruct.empty())
            return;
        screens->displayEditorLevel(settings->basicPaintingSo->listOfPainting.front().levelsStruct.front());
    });

    // Five presses since the screen was shown re-import the week with its progress cleared.
    GameObject& weekly = ui.rect(screen, "WeeklyReimport", kTop, {0, -895}, {520, 70});
    auto& weeklyScript = weekly.addComponent<BrimselLevelDebugScript>();
    plainButton(ui, weekly, "Press", "Week re-import (x5)", {0, 0}, {520, 70}, [&weeklyScript] { weeklyScript.DoAction(); });

    // The save manager's diagnostic text, read each time the screen is shown.
    ui.label(screen, "SaveLogs", "", kTop, {0, -1110}, {700, 200}, 22).gameObject().addComponent<DebugLabel>();

    plainButton(ui, screen, "Close", "Close", {0, -980}, {300, 70}, [&admin, screens = game.screens] {
        admin.HideDebugScreen();
        if (screens) screens->DisplayTitleMenu(false);
    });
}

}  // namespace

void AdminScreen::build(GameScene& game) {
    ScreensManager* screens = game.screens;
    if (!screens || !screens->canvasUI || !game.titleMenu()) {
        engine::Log::error("admin tools: the scene has no title screen to open them from");
        return;
    }
    engine::Storage* storage = game.saves ? &game.saves->storage() : nullptr;
    UiBuild ui(game.scene);

    GameObject& opener = ui.rect(*game.titleMenu(), "AdminOpener", kTopLeft, {20, -20}, {160, 60});
    auto& builder = opener.addComponent<DebugScreenBuilder>();
    builder.debugScreenTemplate.name = "AdminScreen";
    // Woken only once it hangs under the canvas, so its pictures draw on it.
    builder.debugScreenTemplate.active = false;
    builder.debugScreenTemplate.build = [&game, storage](GameObject& screen) {
        UiBuild inner(game.scene);
        // Hung under the canvas before its widgets are placed: their anchors
        // are worked out from the rectangle of the parent they have then.
        screen.setParent(game.screens->canvasUI.get(), false);
        engine::Transform& t = screen.transform();
        t.anchorMin = {0, 0};
        t.anchorMax = {1, 1};
        t.sizeDelta = {0, 0};
        buildAdminPanel(inner, screen, game, storage);
    };
    plainButton(ui, opener, "Open", "Admin", {0, 0}, {160, 60}, [&builder] { builder.revealOrCreateDebugScreen(); });

    // The fake victory beside the undo button, on the level's tool bar.
    if (game.widgets.undoButton && game.widgets.undoButton->gameObject().parent()) {
        GameObject& bar = *game.widgets.undoButton->gameObject().parent();
        GameObject& cheat = ui.rect(bar, "FakeVictory", kTopRight, {-20, -20}, {120, 60});
        auto& script = cheat.addComponent<CheatScript>();
        plainButton(ui, cheat, "Win", "Win", {0, 0}, {120, 60}, [&script] { script.fakeVictory(); });
    }
}

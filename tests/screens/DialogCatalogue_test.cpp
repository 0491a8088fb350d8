// The dialogs of the catalogue in the game's scene: what each shows and
// says, which buttons it offers, and what its buttons and the back key do.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "cat/CatAvatar.h"
#include "data/ContentManager.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "screens/ChestContentText.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

using zarnikel::testing::TestGame;

namespace {

// An unset reference counts as not shown, and the && keeps gameObject() from being reached through
// it.
bool shown(const engine::Ref<engine::Button>& button) { return button && button->gameObject().activeSelf(); }

// A returning player's game, on the title screen.
struct Catalogue : testing::Test {
    // Declared before the game, so it is destroyed after it: the save folder outlives the game
    // that uses it.
    TempFolder folder;
    std::unique_ptr<TestGame> g;
    // Borrowed from the game in SetUp and valid only as long as g holds that game.
    PopupManager* popups = nullptr;

    void SetUp() override {
        g = zarnikel::testing::returningPlayerOnTitle(folder.path());
        popups = g->game->popups;
    }
    std::string text(const std::string& key) const { return g->context.text(key); }
    // The popup buttons shown, by name, in the order Ok No Cancel Next.
    std::string buttons() const {
        const auto& w = g->game->widgets;
        std::string out;
        // The first entry spells out std::pair, which fixes the element type for the braced
        // entries after it. A space goes in only once out holds a name, so Ok and Cancel give "Ok
        // Cancel" and no button gives "".
        for (auto [button, name] : {std::pair{&w.popupOk, "Ok"}, {&w.popupNo, "No"}, {&w.popupCancel, "Cancel"}, {&w.popupNext, "Next"}})
            if (shown(*button)) out += (out.empty() ? "" : " ") + std::string(name);
        return out;
    }
};

// A shop that counts purchases. BuySelectedItem() does not look at owned itself, so a second
// purchase of an owned item would show in bought; the refusal has to come from the popup manager.
struct RecordingShop : PopupShopLink {
    int price = 0;
    bool owned = false;
    int bought = 0;
    // Gives the reduced price, the one the dialog must name: a price of 95 comes out as 86.
    int getCurrentItemPrice() const override { return discountedPrice(price); }
    bool isSelectedItemOwned() const override { return owned; }
    void BuySelectedItem() override {
        ++bought;
        owned = true;
    }
};

// Notes which account calls were made, in order, and keeps the callback without running it. The
// test decides when the answer arrives and what it says.
struct RecordingAccount : PopupAccountLink {
    std::vector<std::string> calls;
    Done pending;
    void deleteMySave(Done done) override {
        calls.push_back("deleteMySave");
        // Only the latest callback is held; a further delete call would replace it.
        pending = std::move(done);
    }
    void deleteMyAccount(Done done) override {
        calls.push_back("deleteMyAccount");
        pending = std::move(done);
    }
    void CancelConnexion() override { calls.push_back("CancelConnexion"); }
};

using Panel = engine::Ref<engine::GameObject> PopupInfo::*;

}  // namespace

// The rows share one popup manager, so each dialog must be left through the back key, and the
// title screen restored where needed, before the next one opens. The expected texts are looked up
// while the table is built, after SetUp has made the game.
TEST_F(Catalogue, EveryDialogSaysItsTextShowsItsPartsAndButtonsAndGoesBackAsItShould) {
    enum class BackTo { Closed, Options };
    const struct Row {
        const char* name;
        std::function<void(PopupManager&)> open;
        std::string words;
        // The part of PopupInfo that must be visible, as a member pointer; nullptr means the row
        // checks no particular part.
        Panel panel;
        const char* buttons;
        BackTo back;
    } rows[] = {
        {"team", [](PopupManager& p) { p.displayPopupTeam(); }, text("credits"), &PopupInfo::teamPanel, "Cancel", BackTo::Options},
        {"support", [](PopupManager& p) { p.displayPopupSupp(); }, text("support"), &PopupInfo::supportPanel, "Cancel", BackTo::Options},
        {"thanks", [](PopupManager& p) { p.displayThanks(); }, text("thanks"), &PopupInfo::labelText, "Cancel", BackTo::Options},
        {"ticket", [](PopupManager& p) { p.displayTicketinformation(); }, text("how_to_ticket"), &PopupInfo::labelText, "Cancel", BackTo::Closed},
        {"rules", [](PopupManager& p) { p.displayMadnessRules(); }, text("madness_rules"), &PopupInfo::ruleModule, "Cancel", BackTo::Closed},
        {"chest", [](PopupManager& p) { p.displayChestContent(0); }, text("what_is_in_the_box"), &PopupInfo::chestContentModule, "Cancel", BackTo::Closed},
        {"backup", [](PopupManager& p) { p.displayBackup(); }, PopupManager::SUPPORT_WARNING, nullptr, "Ok Cancel", BackTo::Closed},
        {"weekly", [](PopupManager& p) { p.displayBrimselForceUpdate(); }, PopupManager::SUPPORT_WARNING, nullptr, "Ok Cancel", BackTo::Closed},
        {"hypothesis", [](PopupManager& p) { p.displayPopupHypothese(); }, text("apply_hypo"), nullptr, "Ok No", BackTo::Closed},
        {"erase save", [](PopupManager& p) { p.displayPopupConfirmEraseSave(); }, text("accept_erase"), nullptr, "Ok No", BackTo::Closed},
        {"erase account", [](PopupManager& p) { p.displayPopupConfirmEraseAccount(); }, text("accept_erase_account"), nullptr, "Ok No", BackTo::Closed},
        {"erase painting", [](PopupManager& p) { p.displayPopupConfirmErasePainting(); }, text("erase_painting"), nullptr, "Ok No", BackTo::Closed},
        {"sign-in", [](PopupManager& p) { p.displayPopupConnexionPanel(); }, text("connexion_show"), &PopupInfo::connexionPanel, "Cancel", BackTo::Closed},
        {"connected", [](PopupManager& p) { p.displayPopupInfoConnexion(); }, text("info_connectedquilmar"), nullptr, "Ok", BackTo::Closed},
        {"notice", [](PopupManager& p) { p.displayPopupInfoNotif("a notice"); }, "a notice", nullptr, "Ok", BackTo::Closed},
        {"old save", [](PopupManager& p) { p.displayReinitOldSave(); }, text("info_reinitOldSave"), nullptr, "Ok Cancel", BackTo::Closed},
        {"tutorial", [](PopupManager& p) { p.displayTutorialStory(); }, text("tuto1"), nullptr, "Ok", BackTo::Closed},
        {"farewell", [](PopupManager& p) { p.displayPopupNewsGoodByeTwitter(); }, text("connexion_confirm"), &PopupInfo::labelText, "Ok", BackTo::Closed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.open(*popups);
        // Stops the whole test when a dialog stays closed, as the back key and the later rows rely
        // on an open one.
        ASSERT_TRUE(g->popupShown());
        EXPECT_EQ(g->catWords(), row.words);
        // Guards the comparison above: if a key had no text and text() handed the key back, both
        // sides would agree on it. The whole string must match, so "tuto1" is caught, while "a
        // notice" passes because of its space.
        EXPECT_FALSE(std::regex_match(g->catWords(), std::regex("[a-z0-9_]+"))) << "a raw text key: " << g->catWords();
        if (row.panel) EXPECT_TRUE(g->shown((popups->popupInfo.get()->*row.panel).get()));
        // The whole list is compared, so a button too many fails just like a missing one.
        EXPECT_EQ(buttons(), row.buttons);
        g->back();
        EXPECT_FALSE(g->popupShown());
        // These dialogs are left for the options menu, so the row puts the title menu back and
        // gives the change half a second before the next dialog opens.
        if (row.back == BackTo::Options) {
            EXPECT_TRUE(g->shown(g->game->screens->optionsMenu.get()));
            g->game->screens->DisplayTitleMenu(false);
            g->runFor(0.5);
        }
    }
}

// Each dialog is asked for while a notice with a lone Ok is up. A guarded one leaves that notice
// alone; the other two put up their own buttons, "Cancel" for the rules and "Ok Cancel" for the
// backup.
TEST_F(Catalogue, GuardedDialogsWaitForTheShownOneAndTheOthersReplaceIt) {
    const struct {
        const char* name;
        std::function<void(PopupManager&)> open;
        bool guarded;
    } rows[] = {
        {"hypothesis", [](PopupManager& p) { p.displayPopupHypothese(); }, true},
        {"erase save", [](PopupManager& p) { p.displayPopupConfirmEraseSave(); }, true},
        {"erase account", [](PopupManager& p) { p.displayPopupConfirmEraseAccount(); }, true},
        {"coins", [](PopupManager& p) { p.displayPopupConfirmCoins(); }, true},
        {"erase painting", [](PopupManager& p) { p.displayPopupConfirmErasePainting(); }, true},
        {"rules", [](PopupManager& p) { p.displayMadnessRules(); }, false},
        {"backup", [](PopupManager& p) { p.displayBackup(); }, false},
    };
    // The coins row reads its price through this link, so it is set before any row opens.
    RecordingShop shop;
    popups->shop = &shop;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        popups->displayPopupInfoNotif("first");
        row.open(*popups);
        // Holds for the replacing dialogs too, which is why the buttons and not the words tell
        // whether the panel changed.
        EXPECT_EQ(g->catWords(), "first") << "the cat keeps the shown dialog's words";
        EXPECT_EQ(buttons() == "Ok", row.guarded);
        // Frees the popup, so that the next row's notice is shown and not held back or mixed with
        // this dialog.
        popups->closePopup();
    }
}

TEST_F(Catalogue, TheCoinConfirmationNamesThePriceLessATenthAndOkBuysOnceAndCloses) {
    // The tenth taken off is rounded down to whole coins: 95 loses 9 and costs 86, 1999 loses 199
    // and costs 1800, and 9 loses nothing.
    const struct {
        int price, named;
    } prices[] = {{95, 86}, {100, 90}, {9, 9}, {10, 9}, {0, 0}, {1999, 1800}};
    for (const auto& c : prices) EXPECT_EQ(PopupShopLink::discountedPrice(c.price), c.named) << c.price;

    RecordingShop shop;
    shop.price = 95;
    popups->shop = &shop;
    popups->displayPopupConfirmCoins();
    EXPECT_EQ(g->catWords(), g->context.text("use_coins_validation", "86"));
    // The comparison above would also hold for a text with no place for the number, so the price
    // is looked for by itself.
    EXPECT_NE(g->catWords().find("86"), std::string::npos);
    ASSERT_TRUE(g->click(g->game->widgets.popupOk));
    EXPECT_EQ(shop.bought, 1);
    EXPECT_FALSE(g->popupShown()) << "Ok closes: no second tap charges again";

    // Asked again for the item now owned: Ok refuses to pay for it twice.
    popups->displayPopupConfirmCoins();
    // The first purchase set owned in the shop, and the dialog still opens for such an item. The
    // check happens on Ok, which closes without calling BuySelectedItem().
    ASSERT_TRUE(g->click(g->game->widgets.popupOk));
    EXPECT_EQ(shop.bought, 1);
    EXPECT_FALSE(g->popupShown());

    popups->displayPopupConfirmCoins();
    ASSERT_TRUE(g->click(g->game->widgets.popupNo));
    EXPECT_EQ(shop.bought, 1);
    EXPECT_FALSE(g->popupShown());
}

// The import hook is given the week found in the settings, and the same dialog must work again
// after each use.
TEST_F(Catalogue, EachConfirmedWeeklyReimportRunsOneImportOfTheCurrentWeekAndCloses) {
    std::vector<int> imports;
    // Keeps the week of each call, so both the number of imports and their argument can be
    // checked.
    popups->support.forceImportBrimselLevels = [&](int week) { imports.push_back(week); };
    g->settings().currentBrimselWeek = 42;
    for (int press = 1; press <= 3; ++press) {
        popups->displayBrimselForceUpdate();
        ASSERT_TRUE(g->click(g->game->widgets.popupOk));
        EXPECT_FALSE(g->popupShown());
        // After press n the list must hold n times 42: {42, 42} after the second. A press that
        // imported twice, or not at all, fails at once.
        EXPECT_EQ(imports, std::vector<int>(static_cast<std::size_t>(press), 42));
    }
    popups->displayBrimselForceUpdate();
    ASSERT_TRUE(g->click(g->game->widgets.popupCancel));
    // Still the three imports of the loop: Cancel added none.
    EXPECT_EQ(imports.size(), 3u);
}

TEST_F(Catalogue, TheBackupDialogRestoresOnlyOnOk) {
    int restores = 0;
    popups->support.loadBackUp = [&] { ++restores; };
    popups->displayBackup();
    // Cancel is tried first, so the single restore counted at the end can only come from the later
    // Ok.
    ASSERT_TRUE(g->click(g->game->widgets.popupCancel));
    EXPECT_EQ(restores, 0);
    popups->displayBackup();
    ASSERT_TRUE(g->click(g->game->widgets.popupOk));
    EXPECT_EQ(restores, 1);
}

// An erase has two stages. Ok passes the request to the account link, and the dialog then stays up
// without buttons until the callback brings the result, which replaces the words and brings Ok
// back.
TEST_F(Catalogue, AnEraseWaitsForItsResultAndTellsThePlayer) {
    RecordingAccount account;
    popups->account = &account;
    const struct {
        const char* name;
        std::function<void(PopupManager&)> open;
        const char* call;
        bool ok;
        // The words after the answer. A refusal is the failure text, a space and the reason handed
        // to the callback, here "offline".
        std::string told;
    } cases[] = {
        {"save erased", [](PopupManager& p) { p.displayPopupConfirmEraseSave(); }, "deleteMySave", true, text("erase_done")},
        {"save refused", [](PopupManager& p) { p.displayPopupConfirmEraseSave(); }, "deleteMySave", false, text("erase_failed") + " offline"},
        {"account erased", [](PopupManager& p) { p.displayPopupConfirmEraseAccount(); }, "deleteMyAccount", true, text("erase_done")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder serves all the cases, so it is emptied for the exact one-call comparison
        // below.
        account.calls.clear();
        c.open(*popups);
        ASSERT_TRUE(g->click(g->game->widgets.popupOk));
        EXPECT_EQ(account.calls, std::vector<std::string>{c.call});
        EXPECT_TRUE(g->popupShown()) << "the dialog waits for the answer";
        // With no button left, a second tap cannot send the request again while the first is
        // pending.
        EXPECT_EQ(buttons(), "");
        g->back();
        EXPECT_TRUE(g->popupShown()) << "the back key does not leave a deletion under way";
        // Makes sure a callback was handed over before it is called on the next line.
        ASSERT_TRUE(account.pending);
        account.pending(c.ok, c.ok ? "" : "offline");
        // Gives the game time to take up the answer before the words are read.
        g->runFor(0.2);
        EXPECT_EQ(g->catWords(), c.told);
        ASSERT_TRUE(g->click(g->game->widgets.popupOk));
        EXPECT_FALSE(g->popupShown());
    }
    // Without the sign-in manager the deletion is refused, never claimed.
    popups->account = nullptr;
    popups->displayPopupConfirmEraseSave();
    ASSERT_TRUE(g->click(g->game->widgets.popupOk));
    // Same form as a refusal by the account link, with the missing manager as the reason. No
    // callback is involved, so the words are there right after the click.
    EXPECT_EQ(g->catWords(), text("erase_failed") + " " + text("erase_unavailable"));
}

// The story opens on page 0; the Ok of rounds 0 and 1 turns to pages 1 and 2. The Ok of round 2 is
// pressed on the last page, and the checks after the loop show that it neither closes the dialog
// nor turns back to the start.
TEST_F(Catalogue, TheTutorialTurnsThreePagesAndTheLastOkDoesNothing) {
    const auto pages = g->profile().getAllTutorialString();
    popups->displayTutorialStory();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g->catWords(), pages[static_cast<std::size_t>(i)]) << i;
        ASSERT_TRUE(g->click(g->game->widgets.popupOk));
    }
    EXPECT_TRUE(g->popupShown()) << "the last page's Ok has no action of its own";
    EXPECT_EQ(g->catWords(), pages[2]);
}

// The steps must come in order: the sign-in panel, then the lock while the online save is awaited,
// then the confirmation that fills in the levels. The first calls here come too early on purpose.
TEST_F(Catalogue, TheSaveChoiceLocksThenFillsBothLevelsAndCancelSignsOut) {
    RecordingAccount account;
    popups->account = &account;
    // Not asked yet: nothing is shown, so neither step does anything.
    popups->lockConnexionConfirmButtons();
    EXPECT_FALSE(g->popupShown());
    popups->displayPopupConnexionConfirm(10, 20);
    // An early confirmation must leave the label empty as well as the popup closed.
    EXPECT_EQ(popups->keepLocalSaveText->text, "");

    popups->displayPopupConnexionPanel();
    // Swaps the sign-in panel for the save choice. Both saves are visible but cannot be picked
    // until their levels are known; Cancel is the only way out.
    popups->lockConnexionConfirmButtons();
    EXPECT_TRUE(g->shown(popups->popupInfo->connexionConfirm.get()));
    EXPECT_FALSE(g->shown(popups->popupInfo->connexionPanel.get()));
    EXPECT_FALSE(popups->keepLocalSaveButton->interactable);
    EXPECT_FALSE(popups->keepOnlineSaveButton->interactable);
    EXPECT_EQ(buttons(), "Cancel");

    const PlayerInfo& player = g->profile();
    // The arguments are experience points, the local save's first and the online save's second.
    // Values this far apart would show it if the two labels were swapped.
    popups->displayPopupConnexionConfirm(0, 100000);
    EXPECT_TRUE(popups->keepLocalSaveButton->interactable);
    EXPECT_TRUE(popups->keepOnlineSaveButton->interactable);
    // The label shows a level and not the raw points, so the expected number goes through the
    // profile's own getLevelForXp().
    EXPECT_EQ(popups->keepLocalSaveText->text,
              text("keep_local_save") + " : " + text("level_label") + " " + std::to_string(player.getLevelForXp(0, 0)));
    EXPECT_EQ(popups->keepOnlineSaveText->text, text("keep_online_save") + " : " + text("level_label") + " " +
                                                    std::to_string(player.getLevelForXp(100000, 0)));
    ASSERT_TRUE(g->click(g->game->widgets.popupCancel));
    // The exact list proves that Cancel signs out once and asks for nothing else.
    EXPECT_EQ(account.calls, std::vector<std::string>{"CancelConnexion"});

    // No online save: the sign-in manager takes the panel away.
    popups->displayPopupConnexionPanel();
    popups->lockConnexionConfirmButtons();
    // Undoes the lock from outside, without a button press: both the popup and the save choice
    // inside it must be gone.
    popups->CancelLockConfirmButtons();
    EXPECT_FALSE(g->popupShown());
    EXPECT_FALSE(g->shown(popups->popupInfo->connexionConfirm.get()));
}

// Both parts are children of the same panel, so showing the panel is not enough: one must be
// active and the other not.
TEST_F(Catalogue, TheSignInPanelShowsTheWaysToSignInOrTheAccountCardNeverBoth) {
    popups->displayPopupConnexionPanel();
    engine::GameObject& choice = *popups->popupInfo->connexionPanel;
    ASSERT_TRUE(g->shown(&choice));
    EXPECT_TRUE(g->shown(choice.find("SignedOut")));
    EXPECT_FALSE(g->shown(choice.find("SignedIn"))) << "a signed-out player sees no account card";
}

TEST_F(Catalogue, TheChestContentListsTheGamesChestWithTheItemsNames) {
    const ChestSO& chests = ContentManager::Instance()->chestSO;
    // The dialog below is opened for chest 0, so an empty list must stop the test here.
    ASSERT_FALSE(chests.listOfChests.empty());
    popups->displayChestContent(0);
    const std::string list = popups->chestContentDescription->text;
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the list begins with its first numbered drop.
    EXPECT_EQ(list.rfind("\n1.", 0), 0u) << list;
    EXPECT_NE(list.find("% : "), std::string::npos) << list;
    // Finds lowercase words joined by an underscore between separators, such as ", hat_top, ",
    // which is how an item looks when its key was not turned into a name.
    EXPECT_FALSE(std::regex_search(list, std::regex("(^|, )[a-z]+_[a-z_]+, "))) << "an item's raw name: " << list;
    EXPECT_TRUE(popups->chestImage->sprite);
}

// Unlike the sign-in dialog, which uses the same words, this call only changes what the cat says.
TEST_F(Catalogue, TheEmailSignInSpeaksWithoutOpeningThePanel) {
    popups->displayPopupEmailConnexion();
    EXPECT_FALSE(g->popupShown());
    EXPECT_EQ(g->catWords(), text("connexion_show"));
}

// Builds the text from hand-made chests, with no game running, so the exact layout can be
// compared.
TEST(ChestContentText, ListsEachDropWithItsPercentsAndTheItemsOfEachRarity) {
    using C = Constants_quilmar;
    ChestSO chests;
    chests.listOfDrops = {{"drop_a", {{C::COMMON, 70}, {C::RARE, 30}}}, {"drop_b", {{C::EPIC, 100}}}};
    // The chest names a drop "missing" that is not in listOfDrops, between two that are.
    chests.listOfChests = {{"wood", {"drop_a", "missing", "drop_b"}, "open", "closed"}};
    // Epic items are left out, which covers a rarity that has a percentage but nothing to list.
    auto items = [](C::RARITY rarity) -> std::vector<std::string> {
        if (rarity == C::COMMON) return {"hat_top", "collar_red"};
        if (rarity == C::RARE) return {"hat_crown"};
        return {};
    };
    // The angle brackets show that each item name went through the text lookup.
    auto text = [](const std::string& key) { return "<" + key + ">"; };
    // Numbers follow the position in the chest, so the unknown drop keeps its "2." with nothing
    // under it and drop_b stays third. Every item is followed by a comma and a space, the last one
    // too, and the empty rarity still prints "100% : ".
    EXPECT_EQ(ChestContentText::build(chests, 0, items, text),
              "\n1.\n70% : <hat_top>, <collar_red>, \n30% : <hat_crown>, "
              "\n2."
              "\n3.\n100% : ");
    // One chest is listed, so index 1 is just past the end and -1 just before the start; both give
    // an empty text.
    EXPECT_EQ(ChestContentText::build(chests, 1, items, text), "") << "no such chest";
    EXPECT_EQ(ChestContentText::build(chests, -1, items, text), "");
}

#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "cat/DezOva.h"

#include "data/ApplyRemoteConfigSettings.h"
#include "data/GameServer.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace engine {
class Sprite;
class Storage;
}  // namespace engine
struct ThemesSO;

// What the kit loaders need of a stand in the shop.
class DezOvaStandView {
public:
    virtual ~DezOvaStandView() = default;
    virtual void openShop(const DezOva& kit) = 0;
    virtual void closeShop() = 0;
    bool isDezOvaAvailable = false;
    // The number of the kit the stand shows (0: none). A purchase and its
    // copy to the owned kits take this one, not the remote number of the
    // moment, which may have moved on to another kit meanwhile.
    int shownKitNumber = 0;
};

// The DezOva kits of the shop and the event news of the title screen.
// Main thread only.
class ItemManager : public engine::Component {
public:
    static ItemManager* instance;
    static ItemManager* Instance() { return instance; }

    // ---- Event news.
    std::string newsUri = "/quilmar/News/";
    int remoteEventID = 0;  // Remote_ID_Event; 0: no event news
    // The picture of the news popup, set when the event's picture arrived.
    std::shared_ptr<engine::Sprite> newsImage;

    // What the news needs of the interface; a hook not set is skipped.
    struct NewsHooks {
        std::function<bool()> titleScreenActive;  // ScreensManager::titleMenu is active
        // PopupManager::popupNews, showing `newsImage`.
        std::function<void(const std::shared_ptr<engine::Sprite>& picture)> showNewsPopup;
    } newsHooks;

    GameServer server;

    // ---- DezOva kits.
    static constexpr const char* SHOP_FOLDER = "assetbundles/shop";
    static constexpr const char* OWNED_FOLDER = "assetbundles/owned";

    // Every kit loaded in this run, by number; never emptied.
    std::map<int, DezOva> bundles;
    int assetVersionNumber = ApplyRemoteConfigSettings::DEFAULT_DEZOVA_NUMBER;      // stand 0; 0: no kit
    int assetVersionNumber_2 = ApplyRemoteConfigSettings::DEFAULT_DEZOVA_NUMBER_2;  // stand 2
    DezOvaStandView* dezOvaStand = nullptr;
    DezOvaStandView* dezOvaStand_2 = nullptr;

    // Where the kits go and what they join; set before the first load.
    engine::Storage* storage = nullptr;
    // The game's own kit archives ("dezova<n>"), packed from assets/kits when
    // the game is built: what a stand or an owned kit takes, with the same
    // checks, when the server cannot give its kit and nothing is cached.
    std::filesystem::path builtInKits;
    CustomisationSO* catalogue = nullptr;
    ThemesSO* themes = nullptr;
    // Called for each piece of an owned kit once the catalogue has it and it
    // is unlocked: the theme in use is applied again, the cat dresses again
    // (so a worn piece shows at once), the header refreshes.
    std::function<void(const CustomisationSO::CommonItemClass& piece)> pieceAdded;

    explicit ItemManager(GameServer server = GameServer::configured());

    // The remote numbers: a number outside 1..998 (logged) counts as 0, no kit.
    void setRemoteNumbers(int dezova, int dezova2);
    static int checkedKitNumber(int number, const char* what);

    void updateDezOva();
    engine::Routine LoadItemsFromWeb(int stand);
    engine::Routine LoadItemsFromFile(int stand);
    engine::Routine saveKKBytesFromShopFileToOwnedFile(int stand);
    void openShop(int stand);
    void closeShop(int stand);

    void loadDezovasFromOwnedFile();
    void eraseThenLoadDezovasFromOwnedFile();
    engine::Routine dispatchDezOvaLoading();
    engine::Routine LoadDezovaFromfile(int number);
    engine::Routine LoadDezOvaFromWeb(int number);
    void CheckDezOvaPiece(const CustomisationSO::CommonItemClass& item, const DezOva& kit);
    void CheckDezOvaPiece(const CustomisationSO::CatClass& cat, const DezOva& kit);
    // Appends a kit piece the catalogue lacks to the list of its kind (a
    // theme also its record to the themes); true when the catalogue has it.
    bool addPieceToCatalogue(const CustomisationSO::CommonItemClass& item, const DezOva& kit);

    static std::string shopFile(int number) { return std::string(SHOP_FOLDER) + "/" + DezOva::recordName(number); }
    static std::string ownedFile(int number) { return std::string(OWNED_FOLDER) + "/" + DezOva::recordName(number); }

    // The kit in these bytes, every check passed (archive, record, catalogue);
    // none with the reason.
    std::optional<DezOva> checkKit(std::span<const std::uint8_t> bytes, int number, std::string& error) const;
    int fetchesStarted() const { return fetchesStarted_; }
    ~ItemManager() override;

    // Each time the title screen is shown: a new event id fetches its picture
    // and shows it once. Id 0 shows nothing (whatever the sign-in provider):
    // there is no picture of id 0 to show, and storing it would let an older
    // event come back.
    void updateNews();
    engine::Routine LoadNewsFromWeb();
    engine::Routine waitForTitleScreen();
    bool newsInFlight() const { return newsInFlight_; }

private:
    // One fetch per kit number in flight, shared by every request for it.
    struct KitFetch {
        bool done = false;
        std::vector<std::uint8_t> bytes;
        std::string error;
    };
    engine::Routine fetchKit(int number, std::shared_ptr<KitFetch> fetch);
    std::shared_ptr<KitFetch> kitFetch(int number);
    void addPieces(const DezOva& kit);
    void keep(int number, DezOva kit);  // into `bundles`, its pictures known by name
    // The built-in kit of that number, checked; none (logged) when there is none or it fails.
    std::optional<DezOva> builtInKit(int number, std::vector<std::uint8_t>& bytes) const;
    // After a refused stand download: the shop copy an earlier run kept, else the built-in kit (then cached).
    bool fallBackForStand(int number);
    int& standNumber(int stand) { return stand == 0 ? assetVersionNumber : assetVersionNumber_2; }
    DezOvaStandView* standView(int stand) const { return stand == 0 ? dezOvaStand : dezOvaStand_2; }
    void setSavedStandNumber(int stand, int number);
    int savedStandNumber(int stand) const;

    bool newsInFlight_ = false;
    std::map<int, std::shared_ptr<KitFetch>> kitFetches_;
    std::set<int> refetchedOwned_;  // owned kits fetched again this run after a bad file
    int fetchesStarted_ = 0;
};

/*
 * Loads numbered kits for the two shop stands and for the player's owned kits, and feeds the owned
 * pieces to the catalogue and profile. Bytes come from the server, a stored file or the built-in
 * archives, and pass checkKit before keep puts the kit into `bundles`. A stand goes from
 * updateDezOva through LoadItemsFromWeb, or straight to LoadItemsFromFile, which ends in openShop;
 * owned kits go from dispatchDezOvaLoading to addPieces. The number saved for each stand decides
 * between download and stored file at the next update.
 */
#include <fstream>
#include <iterator>
#include <string>

#include "board/Constants_quilmar.h"
#include "cat/ItemManager.h"
#include "data/DataContext.h"
#include "data/GameServerPaths.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/ThemesSO.h"
#include "platform/assets/ContentArchive.h"
#include "platform/core/Log.h"
#include "platform/storage/Storage.h"
#include "screens/UiSprites.h"

using C = Constants_quilmar;

namespace {
void logKit(int number, const std::string& what) {
    engine::Log::error("kit " + std::to_string(number) + ": " + what);
}
}  // namespace

// 0 passes without a log line because it is the regular way to say "no kit"; `what` only names the
// number's source in the log.
int ItemManager::checkedKitNumber(int number, const char* what) {
    if (number == 0 || DezOva::validNumber(number)) return number;
    engine::Log::error(std::string(what) + " " + std::to_string(number) + " is no kit number (1.." +
                       std::to_string(DezOva::MAX_KIT_NUMBER) + "): no kit");
    return 0;
}

void ItemManager::setRemoteNumbers(int dezova, int dezova2) {
    assetVersionNumber = checkedKitNumber(dezova, "Dezova_number");
    assetVersionNumber_2 = checkedKitNumber(dezova2, "Dezova_number_2");
}

int ItemManager::savedStandNumber(int stand) const {
    const LocalInfo* settings = DataContext::current().localInfo;
    // 0 never equals a valid kit number, so without settings updateDezOva takes the download path.
    if (!settings) return 0;
    return static_cast<int>(stand == 0 ? settings->itemVersionNumber : settings->itemVersionNumber_2);
}

void ItemManager::setSavedStandNumber(int stand, int number) {
    LocalInfo* settings = DataContext::current().localInfo;
    if (!settings) return;
    (stand == 0 ? settings->itemVersionNumber : settings->itemVersionNumber_2) = static_cast<std::uint32_t>(number);
}

// Compares each stand's number with the one saved at its last successful load. With 12 saved and
// 13 wanted, 13 is downloaded; with 13 saved, the stored file is enough, and a stand already
// showing its kit is left alone.
void ItemManager::updateDezOva() {
    if (C::DEBUG_TEST_KK) assetVersionNumber = C::DEBUG_KK_NUMBER;
    if (C::DEBUG_TEST_KK_2) assetVersionNumber_2 = C::DEBUG_KK_NUMBER_2;
    for (int stand : {0, 2}) {
        const int number = checkedKitNumber(standNumber(stand), "the stand's kit");
        // Written back because the load routines read the stand's number again after their first
        // wait.
        standNumber(stand) = number;
        if (number == 0) {
            closeShop(stand);
            if (stand == 0) return;  // stand 2 keeps its state
            continue;
        }
        DezOvaStandView* view = standView(stand);
        if (number != savedStandNumber(stand))
            startRoutine(LoadItemsFromWeb(stand));
        else if (!view || !view->isDezOvaAvailable)
            startRoutine(LoadItemsFromFile(stand));
    }
}

// Shows only what `bundles` already holds, so keep must have run for this number; otherwise the
// stand stays as it is.
void ItemManager::openShop(int stand) {
    DezOvaStandView* view = standView(stand);
    auto kit = bundles.find(standNumber(stand));
    if (!view || kit == bundles.end()) return;
    view->isDezOvaAvailable = true;
    view->shownKitNumber = kit->first;
    view->openShop(kit->second);
}

void ItemManager::closeShop(int stand) {
    setSavedStandNumber(stand, 0);  // the next update downloads the kit again
    if (DezOvaStandView* view = standView(stand)) {
        view->isDezOvaAvailable = false;
        view->shownKitNumber = 0;
        view->closeShop();
    }
}

// Three gates in order: the archive opens, its record fits `number`, and nothing in it clashes
// with the catalogue. `error` gets the reason of the gate that refused. With no catalogue set, the
// clash test is skipped.
std::optional<DezOva> ItemManager::checkKit(std::span<const std::uint8_t> bytes, int number,
                                            std::string& error) const {
    std::optional<engine::ContentArchive> archive = engine::ContentArchive::fromBytes(bytes, error);
    if (!archive) return std::nullopt;
    std::optional<DezOva> kit = DezOva::fromArchive(*archive, number, error);
    if (!kit) return std::nullopt;
    if (catalogue) {
        error = kit->clashWith(*catalogue);
        if (!error.empty()) return std::nullopt;
    }
    return kit;
}

// Joins a download still in flight, so two stands or an owned kit asking for one number share it.
// A finished fetch is replaced by a new one, which lets a failed number be tried again; routines
// that hold the old fetch keep it alive through their own pointer.
std::shared_ptr<ItemManager::KitFetch> ItemManager::kitFetch(int number) {
    auto found = kitFetches_.find(number);
    if (found != kitFetches_.end() && !found->second->done) return found->second;
    auto fetch = std::make_shared<KitFetch>();
    kitFetches_[number] = fetch;
    ++fetchesStarted_;
    startRoutine(fetchKit(number, fetch));
    return fetch;
}

// The fetch is taken by value so that it lives in the routine across the wait. It ends with either
// bytes or an error, and waiters take an empty error as success.
engine::Routine ItemManager::fetchKit(int number, std::shared_ptr<KitFetch> fetch) {
    if (server.offline()) {
        fetch->error = GameServer::OFFLINE_ERROR;
    } else {
        engine::WebRequest request = server.get(GameServerPaths::dezova(number));
        // Larger than the cap: refused by the transfer, before a byte is kept.
        request.setMaxBytes(engine::ContentArchiveLimits{}.maxArchiveBytes);
        co_await request.send(scene());
        if (request.result() == engine::WebResult::Success) {
            // Copied out because the request ends with this routine while the waiters read the
            // bytes later.
            fetch->bytes.assign(request.data().begin(), request.data().end());
        } else {
            // An empty error would look like success to the waiters, so a failure without a text
            // gets one.
            fetch->error = request.error().empty() ? "the download failed" : request.error();
        }
    }
    // Set last, on both paths: waiters poll this flag and then read the error and the bytes.
    fetch->done = true;
}

engine::Routine ItemManager::LoadItemsFromWeb(int stand) {
    co_await engine::endOfFrame();
    // Held in a local for the whole download, so the bytes fetched, checked and written belong to
    // one number even if the stand's number changes meanwhile.
    const int number = standNumber(stand);
    if (!DezOva::validNumber(number) || !storage) {
        closeShop(stand);
        co_return;
    }
    std::shared_ptr<KitFetch> fetch = kitFetch(number);
    while (!fetch->done) co_await engine::nextFrame();
    std::string error = fetch->error;
    std::optional<DezOva> kit;
    if (error.empty()) kit = checkKit(fetch->bytes, number, error);
    if (!kit) {
        // Nothing of the reply written: the cache keeps what it had, and the next update asks again.
        logKit(number, "the shop's download is refused: " + error);
        if (fallBackForStand(number))
            co_await LoadItemsFromFile(stand);
        else
            closeShop(stand);
        co_return;
    }
    // The file has to exist before the number is saved: a later run that finds the number saved
    // reads this file and does not download. If the write fails, closeShop clears the saved
    // number.
    if (!storage->writeAtomic(shopFile(number), fetch->bytes)) {
        closeShop(stand);
        co_return;
    }
    // Kept first so that LoadItemsFromFile finds the kit in `bundles` and need not read and check
    // the file again.
    keep(number, std::move(*kit));
    co_await LoadItemsFromFile(stand);
}

// Last step of both stand paths. A kit already in `bundles` needs no file; otherwise the shop copy
// must pass checkKit. The number is saved only once the kit is in memory.
engine::Routine ItemManager::LoadItemsFromFile(int stand) {
    co_await engine::endOfFrame();
    const int number = standNumber(stand);
    if (!DezOva::validNumber(number) || !storage) {
        closeShop(stand);
        co_return;
    }
    if (!bundles.contains(number)) {
        std::optional<std::vector<std::uint8_t>> bytes = storage->readBytes(shopFile(number));
        std::string error = bytes ? "" : "no shop copy";
        std::optional<DezOva> kit;
        if (bytes) kit = checkKit(*bytes, number, error);
        if (!kit) {
            logKit(number, "the shop copy does not load: " + error);
            // A refused copy must go, because fallBackForStand accepts a shop file for merely
            // existing. closeShop then clears the saved number, so the next update tries the
            // download.
            if (bytes) (void)storage->remove(shopFile(number));
            closeShop(stand);
            co_return;
        }
        keep(number, std::move(*kit));
    }
    setSavedStandNumber(stand, number);
    DataContext::current().save();
    const PlayerInfo* profile = DataContext::current().profile;
    // A player who owns this kit but has no owned copy gets one from the shop file, without
    // another download.
    if (profile && profile->isDezOvaUnlocked(number) && !storage->exists(ownedFile(number)))
        startRoutine(saveKKBytesFromShopFileToOwnedFile(stand));
    openShop(stand);
}

engine::Routine ItemManager::saveKKBytesFromShopFileToOwnedFile(int stand) {
    const DezOvaStandView* view = standView(stand);
    const int number = view && view->shownKitNumber != 0 ? view->shownKitNumber : standNumber(stand);
    co_await engine::endOfFrame();
    if (!DezOva::validNumber(number) || !storage || storage->exists(ownedFile(number))) co_return;
    std::optional<std::vector<std::uint8_t>> bytes = storage->readBytes(shopFile(number));
    std::string error = bytes ? "" : "no shop copy";
    // Only the verdict counts here; the loaded kit is dropped. Clearing the bytes sends a refused
    // copy into the same exit as an absent one.
    if (bytes && !checkKit(*bytes, number, error)) bytes.reset();
    if (!bytes) {
        logKit(number, "not copied to the owned kits: " + error);
        co_return;
    }
    (void)storage->writeAtomic(ownedFile(number), *bytes);
}

// `bytes` is filled only when the kit passes, so a caller can store exactly the archive that
// loaded. No folder, a bad number or no such file gives none without a log line.
std::optional<DezOva> ItemManager::builtInKit(int number, std::vector<std::uint8_t>& bytes) const {
    if (builtInKits.empty() || !DezOva::validNumber(number)) return std::nullopt;
    const std::filesystem::path file = builtInKits / DezOva::recordName(number);
    // With an error code, the file test reports failure by returning false instead of throwing.
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error = in.bad() ? "unreadable" : "";
    std::optional<DezOva> kit;
    if (error.empty()) kit = checkKit(read, number, error);
    if (!kit) {
        logKit(number, "the built-in kit does not load: " + (error.empty() ? std::string("unreadable") : error));
        return std::nullopt;
    }
    bytes = std::move(read);
    return kit;
}

// True means that a shop file is there for LoadItemsFromFile to try, not that it will load. A
// built-in kit counts only once it is written to the cache.
bool ItemManager::fallBackForStand(int number) {
    if (!storage) return false;
    if (storage->exists(shopFile(number))) return true;  // checked as it loads
    std::vector<std::uint8_t> bytes;
    std::optional<DezOva> kit = builtInKit(number, bytes);
    if (!kit || !storage->writeAtomic(shopFile(number), bytes)) return false;
    engine::Log::info("kit " + std::to_string(number) + ": the stand shows the game's own copy");
    keep(number, std::move(*kit));
    return true;
}

void ItemManager::loadDezovasFromOwnedFile() { startRoutine(dispatchDezOvaLoading()); }

// With the folder gone, the dispatch finds no owned copy and sends each owned kit to
// LoadDezOvaFromWeb, which downloads those not yet in `bundles`.
void ItemManager::eraseThenLoadDezovasFromOwnedFile() {
    if (storage) (void)storage->removeFolder(OWNED_FOLDER);
    startRoutine(dispatchDezOvaLoading());
}

engine::Routine ItemManager::dispatchDezOvaLoading() {
    co_await engine::waitSeconds(0.5);
    const PlayerInfo* profile = DataContext::current().profile;
    const std::size_t length = profile ? profile->dezovaOwned.size() : 0;
    co_await engine::endOfFrame();
    // Looked up again because the profile may have been replaced during the wait. The loop checks
    // both the earlier length and the present size, so a shorter list is not overrun.
    profile = DataContext::current().profile;
    if (!profile || !storage) co_return;
    // The index is the kit number: a set entry at 12 means kit 12 is owned. It starts at 1 because
    // 0 stands for no kit.
    for (std::size_t n = 1; n < length && n < profile->dezovaOwned.size(); ++n) {
        const int number = static_cast<int>(n);
        if (!profile->dezovaOwned[n] || !DezOva::validNumber(number)) continue;
        if (storage->exists(ownedFile(number)))
            startRoutine(LoadDezovaFromfile(number));
        else
            startRoutine(LoadDezOvaFromWeb(number));
    }
}

engine::Routine ItemManager::LoadDezovaFromfile(int number) {
    co_await engine::endOfFrame();
    if (!bundles.contains(number)) {
        std::optional<std::vector<std::uint8_t>> bytes = storage ? storage->readBytes(ownedFile(number)) : std::nullopt;
        std::string error = bytes ? "" : "no owned copy";
        std::optional<DezOva> kit;
        if (bytes) kit = checkKit(*bytes, number, error);
        if (!kit) {
            logKit(number, "the owned copy does not load: " + error);
            // A broken copy would break the kit for good: it goes, and the kit is fetched again, once a run.
            if (storage) (void)storage->remove(ownedFile(number));
            if (refetchedOwned_.insert(number).second) co_await LoadDezOvaFromWeb(number);
            // LoadDezOvaFromWeb adds the pieces itself when it succeeds. Going on to the lookup
            // below after a failure would throw, since the kit is not in `bundles`.
            co_return;
        }
        keep(number, std::move(*kit));
    }
    addPieces(bundles.at(number));
}

engine::Routine ItemManager::LoadDezOvaFromWeb(int number) {
    co_await engine::endOfFrame();
    if (!bundles.contains(number)) {
        std::shared_ptr<KitFetch> fetch = kitFetch(number);
        while (!fetch->done) co_await engine::nextFrame();
        // Asked again after the wait: a stand sharing this fetch, or another routine, may have
        // kept the kit meanwhile.
        if (!bundles.contains(number)) {
            std::string error = fetch->error;
            std::optional<DezOva> kit;
            if (error.empty()) kit = checkKit(fetch->bytes, number, error);
            std::vector<std::uint8_t> builtIn;
            // The built-in archive takes the place of the refused reply, so the write below stores
            // the bytes that really loaded.
            if (!kit && (kit = builtInKit(number, builtIn))) fetch->bytes = std::move(builtIn);
            if (!kit) {
                logKit(number, "the owned kit's download is refused, its pieces stay out this run: " + error);
                co_return;
            }
            if (storage && !storage->exists(ownedFile(number)))
                (void)storage->writeAtomic(ownedFile(number), fetch->bytes);
            keep(number, std::move(*kit));
        }
    }
    addPieces(bundles.at(number));
}

void ItemManager::keep(int number, DezOva kit) {
    // The kit's own pictures: its pieces show them wherever they are worn.
    for (const auto& [name, picture] : kit.pictures) UiSprites::of(scene()).put(name, picture);
    // The pictures are handed out above, before the move empties the kit. A number already present
    // keeps its first kit, so references held to it stay valid.
    bundles.try_emplace(number, std::move(kit));
}

// The cat goes to the overload for CatClass, which treats a known cat differently; the other
// pieces take the common one.
void ItemManager::addPieces(const DezOva& kit) {
    CheckDezOvaPiece(kit.Box, kit);
    CheckDezOvaPiece(kit.Cat, kit);
    CheckDezOvaPiece(kit.Collar, kit);
    CheckDezOvaPiece(kit.Hat, kit);
    CheckDezOvaPiece(kit.Theme, kit);
    CheckDezOvaPiece(kit.Glasses, kit);
}

bool ItemManager::addPieceToCatalogue(const CustomisationSO::CommonItemClass& item, const DezOva& kit) {
    if (item.name.empty() || !catalogue) return false;
    // A piece found by name counts as present and is not appended, so loading a kit twice makes no
    // duplicates.
    if (catalogue->getItem(item.name)) return true;
    switch (item.type) {
        case C::Hats: catalogue->listOfHats.push_back(item); break;
        case C::Collars: catalogue->listOfCollars.push_back(item); break;
        case C::Boxes: catalogue->listOfBoxes.push_back(item); break;
        case C::Glasses: catalogue->listOfGlasses.push_back(item); break;
        case C::Themes:
            catalogue->listOfThemes.push_back(item);
            if (themes) themes->listOfThemes.push_back(kit.themeStruct);
            break;
        case C::Cats: {
            CustomisationSO::CatClass cat;
            // Through the common base reference the cat's own fields are out of reach. The address
            // tells whether this is the kit's own cat, which is then copied whole; any other item
            // fills only the common part.
            if (&item == &kit.Cat) cat = kit.Cat;
            else static_cast<CustomisationSO::CommonItemClass&>(cat) = item;
            catalogue->listOfCats.push_back(std::move(cat));
            break;
        }
        default: logKit(kit.number, "the piece " + item.name + " is of no kind a kit holds"); return false;
    }
    return true;
}

// Also unlocks a piece the catalogue had before, if the profile lacks it. The hook runs even when
// nothing was unlocked, so a repeated load still refreshes the display.
void ItemManager::CheckDezOvaPiece(const CustomisationSO::CommonItemClass& item, const DezOva& kit) {
    if (!addPieceToCatalogue(item, kit)) return;
    PlayerInfo* profile = DataContext::current().profile;
    // Looked up again so that the profile and the hook get the catalogue's own entry, not the
    // kit's.
    const CustomisationSO::CommonItemClass* added = catalogue->getItem(item.name);
    if (profile && added && !profile->IsTheItemUnlocked(added)) profile->Unlock(*added);
    if (pieceAdded && added) pieceAdded(*added);
}

// For a cat already in the catalogue the hook is skipped too, unlike the other pieces.
void ItemManager::CheckDezOvaPiece(const CustomisationSO::CatClass& cat, const DezOva& kit) {
    // A cat the catalogue has already is not unlocked again.
    if (cat.name.empty() || !catalogue || catalogue->getItem(cat.name)) return;
    if (!addPieceToCatalogue(cat, kit)) return;
    if (PlayerInfo* profile = DataContext::current().profile) profile->Unlock(cat);
    if (pieceAdded) pieceAdded(cat);
}

#pragma once

#include <functional>
#include <string>

// What the catalogue's dialogs ask of the sign-in manager: the deletions the
// erase confirmations start and the sign-out of the save choice. The game's
// sign-in manager answers; until it is there the confirmations report that
// the deletion cannot be done.
class PopupAccountLink {
public:
    virtual ~PopupAccountLink() = default;
    // Called once, on the main thread, when the deletion has ended.
    using Done = std::function<void(bool ok, const std::string& error)>;
    virtual void deleteMySave(Done done) = 0;
    virtual void deleteMyAccount(Done done) = 0;
    // Signs out and closes the popup without the cat.
    virtual void CancelConnexion() = 0;
};

// What the support-only recovery dialogs start: the restore of the rolling
// backup (which quits the app) and the weekly levels' import with progress cleared.
struct PopupSupportLink {
    std::function<void()> loadBackUp;
    std::function<void(int week)> forceImportBrimselLevels;
};

// What the coin confirmation asks of the customisation shop's page.
class PopupShopLink {
public:
    virtual ~PopupShopLink() = default;
    // The selected item's price as the confirmation names it (discountedPrice).
    virtual int getCurrentItemPrice() const = 0;
    virtual bool isSelectedItemOwned() const = 0;
    virtual void BuySelectedItem() = 0;

    // The price less a tenth of it, the tenth rounded down (95 -> 86).
    static int discountedPrice(int price) { return price - price / 10; }
};

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cat/CustomisationShopScreen.h"
#include "cat/DezOva.h"
#include "cat/ItemManager.h"
#include "data/PlayerInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "screens/SpawnableBehaviour.h"

class CatAvatar;

// One of the shop's two kit stands: the kit the item manager loaded for it,
// with its name, texts, pictures and a preview cat wearing it; a try-on on
// the main cat; the purchase of the whole kit for coins; the equipping of
// all its pieces. It works through the customisation page's buttons and
// labels while its try-on switch is on.
//
// The kit counts as the player's when its own owned flag is set
// (PlayerInfo::dezovaOwned of its number): one of its pieces won elsewhere
// does not make the whole kit the player's. The purchase takes the number
// of the kit the stand shows, and is one step with its save (saveProfileStep):
// the coins, the owned flag and the pieces reach the disk together or not at all.
class DezOvaStand : public SpawnableBehaviour, public DezOvaStandView, public DezOvaStandLink {
public:
    static constexpr int DEFAULT_PRICE = 5000;
    static constexpr float PREVIEW_SCALE = 0.8f;
    static constexpr float SPEECH_SECONDS = 2.5f;  // the kit's name on try-on

    int price = DEFAULT_PRICE;
    engine::Ref<engine::Label> priceText;
    std::optional<DezOva> currentDezOva;
    engine::Ref<CatAvatar> kitkatShower;
    engine::Ref<CustomisationShopScreen> custoshop;
    engine::Ref<engine::GameObject> checkmark;
    engine::Ref<engine::GameObject> priceObject;
    engine::Ref<engine::Image> cornerImage, frameImage, kitkatFrame;
    engine::Ref<engine::Label> specialShadow, nameText, descriptionText, datelimitText;
    int dezovaStandIdentifier = 0;  // 0: the first stand; any other value: the second

    // Beyond the scene's fields: the try-on switch, where the preview cat
    // sits, and the calls out to the sign-in manager (the upload after a
    // purchase, when signed in).
    engine::Ref<engine::Toggle> tryOnToggle;
    engine::Ref<engine::GameObject> previewPlace;
    std::function<bool()> isConnected;
    std::function<void()> trySaveOnlineAfterPurchase;

    DezOvaStand() { resetObjectState = MANUAL; }  // the preview cat stays for every kit shown

    // The item manager's stand.
    void openShop(const DezOva& kit) override;
    void closeShop() override;

    void setPrice(int p);
    void openShop();
    bool isThisDezOvaAlreadyOwned() const override;
    void buildDezOvaPicture();
    void Init();
    void tryKit(bool on);
    void equipThemeStruct();
    void updateCustoShopButtons();
    void buyCurrentdezova() override;
    void BuyDezOvaPiece(const CustomisationSO::CommonItemClass& item);
    void BuyDezOvaPiece(const CustomisationSO::CatClass& cat);
    std::string changeDezOvaIntoString() const;
    void equipKit() override;

    // The customisation page's questions.
    bool isDezOvaSelected() const override { return selected_; }
    int getCurrentKitPrice() const override { return PlayerInfo::getPriceWIthRefund(price); }

    std::string displayName() const;
    int standNumber() const { return dezovaStandIdentifier == 0 ? 0 : 2; }

protected:
    void onDisable() override;

private:
    void endTryOn();
    bool selected_ = false;  // the try-on switch is on
};

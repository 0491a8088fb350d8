/*
 * Builds the two kit stands in code and wires them to the customisation page. buildStand makes one
 * stand's objects and stores references to them in the DezOvaStand component, which later fills in
 * the texts, pictures and price when a kit is opened. buildDezOvaPage makes the shared switch
 * group first, since both stands' switches join it, and finally gives the page its links back to
 * the stands.
 */
#include "cat/DezOvaPageBuild.h"

#include "cat/CustomisationShopScreen.h"
#include "cat/DezOvaStand.h"
#include "platform/ui/ToggleGroup.h"
#include "screens/UiBuild.h"

using engine::GameObject;

namespace {

// Under the header and the back button, above the page's buttons and the
// cat, as the customisation page's grid (the canvas is about 760 x 1350),
// and clear of the bubble in which the cat names the kit tried on.
constexpr engine::Vec2 STAND_SIZE{350, 510};
// Offsets from the top edge run downwards as negative numbers.
constexpr float STAND_TOP = -280;
// The stands sit at -185 and +185, so their centres are 370 apart; at 350 wide each, that leaves a
// gap of 20 between them.
constexpr float STAND_X = 185;

// The labels start empty and the pictures start as placeholders. The stand's methods test many of
// these references before use, but a reference left unset here means that part silently stays out
// of date.
DezOvaStand& buildStand(UiBuild& ui, GameObject& page, const char* name, float x, int identifier,
                        CustomisationShopScreen& custo, engine::ToggleGroup& tryOns) {
    GameObject& object = ui.rect(page, name, kTop, {x, STAND_TOP}, STAND_SIZE);
    auto& stand = object.addComponent<DezOvaStand>();
    stand.dezovaStandIdentifier = identifier;
    stand.custoshop = &custo;
    stand.frameImage = &ui.image(object, engine::Color::white(), "ui/panel");
    stand.frameImage->type = engine::Image::Type::Sliced;
    // The decorative pictures take no touches, so they cannot catch one meant for a control.
    stand.frameImage->raycastTarget = false;

    GameObject& corner = ui.rect(object, "Corner", kTopLeft, {0, 0}, {70, 70});
    stand.cornerImage = &ui.image(corner, engine::Color::white());
    stand.cornerImage->raycastTarget = false;

    stand.specialShadow = &ui.label(object, "NameShadow", "", kTop, {2, -22}, {300, 44}, 30);
    stand.nameText = &ui.label(object, "Name", "", kTop, {0, -20}, {300, 44}, 30);
    stand.specialShadow->color.a = 0.35f;
    stand.descriptionText = &ui.label(object, "Description", "", kTop, {0, -68}, {320, 76}, 19);
    stand.datelimitText = &ui.label(object, "DateLimit", "", kTop, {0, -146}, {320, 30}, 17);

    GameObject& frame = ui.rect(object, "KitFrame", kTop, {0, -182}, {180, 180});
    stand.kitkatFrame = &ui.image(frame, engine::Color::white());
    stand.kitkatFrame->raycastTarget = false;
    // The preview cat keeps its own scale (0.8) inside this smaller place.
    GameObject& preview = ui.rect(frame, "PreviewCat", kCenter, {0, -27}, {320, 320});
    preview.transform().localScale = {0.55f, 0.55f, 1};
    // At 0.55 the 320 wide place takes up 176, just within the 180 wide frame around it.
    stand.previewPlace = &preview;

    GameObject& priceGroup = ui.rect(object, "PriceGroup", kTop, {0, -370}, {240, 50});
    ui.image(ui.rect(priceGroup, "Coin", kLeft, {10, 0}, {44, 44}), engine::Color::white(), "ui/currency/coin")
        .raycastTarget = false;
    stand.priceText = &ui.label(priceGroup, "Price", "", kLeft, {64, 0}, {170, 50}, 30);
    stand.priceObject = &priceGroup;
    // The owned mark lies exactly where the price group does. The stand shows one and hides the
    // other whenever it refreshes, so the two need to keep the same position.
    GameObject& owned = ui.rect(object, "Owned", kTop, {0, -370}, {240, 50});
    ui.image(ui.rect(owned, "Check", kLeft, {10, 0}, {44, 44}), engine::Color::white(), "ui/checkbox_on")
        .raycastTarget = false;
    ui.textKey(owned, "Label", "dezova_owned", kLeft, {64, 0}, {170, 50}, 26);
    owned.setActive(false);
    stand.checkmark = &owned;

    engine::Toggle& tryOn = ui.toggle(object, "TryOn", "dezova_try", kTop, {0, -428}, {280, 64});
    tryOn.setGroup(&tryOns);
    // The lambda holds a reference to the stand component, so the switch relies on that component
    // still existing whenever it reports a change.
    tryOn.onValueChanged.addPersistentListener(stand, [&stand](bool on) { stand.tryKit(on); });
    stand.tryOnToggle = &tryOn;

    // Closed until the item manager opens it with a kit.
    object.setActive(false);
    return stand;
}

}  // namespace

DezOvaPage buildDezOvaPage(UiBuild& ui, GameObject& page, CustomisationShopScreen& custo) {
    auto& tryOns = ui.stretch(page, "Stands").addComponent<engine::ToggleGroup>();
    // Lets both switches be off, which is the state when no kit is being tried on.
    tryOns.allowSwitchOff = true;
    GameObject& stands = tryOns.gameObject();
    DezOvaPage built;
    built.stand = &buildStand(ui, stands, "DezOvaStand", -STAND_X, 0, custo, tryOns);
    built.stand_2 = &buildStand(ui, stands, "DezOvaStand_2", STAND_X, 2, custo, tryOns);
    // The page keeps plain pointers and sees the stands only through DezOvaStandLink, so the
    // stands have to exist for as long as the page may ask them anything.
    custo.dezOvaStand = built.stand;
    custo.dezOvaStand_2 = built.stand_2;
    return built;
}

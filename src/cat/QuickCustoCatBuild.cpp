/*
 * Builds the two parts of the quick customisation interface and fills in the references their
 * components work with. buildQuickCustoPanel makes the counter, the scrolling row, the first tile
 * and the curtain for QuickCustoCat. buildSavedLooks makes the name editor and the browsing
 * buttons, whose callbacks lead into SaveThisCatButton.
 */
#include "cat/QuickCustoCatBuild.h"

#include "cat/ItemCustoShop.h"
#include "cat/QuickCustoCat.h"
#include "cat/SaveThisCatButton.h"
#include "platform/core/Scene.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/InputField.h"
#include "screens/UiBuild.h"

using engine::GameObject;
using engine::Vec2;

QuickCustoCat& buildQuickCustoPanel(UiBuild& ui, GameObject& page) {
    GameObject& panelObject = ui.stretch(page, "QuickCustoCat");
    QuickCustoCat& panel = panelObject.addComponent<QuickCustoCat>();
    // The panel keeps its tiles when hidden; the next listing returns them.
    panel.resetObjectState = SpawnableBehaviour::MANUAL;

    engine::Label& counter = ui.label(panelObject, "CustoCounter", "", {0.5f, 1}, {0, -10}, {300, 50}, 34);
    auto& custoCounter = counter.gameObject().addComponent<CustoCounter>();
    custoCounter.custoCounterText = &counter;
    panel.custoCounter = &custoCounter;

    // The cat stands in the middle of the page: the tiles run in one row
    // below it, scrolled sideways, clipped to their view.
    GameObject& view = ui.rect(panelObject, "List", kBottom, {0, 80}, {460, 150});
    ui.image(view, engine::Color::clear());
    view.addComponent<engine::RectMask2D>();
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.vertical = false;
    scroll.viewport = &view;
    // The content is a child of the clipped view, so tiles beyond its edges are cut off. Three
    // tiles take 3 * 140 + 2 * 10 = 440 of the 460 units; a fourth brings the row to 590 and it
    // has to scroll.
    GameObject& list = ui.rect(view, "Content", kLeft, {0, 0}, {460, 140});
    auto& grid = list.addComponent<engine::GridLayoutGroup>();
    grid.cellSize = {140, 140};
    grid.spacing = {10, 10};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 1;
    grid.startAxis = engine::GridLayoutGroup::Axis::Vertical;
    // The content grows with its tiles, which gives the scroll its range. DisplayItemCusto finds
    // this fitter through panel.content and switches it off while it adds tiles.
    list.addComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &list;
    panel.content = &list;
    panel.tilePrefab = ItemCustoShop::makePrefab();
    // The first tile comes from the same prefab as the later ones. It must sit in the list, since
    // DisplayItemCusto takes its parent as the place for every other tile and lists nothing
    // without it.
    GameObject& first = ui.scene().instantiate(panel.tilePrefab);
    first.setParent(&list, false);
    panel.firstElement = first.getComponent<ItemCustoShop>();

    // Parked left of the view, where the view clips it away.
    GameObject& curtain = ui.rect(view, "Curtains", kLeft, {-400, 0}, {400, 150});
    // The curtain passes over the tiles, so it must not catch touches meant for them.
    ui.image(curtain, engine::Color(1, 1, 1, 0.6f)).raycastTarget = false;
    panel.curtains = &curtain;
    return panel;
}

SaveThisCatButton& buildSavedLooks(UiBuild& ui, GameObject& page) {
    GameObject& root = ui.rect(page, "SaveThisCat", {0.5f, 0}, {0, 75}, {460, 180});
    SaveThisCatButton& looks = root.addComponent<SaveThisCatButton>();

    // The editor and the name label below share the top of the root; showEditor shows one and
    // hides the other.
    GameObject& editor = ui.rect(root, "EditCat", {0.5f, 1}, {0, 0}, {460, 90});
    // The field has to stay under the editor object, because showEditor searches there for the
    // input to empty.
    GameObject& field = ui.rect(editor, "Name", {0, 0.5f}, {0, 0}, {300, 80});
    ui.image(field, engine::Color::white(), "ui/panel").type = engine::Image::Type::Sliced;
    auto& input = field.addComponent<engine::InputField>();
    input.characterLimit = 20;
    input.textComponent = &ui.label(field, "Text", "", {0.5f, 0.5f}, {0, 0}, {280, 70}, 32);
    // Each edit passes through UpdateCatName, which unlocks the save button from two characters
    // on.
    input.onValueChanged.addPersistentListener(looks, [&looks](const std::string& text) { looks.UpdateCatName(text); });
    looks.validCatNameButton = &ui.button(editor, "SaveLook", "save_this_cat", {1, 0.5f}, {0, 0}, {150, 80},
                                          [&looks] { looks.SaveThisCat(); });
    // The field starts empty, so the button starts locked; no edit has happened yet that would set
    // it.
    looks.validCatNameButton->interactable = false;
    looks.editCatObject = &editor;

    looks.catName_text = &ui.label(root, "LookName", "", {0.5f, 1}, {0, 0}, {300, 80}, 36);
    engine::Button& next = ui.iconButton(root, "NextLook", "next", {1, 0}, {0, 0}, {80, 80},
                                         [&looks] { looks.equipNextCatOnTheList(); });
    // The whole object is kept, not just the button, because updateNextButton hides it when there
    // is no other look to go to.
    looks.nextCatButton = &next.gameObject();
    ui.iconButton(root, "RemoveLook", "close", {0, 0}, {0, 0}, {80, 80}, [&looks] { looks.removeActualcat(); });
    return looks;
}

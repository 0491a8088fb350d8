#include "cat/QuickCustoCatBuild.h"

#include "cat/ItemCustoShop.h"
#include "cat/QuickCustoCat.h"
#include "cat/SaveThisCatButton.h"
#include "platform/core/Scene.h"
#include "platform/ui/GridLayoutGroup.h"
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

    GameObject& list = ui.rect(panelObject, "Content", {0, 1}, {10, -70}, {460, 700});
    auto& grid = list.addComponent<engine::GridLayoutGroup>();
    grid.cellSize = {140, 140};
    grid.spacing = {10, 10};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    panel.content = &list;
    panel.tilePrefab = ItemCustoShop::makePrefab();
    GameObject& first = ui.scene().instantiate(panel.tilePrefab);
    first.setParent(&list, false);
    panel.firstElement = first.getComponent<ItemCustoShop>();

    GameObject& curtain = ui.rect(panelObject, "Curtains", {0.5f, 0.5f}, {-400, -40}, {480, 720});
    ui.image(curtain, engine::Color(1, 1, 1, 0.6f)).raycastTarget = false;
    panel.curtains = &curtain;
    return panel;
}

SaveThisCatButton& buildSavedLooks(UiBuild& ui, GameObject& page) {
    GameObject& root = ui.rect(page, "SaveThisCat", {0.5f, 0}, {0, 20}, {460, 220});
    SaveThisCatButton& looks = root.addComponent<SaveThisCatButton>();

    GameObject& editor = ui.rect(root, "EditCat", {0.5f, 1}, {0, 0}, {460, 90});
    GameObject& field = ui.rect(editor, "Name", {0, 0.5f}, {0, 0}, {300, 80});
    ui.image(field, engine::Color::white(), "ui/panel").type = engine::Image::Type::Sliced;
    auto& input = field.addComponent<engine::InputField>();
    input.characterLimit = 20;
    input.textComponent = &ui.label(field, "Text", "", {0.5f, 0.5f}, {0, 0}, {280, 70}, 32);
    input.onValueChanged.addPersistentListener(looks, [&looks](const std::string& text) { looks.UpdateCatName(text); });
    looks.validCatNameButton = &ui.button(editor, "SaveLook", "save_this_cat", {1, 0.5f}, {0, 0}, {150, 80},
                                          [&looks] { looks.SaveThisCat(); });
    looks.validCatNameButton->interactable = false;
    looks.editCatObject = &editor;

    looks.catName_text = &ui.label(root, "LookName", "", {0.5f, 1}, {0, 0}, {300, 80}, 36);
    engine::Button& next = ui.iconButton(root, "NextLook", "next", {1, 0}, {0, 0}, {100, 100},
                                         [&looks] { looks.equipNextCatOnTheList(); });
    looks.nextCatButton = &next.gameObject();
    ui.iconButton(root, "RemoveLook", "close", {0, 0}, {0, 0}, {100, 100}, [&looks] { looks.removeActualcat(); });
    return looks;
}

#include "cat/QuickCustoCatBuild.h"

#include "cat/ItemCustoShop.h"
#include "cat/QuickCustoCat.h"
#include "platform/core/Scene.h"
#include "platform/ui/GridLayoutGroup.h"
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

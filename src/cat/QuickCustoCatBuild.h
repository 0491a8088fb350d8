#pragma once

class QuickCustoCat;
class UiBuild;

namespace engine {
class GameObject;
}

// The quick customisation panel as the scene lays it out on the quick
// options' customisation page: the counter, the tile row below the cat and its curtain.
QuickCustoCat& buildQuickCustoPanel(UiBuild& ui, engine::GameObject& page);

class SaveThisCatButton;

// The photo tab's saved-looks browser: the name editor (field and save
// button), the name label, the next and remove buttons.
SaveThisCatButton& buildSavedLooks(UiBuild& ui, engine::GameObject& page);

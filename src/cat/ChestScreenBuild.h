#pragma once

#include <functional>
#include <memory>
#include <string>

class ChestScreen;
class ChestWon;
class UiBuild;
struct ChestSO;

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

using SpriteByName = std::function<std::shared_ptr<engine::Sprite>(const std::string& name)>;

// The quick options' chest page, hidden, as the scene lays it out: the row
// of three chest widgets (each with its coins and info button), the won-items
// area and the two chest buttons. The page object carries the ChestScreen.
ChestScreen& buildChestPage(UiBuild& ui, engine::GameObject& options, const SpriteByName& sprites);

// The chest-won panel inside `panel`: the opening mask over the theme's
// header picture, the chest picture (a button), its count and the reward
// tile; one chest picture per chest type of the table.
ChestWon& buildChestWon(UiBuild& ui, engine::GameObject& panel, const ChestSO* table, const SpriteByName& sprites);

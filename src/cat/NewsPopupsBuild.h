#pragma once

class ComplexNewsManager;
class ItemManager;
class PopupManager;
class UiBuild;

namespace engine {
class GameObject;
}

// The two news popups over the title screen, as the scene lays them out on
// the canvas, hidden: the event news (the item manager's picture, the
// player's "no news" switch, the close button) and the secondary news (its
// picture and text, the close button). Wires both managers to show them.
void buildNewsPopups(UiBuild& ui, engine::GameObject& canvas, PopupManager& popups, ItemManager& items,
                     ComplexNewsManager& news);

#pragma once

class ComplexNewsManager;
class ItemManager;
class NewsWithSubText;
class PopupManager;
class UiBuild;

namespace engine {
class GameObject;
}

// The news popups over the title screen, hidden: on the event news popup
// (`event`, the item manager's picture) the player's "no news" switch, and
// the secondary news (its picture and text, the close button). Wires both
// managers to show them.
void buildNewsPopups(UiBuild& ui, engine::GameObject& canvas, PopupManager& popups, ItemManager& items,
                     ComplexNewsManager& news, NewsWithSubText& event);

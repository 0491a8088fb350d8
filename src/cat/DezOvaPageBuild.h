#pragma once

class CustomisationShopScreen;
class DezOvaStand;
class UiBuild;

namespace engine {
class GameObject;
}

// The shop's DezOva page as the scene lays it out: two stands side by side,
// each with its kit's corner and frame, name, description and sale end, the
// preview cat in the theme's frame, the price or the owned mark, and the
// try-on switch. The two switches are one group (one kit tried on at a
// time). The stands act through the customisation page's buttons and labels.
struct DezOvaPage {
    DezOvaStand* stand = nullptr;
    DezOvaStand* stand_2 = nullptr;
};

DezOvaPage buildDezOvaPage(UiBuild& ui, engine::GameObject& page, CustomisationShopScreen& custo);

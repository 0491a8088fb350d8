/*
 * Fills the madness menu's panel and connects its widgets to MadnessScreen and RandomManager. The
 * menu is switched off while build() works, so the components added to it wake only after their
 * fields are set. Some widgets serve both sides: the play button belongs to the screen while its
 * image and price label go to the manager, and the code input is given to both. Most buttons call
 * the manager or the screen through captured references, so these must live as long as the menu.
 * Saved codes get a holder and a row template here, but no rows.
 */
#include "madness/MadnessMenuBuild.h"

#include "cat/ItemCustoShop.h"
#include "data/ChestSO.h"
#include "data/ContentManager.h"
#include "data/SaveManager.h"
#include "madness/LevelCodeElement.h"
#include "madness/MadnessSaveButton.h"
#include "madness/MadnessScreen.h"
#include "madness/RandomManager.h"
#include "madness/ScoreDisplay.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "screens/UiBuild.h"
#include "screens/UiSprites.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

// Height reserved for one saved code. The row itself is 46 - 6 = 40 high and the column adds a
// spacing of 4, so a row takes 44 of its 46.
constexpr float ROW_HEIGHT = 46;
// Shown from the moment a chest button is built, and kept when the chest table offers nothing
// better.
constexpr const char* FALLBACK_CHEST_PICTURE = "Chests/madness_closed";

// A chest button shows the closed picture of its chest type from the table
// each time the menu shows (the table may come later than the menu).
class ChestPicture : public engine::Component {
public:
    // Index into the content manager's listOfChests.
    int chestType = 0;
    // Set by build() after the component is added, which works because the menu is inactive then
    // and onEnable() has not run yet.
    engine::Ref<engine::Image> picture;

protected:
    // Starts from the fallback name and replaces it only if the content manager exists, the type
    // is a valid index and that chest names a closed picture. With four chests in the table, type
    // 3 is looked up and type 4 keeps the fallback.
    void onEnable() override {
        if (!picture) return;
        std::string name = FALLBACK_CHEST_PICTURE;
        if (const ContentManager* content = ContentManager::Instance()) {
            const auto& chests = content->chestSO.listOfChests;
            if (chestType >= 0 && chestType < static_cast<int>(chests.size()) &&
                !chests[static_cast<std::size_t>(chestType)].closeSprite.empty())
                name = chests[static_cast<std::size_t>(chestType)].closeSprite;
        }
        picture->sprite = UiSprites::of(scene()).get(name);
    }
};

// One saved level code: what it shows (alias or code), a button that sends
// the code up into the code input and one that forgets it.
engine::Prefab codeRow() {
    // The build function runs for each row made from the template, so it captures nothing and
    // takes the scene from the row. It leaves trainingInputField unset: whoever makes a row has to
    // assign the input, and until then the Send button does nothing.
    engine::Prefab prefab;
    prefab.name = "LevelCodeElement";
    prefab.active = false;
    prefab.build = [](GameObject& row) {
        UiBuild ui(row.scene());
        engine::Transform& t = row.transform();
        t.sizeDelta = {450, ROW_HEIGHT - 6};
        ui.image(row, Color(1, 1, 1, 0.85f), "ui/tile").type = engine::Image::Type::Sliced;
        auto& element = row.addComponent<LevelCodeElement>();
        element.levelCodeText = &ui.label(row, "Text", "", kLeft, {14, 0}, {330, ROW_HEIGHT - 8}, 20);
        element.levelCodeText->alignment = engine::TextAlignment::Left;
        // Capturing the element by reference works because it sits on the same row as the button
        // and goes away with it.
        ui.iconButton(row, "Send", "next", {1, 0.5f}, {-52, 0}, {36, 36}, [&element] { element.sendThatUpThere(); });
        ui.iconButton(row, "Remove", "trash", {1, 0.5f}, {-8, 0}, {36, 36}, [&element] { element.removeFromMemories(); });
    };
    return prefab;
}

// A caption above a number of the season.
engine::Label& number(UiBuild& ui, GameObject& menu, const std::string& name, const std::string& captionKey, float x) {
    // The callers place the three numbers at x = -245, 0 and 245; with a width of 230 this leaves
    // 15 between neighbours.
    ui.textKey(menu, name + "Caption", captionKey, kTop, {x, -262}, {230, 36}, 22);
    return ui.label(menu, name, "", kTop, {x, -300}, {230, 50}, 38);
}

}  // namespace

// Text and hint share one box, 20 narrower and 10 lower than the field: a field of 280 x 64 gives
// both labels 260 x 54. The field is returned so that the caller can store it where it is needed.
engine::InputField& MadnessMenuBuild::inputField(UiBuild& ui, GameObject& parent, const std::string& name,
                                                 const std::string& hintKey, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& o = ui.rect(parent, name, anchor, position, size);
    ui.image(o, Color::white(), "ui/tile").type = engine::Image::Type::Sliced;
    auto& field = o.addComponent<engine::InputField>();
    field.textComponent = &ui.label(o, "Text", "", kCenter, {0, 0}, {size.x - 20, size.y - 10}, 30);
    field.placeholder = &ui.textKey(o, "Hint", hintKey, kCenter, {0, 0}, {size.x - 20, size.y - 10}, 28);
    field.placeholder->color = Color(0.5f, 0.5f, 0.5f, 1);
    return field;
}

MadnessScreen& MadnessMenuBuild::build(UiBuild& ui, GameObject& menu, RandomManager& madness) {
    engine::Scene& scene = ui.scene();
    // Made inactive so that every field is in place before the screen wakes up.
    const bool wasActive = menu.activeSelf();
    menu.setActive(false);
    auto& screen = menu.addComponent<MadnessScreen>();
    screen.randomManager = &madness;

    ui.textKey(menu, "Title", "menu_madness", kTop, {0, -140}, {560, 56}, 40);

    // The season's numbers: its score, the player's best, the player's rank.
    screen.seasonscore = &number(ui, menu, "SeasonScore", "season_score", -245);
    engine::Label& best = number(ui, menu, "BestScore", "best_score_label", 0);
    // The best score is not stored in the screen: a ScoreDisplay on the label's own object takes
    // care of it, with IsSeason off to set it apart from the season's score.
    best.gameObject().addComponent<ScoreDisplay>().IsSeason = false;
    screen.madnessRankingtext = &number(ui, menu, "MadnessRank", "madness_rank", 245);

    // The season's items: the ultimate one on its tile, how many the player owns.
    GameObject& tileHolder = ui.rect(menu, "UltimateItem", kTop, {-140, -375}, {126, 126});
    GameObject& tile = scene.instantiate(ItemCustoShop::makePrefab());
    tile.setParent(&tileHolder, false);
    // Position and scale are set after the parenting, as both are relative to the holder.
    tile.transform().setAnchoredPosition({0, 0});
    tile.transform().localScale = {0.7f, 0.7f, 1};
    screen.itemUltimate = tile.getComponent<ItemCustoShop>();
    ui.textKey(menu, "SeasonItemsCaption", "season_items", kTop, {120, -385}, {320, 36}, 22);
    screen.itemCountText = &ui.label(menu, "SeasonItems", "", kTop, {120, -430}, {320, 56}, 42);

    // What the chests of a run can hold.
    ui.textKey(menu, "ChestsCaption", "madness_chests", kTop, {0, -520}, {560, 36}, 22);
    for (int i = 0; i < 2; ++i) {
        // A copy made for each pass, which the button's action captures by value; the loop
        // variable no longer exists when the button is pressed.
        const int type = CHEST_TYPES[i];
        engine::Button& chest = ui.button(menu, "ChestContent" + std::to_string(type), "", kTop,
                                          {i == 0 ? -95.0f : 95.0f, -562}, {120, 120},
                                          [&screen, type] { screen.displayChestContent(type); });
        GameObject& pictureObject = ui.rect(chest.gameObject(), "Picture", kCenter, {0, 0}, {100, 100});
        engine::Image& picture = ui.image(pictureObject, Color::white(), FALLBACK_CHEST_PICTURE);
        // The picture lies over the button and must not take the presses meant for it.
        picture.raycastTarget = false;
        picture.preserveAspect = true;
        auto& shown = chest.gameObject().addComponent<ChestPicture>();
        shown.chestType = type;
        shown.picture = &picture;
    }

    // The run: play (with its price), or resume a saved run for free.
    engine::Button& play = ui.button(menu, "MadnessPro", "", kTop, {0, -706}, {340, 78},
                                     [&madness] { madness.LaunchMadnessLevelFromMainButton(); });
    screen.MadnessPro = &play;
    // Label and price start empty, and both are children of the play button: the screen holds the
    // label, the manager the price.
    screen.madnessButtonText = &ui.label(play.gameObject(), "Label", "", kCenter, {-25, 0}, {270, 70}, 24);
    madness.GoButton = play.gameObject().getComponent<engine::Image>();
    madness.madnesspriceText = &ui.label(play.gameObject(), "Price", "", {1, 0.5f}, {-28, 0}, {56, 50}, 24);
    // The save manager is looked up at the press, and without one the button does nothing.
    engine::Button& resume = ui.button(menu, "ResumeButton", "resume_run", kTop, {0, -794}, {340, 70}, [] {
        if (SaveManager::Instance) SaveManager::Instance->chargeMadnessSaveButton();
    });
    // Hidden from the start; the MadnessSaveButton added to the menu below is given this object to
    // work with.
    resume.gameObject().setActive(false);
    menu.addComponent<MadnessSaveButton>().ChargeMadnessSaveButton = &resume.gameObject();

    // Training: a free turn, a typed level code, the saved codes. Right of
    // the cat, who sits in the menus' lower left corner.
    ui.button(menu, "TrainingButton", "menu_training", kTop, {90, -880}, {340, 70},
              [&madness] { madness.launchRandomProTrainingLevel(true); });
    madness.SeedInputField = &inputField(ui, menu, "SeedInputField", "level_code_hint", kTop, {0, -962}, {280, 64});
    // The same field as the manager's, so a code sent up from a saved row lands in the input the
    // manager holds.
    screen.trainingInputField = madness.SeedInputField;
    engine::Button& playCode =
        ui.button(menu, "PlayCodeButton", "play_code", kTop, {240, -962}, {190, 64}, [&madness] { madness.launchSeed(); });
    // The caption is looked up by its object name; if the button has no child called "Label",
    // nothing is changed.
    if (GameObject* label = playCode.gameObject().find("Label")) label->getComponent<engine::Label>()->fontSize = 20;
    // One ROW_HEIGHT for each of the MAX_CODE_ROWS rows, so the holder grows with that limit.
    GameObject& codes = ui.rect(menu, "SavedCodes", kTop, {90, -1036}, {450, MadnessScreen::MAX_CODE_ROWS * ROW_HEIGHT});
    auto& column = codes.addComponent<engine::VerticalLayoutGroup>();
    column.childForceExpandHeight = false;
    column.childForceExpandWidth = false;
    column.childAlignment = engine::TextAnchor::UpperCenter;
    column.spacing = 4;
    screen.levelCodeParentObject = &codes;
    screen.levelCodeTemplate = codeRow();

    // Here the screen and the other components wake, if the menu was active when it came in; a
    // menu that was inactive stays so until it is opened.
    menu.setActive(wasActive);
    return screen;
}

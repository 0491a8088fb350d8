/*
 * Provides the shared fixture of the cat tests: a small scene holding a real CatAvatar whose
 * surroundings are all fakes. Queries on the fakes return fields the test sets, and commands are
 * only recorded, so a command never changes what a later query answers. CatTestScene fills the
 * catalogue and the data context first and builds the cat last, because the cat dresses itself
 * during its first frame. Tests then act on `cat`, advance time with `runFor` and read the
 * recorded calls.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cat/CatAvatar.h"
#include "cat/CatAvatarPrefab.h"
#include "cat/CatNeighbours.h"
#include "data/CustomisationSO.h"
#include "data/PlayerInfo.h"
#include "data/ThemesSO.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/texture/Sprite.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/PoolManager.h"
#include "support/RecordingDataContext.h"

// The screens, panels, level and sound around the cat, as switches a test
// sets, recording what the cat asks of them.
struct FakeScreens : CatScreensLink {
    bool launch = false, popup = false, quickOptions = false, story = false;
    std::vector<std::string> calls;
    // Returned for any world point, so a test decides where the cat appears to be on screen.
    engine::Vec2 viewport{0.25f, 0.75f};
    // Theme id and store flag of each request, in order.
    std::vector<std::pair<int, bool>> themes;

    bool isLaunchScreenShown() const override { return launch; }
    bool isPopupInfoShown() const override { return popup; }
    bool isQuickOptionsShown() const override { return quickOptions; }
    bool isStoryScreenShown() const override { return story; }
    // The argument is not recorded, so tests can see that the menu was asked for but not with
    // which value.
    void DisplayTitleMenu(bool) override { calls.push_back("DisplayTitleMenu"); }
    void ToggleOption() override { calls.push_back("ToggleOption"); }
    void makeOptionTabsInteractable() override { calls.push_back("tabsInteractable"); }
    engine::Vec2 worldToViewportPoint(engine::Vec3) const override { return viewport; }
    void changeTheme(int themeId, bool store) override { themes.push_back({themeId, store}); }
};

struct FakeCustomisation : CatCustomisationLink {
    bool quickPanel = false, listing = false, shopPage = false;
    std::vector<std::string> calls;

    bool isQuickCustoPanelShown() const override { return quickPanel; }
    bool isListingRunning() const override { return listing; }
    void clearListingRunning() override { calls.push_back("clearListing"); }
    void listItemsOfKind(Constants_quilmar::ITEM_TYPE kind) override {
        // Recorded with the name of the kind, for example `list:Hats`. `listing` stays as the test
        // set it.
        calls.push_back("list:" + std::string(Constants_quilmar::toString(kind)));
    }
    bool isShopCustoPageShown() const override { return shopPage; }
    void hideShopCustoPage() override { calls.push_back("hideShopPage"); }
};

struct FakeLevel : CatLevelLink {
    bool shown = false, madnessCounter = false;
    std::vector<bool> pauses;
    // Not owned, and null until a test gives the cat a place in the level.
    engine::GameObject* place = nullptr;
    float cellWidth = 64;

    bool isLevelShown() const override { return shown; }
    bool isMadnessCounterShown() const override { return madnessCounter; }
    void setPause(bool paused) override { pauses.push_back(paused); }
    engine::GameObject* catPlace() const override { return place; }
    float boardCellWidth() const override { return cellWidth; }
};

struct FakeSound : CatSoundLink {
    std::vector<int> played;
    void playSound(int soundId) override { played.push_back(soundId); }
};

// Without a picture the name supplies one: `beret` gets `beret.png`. An empty `sprite` therefore
// cannot be asked for here; callers that need one pass a dummy and clear the field afterwards.
inline CustomisationSO::CommonItemClass catalogueItem(const std::string& name, int id, Constants_quilmar::ITEM_TYPE type,
                                                      const std::string& sprite = "") {
    CustomisationSO::CommonItemClass item;
    item.name = name;
    item.id = id;
    item.type = type;
    item.sprite = sprite.empty() ? name + ".png" : sprite;
    return item;
}

inline CustomisationSO::CatClass catalogueCat(const std::string& name, int id) {
    CustomisationSO::CatClass cat;
    // Assigns only the common part of the cat through a reference to its base, leaving the cat's
    // own fields to be filled below.
    static_cast<CustomisationSO::CommonItemClass&>(cat) = catalogueItem(name, id, Constants_quilmar::Cats, "-");
    cat.sprite.clear();
    // A cat has one picture per body part and none as a whole: `tabby` gives `tabby_head`,
    // `tabby_ear_l` and so on.
    cat.cat = name + "_head";
    cat.ear_l = name + "_ear_l";
    cat.ear_r = name + "_ear_r";
    cat.nose = name + "_nose";
    cat.body = name + "_body";
    cat.paw_l = name + "_paw_l";
    cat.paw_r = name + "_paw_r";
    return cat;
}

// A headless scene with a canvas, the pool, a tiny catalogue and a profile,
// and the main cat built from its template with every neighbour set.
struct CatTestScene {
    // The data the context points to is declared before `scene`, so it is destroyed after it and
    // stays valid while the scene's objects go away.
    RecordingDataContext data;
    CustomisationSO catalogue;
    ThemesSO themes;
    std::unique_ptr<PlayerInfo> profile;
    std::map<std::string, std::string> texts{{"meow", "Miaou !"}, {"hello", "Bonjour"}, {"bye", "Au revoir"}};
    // A fixed seed, so tests that do not set their own source get the same draws on every run.
    engine::SeededRandom random{11};

    engine::Scene scene;
    engine::GameObject* canvasObject = nullptr;
    PoolManager* pool = nullptr;
    FakeScreens screens;
    FakeCustomisation customisation;
    FakeLevel level;
    FakeSound sound;
    std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
    CatAvatar* cat = nullptr;

    // Pass false for tests that need only the catalogue and the context. `cat` then stays null,
    // and the helpers that read it must not be called.
    explicit CatTestScene(bool buildMainCat = true) {
        constexpr auto Hats = Constants_quilmar::Hats;
        // The ids matter to the tests: cats and collars have no id 0, which exercises the
        // fallback, while hats, glasses and boxes do have one.
        catalogue.listOfCats = {catalogueCat("zarnikel_classic", 1), catalogueCat("tabby", 2),
                                catalogueCat("dummy_cat", 3)};
        catalogue.listOfHats = {catalogueItem("beret", 0, Hats), catalogueItem("painter_classic", 1, Hats),
                                catalogueItem("top_hat", 2, Hats)};
        catalogue.listOfGlasses = {catalogueItem("empty", 0, Constants_quilmar::Glasses, "-"),
                                   catalogueItem("monocle", 1, Constants_quilmar::Glasses)};
        // Glasses with id 0 mean none are worn, so the dummy picture is cleared.
        catalogue.listOfGlasses[0].sprite.clear();
        catalogue.listOfCollars = {catalogueItem("collar_black", 1, Constants_quilmar::Collars),
                                   catalogueItem("collar_red", 2, Constants_quilmar::Collars)};
        catalogue.listOfBoxes = {catalogueItem("paper_craft", 0, Constants_quilmar::Boxes),
                                 catalogueItem("wood_box", 1, Constants_quilmar::Boxes)};
        catalogue.listOfThemes = {catalogueItem("classic_theme", 0, Constants_quilmar::Themes),
                                  catalogueItem("night_theme", 4, Constants_quilmar::Themes)};
        data.context.catalogue = &catalogue;
        data.context.themes = &themes;
        data.context.random = &random;
        // Unknown keys come back unchanged, so a missing text shows up as its key. The lambda
        // keeps `this`, as does the sprite loader below, so the fixture must not be copied or
        // moved.
        data.context.events.getString = [this](const std::string& key) {
            auto it = texts.find(key);
            return it == texts.end() ? key : it->second;
        };
        profile = std::make_unique<PlayerInfo>();
        data.context.profile = profile.get();

        canvasObject = &scene.createObject("CatCanvas");
        canvasObject->addComponent<engine::Canvas>();
        pool = &scene.createObject("Pool").addComponent<PoolManager>();
        // Has to come last: building the cat runs a frame that uses the catalogue, profile, canvas
        // and pool set up above.
        if (buildMainCat) cat = makeMainCat();
    }

    // The links are plain pointers into this fixture, so changing a fake's field later affects a
    // cat that is already built.
    CatNeighbours neighbours() {
        CatNeighbours n;
        n.screens = &screens;
        n.customisation = &customisation;
        n.level = &level;
        n.sound = &sound;
        n.sprites = [this](const std::string& name) { return sprite(name); };
        return n;
    }

    // A 64 x 32 picture for every name, the same object for the same name;
    // names starting with "missing" have none.
    std::shared_ptr<engine::Sprite> sprite(const std::string& name) {
        // `rfind` with position 0 matches only at the start of the name.
        if (name.rfind("missing", 0) == 0) return nullptr;
        // The first request for a name inserts an empty slot, which the next line fills. Later
        // requests return the same object, so tests may compare sprites by pointer.
        auto& s = sprites[name];
        if (!s) s = engine::Sprite::create(std::make_shared<engine::Texture2D>(64, 32), {0.25f, 0.5f}, 100, name);
        return s;
    }

    CatAvatar* makeMainCat() {
        engine::GameObject& holder = scene.instantiate(CatAvatarPrefab::make(true));
        holder.setParent(canvasObject, false);
        CatAvatar* avatar = CatAvatarPrefab::avatarOf(holder);
        avatar->CatAvatarCanvas = canvasObject;
        // Neighbours and random source must be set before the step below, as the cat's first frame
        // may already use them.
        avatar->neighbours = neighbours();
        avatar->random = &random;
        scene.step(1.0f / 60);  // its first frame: registers and dresses from the profile
        return avatar;
    }

    engine::GameObject& holder() { return *cat->rectTransformParent; }
    engine::Animator& animator() { return *cat->animator; }
    BubbleTextUI& bubble() { return *cat->bubbleTxt; }
    // Also false when the cat has no bubble at all, so it can be called at any time. `bubbleText`
    // has no such check and needs an existing bubble.
    bool bubbleShown() { return cat->bubbleTxt && cat->bubbleTxt->gameObject().activeSelf(); }
    std::string bubbleText() { return cat->bubbleTxt->txt->text; }
    std::string spriteName(const engine::Ref<engine::Image>& image) {
        return image && image->sprite ? image->sprite->name() : std::string("<none>");
    }
    void runFor(double seconds) { scene.runFor(seconds); }
    // Brings the cat into view, as the title screen does.
    void showCat() {
        // The move takes scene time, so half a second is run before the test goes on.
        cat->MoveToLeftBottomCorner(true);
        runFor(0.5);
    }
};

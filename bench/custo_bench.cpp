// What a listing pays per frame: one item tile made from the scene's template
// and set up for a wearable item, which makes the tile's own preview cat.
// Prints p50 and p99 of that set-up over the built-in catalogue's wearables
// (new tiles, then pooled ones), and of the whole frame that makes a tile.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cat/CatAvatar.h"
#include "cat/CatAvatarPrefab.h"
#include "cat/ItemCustoShop.h"
#include "data/BuiltInContent.h"
#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "screens/PoolManager.h"
#include "screens/SpawnableBehaviour.h"

namespace {

std::string readAsset(const char* name) {
    std::ifstream in(std::string(ZARNIKEL_ASSETS_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Owner : SpawnableBehaviour {};

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;
    std::string error;
    auto catalogue = BuiltInContent::readCatalogue(readAsset("catalogue.json"), error);
    auto themes = BuiltInContent::readThemes(readAsset("themes.json"), error);
    if (!catalogue || !themes) {
        std::fprintf(stderr, "the built-in catalogue does not read: %s\n", error.c_str());
        return 1;
    }
    DataContext context;
    DataContext::Scope scope(context);
    PlayerInfo profile;
    engine::SeededRandom random(5);
    context.catalogue = &*catalogue;
    context.themes = &*themes;
    context.profile = &profile;
    context.random = &random;

    engine::Scene scene;
    engine::GameObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    scene.createObject("Pool").addComponent<PoolManager>();
    engine::GameObject& holder = scene.instantiate(CatAvatarPrefab::make(true));
    holder.setParent(&canvas, false);
    CatAvatarPrefab::avatarOf(holder)->CatAvatarCanvas = &canvas;
    scene.step(1.0f / 60);
    Owner& owner = scene.createObject("List").addComponent<Owner>();
    owner.gameObject().setParent(&canvas, false);

    std::vector<CustomisationSO::CommonItemClass> items;
    for (const auto& cat : catalogue->listOfCats) items.push_back(cat);
    for (const auto* list : {&catalogue->listOfHats, &catalogue->listOfCollars, &catalogue->listOfGlasses})
        items.insert(items.end(), list->begin(), list->end());
    const engine::Prefab tile = ItemCustoShop::makePrefab();

    // A listing's frame makes one tile: new ones while the pool is empty
    // (the tile and its preview cat are built), pooled ones after (set up again).
    auto run = [&](const char* what) {
        std::vector<double> micros;
        int withoutCat = 0;
        for (int round = 0; round < rounds; ++round) {
            const auto& item = items[static_cast<std::size_t>(round) % items.size()];
            const auto start = std::chrono::steady_clock::now();
            engine::GameObject& copy = owner.Spawn(tile);
            copy.setParent(&owner.gameObject(), false);
            ItemCustoShop* shown = copy.getComponent<ItemCustoShop>();
            shown->Init(item);
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            if (!shown->catavatar) ++withoutCat;
        }
        if (withoutCat > 0) std::fprintf(stderr, "%d tiles made no preview cat\n", withoutCat);
        std::sort(micros.begin(), micros.end());
        auto at = [&](double q) { return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))]; };
        std::printf("item tile set-up with its preview cat, %s, %d tiles: p50 %.3f ms, p99 %.3f ms\n", what, rounds,
                    at(0.5) / 1000, at(0.99) / 1000);
    };
    // The whole frame a listing spends on a tile, with the scene's other
    // work of that frame (starting the tile and its preview cat): listings of
    // the catalogue's longest kind, one tile a frame, each listing's tiles
    // destroyed after it so the next one builds new tiles again.
    std::size_t longest = 0;
    for (const auto* list : {&catalogue->listOfHats, &catalogue->listOfCollars, &catalogue->listOfGlasses})
        longest = std::max(longest, list->size());
    longest = std::max(longest, catalogue->listOfCats.size());
    std::vector<double> frames;
    for (int listing = 0; listing * static_cast<int>(longest) < rounds; ++listing) {
        std::vector<engine::GameObject*> made;
        for (std::size_t i = 0; i < longest; ++i) {
            const auto start = std::chrono::steady_clock::now();
            engine::GameObject& copy = scene.instantiate(tile);
            copy.setParent(&owner.gameObject(), false);
            copy.getComponent<ItemCustoShop>()->Init(items[i % items.size()]);
            scene.step(1.0f / 60);
            frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            made.push_back(&copy);
        }
        for (engine::GameObject* o : made) engine::destroy(o);
        scene.step(1.0f / 60);
    }
    std::sort(frames.begin(), frames.end());
    std::printf("a listing's frame with its new tile (%zu tiles a listing), %zu frames: p50 %.3f ms, p99 %.3f ms\n",
                longest, frames.size(), frames[frames.size() / 2] / 1000,
                frames[static_cast<std::size_t>(0.99 * static_cast<double>(frames.size() - 1))] / 1000);
    run("new tiles");
    owner.RemoveListOfObjects();
    scene.step(1.0f / 60);
    run("pooled tiles");
    return 0;
}

// Checking one kit archive (ZIP, manifest, digests, record, pictures, the
// catalogue's ids) and loading 20 owned kits from their files at start, each
// as p50/p99 over repeated runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cat/ItemManager.h"
#include "data/BuiltInContent.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/ThemesSO.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/storage/Storage.h"
#include "support/KitArchives.h"

namespace {

using Clock = std::chrono::steady_clock;

// Takes the samples by value, so sorting leaves the caller's vector in run order. The index is
// truncated, so each percentile is a real sample and not an interpolated one: with 300 runs p99 is
// index 296, with 40 runs index 38, the second slowest. At least one sample is needed, because
// size() - 1 wraps on an empty vector.
void report(const char* what, std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) { return micros[static_cast<std::size_t>(q * (micros.size() - 1))]; };
    std::printf("%-28s p50 %9.1f us   p99 %9.1f us   (%zu runs)\n", what, at(0.5), at(0.99), micros.size());
}

}  // namespace

int main() {
    DataContext context;
    DataContext::Scope scope(context);
    LocalInfo settings;
    PlayerInfo profile;
    context.localInfo = &settings;
    context.profile = &profile;
    std::string error;
    const CustomisationSO builtIn = *BuiltInContent::readCatalogue(
        *BuiltInContent::readFile(std::filesystem::path(ZARNIKEL_ASSETS_DIR) / BuiltInContent::CATALOGUE), error);

    const std::filesystem::path root = std::filesystem::temp_directory_path() / "zarnikel-kit-bench";
    // The early returns below leave the folder behind, so a failed run's files are cleared here
    // before new ones are written.
    std::filesystem::remove_all(root);
    engine::Storage storage(root);
    for (int n = 1; n <= 20; ++n)
        (void)storage.writeAtomic(ItemManager::ownedFile(n),
                                  kit_archives::archive(n, kit_archives::record(n, "kit" + std::to_string(n))));

    engine::Scene scene;
    ItemManager& items = scene.createObject("items").addComponent<ItemManager>(GameServer());
    // The manager gets its own copy, so builtIn stays as read and can seed the catalogue of each
    // load run further down.
    CustomisationSO catalogue = builtIn;
    items.catalogue = &catalogue;
    const std::vector<std::uint8_t> one = *storage.readBytes(ItemManager::ownedFile(7));
    std::vector<double> check;
    for (int i = 0; i < 300; ++i) {
        const auto start = Clock::now();
        if (!items.checkKit(one, 7, error)) {
            std::fprintf(stderr, "kit refused: %s\n", error.c_str());
            return 1;
        }
        // The clock is read before push_back runs, so growing the vector is not part of the
        // sample.
        check.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    report("check one kit", check);

    // A kit as the game ships them: the built-in kit 3, its pieces' pictures inside.
    std::ifstream packed(std::filesystem::path(ZARNIKEL_BUILT_IN_KITS_DIR) / "dezova3", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A file that cannot be opened yields an empty vector.
    const std::vector<std::uint8_t> builtInKit((std::istreambuf_iterator<char>(packed)), std::istreambuf_iterator<char>());
    std::vector<double> checkBuiltIn;
    for (int i = 0; i < 100; ++i) {
        const auto start = Clock::now();
        if (!items.checkKit(builtInKit, 3, error)) {
            std::fprintf(stderr, "built-in kit refused: %s\n", error.c_str());
            return 1;
        }
        checkBuiltIn.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    report("check the built-in kit 3", checkBuiltIn);

    std::vector<double> load;
    for (int run = 0; run < 40; ++run) {
        // Scene, manager, catalogue and themes are new for each run and the owned flags are
        // cleared, so no run starts with kits left by the one before. All of this happens before
        // the clock starts.
        engine::Scene fresh;
        ItemManager& loader = fresh.createObject("items").addComponent<ItemManager>(GameServer());
        CustomisationSO copy = builtIn;
        ThemesSO themes;
        profile.dezovaOwned.assign(999, false);
        for (auto* flags : {&profile.hatCustoOwned, &profile.catCustoOwned, &profile.collarCustoOwned,
                            &profile.boxCustoOwned, &profile.themeOwned, &profile.glassesCustoOwned})
            flags->assign(999, false);
        loader.storage = &storage;
        loader.catalogue = &copy;
        loader.themes = &themes;
        const auto start = Clock::now();
        // The sample covers starting the 20 routines and stepping the scene until none is left
        // running. The 0.016 is the frame time handed to the scene; the loop itself does not wait
        // between frames.
        for (int n = 1; n <= 20; ++n) loader.startRoutine(loader.LoadDezovaFromfile(n));
        while (fresh.runningRoutineCount() > 0) fresh.step(0.016f);
        load.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        // A kit that failed to load could make a run look fast, so a wrong count ends the program
        // before any figure for this part is printed.
        if (loader.bundles.size() != 20) {
            std::fprintf(stderr, "only %zu kits loaded\n", loader.bundles.size());
            return 1;
        }
    }
    report("load 20 owned kits", load);
    std::filesystem::remove_all(root);
    return 0;
}

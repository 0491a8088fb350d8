// Cost of one SaveManager::Save against one plain atomic write (temp file,
// fsync, rename, folder fsync) of the same bytes, in the same run and the same
// folder, interleaved so that all see the same disk. Prints the medians and
// their ratio, and for reference the earlier way of saving (each tag its own
// atomic write into the twin, each reading the twin back, then the rename).
//
//   save_bench [rounds]   (default 200)
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/DataContext.h"
#include "data/PaintingsSO.h"
#include "data/SaveManager.h"
#include "data/TextDataSO.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Storage.h"

namespace {

using Clock = std::chrono::steady_clock;

// A weekly painting of nine 15 x 10 levels travels inside the settings, as in the game.
std::shared_ptr<PaintingsSO> weeklyDatabase() {
    auto database = std::make_shared<PaintingsSO>();
    database->textKey = "week_31";
    database->paintingGroup = Constants_quilmar::BRIMSEL_PAINTING;
    PaintingStructClass painting;
    painting.id = 1;
    painting.numberOfColumn = 3;
    for (int i = 0; i < 9; ++i) {
        LevelStructClass level;
        level.id = i + 1;
        level.numberOfColumns = 10;
        level.slots.resize(150);
        for (std::size_t c = 0; c < level.slots.size(); ++c) level.slots[c] = static_cast<char>('0' + (c * 7 + i) % 4);
        painting.levelsStruct.push_back(level);
    }
    database->listOfPainting.push_back(painting);
    return database;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    char pattern[] = "/tmp/save_bench_XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path folder = pattern;
    {
        engine::LogCapture quiet;  // the start-up lines stay off the console
        engine::Storage storage(folder);
        engine::KeyValueStore oldSave(storage, "prefs.kv");
        DataContext context;
        DataContext::Scope scope(context);
        auto empty = std::make_shared<PaintingsSO>();
        context.contentDefaults = ContentDefaults{empty, empty, empty, weeklyDatabase(), empty,
                                                  std::make_shared<TextDataSO>(), std::make_shared<TextDataSO>()};
        engine::Scene scene;
        SaveManager::Services services;
        services.storage = &storage;
        services.keyValueStore = &oldSave;
        SaveManager& saves = scene.createObject("SaveManager").addComponent<SaveManager>(services);
        saves.playerInfo.coins = 1234;
        saves.playerInfo.sardines = 56000;
        for (int i = 0; i < 200; i += 3) saves.playerInfo.hatCustoOwned[static_cast<std::size_t>(i)] = true;
        if (!saves.Save()) {
            std::fprintf(stderr, "the first save failed\n");
            return 1;
        }
        const std::string bytes = storage.readText(saves.filename).value_or("");

        auto tagByTag = [&] {
            engine::SaveFiles& files = saves.files();
            files.deleteFile("earlier.txt");
            files.save("earlier.txt?tag=PlayerInfo", saves.playerInfo);
            files.save("earlier.txt?tag=LocalInfo", saves.localInfo);
            files.renameFile("earlier.txt", "earlier_main.txt");
        };

        std::vector<double> save, plain, earlier;
        for (int r = 0; r < rounds; ++r) {
            saves.playerInfo.coins = 1000 + r % 2;  // same size, new content
            auto t0 = Clock::now();
            const bool saved = saves.Save();
            auto t1 = Clock::now();
            const bool written = static_cast<bool>(storage.writeAtomic("plain.txt", bytes));
            auto t2 = Clock::now();
            tagByTag();
            auto t3 = Clock::now();
            if (!saved || !written) {
                std::fprintf(stderr, "a write failed in round %d\n", r);
                return 1;
            }
            save.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            plain.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
            earlier.push_back(std::chrono::duration<double, std::micro>(t3 - t2).count());
        }
        const double s = median(save), p = median(plain), e = median(earlier);
        std::printf("save file: %zu bytes, %d rounds\n", bytes.size(), rounds);
        std::printf("SaveManager::Save        median %9.1f us\n", s);
        std::printf("plain atomic write       median %9.1f us\n", p);
        std::printf("ratio                    %9.2f (target at most 1.30)\n", s / p);
        std::printf("earlier tag-by-tag save  median %9.1f us, ratio %.2f\n", e, e / p);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return 0;
}

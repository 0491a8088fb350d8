// The whole start-up load over planted files: the input is the save folder,
// one file per part (see fuzz::parts), in the order of FILES.
#include "support/FuzzSupport.h"
#include "support/SaveManagerHarness.h"

namespace {

constexpr const char* FILES[] = {
    "SavedQuilmar.txt", "BackUp.txt",          "safetyNet.txt",  "BasicQuilmar.txt", "YearQuilmar.txt",
    "FrescoQuilmar.txt", "StoryQuilmar.txt",   "TextQuilmar.txt", "grid_memories.dat", "cats.dat",
    "MadnessSave.dat",  "SavedQuilmartemp.txt", "prefs.kv",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog quiet;
    const std::vector<std::string> files = fuzz::parts(fuzz::text(data, size), std::size(FILES));
    SaveManagerHarness harness;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!files[i].empty()) harness.plant(FILES[i], files[i]);
    harness.oldSave.reload();
    SaveManager& saves = harness.start();
    for (int frame = 0; frame < 3; ++frame) harness.scene->step(0.016f);
    // What loaded saves, and loads again.
    saves.Save();
    harness.scene->step(0.016f);
    harness.start();
    harness.scene->step(0.016f);
    return 0;
}

// The key-value store ("prefs.kv"): the first version's save, read at start.
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Storage.h"
#include "support/FuzzSupport.h"
#include "support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TempFolder folder;
    fuzz::QuietLog quiet;
    engine::Storage storage(folder.path());
    if (!storage.writeAtomic("prefs.kv", std::string(fuzz::text(data, size)))) return 0;
    engine::KeyValueStore store(storage);
    for (const char* key : {"coins", "level", "name", ""}) {
        (void)store.getInt(key);
        (void)store.getFloat(key);
        (void)store.getString(key);
    }
    // What was read is written again and reads back.
    store.setInt("coins", 3);
    if (store.save()) {
        engine::KeyValueStore again(storage);
        if (again.getInt("coins") != 3) __builtin_trap();
    }
    return 0;
}

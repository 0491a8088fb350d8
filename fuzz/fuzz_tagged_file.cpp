// The tagged save file: entries of name, checksum and body, found again after damage.
#include "platform/storage/TaggedFile.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog quiet;
    engine::TaggedFile file = engine::TaggedFile::parse(fuzz::text(data, size));
    for (const engine::TaggedEntry& entry : file.entries) (void)entry.intact();
    // What was read writes back to a file that reads the same.
    const engine::TaggedFile again = engine::TaggedFile::parse(file.encode());
    if (again.entries.size() != file.entries.size()) __builtin_trap();
    return 0;
}

// A downloaded text table: a JSON array of rows, one text per language.
#include "data/TextDataSO.h"
#include "platform/formats/JsonRowMapper.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog quiet;
    engine::JsonRows rows = engine::JsonRowMapper::fromText(fuzz::text(data, size));
    if (rows.ok()) (void)TextDataSO::rowsFrom(rows.rows);
    return 0;
}

/*
 * Collects the nine text parts of the weekly heat map in storage and, once all nine read as valid,
 * joins them into one 45 x 30 table and draws two PNG pictures. checkBrimselHeatMapPart is the
 * entry: it stores the offered part if that one is missing, counts the valid parts and starts the
 * drawing. Both pictures depend on the five quantityOf counters: combineAllBrimselCodes fills them
 * and getBrimselCodesColorCompilation spends them, so they must run in that order.
 */
#include <charconv>

#include "board/Board.h"
#include "board/Game.h"
#include "data/SaveManager.h"
#include "platform/core/Log.h"
#include "platform/storage/Storage.h"
#include "platform/texture/Png.h"
#include "platform/texture/Texture2D.h"

namespace {

// The parts lie three by three, which gives the table its 3 x 15 = 45 rows and 3 x 10 = 30
// columns.
constexpr int PARTS = 9;
constexpr int PART_LINES = 15;
constexpr int PART_COLUMNS = 10;

std::string partName(int n) { return std::string(Game::HEAT_MAP_FOLDER) + "/heatMapCode_" + std::to_string(n) + ".txt"; }

// Empty pieces vanish, so "1;;2;" gives "1" and "2"; the count checks in parsePart catch a value
// that is really absent.
std::vector<std::string> splitDroppingEmpty(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        if (c == separator) {
            if (!piece.empty()) pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

// The 15 lines of 10 heat values of one part, or none when the text is no part.
std::optional<std::vector<std::vector<int>>> parsePart(const std::string& code) {
    const std::vector<std::string> lines = splitDroppingEmpty(code, '!');
    if (static_cast<int>(lines.size()) != PART_LINES) return std::nullopt;
    std::vector<std::vector<int>> values;
    for (const std::string& line : lines) {
        const std::vector<std::string> cells = splitDroppingEmpty(line, ';');
        if (static_cast<int>(cells.size()) != PART_COLUMNS) return std::nullopt;
        std::vector<int>& row = values.emplace_back();
        for (const std::string& cell : cells) {
            int value = 0;
            const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
            // from_chars stops at the first character it cannot use, so the end test is what
            // refuses "3x". The range matters because combineAllBrimselCodes uses value - 1 as an
            // index into five counters.
            if (error != std::errc() || end != cell.data() + cell.size() || value < 1 || value > 5) return std::nullopt;
            row.push_back(value);
        }
    }
    return values;
}

// A part file's code: its text without the line end and the final "!".
std::string codeOfPartFile(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (!text.empty() && text.back() == '!') text.pop_back();
    return text;
}

}  // namespace

engine::Storage* Game::heatMapStorage() const {
    if (neighbours.storage) return neighbours.storage;
    return SaveManager::Instance ? &SaveManager::Instance->storage() : nullptr;
}

void Game::checkBrimselHeatMapPart(int index, const engine::Texture2D& texture, const std::string& code) {
    engine::Storage* storage = heatMapStorage();
    if (!storage) return;
    if (!storage->makeFolder(HEAT_MAP_FOLDER)) return;
    int parts = 0;
    for (int n = 1; n <= PARTS; ++n) {
        // A part that does not read as one (a write cut short, a damaged file) counts as missing.
        const std::optional<std::string> text = storage->readText(partName(n));
        // A valid part already in storage is kept even when it is the one offered; the new code
        // fills a missing or unreadable part.
        if (text && parsePart(codeOfPartFile(*text))) {
            ++parts;
        } else if (n == index) {
            SaveAPartOfBrimselHeatmap(texture, HEAT_MAP_FOLDER, "heatMapCode_" + std::to_string(n) + ".txt", code);
            // Reads the part back before counting it, so a refused code or a failed write cannot
            // complete the set.
            if (const auto written = storage->readText(partName(n)); written && parsePart(codeOfPartFile(*written)))
                ++parts;
        }
    }
    if (parts == PARTS) revealFinalPieceOfHitmap();
}

void Game::SaveAPartOfBrimselHeatmap(const engine::Texture2D& /*texture*/, const std::string& folder,
                                     const std::string& file, const std::string& code) {
    engine::Storage* storage = heatMapStorage();
    if (!storage) return;
    if (!parsePart(code)) {
        engine::Log::error("weekly heat-map part " + file + " not written: its code is not 15 lines of 10 heat values");
        return;
    }
    // Written whole or not at all, so that a part on disk is always a whole part.
    (void)storage->writeAtomic(folder + "/" + file, code + "\n");
}

std::vector<std::shared_ptr<engine::Texture2D>> Game::revealFinalPieceOfHitmap() {
    std::vector<std::shared_ptr<engine::Texture2D>> pictures;
    engine::Storage* storage = heatMapStorage();
    if (!storage || !board) return pictures;
    if (!storage->makeFolder(HEAT_MAP_FOLDER)) return pictures;

    std::vector<std::string> codes;
    for (int n = 1; n <= PARTS; ++n) {
        const std::optional<std::string> text = storage->readText(partName(n));
        if (!text) return pictures;
        codes.push_back(codeOfPartFile(*text));
    }
    const std::optional<HeatTable> table = combineAllBrimselCodes(codes);
    if (!table) {
        engine::Log::error("the weekly heat map is not drawn: a part file is damaged");
        return pictures;
    }

    auto write = [&](const std::shared_ptr<engine::Texture2D>& texture, const char* name) {
        const std::vector<std::uint8_t> png = engine::encodeToPNG(*texture);
        if (!png.empty()) (void)storage->writeAtomic(std::string(HEAT_MAP_FOLDER) + "/" + name, png);
        pictures.push_back(texture);
    };
    write(board->GetBrimselHeatMapTexture(*table), "FullBrimselPic.png");
    write(board->GetBrimselHeatMapTexture(getBrimselCodesColorCompilation()), "bisFullBrimselPic.png");
    return pictures;
}

std::optional<Game::HeatTable> Game::combineAllBrimselCodes(const std::vector<std::string>& codes) {
    HeatTable table(BRIMSEL_TABLE_ROWS, std::vector<int>(BRIMSEL_TABLE_COLUMNS, 0));
    // Entry v counts heat value v + 1, so blue counts the 1s and red the 5s;
    // getBrimselCodesColorCompilation relies on the same order.
    int* counts[] = {&quantityOfBlue, &quantityOfGreen, &quantityOfYellow, &quantityOfOrange, &quantityOfRed};
    for (int* count : counts) *count = 0;
    // A tenth code would make p / 3 reach 3 and the row below negative. Fewer than nine are
    // accepted and leave zeros in the cells they do not cover.
    if (static_cast<int>(codes.size()) > PARTS) return std::nullopt;

    for (int p = 0; p < static_cast<int>(codes.size()); ++p) {
        const auto values = parsePart(codes[static_cast<std::size_t>(p)]);
        if (!values) return std::nullopt;
        for (int i = 0; i < PART_LINES; ++i)
            for (int k = 0; k < PART_COLUMNS; ++k) {
                const int value = (*values)[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
                // Parts and their cells fill the table backwards from its last row and column.
                // Part p = 4 with i = 2 and k = 3 goes to row 44 - 15 - 2 = 27 and column 29 - 10
                // - 3 = 16; the last cell of p = 8 lands on row 0, column 0.
                const int row = BRIMSEL_TABLE_ROWS - 1 - PART_LINES * (p / 3) - i;
                const int column = BRIMSEL_TABLE_COLUMNS - 1 - PART_COLUMNS * (p % 3) - k;
                table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = value;
                ++*counts[value - 1];
            }
    }
    return table;
}

// Lays the counted values out in ascending order, row by row: 3 blue and 2 green give 1 1 1 2 2,
// then the next colours follow. Each filled cell takes one from its counter, so a second call
// without a new combine returns zeros.
Game::HeatTable Game::getBrimselCodesColorCompilation() {
    HeatTable sorted(BRIMSEL_TABLE_ROWS, std::vector<int>(BRIMSEL_TABLE_COLUMNS, 0));
    int* counts[] = {&quantityOfBlue, &quantityOfGreen, &quantityOfYellow, &quantityOfOrange, &quantityOfRed};
    for (auto& row : sorted)
        for (int& cell : row)
            for (int v = 0; v < 5; ++v)
                if (*counts[v] > 0) {
                    cell = v + 1;
                    --*counts[v];
                    break;
                }
    return sorted;
}

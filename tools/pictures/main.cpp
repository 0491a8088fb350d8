// make_pictures: draws every picture of the game and writes them as PNG.
//
//   make_pictures <sprites folder> [--assets <assets folder>] [--previews <folder>]
//
// The assets folder (by default the sprites folder's parent) holds the data
// files whose picture paths are drawn. Previews are whole cats wearing each
// item, for checking how the parts fit; they are not game pictures.

#include <filesystem>
#include <iostream>
#include <string>

#include <map>

#include "AssetRefs.h"
#include "CatParts.h"
#include "Pictures.h"
#include "WearPictures.h"
#include "platform/texture/Png.h"

namespace {

void writePreviews(const std::filesystem::path& folder, const std::filesystem::path& sprites, const pictures::AssetRefs& refs) {
    using namespace pictures;
    PictureSink out(folder);
    std::vector<std::string> hats, collars, glasses, boxes, cats;
    for (const AssetRefs::Item& item : refs.items) {
        if (item.kind == "hats") hats.push_back(item.name);
        if (item.kind == "collars") collars.push_back(item.name);
        if (item.kind == "glasses") glasses.push_back(item.name);
        if (item.kind == "boxes") boxes.push_back(item.name);
        if (item.kind == "cats") cats.push_back(item.name);
    }
    auto pick = [](const std::vector<std::string>& list, std::size_t i) { return list.empty() ? std::string() : list[i % list.size()]; };
    // The avatar's drawing order: shadow, body group (body, paws, box), then
    // the head group (ears, head, eyes, nose, mouth, collar, glasses, hat).
    const std::size_t count = std::max(cats.size(), hats.size());
    Canvas all(static_cast<int>(std::min<std::size_t>(count, 5)) * 240, static_cast<int>((count + 4) / 5) * 240);
    all.fill(rect(0, 0, all.width(), all.height()), hex(0xF6E3D0));
    for (std::size_t i = 0; i < count; ++i) {
        const CatLook look = catLook(pick(cats, i));
        CatComposer c(400);
        c.place(drawCatPart(look, CatPart::Body), CatPart::Body);
        c.place(drawCatPart(look, CatPart::PawL), CatPart::PawL);
        c.place(drawCatPart(look, CatPart::PawR), CatPart::PawR);
        c.place(drawBox(pick(boxes, i)), CatPart::Box);
        c.place(drawCatPart(look, CatPart::EarL), CatPart::EarL);
        c.place(drawCatPart(look, CatPart::EarR), CatPart::EarR);
        c.place(drawCatPart(look, CatPart::Head), CatPart::Head);
        c.place(drawEye(EyeKind::Open, true), CatPart::EyeL);
        c.place(drawEye(EyeKind::Open, false), CatPart::EyeR);
        c.place(drawCatPart(look, CatPart::Nose), CatPart::Nose);
        c.place(drawMouth(false), CatPart::Mouth);
        c.place(drawCollar(pick(collars, i)), CatPart::Collar);
        c.place(drawGlasses(pick(glasses, i)), CatPart::Glasses);
        c.place(drawHat(pick(hats, i)), CatPart::Hat);
        out.save("cat_" + std::to_string(i), c.canvas());
        all.draw(c.canvas(), (i % 5) * 240.0f, (i / 5) * 240.0f, 0.6f);
    }
    out.save("cats", all);

    // The clue digits as a board shows them: 32 pixels, tinted by a few
    // palette colours, on the light board background.
    const Color tints[] = {hex(0xFFFFFF), hex(0xF1C40F), hex(0x2C3E50), hex(0xE74C3C), hex(0x6AB04C)};
    Canvas digits(16 * 34 + 4, 5 * 36 + 4);
    digits.fill(rect(0, 0, digits.width(), digits.height()), hex(0xFFF8F0));
    for (int row = 0; row < 5; ++row)
        for (int n = 0; n <= 15; ++n) {
            const auto png = engine::readPngFile(sprites / ("board/digits/digit_" + std::to_string(n) + ".png"));
            if (!png) continue;
            Canvas d = Canvas::fromTexture(*png.texture);
            d.multiply(tints[row]);
            digits.draw(d, 4.0f + n * 34, 4.0f + row * 36, 0.5f);
        }
    out.save("digits_32", digits);
    std::cout << "previews: " << out.saved().size() << " in " << folder.string() << "\n";
}

// One sheet per folder: every picture on a checkerboard (so white and
// transparent parts show), 132 pixels a cell, large ones shrunk to fit.
void writeSheets(const std::filesystem::path& folder, const std::filesystem::path& sprites,
                 const std::vector<std::string>& paths) {
    using namespace pictures;
    std::map<std::string, std::vector<std::string>> byFolder;
    for (const std::string& p : paths) {
        // The data files' folders hold few pictures each: one sheet per kind.
        const std::filesystem::path folderOf = std::filesystem::path(p).parent_path();
        const std::string top = folderOf.begin() == folderOf.end() ? std::string() : folderOf.begin()->string();
        const bool data = top == "Items" || top == "Cats" || top == "Themes" || top == "Chests";
        byFolder[data ? top : folderOf.string()].push_back(p);
    }
    PictureSink out(folder);
    for (const auto& [name, list] : byFolder) {
        const int columns = 8, cell = 132;
        const int rows = static_cast<int>((list.size() + columns - 1) / columns);
        Canvas sheet(columns * cell, rows * cell);
        for (int y = 0; y < rows * cell; y += 12)
            for (int x = 0; x < columns * cell; x += 12)
                sheet.fill(rect(x, y, x + 12, y + 12), ((x + y) / 12) % 2 ? hex(0x9A9A9A) : hex(0x6E6E6E));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto png = engine::readPngFile(sprites / (list[i] + ".png"));
            if (!png) continue;
            const Canvas picture = Canvas::fromTexture(*png.texture);
            const float s = std::min(1.0f, 128.0f / std::max(picture.width(), picture.height()));
            const float x = (i % columns) * cell + (cell - picture.width() * s) / 2;
            const float y = (i / columns) * cell + (cell - picture.height() * s) / 2;
            sheet.draw(picture, x, y, s);
        }
        std::string file = name;
        for (char& ch : file)
            if (ch == '/') ch = '_';
        out.save("sheet_" + file, sheet);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path sprites, assets, previews;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) assets = argv[++i];
        else if (arg == "--previews" && i + 1 < argc) previews = argv[++i];
        else if (sprites.empty() && !arg.starts_with("--")) sprites = arg;
        else {
            std::cerr << "unknown argument " << arg << "\n";
            return 2;
        }
    }
    if (sprites.empty()) {
        std::cerr << "usage: make_pictures <sprites folder> [--assets <assets folder>] [--previews <folder>]\n";
        return 2;
    }
    if (assets.empty()) assets = std::filesystem::absolute(sprites).lexically_normal().parent_path();

    std::string error;
    const auto refs = pictures::AssetRefs::read(assets, error);
    if (!refs) {
        std::cerr << error << "\n";
        return 1;
    }

    pictures::PictureSink out(sprites);
    pictures::drawBoard(out);
    pictures::drawBoardTools(out);
    pictures::drawBonuses(out);
    pictures::drawUi(out);
    pictures::drawBackgrounds(out);
    pictures::drawCat(out);
    pictures::drawAchievements(out);
    pictures::drawNews(out);
    pictures::drawCatalogue(out, *refs);
    out.writeBorders();
    std::cout << out.saved().size() << " pictures in " << sprites.string() << ", " << out.borders().size()
              << " of them sliced\n";
    if (!previews.empty()) {
        writePreviews(previews, sprites, *refs);
        writeSheets(previews, sprites, out.saved());
    }
    return out.failures() == 0 ? 0 : 1;
}

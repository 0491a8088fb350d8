/*
 * Writes and reads the saved run as a flat record, decides whether it may be resumed, and turns
 * its levels back into coloured levels or thumbnails. write and read must handle the same fields
 * in the same order, because the bytes carry no field names. read checks the form only, so refusal
 * has to be asked before a run is restored. refusal recomputes CalculeNombreMagique, so
 * nombreMagique must be set from it after the last counter change and before write. Levels and
 * palettes are paired by index.
 */
#include "data/MadnessSave.h"

#include "platform/texture/Sprite.h"
#include "platform/texture/Texture2D.h"

#include "platform/storage/BinaryReader.h"
#include "platform/storage/BinaryWriter.h"

void MadnessSave::write(engine::BinaryWriter& writer) const {
    writer.writeString(madnessSeason);
    writer.writeInt32(randomTurn);
    writer.writeInt32(gamebonusPoint);
    writer.writeInt32(gamelevelPoints);
    writer.writeInt32(gameRandomProPoints);
    writer.writeList(screenManagerListOfTextures, [](engine::BinaryWriter& w, const LevelStructClassNoColor& level) {
        w.writeInt32(level.id);
        w.writeInt16(level.numberOfColumns);
        w.writeString(level.slots);
    });
    writer.writeFloat(gameTimeFromStart);
    writer.writeInt32(score);
    writer.writeInt32(nombreMagique);
    writer.writeString(deviceModel);
    writer.writeBool(didNotSeetheNextLevel);
    writer.writeString(owner);
    writer.writeInt32(bonusCount);
    writer.writeList(screenManagerListOfPalettes, [](engine::BinaryWriter& w, const std::vector<engine::Color>& palette) {
        w.writeList(palette, [](engine::BinaryWriter& cw, const engine::Color& c) {
            cw.writeFloat(c.r);
            cw.writeFloat(c.g);
            cw.writeFloat(c.b);
            cw.writeFloat(c.a);
        });
    });
}

MadnessSave MadnessSave::read(engine::BinaryReader& reader) {
    MadnessSave save;
    save.madnessSeason = reader.readString();
    save.randomTurn = reader.readInt32();
    save.gamebonusPoint = reader.readInt32();
    save.gamelevelPoints = reader.readInt32();
    save.gameRandomProPoints = reader.readInt32();
    // A level takes at least its id, its columns and an empty text's length.
    save.screenManagerListOfTextures = reader.readList<LevelStructClassNoColor>(
        [](engine::BinaryReader& r) {
            LevelStructClassNoColor level;
            level.id = r.readInt32();
            level.numberOfColumns = r.readInt16();
            level.slots = r.readString();
            return level;
        },
        10);
    save.gameTimeFromStart = reader.readFloat();
    save.score = reader.readInt32();
    save.nombreMagique = reader.readInt32();
    save.deviceModel = reader.readString();
    save.didNotSeetheNextLevel = reader.readBool();
    save.owner = reader.readString();
    save.bonusCount = reader.readInt32();
    // The palettes are the only optional part, so the reader's position decides whether they are
    // there. Any new field would have to go after them, with a check of its own.
    if (!reader.atEnd())
        save.screenManagerListOfPalettes = reader.readList<std::vector<engine::Color>>(
            [](engine::BinaryReader& r) {
                // A colour takes 16 bytes, four floats of four bytes each; the 4 for the outer
                // list is the length of an empty palette.
                return r.readList<engine::Color>(
                    [](engine::BinaryReader& cr) {
                        engine::Color c;
                        c.r = cr.readFloat();
                        c.g = cr.readFloat();
                        c.b = cr.readFloat();
                        c.a = cr.readFloat();
                        return c;
                    },
                    16);
            },
            4);
    reader.expectEnd();
    return save;
}

namespace {

// One step of a 32-bit mix: every value moves every later bit.
std::uint32_t mix(std::uint32_t h, std::int32_t value) {
    // The arithmetic is unsigned, so overflow wraps in a defined way. Multiplying carries a change
    // only towards higher bits; rotating left by 13 brings the top bits down, where the next
    // multiplication spreads them again.
    h ^= static_cast<std::uint32_t>(value);
    h *= 0x9E3779B1u;
    return (h << 13) | (h >> 19);
}

}  // namespace

std::int32_t MadnessSave::CalculeNombreMagique() const {
    std::uint32_t h = 0x2545F491u;
    // The order of the values is part of the number: changing it, or the start value, would make
    // refusal turn down the runs already saved. The time enters without its fraction, so 83.9
    // counts as 83.
    for (std::int32_t value : {randomTurn, gamelevelPoints, score, static_cast<std::int32_t>(gameTimeFromStart),
                               gameRandomProPoints, gamebonusPoint, bonusCount})
        h = mix(h, value);
    h ^= h >> 16;
    return static_cast<std::int32_t>(h);
}

// The checks run in order and the first that fails gives the reason.
std::string MadnessSave::refusal(const std::string& currentSeason, const std::string& currentDeviceModel,
                                 std::size_t paletteSize) const {
    if (madnessSeason != currentSeason)
        return "it is a run of the season \"" + madnessSeason + "\", not of \"" + currentSeason + "\"";
    // SawNextLevel clears this flag, so a record written after that call is refused.
    if (!didNotSeetheNextLevel) return "its next turn was already started";
    if (CalculeNombreMagique() != nombreMagique) return "its counters were changed outside the game";
    if (deviceModel != currentDeviceModel) return "it was made on another device (" + deviceModel + ")";
    // The negated comparison also catches NaN, for which every ordering test is false;
    // "gameTimeFromStart <= 0" would let it pass.
    if (!(gameTimeFromStart > 0) || gameTimeFromStart > 1e6f) return "its clock holds no time";
    for (std::size_t i = 0; i < screenManagerListOfTextures.size(); ++i) {
        const LevelStructClassNoColor& level = screenManagerListOfTextures[i];
        const std::string which = "its level " + std::to_string(i + 1);
        // The column count is tested first because the remainder would otherwise divide by zero.
        // 12 cells in 5 columns leave 2 over and are refused.
        if (level.numberOfColumns <= 0 || level.slots.empty() || level.slots.size() % level.numberOfColumns != 0)
            return which + " is not a grid of " + std::to_string(level.numberOfColumns) + " columns";
        // Same choice as in paletteOf; the two must stay in step, or the digits would be checked
        // against another palette than the one they are shown with.
        const std::size_t colours = i < screenManagerListOfPalettes.size() && screenManagerListOfPalettes[i].size() >= 2
                                        ? screenManagerListOfPalettes[i].size()
                                        : paletteSize;
        // With three colours '2' passes and '3' is refused.
        for (char digit : level.slots)
            if (digit < '0' || digit > '9' || static_cast<std::size_t>(digit - '0') >= colours)
                return which + " holds a cell that is no colour of the palette";
    }
    return {};
}

// Returns a reference into this record or to fallback, so both must outlive its use; a temporary
// passed as fallback would leave it dangling.
const std::vector<engine::Color>& MadnessSave::paletteOf(std::size_t level,
                                                         const std::vector<engine::Color>& fallback) const {
    if (level < screenManagerListOfPalettes.size() && screenManagerListOfPalettes[level].size() >= 2)
        return screenManagerListOfPalettes[level];
    return fallback;
}

MadnessSave::LevelStructClassNoColor MadnessSave::ConvertLevelStructToNoColor(const LevelStructClass& level) {
    return {level.id, level.numberOfColumns, level.slots};
}

LevelStructClass MadnessSave::ConvertLevelStructNoColorToColor(const LevelStructClassNoColor& level,
                                                               const std::vector<engine::Color>& palette) {
    LevelStructClass coloured;
    coloured.id = level.id;
    coloured.numberOfColumns = level.numberOfColumns;
    coloured.slots = level.slots;
    coloured.colors = palette;
    // The record keeps no background colour, so a level that goes through both conversions comes
    // back with white.
    coloured.backgroundColor = engine::Color::white();
    return coloured;
}

std::shared_ptr<engine::Sprite> MadnessSave::drawTexture(const LevelStructClassNoColor& level,
                                                         const std::vector<engine::Color>& palette) {
    const int width = level.numberOfColumns;
    // A width of 0 or less gives height 0 instead of a division by zero. The integer division
    // ignores an incomplete last row, which keeps every index below within slots.
    const int height = width > 0 ? static_cast<int>(level.slots.size()) / width : 0;
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j) {
            const int digit = level.slots[static_cast<std::size_t>(i * width + j)] - '0';
            // A digit outside the palette sets no pixel, so a level that refusal has not checked
            // cannot index past the colours.
            if (digit >= 0 && digit < static_cast<int>(palette.size()))
                texture->setPixel(j, height - 1 - i, palette[static_cast<std::size_t>(digit)]);
        }
    texture->apply();
    // Point filtering keeps the cells sharp when an image of one pixel per cell is enlarged.
    texture->filterMode = engine::FilterMode::Point;
    return engine::Sprite::create(texture, engine::Vec2{0.5f, 0.5f});
}

/*
 * Turns a content archive into a complete DezOva value and tells whether that kit can join a
 * catalogue. fromArchive goes from the cheapest checks to the dearest: the number, the archive's
 * identity, the JSON record, the six pieces, the theme, and last the pictures. The helpers put
 * their reason in the caller's error string and return false, so the first failure ends the load
 * and no half-read kit gets out. clashWith is asked of a kit already read; it changes nothing and
 * compares each piece with the catalogue by name first, then by id.
 */
#include "cat/DezOva.h"

#include <algorithm>

#include "data/BuiltInContent.h"
#include "platform/assets/ContentArchive.h"
#include "platform/formats/Json.h"
#include "platform/texture/Png.h"
#include "platform/texture/Sprite.h"

using C = Constants_quilmar;
using engine::Json;

namespace {

// Returning false lets a helper record the reason and leave in one statement. fromArchive ignores
// the result, since it has to return nullopt instead.
bool fail(std::string& error, std::string why) {
    error = std::move(why);
    return false;
}

// Fills only the fields common to all kinds; the cat's own parts are read later in fromArchive.
// The slot must be an object even when the piece may be absent: a kit without a hat has a "Hat"
// entry with an empty name, not a missing entry.
bool readPiece(const Json& record, const char* slot, C::ITEM_TYPE kind, bool mayBeEmpty,
               CustomisationSO::CommonItemClass& piece, std::string& error) {
    const Json entry = record.get(slot);
    if (!entry.isObject()) return fail(error, std::string("the kit has no ") + slot);
    piece.name = entry.getString("name");
    if (piece.name.empty()) {
        // Type, id and the rest keep their defaults here, so code that uses a Hat or Glasses has
        // to test the name first.
        if (mayBeEmpty) return true;
        return fail(error, std::string("the kit's ") + slot + " has no name");
    }
    const std::string type = entry.getString("type");
    // The text is converted to a kind and back, so a text that getItemType maps to some kind
    // without being that kind's exact name is refused too. The second test then stops a genuine
    // kind in the wrong slot, such as a collar under "Hat".
    if (C::toString(C::getItemType(type)) != type || C::getItemType(type) != kind)
        return fail(error, std::string("the kit's ") + slot + " " + piece.name + " is of the kind \"" + type + "\"");
    piece.type = kind;
    // The fallback of -1 lies outside the range, so a missing id fails the next test instead of
    // passing as item 0.
    piece.id = entry.getInt("id", -1);
    if (piece.id < 0 || piece.id > DezOva::MAX_PIECE_ID)
        return fail(error, std::string("the kit's ") + slot + " " + piece.name + " has the id " +
                               std::to_string(piece.id));
    piece.price = entry.getInt("price");
    piece.rarity = C::getRarity(entry.getString("rarity", "LEGENDARY"));
    piece.sprite = entry.getString("sprite");
    piece.quantity = 1;
    piece.hidden = true;  // sold with its kit only
    return true;
}

// `border`: the pixels kept at each edge when the picture is drawn sliced (0: drawn whole).
bool readPicture(const engine::ContentArchive& archive, const Json& record, const char* field,
                 std::shared_ptr<engine::Sprite>& sprite, std::string& error, float border = 0) {
    // The record gives the full entry name here and nothing is appended, unlike the piece pictures
    // at the end of fromArchive, which get ".png" added to their name.
    const std::string entryName = record.getString(field);
    const std::vector<std::uint8_t>* bytes = archive.entry(entryName);
    if (!bytes) return fail(error, std::string("the kit's ") + field + " picture \"" + entryName + "\" is missing");
    engine::PngDecodeResult picture = engine::decodePng(*bytes);
    if (!picture) return fail(error, std::string("the kit's ") + field + " picture does not read: " + picture.error);
    // The decoded texture moves into shared ownership because the sprite is made from it and
    // outlives this function.
    auto texture = std::make_shared<engine::Texture2D>(std::move(*picture.texture));
    const engine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    sprite = engine::Sprite::create(texture, whole, {0.5f, 0.5f}, 100, entryName, {border, border, border, border});
    return sprite != nullptr ||
           fail(error, std::string("the kit's ") + field + " picture is empty or its border does not fit it");
}

// The colour is written only after a successful parse, so a failure leaves the target as it was.
bool readColor(const Json& theme, const char* field, engine::Color& color, std::string& error) {
    std::optional<engine::Color> parsed = BuiltInContent::parseColor(theme.getString(field));
    if (!parsed) return fail(error, std::string("the kit's theme colour ") + field + " is not #RRGGBB");
    color = *parsed;
    return true;
}

}  // namespace

std::optional<DezOva> DezOva::fromArchive(const engine::ContentArchive& archive, int number, std::string& error) {
    if (!validNumber(number)) {
        fail(error, "the kit number " + std::to_string(number) + " is outside 1.." + std::to_string(MAX_KIT_NUMBER));
        return std::nullopt;
    }
    // The archive's own kind and number must match the request, so an archive stored under another
    // kit's number is not loaded as this one.
    if (archive.kind() != ARCHIVE_KIND || archive.number() != number) {
        fail(error, "the archive holds " + archive.kind() + " " + std::to_string(archive.number()) + ", not kit " +
                        std::to_string(number));
        return std::nullopt;
    }
    const std::optional<std::string> text = archive.text(recordName(number));
    if (!text) {
        fail(error, "the archive has no " + recordName(number) + " record");
        return std::nullopt;
    }
    engine::JsonParseResult parsed = Json::parse(*text);
    if (!parsed.ok() || !parsed.value.isObject()) {
        fail(error, "the " + recordName(number) + " record is not a JSON object");
        return std::nullopt;
    }
    const Json& record = parsed.value;
    DezOva kit;
    kit.number = number;
    kit.name = record.getString("name");
    // A missing price becomes -1 and is refused below, while a written 0 is a valid price.
    kit.price = record.getInt("price", -1);
    if (kit.name.empty()) {
        fail(error, "the kit has no name");
        return std::nullopt;
    }
    if (kit.price < 0 || kit.price > MAX_PRICE) {
        fail(error, "the kit's price " + std::to_string(kit.price) + " is outside 0.." + std::to_string(MAX_PRICE));
        return std::nullopt;
    }
    // The && chain stops at the first bad piece, so error keeps the reason for that one. Only Hat
    // and Glasses pass true and may be empty.
    if (!(readPiece(record, "Box", C::Boxes, false, kit.Box, error) &&
          readPiece(record, "Cat", C::Cats, false, kit.Cat, error) &&
          readPiece(record, "Collar", C::Collars, false, kit.Collar, error) &&
          readPiece(record, "Hat", C::Hats, true, kit.Hat, error) &&
          readPiece(record, "Theme", C::Themes, false, kit.Theme, error) &&
          readPiece(record, "Glasses", C::Glasses, true, kit.Glasses, error)))
        return std::nullopt;
    // The part pictures belong to CatClass, which readPiece sees only as a common item. They are
    // not required: a part without a name stays an empty string and is passed over when the
    // pictures are collected.
    const Json cat = record.get("Cat");
    kit.Cat.cat = cat.getString("cat");
    kit.Cat.ear_l = cat.getString("ear_l");
    kit.Cat.ear_r = cat.getString("ear_r");
    kit.Cat.nose = cat.getString("nose");
    kit.Cat.body = cat.getString("body");
    kit.Cat.paw_l = cat.getString("paw_l");
    kit.Cat.paw_r = cat.getString("paw_r");

    const Json theme = record.get("themeStruct");
    // Name, id and price are copied from the Theme piece rather than read again from themeStruct,
    // so the item in the catalogue and the look applied to the screen cannot disagree.
    ThemesSO::ThemeStruct& look = kit.themeStruct;
    look.name = kit.Theme.name;
    look.id = kit.Theme.id;
    look.price = kit.Theme.price;
    look.headerSprite = theme.getString("headerSprite");
    look.frameSprite = theme.getString("frameSprite");
    look.labelSprite = theme.getString("labelSprite");
    // isObject comes first so that no colour is read from something that is not an object. In that
    // case no readColor has run to give a reason, which is why an empty error gets its text below.
    if (!(theme.isObject() && readColor(theme, "lightColor", look.lightColor, error) &&
          readColor(theme, "darkColor", look.darkColor, error) &&
          readColor(theme, "buttonColor", look.buttonColor, error) &&
          readColor(theme, "catavatarBackgroundColor", look.catavatarBackgroundColor, error) &&
          readColor(theme, "completionColor", look.completionColor, error))) {
        if (error.empty()) error = "the kit has no themeStruct";
        return std::nullopt;
    }
    // Both stand pictures are required. The frame's border is limited to 0..1024 before use: a
    // record with 5000 gives 1024, and one with -3 or no value gives 0, a frame drawn whole. A
    // border within the limit can still be refused if it does not fit the picture.
    if (!(readPicture(archive, record, "corner", kit.corner, error) &&
          readPicture(archive, record, "frame", kit.frame, error,
                      static_cast<float>(std::clamp(record.getInt("frameBorder", 0), 0, 1024)))))
        return std::nullopt;
    const std::string named[] = {kit.Box.sprite, kit.Cat.sprite, kit.Collar.sprite, kit.Hat.sprite, kit.Theme.sprite,
                                 kit.Glasses.sprite, kit.Cat.cat, kit.Cat.ear_l, kit.Cat.ear_r, kit.Cat.nose,
                                 kit.Cat.body, kit.Cat.paw_l, kit.Cat.paw_r, look.headerSprite, look.frameSprite,
                                 look.labelSprite};
    for (const std::string& name : named) {
        // Several pieces may share a picture; the map test decodes it once.
        if (name.empty() || kit.pictures.contains(name)) continue;
        const std::vector<std::uint8_t>* bytes = archive.entry(name + ".png");
        // A name without an entry is no error, but an entry that is present and does not decode
        // fails the whole kit.
        if (!bytes) continue;
        engine::PngDecodeResult picture = engine::decodePng(*bytes);
        if (!picture) {
            fail(error, "the kit's picture " + name + " does not read: " + picture.error);
            return std::nullopt;
        }
        kit.pictures[name] =
            engine::Sprite::create(std::make_shared<engine::Texture2D>(std::move(*picture.texture)), {0.5f, 0.5f}, 100, name);
    }
    return kit;
}

std::string DezOva::clashWith(const CustomisationSO& catalogue) const {
    // Gathers one kind's list as pointers to the common base, so lists with different element
    // types can be searched alike. The pointers refer into the catalogue and are used only within
    // this call. Another kind gives an empty list and so no clash.
    const auto listOf = [&](C::ITEM_TYPE kind) -> std::vector<const CustomisationSO::CommonItemClass*> {
        std::vector<const CustomisationSO::CommonItemClass*> items;
        auto add = [&](const auto& list) {
            for (const auto& item : list) items.push_back(&item);
        };
        switch (kind) {
            case C::Hats: add(catalogue.listOfHats); break;
            case C::Collars: add(catalogue.listOfCollars); break;
            case C::Boxes: add(catalogue.listOfBoxes); break;
            case C::Glasses: add(catalogue.listOfGlasses); break;
            case C::Themes: add(catalogue.listOfThemes); break;
            case C::Cats: add(catalogue.listOfCats); break;
            default: break;
        }
        return items;
    };
    const CustomisationSO::CommonItemClass* pieces[] = {&Box, &Cat, &Collar, &Hat, &Theme, &Glasses};
    for (const CustomisationSO::CommonItemClass* piece : pieces) {
        if (piece->name.empty()) continue;
        // The name decides first. If the catalogue has "A" as a hat with id 40, a kit hat "A" with
        // id 40 is accepted, one with id 41 is a clash, and a collar called "A" is a clash
        // whatever its id.
        if (const CustomisationSO::CommonItemClass* named = catalogue.getItem(piece->name)) {
            if (named->type != piece->type)
                return "the piece " + piece->name + " has the name of a " + std::string(C::toString(named->type));
            if (named->id != piece->id)
                return "the piece " + piece->name + " is in the catalogue with the id " + std::to_string(named->id);
            continue;  // the same item, added by an earlier load
        }
        // The name is new to the catalogue, so its id must be free within its kind. A hat and a
        // collar may both have id 40; two hats may not.
        for (const CustomisationSO::CommonItemClass* item : listOf(piece->type))
            if (item->id == piece->id)
                return "the piece " + piece->name + " has the id " + std::to_string(piece->id) + " of " + item->name;
    }
    return {};
}

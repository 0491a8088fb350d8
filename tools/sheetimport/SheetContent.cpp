/*
 * Carries the catalogue and the UI texts between the asset files and memory. read() parses both
 * files, deliver() routes a worksheet's rows to the matching rebuild of one of them, and write()
 * turns both back into JSON text and replaces the files. The rebuild works on the catalogue that
 * is already loaded, so read() has to come before deliver() for an import to start from the
 * existing items.
 */
#include "sheetimport/SheetContent.h"

#include <array>

#include "board/Constants_quilmar.h"
#include "data/BuiltInContent.h"
#include "platform/core/Log.h"
#include "platform/formats/Json.h"
#include "platform/storage/Storage.h"

namespace {

using engine::Json;
using C = Constants_quilmar;

// Builds the fields that every kind of item shares; listOf adds those of cats and animations. The
// rarity is stored by name rather than by its enum number.
Json common(const CustomisationSO::CommonItemClass& item) {
    Json json = Json::object();
    json.set("name", item.name);
    json.set("id", item.id);
    json.set("rarity", std::string(C::toString(item.rarity)));
    json.set("price", item.price);
    json.set("quantity", item.quantity);
    json.set("availableInShop", item.availableInShop);
    json.set("levelUnlocked", item.levelUnlocked);
    json.set("lootable", item.lootable);
    json.set("hidden", item.hidden);
    json.set("sprite", item.sprite);
    return json;
}

// One template serves all the item types. The branches are if constexpr because a plain if would
// have to compile item.cat or item.animation for types that need not have such a member.
template <class Item>
Json listOf(const std::vector<Item>& items) {
    Json list = Json::array();
    for (const Item& item : items) {
        Json json = common(item);
        if constexpr (std::is_same_v<Item, CustomisationSO::CatClass>) {
            Json parts = Json::object();
            parts.set("cat", item.cat);
            parts.set("ear_l", item.ear_l);
            parts.set("ear_r", item.ear_r);
            parts.set("nose", item.nose);
            parts.set("body", item.body);
            parts.set("paw_l", item.paw_l);
            parts.set("paw_r", item.paw_r);
            json.set("parts", std::move(parts));
        }
        if constexpr (std::is_same_v<Item, CustomisationSO::AnimationsClass>) json.set("animation", item.animation);
        list.push(std::move(json));
    }
    return list;
}

}  // namespace

// Both files must exist and parse. The first failure gives nullopt, so a caller never receives
// content with just one half loaded.
std::optional<SheetContent> SheetContent::read(const std::filesystem::path& assets, std::string& error) {
    SheetContent content;
    const auto catalogueText = BuiltInContent::readFile(assets / BuiltInContent::CATALOGUE);
    const auto uiText = BuiltInContent::readFile(assets / BuiltInContent::UI_TEXTS);
    if (!catalogueText || !uiText) {
        error = "the assets folder " + assets.string() + " lacks the catalogue or the UI texts";
        return std::nullopt;
    }
    std::optional<CustomisationSO> catalogue = BuiltInContent::readCatalogue(*catalogueText, error);
    if (!catalogue) return std::nullopt;
    std::optional<TextDataSO> texts = BuiltInContent::readTexts(*uiText, error);
    if (!texts) return std::nullopt;
    content.catalogue = std::move(*catalogue);
    content.texts = std::move(*texts);
    return content;
}

// Works in two passes: rows are first copied into one bucket per kind, keeping their sheet order,
// and then each bucket goes to its importer.
int SheetContent::InitCatCustomisationSOFromData(const std::vector<engine::JsonRow>& rows) {
    std::array<std::vector<engine::JsonRow>, 11> byKind;
    int unknown = 0;
    for (const engine::JsonRow& row : rows) {
        const std::string type = row.get("Type");
        const C::ITEM_TYPE kind = C::getItemType(type);
        // getItemType gives a kind for any text, so turning the kind back into its name shows
        // whether the text was a real match. For example, "Wigs" comes back as the hats kind,
        // whose name differs from "Wigs", so the row is counted and warned about. The spelling
        // must match exactly to pass.
        if (C::toString(kind) != type) {
            ++unknown;
            engine::Log::warning("sheet row " + row.get("Name") + ": the type \"" + type +
                                 "\" names no kind of item; the row goes among the hats");
        }
        // The enum value is the index, so every ITEM_TYPE value must stay within 0 to 10. A new
        // kind needs a larger array and an import call below.
        byKind[static_cast<std::size_t>(kind)].push_back(row);
    }
    auto of = [&](C::ITEM_TYPE kind) -> const std::vector<engine::JsonRow>& {
        return byKind[static_cast<std::size_t>(kind)];
    };
    CustomisationSO& c = catalogue;
    // All eleven imports run even when a kind has no rows; its importer then receives an empty
    // list.
    c.InitCatsDataFromWeb(of(C::Cats));
    c.InitAnimationsDataFromWeb(of(C::Animations));
    c.InitDataFromWeb(of(C::Hats), c.listOfHats, C::Hats);
    c.InitDataFromWeb(of(C::Glasses), c.listOfGlasses, C::Glasses);
    c.InitDataFromWeb(of(C::Coins), c.listOfCoins, C::Coins);
    c.InitDataFromWeb(of(C::Collars), c.listOfCollars, C::Collars);
    c.InitDataFromWeb(of(C::MagicBrushes), c.listOfMagicBrushes, C::MagicBrushes);
    c.InitDataFromWeb(of(C::Food), c.listOfFood, C::Food);
    c.InitDataFromWeb(of(C::Themes), c.listOfThemes, C::Themes);
    c.InitDataFromWeb(of(C::Boxes), c.listOfBoxes, C::Boxes);
    c.InitDataFromWeb(of(C::Tickets), c.listOfTickets, C::Tickets);
    return unknown;
}

void SheetContent::InitTextDataSOFromData(const std::vector<engine::JsonRow>& rows) {
    texts.DoSomethingWithTheData(rows);
}

// The operation names must equal the strings SheetDataConnector::destinationOf returns. The number
// of unknown types is not passed on here; those rows show in the log.
bool SheetContent::deliver(const std::string& operation, const std::vector<engine::JsonRow>& rows) {
    if (operation == "InitCatCustomisationSOFromData") {
        InitCatCustomisationSOFromData(rows);
        return true;
    }
    if (operation == "InitTextDataSOFromData") {
        InitTextDataSOFromData(rows);
        return true;
    }
    return false;
}

// read() loads this same file through BuiltInContent::readCatalogue, so a key renamed here must be
// renamed there too.
std::string SheetContent::catalogueText(const CustomisationSO& c) {
    Json json = Json::object();
    json.set("cats", listOf(c.listOfCats));
    json.set("hats", listOf(c.listOfHats));
    json.set("collars", listOf(c.listOfCollars));
    json.set("animations", listOf(c.listOfAnimations));
    json.set("coins", listOf(c.listOfCoins));
    json.set("magicBrushes", listOf(c.listOfMagicBrushes));
    json.set("food", listOf(c.listOfFood));
    json.set("themes", listOf(c.listOfThemes));
    json.set("boxes", listOf(c.listOfBoxes));
    json.set("glasses", listOf(c.listOfGlasses));
    json.set("tickets", listOf(c.listOfTickets));
    return json.dump(2) + "\n";
}

// One row a line, as the designers read the file.
std::string SheetContent::textsText(const TextDataSO& texts) {
    std::string out = "[";
    bool first = true;
    for (const LanguageStructClass& row : texts.listOfLanguageStruct) {
        Json json = Json::object();
        json.set("Name", row.Name);
        json.set("Fr", row.Fr);
        json.set("En", row.En);
        json.set("Sp", row.Sp);
        json.set("Ge", row.Ge);
        json.set("Du", row.Du);
        json.set("No", row.No);
        // The separator goes before each row, so no comma trails the last one. Two rows give one
        // comma between them, and no rows give just the two brackets, which is still valid JSON.
        out += first ? "\n  " : ",\n  ";
        out += json.dump();
        first = false;
    }
    return out + "\n]\n";
}

// The files are replaced one after the other: if the catalogue fails, the texts file is not
// touched.
bool SheetContent::write(const std::filesystem::path& assets, std::string& error) const {
    engine::Storage folder(assets);
    if (engine::IoResult written = folder.writeAtomic(BuiltInContent::CATALOGUE, catalogueText(catalogue)); !written) {
        error = "cannot write the catalogue: " + written.error;
        return false;
    }
    if (engine::IoResult written = folder.writeAtomic(BuiltInContent::UI_TEXTS, textsText(texts)); !written) {
        error = "cannot write the UI texts: " + written.error;
        return false;
    }
    return true;
}

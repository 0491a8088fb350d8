/*
 * Turns the picture chosen for each piece of a story character into a full catalogue item. Start
 * hands the six pieces to resolvePiece, which skips those whose picture is unchanged and asks the
 * matching OnItemChanged overload for the rest. The item found is copied into the character, so
 * reading it later needs no catalogue.
 */
#include "cat/CatCharacter.h"

#include "data/DataContext.h"
#include "data/ThemesSO.h"
#include "platform/core/Log.h"

namespace {

constexpr const char* NOT_FOUND_NAME = "ERROR !!!";

void logNotFound() { engine::Log::error("sprite not found"); }

// Resolves one piece when its chosen picture changed.
template <class T, class List>
void resolvePiece(const List* list, const std::string& chosen, std::string& resolved, std::optional<T>& piece,
                  std::string& name) {
    if (chosen == resolved) return;
    std::optional<T> found = list ? CatCharacter::OnItemChanged(*list, chosen) : std::nullopt;
    // With no list OnItemChanged is not called, so the miss is logged here; otherwise the lookup
    // has already logged its own.
    if (!list) logNotFound();
    if (!found) {
        // Only the name shows the miss: the piece and its resolved picture keep their old values,
        // so another Start with the same choice searches again.
        name = NOT_FOUND_NAME;
        return;
    }
    piece = *found;
    resolved = chosen;
    name = found->name;
}

}  // namespace

std::optional<CatCharacter::CatItem> CatCharacter::OnItemChanged(const std::vector<CatItem>& list,
                                                                  const std::string& sprite) {
    // The first item's type stands for the whole list; the empty check must come first, as front()
    // needs an element.
    if (!list.empty() && list.front().type == Constants_quilmar::Cats)
        for (const CatItem& item : list)
            if (item.cat == sprite) return item;
    logNotFound();
    return std::nullopt;
}

std::optional<CatCharacter::Item> CatCharacter::OnItemChanged(const std::vector<Item>& list,
                                                              const std::string& sprite) {
    if (!list.empty()) {
        switch (list.front().type) {
            case Constants_quilmar::Hats:
            case Constants_quilmar::Glasses:
            case Constants_quilmar::Collars:
            case Constants_quilmar::Boxes:
                for (const Item& item : list)
                    if (item.sprite == sprite) return item;
                break;
            case Constants_quilmar::Themes:
                if (const ThemesSO* themes = DataContext::current().themes)
                    for (const ThemesSO::ThemeStruct& theme : themes->listOfThemes)
                        if (theme.frameSprite == sprite) {
                            // A theme is found in two steps, from frame picture to theme name and
                            // from name to item. The first theme with that frame decides: if no
                            // item bears its name, the search ends as not found.
                            for (const Item& item : list)
                                if (item.name == theme.name) return item;
                            break;
                        }
                break;
            default: break;
        }
    }
    logNotFound();
    return std::nullopt;
}

void CatCharacter::Start() {
    const CustomisationSO* items = DataContext::current().catalogue;
    // Without a catalogue each list is null, and every piece with a changed picture is marked as
    // not found.
    auto list = [items](const auto member) { return items ? &(items->*member) : nullptr; };
    resolvePiece<CatItem>(list(&CustomisationSO::listOfCats), CatSprite, catSprite, Cat, CatName);
    resolvePiece<Item>(list(&CustomisationSO::listOfHats), HatSprite, hatSprite, Hat, HatName);
    resolvePiece<Item>(list(&CustomisationSO::listOfGlasses), GlassesSprite, glassesSprite, Glasses, GlassesName);
    resolvePiece<Item>(list(&CustomisationSO::listOfCollars), CollarSprite, collarSprite, Collar, CollarName);
    resolvePiece<Item>(list(&CustomisationSO::listOfBoxes), BoxSprite, boxSprite, Box, BoxName);
    resolvePiece<Item>(list(&CustomisationSO::listOfThemes), ThemeSprite, themeSprite, Theme, ThemeName);
}

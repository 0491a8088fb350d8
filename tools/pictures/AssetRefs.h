#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace pictures {

// The pictures the built-in data files name, read from the assets folder, so
// that every one of them gets drawn.
struct AssetRefs {
    struct Item {
        std::string kind;  // the catalogue list: "hats", "boxes", ...
        std::string name;
        std::string sprite;
        std::map<std::string, std::string> parts;  // cats only: part name -> picture
    };
    struct Theme {
        std::string name;
        Color light, dark, button, catBackground, completion;
        std::string header, frame, label;
    };
    struct Chest {
        std::string name;
        std::string openSprite, closeSprite;
    };

    // A built-in kit's stand pictures, coloured after its theme.
    struct Kit {
        std::string corner, frame;  // picture paths (without ".png")
        Color light, dark, button;
    };

    std::vector<Item> items;
    std::vector<Theme> themes;
    std::vector<Chest> chests;
    std::vector<Kit> kits;

    const Theme* theme(const std::string& name) const;

    // Reads catalogue.json, themes.json, chests.json and the kits of kits/;
    // none when one does not read.
    static std::optional<AssetRefs> read(const std::filesystem::path& assetsDir, std::string& error);
};

}  // namespace pictures

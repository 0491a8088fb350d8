/*
 * Checks how CatCharacter turns the pictures chosen for a character into catalogue items, and how
 * the resulting ids dress an avatar. `Start` looks each picture up in the catalogue that the
 * fixture puts in the data context, and the index getters then return the ids found. The lookup
 * itself, `OnItemChanged`, is also tested alone.
 */
#include <gtest/gtest.h>

#include "CatTestScene.h"
#include "cat/CatCharacter.h"
#include "platform/core/Log.h"

// Works without a fixture: the getters read only the character's own pieces, so no catalogue is
// needed.
TEST(CatCharacter, UnsetPiecesReadAsIdZero) {
    CatCharacter character;
    character.Hat = catalogueItem("top_hat", 2, Constants_quilmar::Hats);
    EXPECT_EQ(character.GetCatIndex(), 0);
    EXPECT_EQ(character.GetHatIndex(), 2);
    EXPECT_EQ(character.GetThemeIndex(), 0);
}

TEST(CatCharacter, ChosenPicturesResolveToCatalogueItems) {
    // Only the catalogue and data context are needed, so no main cat is built.
    CatTestScene t(false);
    ThemesSO::ThemeStruct night;
    night.name = "night_theme";
    night.frameSprite = "frames/night";
    t.themes.listOfThemes = {night};

    CatCharacter character;
    character.CatSprite = "tabby_head";
    character.HatSprite = "top_hat.png";
    character.GlassesSprite = "monocle.png";
    character.CollarSprite = "collar_red.png";
    character.BoxSprite = "wood_box.png";
    character.ThemeSprite = "frames/night";
    character.Start();
    EXPECT_EQ(character.GetCatIndex(), 2);
    EXPECT_EQ(character.CatName, "tabby");
    EXPECT_EQ(character.GetHatIndex(), 2);
    EXPECT_EQ(character.GetGlassesIndex(), 1);
    EXPECT_EQ(character.GetCollarIndex(), 2);
    EXPECT_EQ(character.GetBoxIndex(), 1);
    // A theme is resolved in two steps: its frame picture finds the name `night_theme`, and the
    // catalogue gives that name the id 4. The theme entry set up above carries no id.
    EXPECT_EQ(character.GetThemeIndex(), 4);
    EXPECT_EQ(character.ThemeName, "night_theme");
    EXPECT_EQ(character.hatSprite, "top_hat.png");

    // An unknown picture marks the piece and keeps the item last resolved.
    engine::LogCapture log;
    // The capture starts after the first `Start`, so it counts only errors from the second one.
    character.HatSprite = "nowhere.png";
    character.Start();
    EXPECT_EQ(character.HatName, "ERROR !!!");
    EXPECT_EQ(character.GetHatIndex(), 2);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1) << "only the changed piece is resolved again";
    EXPECT_TRUE(log.contains("sprite not found"));
}

TEST(CatCharacter, AListIsSearchedByTheKindOfItsFirstItem) {
    CatTestScene t(false);
    engine::LogCapture log;
    // The fixture puts no coins in the catalogue, so both of these lists have no first item to
    // tell their kind. Each gives an empty result and logs one error, which makes the 2 counted
    // below.
    EXPECT_FALSE(CatCharacter::OnItemChanged(t.catalogue.listOfCoins, "coin.png"));
    EXPECT_FALSE(CatCharacter::OnItemChanged(std::vector<CustomisationSO::CommonItemClass>{}, "beret.png"));
    EXPECT_EQ(CatCharacter::OnItemChanged(t.catalogue.listOfHats, "beret.png")->name, "beret");
    // Cats are matched by their head picture, as their `sprite` is empty.
    EXPECT_EQ(CatCharacter::OnItemChanged(t.catalogue.listOfCats, "dummy_cat_head")->id, 3);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
}

TEST(CatCharacter, AStoryAvatarWearsTheCharacterWithFallbacksForUnsetPieces) {
    CatTestScene t;
    CatCharacter character;
    character.Cat = t.catalogue.listOfCats[1];
    character.Hat = t.catalogue.listOfHats[2];
    t.cat->SetCustomisationCat(character.GetCatIndex());
    t.cat->SetCustomisationHat(character.GetHatIndex());
    // Puts on the red collar first, so the next line shows that an id without a collar switches to
    // the black one and does not just keep what was worn.
    t.cat->SetCustomisationCollar(2);
    t.cat->SetCustomisationCollar(character.GetCollarIndex());
    t.cat->SetCustomisationBox(character.GetBoxIndex());
    EXPECT_EQ(t.spriteName(t.cat->cat), "tabby_head");
    EXPECT_EQ(t.spriteName(t.cat->hat), "top_hat.png");
    EXPECT_EQ(t.spriteName(t.cat->collar), "collar_black.png");  // no collar has id 0
    // Unlike the collar this is no fallback: the catalogue has a box with id 0.
    EXPECT_EQ(t.spriteName(t.cat->box), "paper_craft.png");
}

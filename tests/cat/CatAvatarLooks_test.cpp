/*
 * Dresses cats from the profile, by id, by catalogue item and by cat code, then compares the names
 * of the sprites they show. Ids the catalogue lacks must end in a fallback picture or none, while
 * an empty kind or a missing catalogue leaves the part as it was. Cycling moves the profile's ids
 * in memory without saving. Tests that need special profile ids from the start build the scene
 * with false and call makeMainCat after setting them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "CatTestScene.h"
#include "cat/CatCode.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"


namespace {

// A cat with every part dressed by id.
struct Look {
    std::string head, hat, glasses, collar, box;
    bool operator==(const Look&) const = default;
};

Look lookOf(CatTestScene& t, CatAvatar& cat) {
    return {t.spriteName(cat.cat), t.spriteName(cat.hat), t.spriteName(cat.glasses), t.spriteName(cat.collar),
            t.spriteName(cat.box)};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Look. Without it a failed comparison would print raw bytes.
void PrintTo(const Look& l, std::ostream* os) {
    *os << "{" << l.head << ", " << l.hat << ", " << l.glasses << ", " << l.collar << ", " << l.box << "}";
}

}  // namespace

TEST(CatAvatarLooks, TheMainCatWearsTheProfilesItemsFromItsFirstFrame) {
    CatTestScene t(false);
    // The ids go in before makeMainCat, because the cat dresses while it is being set up and no
    // frame runs before the checks.
    t.profile->catCustoIndex = 2;
    t.profile->hatCustoIndex = 2;
    t.profile->glassesCustoIndex = 1;
    t.profile->collarCustoIndex = 2;
    t.profile->boxCustoIndex = 1;
    t.cat = t.makeMainCat();
    EXPECT_EQ(lookOf(t, *t.cat),
              (Look{"tabby_head", "top_hat.png", "monocle.png", "collar_red.png", "wood_box.png"}));
    EXPECT_EQ(t.spriteName(t.cat->earL), "tabby_ear_l");
    EXPECT_EQ(t.spriteName(t.cat->pawR), "tabby_paw_r");
    EXPECT_EQ(t.spriteName(t.cat->body), "tabby_body");
}

TEST(CatAvatarLooks, IdsFromABrokenProfileFallBackInsteadOfFailing) {
    CatTestScene t(false);
    // Extreme ids check that the lookup neither indexes with them nor overflows. Glasses are the
    // exception among the fallbacks: an unknown id shows none.
    t.profile->catCustoIndex = INT_MIN;
    t.profile->hatCustoIndex = INT_MAX;
    t.profile->glassesCustoIndex = -1;
    t.profile->collarCustoIndex = 998;
    t.profile->boxCustoIndex = 100000;
    t.cat = t.makeMainCat();
    EXPECT_EQ(lookOf(t, *t.cat),
              (Look{"zarnikel_classic_head", "painter_classic.png", "<none>", "collar_black.png", "paper_craft.png"}));
}

TEST(CatAvatarLooks, AnUnknownHatShowsTheFallbackElseTheFirstHat) {
    CatTestScene t;
    t.cat->SetCustomisationHat(-5);
    EXPECT_EQ(t.spriteName(t.cat->hat), "painter_classic.png");
    // Index 1 holds the fallback hat. With it gone, the same unknown id has to settle for the
    // first hat left in the list.
    t.catalogue.listOfHats.erase(t.catalogue.listOfHats.begin() + 1);
    t.cat->SetCustomisationHat(-5);
    EXPECT_EQ(t.spriteName(t.cat->hat), "beret.png");
}

TEST(CatAvatarLooks, ANegativeCatIdShowsTheFallbackCatEvenWhenAnItemHasThatId) {
    CatTestScene t;
    // The catalogue now really has a cat with id -1, so a plain search would find it. The fallback
    // head shows that the sign is tested before the search.
    t.catalogue.listOfCats.push_back(catalogueCat("shadow_cat", -1));
    t.cat->SetCustomisationCat(-1);
    EXPECT_EQ(t.spriteName(t.cat->cat), "zarnikel_classic_head");
    t.cat->SetCustomisationHat(2);
    t.catalogue.listOfHats.push_back(catalogueItem("negative_hat", -1, Constants_quilmar::Hats));
    t.cat->SetCustomisationHat(-1);  // only the cat refuses negative ids
    EXPECT_EQ(t.spriteName(t.cat->hat), "negative_hat.png");
}

TEST(CatAvatarLooks, ACatCodeDressesBoxCollarCatHatGlassesAndTheme) {
    CatTestScene t;
    // The order is box, collar, cat, hat, glasses, theme. So 1;2;2;0;1;4 gives box 1 (wood),
    // collar 2 (red), cat 2 (tabby), hat 0 (beret), glasses 1 (monocle) and theme 4.
    const auto code = CatCode::parse("1;2;2;0;1;4");
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, (CatCode{1, 2, 2, 0, 1, 4}));
    EXPECT_EQ(code->toString(), "1;2;2;0;1;4");
    t.cat->WearCatCode(*code, true);
    EXPECT_EQ(lookOf(t, *t.cat), (Look{"tabby_head", "beret.png", "monocle.png", "collar_red.png", "wood_box.png"}));
    // The theme goes to the screens, not to the cat, and the flag given to WearCatCode travels
    // with it.
    EXPECT_EQ(t.screens.themes, (std::vector<std::pair<int, bool>>{{4, true}}));
}

TEST(CatAvatarLooks, ACatCodeWithUnknownIdsShowsTheFallbacksAndKeepsTheRest) {
    CatTestScene t;
    engine::LogCapture log;
    // Collar 77 and hat -3 fall back on their own and theme 999 becomes 0 with a log line, while
    // the box, cat and glasses from the same code are still worn.
    t.cat->WearCatCode(*CatCode::parse("1;77;2;-3;1;999"), false);
    EXPECT_EQ(lookOf(t, *t.cat),
              (Look{"tabby_head", "painter_classic.png", "monocle.png", "collar_black.png", "wood_box.png"}));
    EXPECT_EQ(t.screens.themes, (std::vector<std::pair<int, bool>>{{0, false}}));
    EXPECT_TRUE(log.contains("theme 999"));
}

TEST(CatAvatarLooks, OnlySixWholeIdsMakeACatCode) {
    // The list covers too few and too many fields, letters, an empty field, a trailing separator,
    // a number too big for int, stray spaces and a fraction. The log is captured anew for each
    // string, so one error per refusal can be counted.
    for (const char* bad : {"", "1;2;3;4;5", "1;2;3;4;5;6;7", "a;2;3;4;5;6", "1;;3;4;5;6", "1;2;3;4;5;6;",
                            "1;2;3;4;5;99999999999", "1;2;3;4;5;6 ", " 1;2;3;4;5;6", "1.5;2;3;4;5;6"}) {
        engine::LogCapture log;
        EXPECT_FALSE(CatCode::parse(bad)) << bad;
        EXPECT_EQ(log.count(engine::LogLevel::Error), 1) << bad;
    }
    // Parsing checks the form alone. Negative ids pass, and it is the dressing that deals with
    // them.
    EXPECT_EQ(*CatCode::parse("-1;0;-2;3;4;5"), (CatCode{-1, 0, -2, 3, 4, 5}));
}

TEST(CatAvatarLooks, PicturesAreSizedAndEmptyOnesDrawnAsNothing) {
    CatTestScene t;
    t.cat->SetCustomisationHat(2);
    engine::Image& hat = *t.cat->hat;
    EXPECT_EQ(hat.color, engine::Color::white());
    EXPECT_EQ(hat.transform().sizeDelta, (engine::Vec2{0.64f, 0.32f}));
    EXPECT_EQ(hat.transform().pivot, (engine::Vec2{0.25f, 0.5f}));

    // This item's picture cannot be found. The sprite becomes null and the colour clear, but the
    // size of the previous hat stays.
    CustomisationSO::CommonItemClass pictureless = catalogueItem("ghost_hat", 9, Constants_quilmar::Hats, "missing_hat");
    t.cat->SetCustomisationHat(pictureless);
    EXPECT_EQ(hat.sprite, nullptr);
    EXPECT_EQ(hat.color, engine::Color::clear());
    EXPECT_EQ(hat.transform().sizeDelta, (engine::Vec2{0.64f, 0.32f})) << "no picture, no new size";

    t.cat->SetCustomisationGlasses(1);
    EXPECT_EQ(t.cat->glasses->color, engine::Color::white());
    // A null item takes the glasses off, with the same clear colour as a missing picture.
    t.cat->SetCustomisationGlasses(nullptr);
    EXPECT_EQ(t.cat->glasses->sprite, nullptr);
    EXPECT_EQ(t.cat->glasses->color, engine::Color::clear());
}

TEST(CatAvatarLooks, CyclingWrapsThroughTheKindAndSavesNothing) {
    CatTestScene t;
    t.catalogue.listOfHats.clear();
    // Ids equal positions here, so the wrap is easy to follow: 0 - 1 gives 39, and 39 + 1 gives 0.
    for (int id = 0; id < 40; ++id)
        t.catalogue.listOfHats.push_back(catalogueItem("hat_" + std::to_string(id), id, Constants_quilmar::Hats));
    t.profile->hatCustoIndex = 0;
    t.cat->ChangeCustomisationHat(-1);
    EXPECT_EQ(t.profile->hatCustoIndex, 39);
    EXPECT_EQ(t.spriteName(t.cat->hat), "hat_39.png");
    t.cat->ChangeCustomisationHat(1);
    EXPECT_EQ(t.profile->hatCustoIndex, 0);
    // Adding 1 to INT_MAX directly would be signed overflow, which is undefined in C++. The step
    // has to cope with it and land on 0.
    t.profile->hatCustoIndex = INT_MAX;  // a broken save
    t.cat->ChangeCustomisationHat(1);
    EXPECT_EQ(t.profile->hatCustoIndex, 0);

    // The wrap goes by the number of cats, not by their ids: 2 + 1 = 3 becomes 0. The profile
    // keeps that 0 although the cat has to show the fallback.
    t.profile->catCustoIndex = 2;
    t.cat->ChangeCustomisationCat(1);
    EXPECT_EQ(t.profile->catCustoIndex, 0);  // 3 cats: wraps to 0, which no cat has
    EXPECT_EQ(t.spriteName(t.cat->cat), "zarnikel_classic_head");
    EXPECT_EQ(t.data.saves, 0);
}

TEST(CatAvatarLooks, OnlyTheMainCatStepsTheProfilesCollarAndBox) {
    CatTestScene t;
    SpawnableBehaviour& owner = t.scene.createObject("Row", t.canvasObject).addComponent<SpawnableBehaviour>();
    CatAvatar* copy = t.cat->SpawnCopy(owner);
    ASSERT_NE(copy, nullptr);
    // The copy's step must leave the profile at 1. The same step on the main cat wraps 1 round to
    // 0.
    t.profile->collarCustoIndex = 1;
    copy->ChangeCustomisationCollar(1);
    EXPECT_EQ(t.profile->collarCustoIndex, 1);
    EXPECT_EQ(t.spriteName(copy->collar), "collar_black.png");
    t.cat->ChangeCustomisationCollar(1);
    EXPECT_EQ(t.profile->collarCustoIndex, 0);
    t.cat->ChangeCustomisationBox(-1);
    EXPECT_EQ(t.profile->boxCustoIndex, 1);
}

TEST(CatAvatarLooks, AnAvatarWithoutABoxKeepsNone) {
    CatTestScene t;
    // The parts are cleared one after another, and the calls by id, by item and for display must
    // all cope with empty handles. Reaching the happy state shows that nothing stopped on the way.
    t.cat->box.reset();
    t.cat->SetCustomisationBox(1);
    t.cat->SetCustomisationBox(t.catalogue.listOfBoxes[1]);
    t.cat->boxAndBodyGroup.reset();
    t.cat->shadow.reset();
    t.cat->DisplayBoxAndBody(true);
    t.cat->BeHappyOnce();
    EXPECT_EQ(t.cat->currentState, CatAvatar::STATES::happy);
}

TEST(CatAvatarLooks, RedressingWithThePuffPlaysItAndItsSound) {
    CatTestScene t;
    t.profile->hatCustoIndex = 2;
    // True asks for the puff. Comparing the whole list of sounds also proves that the explosion
    // plays once and nothing else does.
    t.cat->SetDefaultPlayerCat(true);
    EXPECT_EQ(t.spriteName(t.cat->hat), "top_hat.png");
    EXPECT_TRUE(t.cat->poufParticleSystem->isPlaying());
    EXPECT_GT(t.cat->poufParticleSystem->particleCount(), 0);
    EXPECT_EQ(t.sound.played, std::vector<int>{CatSoundLink::EXPLOSION});
}

TEST(CatAvatarLooks, AnEmptyKindOrNoCatalogueLeavesThePartAsItIs) {
    CatTestScene t;
    t.cat->SetCustomisationHat(2);
    t.catalogue.listOfHats.clear();
    engine::LogCapture log;
    t.cat->SetCustomisationHat(1);
    t.cat->ChangeCustomisationHat(1);
    EXPECT_EQ(t.spriteName(t.cat->hat), "top_hat.png");
    EXPECT_TRUE(log.contains("no hats"));
    // With no catalogue there is not even a fallback to look up, so the call must return without
    // touching the head.
    t.data.context.catalogue = nullptr;
    t.cat->SetCustomisationCat(2);
    EXPECT_EQ(t.spriteName(t.cat->cat), "zarnikel_classic_head");
}

#include <gtest/gtest.h>

#include "data/CustomisationSO.h"

namespace {

CustomisationSO::CommonItemClass named(const std::string& name, int id) {
    CustomisationSO::CommonItemClass item;
    item.name = name;
    item.id = id;
    return item;
}

}  // namespace

TEST(CustomisationSO, ItemsByNameSurviveTheCatalogueGrowing) {
    CustomisationSO catalogue;
    catalogue.listOfHats.push_back(named("beret", 3));
    catalogue.listOfCoins.push_back(named("coin_bag", 1));
    CustomisationSO::CatClass cat;
    cat.name = "tabby";
    cat.id = 2;
    catalogue.listOfCats.push_back(cat);

    EXPECT_EQ(catalogue.getItem("beret")->id, 3);
    EXPECT_EQ(catalogue.getItem("tabby")->id, 2);
    EXPECT_EQ(catalogue.getItem("coin_bag"), nullptr);  // currencies are not looked up by name
    EXPECT_EQ(catalogue.getItem("nothing"), nullptr);

    // Growing a list moves its items; the name map must not hand out the old places.
    for (int id = 10; id < 200; ++id) catalogue.listOfHats.push_back(named("hat_" + std::to_string(id), id));
    EXPECT_EQ(catalogue.getItem("beret")->id, 3);
    EXPECT_EQ(catalogue.getItem("hat_150")->id, 150);
}

TEST(CustomisationSO, ItemsByKindFallBackToTheFirstOfTheList) {
    CustomisationSO catalogue;
    catalogue.listOfGlasses = {named("monocle", 1), named("shades", 2)};
    EXPECT_EQ(catalogue.getItem(Constants_quilmar::Glasses, "shades")->id, 2);
    EXPECT_EQ(catalogue.getItem(Constants_quilmar::Glasses, "unknown")->id, 1);
    EXPECT_EQ(catalogue.getItem(Constants_quilmar::Cats, "unknown"), nullptr);  // no cats at all
}

#include "screens/scoreElement.h"

#include <cmath>

#include "cat/CatAvatar.h"
#include "cat/CatAvatarPrefab.h"
#include "platform/ui/Button.h"
#include "screens/PoolManager.h"
#include "screens/TextUtilsBV.h"
#include "screens/ThemeColorImage.h"

std::string scoreElement::scoreText(double score, bool isMadnessInitiated) {
    const auto whole = static_cast<long long>(std::floor(score));
    if (isMadnessInitiated) return std::to_string(whole);
    return TextUtilsBV::getStringTimer(static_cast<int>(whole));
}

void scoreElement::init(const leaderBoardElement& pelement, bool isMadnessInitiated) {
    gameObject().setActive(true);
    element = pelement;
    if (grade) grade->text = std::to_string(static_cast<long long>(std::floor(element.rank))) + ".";
    if (name) name->text = element.name;
    if (score) score->text = scoreText(element.score, isMadnessInitiated);
    if (playerImage) playerImage->setActive(element.isPlayer);
    if (ThemeColorImage* themed = gameObject().getComponent<ThemeColorImage>()) {
        themed->themeColor = Constants_quilmar::BUTTON_COLOR;
        themed->UpdateColor();
    }
    if (!avatar) makeAvatar();
    if (avatar) {
        avatar->SetCustomisationHat(element.hat);
        avatar->SetCustomisationCollar(element.collar);
        avatar->SetCustomisationCat(element.cat);
        avatar->SetCustomisationGlasses(element.glasses);
        // A head in its row: dressing must not bring the box and body back.
        avatar->DisplayBoxAndBody(false);
    }
    gameObject().setActive(true);
}

void scoreElement::makeAvatar() {
    PoolManager* pool = PoolManager::Instance();
    if (!pool) return;
    engine::GameObject& holder = pool->Spwan(CatAvatarPrefab::make(false), true);
    holder.setParent(&gameObject(), false);
    CatAvatar* cat = CatAvatarPrefab::avatarOf(holder);
    if (!cat) return;
    avatar = cat;
    cat->isMainCatavar = false;
    // Dressed from the same catalogue as the main cat.
    if (CatAvatar* main = CatAvatar::Instance) {
        cat->neighbours = main->neighbours;
        cat->random = main->random;
    }
    // A picture, not a cat to play with.
    for (engine::Button* button : cat->gameObject().getComponentsInChildren<engine::Button>(true))
        button->setEnabled(false);
    if (cat->box) cat->box->gameObject().setActive(false);
    if (cat->body) cat->body->gameObject().setActive(false);
    engine::Transform& t = holder.transform();
    t.localScale = {0.3f, 0.3f, 1};
    t.localPosition = {-195, 0, 0};
    if (cat->bubbleTxt) {
        engine::destroy(&cat->bubbleTxt->gameObject());
        cat->bubbleTxt = nullptr;
    }
}

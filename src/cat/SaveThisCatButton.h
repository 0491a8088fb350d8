#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

class SaveManager;

// The photo tab's saved looks: name the look the cat wears and save it, step
// through the saved looks (each put on the cat at once), remove the one
// shown. The looks live in the save manager ("cats.dat"); this widget keeps
// only the name shown and its position.
class SaveThisCatButton : public engine::Component {
public:
    std::string catName;
    int catIndex = 0;
    engine::Ref<engine::GameObject> editCatObject;
    engine::Ref<engine::Label> catName_text;
    engine::Ref<engine::GameObject> nextCatButton;
    engine::Ref<engine::Button> validCatNameButton;

    void ResetPictureContent();
    void UpdateCatName(const std::string& pCatName);
    // False when the look store refused the name: the editor stays and the cat says why.
    bool SaveThisCat();
    void equipPreviousCatOnTheList();
    void equipNextCatOnTheList();
    void removeActualcat();
    void equipCat();
    void setCatIndexFromName(const std::string& pCatName);
    // The saved names, in the look store's order.
    std::vector<std::string> savedNames() const;

protected:
    // The photo tab shows what the cat now wears.
    void onEnable() override { ResetPictureContent(); }

private:
    void step(int by);
    void showEditor(bool editor);
    void updateNextButton();
};

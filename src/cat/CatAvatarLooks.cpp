// Dressing the cat: catalogue items by id with a fixed fallback per kind,
// items shown directly, the player's own look and stepping through a kind.

#include <cstdint>
#include <vector>

#include "cat/CatAvatar.h"
#include "cat/CatCode.h"
#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/texture/Sprite.h"
#include "platform/ui/Image.h"

using Item = CustomisationSO::CommonItemClass;
using CatItem = CustomisationSO::CatClass;

namespace {

// Shown when an id matches no item of its kind.
constexpr const char* FALLBACK_CAT = "zarnikel_classic";
constexpr const char* FALLBACK_HAT = "painter_classic";
constexpr const char* FALLBACK_GLASSES = "empty";
constexpr const char* FALLBACK_COLLAR = "collar_black";
constexpr const char* FALLBACK_BOX = "paper_craft";

const CustomisationSO* catalogue() {
    const CustomisationSO* items = DataContext::current().catalogue;
    if (!items) engine::Log::error("no item catalogue: the cat is left as it is");
    return items;
}

// The first item with that id; else the fallback item's id is looked up once
// (the fallback found by name, or the list's first item). Ids are only ever
// compared, never used as an index, so a stored id of any value is safe.
// Null only for an empty list.
template <class T>
const T* itemById(const std::vector<T>& list, int id, const char* fallbackName, bool idMustBePositive,
                  const char* kind) {
    auto withId = [&](int value) -> const T* {
        if (idMustBePositive && value < 0) return nullptr;
        for (const T& item : list)
            if (item.id == value) return &item;
        return nullptr;
    };
    if (const T* found = withId(id)) return found;
    if (list.empty()) {
        engine::Log::error(std::string("the catalogue has no ") + kind + ": that part of the cat is left as it is");
        return nullptr;
    }
    const T* fallback = &list.front();
    for (const T& item : list)
        if (item.name == fallbackName) {
            fallback = &item;
            break;
        }
    if (const T* found = withId(fallback->id)) return found;
    return fallback;
}

// Steps a stored value through a list of `count` items, wrapping at both ends.
int stepped(int value, int step, std::size_t count) {
    const std::int64_t next = static_cast<std::int64_t>(value) + step;
    if (next < 0) return static_cast<int>(count) - 1;
    if (next >= static_cast<std::int64_t>(count)) return 0;
    return static_cast<int>(next);
}

}  // namespace

std::shared_ptr<engine::Sprite> CatAvatar::spriteNamed(const std::string& name) const {
    if (name.empty() || !neighbours.sprites) return nullptr;
    return neighbours.sprites(name);
}

void CatAvatar::setSprite(engine::Image* image, const std::string& name) {
    if (!image) return;
    image->sprite = spriteNamed(name);
    SetNativeSize(*image);
}

void CatAvatar::SetNativeSize(engine::Image& pImage) {
    // Without a picture there is no native size: the rectangle stays as it is.
    const std::shared_ptr<engine::Sprite>& sprite = pImage.sprite;
    if (!sprite) return;
    engine::Transform& t = pImage.transform();
    // The native size (at 100 pixels per unit) divided by 100: the sprite's
    // size in units. The pivot becomes the sprite's own, as a share of it.
    t.anchorMax = t.anchorMin;
    t.sizeDelta = sprite->size();
    t.pivot = sprite->pivot();
}

// --- The player's own look.

void CatAvatar::SetDefaultPlayerCat(bool pDisplayPouf) {
    if (const PlayerInfo* profile = DataContext::current().profile) {
        SetCustomisationCat(profile->catCustoIndex);
        SetCustomisationHat(profile->hatCustoIndex);
        SetCustomisationCollar(profile->collarCustoIndex);
        SetCustomisationBox(profile->boxCustoIndex);
        SetCustomisationGlasses(profile->glassesCustoIndex);
    } else {
        engine::Log::error("no profile: the cat cannot wear the player's items");
    }
    if (pDisplayPouf && poufParticleSystem) {
        poufParticleSystem->play();
        if (neighbours.sound) neighbours.sound->playSound(CatSoundLink::EXPLOSION);
    }
    // Switched off directly: this is no end of a speech, nothing follows it.
    if (bubbleTxt) bubbleTxt->gameObject().setActive(false);
}

void CatAvatar::WearCatCode(const CatCode& code, bool storeTheme) {
    SetCustomisationBox(code.box);
    SetCustomisationCollar(code.collar);
    SetCustomisationCat(code.cat);
    SetCustomisationHat(code.hat);
    SetCustomisationGlasses(code.glasses);
    int theme = code.theme;
    if (const CustomisationSO* items = catalogue()) {
        bool known = false;
        for (const Item& item : items->listOfThemes) known = known || item.id == theme;
        if (!known) {
            engine::Log::warning("cat code theme " + std::to_string(theme) + " is not in the catalogue: theme 0");
            theme = 0;
        }
    }
    if (neighbours.screens) neighbours.screens->changeTheme(theme, storeTheme);
}

// --- By id.

void CatAvatar::SetCustomisationCat(int pValue) {
    if (const CustomisationSO* items = catalogue())
        if (const CatItem* item = itemById(items->listOfCats, pValue, FALLBACK_CAT, true, "cats"))
            SetCustomisationCat(*item);
}

void CatAvatar::SetCustomisationHat(int pValue) {
    if (const CustomisationSO* items = catalogue())
        if (const Item* item = itemById(items->listOfHats, pValue, FALLBACK_HAT, false, "hats"))
            SetCustomisationHat(*item);
}

void CatAvatar::SetCustomisationGlasses(int pValue) {
    if (const CustomisationSO* items = catalogue())
        if (const Item* item = itemById(items->listOfGlasses, pValue, FALLBACK_GLASSES, false, "glasses"))
            SetCustomisationGlasses(item);
}

void CatAvatar::SetCustomisationCollar(int pValue) {
    if (const CustomisationSO* items = catalogue())
        if (const Item* item = itemById(items->listOfCollars, pValue, FALLBACK_COLLAR, false, "collars"))
            SetCustomisationCollar(*item);
}

void CatAvatar::SetCustomisationBox(int pValue) {
    if (const CustomisationSO* items = catalogue())
        if (const Item* item = itemById(items->listOfBoxes, pValue, FALLBACK_BOX, false, "boxes"))
            SetCustomisationBox(*item);
}

// --- By item.

void CatAvatar::SetCustomisationCat(const CatItem& pCat) {
    setSprite(cat.get(), pCat.cat);
    setSprite(earL.get(), pCat.ear_l);
    setSprite(earR.get(), pCat.ear_r);
    setSprite(nose.get(), pCat.nose);
    setSprite(body.get(), pCat.body);
    setSprite(pawL.get(), pCat.paw_l);
    setSprite(pawR.get(), pCat.paw_r);
}

void CatAvatar::SetCustomisationHat(const Item& pCommun) { SetCustomisationHat(spriteNamed(pCommun.sprite)); }

void CatAvatar::SetCustomisationHat(std::shared_ptr<engine::Sprite> pSprite) {
    if (!hat) return;
    hat->sprite = std::move(pSprite);
    // A hat without a picture is drawn as nothing, not as a white box.
    if (!hat->sprite) {
        hat->color = engine::Color::clear();
        return;
    }
    hat->color = engine::Color::white();
    SetNativeSize(*hat);
}

void CatAvatar::SetCustomisationGlasses(const Item* pCommun) {
    if (!pCommun) {
        if (glasses) {
            glasses->sprite = nullptr;
            glasses->color = engine::Color::clear();
        }
        return;
    }
    SetCustomisationGlasses(spriteNamed(pCommun->sprite));
}

void CatAvatar::SetCustomisationGlasses(std::shared_ptr<engine::Sprite> pSprite) {
    if (!glasses) return;
    glasses->sprite = std::move(pSprite);
    if (!glasses->sprite) {
        glasses->color = engine::Color::clear();
        return;
    }
    glasses->color = engine::Color::white();
    SetNativeSize(*glasses);
}

void CatAvatar::SetCustomisationCollar(const Item& pCommun) { setSprite(collar.get(), pCommun.sprite); }

void CatAvatar::SetCustomisationBox(const Item& pCommun) {
    // Copies may have no box; by id or by item, they then keep none.
    setSprite(box.get(), pCommun.sprite);
}

// --- Stepping through a kind (nothing is saved).

void CatAvatar::ChangeCustomisationCat(int pValue) {
    PlayerInfo* profile = DataContext::current().profile;
    const CustomisationSO* items = catalogue();
    if (!profile || !items || items->listOfCats.empty()) return;
    profile->catCustoIndex = stepped(profile->catCustoIndex, pValue, items->listOfCats.size());
    SetCustomisationCat(profile->catCustoIndex);
}

void CatAvatar::ChangeCustomisationHat(int pValue) {
    PlayerInfo* profile = DataContext::current().profile;
    const CustomisationSO* items = catalogue();
    if (!profile || !items || items->listOfHats.empty()) return;
    profile->hatCustoIndex = stepped(profile->hatCustoIndex, pValue, items->listOfHats.size());
    SetCustomisationHat(profile->hatCustoIndex);
}

void CatAvatar::ChangeCustomisationGlasses(int pValue) {
    PlayerInfo* profile = DataContext::current().profile;
    const CustomisationSO* items = catalogue();
    if (!profile || !items || items->listOfGlasses.empty()) return;
    profile->glassesCustoIndex = stepped(profile->glassesCustoIndex, pValue, items->listOfGlasses.size());
    SetCustomisationGlasses(profile->glassesCustoIndex);
}

void CatAvatar::ChangeCustomisationCollar(int pValue) {
    PlayerInfo* profile = DataContext::current().profile;
    const CustomisationSO* items = catalogue();
    if (!profile || !items || items->listOfCollars.empty()) return;
    if (isMainCat()) profile->collarCustoIndex = stepped(profile->collarCustoIndex, pValue, items->listOfCollars.size());
    SetCustomisationCollar(profile->collarCustoIndex);
}

void CatAvatar::ChangeCustomisationBox(int pValue) {
    PlayerInfo* profile = DataContext::current().profile;
    const CustomisationSO* items = catalogue();
    if (!profile || !items || items->listOfBoxes.empty()) return;
    if (isMainCat()) profile->boxCustoIndex = stepped(profile->boxCustoIndex, pValue, items->listOfBoxes.size());
    SetCustomisationBox(profile->boxCustoIndex);
}

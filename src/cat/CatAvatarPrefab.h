#pragma once

#include "platform/core/Prefab.h"

namespace engine {
class GameObject;
}

class CatAvatar;

// The cat as the scene lays it out: a holder (what placements move and
// scale) whose first child is the shadow and whose second is the avatar with
// its animator, the part images (head, ears, eyes, nose, mouth, collar,
// glasses and hat over the box-and-body group), the buttons of the head,
// hat, glasses, collar and box, the love and puff effects and the speech
// bubble. The main cat is made from it; its copies are spawned from it.
struct CatAvatarPrefab {
    static constexpr const char* HOLDER_NAME = "CatAvatarHolder";

    // `mainCat` flags the avatar that becomes CatAvatar::Instance. The
    // avatar's own template for copies is always the plain one.
    static engine::Prefab make(bool mainCat);
    // The avatar of a holder made from this template (its second child); null when none.
    static CatAvatar* avatarOf(engine::GameObject& holder);
};

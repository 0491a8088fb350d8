#pragma once

#include <string>

#include "Canvas.h"

namespace pictures {

// The items a cat wears, drawn for the avatar's layout (see CatParts.h):
// each is the picture the avatar shows on the cat. An unknown name gets a
// plain item of its kind, so a new catalogue entry still has a picture.
Canvas drawHat(const std::string& name);
Canvas drawCollar(const std::string& name);
Canvas drawGlasses(const std::string& name);
Canvas drawBox(const std::string& name);

}  // namespace pictures

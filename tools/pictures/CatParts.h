#pragma once

#include <map>
#include <string>

#include "Canvas.h"

namespace pictures {

// How one cat looks; its parts are drawn from this.
struct CatLook {
    enum class Markings { Plain, Tabby, Points, Calico, Night };
    Color fur, dark, muzzle, innerEar, nose;
    Markings markings = Markings::Plain;
};

// The look of a catalogue cat by name; an unknown name gets a grey cat.
CatLook catLook(const std::string& name);

// The cat's parts, each sized one pixel per canvas unit of the avatar's
// 320-unit layout and centred on the part's place there (the avatar takes a
// sprite's native size and centre):
//   head ("cat") 184 x 156 at (0, 35)    ears 76 x 76 at (-65, 105) and (65, 105)
//   eyes 40 x 44 at (-35, 45), (35, 45)  nose 28 x 22 at (0, 20)   mouth 48 x 24 at (0, 0)
//   collar 140 x 60 at (0, -40)          glasses 160 x 60 at (0, 45)
//   hat 160 x 140 at (0, 130)            body 240 x 164 at (0, -55) (the tail is part of it)
//   paws 52 x 40 at (-45, -90), (45, -90) box 260 x 130 at (0, -115)
// (x to the right, y up, from the avatar's centre).
enum class CatPart { Head, EarL, EarR, Nose, Body, PawL, PawR, EyeL, EyeR, Mouth, Collar, Glasses, Hat, Box };
Vec2 catPartSize(CatPart part);
Vec2 catPartPosition(CatPart part);

Canvas drawCatPart(const CatLook& look, CatPart part);
// The catalogue's part names ("cat", "ear_l", ...) to parts.
const std::map<std::string, CatPart>& catalogueParts();

// Shared parts every cat wears.
enum class EyeKind { Open, Closed, Happy, Angry };
Canvas drawEye(EyeKind kind, bool left);
Canvas drawMouth(bool open);

// Pictures placed on the avatar layout, for item icons and previews: each
// part canvas put at its place on a square canvas of `size` centred on the
// avatar's centre.
class CatComposer {
public:
    explicit CatComposer(int size) : canvas_(size, size) {}
    void place(const Canvas& picture, CatPart part);
    const Canvas& canvas() const { return canvas_; }

private:
    Canvas canvas_;
};

}  // namespace pictures

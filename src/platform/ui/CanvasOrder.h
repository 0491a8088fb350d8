#pragma once

#include <vector>

namespace engine {

class Canvas;
class Scene;

// The canvases that start a drawing layer (root canvases and those that
// override sorting), bottom first: by sorting order, then by hierarchy order.
// Drawing walks this list forwards and ray casts walk it backwards, so what is
// seen on top is what a tap hits.
std::vector<Canvas*> canvasesInDrawOrder(Scene& scene);

}  // namespace engine

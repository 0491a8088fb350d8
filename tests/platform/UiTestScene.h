#pragma once

#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

// A headless scene with one screen-space canvas at scale 1, so that positions
// given here are screen pixels.
struct UiTestScene {
    engine::Scene scene;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;

    explicit UiTestScene(int width = 1080, int height = 1920) {
        scene.screen() = {width, height};
        canvasObject = &scene.createObject("Canvas");
        canvas = &canvasObject->addComponent<engine::Canvas>();
    }

    // A rectangle placed at (x, y) from its parent's bottom-left corner.
    engine::GameObject& rect(const std::string& name, float x, float y, float w, float h,
                             engine::GameObject* parent = nullptr) {
        engine::GameObject& o = scene.createObject(name, parent ? parent : canvasObject);
        engine::Transform& t = o.transform();
        t.anchorMin = t.anchorMax = t.pivot = {0, 0};
        t.sizeDelta = {w, h};
        t.setAnchoredPosition({x, y});
        return o;
    }

    engine::Image& image(const std::string& name, float x, float y, float w, float h,
                         engine::GameObject* parent = nullptr) {
        return rect(name, x, y, w, h, parent).addComponent<engine::Image>();
    }

    // A button with its image, counting its clicks.
    engine::Button& button(const std::string& name, float x, float y, float w, float h, int* clicks,
                           engine::GameObject* parent = nullptr) {
        engine::Image& img = image(name, x, y, w, h, parent);
        auto& b = img.gameObject().addComponent<engine::Button>();
        b.targetGraphic = &img;
        if (clicks) b.onClick.addPersistentListener([clicks] { ++*clicks; });
        return b;
    }

    void frame() { scene.step(1.0f / 60); }
};

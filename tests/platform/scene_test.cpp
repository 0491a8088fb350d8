#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"

using namespace engine;

namespace {

// Records every lifecycle call, tagged with its object's name.
struct Recorder : Component {
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    void note(const char* what) { log->push_back(gameObject().name() + "." + what); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixed"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationQuit() override { note("quit"); }
};

std::vector<std::string> without(const std::vector<std::string>& log, const std::string& fragment) {
    std::vector<std::string> out;
    for (auto& s : log)
        if (s.find(fragment) == std::string::npos) out.push_back(s);
    return out;
}

}  // namespace

TEST(SceneLifecycle, AwakeEnableStartUpdateInOrder) {
    std::vector<std::string> log;  // outlives the scene, which logs as it closes
    Scene scene;
    scene.time().fixedDeltaTime = 1.0f;  // keep fixed steps out of this frame
    scene.createObject("a").addComponent<Recorder>(&log);
    EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "a.enable"}));
    scene.step(0.1f);
    scene.step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update", "a.update"}));
}

TEST(SceneLifecycle, InactiveObjectWakesOnFirstActivationAndStartsOncePerLife) {
    std::vector<std::string> log;  // outlives the scene, which logs as it closes
    Scene scene;
    GameObject& o = scene.createObject("o");
    o.setActive(false);
    o.addComponent<Recorder>(&log);
    EXPECT_TRUE(log.empty());
    o.setActive(true);
    scene.step(0.01f);
    o.setActive(false);
    o.setActive(true);  // a pooled object handed out again
    scene.step(0.01f);
    EXPECT_EQ(without(log, "fixed"), (std::vector<std::string>{"o.awake", "o.enable", "o.start", "o.update",
                                                                "o.disable", "o.enable", "o.update"}));
}

TEST(SceneLifecycle, ActiveSelfAndActiveInHierarchy) {
    std::vector<std::string> log;  // outlives the scene, which logs as it closes
    Scene scene;
    GameObject& parent = scene.createObject("p");
    GameObject& child = scene.createObject("c", &parent);
    child.addComponent<Recorder>(&log);
    parent.setActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    child.setActive(false);
    parent.setActive(true);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"c.awake", "c.enable", "c.disable"}));
}

// A parent's component that hides an object below it (a child, or deeper
// down), and switches a component of it (or of its child) off, while the
// parent goes away: that component is told it is disabled, and so is told
// again when it is enabled later.
TEST(SceneLifecycle, AnObjectHiddenWhileAnAncestorGoesIsDisabledAndLaterEnabledAgain) {
    struct Case {
        const char* name;
        int depth;          // from the parent down to the object hidden
        bool partInAChild;  // the component lies on the hidden object's child
    };
    for (const Case& c : {Case{"a child", 1, false}, Case{"a grandchild", 2, false},
                          Case{"the child of a hidden grandchild", 2, true}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        Scene scene;
        GameObject& parent = scene.createObject("parent");
        GameObject* hidden = &parent;
        for (int i = 0; i < c.depth; ++i) hidden = &scene.createObject("level" + std::to_string(i + 1), hidden);
        GameObject& holder = c.partInAChild ? scene.createObject("part", hidden) : *hidden;
        auto& recorder = holder.addComponent<Recorder>(&log);
        struct Hider : Component {
            GameObject* hidden = nullptr;
            Component* part = nullptr;
            void onDisable() override {
                part->setEnabled(false);
                hidden->setActive(false);
            }
        };
        auto& hider = parent.addComponent<Hider>();
        hider.hidden = hidden;
        hider.part = &recorder;
        log.clear();
        parent.setActive(false);
        EXPECT_EQ(without(log, "update"), (std::vector<std::string>{holder.name() + ".disable"}));
        parent.setActive(true);
        hidden->setActive(true);
        log.clear();
        recorder.setEnabled(true);
        EXPECT_EQ(without(log, "update"), (std::vector<std::string>{holder.name() + ".enable"}));
    }
}

TEST(SceneLifecycle, UpdatesRunInCreationOrder) {
    std::vector<std::string> log;  // outlives the scene, which logs as it closes
    Scene scene;
    for (const char* n : {"x", "y", "z"}) scene.createObject(n).addComponent<Recorder>(&log);
    log.clear();
    scene.time().fixedDeltaTime = 10;
    scene.step(0.01f);
    EXPECT_EQ(without(log, "start"), (std::vector<std::string>{"x.update", "y.update", "z.update"}));
}

TEST(SceneLifecycle, FixedStepsFollowTheAccumulator) {
    std::vector<std::string> log;  // outlives the scene, which logs as it closes
    Scene scene;
    scene.time().fixedDeltaTime = 0.02f;
    scene.createObject("f").addComponent<Recorder>(&log);
    scene.runFor(1.0, 1.0f / 60);
    long fixed = std::count(log.begin(), log.end(), std::string("f.fixed"));
    EXPECT_NEAR(fixed, 50, 1);
}

TEST(SceneLifecycle, DestroyDisablesThenDestroysChildrenAndHandlesGoNull) {
    std::vector<std::string> log;  // outlives the scene, which logs as it closes
    Scene scene;
    GameObject& parent = scene.createObject("p");
    GameObject& child = scene.createObject("c", &parent);
    auto& rec = child.addComponent<Recorder>(&log);
    Ref<GameObject> childRef(&child);
    Ref<Recorder> recRef(&rec);
    destroy(&parent);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(log, (std::vector<std::string>{"c.awake", "c.enable", "c.disable", "c.destroy"}));
    scene.step(0.01f);  // memory released here; the handles stay null
    EXPECT_EQ(childRef.get(), nullptr);
    EXPECT_EQ(scene.find("c"), nullptr);
}

TEST(SceneLifecycle, PrefabCopiesWakeAfterTheWholeCopyIsBuilt) {
    std::vector<std::string> log;  // outlives the scene, which logs as it closes
    Scene scene;
    Prefab prefab{"cell", [&](GameObject& o) {
                      o.addComponent<Recorder>(&log);
                      scene.createObject("inner", &o).addComponent<Recorder>(&log);
                      log.push_back("built");
                  }};
    GameObject& copy = scene.instantiate(prefab);
    EXPECT_EQ(copy.name(), "cell");
    EXPECT_EQ(log, (std::vector<std::string>{"built", "cell.awake", "cell.enable", "inner.awake", "inner.enable"}));
    prefab.active = false;
    GameObject& hidden = scene.instantiate(prefab);
    EXPECT_FALSE(hidden.activeSelf());
}

TEST(SceneLifecycle, ReparentingKeepsWorldPosition) {
    Scene scene;
    GameObject& a = scene.createObject("a");
    a.transform().localPosition = {10, 0, 0};
    a.transform().localScale = {2, 2, 1};
    GameObject& b = scene.createObject("b");
    b.transform().localPosition = {14, 4, 0};
    b.setParent(&a);
    EXPECT_EQ(b.transform().localPosition, Vec3(2, 2, 0));
    EXPECT_EQ(b.transform().position(), Vec3(14, 4, 0));
    b.setParent(nullptr, false);
    EXPECT_EQ(b.transform().position(), Vec3(2, 2, 0));
}

TEST(SceneLifecycle, RectTransformAnchorsAndCorners) {
    Scene scene;
    GameObject& canvas = scene.createObject("canvas");
    canvas.transform().sizeDelta = {200, 100};
    GameObject& panel = scene.createObject("panel", &canvas);
    panel.transform().anchorMin = {0, 0};
    panel.transform().anchorMax = {1, 0};  // stretched along the bottom edge
    panel.transform().pivot = {0.5f, 0};
    panel.transform().sizeDelta = {-20, 30};
    panel.transform().setAnchoredPosition({0, 5});
    EXPECT_EQ(panel.transform().rectSize(), Vec2(180, 30));
    Rect world = panel.transform().worldRect();
    EXPECT_FLOAT_EQ(world.x, -90);
    EXPECT_FLOAT_EQ(world.y, -45);
    EXPECT_FLOAT_EQ(world.width, 180);
    EXPECT_FLOAT_EQ(world.height, 30);
}

TEST(SceneLifecycle, AClosedAppTellsItsActiveComponentsOnceAndQuits) {
    std::vector<std::string> log;
    Scene scene;
    scene.createObject("a").addComponent<Recorder>(&log);
    GameObject& hidden = scene.createObject("b");
    hidden.addComponent<Recorder>(&log);
    scene.step(0.016f);
    hidden.setActive(false);
    log.clear();
    scene.requestClose();
    scene.requestClose();
    EXPECT_EQ(log, (std::vector<std::string>{"a.quit"}));
    EXPECT_TRUE(scene.quitRequested());
    log.clear();
    Scene other;
    other.createObject("c").addComponent<Recorder>(&log);
    other.step(0.016f);
    other.requestQuit();  // the game's own quit (a restored backup) says nothing more
    EXPECT_EQ(without(log, "update"), (std::vector<std::string>{"c.awake", "c.enable", "c.start"}));
}

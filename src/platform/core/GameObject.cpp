/*
 * Keeps the object tree and each object's effective activation, which needs its own flag and those
 * of all its ancestors to be on. setActive and setParent compare that state before and after their
 * change and, if it flipped, propagateActivation carries it through components and then children.
 * Component hooks run in the middle of these walks and may destroy, move or toggle objects, so the
 * walks use indexes and Ref snapshots and check the state again. Each component's enabledCalled_
 * flag pairs onEnable with onDisable whichever path reaches it first.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {}

// Defined where Component is a complete type, which deleting through unique_ptr needs.
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return !destroyed();
}

void GameObject::setActive(bool active) {
    if (destroyed() || activeSelf_ == active) return;
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    // Under an inactive parent, setActive(true) flips only the flag: the effective state stays
    // false, and the hooks wait until the parent is shown.
    if (wasActive != activeInHierarchy())
        propagateActivation(!wasActive);
    else if (!active)
        tellHiddenComponents();
}

// Hidden while an ancestor's deactivation is under way (from one of its
// components' onDisable), this object is no longer on that walk's way: its
// components still marked enabled hear their onDisable here, or they would
// never hear their next onEnable.
void GameObject::tellHiddenComponents() {
    // Indexed because an onDisable may add a component and reallocate the vector, which would
    // break iterators.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyed() || !c.enabledCalled_) continue;
        scene_.stopRoutinesOf(c);
        c.enabledCalled_ = false;
        c.onDisable();
        if (destroyed()) return;
    }
    // Copied as Refs since hooks may destroy or move children. A child whose own flag is off is
    // passed over.
    for (const Ref<GameObject>& ref : std::vector<Ref<GameObject>>(children_.begin(), children_.end()))
        if (GameObject* child = ref.get(); child && child->parent_ == this && child->activeSelf_) child->tellHiddenComponents();
}

// Walks the subtree that changed state. Callbacks may reshape the hierarchy,
// so every step re-checks that the object still has the state being spread.
void GameObject::propagateActivation(bool becomingActive) {
    // A child a component hides from its onDisable was shown when this began:
    // it is disabled with the rest, or its components would stay marked as
    // enabled and never hear their next onEnable.
    std::vector<Ref<GameObject>> wereShown;
    if (!becomingActive)
        for (GameObject* child : children_)
            if (child->activeSelf_) wereShown.emplace_back(child);
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // If a hook reversed the state, for example an onEnable calling setActive(false), the
        // nested call has already spread the new state and this walk must stop.
        if (destroyed() || activeInHierarchy() != becomingActive) return;
        Component& c = *components_[i];
        if (c.destroyed()) continue;
        if (becomingActive) {
            if (!c.awoken_) {
                c.awoken_ = true;
                c.awake();
            }
            // Everything is checked again because awake may have disabled, destroyed or hidden the
            // component, or already triggered onEnable through setEnabled.
            if (c.enabled_ && !c.enabledCalled_ && !c.destroyed() && activeInHierarchy()) {
                c.enabledCalled_ = true;
                c.onEnable();
            }
        } else {
            // Routines stop even for a disabled component, whose onDisable is not due.
            scene_.stopRoutinesOf(c);
            if (c.enabledCalled_) {
                c.enabledCalled_ = false;
                c.onDisable();
            }
        }
    }
    // When activating, the children are listed after the component hooks, so children those hooks
    // added are included.
    std::vector<Ref<GameObject>> snapshot =
        becomingActive ? std::vector<Ref<GameObject>>(children_.begin(), children_.end()) : std::move(wereShown);
    for (auto& ref : snapshot) {
        GameObject* child = ref.get();
        if (!child || child->parent_ != this || (becomingActive && !child->activeSelf_)) continue;
        if (destroyed() || activeInHierarchy() != becomingActive) return;
        child->propagateActivation(becomingActive);
    }
}

// Takes ownership and, if the object is active, runs awake and onEnable before returning. On an
// inactive object both wait for propagateActivation. The owner is set and the component stored
// first, so awake can use its scene and be found by getComponent.
Component& GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    scene_.registerComponent(c);
    if (activeInHierarchy()) {
        c.awoken_ = true;
        c.awake();
        if (c.enabled_ && !c.destroyed() && activeInHierarchy() && !c.enabledCalled_) {
            c.enabledCalled_ = true;
            c.onEnable();
        }
    }
    return c;
}

// Unlinks both sides of the relation without running hooks or adjusting the transform; setParent
// does that around it.
void GameObject::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this || destroyed()) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // World values are read before the link changes, since they depend on the old parent.
    Vec3 world = transform_.position();
    Vec3 worldScale = transform_.lossyScale();
    bool wasActive = activeInHierarchy();
    detachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    if (worldPositionStays) {
        transform_.setPosition(world);
        Vec3 parentScale = newParent ? newParent->transform_.lossyScale() : Vec3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3. On an axis where the
        // parent is 0, the world value is kept to avoid dividing by zero.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.localScale = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                 div(worldScale.z, parentScale.z)};
    }
    if (wasActive != activeInHierarchy()) propagateActivation(!wasActive);
}

// A root takes its place from the scene's list, or 0 if it is not there.
int GameObject::siblingIndex() const {
    if (!parent_) {
        auto roots = scene_.roots();
        auto it = std::find(roots.begin(), roots.end(), this);
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void GameObject::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the size means the end. In A, B, C, moving A to 2 leaves B, C
    // and inserts at 2, giving B, C, A; setAsLastSibling passes 3, which clamps to the same place.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void GameObject::setAsLastSibling() {
    if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void GameObject::setAsFirstSibling() { setSiblingIndex(0); }

// A match below an earlier child wins over a later direct child. Inactive objects are searched;
// destroyed ones are skipped with their subtree.
GameObject* GameObject::find(const std::string& childName) const {
    for (GameObject* child : children_) {
        if (child->destroyed()) continue;
        if (child->name_ == childName) return child;
        if (GameObject* deeper = child->find(childName)) return deeper;
    }
    return nullptr;
}

}  // namespace engine

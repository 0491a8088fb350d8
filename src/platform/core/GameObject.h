/*
 * Declares the scene's tree node and defines its component templates. addComponent builds a
 * component and passes it to attach, which stores it and may run its first hooks; the lookups then
 * walk components_ and children_ in order, matching by dynamic type. Links between objects are
 * plain pointers, while each object owns its components. Component.h is included below the class
 * because the templates need the full Component type.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

class Component;
class Scene;

// One object of the scene: a name, an activation flag, a place in the
// hierarchy, a transform and its components. The scene owns it; everyone else
// holds a Ref<GameObject>.
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // The reference lasts until setName or the object's end.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Scene& scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Lifetime& lifetime() { return lifetime_; }
    bool destroyed() const { return !lifetime_.alive(); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Keeps the world position unless told otherwise, like a drag in an editor.
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();
    // Direct or deeper child by name (first match, depth first).
    GameObject* find(const std::string& childName) const;

    // On an active object, awake and onEnable run inside this call, so values set on the returned
    // reference come too late for them. Pass what awake needs as constructor arguments.
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    // The first match in the order of attaching, or null.
    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // May still hold destroyed components, so check destroyed() when walking it.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Component;
    Component& attach(std::unique_ptr<Component> component);
    // The argument is the state being spread, so callers pass the negation of the earlier one.
    void propagateActivation(bool wasActive);
    void tellHiddenComponents();
    void detachFromParent();

    // A reference, so an object stays with one scene for life.
    Scene& scene_;
    std::string name_;
    Transform transform_;
    Lifetime lifetime_;
    // The object's own flag; activeInHierarchy also asks the ancestors.
    bool activeSelf_ = true;
    GameObject* parent_ = nullptr;
    // Not owned. Mirrors the children's parent_, so both sides must change together, as setParent
    // does.
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "platform/core/Component.h"

namespace engine {

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the pointer moves; the component stays at the same heap address.
    T& ref = *component;
    attach(std::move(component));
    return ref;
}

template <class T>
T* GameObject::getComponent() const {
    // The cast also matches classes derived from T, so asking for a base type finds them.
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search of its whole subtree, since nothing below it can be
    // active.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (GameObject* child : children_)
        if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) found.push_back(t);
    // The object's own matches come first, then each child's subtree in sibling order.
    for (GameObject* child : children_) {
        auto more = child->getComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

}  // namespace engine

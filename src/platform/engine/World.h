#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameTime.h"
#include "platform/engine/Random.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Tween.h"

namespace wopple {

struct Prototype;
struct ComponentPrototype;

// Owns every scene object and runs the frame. The order of one frame is:
//  1. services gather input;  2. pending Starts, then fixed steps (FixedUpdate, physics, trigger and
//  contact calls) for the game time gathered;  3. pending Starts, then Update;  4. routines waiting
//  for a frame or seconds resume, tweens advance;  5. LateUpdate;  6. drawing;  7. end-of-frame
//  routines;  8. services end the frame; objects destroyed this frame (or due by delay) are removed.
class World {
 public:
  explicit World(uint64_t seed = 0);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // An empty active object, at the parent's origin.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // A copy of a template: at the template's own local transform under `parent`, or at a world pose.
  GameObject& Instantiate(const Prototype& prototype, Transform* parent = nullptr);
  GameObject& Instantiate(const Prototype& prototype, const Vec3& position, const Quat& rotation,
                          Transform* parent = nullptr);
  // Builds every root of a scene; references between them resolve by the roots' names.
  std::vector<GameObject*> LoadScene(const std::vector<Prototype>& roots);
  // Removal happens at the end of the frame, or once `delaySeconds` of game time have passed.
  void Destroy(GameObject& object, float delaySeconds = 0);

  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // A root object by name, then a path below it ("Canvas/HUD/Score"); active or not.
  GameObject* Find(std::string_view path) const;
  template <class T>
  T* FindObjectOfType() const {
    for (GameObject* root : Roots())
      if (T* t = root->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  std::vector<GameObject*> Roots() const;
  size_t ObjectCount() const { return liveCount_; }

  // The components of a listed kind (Camera, MeshRenderer, Canvas, ...; see Component::ListAs)
  // that are enabled on active objects, in the order they were enabled. A copy: a callback may
  // change the list while the caller walks it.
  template <class T>
  std::vector<T*> Listed() const {
    std::vector<T*> out;
    if (auto it = lists_.find(typeid(T)); it != lists_.end()) {
      out.reserve(it->second.size());
      for (Component* c : it->second)  // one switched off on its way out stays listed until it goes
        if (c->gameObject().activeInHierarchy()) out.push_back(static_cast<T*>(c));
    }
    return out;
  }
  // Whether `a` comes before `b` in a walk of the scene: roots in order of making, each object
  // before its children, earlier siblings first.
  bool HierarchyBefore(const GameObject& a, const GameObject& b) const;
  // The first of `list` in that walk's order.
  template <class T>
  static T* FirstInHierarchy(const std::vector<T*>& list) {
    T* first = nullptr;
    for (T* c : list)
      if (!first || c->gameObject().world().HierarchyBefore(c->gameObject(), first->gameObject())) first = c;
    return first;
  }
  // Sorts `list` by `key` (lowest first), ties in the walk's order (on one object, as listed).
  template <class T, class Key>
  void SortInHierarchy(std::vector<T*>& list, Key&& key) const {
    std::stable_sort(list.begin(), list.end(), [&](const T* a, const T* b) {
      const auto ka = key(*a), kb = key(*b);
      if (ka != kb) return ka < kb;
      return HierarchyBefore(a->gameObject(), b->gameObject());
    });
  }

  // Runs one frame of `unscaledSeconds` of wall time (scaled by time().timeScale for game time).
  void Frame(double unscaledSeconds);

  GameTime& time() { return time_; }
  const GameTime& time() const { return time_; }
  // Draws of the session (looks, the menu, and each run's seed), from the world's seed.
  Random& random() { return random_; }
  // Draws that decide what happens in one stretch of play (a run's track and obstacles): the
  // game reseeds it at each start, so that stretch repeats from its own seed whatever came before
  // (until then it starts from the world's seed).
  Random& runRandom() { return runRandom_; }
  RoutineScheduler& routines() { return routines_; }
  TweenRunner& tweens() { return tweens_; }

  template <class T>
  T& AddService(std::unique_ptr<T> service) {
    T& s = *service;
    services_.push_back(std::move(service));
    serviceByType_[typeid(T)] = &s;
    return s;
  }
  template <class T>
  T* GetService() const {
    auto it = serviceByType_.find(typeid(T));
    return it == serviceByType_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Delivery of physics events to every live behaviour of an object.
  void DispatchTriggerEnter(GameObject& object, Collider& other);
  void DispatchTriggerExit(GameObject& object, Collider& other);
  void DispatchCollisionEnter(GameObject& object, const Collision& collision);

  GameObject* Lookup(uint32_t index, uint32_t generation) const;

 private:
  friend class GameObject;
  friend class Component;
  friend class Behaviour;

  GameObject& NewObject(std::string name, Transform* parent, bool constructing);
  struct Built { Component* component; const ComponentPrototype* prototype; };
  GameObject& Build(const Prototype& prototype, Transform* parent, std::vector<Built>& built);
  void FinishConstruction(GameObject& root);
  // Life hooks.
  void ComponentAttached(Component& c);
  void Refresh(GameObject& object, bool parentActive);  // recompute active-in-hierarchy below
  void Activate(GameObject& object);    // became active in the hierarchy
  void Deactivate(GameObject& object);  // stopped being active in the hierarchy
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void Enlist(Component& c);
  void Delist(Component& c);
  void RunPendingStarts();
  template <class F>
  void EachBehaviour(F&& call);
  void MarkDestroyed(GameObject& object);
  void RemoveDestroyed();
  void Remove(GameObject& object);

  GameTime time_;
  Random random_;
  Random runRandom_;
  RoutineScheduler routines_;
  TweenRunner tweens_;
  std::vector<std::unique_ptr<EngineService>> services_;
  std::unordered_map<std::type_index, EngineService*> serviceByType_;

  struct Slot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 0;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  size_t liveCount_ = 0;
  std::unordered_map<std::type_index, std::vector<Component*>> lists_;  // see Listed
  std::vector<Behaviour*> behaviours_;  // in order of creation; walked as snapshots
  std::vector<Behaviour*> pendingStart_;
  std::vector<ObjectRef> destroyQueue_;
  struct DelayedDestroy {
    ObjectRef object;
    double at;
  };
  std::vector<DelayedDestroy> delayed_;
  bool behavioursRemoved_ = false;
};

}  // namespace wopple

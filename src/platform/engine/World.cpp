/*
 * Keeps the scene's objects in numbered slots, calls their life hooks and runs each frame. New
 * trees are built with hooks held back, filled in from their prototypes, then woken by
 * FinishConstruction; later switches go through Refresh to Activate or Deactivate. Destroy only
 * marks and queues, and RemoveDestroyed frees at the end of the frame, so raw pointers taken
 * during a frame's callbacks hold until then. Hooks may change the tree, the component lists or
 * the queues while these are being walked, which is why the loops use snapshots, fixed counts or
 * swapped-out batches.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <spdlog/spdlog.h>
#include <unordered_set>

#include "platform/engine/Prototype.h"

namespace wopple {

namespace {
// The callback runs before the children are read, so children it adds to this object are visited
// too.
template <class F>
void PreOrder(GameObject& o, F&& f) {
  f(o);
  const auto children = o.transform().children();  // snapshot: callbacks may re-parent
  for (Transform* c : children) PreOrder(c->gameObject(), f);
}
}  // namespace

World::World(uint64_t seed) : random_(seed), runRandom_(seed) {}

World::~World() {
  // Every object gets its OnDisable and OnDestroy, then services go (colliders leave physics first).
  // Objects made by those calls go the same way, a few rounds at most.
  for (int round = 0; round < 4 && liveCount_ > 0; ++round) {
    // Destroy only marks and queues, and no frame will follow, so the removal is run by hand.
    for (GameObject* root : Roots()) Destroy(*root);
    RemoveDestroyed();
  }
  // Frees whatever the last round left, without hooks.
  slots_.clear();
  services_.clear();
}

GameObject* World::Lookup(uint32_t index, uint32_t generation) const {
  if (index >= slots_.size()) return nullptr;
  const Slot& s = slots_[index];
  // The generation tells a slot's present object from earlier ones. If slot 5 held generation 1
  // and was reused as generation 2, an old reference (5, 1) gives null, not the newcomer.
  return s.generation == generation ? s.object.get() : nullptr;
}

GameObject& World::NewObject(std::string name, Transform* parent, bool constructing) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& slot = slots_[index];
  // Raised on every use of the slot, so live objects have generation 1 or more and references to
  // the previous occupant stop matching.
  ++slot.generation;
  slot.object.reset(new GameObject(*this, index, slot.generation, std::move(name)));
  GameObject& o = *slot.object;
  o.constructing_ = constructing;
  if (parent) {
    o.transform_.parent_ = parent;
    parent->children_.push_back(&o.transform_);
    o.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
  }
  ++liveCount_;
  return o;
}

GameObject& World::CreateObject(std::string name, Transform* parent) { return NewObject(std::move(name), parent, false); }

// Makes parents before children and lists the components in that same order for the later apply
// pass. The constructing flag makes ComponentAttached return before any hook.
GameObject& World::Build(const Prototype& p, Transform* parent, std::vector<Built>& built) {
  GameObject& o = NewObject(p.name, parent, true);
  o.tag_ = p.tag;
  o.layer_ = p.layer;
  o.active_ = p.active;
  // Set directly, not through Refresh, since no hook is due yet.
  o.activeInHierarchy_ = p.active && (!parent || parent->gameObject().activeInHierarchy());
  o.transform_.SetLocalPosition(p.position);
  o.transform_.SetLocalRotation(p.rotation);
  o.transform_.SetLocalScale(p.scale);
  for (const ComponentPrototype& cp : p.components) {
    Component& c = o.AddComponent(cp.create());
    built.push_back({&c, &cp});
  }
  for (const Prototype& child : p.children) Build(child, &o.transform_, built);
  return o;
}

GameObject& World::Instantiate(const Prototype& prototype, Transform* parent) {
  std::vector<Built> built;
  GameObject& root = Build(prototype, parent, built);
  const InstanceContext context({&root}, false);
  // A second pass, once the whole tree exists, so a component can be linked to another that was
  // built after it.
  for (const Built& b : built)
    if (b.prototype->apply) b.prototype->apply(*b.component, context);
  FinishConstruction(root);
  return root;
}

GameObject& World::Instantiate(const Prototype& prototype, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
  std::vector<Built> built;
  GameObject& root = Build(prototype, parent, built);
  // The pose is set before the hooks run, so Awake and OnEnable already see the final place.
  root.transform_.SetPosition(position);
  root.transform_.SetRotation(rotation);
  const InstanceContext context({&root}, false);
  for (const Built& b : built)
    if (b.prototype->apply) b.prototype->apply(*b.component, context);
  FinishConstruction(root);
  return root;
}

std::vector<GameObject*> World::LoadScene(const std::vector<Prototype>& roots) {
  std::vector<Built> built;
  std::vector<GameObject*> made;
  for (const Prototype& p : roots) made.push_back(&Build(p, nullptr, built));
  // One context over all the roots, so references can cross from one root to another.
  const InstanceContext context(made, true);
  for (const Built& b : built)
    if (b.prototype->apply) b.prototype->apply(*b.component, context);
  // While one root wakes, those after it are still marked as constructing: a Refresh on them
  // changes only flags, and their hooks wait for their own turn.
  for (GameObject* root : made) FinishConstruction(*root);
  return made;
}

void World::FinishConstruction(GameObject& root) {
  // Cleared on the whole tree before the first hook, so an Awake that adds a component to an
  // active object further down gets that component woken at once.
  PreOrder(root, [](GameObject& o) { o.constructing_ = false; });
  // Awake and OnEnable, object by object, for what is active; the rest wake when activated.
  PreOrder(root, [this](GameObject& o) {
    // An earlier hook may have activated this object already; awoken_ and enableCalled_ keep a
    // second pass from repeating the hooks.
    if (o.activeInHierarchy_ && !o.destroying_) Activate(o);
  });
}

void World::ComponentAttached(Component& c) {
  if (auto* b = Behaviour::Of(c)) behaviours_.push_back(b);
  GameObject& o = *c.owner_;
  if (o.constructing_ || !o.activeInHierarchy_ || o.destroying_) return;
  // Set before the call, so an Awake that leads back to Activate does not run twice.
  c.awoken_ = true;
  c.Awake();
  // Asked again because Awake may have switched off or destroyed its own object.
  if (c.enabled_ && o.activeInHierarchy_ && !o.destroying_) EnableComponent(c);
}

void World::Refresh(GameObject& o, bool parentActive) {
  const bool now = parentActive && o.active_;
  if (o.constructing_) {
    o.activeInHierarchy_ = now;
    for (Transform* c : o.transform_.children()) Refresh(c->gameObject(), now);
    return;
  }
  if (now != o.activeInHierarchy_) {
    o.activeInHierarchy_ = now;
    // An object on its way out has its flag updated but gets no hooks here; Remove deals with it.
    if (!o.destroying_) {
      if (now) Activate(o);
      else Deactivate(o);
    }
  }
  const auto children = o.transform_.children();  // snapshot: callbacks may change the tree
  // Children that a hook moved elsewhere are skipped. The flag is read again, not taken from
  // `now`, since a hook may have switched this object meanwhile.
  for (Transform* c : children)
    if (c->parent() == &o.transform_) Refresh(c->gameObject(), o.activeInHierarchy_);
}

void World::Activate(GameObject& o) {
  // The count is fixed at the start because components added by a hook are woken by
  // ComponentAttached. Indexing survives the vector growing.
  const size_t n = o.components_.size();
  for (size_t i = 0; i < n && i < o.components_.size(); ++i) {
    if (!o.activeInHierarchy_ || o.destroying_) return;  // a callback switched it off again
    Component& c = *o.components_[i];
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
    }
    if (c.enabled_ && o.activeInHierarchy_ && !o.destroying_) EnableComponent(c);
  }
}

void World::Deactivate(GameObject& o) {
  const size_t n = o.components_.size();
  for (size_t i = 0; i < n && i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    DisableComponent(c);
    if (auto* b = Behaviour::Of(c)) {
      // Done after OnDisable, so routines and tweens that the hook itself started for this
      // behaviour are stopped too.
      routines_.StopAll(*b);
      tweens_.KillTweensOwnedBy(*b);
    }
  }
}

void World::EnableComponent(Component& c) {
  if (c.enableCalled_) return;
  c.enableCalled_ = true;
  Enlist(c);  // before OnEnable, which may switch it off again
  c.OnEnable();
  // Switching off and on again before the first Start can queue a behaviour twice;
  // RunPendingStarts drops the repeat by its started_ flag.
  if (auto* b = Behaviour::Of(c); b && !b->started_) pendingStart_.push_back(b);
}

void World::DisableComponent(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  // Taken off the list first, so OnDisable no longer finds its own component through Listed.
  Delist(c);
  c.OnDisable();
}

void World::Enlist(Component& c) {
  if (!c.listKind_ || c.listed_) return;
  c.listed_ = true;
  lists_[*c.listKind_].push_back(&c);
}

void World::Delist(Component& c) {
  if (!c.listed_) return;
  c.listed_ = false;
  // Keeps the order of the rest, which Listed promises to be the order of enabling.
  std::erase(lists_[*c.listKind_], &c);
}

bool World::HierarchyBefore(const GameObject& a, const GameObject& b) const {
  if (&a == &b) return false;
  // Both chains from the root down; the first place they part decides.
  auto chain = [](const GameObject& o) {
    std::vector<const Transform*> c;
    for (const Transform* t = &o.transform(); t; t = t->parent()) c.push_back(t);
    std::reverse(c.begin(), c.end());
    return c;
  };
  const auto ca = chain(a), cb = chain(b);
  // Different roots compare by slot index, the same order in which Roots returns them.
  if (ca[0] != cb[0]) return ca[0]->gameObject().index_ < cb[0]->gameObject().index_;
  size_t i = 1;
  while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
  if (i == ca.size()) return true;  // a holds b
  if (i == cb.size()) return false;
  // For chains R, A, C and R, B the walk stops at index 1, and the sibling positions of A and B
  // decide.
  return ca[i]->GetSiblingIndex() < cb[i]->GetSiblingIndex();
}

void World::Destroy(GameObject& o, float delaySeconds) {
  if (delaySeconds > 0) {
    // Stored as a due time on the game clock: a delay of 2 asked at time 3 falls due at 5. Until
    // then the object lives on unmarked.
    delayed_.push_back({o.ref(), time_.time + delaySeconds});
    return;
  }
  MarkDestroyed(o);
}

void World::MarkDestroyed(GameObject& root) {
  // Repeated calls queue the object once, and an object whose ancestor is already marked is not
  // queued separately.
  if (root.destroying_) return;
  PreOrder(root, [this](GameObject& o) {
    o.destroying_ = true;
    for (auto& c : o.components_)
      if (auto* b = Behaviour::Of(*c)) {
        // Stopped now, not at removal, so nothing owned by a dying behaviour resumes later in this
        // frame.
        routines_.StopAll(*b);
        tweens_.KillTweensOwnedBy(*b);
      }
  });
  destroyQueue_.push_back(root.ref());
}

void World::RemoveDestroyed() {
  for (auto& d : delayed_)
    if (time_.time >= d.at) {
      if (GameObject* o = d.object.Get()) MarkDestroyed(*o);
      d.object = ObjectRef();
    }
  std::erase_if(delayed_, [](const DelayedDestroy& d) { return !d.object; });

  // OnDisable / OnDestroy may destroy more: keep going until the queue is empty.
  while (!destroyQueue_.empty()) {
    std::vector<ObjectRef> queue;
    // The batch is swapped out because hooks run by Remove may push to the queue during the walk.
    queue.swap(destroyQueue_);
    for (const ObjectRef& ref : queue)
      if (GameObject* o = ref.Get()) Remove(*o);
  }
}

// Works in full passes over the tree: disable everything, call OnDestroy, forget the behaviours,
// then free. A hook can therefore still reach any other object of the tree.
void World::Remove(GameObject& root) {
  PreOrder(root, [this](GameObject& o) {
    if (o.activeInHierarchy_)
      for (auto& c : o.components_) DisableComponent(*c);
  });
  PreOrder(root, [this](GameObject& o) {
    for (auto& c : o.components_) {
      // Components that never woke get no OnDestroy.
      if (c->awoken_) c->OnDestroy();
      Delist(*c);  // one switched off while on its way out never had its OnDisable
    }
  });
  // Forget the behaviours before their memory goes.
  std::unordered_set<const Behaviour*> gone;
  std::vector<GameObject*> objects;
  PreOrder(root, [&](GameObject& o) {
    objects.push_back(&o);
    for (auto& c : o.components_)
      if (auto* b = Behaviour::Of(*c)) gone.insert(b);
  });
  if (!gone.empty()) {
    std::erase_if(behaviours_, [&](Behaviour* b) { return gone.count(b) > 0; });
    std::erase_if(pendingStart_, [&](Behaviour* b) { return gone.count(b) > 0; });
    for (const Behaviour* b : gone) {
      // MarkDestroyed did this already, but the hooks since then may have started new routines or
      // tweens.
      routines_.StopAll(*b);
      tweens_.KillTweensOwnedBy(*b);  // no pointer to a freed behaviour is left behind
    }
  }
  // Unlinked first, so a surviving parent keeps no pointer to a freed transform.
  if (Transform* p = root.transform_.parent_) std::erase(p->children_, &root.transform_);
  // Children first, so no freed transform is ever reached through a parent.
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    GameObject& o = **it;  // its tweens drop out at their next advance
    Slot& slot = slots_[o.index_];
    freeSlots_.push_back(o.index_);
    --liveCount_;
    slot.object.reset();
  }
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> roots;
  for (const Slot& s : slots_)
    if (s.object && !s.object->transform_.parent_) roots.push_back(s.object.get());
  return roots;
}

namespace {
// Active objects only, and none that is on its way out.
bool FoundByTag(const GameObject* o, std::string_view tag) {
  return o && o->activeInHierarchy() && !o->IsDestroying() && o->tag() == tag;
}
}  // namespace

GameObject* World::FindWithTag(std::string_view tag) const {
  for (const Slot& s : slots_)
    if (FoundByTag(s.object.get(), tag)) return s.object.get();
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const Slot& s : slots_)
    if (FoundByTag(s.object.get(), tag)) out.push_back(s.object.get());
  return out;
}

GameObject* World::Find(std::string_view path) const {
  return InstanceContext(Roots(), true).Resolve(path);
}

void World::RunPendingStarts() {
  // A Start may enable further behaviours, which queue again and are started in this same call.
  while (!pendingStart_.empty()) {
    std::vector<Behaviour*> batch;
    batch.swap(pendingStart_);
    for (Behaviour* b : batch) {
      // One that was switched off again waits for its next OnEnable.
      if (b->started_ || !b->isActiveAndEnabled() || b->gameObject().destroying_) continue;
      b->started_ = true;
      b->Start();
    }
  }
}

template <class F>
void World::EachBehaviour(F&& call) {
  // The copy's pointers stay valid because behaviours are freed only at the end of the frame. The
  // tests run just before each call, so one switched off by an earlier callback is skipped.
  const std::vector<Behaviour*> snapshot = behaviours_;
  for (Behaviour* b : snapshot)
    if (b->started_ && b->isActiveAndEnabled() && !b->gameObject().destroying_) call(*b);
}

void World::Frame(double unscaledSeconds) {
  time_.BeginFrame(unscaledSeconds);
  for (auto& s : services_) s->BeginFrame(*this);
  RunPendingStarts();
  // Runs zero, one or several times a frame. Behaviours enabled inside a step wait for the pending
  // Starts below, still ahead of Update.
  while (time_.TakeFixedStep()) {
    EachBehaviour([](Behaviour& b) { b.FixedUpdate(); });
    for (auto& s : services_) s->FixedStep(*this, GameTime::kFixedStep);
  }
  RunPendingStarts();
  EachBehaviour([](Behaviour& b) { b.Update(); });
  routines_.ResumeFrame(time_);
  // After Update and the routines, so LateUpdate and drawing see this frame's tweened values.
  tweens_.Advance(time_.deltaTime, time_.unscaledDeltaTime);
  EachBehaviour([](Behaviour& b) { b.LateUpdate(); });
  for (auto& s : services_) s->Draw(*this);
  routines_.ResumeEndOfFrame(time_);
  for (auto& s : services_) s->EndFrame(*this);
  // Last, once no callback or service of this frame can still be using the objects.
  RemoveDestroyed();
  ++time_.frameCount;
}

namespace {
template <class F>
void ToBehaviours(GameObject& o, F&& f) {
  if (!o.activeInHierarchy() || o.IsDestroying()) return;
  const auto& cs = o.components();
  const size_t n = cs.size();
  // started_ is not asked for, so a behaviour enabled during a fixed step can receive a physics
  // call before its Start.
  for (size_t i = 0; i < n && i < cs.size(); ++i)
    if (auto* b = Behaviour::Of(*cs[i]); b && b->isActiveAndEnabled()) f(*b);
}
}  // namespace

void World::DispatchTriggerEnter(GameObject& o, Collider& other) {
  ToBehaviours(o, [&](Behaviour& b) { b.OnTriggerEnter(other); });
}
void World::DispatchTriggerExit(GameObject& o, Collider& other) {
  ToBehaviours(o, [&](Behaviour& b) { b.OnTriggerExit(other); });
}
void World::DispatchCollisionEnter(GameObject& o, const Collision& collision) {
  ToBehaviours(o, [&](Behaviour& b) { b.OnCollisionEnter(collision); });
}

}  // namespace wopple

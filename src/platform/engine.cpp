/*
 * Runs the game world: it owns every object, drives each frame in a fixed order and calls the
 * components' hooks. Creation and copying first link objects and set their active flags, and only
 * then run Awake and OnEnable; Start waits in a queue for the next RunStarts. Destroying a scene
 * object only marks it, and SweepDestroyed later runs the last hooks and frees the memory. Raw
 * pointers collected before a round of hooks therefore stay valid while those hooks run. Template
 * objects share the storage but stay inactive and get no hooks.
 */
#include "platform/engine.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "platform/engine_internal.h"

namespace ts {
namespace {

// The running engine, for the game's static classes (see Engine::Current).
Engine* runningEngine = nullptr;

// Packs both halves of an id into one map key: index 3 with generation 2 gives 0x0000000300000002.
// With the generation in the key, an object that reuses a slot does not match its predecessor.
std::uint64_t KeyOf(ObjectId id) {
  return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

// Instantiate checks this first, so that a copy never stops half-way. Gives
// the number of objects and components to copy, for the copy map's size.
std::size_t CheckCopyable(const GameObject& original) {
  // Counts the object itself, its components and everything below: an object with two components
  // and one child that has one component gives 1 + 2 + (1 + 1) = 5. Destroyed components count too
  // although CloneTree skips them, so the result is an upper limit.
  std::size_t count = 1;
  for (const auto& component : original.components()) {
    if (component->alive() && component->type().clone == nullptr) {
      throw std::logic_error("'" + original.path() + "': component " + component->type().name +
                             " cannot be copied");
    }
    ++count;
  }
  for (int i = 0; i < original.transform().childCount(); ++i) {
    count += CheckCopyable(original.transform().GetChild(i).gameObject());
  }
  return count;
}

// The sort is stable, so components of equal order keep the order they were collected in: orders
// 0, -5, 0 run as second, first, third.
void SortByExecutionOrder(std::vector<Component*>& components) {
  std::stable_sort(components.begin(), components.end(), [](const Component* a, const Component* b) {
    return a->type().executionOrder < b->type().executionOrder;
  });
}

}  // namespace

// Links each original to its copy while trees are cloned, then answers the lookups of
// RemapReferences. It holds plain pointers and lives only as long as one Instantiate or LoadScene
// call.
class Engine::CloneMap final : public RefRemap {
 public:
  explicit CloneMap(std::size_t copies) {
    copies_.reserve(copies);
    components.reserve(copies);
  }
  void Add(const Object& original, Object& copy) { copies_[KeyOf(original.id())] = &copy; }
  // Null means that the original was not among the things copied, for example a scene object that
  // a template's component refers to.
  Object* Map(ObjectId original) const override {
    auto it = copies_.find(KeyOf(original));
    return it == copies_.end() ? nullptr : it->second;
  }
  // The copied components in cloning order, parents before children; RemapReferences walks this
  // list.
  std::vector<Component*> components;

 private:
  std::unordered_map<std::uint64_t, Object*> copies_;
};

Engine::Engine(Backend& backend, EngineConfig config)
    : backend_(backend),
      application_(backend, std::move(config.persistentDataPath)),
      resources_(*this, std::move(config.assetsPath)),
      scheduler_(*this) {
  // A throw here leaves the first engine in place: the destructor does not run for an object whose
  // constructor failed, so runningEngine is not cleared.
  if (runningEngine != nullptr) throw std::logic_error("only one Engine may run at a time");
  runningEngine = this;
  registry_.Register<Camera>();
}

// The order matters: OnDestroy hooks still find the engine through Current and its resources
// loaded, because the objects go first and runningEngine is cleared last.
Engine::~Engine() {
  DestroyEverything();
  resources_.UnloadUnusedAssets();
  contexts_.clear();
  runningEngine = nullptr;
}

Engine& Engine::Current() {
  if (runningEngine == nullptr) throw std::logic_error("no Engine is running");
  return *runningEngine;
}

// ---------------------------------------------------------------- frame

void Engine::AddStartupHook(std::function<void(Engine&)> hook) {
  // Hooks must be added before the first Frame or LoadScene; a later one is stored but not run.
  startupHooks_.push_back(std::move(hook));
}

void Engine::RunStartupHooks() {
  if (startupDone_) return;
  // Set before the loop, because a hook may call LoadScene, which comes back here and must not
  // start the hooks again.
  startupDone_ = true;
  for (auto& hook : startupHooks_) {
    try {
      hook(*this);
    } catch (const std::exception& error) {
      // A hook that fails is logged and the remaining ones still run.
      log_.Error(std::string("start-up: ") + error.what());
    }
  }
}

// The order of one frame. Tests pin it down (tests/platform/frame_order_test.cpp);
// change both together.
void Engine::Frame(float deltaSeconds) {
  RunStartupHooks();
  if (!(deltaSeconds >= 0.0f)) deltaSeconds = 0.0f;  // negative or not a number
  // Destroys asked for between two frames belong to the end of the last one.
  SweepDestroyed();

  ++time_.frameCount_;
  time_.unscaledDeltaTime_ = deltaSeconds;
  // Only the game clock follows timeScale_: a 0.02 s frame at scale 0.5 adds 0.01 to time_ and
  // 0.02 to the unscaled clocks. At scale 0 the fixed steps stop, while Update and LateUpdate
  // still run.
  time_.deltaTime_ = deltaSeconds * time_.timeScale_;
  time_.unscaledTime_ += deltaSeconds;
  time_.realtime_ += deltaSeconds;
  time_.time_ += time_.deltaTime_;

  // 1. Input, and the application's pause and focus notifications; then the
  //    services that turn input into events (the UI's pointer events).
  backend_.PollEvents(*this);
  RunHandlers(afterInput_, "input");
  // 2. Start of every component that has not started yet.
  RunStarts();
  // 3. Fixed steps: as many 0.02 s steps as the game time since the last one allows.
  RunFixedSteps();
  // 4. Updates (components made during the fixed steps start first).
  RunStarts();
  updates_.Run([this](Component& c) { Guarded(c, "Update", [&c] { c.Update(); }); });
  RunHandlers(afterUpdate_, "update");  // tweens, timelines
  // 5. Routines that wait for the next frame or for seconds, then delayed calls.
  EngineAccess::ResumeFrameRoutines(scheduler_);
  EngineAccess::RunDelayedCalls(scheduler_);
  // 6. Late updates.
  lateUpdates_.Run([this](Component& c) { Guarded(c, "LateUpdate", [&c] { c.LateUpdate(); }); });
  // 7. Render: each camera with its hooks, then the frame is shown.
  Render();
  // 8. Routines that wait for the end of the frame.
  EngineAccess::ResumeEndOfFrameRoutines(scheduler_);
  // 9. Objects and components destroyed during the frame go.
  SweepDestroyed();
#ifdef TIMESEEK_VALIDATE
  // Comes after the last sweep, so the check sees the world without the objects this frame
  // destroyed.
  if (const ValidationReport report = Validate(); !report.empty()) report.Stop();
#endif
}

void Engine::AddFrameHandler(FramePhase phase, std::function<void()> handler) {
  (phase == FramePhase::kAfterInput ? afterInput_ : afterUpdate_).push_back(std::move(handler));
}

// Listeners get the components about to be freed, after their OnDestroy and while they are still
// in memory. The pointers must not be kept beyond the call.
void Engine::AddReleaseListener(std::function<void(const std::vector<Component*>&)> listener) {
  releaseListeners_.push_back(std::move(listener));
}

void Engine::RunHandlers(const std::vector<std::function<void()>>& handlers,
                         std::string_view phase) {
  // Handlers run in the order they were added, and one that throws does not keep the rest from
  // running.
  for (std::size_t i = 0; i < handlers.size(); ++i) {
    try {
      handlers[i]();
    } catch (const std::exception& error) {
      log_.Error(std::string(phase) + " service: " + error.what());
    }
  }
}

void Engine::RunStarts() {
  // Starts may make components that must start before the first update too.
  for (int round = 0; round < 16 && !startQueue_.empty(); ++round) {
    std::vector<ObjectId> queued = std::move(startQueue_);
    startQueue_.clear();
    std::vector<Component*> ready;
    for (ObjectId id : queued) {
      // The queue holds ids and not pointers because a component may be destroyed and freed while
      // it waits; its id then finds nothing.
      auto* component = static_cast<Component*>(objects_.Get(id));
      if (component == nullptr) continue;
      // Cleared even when the component is skipped as disabled, so that Activate can queue it
      // again once it is enabled.
      component->startQueued_ = false;
      if (component->activeAndEnabled_ && !component->started_) ready.push_back(component);
    }
    SortByExecutionOrder(ready);
    for (Component* component : ready) {
      // Checked again because the Start of a component earlier in this list may have disabled or
      // destroyed this one.
      if (component->started_ || !component->activeAndEnabled_ || !component->alive()) continue;
      // Set before the call, so a Start that disables and enables its own component does not queue
      // it a second time.
      component->started_ = true;
      if (component->type().Has(kHookStart)) {
        Guarded(*component, "Start", [component] { component->Start(); });
      }
    }
  }
}

void Engine::RunFixedSteps() {
  // The cap limits how many steps a long stall can cause; time beyond it is dropped for the fixed
  // steps, though time_ has already advanced in full.
  time_.fixedAccumulator_ += std::min(time_.deltaTime_, Time::kMaximumDeltaTime);
  // The remainder carries over to the next frame: 0.005 s left over plus a 0.05 s frame makes
  // 0.055, which gives two steps of 0.02 and leaves 0.015.
  while (time_.fixedAccumulator_ >= static_cast<double>(Time::kFixedDeltaTime)) {
    time_.fixedAccumulator_ -= static_cast<double>(Time::kFixedDeltaTime);
    time_.inFixedStep_ = true;
    fixedUpdates_.Run(
        [this](Component& c) { Guarded(c, "FixedUpdate", [&c] { c.FixedUpdate(); }); });
    time_.inFixedStep_ = false;
  }
}

void Engine::Render() {
  // Drops the entries of cameras that have been destroyed without a RemoveCamera call, before the
  // loop below dereferences them.
  std::erase_if(cameras_, [](const Ref<Camera>& camera) { return camera == nullptr; });
  std::vector<Camera*> cameras;
  for (const Ref<Camera>& camera : cameras_) {
    if (camera->isActiveAndEnabled()) cameras.push_back(camera.get());
  }
  // The lowest depth is drawn first, so higher ones land on top; cameras of equal depth keep the
  // order in which they were added.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

  // Collects the targets before calling any, since a hook may add components to the camera's
  // object and invalidate the iteration. Each target is checked again just before its call,
  // because the one before may have disabled it.
  auto runHook = [this](Camera& camera, Hook hook, std::string_view activity,
                        void (Component::*call)()) {
    std::vector<Component*> targets;
    for (const auto& component : camera.gameObject().components()) {
      if (component->isActiveAndEnabled() && component->type().Has(hook)) {
        targets.push_back(component.get());
      }
    }
    for (Component* target : targets) {
      if (target->isActiveAndEnabled()) Guarded(*target, activity, [&] { (target->*call)(); });
    }
  };
  for (Camera* camera : cameras) {
    // The hooks of an earlier camera may have destroyed this one. Its memory lasts until the
    // sweep, so asking is fine.
    if (!camera->alive()) continue;
    runHook(*camera, kHookOnPreCull, "OnPreCull", &Component::OnPreCull);
    runHook(*camera, kHookOnPreRender, "OnPreRender", &Component::OnPreRender);
    Guarded(*camera, "render", [&] { backend_.RenderCamera(*this, *camera); });
    runHook(*camera, kHookOnPostRender, "OnPostRender", &Component::OnPostRender);
  }
  try {
    backend_.Present(*this);
  } catch (const std::exception& error) {
    // Logged and not passed on, so that the end-of-frame routines and the sweep still follow.
    log_.Error(std::string("present: ") + error.what());
  }
}

// ---------------------------------------------------------------- objects

GameObject& Engine::NewObject(std::string name, bool inScene) {
  // The constructor is the engine's alone (an object made elsewhere would
  // belong to no engine), so make_unique cannot reach it.
  std::unique_ptr<GameObject> object(new GameObject(std::move(name), inScene));
  GameObject& made = *object;
  made.engine_ = this;
  made.id_ = objects_.Add(&made);
  // The object's place in storage_, which lets Free remove it without a search. Whatever moves an
  // entry of storage_ must update this too.
  made.storageIndex_ = storage_.size();
  storage_.push_back(std::move(object));
  if (inScene) roots_.push_back(&made);
  return made;
}

// Links the child by hand: template objects are in no root list and cannot become active, so
// neither Reparent nor RefreshActive is needed.
GameObject& Engine::NewTemplateChild(std::string name, GameObject& parent) {
  if (parent.inScene_) throw std::invalid_argument("template objects and scene objects do not mix");
  GameObject& child = NewObject(std::move(name), false);
  child.transform_.parent_ = &parent.transform_;
  parent.transform_.children_.push_back(&child.transform_);
  return child;
}

GameObject& Engine::CreateGameObject(std::string name, Transform* parent) {
  GameObject& object = NewObject(std::move(name), true);
  // The new object keeps its local pose and so moves with the parent. Reparent also takes it off
  // the root list and activates it, which leaves the RefreshActive below with work only for
  // objects without a parent.
  if (parent != nullptr) Reparent(object, parent, false);
  RefreshActive(object);
  return object;
}

// Sets owner, type, engine and id before any hook can run, because Awake may use all of them. On a
// template the component is only stored.
void Engine::Attach(GameObject& object, std::unique_ptr<Component> component,
                    const ComponentType& type) {
  if (!object.registered()) throw std::logic_error("components go on objects the engine made");
  Component& attached = *component;
  attached.owner_ = &object;
  attached.type_ = &type;
  attached.engine_ = this;
  attached.id_ = objects_.Add(&attached);
  object.components_.push_back(std::move(component));
  if (object.destroyRequested_) {
    // MarkDestroyed skips what is already marked, so this call reaches just the new component.
    MarkDestroyed(object);  // joins its object on the way out
    return;
  }
  if (!object.inScene_) return;
  if (type.Has(kHookFixedUpdate)) fixedUpdates_.Add(attached, type.executionOrder);
  if (type.Has(kHookUpdate)) updates_.Add(attached, type.executionOrder);
  if (type.Has(kHookLateUpdate)) lateUpdates_.Add(attached, type.executionOrder);
  // Comes last because it may run Awake and OnEnable, which can destroy the component or attach
  // others.
  Activate(attached);
}

// Brings a component to life as far as its object allows: Awake once, as soon as the object is
// active and even if the component is disabled, then OnEnable each time it becomes active and
// enabled. Calling it again without a change does nothing.
void Engine::Activate(Component& component) {
  GameObject& object = *component.owner_;
  if (!object.activeInHierarchy_ || !component.alive()) return;
  if (!component.awoken_) {
    component.awoken_ = true;
    if (component.type().Has(kHookAwake)) Guarded(component, "Awake", [&] { component.Awake(); });
  }
  // Awake may have disabled the component, deactivated or destroyed its object, or already led to
  // a nested Activate; in each case OnEnable must not follow here.
  if (!component.enabled_ || component.activeAndEnabled_ || !object.activeInHierarchy_ ||
      !component.alive()) {
    return;
  }
  // Set before OnEnable, so that a nested call returns at the check above.
  component.activeAndEnabled_ = true;
  if (!component.started_ && !component.startQueued_) {
    component.startQueued_ = true;
    startQueue_.push_back(component.id());
  }
  if (component.type().Has(kHookOnEnable)) {
    Guarded(component, "OnEnable", [&] { component.OnEnable(); });
  }
}

void Engine::Deactivate(Component& component) {
  if (!component.activeAndEnabled_) return;
  // Cleared before the hook, so that OnDisable runs once even if it disables its own component.
  // The awoken_ and started_ flags stay, so enabling it again brings OnEnable but no second Awake
  // or Start.
  component.activeAndEnabled_ = false;
  if (component.type().Has(kHookOnDisable)) {
    Guarded(component, "OnDisable", [&] { component.OnDisable(); });
  }
}

void Engine::SetComponentEnabled(Component& component, bool enabled) {
  if (component.enabled_ == enabled) return;
  component.enabled_ = enabled;
  // Before attachment and on templates only the flag changes; no hook runs.
  if (component.owner_ == nullptr || !component.owner_->inScene_) return;
  if (enabled) {
    Activate(component);
  } else {
    Deactivate(component);
  }
}

// Updates the flags of a whole subtree and lists the components affected, parents before children,
// without running a hook. The hooks run afterwards and so find every flag in the tree already
// consistent.
void Engine::SetActiveFlags(GameObject& object, bool parentActive,
                            std::vector<Component*>& changed) {
  const bool active = object.inScene_ && object.activeSelf_ && parentActive;
  if (active == object.activeInHierarchy_) return;  // nothing below changes either
  object.activeInHierarchy_ = active;
  for (const auto& component : object.components_) changed.push_back(component.get());
  for (std::size_t i = 0; i < object.transform_.children_.size(); ++i) {
    SetActiveFlags(object.transform_.children_[i]->gameObject(), active, changed);
  }
}

// Must follow every change of activeSelf_ or of the parent of a scene object. Hooks run in tree
// order here, whereas ActivateTree sorts them by execution order.
void Engine::RefreshActive(GameObject& object) {
  if (!object.inScene_) return;
  const Transform* parent = object.transform_.parent_;
  const bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy_;
  std::vector<Component*> changed;
  SetActiveFlags(object, parentActive, changed);
  for (Component* component : changed) {
    // Read anew for each component because a hook may switch the object back. The components left
    // then follow the current state, and those already in it are passed over.
    if (object.activeInHierarchy_) {
      Activate(*component);
    } else {
      Deactivate(*component);
    }
  }
}

// Used for fresh copies: the whole tree's components are sorted together, so one deep in the tree
// with a lower execution order wakes before those of the root.
void Engine::ActivateTree(GameObject& root) {
  const Transform* parent = root.transform_.parent_;
  const bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy_;
  std::vector<Component*> changed;
  SetActiveFlags(root, parentActive, changed);
  SortByExecutionOrder(changed);
  for (Component* component : changed) Activate(*component);
}

// Leaves the object in neither a child list nor the root list; the caller must link it again or
// free it. Its own children stay attached.
void Engine::DetachFromParent(GameObject& object) {
  Transform& transform = object.transform_;
  if (transform.parent_ != nullptr) {
    std::erase(transform.parent_->children_, &transform);
    transform.parent_ = nullptr;
  } else if (object.inScene_) {
    std::erase(roots_, &object);
  }
}

void Engine::Reparent(GameObject& object, Transform* parent, bool worldPositionStays) {
  Transform& transform = object.transform_;
  if (transform.parent_ == parent) return;
  if (parent != nullptr) {
    // Both checks come before any change, so a refused move leaves the hierarchy as it was.
    // Without this one the tree could become a loop that no walk would leave.
    if (parent->IsChildOf(transform)) {
      throw std::invalid_argument("'" + object.name() + "' cannot become a child of itself or of " +
                                  "its own descendant '" + parent->gameObject().name() + "'");
    }
    if (parent->gameObject().inScene_ != object.inScene_) {
      throw std::invalid_argument("'" + object.name() +
                                  "': template objects and scene objects do not mix");
    }
  }
  // The world pose depends on the current chain of parents, so it must be read before the object
  // is detached.
  const Vec3 position = transform.position();
  const Quat rotation = transform.rotation();
  const Vec3 scale = transform.lossyScale();

  DetachFromParent(object);
  transform.parent_ = parent;
  if (parent != nullptr) {
    parent->children_.push_back(&transform);
  } else if (object.inScene_) {
    roots_.push_back(&object);
  }

  if (worldPositionStays) {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    const Vec3 parentScale = parent == nullptr ? Vec3(1.0f) : parent->lossyScale();
    for (int axis = 0; axis < 3; ++axis) {
      // The local scale is the old world scale divided by the parent's: 2 under a parent of scale
      // 4 becomes 0.5. An axis on which the parent's scale is 0 cannot be divided and keeps its
      // local value.
      if (parentScale[axis] != 0.0f) transform.localScale_[axis] = scale[axis] / parentScale[axis];
    }
  }
  RefreshActive(object);
}

// Copies one object and everything below it without running a hook, because the copies' references
// still point at the originals until RemapReferences has run. CheckCopyable must have passed
// first, since a type's clone function is called here without a test for null.
GameObject& Engine::CloneTree(const GameObject& original, Transform* parent, CloneMap& map) {
  GameObject& copy = NewObject(original.name_, true);
  if (parent != nullptr) {
    // NewObject lists every scene object as a root; a copy with a parent must leave that list
    // again.
    std::erase(roots_, &copy);
    copy.transform_.parent_ = parent;
    parent->children_.push_back(&copy.transform_);
  }
  copy.tag_ = original.tag_;
  copy.activeSelf_ = original.activeSelf_;
  copy.transform_.localPosition_ = original.transform_.localPosition_;
  copy.transform_.localRotation_ = original.transform_.localRotation_;
  copy.transform_.localScale_ = original.transform_.localScale_;
  map.Add(original, copy);

  for (const auto& component : original.components_) {
    if (!component->alive()) continue;
    const ComponentType& type = component->type();
    std::unique_ptr<Component> cloned = type.clone(*component);
    // The same set-up as in Attach, but without Activate, which has to wait for the references and
    // the pose.
    Component& added = *cloned;
    added.owner_ = &copy;
    added.type_ = &type;
    added.engine_ = this;
    added.id_ = objects_.Add(&added);
    copy.components_.push_back(std::move(cloned));
    if (type.Has(kHookFixedUpdate)) fixedUpdates_.Add(added, type.executionOrder);
    if (type.Has(kHookUpdate)) updates_.Add(added, type.executionOrder);
    if (type.Has(kHookLateUpdate)) lateUpdates_.Add(added, type.executionOrder);
    map.Add(*component, added);
    map.components.push_back(&added);
  }
  for (const Transform* child : original.transform_.children_) {
    CloneTree(child->gameObject(), &copy.transform_, map);
  }
  return copy;
}

// Runs once all trees are cloned, since a component may refer to an object that is copied after
// it. Fields without a remap function are left as they were cloned.
void Engine::RemapReferences(const CloneMap& map) {
  for (Component* component : map.components) {
    for (const FieldInfo& field : component->type().fields) {
      if (field.remap) field.remap(*component, map);
    }
  }
}

GameObject& Engine::Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                                Transform* parent) {
  const std::size_t copies = CheckCopyable(original);
  if (parent != nullptr && !parent->gameObject().inScene_) {
    throw std::invalid_argument("copies go into the scene, not under template '" +
                                parent->gameObject().path() + "'");
  }
  // The steps depend on each other: clone, redirect the references, place, and only then activate,
  // so that Awake already sees its final pose and its own copies.
  CloneMap map(copies);
  GameObject* copy = &CloneTree(original, parent, map);
  RemapReferences(map);
  copy->transform_.SetPosition(position);
  copy->transform_.SetRotation(rotation);
  ActivateTree(*copy);
  return *copy;
}

GameObject& Engine::Instantiate(const GameObject& original, Transform* parent) {
  // Passes the original's world pose, so the copy appears where the original stands even under
  // another parent.
  return Instantiate(original, original.transform_.position(), original.transform_.rotation(),
                     parent);
}

GameObject& Engine::Instantiate(const Template& original, Vec3 position, Quat rotation,
                                Transform* parent) {
  GameObject& copy = Instantiate(original.root(), position, rotation, parent);
  // By now the copy's Awake and OnEnable have already run.
  EngineAccess::NoteCopy(original, copy);
  return copy;
}

// Replaces the scene's objects at once but not their memory: the old ones are only marked, so
// their OnDisable and OnDestroy run in the next sweep, after the new scene's Awake.
void Engine::LoadScene(const Template& scene) {
  RunStartupHooks();
  for (GameObject* root : std::vector<GameObject*>(roots_)) {
    if (!root->survivesSceneLoads_) Destroy(*root);
  }
  std::size_t copied = 0;
  for (const GameObject* root : scene.roots()) copied += CheckCopyable(*root);
  // One map serves all roots, so that references from one root's tree into another's are
  // redirected as well.
  CloneMap map(copied);
  std::vector<GameObject*> copies;
  for (const GameObject* root : scene.roots()) copies.push_back(&CloneTree(*root, nullptr, map));
  RemapReferences(map);
  // Every Awake of the scene, in execution order, before any Start.
  std::vector<Component*> changed;
  // The flags of all roots are set before the first hook, so an Awake can already find objects
  // under every root of the new scene.
  for (GameObject* copy : copies) SetActiveFlags(*copy, true, changed);
  SortByExecutionOrder(changed);
  // Activate handles one component completely, so its OnEnable comes before the Awake of the next
  // in the list.
  for (Component* component : changed) Activate(*component);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  if (object.transform_.parent_ != nullptr) {
    std::string message = "'";
    message += object.path();
    message += "' is not a root object; it survives scene loads only as part of its root";
    log_.Warning(message);
  }
  // LoadScene reads this flag on roots only, so on a child it has no effect until the child
  // becomes a root itself.
  object.survivesSceneLoads_ = true;
}

// Marks the whole tree, invalidates its ids and stops its routines at once; no hook runs and
// nothing is freed before the sweep. Components are visited even if the object is already marked,
// which is how Attach passes on a late arrival.
void Engine::MarkDestroyed(GameObject& object) {
  if (!object.destroyRequested_) {
    object.destroyRequested_ = true;
    objects_.Invalidate(object.id_);
    destroyedObjects_.push_back(&object);
  }
  for (const auto& component : object.components_) {
    if (component->destroyRequested_) continue;
    component->destroyRequested_ = true;
    objects_.Invalidate(component->id_);
    scheduler_.StopAll(*component);
  }
  // Children enter destroyedObjects_ as well; SweepDestroyed skips those whose parent is doomed
  // too.
  for (const Transform* child : object.transform_.children_) MarkDestroyed(child->gameObject());
}

void Engine::Destroy(GameObject& object) {
  if (!object.alive()) return;
  if (!object.inScene_) {
    throw std::logic_error("'" + object.path() + "' belongs to a template; release the template");
  }
  MarkDestroyed(object);
}

void Engine::Destroy(Component& component) {
  if (!component.alive()) return;
  component.destroyRequested_ = true;
  objects_.Invalidate(component.id_);
  scheduler_.StopAll(component);
  // The component stays in its object's list until the sweep, so loops over that list are not
  // disturbed.
  destroyedComponents_.push_back(&component);
}

// Runs the last hooks of a doomed tree but frees nothing. An object that was inactive has had its
// OnDisable already, or never had OnEnable, so only OnDestroy can be due.
void Engine::Teardown(GameObject& object) {
  // OnDisable for the whole tree first, then OnDestroy.
  std::vector<Component*> changed;
  const bool wasActive = object.activeInHierarchy_;
  SetActiveFlags(object, false, changed);
  if (wasActive) {
    for (Component* component : changed) Deactivate(*component);
  }
  std::vector<GameObject*> tree{&object};
  // The list grows while it is walked, level by level: A with children B and C, and D under B,
  // gives A, B, C, D. Indexes are used because growth invalidates iterators.
  for (std::size_t i = 0; i < tree.size(); ++i) {
    for (const Transform* child : tree[i]->transform_.children_) {
      tree.push_back(&child->gameObject());
    }
  }
  for (GameObject* member : tree) {
    // By index, because an OnDestroy may attach another component to the same object.
    for (std::size_t i = 0; i < member->components_.size(); ++i) {
      Component& component = *member->components_[i];
      // A component that was never awake, because its object was never active, gets no OnDestroy.
      if (component.awoken_ && component.type().Has(kHookOnDestroy)) {
        component.awoken_ = false;  // once only
        Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
      }
    }
  }
}

void Engine::TeardownComponent(Component& component) {
  Deactivate(component);
  if (component.awoken_ && component.type().Has(kHookOnDestroy)) {
    component.awoken_ = false;
    Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
  }
}

// Frees a tree from the leaves up. The object must already be out of its parent's list or the root
// list, and its hooks must have run, because nothing here calls them.
void Engine::Free(GameObject& object) {
  while (!object.transform_.children_.empty()) {
    GameObject& child = object.transform_.children_.back()->gameObject();
    object.transform_.children_.pop_back();
    child.transform_.parent_ = nullptr;
    Free(child);
  }
  for (const auto& component : object.components_) objects_.Release(component->id_);
  // Copied first, because the object is gone after pop_back.
  const ObjectId id = object.id_;
  const std::size_t index = object.storageIndex_;
  // The last entry takes the freed place: with five entries and the object at 1, the one at 4
  // moves to 1 and its index becomes 1. If the object is itself the last, the assignment and the
  // swap change nothing.
  storage_.back()->storageIndex_ = index;
  std::swap(storage_[index], storage_.back());
  storage_.pop_back();  // the object and its components go here
  objects_.Release(id);
}

// Works in two phases: first all the hooks, repeated until nothing new is marked, then the removal
// from every list and the freeing. No hook runs in the second phase, apart from the release
// listeners called before anything is freed.
void Engine::SweepDestroyed() {
  std::vector<GameObject*> doomedObjects;
  std::vector<Component*> doomedComponents;
  // Hooks that run here may destroy more; they go in the same sweep.
  while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
    std::vector<GameObject*> objects = std::move(destroyedObjects_);
    // A moved-from vector has no guaranteed content; clearing it makes it ready for what the hooks
    // below add.
    destroyedObjects_.clear();
    std::vector<Component*> components = std::move(destroyedComponents_);
    destroyedComponents_.clear();
    for (GameObject* object : objects) {
      const Transform* parent = object->transform_.parent_;
      if (parent != nullptr && parent->gameObject().destroyRequested_) continue;  // goes with it
      Teardown(*object);
      doomedObjects.push_back(object);
    }
    for (Component* component : components) {
      // The object's own teardown covers this component, and Free removes it together with the
      // object.
      if (component->owner_->destroyRequested_) continue;
      TeardownComponent(*component);
      doomedComponents.push_back(component);
    }
  }
  if (doomedObjects.empty() && doomedComponents.empty()) return;

  // The update lists hold plain pointers, so they must let go of the doomed components before
  // their memory does.
  fixedUpdates_.RemoveDestroyed();
  updates_.RemoveDestroyed();
  lateUpdates_.RemoveDestroyed();
  if (!releaseListeners_.empty()) {
    std::vector<Component*> released(doomedComponents);
    std::vector<const GameObject*> tree(doomedObjects.begin(), doomedObjects.end());
    for (std::size_t i = 0; i < tree.size(); ++i) {
      for (const auto& component : tree[i]->components_) released.push_back(component.get());
      for (const Transform* child : tree[i]->transform_.children_) {
        tree.push_back(&child->gameObject());
      }
    }
    for (const auto& listener : releaseListeners_) listener(released);
  }
  for (Component* component : doomedComponents) {
    auto& list = component->owner_->components_;
    // Copied because the erase below deletes the component.
    const ObjectId id = component->id_;
    std::erase_if(list, [component](const auto& owned) { return owned.get() == component; });
    objects_.Release(id);
  }
  // Detach every doomed tree before freeing any, so that no free meets a
  // parent that has already gone. Doomed roots leave the root list in one pass.
  std::erase_if(roots_, [](const GameObject* root) { return root->destroyRequested_; });
  for (GameObject* object : doomedObjects) {
    // Roots have no parent and have already left roots_ above, so only children need detaching.
    if (object->transform_.parent_ != nullptr) DetachFromParent(*object);
  }
  for (GameObject* object : doomedObjects) Free(*object);
}

// Templates skip the sweep: their components never woke, so no hook is due and the memory goes at
// once. Pointers into the tree are invalid after the call.
void Engine::DeleteTemplateObject(GameObject& object) {
  if (object.inScene_) throw std::logic_error("only template objects are deleted directly");
  DetachFromParent(object);
  object.destroyRequested_ = true;
  // The ids of the whole tree are invalidated before Free releases the first of them.
  objects_.Invalidate(object.id_);
  for (const auto& component : object.components_) objects_.Invalidate(component->id_);
  std::vector<GameObject*> tree{&object};
  for (std::size_t i = 0; i < tree.size(); ++i) {
    for (const Transform* child : tree[i]->transform_.children_) {
      GameObject& member = child->gameObject();
      member.destroyRequested_ = true;
      objects_.Invalidate(member.id_);
      for (const auto& component : member.components_) objects_.Invalidate(component->id_);
      tree.push_back(&member);
    }
  }
  Free(object);
}

void Engine::DestroyEverything() {
  // An OnDestroy may create new root objects, which the next round takes. The limit of 8 keeps
  // hooks that always create another from looping for ever. Objects that survive scene loads are
  // not spared here.
  for (int round = 0; round < 8 && !roots_.empty(); ++round) {
    for (GameObject* root : std::vector<GameObject*>(roots_)) {
      if (root->alive()) MarkDestroyed(*root);
    }
    SweepDestroyed();
  }
}

// Visits active scene objects in hierarchy order, each parent before its children, until the
// visitor returns false. An inactive object hides everything below it.
void Engine::VisitActive(const std::function<bool(GameObject&)>& visit) const {
  // Pushed in reverse so that the first root is popped first, and likewise for children: roots A
  // (with B and C) and D are visited as A, B, C, D.
  std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    GameObject* object = stack.back();
    stack.pop_back();
    if (!object->activeInHierarchy_ || !object->alive()) continue;
    if (!visit(*object)) return;
    const auto& children = object->transform_.children_;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      stack.push_back(&(*it)->gameObject());
    }
  }
}

// Gives the first match in hierarchy order, or null; inactive objects are not found.
GameObject* Engine::Find(std::string_view name) const {
  GameObject* found = nullptr;
  VisitActive([&](GameObject& object) {
    if (object.name() == name) found = &object;
    return found == nullptr;
  });
  return found;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  VisitActive([&](GameObject& object) {
    if (object.CompareTag(tag)) found = &object;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  VisitActive([&](GameObject& object) {
    if (object.CompareTag(tag)) found.push_back(&object);
    return true;
  });
  return found;
}

// Gives -1 for an object that is not a root, such as a child or a template object.
int Engine::RootIndexOf(const GameObject& object) const {
  auto it = std::find(roots_.begin(), roots_.end(), &object);
  return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

void Engine::AddCamera(Camera& camera) {
  Ref<Camera> ref(&camera);
  // Adding a camera twice keeps one entry, so it is not rendered twice in a frame.
  if (std::find(cameras_.begin(), cameras_.end(), ref) == cameras_.end()) cameras_.push_back(ref);
}

void Engine::RemoveCamera(Camera& camera) {
  const Ref<Camera> ref(&camera);
  std::erase_if(cameras_, [&](const Ref<Camera>& entry) { return entry == ref; });
}

// ---------------------------------------------------------------- application

void Engine::NotifyApplicationPause(bool paused) {
  // Set before the hooks, so that they already read the new state.
  application_.paused_ = paused;
  std::vector<Component*> targets;
  VisitActive([&](GameObject& object) {
    for (const auto& component : object.components_) {
      if (component->isActiveAndEnabled() && component->type().Has(kHookApplicationPause)) {
        targets.push_back(component.get());
      }
    }
    return true;
  });
  // Called only after the walk, because a hook may change the hierarchy being visited. A component
  // destroyed by an earlier hook is skipped, but one that was merely disabled still gets the call.
  for (Component* target : targets) {
    if (target->alive()) {
      Guarded(*target, "OnApplicationPause", [&] { target->OnApplicationPause(paused); });
    }
  }
}

// Works as NotifyApplicationPause does: state first, then collect, then call those still alive.
void Engine::NotifyApplicationFocus(bool hasFocus) {
  application_.focused_ = hasFocus;
  std::vector<Component*> targets;
  VisitActive([&](GameObject& object) {
    for (const auto& component : object.components_) {
      if (component->isActiveAndEnabled() && component->type().Has(kHookApplicationFocus)) {
        targets.push_back(component.get());
      }
    }
    return true;
  });
  for (Component* target : targets) {
    if (target->alive()) {
      Guarded(*target, "OnApplicationFocus", [&] { target->OnApplicationFocus(hasFocus); });
    }
  }
}

// ---------------------------------------------------------------- errors

void Engine::ReportError(const Component* where, std::string_view activity, std::string_view what) {
  std::string message;
  if (where != nullptr && where->owner_ != nullptr) {
    message = "'" + where->gameObject().path() + "' (" + where->type().name + ") ";
  } else {
    message = "(a destroyed object) ";
  }
  message.append(activity);
  message += ": ";
  message.append(what);
  log_.Error(message);
}

}  // namespace ts

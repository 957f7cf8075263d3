/*
 * Keeps copies of a template in pooledObjectList and decides by each copy's active flag whether it
 * can be handed out again. GetInstance adds to the list, and TrimRoutine shrinks it through
 * RemoveObject. OnDisable stops the routine that OnEnable or SetInterval started and switches the
 * pooled objects off; OnDestroy destroys them, in use or not.
 */
#include "pool/pool.h"

#include <algorithm>

#include "platform/engine.h"

namespace ts {

void Pool::Reflect(TypeBuilder<Pool>& type) {
  type.Field("templateObject", &Pool::templateObject)
      .Field("maxCount", &Pool::maxCount)
      .Field("prepareCount", &Pool::prepareCount)
      .Field("interval", &Pool::interval);
}

// The list starts empty in the copy: shared entries would be handed out and destroyed by two
// pools.
Pool::Pool(const Pool& other)
    : Component(other),
      templateObject(other.templateObject),
      maxCount(other.maxCount),
      prepareCount(other.prepareCount),
      interval(other.interval) {}

GameObject* Pool::GetInstance(Transform* parent) {
  DropDestroyedEntries();
  for (const Ref<GameObject>& entry : pooledObjectList) {
    GameObject& object = *entry;
    if (!object.activeSelf()) {
      // Reused as it is: no re-parenting, no reset.
      object.SetActive(true);
      return &object;
    }
  }
  if (pooledObjectList.size() >= maxCount) return nullptr;

  const GameObject& original = *templateObject;
  GameObject& copy = engine().Instantiate(original, original.transform().position(),
                                          original.transform().rotation(), nullptr);
  // The copy of an inactive template would otherwise count as free while its user holds it.
  copy.SetActive(true);
  copy.transform().SetParent(parent, true);
  pooledObjectList.emplace_back(copy);
  return &copy;
}

GameObject* Pool::GetInstance() {
  return GetInstance(&transform());
}

void Pool::RemoveObject(std::int32_t keep) {
  DropDestroyedEntries();
  // Signed, so that 3 entries with a keep of 5 give -2 and not a huge count.
  std::int64_t excess = static_cast<std::int64_t>(pooledObjectList.size()) - keep;
  if (excess <= 0) return;
  // A snapshot, because the loop erases from the list it would be walking. With 12 entries, 4 of
  // them in use, and a keep of 5, 7 of the 8 free ones go.
  const std::vector<Ref<GameObject>> snapshot = pooledObjectList;
  for (const Ref<GameObject>& entry : snapshot) {
    if (excess <= 0) break;
    GameObject* object = entry.get();
    // Null: it went with a pooled parent destroyed earlier in this walk.
    if (object == nullptr || object->activeSelf()) continue;
    if (auto found = std::find(pooledObjectList.begin(), pooledObjectList.end(), entry);
        found != pooledObjectList.end()) {
      pooledObjectList.erase(found);
    }
    engine().Destroy(*object);
    --excess;
  }
}

void Pool::SetInterval(std::uint8_t value) {
  if (value == interval) return;
  interval = value;
  // Stopped first, so that the old trim routine does not run on beside the new one.
  StopAllRoutines();
  // A pool that is not active and enabled runs no routine; its enable hook
  // starts one.
  if (interval != 0 && isActiveAndEnabled()) StartRoutine(TrimRoutine());
}

void Pool::OnEnable() {
  if (interval != 0) StartRoutine(TrimRoutine());
}

void Pool::Start() {
  trimWait = WaitForSeconds{static_cast<float>(interval)};
}

void Pool::OnDisable() {
  StopAllRoutines();
  DropDestroyedEntries();
  // By index: an object's own disable hooks may add to the list.
  for (std::size_t i = 0; i < pooledObjectList.size(); ++i) {
    // Copied out of the list, which may move its entries when it grows inside SetActive.
    currentObject = pooledObjectList[i];
    if (currentObject && currentObject->activeSelf()) currentObject->SetActive(false);
  }
}

void Pool::OnDestroy() {
  for (const Ref<GameObject>& entry : pooledObjectList) {
    if (GameObject* object = entry.get()) engine().Destroy(*object);
  }
  pooledObjectList.clear();
}

Routine Pool::TrimRoutine() {
  for (;;) {
    if (!pooledObjectList.empty()) RemoveObject(prepareCount);
    if (trimWait) {
      co_await *trimWait;
    } else {
      co_await WaitForNextFrame{};  // not started yet
    }
  }
}

void Pool::DropDestroyedEntries() {
  std::erase_if(pooledObjectList, [](const Ref<GameObject>& entry) { return entry == nullptr; });
}

void RegisterPoolComponents(ComponentRegistry& registry) {
  registry.Register<Pool>();
}

}  // namespace ts

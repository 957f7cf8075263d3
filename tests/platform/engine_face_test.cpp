// What game code sees of the engine: the public headers let a component call
// the public operations and none of those the engine's classes keep among
// themselves, and only the engine's own files include engine_internal.h.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace ts {
namespace {

// Each pair: an operation only the engine's own classes may call, and the
// public operation game code uses for the same thing. The public one must
// compile, so that a mistyped check cannot pass by never compiling at all.
template <class E>
concept CanReparentThroughEngine = requires(E& engine, GameObject& object) {
  engine.Reparent(object, nullptr, true);
};
template <class T>
concept CanSetParent = requires(T& transform) {
  transform.SetParent(nullptr, true);
};
static_assert(!CanReparentThroughEngine<Engine>);
static_assert(CanSetParent<Transform>);

template <class E>
concept CanAttachThroughEngine = requires(E& engine, GameObject& object,
                                          const ComponentType& type) {
  engine.Attach(object, std::unique_ptr<Component>(), type);
};
template <class G>
concept CanAttachToObject = requires(G& object, const ComponentType& type) {
  object.Attach(std::unique_ptr<Component>(), type);
};
template <class G>
concept CanAddComponent = requires(G& object) {
  object.template AddComponent<Camera>();
};
static_assert(!CanAttachThroughEngine<Engine>);
static_assert(!CanAttachToObject<GameObject>);
static_assert(CanAddComponent<GameObject>);

template <class E>
concept CanRefreshActive = requires(E& engine, GameObject& object) {
  engine.RefreshActive(object);
};
template <class G>
concept CanSetActive = requires(G& object) {
  object.SetActive(false);
};
static_assert(!CanRefreshActive<Engine>);
static_assert(CanSetActive<GameObject>);

template <class E>
concept CanSetComponentEnabled = requires(E& engine, Component& component) {
  engine.SetComponentEnabled(component, false);
};
template <class C>
concept CanSetEnabled = requires(C& component) {
  component.SetEnabled(false);
};
static_assert(!CanSetComponentEnabled<Engine>);
static_assert(CanSetEnabled<Component>);

template <class E>
concept CanListCameras = requires(E& engine, Camera& camera) {
  engine.AddCamera(camera);
  engine.RemoveCamera(camera);
};
static_assert(!CanListCameras<Engine>);

template <class E>
concept CanMakeBareObjects = requires(E& engine, GameObject& object) {
  engine.NewObject("Bare", false);
  engine.NewTemplateChild("Bare", object);
  engine.DeleteTemplateObject(object);
};
template <class E>
concept CanCreateGameObject = requires(E& engine) {
  engine.CreateGameObject("Made");
};
static_assert(!CanMakeBareObjects<Engine>);
static_assert(CanCreateGameObject<Engine>);
// An object made outside the engine would belong to none.
static_assert(!std::is_constructible_v<GameObject, std::string, bool>);

template <class E>
concept CanFakeApplicationNotices = requires(E& engine) {
  engine.NotifyApplicationPause(true);
  engine.NotifyApplicationFocus(false);
};
template <class A>
concept CanReadApplicationState = requires(const A& application) {
  application.isPaused();
  application.isFocused();
};
static_assert(!CanFakeApplicationNotices<Engine>);
static_assert(CanReadApplicationState<Application>);

template <class E>
concept CanReadObjectTable = requires(const E& engine) {
  engine.objects();
};
template <class E>
concept CanCountObjects = requires(const E& engine) {
  engine.objectCount();
};
static_assert(!CanReadObjectTable<Engine>);
static_assert(CanCountObjects<Engine>);

// References find their objects by id in the engine's table, which game code
// never sees: not through a reference, nor through the object.
template <class R>
concept CanReadTableOfReference = requires(const R& ref) {
  ref.table();
};
template <class O>
concept CanReadTableOfObject = requires(const O& object) {
  object.table();
};
template <class R>
concept CanReadReferenceId = requires(const R& ref) {
  ref.id();
};
static_assert(!CanReadTableOfReference<Ref<GameObject>>);
static_assert(!CanReadTableOfObject<GameObject>);
static_assert(CanReadReferenceId<Ref<GameObject>>);

template <class T>
concept CanNoteCopy = requires(const T& file, GameObject& copy) {
  file.NoteCopy(copy);
};
template <class T>
concept CanAskForCopies = requires(const T& file) {
  file.hasCopyInScene();
};
static_assert(!CanNoteCopy<Template>);
static_assert(CanAskForCopies<Template>);

template <class S>
concept CanRunSchedulerPhases = requires(S& scheduler) {
  scheduler.ResumeFrameRoutines();
  scheduler.RunDelayedCalls();
  scheduler.ResumeEndOfFrameRoutines();
};
template <class S>
concept CanParkRoutines = requires(S& scheduler, RoutineId routine) {
  scheduler.WaitNextFrame(routine);
  scheduler.WaitEndOfFrame(routine);
  scheduler.WaitSeconds(routine, Clock::kGame, 1.0f);
};
template <class S>
concept CanCountRoutines = requires(const S& scheduler) {
  scheduler.routineCount();
};
static_assert(!CanRunSchedulerPhases<Scheduler>);
static_assert(!CanParkRoutines<Scheduler>);
static_assert(CanCountRoutines<Scheduler>);

template <class I>
concept CanFeedInput = requires(I& input) {
  input.BeginFrame(InputFrame{});
};
template <class I>
concept CanReadInput = requires(const I& input) {
  input.touchCount();
};
static_assert(!CanFeedInput<Input>);
static_assert(CanReadInput<Input>);

// --- who includes the internal header

constexpr std::string_view kInternalInclude = "#include \"platform/engine_internal.h\"";

bool IncludesInternalHeader(const std::filesystem::path& file) {
  std::ifstream in(file);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return text.find(kInternalInclude) != std::string::npos;
}

bool IsSource(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  return extension == ".h" || extension == ".cpp" || extension == ".hpp" || extension == ".cc";
}

bool IsUnder(const std::filesystem::path& file, const std::filesystem::path& folder) {
  const auto relative = file.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

// The files under `folder` (relative to the source tree the tests run in)
// that include the internal header, leaving out those under `allowed`.
std::vector<std::string> Includers(const std::filesystem::path& folder,
                                   const std::vector<std::filesystem::path>& allowed) {
  std::vector<std::string> found;
  if (!std::filesystem::is_directory(folder)) return found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::filesystem::path& file = entry.path();
    if (!entry.is_regular_file() || !IsSource(file)) continue;
    bool isAllowed = false;
    for (const auto& place : allowed) isAllowed = isAllowed || IsUnder(file, place);
    if (!isAllowed && IncludesInternalHeader(file)) found.push_back(file.generic_string());
  }
  return found;
}

TEST(EngineFace, TheEngineItselfReachesItsInternalsThroughTheInternalHeader) {
  // The control: the scan finds the engine's own includers, so an empty
  // result below means no includer and not a scan of the wrong folder.
  EXPECT_FALSE(Includers("src/platform", {}).empty());
}

TEST(EngineFace, NoCodeOutsideTheEngineIncludesTheInternalHeader) {
  struct Place {
    std::filesystem::path folder;
    std::vector<std::filesystem::path> allowed;
  };
  const std::vector<Place> places = {
      {"src", {"src/platform"}},
      {"app", {}},
      {"tests", {"tests/platform"}},
      {"bench", {}},
      {"fuzz", {}},
      {"tools", {}},
  };
  for (const Place& place : places) {
    EXPECT_EQ(Includers(place.folder, place.allowed), std::vector<std::string>{})
        << "under " << place.folder.generic_string()
        << ": game code reaches the engine through its public headers only";
  }
}

}  // namespace
}  // namespace ts

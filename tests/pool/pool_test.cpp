// The object pool: handing out and reusing copies, the cap, trimming and its
// timing, the Interval property, the disable and destroy hooks, and entries
// whose objects were destroyed elsewhere.
#include "pool/pool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "support/engine_test.h"

namespace ts {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::EngineTest;
using ::testing::IsEmpty;

constexpr Vec3 kStoredPosition{1.0f, 2.0f, 3.0f};
constexpr Vec3 kStoredScale{2.0f, 2.0f, 2.0f};

// Compares each axis with a tolerance of 1e-4, since a pose that went through a parent's transform
// and back picks up float rounding.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A quaternion and its negation describe the same rotation, so their dot product may be 1 or -1.
// The absolute value accepts both.
void ExpectSameRotation(Quat actual, Quat expected) {
  EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

// Overrides of the pool's settings; the rest keep the component's defaults.
struct Settings {
  // An empty optional leaves the component's own default alone. A plain number could not do that,
  // because 0 is a meaningful setting for each of the three and is used by the tests below.
  std::optional<std::uint16_t> maxCount = std::nullopt;
  std::optional<std::uint16_t> prepareCount = std::nullopt;
  std::optional<std::uint8_t> interval = std::nullopt;
};

// Base fixture for the pool tests. The constructor fills the template, MakePool builds a
// configured pool on it, and HandOut and PassFrames drive that pool. Results are held as Ref,
// which compares equal to null once its object is destroyed, so tests can ask about an object
// after it has gone.
class PoolTest : public EngineTest {
 protected:
  PoolTest() {
    GameObject& bullet = bullets.CreateRoot("Bullet");
    bullet.SetActive(false);  // stored switched off, as pooled templates usually are
    bullet.transform().SetPosition(kStoredPosition);
    bullet.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    bullet.transform().SetLocalScale(kStoredScale);
  }

  // A pool on an object of its own, enabled once its settings are in place.
  Pool& MakePool(Settings settings = {}) {
    // The order matters: the object is switched off before the component is added and switched on
    // only after the last setting. Otherwise the pool would be enabled with default settings, and
    // its trim routine would start from the wrong interval.
    GameObject& object = engine->CreateGameObject("Pool");
    object.SetActive(false);
    Pool& pool = object.AddComponent<Pool>();
    pool.templateObject = &bullets.root();
    if (settings.maxCount) pool.maxCount = *settings.maxCount;
    if (settings.prepareCount) pool.prepareCount = *settings.prepareCount;
    // The interval goes through its setter, unlike the two plain fields. Before the pool has
    // started, the value written here also fixes the trim period.
    if (settings.interval) pool.SetInterval(*settings.interval);
    object.SetActive(true);
    return pool;
  }

  // Refused asks stay in the result as null, so index i is the i-th ask. The default parent here
  // is an explicit nullptr, which puts new copies at top level. That differs from calling
  // GetInstance() with no argument, which puts them under the pool.
  static std::vector<Ref<GameObject>> HandOut(Pool& pool, int count, Transform* parent = nullptr) {
    std::vector<Ref<GameObject>> objects;
    for (int i = 0; i < count; ++i) objects.emplace_back(pool.GetInstance(parent));
    return objects;
  }

  // Steps frames of `delta` up to frame `lastFrame`, keeping one free object in
  // a pool that trims to nothing, and lists the frames whose trim destroyed it.
  std::vector<std::uint64_t> PassFrames(Pool& pool, std::uint64_t lastFrame, float delta = 1.0f) {
    // The pool needs a prepareCount of 0 and no other entries, or the single free object could
    // survive a pass and that frame would be missed. It also needs room under its cap, because the
    // result of GetInstance is used without a null check.
    std::vector<std::uint64_t> frames;
    Ref<GameObject> bait;
    while (engine->time().frameCount() < lastFrame) {
      // The bait is replaced only after a pass has destroyed it. Until then the same switched-off
      // object waits in the pool, so each pass shows up exactly once.
      if (!bait) {
        bait = pool.GetInstance();
        bait->SetActive(false);
      }
      Step(1, delta);
      // The frame number is read after the step, so a bait destroyed while stepping from frame 10
      // to 11 is listed as 11.
      if (!bait) frames.push_back(engine->time().frameCount());
    }
    return frames;
  }

  // The pool keeps a plain pointer to this template's root, so the template is a fixture member
  // and lives as long as the test. It is built from the engine, which the base class must already
  // have set up.
  Template bullets{*engine, "bullet"};
};

// --- the cap

struct CapCase {
  std::string name;
  // Empty means the component's default cap, which the first case below shows to be 30.
  std::optional<std::uint16_t> maxCount;
  int asks;
  int made;
};

class PoolCap : public PoolTest, public ::testing::WithParamInterface<CapCase> {};

// Nothing is switched off between asks, so no object becomes free and each success must be a new
// copy. With 31 asks at the default cap, asks 0 to 29 give distinct active objects and ask 30
// gives null.
TEST_P(PoolCap, MakesNewObjectsUntilTheCapThenNone) {
  const CapCase& c = GetParam();
  Pool& pool = MakePool({.maxCount = c.maxCount});
  const std::vector<Ref<GameObject>> given = HandOut(pool, c.asks);

  for (int i = 0; i < c.asks; ++i) {
    SCOPED_TRACE("ask " + std::to_string(i));
    if (i < c.made) {
      ASSERT_NE(given[i], nullptr);
      EXPECT_TRUE(given[i]->activeSelf());
      for (int j = 0; j < i; ++j) EXPECT_FALSE(given[i] == given[j]);
    } else {
      EXPECT_EQ(given[i], nullptr);
    }
  }
  // A refused ask must not leave a null entry behind, so the list length equals the number made
  // and not the number of asks.
  EXPECT_EQ(pool.pooledObjectList.size(), static_cast<std::size_t>(c.made));
  ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Cases, PoolCap,
                         ::testing::Values(CapCase{"DefaultCapGivesThirtyOfThirtyOne", {}, 31, 30},
                                           CapCase{"CapOneGivesOneOfTwo", 1, 2, 1},
                                           CapCase{"CapZeroMakesNothing", 0, 3, 0}),
                         [](const auto& info) { return info.param.name; });

// The cap limits making, not reuse. Lowering it to 0 leaves both entries in the list. The first
// ask reactivates the free one, and the second finds nothing free and may not make more.
TEST_F(PoolTest, CapZeroStillHandsOutAnObjectAlreadyFree) {
  Pool& pool = MakePool();
  const auto given = HandOut(pool, 2);
  given[1]->SetActive(false);
  pool.maxCount = 0;

  EXPECT_EQ(pool.GetInstance(), given[1].get());
  EXPECT_EQ(pool.GetInstance(), nullptr);
  EXPECT_EQ(pool.pooledObjectList.size(), 2u);
}

TEST_F(PoolTest, ObjectDestroyedByItsUserIsReplacedAtTheCap) {
  Pool& pool = MakePool();
  const auto given = HandOut(pool, 30);
  ASSERT_EQ(pool.GetInstance(), nullptr);

  // No frame is stepped before the next ask, so the pool has to notice the destroyed object at
  // once. Its entry is dropped, leaving 29, and the replacement brings the list back to 30, where
  // the cap refuses again.
  engine->Destroy(*given[7]);
  const Ref<GameObject> replacement = pool.GetInstance();
  ASSERT_NE(replacement, nullptr);
  EXPECT_EQ(std::find(given.begin(), given.end(), replacement), given.end());
  EXPECT_EQ(pool.pooledObjectList.size(), 30u);
  EXPECT_EQ(pool.GetInstance(), nullptr);
}

// --- handing out

TEST_F(PoolTest, ReusesTheFirstFreeObjectWhereItsUserLeftIt) {
  Pool& pool = MakePool();
  GameObject& board = engine->CreateGameObject("Board");
  GameObject& shelf = engine->CreateGameObject("Shelf");
  const auto given = HandOut(pool, 3, &board.transform());
  given[1]->transform().SetLocalPosition({5.0f, 0.0f, 0.0f});
  given[1]->SetActive(false);
  // Counted after the three copies exist, so an unchanged count later proves that the ask made no
  // new object.
  const std::size_t objects = engine->objectCount();

  // The parent argument applies only to new copies. A reused object ignores the shelf and stays
  // under the board at the local position its user gave it.
  GameObject* reused = pool.GetInstance(&shelf.transform());

  EXPECT_EQ(reused, given[1].get());
  EXPECT_TRUE(reused->activeSelf());
  EXPECT_EQ(reused->transform().parent(), &board.transform());
  ExpectNear(reused->transform().localPosition(), {5.0f, 0.0f, 0.0f});
  EXPECT_EQ(engine->objectCount(), objects);
  EXPECT_EQ(pool.pooledObjectList.size(), 3u);
}

// Free means that the object's own active flag is off. Hiding a parent makes the child inactive in
// the hierarchy but leaves its own flag on, so the pool must make a second object instead of
// taking the held one.
TEST_F(PoolTest, ObjectUnderAnInactiveParentIsStillInUse) {
  Pool& pool = MakePool();
  GameObject& hidden = engine->CreateGameObject("Hidden");
  const Ref<GameObject> held = pool.GetInstance(&hidden.transform());
  hidden.SetActive(false);

  const Ref<GameObject> next = pool.GetInstance();
  EXPECT_FALSE(next == held);
  EXPECT_EQ(pool.pooledObjectList.size(), 2u);
}

// kNone passes nullptr explicitly and kPool omits the argument. The two calls look alike but give
// different parents.
enum class ParentKind { kNone, kPool, kOther };

struct PlacementCase {
  std::string name;
  ParentKind parent;
};

class PoolPlacement : public PoolTest, public ::testing::WithParamInterface<PlacementCase> {};

// A new copy keeps the template's stored world pose under whatever parent it gets.
TEST_P(PoolPlacement, NewObjectKeepsTheStoredPoseUnderItsParent) {
  Pool& pool = MakePool();
  // Both possible parents get a pose of their own, so a copy that merely kept its local values
  // would end up in the wrong place. Under the other parent, for example, stored position (1, 2,
  // 3) needs local position (2, -6, 6), and stored scale 2 needs local scale 4.
  pool.transform().SetPosition({10.0f, 0.0f, 0.0f});
  pool.transform().SetEulerAngles({0.0f, 45.0f, 0.0f});
  pool.transform().SetLocalScale({4.0f, 4.0f, 4.0f});
  GameObject& other = engine->CreateGameObject("Other");
  other.transform().SetPosition({0.0f, 5.0f, 0.0f});
  other.transform().SetLocalScale({0.5f, 0.5f, 0.5f});

  GameObject* made = nullptr;
  Transform* expectedParent = nullptr;
  switch (GetParam().parent) {
    case ParentKind::kNone:
      made = pool.GetInstance(nullptr);
      break;
    case ParentKind::kPool:
      made = pool.GetInstance();
      expectedParent = &pool.transform();
      break;
    case ParentKind::kOther:
      made = pool.GetInstance(&other.transform());
      expectedParent = &other.transform();
      break;
  }

  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->activeSelf());
  EXPECT_TRUE(made->activeInHierarchy());
  EXPECT_EQ(made->transform().parent(), expectedParent);
  if (expectedParent == nullptr) {
    // A null parent alone would not show that the engine knows the object as a root, so its place
    // in the root list is checked too.
    EXPECT_GE(engine->RootIndexOf(*made), 0);
  }
  ExpectNear(made->transform().position(), kStoredPosition);
  ExpectSameRotation(made->transform().rotation(), bullets.root().transform().rotation());
  // The parents are scaled uniformly, so rotation adds no skew and the world scale can be matched
  // exactly on each axis.
  ExpectNear(made->transform().lossyScale(), kStoredScale);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PoolPlacement,
    ::testing::Values(PlacementCase{"NoParentStaysAtTopLevel", ParentKind::kNone},
                      PlacementCase{"DefaultParentIsThePool", ParentKind::kPool},
                      PlacementCase{"GivenParent", ParentKind::kOther}),
    [](const auto& info) { return info.param.name; });

// --- trimming

struct TrimCase {
  std::string name;
  int entries;
  // Indexes of the handed-out objects to switch off before the trim; the others stay in use.
  std::vector<int> free;
  // The target for the whole list, with objects in use counted, not the number of free objects to
  // keep.
  std::int32_t keep;
  // Indexes expected to survive, in list order, since trimming must not reorder the entries.
  std::vector<int> remaining;
};

class PoolTrim : public PoolTest, public ::testing::WithParamInterface<TrimCase> {};

TEST_P(PoolTrim, DestroysFreeObjectsOldestFirst) {
  const TrimCase& c = GetParam();
  // Interval 0 keeps the trim routine from running, so the direct RemoveObject call is the only
  // thing that trims.
  Pool& pool = MakePool({.interval = 0});
  const auto given = HandOut(pool, c.entries);
  for (int index : c.free) given[index]->SetActive(false);

  pool.RemoveObject(c.keep);

  std::vector<Ref<GameObject>> expected;
  for (int index : c.remaining) expected.push_back(given[index]);
  EXPECT_THAT(pool.pooledObjectList, ElementsAreArray(expected));
  for (int i = 0; i < c.entries; ++i) {
    const bool kept = std::find(c.remaining.begin(), c.remaining.end(), i) != c.remaining.end();
    EXPECT_EQ(given[i] != nullptr, kept) << "entry " << i;
  }
  Step();
  ExpectNoErrors();
}

// In the first case ten entries must shrink to five, so the five oldest free ones (0, 2, 3, 5, 6)
// go, while 8 and 9 stay although they are free. In the second only three are free, so seven
// remain, above the target, because objects in use are not destroyed. A negative target is never
// reached and takes every free object.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoolTrim,
    ::testing::Values(
        TrimCase{"SevenFreeOfTenLeaveFive", 10, {0, 2, 3, 5, 6, 8, 9}, 5, {1, 4, 7, 8, 9}},
        TrimCase{"ThreeFreeOfTenAllGo", 10, {1, 4, 7}, 5, {0, 2, 3, 5, 6, 8, 9}},
        TrimCase{"AsManyAsKeptStay", 5, {0, 1, 2, 3, 4}, 5, {0, 1, 2, 3, 4}},
        TrimCase{"FewerThanKeptStay", 3, {0, 1, 2}, 5, {0, 1, 2}},
        TrimCase{"NegativeKeepTakesEveryFreeOne", 4, {1, 3}, -1, {0, 2}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PoolTest, IntervalZeroNeverTrims) {
  Pool& pool = MakePool({.prepareCount = 0, .interval = 0});
  const auto given = HandOut(pool, 3);
  for (const auto& object : given) object->SetActive(false);

  Step(30, 1.0f);
  // Enabling a pool with a nonzero interval trims at once, and a prepareCount of 0 would then
  // empty the list. Switching off and on checks that interval 0 holds back that pass as well.
  pool.SetEnabled(false);
  pool.SetEnabled(true);
  Step(30, 1.0f);

  EXPECT_THAT(pool.pooledObjectList, ElementsAreArray(given));
  EXPECT_EQ(engine->scheduler().routineCount(), 0u);
}

// --- trim timing

TEST_F(PoolTest, NewPoolTrimsOneFrameAfterEnableThenEveryInterval) {
  // Frames last one second here, so frame numbers equal seconds: one frame of waiting, then the
  // default period of ten. A pass during MakePool would not be listed, as the bait is taken only
  // afterwards.
  Pool& pool = MakePool({.prepareCount = 0});
  EXPECT_THAT(PassFrames(pool, 31), ElementsAre(1, 11, 21, 31));
}

// At 50 frames a second: the second pass comes one frame after the first, not
// a second later; the third only once the ten seconds have passed.
TEST_F(PoolTest, FirstWaitIsOneFrameAtAnyFrameRate) {
  Pool& pool = MakePool({.prepareCount = 0});
  // At this rate ten seconds are about 500 frames, so the pass after frame 1 is due near frame 501
  // and the following one near 1001. Stopping at 520 therefore sees exactly two. The accepted
  // range leaves a frame for rounding in the summed frame times.
  const std::vector<std::uint64_t> frames = PassFrames(pool, 520, kDelta);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], 1u);
  EXPECT_GT(frames[1], 500u);  // 10 s after frame 1
  EXPECT_LE(frames[1], 502u);
}

TEST_F(PoolTest, TrimsWithThePrepareCountAsTarget) {
  Pool& pool = MakePool({.prepareCount = 2});
  // Gets the pass at frame 1 out of the way while the pool is empty, so the next one is due at
  // frame 11. It then cuts five free entries to the target of two and leaves the newest.
  Step(1, 1.0f);
  const auto given = HandOut(pool, 5);
  for (const auto& object : given) object->SetActive(false);

  Step(9, 1.0f);  // frame 10: no pass yet
  EXPECT_EQ(pool.pooledObjectList.size(), 5u);
  Step(1, 1.0f);  // frame 11
  EXPECT_THAT(pool.pooledObjectList, ElementsAre(given[3], given[4]));
}

// --- the Interval property

struct IntervalCase {
  std::string name;
  bool beforeStart;
  std::uint8_t value;
  // Whether the free object is gone as soon as SetInterval returns, before any frame is stepped.
  bool trimsAtOnce;
  std::vector<std::uint64_t> passFrames;  // up to frame 26, one-second frames
};

// The period is settled when the pool starts, and later writes only restart or stop the routine.
// Writing 2 at frame 5 trims at once, but the next passes come at 15 and 25, ten seconds apart.
// Writing 2 at frame 0 gives passes at 1, 3, 5 and so on. Writing the current value does not
// restart anything, so 11 and 21 stand.
class PoolInterval : public PoolTest, public ::testing::WithParamInterface<IntervalCase> {};

// The pool starts with 10 s (passes at frames 1, 11, 21); the new value is
// written at frame 0 (before Start) or at frame 5.
TEST_P(PoolInterval, WritingRestartsTheRoutineButNotItsPeriod) {
  const IntervalCase& c = GetParam();
  Pool& pool = MakePool({.prepareCount = 0});
  if (!c.beforeStart) Step(5, 1.0f);
  const Ref<GameObject> free = pool.GetInstance();
  free->SetActive(false);

  pool.SetInterval(c.value);

  // The property reads back the written value even where the running period stays at ten seconds.
  EXPECT_EQ(pool.Interval(), c.value);
  EXPECT_EQ(free == nullptr, c.trimsAtOnce);
  // If the write left the free object alive, the first ask in here takes that same object as the
  // bait, so no second free entry disturbs the count.
  EXPECT_THAT(PassFrames(pool, 26), ElementsAreArray(c.passFrames));
  ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PoolInterval,
    ::testing::Values(
        IntervalCase{"LowerInAStartedPoolTrimsAtOnceAndKeepsTenSeconds", false, 2, true, {15, 25}},
        IntervalCase{"ZeroStopsTrimming", false, 0, false, {}},
        IntervalCase{"SameValueChangesNothing", false, 10, false, {11, 21}},
        IntervalCase{"BeforeStartSetsThePeriod",
                     true,
                     2,
                     true,
                     {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PoolTest, IntervalWrittenWhileDisabledWaitsForEnable) {
  Pool& pool = MakePool({.prepareCount = 0});
  Step(1, 1.0f);
  const Ref<GameObject> free = pool.GetInstance();
  free->SetActive(false);
  pool.SetEnabled(false);

  pool.SetInterval(3);
  // Ten seconds pass with a free object present, long enough for either period to trim it if the
  // write had started a routine on the disabled pool.
  Step(10, 1.0f);  // frame 11
  EXPECT_NE(free, nullptr);

  pool.SetEnabled(true);
  EXPECT_EQ(free, nullptr);
  // Enabling at frame 11 trims at once and the next pass follows ten seconds later. A period of 3
  // would add frames 14 and 17, and a second routine could add frames of its own.
  EXPECT_THAT(PassFrames(pool, 30), ElementsAre(21));  // one routine, period of 10 s
}

// --- disable and destroy

struct SwitchCase {
  std::string name;
  bool wholeObject;  // deactivate the pool's object, else disable the component
};

class PoolDisable : public PoolTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(PoolDisable, FreesEveryObjectAndEnableTrimsAtOnce) {
  Pool& pool = MakePool();  // prepareCount 5, interval 10
  Step(1, 1.0f);
  GameObject& board = engine->CreateGameObject("Board");
  std::vector<Ref<GameObject>> given;
  for (int i = 0; i < 12; ++i) {
    // Every second object goes under the board, outside the pool's hierarchy. Deactivating the
    // pool's object does not reach those, so they can only be switched off by the pool itself.
    given.emplace_back(i % 2 == 0 ? pool.GetInstance() : pool.GetInstance(&board.transform()));
  }
  auto setOn = [&](bool on) {
    if (GetParam().wholeObject) {
      pool.gameObject().SetActive(on);
    } else {
      pool.SetEnabled(on);
    }
  };

  setOn(false);
  // Checks each object's own flag, since an inactive parent alone would not make the object free
  // for reuse.
  for (const auto& object : given) EXPECT_FALSE(object->activeSelf());
  Step(30, 1.0f);  // no trimming while disabled
  EXPECT_THAT(pool.pooledObjectList, ElementsAreArray(given));

  setOn(true);
  // Twelve free entries are cut to the prepareCount of 5, so the oldest seven, 0 to 6, are
  // destroyed and 7 to 11 remain.
  const std::vector<Ref<GameObject>> newest(given.begin() + 7, given.end());
  EXPECT_THAT(pool.pooledObjectList, ElementsAreArray(newest));
  for (int i = 0; i < 7; ++i) EXPECT_EQ(given[i], nullptr) << "entry " << i;
  Step();
  ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Cases, PoolDisable,
                         ::testing::Values(SwitchCase{"ComponentDisabled", false},
                                           SwitchCase{"ObjectDeactivated", true}),
                         [](const auto& info) { return info.param.name; });

// Uses SwitchCase for destruction: wholeObject destroys the pool's object, otherwise only the
// component goes.
class PoolDestroy : public PoolTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(PoolDestroy, DestroysEveryObjectItMadeHeldOrFree) {
  Pool& pool = MakePool();
  GameObject& board = engine->CreateGameObject("Board");
  // The three objects cover each place a copy can live, and the last is free while the others are
  // held. Only the first is a child of the pool, so the others depend on the pool's own clean-up,
  // as do all three when just the component is destroyed.
  const Ref<GameObject> underPool = pool.GetInstance();
  const Ref<GameObject> underBoard = pool.GetInstance(&board.transform());
  const Ref<GameObject> topLevel = pool.GetInstance(nullptr);
  topLevel->SetActive(false);
  // Taken before the destruction, because the pool reference must not be used afterwards.
  const Ref<GameObject> poolObject(pool.gameObject());

  if (GetParam().wholeObject) {
    engine->Destroy(pool.gameObject());
  } else {
    engine->Destroy(pool);
  }
  Step();

  EXPECT_EQ(underPool, nullptr);
  EXPECT_EQ(underBoard, nullptr);
  EXPECT_EQ(topLevel, nullptr);
  EXPECT_EQ(board.transform().childCount(), 0);
  EXPECT_EQ(poolObject == nullptr, GetParam().wholeObject);
  ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Cases, PoolDestroy,
                         ::testing::Values(SwitchCase{"PoolObject", true},
                                           SwitchCase{"PoolComponent", false}),
                         [](const auto& info) { return info.param.name; });

// --- entries whose objects were destroyed elsewhere

struct DroppedCase {
  std::string name;
  // A plain function pointer, so the lambdas below cannot capture anything and work only through
  // the pool they are given.
  void (*run)(Pool&);
  std::vector<int> remaining;
};

class PoolDroppedEntries : public PoolTest, public ::testing::WithParamInterface<DroppedCase> {};

// Four entries: 0 in use, 1 destroyed by its user, 2 and 3 free; the pool trims
// to two. A dropped entry does not count towards the two.
TEST_P(PoolDroppedEntries, AreDroppedWithoutFailing) {
  Pool& pool = MakePool({.maxCount = 4, .prepareCount = 2});
  // Moves past the pass at frame 1. The next is due at frame 11, so nothing trims between filling
  // the pool and the call under test.
  Step(1, 1.0f);
  const auto given = HandOut(pool, 4);
  engine->Destroy(*given[1]);
  given[2]->SetActive(false);
  given[3]->SetActive(false);
  Step(1, 1.0f);  // frame 2: the destroyed object's memory goes

  GetParam().run(pool);

  std::vector<Ref<GameObject>> expected;
  for (int index : GetParam().remaining) expected.push_back(given[index]);
  EXPECT_THAT(pool.pooledObjectList, ElementsAreArray(expected));
  Step();
  ExpectNoErrors();
}

// With entry 1 dropped, three live entries remain. GetInstance reuses 2 and the disable hook only
// switches objects off, so both leave 0, 2 and 3. The two trims to a target of two destroy just
// the oldest free entry, 2. SetInterval(5) differs from the default of 10, so it restarts the
// routine and trims at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoolDroppedEntries,
    ::testing::Values(
        DroppedCase{"ByGetInstance", [](Pool& pool) { pool.GetInstance(); }, {0, 2, 3}},
        DroppedCase{"ByRemoveObject", [](Pool& pool) { pool.RemoveObject(2); }, {0, 3}},
        DroppedCase{"ByTheTrimRoutine", [](Pool& pool) { pool.SetInterval(5); }, {0, 3}},
        DroppedCase{"ByTheDisableHook", [](Pool& pool) { pool.SetEnabled(false); }, {0, 2, 3}}),
    [](const auto& info) { return info.param.name; });

// --- scene content

TEST_F(PoolTest, SettingsComeFromTemplateFiles) {
  // The component type must be registered before the template is read, because the JSON refers to
  // it by the name "Pool".
  RegisterPoolComponents(engine->registry());
  const auto spawner = ReadTemplate(*engine, nlohmann::json::parse(R"({
    "name": "Spawner",
    "components": [{ "type": "Pool", "templateObject": "Spark", "maxCount": 3,
                     "prepareCount": 1, "interval": 2 }],
    "children": [{ "name": "Spark", "active": false }]
  })"),
                                    "spawner.json");
  GameObject& copy = engine->Instantiate(spawner->root());
  Pool& pool = *copy.GetComponent<Pool>();

  EXPECT_EQ(pool.maxCount, 3);
  EXPECT_EQ(pool.prepareCount, 1);
  EXPECT_EQ(pool.Interval(), 2);
  // The name "Spark" in the file becomes a reference to the child, and copying redirects it to the
  // copy's own child, not the one in the stored template.
  EXPECT_EQ(pool.templateObject, &copy.transform().GetChild(0).gameObject());
  const auto given = HandOut(pool, 4);
  EXPECT_EQ(given[2]->name(), "Spark");
  EXPECT_EQ(given[3], nullptr);
  ExpectNoErrors();
}

// A pool destroys the objects in its list when it is destroyed. If a copy took over that list,
// destroying the copy would also destroy objects that still belong to the original.
TEST_F(PoolTest, CopyOfAPoolOwnsNoneOfTheOriginalsObjects) {
  Pool& pool = MakePool();
  const auto given = HandOut(pool, 2);

  GameObject& copy = engine->Instantiate(pool.gameObject(), nullptr);
  EXPECT_THAT(copy.GetComponent<Pool>()->pooledObjectList, IsEmpty());
  engine->Destroy(copy);
  Step();
  EXPECT_NE(given[0], nullptr);
  EXPECT_NE(given[1], nullptr);
}

}  // namespace
}  // namespace ts

// The engine's self-checks: a healthy scene has no findings, and each
// invariant, broken on purpose, is reported with its structure and entry.
// Built only with TIMESEEK_VALIDATE (the debug and asan presets).
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/ordered_update.h"
#include "frame/ordered_update_state.h"
#include "platform/engine.h"
#include "platform/scene_template.h"
#include "pool/pool.h"
#include "support/engine_test.h"
#include "support/private_member.h"

namespace ts::testing {

// The private members the cases break (see support/private_member.h).
struct EngineObjects {
  // Access checks do not apply to the arguments of an explicit template instantiation, so the
  // Grant line below each tag may name a private member. The tag only declares the friend
  // MemberOf. Private<Tag>(object) then reaches the member through the tag, which is why each
  // member needs a tag of its own.
  friend constexpr auto MemberOf(EngineObjects);
};
template struct Grant<EngineObjects, &Engine::objects_>;
struct TableSlots {
  friend constexpr auto MemberOf(TableSlots);
};
template struct Grant<TableSlots, &ObjectTable::slots_>;
struct TableFreeSlots {
  friend constexpr auto MemberOf(TableFreeSlots);
};
template struct Grant<TableFreeSlots, &ObjectTable::freeSlots_>;
struct TableLiveCount {
  friend constexpr auto MemberOf(TableLiveCount);
};
template struct Grant<TableLiveCount, &ObjectTable::liveCount_>;
struct IdOf {
  friend constexpr auto MemberOf(IdOf);
};
template struct Grant<IdOf, &Object::id_>;
struct DestroyRequested {
  friend constexpr auto MemberOf(DestroyRequested);
};
template struct Grant<DestroyRequested, &Object::destroyRequested_>;
struct StorageIndex {
  friend constexpr auto MemberOf(StorageIndex);
};
template struct Grant<StorageIndex, &GameObject::storageIndex_>;
struct OwnerOf {
  friend constexpr auto MemberOf(OwnerOf);
};
template struct Grant<OwnerOf, &Component::owner_>;
struct ParentOf {
  friend constexpr auto MemberOf(ParentOf);
};
template struct Grant<ParentOf, &Transform::parent_>;
struct ChildrenOf {
  friend constexpr auto MemberOf(ChildrenOf);
};
template struct Grant<ChildrenOf, &Transform::children_>;
struct UpdateList {
  friend constexpr auto MemberOf(UpdateList);
};
template struct Grant<UpdateList, &Engine::updates_>;
struct LateUpdateList {
  friend constexpr auto MemberOf(LateUpdateList);
};
template struct Grant<LateUpdateList, &Engine::lateUpdates_>;
struct Buckets {
  friend constexpr auto MemberOf(Buckets);
};
template struct Grant<Buckets, &HookList::buckets_>;
struct Running {
  friend constexpr auto MemberOf(Running);
};
template struct Grant<Running, &HookList::running_>;
struct Pending {
  friend constexpr auto MemberOf(Pending);
};
template struct Grant<Pending, &HookList::pending_>;
struct DispatcherState {
  friend constexpr auto MemberOf(DispatcherState);
};
// This one names a static member function instead of a data member, so MemberOf gives a plain
// function pointer. dispatcher() calls it directly, without an object.
template struct Grant<DispatcherState, &OrderedUpdate::GetState>;
struct CallbackId {
  friend constexpr auto MemberOf(CallbackId);
};
template struct Grant<CallbackId, &UpdateCallback::id_>;

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// Overrides the update hooks, so the engine itself lists it at order 0 when it is added to a scene
// object. Tick is no hook: it is what the fixture binds to the dispatcher, so one component is
// reachable both ways.
class Ticker final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Ticker";
  void FixedUpdate() override {}
  void Update() override {}
  void LateUpdate() override {}
  void Tick() {}
};

// Overrides no hook, so it belongs in no hook list. Cases use it where a listing must be wrong for
// that reason alone.
class Marker final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Marker";
};

// What a case broke: the finding it must bring, and how to mend the damage
// before the engine shuts down over it.
struct Broken {
  // The whole text of one finding, compared for equality and not as a substring. Cases build it
  // from the indices they read, since entry numbers depend on what the fixture created before.
  std::string finding;
  // Must restore exactly what was there, order included, because ReportsWhatBroke validates once
  // more after it. It runs after the breaking lambda has returned, so it may refer to engine or
  // fixture state but not to that lambda's own local values.
  std::function<void()> mend;
};

// Root (Ticker, Marker) with Child (Marker), Other (Ticker), a pool of crates
// with one crate in use and one free, and dispatcher callbacks at frame
// orders -3, 5 and 9 and late order 2; a destroyed object left a free slot.
class EngineValidateTest : public EngineTest {
 public:
  // Runs after the members below are built, so the templates, objects and components it uses exist
  // already. The cases count on the state it leaves, down to the order numbers in their expected
  // texts.
  EngineValidateTest() {
    crate.SetActive(false);
    crate.AddComponent<Ticker>();  // on a template: in no hook list
    pool.templateObject = &crate;
    // This first instance stays in use, so the next call has to give a second one. Switching that
    // one off makes it the free crate.
    pool.GetInstance();
    pool.GetInstance()->SetActive(false);
    // Orders 5 and 9 share the chain of orders 0 and above, which gives that chain the two groups
    // that the loop and ordering cases need. Order -3 is alone in the negative chain.
    OrderedUpdate::Register(UpdateCallback::Bind(ticker, &Ticker::Tick), 5);
    OrderedUpdate::Register(UpdateCallback::Bind(otherTicker, &Ticker::Tick), 9);
    OrderedUpdate::Register(UpdateCallback::Bind(ticker, &Ticker::Tick), -3);
    OrderedUpdate::RegisterLate(UpdateCallback::Bind(otherTicker, &Ticker::Tick), 2);
    // The steps that follow sweep this object away and leave its slot in the free list. Without it
    // freeSlot() and the free list cases would call back() on what may be an empty vector.
    engine->Destroy(engine->CreateGameObject("Gone"));
    Step(2);
  }

  ObjectTable& table() { return Private<EngineObjects>(*engine); }
  // The public accessor hands out a const reference to the engine's own vector. Casting the const
  // away lets a case damage that very list and not a copy of it.
  std::vector<GameObject*>& roots() {
    return const_cast<std::vector<GameObject*>&>(engine->roots());
  }
  // Returns the index by value, so it stays usable after the free list changes. The list must not
  // be empty.
  std::uint32_t freeSlot() { return Private<TableFreeSlots>(table()).back(); }
  HookList& updates() { return Private<UpdateList>(*engine); }
  HookList& lateUpdates() { return Private<LateUpdateList>(*engine); }
  // The update list's bucket of order 0 and where `component` is in it.
  auto& orderZero() {
    // Finds the bucket by its order number, so it throws while a case has given that bucket
    // another order. The result is a reference into the engine's list, and changes made through it
    // are real.
    for (auto& bucket : Private<Buckets>(updates())) {
      if (bucket.order == 0) return bucket.items;
    }
    throw std::logic_error("no bucket of order 0");
  }
  // Gives the number of items when the component is not in the bucket, with no error, so ask only
  // for a listed one and before removing it.
  std::size_t PositionOf(const Component& component) {
    auto& items = orderZero();
    return static_cast<std::size_t>(std::find(items.begin(), items.end(), &component) -
                                    items.begin());
  }
  // Below the scene's roots and the two templates' roots.
  std::size_t ObjectsWithAParent() {
    // Walks each hierarchy with a stack of its own and counts a transform when its parent lists
    // it, so the roots themselves are not counted. Root with Child adds one. It trusts the child
    // lists, so a child listed twice would count twice: call it before breaking them.
    std::vector<const Transform*> open;
    for (const GameObject* top : engine->roots()) open.push_back(&top->transform());
    open.push_back(&crate.transform());
    open.push_back(&barrel.transform());
    std::size_t count = 0;
    while (!open.empty()) {
      const Transform* transform = open.back();
      open.pop_back();
      for (int i = 0; i < transform->childCount(); ++i) {
        ++count;
        open.push_back(&transform->GetChild(i));
      }
    }
    return count;
  }
  // The first index of chains picks the frame chains with 0. The second picks the sign: 0 for
  // negative orders, 1 for orders 0 and above. So chains[0][0] starts at order -3 and chains[0][1]
  // at order 5.
  auto& dispatcher() { return MemberOf(DispatcherState{})(); }
  // The frame chain of orders 0 and above: groups 5 and 9.
  OrderGroup& frameHead() { return *dispatcher().chains[0][1]; }

  // Members are built in the order they are declared, and the references below use the earlier
  // ones: a template before its root object, an object before its child and its components. Keep
  // that order when adding one.
  Template crates{*engine, "crates"};
  Template barrels{*engine, "barrels"};
  GameObject& crate = crates.CreateRoot("Crate");
  GameObject& barrel = barrels.CreateRoot("Barrel");
  GameObject& root = engine->CreateGameObject("Root");
  GameObject& child = engine->CreateGameObject("Child", &root.transform());
  GameObject& other = engine->CreateGameObject("Other");
  Ticker& ticker = root.AddComponent<Ticker>();
  Marker& marker = root.AddComponent<Marker>();
  Marker& childMarker = child.AddComponent<Marker>();
  Ticker& otherTicker = other.AddComponent<Ticker>();
  Pool& pool = engine->CreateGameObject("Pool").AddComponent<Pool>();
  // A component no engine holds.
  std::unique_ptr<Ticker> stray = std::make_unique<Ticker>();
};

// The baseline of the other cases: a finding here means that the fixture or a check is wrong, not
// the damage a case does.
TEST_F(EngineValidateTest, AHealthySceneHasNoFindings) {
  const ValidationReport report = engine->Validate();
  EXPECT_TRUE(report.empty()) << report.Summary();
}

TEST_F(EngineValidateTest, StaysCleanWhileObjectsComeAndGo) {
  // Each Frame validates at its end and would stop here on a finding.
  GameObject& copy = engine->Instantiate(root);
  // The copy was made first, so it is not touched by what happens to the original's child and,
  // below, to its marker.
  engine->Destroy(child);
  Step();
  engine->Destroy(marker);
  // Puts the copy under Other, so that destroying Other later takes a whole branch with it and not
  // just a single object.
  copy.transform().SetParent(&other.transform());
  pool.GetInstance()->SetActive(false);
  Step();
  // otherTicker is bound at frame order 9 and late order 2. After the next step no callback may
  // still name it, or the dispatcher check would report a component that has gone.
  engine->Destroy(other);
  // Removes the only callback at frame order 5, so that the group left without callbacks is
  // checked as well.
  OrderedUpdate::Unregister(UpdateCallback::Bind(ticker, &Ticker::Tick), 5);
  Step();
  const ValidationReport report = engine->Validate();
  EXPECT_TRUE(report.empty()) << report.Summary();
}

TEST_F(EngineValidateTest, AFrameStopsTheProgramOnAFinding) {
  // The statement runs in a child process, so the doubled root never reaches this process and
  // needs no mending. The pattern is matched against what the child writes to stderr and leaves
  // the entry number open.
  EXPECT_DEATH(
      {
        roots().push_back(&root);
        engine->Frame(kDelta);
      },
      "roots: entry [0-9]+ 'Root' is listed twice");
}

TEST_F(EngineValidateTest, KeepsTheFirstFindingsAndCountsTheRest) {
  const std::size_t rootCount = roots().size();
  // Each null entry is one finding and the wrong number of roots is one more, 41 in all. The "9
  // more" below therefore holds only while 32 findings are kept: a change of kMaximumFindings
  // needs a change of that text.
  roots().insert(roots().end(), 40, nullptr);  // 40 findings, and the count is off
  const ValidationReport report = engine->Validate();
  // The nulls were put at the end, so cutting the vector back to its old length restores it. This
  // comes before the expectations and the shutdown, and the report is a separate value that keeps
  // its findings.
  roots().resize(rootCount);

  EXPECT_THAT(report.findings(), SizeIs(ValidationReport::kMaximumFindings));
  EXPECT_THAT(report.Summary(), HasSubstr("\n... and 9 more\n"));
}

struct BreakCase {
  // Becomes the last part of the test's name, so it may hold only letters and digits and must be
  // unique within its array.
  std::string name;
  // Does the damage and returns the finding and the mending for it. It gets the fixture from
  // outside the class, which is why the fixture's members are public.
  std::function<Broken(EngineValidateTest&)> breakIt;
};

class EngineValidateBreak : public EngineValidateTest,
                            public ::testing::WithParamInterface<BreakCase> {};

TEST_P(EngineValidateBreak, ReportsWhatBroke) {
  // The scene must be healthy first, otherwise the finding looked for could come from something
  // other than the case.
  ASSERT_TRUE(engine->Validate().empty()) << engine->Validate().Summary();
  const Broken broken = GetParam().breakIt(*this);
  const ValidationReport report = engine->Validate();
  // Mends before anything is judged, so that a failed expectation does not leave the damage for
  // the engine's shutdown. The report was taken before and is not changed by it.
  broken.mend();

  // Other findings may stand beside the expected one, since one piece of damage can upset several
  // checks. A live slot put in the free list, for example, also breaks the order of things
  // elsewhere.
  EXPECT_THAT(report.findings(), Contains(broken.finding)) << report.Summary();
  EXPECT_TRUE(engine->Validate().empty()) << "not mended: " << engine->Validate().Summary();
}

std::string Text(std::size_t number) {
  return std::to_string(number);
}

const BreakCase kObjectTableCases[] = {
    {"SlotZeroHoldsAnObject",
     [](EngineValidateTest& t) {
       // The name is a reference, so capturing it by reference leads to the table's own slot and
       // outlives this lambda. Plain values saved for mending, such as a kept generation or index,
       // are captured by copy in the other cases.
       auto& slot = Private<TableSlots>(t.table())[0];
       slot.object = &t.root;
       return Broken{"object table: slot 0 (the null id) holds an object",
                     [&slot] { slot.object = nullptr; }};
     }},
    {"SlotFreeTwice",
     [](EngineValidateTest& t) {
       auto& free = Private<TableFreeSlots>(t.table());
       // The copy goes to the end, so popping one entry removes the copy and leaves the first
       // listing in place.
       free.push_back(free.back());
       return Broken{"object table: slot " + Text(free.back()) + " is in the free list twice",
                     [&free] { free.pop_back(); }};
     }},
    {"FreeSlotHoldsALiveObject",
     [](EngineValidateTest& t) {
       auto& free = Private<TableFreeSlots>(t.table());
       // The index in an object's id is its slot in the table, so this lists Root's slot as free
       // while Root still lives in it.
       free.push_back(t.root.id().index);
       return Broken{
           "object table: slot " + Text(t.root.id().index) + " is free but holds a live object",
           [&free] { free.pop_back(); }};
     }},
    {"SlotWithGenerationZero",
     [](EngineValidateTest& t) {
       const std::uint32_t index = t.freeSlot();
       auto& slot = Private<TableSlots>(t.table())[index];
       const std::uint32_t generation = slot.generation;
       slot.generation = 0;
       return Broken{
           "object table: slot " + Text(index) + " has generation 0, which no id may carry",
           [&slot, generation] { slot.generation = generation; }};
     }},
    {"LiveCountOff",
     [](EngineValidateTest& t) {
       std::size_t& count = Private<TableLiveCount>(t.table());
       // The text is built after this line: with 12 live objects the table now counts 12 + 1 = 13,
       // and count - 1 gives the 12 slots that really hold one.
       ++count;
       return Broken{"object table: counts " + Text(count) + " live objects, but " +
                         Text(count - 1) + " slots hold one",
                     [&count] { --count; }};
     }},
    {"SlotNeitherLiveNorFree",
     [](EngineValidateTest& t) {
       auto& free = Private<TableFreeSlots>(t.table());
       const std::uint32_t index = free.back();
       // The slot holds no object and is now missing from the free list too. It was the last
       // entry, so pushing it back restores the order as well.
       free.pop_back();
       return Broken{"object table: slot " + Text(index) +
                         " is neither live nor free: its object went without releasing it",
                     [&free, index] { free.push_back(index); }};
     }},
    {"IdLeadsNowhere",
     [](EngineValidateTest& t) {
       ObjectId& id = Private<IdOf>(t.marker);
       const ObjectId kept = id;
       // The index still leads to the marker's slot, but the generation no longer agrees with it,
       // so the lookup fails. The finding describes the component through its owner's storage
       // entry and shows the id as changed.
       ++id.generation;
       return Broken{"object table: component of entry " + Text(Private<StorageIndex>(t.root)) +
                         " 'Root' (Marker) has id {" + Text(id.index) + ", " + Text(id.generation) +
                         "}, which names another object or none",
                     [&id, kept] { id = kept; }};
     }},
};
// The tests are named after group and case, as in
// ObjectTable/EngineValidateBreak.ReportsWhatBroke/SlotFreeTwice, which a filter can pick out.
INSTANTIATE_TEST_SUITE_P(ObjectTable, EngineValidateBreak, ::testing::ValuesIn(kObjectTableCases),
                         [](const auto& info) { return info.param.name; });

const BreakCase kStorageCases[] = {
    {"IndexPointsElsewhere",
     [](EngineValidateTest& t) {
       std::size_t& index = Private<StorageIndex>(t.child);
       const std::size_t kept = index;
       // The object stays where it is and only its record of the place moves on by one: an object
       // at entry 4 now records index 5.
       ++index;
       return Broken{"storage: entry " + Text(kept) + " 'Root/Child' records index " + Text(index),
                     [&index, kept] { index = kept; }};
     }},
    {"DestroyedObjectOutlivesTheSweep",
     [](EngineValidateTest& t) {
       bool& destroyed = Private<DestroyRequested>(static_cast<Object&>(t.other));
       // Sets the flag alone, without calling Destroy(), so the object stays in storage looking as
       // if the sweep had missed it.
       destroyed = true;
       return Broken{"storage: entry " + Text(Private<StorageIndex>(t.other)) +
                         " 'Other' was destroyed but not swept",
                     [&destroyed] { destroyed = false; }};
     }},
    {"ComponentNamesAnotherObject",
     [](EngineValidateTest& t) {
       GameObject*& owner = Private<OwnerOf>(static_cast<Component&>(t.childMarker));
       // Child still lists the marker as its component 0, the only one the fixture gave it, while
       // the marker names Root. The two directions of the link now disagree.
       owner = &t.root;
       return Broken{"object 'Root/Child': component 0 (Marker) names another object as its own",
                     [&owner, &t] { owner = &t.child; }};
     }},
    {"ChildWithAnotherParent",
     [](EngineValidateTest& t) {
       Transform*& parent = Private<ParentOf>(t.child.transform());
       // Changes only the child's side of the link. Root still lists Child, so the finding is
       // reported at Root's child 0.
       parent = &t.other.transform();
       return Broken{"object 'Root': child 0 'Child' has another parent",
                     [&parent, &t] { parent = &t.root.transform(); }};
     }},
    {"ChildListedTwice",
     [](EngineValidateTest& t) {
       // Counted before the damage, because the walk goes by the child lists and would count Child
       // twice afterwards. With 3 parented objects the lists then hold 3 + 1 = 4 children.
       const std::size_t parented = t.ObjectsWithAParent();
       std::vector<Transform*>& children = Private<ChildrenOf>(t.root.transform());
       children.push_back(&t.child.transform());
       return Broken{"storage: " + Text(parented) + " objects have a parent, but parents list " +
                         Text(parented + 1) + " children",
                     [&children] { children.pop_back(); }};
     }},
};
INSTANTIATE_TEST_SUITE_P(Storage, EngineValidateBreak, ::testing::ValuesIn(kStorageCases),
                         [](const auto& info) { return info.param.name; });

const BreakCase kRootCases[] = {
    {"RootListedTwice",
     [](EngineValidateTest& t) {
       // Root's proper entry comes earlier, so the appended one, at the last index, is the one
       // reported as the repeat.
       t.roots().push_back(&t.root);
       return Broken{"roots: entry " + Text(t.roots().size() - 1) + " 'Root' is listed twice",
                     [&t] { t.roots().pop_back(); }};
     }},
    {"ChildAmongTheRoots",
     [](EngineValidateTest& t) {
       t.roots().push_back(&t.child);
       return Broken{"roots: entry " + Text(t.roots().size() - 1) + " 'Root/Child' has a parent",
                     [&t] { t.roots().pop_back(); }};
     }},
    {"TemplateAmongTheRoots",
     [](EngineValidateTest& t) {
       t.roots().push_back(&t.crate);
       return Broken{"roots: entry " + Text(t.roots().size() - 1) + " '" + t.crate.path() +
                         "' is a template object",
                     [&t] { t.roots().pop_back(); }};
     }},
    {"RootPointsAtNothing",
     [](EngineValidateTest& t) {
       t.roots().push_back(nullptr);
       return Broken{
           "roots: entry " + Text(t.roots().size() - 1) + " points at no object the engine holds",
           [&t] { t.roots().pop_back(); }};
     }},
    {"RootLeftOut",
     [](EngineValidateTest& t) {
       auto& roots = t.roots();
       // Kept as an offset and not as an iterator, since erasing makes an iterator at that place
       // invalid. The mending puts Other back at the same offset, which keeps the order of the
       // roots.
       const auto at = std::find(roots.begin(), roots.end(), &t.other) - roots.begin();
       roots.erase(roots.begin() + at);
       // The size is read after the erase: of 5 roots the list holds 4, and 4 + 1 scene objects
       // have no parent.
       return Broken{"roots: holds " + Text(roots.size()) + " objects, but " +
                         Text(roots.size() + 1) + " scene objects have no parent",
                     [&roots, at, &t] { roots.insert(roots.begin() + at, &t.other); }};
     }},
};
INSTANTIATE_TEST_SUITE_P(Roots, EngineValidateBreak, ::testing::ValuesIn(kRootCases),
                         [](const auto& info) { return info.param.name; });

// Adds `component` to the update list's order 0 behind the engine's back.
Broken AddedToOrderZero(EngineValidateTest& t, Component& component, const std::string& what) {
  // Outside a pass Add puts the component at the end of the bucket at once, so the size before the
  // call is the new entry's index, and removing the last item undoes it.
  const std::size_t entry = t.orderZero().size();
  t.updates().Add(component, 0);
  return Broken{"update list: order 0 entry " + Text(entry) + " " + what,
                [&t] { t.orderZero().pop_back(); }};
}

const BreakCase kHookListCases[] = {
    {"ComponentListedTwice",
     [](EngineValidateTest& t) {
       return AddedToOrderZero(t, t.ticker, "'Root' (Ticker) is listed twice");
     }},
    {"ComponentWithoutTheHook",
     [](EngineValidateTest& t) {
       return AddedToOrderZero(t, t.marker, "'Root' (Marker) has no such hook");
     }},
    {"TemplateComponentListed",
     [](EngineValidateTest& t) {
       return AddedToOrderZero(t, *t.crate.GetComponent<Ticker>(),
                               "'" + t.crate.path() + "' (Ticker) is on a template");
     }},
    {"EntryPointsAtNothing",
     [](EngineValidateTest& t) {
       // The stray is a real Ticker owned by the fixture, so the pointer leads to a living
       // component that was just never attached to an object of the engine.
       return AddedToOrderZero(t, *t.stray, "points at no component the engine holds");
     }},
    {"DestroyedComponentListed",
     [](EngineValidateTest& t) {
       // Only the component is marked as destroyed. Its object Other is not, so the entry in the
       // update list is what the finding is about.
       bool& destroyed = Private<DestroyRequested>(static_cast<Object&>(t.otherTicker));
       destroyed = true;
       return Broken{"update list: order 0 entry " + Text(t.PositionOf(t.otherTicker)) +
                         " 'Other' (Ticker) was destroyed but is still listed",
                     [&destroyed] { destroyed = false; }};
     }},
    {"BucketAtAnotherOrder",
     [](EngineValidateTest& t) {
       // The position is read before the order changes, because PositionOf() looks for the bucket
       // of order 0 and would throw once there is none.
       const std::size_t entry = t.PositionOf(t.ticker);
       auto& bucket =
           *std::find_if(Private<Buckets>(t.updates()).begin(), Private<Buckets>(t.updates()).end(),
                         [](const auto& b) { return b.order == 0; });
       bucket.order = 3;
       return Broken{
           "update list: order 3 entry " + Text(entry) + " 'Root' (Ticker) runs at order 0",
           [&bucket] { bucket.order = 0; }};
     }},
    {"BucketsOutOfOrder",
     [](EngineValidateTest& t) {
       auto& first = Private<Buckets>(t.updates()).front();
       const int kept = first.order;
       // The expected text needs the front bucket to be one that runs before order 0, with the
       // order 0 bucket right behind it. Any number above 0 would put the two out of order.
       first.order = 2000;
       return Broken{"update list: order 0 follows order 2000",
                     [&first, kept] { first.order = kept; }};
     }},
    {"ComponentLeftOut",
     [](EngineValidateTest& t) {
       auto& items = t.orderZero();
       const std::size_t at = t.PositionOf(t.ticker);
       // Taken before the erase, and over the whole list, not just this bucket. With 4 components
       // listed the finding says that it holds 3 but 4 have the hook.
       const std::size_t listed = t.updates().size();
       items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
       return Broken{"update list: holds " + Text(listed - 1) + " components, but " + Text(listed) +
                         " scene components have the hook",
                     [&items, at, &t] {
                       items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), &t.ticker);
                     }};
     }},
    {"LateListLeavesOneOut",
     [](EngineValidateTest& t) {
       HookList& late = t.lateUpdates();
       // Unlike orderZero() this does not check that the bucket was found. The fixture's tickers
       // have a late hook at order 0, so the bucket exists.
       auto& items = std::find_if(Private<Buckets>(late).begin(), Private<Buckets>(late).end(),
                                  [](const auto& b) { return b.order == 0; })
                         ->items;
       const std::size_t listed = late.size();
       Component* last = items.back();
       items.pop_back();
       return Broken{"late update list: holds " + Text(listed - 1) + " components, but " +
                         Text(listed) + " scene components have the hook",
                     [&items, last] { items.push_back(last); }};
     }},
    {"PassStillRunning",
     [](EngineValidateTest& t) {
       bool& running = Private<Running>(t.updates());
       running = true;
       return Broken{"update list: a pass is still running", [&running] { running = false; }};
     }},
    {"ComponentWaitsAfterThePass",
     [](EngineValidateTest& t) {
       bool& running = Private<Running>(t.updates());
       // The flag is raised only around Add, which then puts the component in the waiting list and
       // not in a bucket. Lowering it again leaves a component waiting for a pass that will not
       // let it in. Nothing else was waiting, so the mending may clear the list.
       running = true;
       t.updates().Add(t.marker, 0);  // during a pass: waits to join
       running = false;
       return Broken{"update list: components waiting to join after a pass that has ended: 1",
                     [&t] { Private<Pending>(t.updates()).clear(); }};
     }},
};
INSTANTIATE_TEST_SUITE_P(HookLists, EngineValidateBreak, ::testing::ValuesIn(kHookListCases),
                         [](const auto& info) { return info.param.name; });

constexpr std::string_view kFrameChain = "dispatcher: frame chain of orders 0 and above";

const BreakCase kDispatcherCases[] = {
    {"ChainLoops",
     [](EngineValidateTest& t) {
       // The second group, order 9, is linked back to the first, order 5, so the walk meets group
       // 0 again as group 2. The groups own each other through shared pointers, so the mending
       // must cut the link or the ring would keep itself alive.
       OrderGroup& last = *t.frameHead().next;
       last.next = t.dispatcher().chains[0][1];
       return Broken{
           std::string(kFrameChain) + ": group 2 (order 5) is group 0 again: the chain loops",
           [&last] { last.next = nullptr; }};
     }},
    {"GroupBothChainedAndFree",
     [](EngineValidateTest& t) {
       auto& state = t.dispatcher();
       // The free count is also the index of the first unused place in the free list. The mending
       // lowers the count and empties that place, since a group left beyond the count is a finding
       // of its own.
       const std::int32_t entry = state.freeCount;
       state.freeList[static_cast<std::size_t>(entry)] = state.chains[0][1];
       ++state.freeCount;
       return Broken{std::string(kFrameChain) + ": group 0 (order 5) is also free list entry " +
                         Text(static_cast<std::size_t>(entry)),
                     [&state] {
                       --state.freeCount;
                       state.freeList[static_cast<std::size_t>(state.freeCount)] = nullptr;
                     }};
     }},
    {"FreeCountPastTheGroups",
     [](EngineValidateTest& t) {
       auto& state = t.dispatcher();
       const std::int32_t entry = state.freeCount;
       // Raises the count without adding a group: with a count of 0 before, entry 0 is empty while
       // the count says 1.
       ++state.freeCount;
       return Broken{"dispatcher: free list entry " + Text(static_cast<std::size_t>(entry)) +
                         " is empty, but the free count is " +
                         Text(static_cast<std::size_t>(entry + 1)),
                     [&state] { --state.freeCount; }};
     }},
    {"FreeGroupBeyondTheCount",
     [](EngineValidateTest& t) {
       auto& state = t.dispatcher();
       auto& slot = state.freeList[static_cast<std::size_t>(state.freeCount)];
       // The reverse of the case before: a group is stored but the count is not raised. The
       // entry's index and the count are therefore the same number in the text.
       slot = std::make_shared<OrderGroup>();
       return Broken{"dispatcher: free list entry " +
                         Text(static_cast<std::size_t>(state.freeCount)) +
                         " holds a group beyond the free count " +
                         Text(static_cast<std::size_t>(state.freeCount)),
                     [&slot] { slot = nullptr; }};
     }},
    {"FreeCountOutOfRange",
     [](EngineValidateTest& t) {
       auto& state = t.dispatcher();
       const std::int32_t kept = state.freeCount;
       state.freeCount = -1;
       return Broken{"dispatcher: the free count -1 is outside 0..8",
                     [&state, kept] { state.freeCount = kept; }};
     }},
    {"OrdersOutOfOrder",
     [](EngineValidateTest& t) {
       OrderGroup& head = t.frameHead();
       // Swaps the order numbers and leaves the links alone, so the chain reads 9, 5 and its group
       // 1 is the one out of order. Swapping again restores it.
       std::swap(head.order, head.next->order);
       return Broken{std::string(kFrameChain) + ": group 1 (order 5) follows order 9",
                     [&head] { std::swap(head.order, head.next->order); }};
     }},
    {"GroupOfTheOtherSign",
     [](EngineValidateTest& t) {
       OrderGroup& negative = *t.dispatcher().chains[0][0];
       // The group stays in the negative chain with an order above zero. The mending writes -3
       // back, which must match the order registered in the fixture's constructor.
       negative.order = 4;
       return Broken{
           "dispatcher: frame chain of negative orders: group 0 (order 4) has the other sign",
           [&negative] { negative.order = -3; }};
     }},
    {"CallbackNamesAGoneComponent",
     [](EngineValidateTest& t) {
       ObjectId& id = Private<CallbackId>(t.frameHead().callbacks[0]);
       const ObjectId kept = id;
       // The callback at order 5 is ticker's, and a default id leads to no component, which looks
       // the same as one that has been destroyed.
       id = ObjectId{};
       return Broken{std::string(kFrameChain) +
                         ": group 0 (order 5) callback 0 names a component that has gone",
                     [&id, kept] { id = kept; }};
     }},
    {"HostHookUnset",
     [](EngineValidateTest&) {
       std::function<void()>& hook = OrderedUpdate::postHost().OnUpdate;
       // A std::function that was moved from is left in an unspecified state, so the hook is also
       // set to null. The mending holds its own copy of the old hook, because this local is gone
       // by then.
       auto kept = std::move(hook);
       hook = nullptr;
       return Broken{
           std::string(kFrameChain) + " has groups, but its host's hook is unset: they never run",
           [&hook, kept] { hook = kept; }};
     }},
    {"PassStillRunning",
     [](EngineValidateTest& t) {
       int& depth = t.dispatcher().runDepth;
       // No pass is under way here, so a depth above 0 looks like a pass that did not end.
       depth = 1;
       return Broken{"dispatcher: a pass is still running (depth 1)", [&depth] { depth = 0; }};
     }},
};
INSTANTIATE_TEST_SUITE_P(Dispatcher, EngineValidateBreak, ::testing::ValuesIn(kDispatcherCases),
                         [](const auto& info) { return info.param.name; });

// Adds `object` to the pool's list behind its back.
Broken AddedToPool(EngineValidateTest& t, GameObject& object, const std::string& what) {
  // Goes to the end of the pool's list, so the last index names it and the mending can pop it. The
  // path is asked of the object, so the same text serves scene and template objects.
  t.pool.pooledObjectList.emplace_back(object);
  return Broken{"pool on 'Pool': entry " + Text(t.pool.pooledObjectList.size() - 1) + " '" +
                    object.path() + "' " + what,
                [&t] { t.pool.pooledObjectList.pop_back(); }};
}

const BreakCase kPoolCases[] = {
    {"EntryRepeated",
     [](EngineValidateTest& t) {
       // Entry 0 is a crate the pool made itself, so nothing is wrong with the object, only with
       // its being listed again.
       return AddedToPool(t, *t.pool.pooledObjectList[0], "repeats entry 0");
     }},
    {"EntryIsTheTemplate",
     [](EngineValidateTest& t) { return AddedToPool(t, t.crate, "is its template object"); }},
    {"EntryBelongsToATemplate",
     [](EngineValidateTest& t) {
       // The barrel is the root of a template that this pool does not use, so it is reported as a
       // template's object in general and not as the pool's own template, as the crate is.
       return AddedToPool(t, t.barrel, "belongs to a template, not to the scene");
     }},
};
INSTANTIATE_TEST_SUITE_P(Pool, EngineValidateBreak, ::testing::ValuesIn(kPoolCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts::testing

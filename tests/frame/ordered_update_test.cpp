/*
 * Checks the scheduler that runs callbacks by order number in the frame, fixed and late steps.
 * Each step kind has two chains of groups, one for negative orders called by the pre host and one
 * for 0 and above called by the post host, and a group holds the callbacks that share an order.
 * The tests register callbacks bound to labelled spies, read the chains through Head(), step the
 * engine and compare the journal. Tables cover placing, removal, the reuse of emptied groups,
 * changes made while a pass runs, and callbacks whose target is gone.
 */
#include "frame/ordered_update.h"

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/event_spy.h"
#include "platform/scene_template.h"
#include "support/engine_test.h"

namespace ts {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using testing::EventSpy;
using ::testing::IsEmpty;
using testing::Journal;
using ::testing::Matcher;
using StepKind = OrderedUpdate::StepKind;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// One group of a chain: its order and the labels of its callbacks, earliest first.
using Group = std::pair<std::int32_t, std::vector<std::string>>;
using Chain = std::vector<Group>;

// A host field with the hook that calls it.
struct HostSlot {
  StepKind kind;
  // A pointer to a member, so one slot serves both the pre and the post host; HostFor chooses
  // which one.
  std::function<void()> OrderedUpdateHost::*field;
  void (OrderedUpdateHost::*hook)();
};
const HostSlot kHostSlots[] = {
    {StepKind::kFrame, &OrderedUpdateHost::OnUpdate, &OrderedUpdateHost::Update},
    {StepKind::kFixed, &OrderedUpdateHost::OnFixedUpdate, &OrderedUpdateHost::FixedUpdate},
    {StepKind::kLate, &OrderedUpdateHost::OnLateUpdate, &OrderedUpdateHost::LateUpdate},
};

// The sign of an order picks the host, and 0 belongs to the post host.
OrderedUpdateHost& HostFor(bool negative) {
  if (negative) return OrderedUpdate::preHost();
  return OrderedUpdate::postHost();
}

// The checks go from least to most that may be asked of the handle: an unset or expired one is
// answered before its target is looked at. A null target on a live handle means a plain function.
std::string LabelOf(const UpdateCallback& callback) {
  if (!callback.isSet()) return "<unset>";
  if (callback.expired()) return "<gone>";
  if (const auto* spy = dynamic_cast<const EventSpy*>(callback.target())) return spy->label;
  return callback.target() == nullptr ? "<function>" : callback.target()->name();
}

// The negative chain of a step kind followed by its chain of orders 0 and above.
Chain ChainOf(StepKind kind) {
  // Walking the negative chain first puts all groups in rising order. A group without callbacks
  // still appears, with an empty list, so a test can tell an empty group from one that was
  // unlinked.
  Chain chain;
  for (const bool negative : {true, false}) {
    for (const OrderGroup* group = OrderedUpdate::Head(kind, negative); group != nullptr;
         group = group->next.get()) {
      Group& described = chain.emplace_back(group->order, std::vector<std::string>{});
      for (const UpdateCallback& callback : group->callbacks) {
        described.second.push_back(LabelOf(callback));
      }
    }
  }
  return chain;
}

// Returns the addresses of the groups so that reuse can be checked by identity. The pointers own
// nothing, and after an unregistration they are good only for comparing.
std::vector<const OrderGroup*> GroupsOf(StepKind kind, bool negative) {
  std::vector<const OrderGroup*> groups;
  for (const OrderGroup* group = OrderedUpdate::Head(kind, negative); group != nullptr;
       group = group->next.get()) {
    groups.push_back(group);
  }
  return groups;
}

struct Registration {
  const char* label;
  std::int32_t order;
};

// A per-frame registration or unregistration.
struct Op {
  enum Kind { kAdd, kRemove } kind;
  const char* label;
  std::int32_t order;
};
Op Add(const char* label, std::int32_t order) {
  return {Op::kAdd, label, order};
}
Op Remove(const char* label, std::int32_t order) {
  return {Op::kRemove, label, order};
}

class OrderedUpdateTest : public testing::EngineTest {
 protected:
  // Each call makes a separate handle, and unregistering finds the entry because handles to the
  // same spy and method are equal.
  UpdateCallback Tick(const std::string& label) {
    return UpdateCallback::Bind(spies[label], &EventSpy::Tick);
  }
  void Apply(const Op& op) {
    if (op.kind == Op::kAdd) {
      OrderedUpdate::Register(Tick(op.label), op.order);
    } else {
      OrderedUpdate::Unregister(Tick(op.label), op.order);
    }
  }
  // One engine step; what the callbacks wrote during it.
  Journal StepOnce() {
    // Cleared first, so the result holds this step only and not what direct hook calls or earlier
    // steps wrote.
    journal.clear();
    Step();
    return journal;
  }
  // Keeps 8 emptied groups in the free list, without touching the per-frame chains.
  void FillFreeList() {
    // All eight groups must exist before the first is emptied. Registering and unregistering in a
    // single loop would reuse one group each time and leave the free count at 1.
    for (std::int32_t order = 100; order < 108; ++order) {
      OrderedUpdate::RegisterLate(Tick("filler"), order);
    }
    for (std::int32_t order = 100; order < 108; ++order) {
      OrderedUpdate::UnregisterLate(Tick("filler"), order);
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(OrderedUpdate::freeCount(), OrderedUpdate::kFreeListCapacity);
  }
  // Each host field is set exactly while its chain has a group.
  static void ExpectHostFieldsFollowChains() {
    // Covers all six pairs of host and step kind, so a field left set after its chain emptied is
    // caught as well as one that was not set.
    for (const HostSlot& slot : kHostSlots) {
      for (const bool negative : {true, false}) {
        EXPECT_EQ(static_cast<bool>(HostFor(negative).*slot.field),
                  OrderedUpdate::Head(slot.kind, negative) != nullptr)
            << "step kind " << static_cast<int>(slot.kind)
            << (negative ? ", negative chain" : ", chain of 0 and above");
      }
    }
  }

  Journal journal;
  testing::SpyRoster spies{*engine, journal};
};

// ---------------------------------------------------------------- host object

TEST_F(OrderedUpdateTest, HostObjectIsMadeOnFirstUseAndSurvivesSceneLoads) {
  // An ordinary object that the scene load must remove; its absence later proves that the load
  // took place.
  engine->CreateGameObject("Previous level");
  EXPECT_EQ(engine->Find("OrderedUpdate"), nullptr);

  // A subscription point counts as first use, so no separate set-up call is needed to get the host
  // object.
  OrderedUpdate::Frame.Subscribe(Tick("A"));
  GameObject* host = engine->Find("OrderedUpdate");
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->GetComponent<OrderedUpdatePreCallback>(), &OrderedUpdate::preHost());
  EXPECT_EQ(host->GetComponent<OrderedUpdatePostCallback>(), &OrderedUpdate::postHost());

  OrderedUpdate::RegisterFixed(Tick("B"), -4);
  OrderedUpdate::RegisterLate(Tick("C"), 9);
  // The spies live on ordinary scene objects, and their callbacks would expire with the old scene
  // if they were not kept.
  for (const char* label : {"A", "B", "C"}) engine->DontDestroyOnLoad(spies[label].gameObject());
  Template scene(*engine, "next level");
  scene.CreateRoot("Stage");
  engine->LoadScene(scene);
  // B runs in the fixed step, A in the frame and C in the late step. Orders count only within a
  // step kind, so 9 and -4 are never compared.
  EXPECT_EQ(StepOnce(), (Journal{"B", "A", "C"}));

  ASSERT_EQ(engine->Find("Previous level"), nullptr) << "the scene load did not happen";
  EXPECT_EQ(engine->Find("OrderedUpdate"), host);
  int hosts = 0;
  for (const GameObject* root : engine->roots()) hosts += root->name() == "OrderedUpdate";
  EXPECT_EQ(hosts, 1);
  EXPECT_EQ(StepOnce(), (Journal{"B", "A", "C"}));
  ExpectNoErrors();
}

// ---------------------------------------------------------------- the six chains

struct ChainCase {
  const char* name;
  StepKind kind;
  std::int32_t order;
  void (*reg)(UpdateCallback, std::int32_t);
  void (*unreg)(UpdateCallback, std::int32_t);
};
void PrintTo(const ChainCase& c, std::ostream* out) {
  *out << c.name;
}

// One order from each side of zero for each step kind. 0 itself stands for the upper chain and
// kMin for the far end of the negative one.
const ChainCase kChainCases[] = {
    {"FrameNegative", StepKind::kFrame, -1, &OrderedUpdate::Register, &OrderedUpdate::Unregister},
    {"FrameZeroAndAbove", StepKind::kFrame, 5, &OrderedUpdate::Register,
     &OrderedUpdate::Unregister},
    {"FixedNegative", StepKind::kFixed, -30, &OrderedUpdate::RegisterFixed,
     &OrderedUpdate::UnregisterFixed},
    {"FixedZeroAndAbove", StepKind::kFixed, 0, &OrderedUpdate::RegisterFixed,
     &OrderedUpdate::UnregisterFixed},
    {"LateNegative", StepKind::kLate, kMin, &OrderedUpdate::RegisterLate,
     &OrderedUpdate::UnregisterLate},
    {"LateZeroAndAbove", StepKind::kLate, 12, &OrderedUpdate::RegisterLate,
     &OrderedUpdate::UnregisterLate},
};

class OrderedUpdateChain : public OrderedUpdateTest,
                           public ::testing::WithParamInterface<ChainCase> {};

TEST_P(OrderedUpdateChain, FirstRegistrationArmsOnlyItsHostHookAndLastRemovalDisarmsIt) {
  const ChainCase& c = GetParam();
  const bool negative = c.order < 0;
  // Checked before anything is registered too: no chain has a group, so no host field may be set.
  ExpectHostFieldsFollowChains();

  c.reg(Tick("A"), c.order);
  EXPECT_THAT(ChainOf(c.kind), ElementsAre(Group{c.order, {"A"}}));
  ExpectHostFieldsFollowChains();
  // Calls the six hooks directly, without the engine, so a callback put on the wrong host or step
  // kind shows up at once. The five hooks that do not own the callback must return quietly with
  // their field unset.
  for (const bool hostNegative : {true, false}) {
    for (const HostSlot& slot : kHostSlots) {
      journal.clear();
      (HostFor(hostNegative).*slot.hook)();
      const bool owner = hostNegative == negative && slot.kind == c.kind;
      EXPECT_EQ(journal, owner ? Journal{"A"} : Journal{})
          << (hostNegative ? "pre" : "post") << " host, step kind " << static_cast<int>(slot.kind);
    }
  }

  c.unreg(Tick("A"), c.order);
  EXPECT_THAT(ChainOf(c.kind), IsEmpty());
  // The emptied group is not destroyed but kept in the free list.
  EXPECT_EQ(OrderedUpdate::freeCount(), 1);
  ExpectHostFieldsFollowChains();
}

INSTANTIATE_TEST_SUITE_P(StepKinds, OrderedUpdateChain, ::testing::ValuesIn(kChainCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrderedUpdateTest, EngineStepsRunEachChainNegativeOrdersFirst) {
  for (const ChainCase& c : kChainCases) c.reg(Tick(c.name), c.order);
  journal.clear();
  // A frame as long as two fixed steps makes the fixed chains run twice, both of them within each
  // fixed step, before the frame and late chains run once. LateNegative has the lowest order of
  // all and still comes after every frame callback, since the step kind decides first.
  Step(1, 2 * kDelta);  // two fixed steps, one frame
  EXPECT_EQ(journal,
            (Journal{"FixedNegative", "FixedZeroAndAbove", "FixedNegative", "FixedZeroAndAbove",
                     "FrameNegative", "FrameZeroAndAbove", "LateNegative", "LateZeroAndAbove"}));
  ExpectNoErrors();
}

// ---------------------------------------------------------------- subscription points

struct PointCase {
  const char* name;
  // A pointer to the shared point itself, so the test goes through the same object that other code
  // subscribes to.
  const OrderedUpdate::SubscriptionPoint* point;
  StepKind kind;
  std::int32_t order;
};
void PrintTo(const PointCase& c, std::ostream* out) {
  *out << c.name;
}

const PointCase kPointCases[] = {
    {"EarlyFrame", &OrderedUpdate::EarlyFrame, StepKind::kFrame, -2000},
    {"Frame", &OrderedUpdate::Frame, StepKind::kFrame, 0},
    {"FixedStep", &OrderedUpdate::FixedStep, StepKind::kFixed, 0},
    {"LateFrame", &OrderedUpdate::LateFrame, StepKind::kLate, 0},
};

class OrderedUpdatePoint : public OrderedUpdateTest,
                           public ::testing::WithParamInterface<PointCase> {};

TEST_P(OrderedUpdatePoint, SubscribesAtItsStepKindAndOrder) {
  const PointCase& c = GetParam();
  c.point->Subscribe(Tick("A"));
  for (const HostSlot& slot : kHostSlots) {
    // Compares whole chains for all three step kinds, so a callback that also landed in another
    // one fails the test.
    EXPECT_EQ(ChainOf(slot.kind), (slot.kind == c.kind ? Chain{{c.order, {"A"}}} : Chain{}))
        << "step kind " << static_cast<int>(slot.kind);
  }
  EXPECT_EQ(StepOnce(), Journal{"A"});

  c.point->Unsubscribe(Tick("A"));
  EXPECT_THAT(ChainOf(c.kind), IsEmpty());
  ExpectHostFieldsFollowChains();
}

INSTANTIATE_TEST_SUITE_P(Points, OrderedUpdatePoint, ::testing::ValuesIn(kPointCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- order

struct OrderCase {
  const char* name;
  std::vector<Registration> registrations;
  Chain chain;
  Journal runs;
};
void PrintTo(const OrderCase& c, std::ostream* out) {
  *out << c.name;
}

// In the first case 10 comes first, 5 goes before it, 7 between them, the second 7 joins the
// existing group and 12 goes to the end. Group 7 then holds C, D and runs D before C.
// ExtremeOrders puts the two ends of the 32-bit range beside -1 and 0, where comparing orders by
// subtraction would overflow.
const OrderCase kOrderCases[] = {
    {"InsertedInOrderAndAppendedToExistingGroup",
     {{"A", 10}, {"B", 5}, {"C", 7}, {"D", 7}, {"E", 12}},
     {{5, {"B"}}, {7, {"C", "D"}}, {10, {"A"}}, {12, {"E"}}},
     {"B", "D", "C", "A", "E"}},
    {"LatestRegisteredRunsFirstWithinGroup",
     {{"A", 0}, {"B", 0}, {"C", 0}},
     {{0, {"A", "B", "C"}}},
     {"C", "B", "A"}},
    {"NegativeOrdersBeforeZeroAndAbove",
     {{"A", 3}, {"B", -1}, {"C", 0}, {"D", -2000}},
     {{-2000, {"D"}}, {-1, {"B"}}, {0, {"C"}}, {3, {"A"}}},
     {"D", "B", "C", "A"}},
    {"ExtremeOrders",
     {{"A", kMax}, {"B", kMin}, {"C", -1}, {"D", 0}, {"E", kMax}},
     {{kMin, {"B"}}, {-1, {"C"}}, {0, {"D"}}, {kMax, {"A", "E"}}},
     {"B", "C", "D", "E", "A"}},
};

class OrderedUpdateOrder : public OrderedUpdateTest,
                           public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderedUpdateOrder, RunsLowestOrderFirstAndLatestRegistrationFirst) {
  for (const Registration& r : GetParam().registrations) {
    OrderedUpdate::Register(Tick(r.label), r.order);
  }
  EXPECT_EQ(ChainOf(StepKind::kFrame), GetParam().chain);
  EXPECT_EQ(StepOnce(), GetParam().runs);
  // The second step must match the first, as running a pass does not change the chain.
  EXPECT_EQ(StepOnce(), GetParam().runs);
  ExpectHostFieldsFollowChains();
}

INSTANTIATE_TEST_SUITE_P(Cases, OrderedUpdateOrder, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- unregistering

struct RemovalCase {
  const char* name;
  std::vector<Op> ops;
  Chain chain;
  // Groups left in the free list after all operations: an emptied group adds one, and a new order
  // takes one back.
  std::int32_t freeCount;
  Journal runs;
};
void PrintTo(const RemovalCase& c, std::ostream* out) {
  *out << c.name;
}

// The first case misses on every side: 6 is past the last group, 4 falls between 1 and 5, 0 is
// before the first and -5 belongs to the other chain, which is empty. Removal takes the earliest
// equal entry: A, B, A becomes B, A and runs as A, B. In the last case the free count is 0 because
// B at order 4 took back the group that A had emptied.
const RemovalCase kRemovalCases[] = {
    {"OtherOrderRemovesNothing",
     {Add("B", 1), Add("A", 5), Remove("A", 6), Remove("A", 4), Remove("A", 0), Remove("A", -5)},
     {{1, {"B"}}, {5, {"A"}}},
     0,
     {"B", "A"}},
    {"OtherCallbackAtTheOrderRemovesNothing",
     {Add("A", 5), Remove("B", 5)},
     {{5, {"A"}}},
     0,
     {"A"}},
    {"TwiceRegisteredRunsTwice", {Add("A", 0), Add("A", 0)}, {{0, {"A", "A"}}}, 0, {"A", "A"}},
    {"OneRemovalTakesOneOfTwoEntries",
     {Add("A", 0), Add("A", 0), Remove("A", 0)},
     {{0, {"A"}}},
     0,
     {"A"}},
    {"RemovesTheEarliestEqualEntry",
     {Add("A", 0), Add("B", 0), Add("A", 0), Remove("A", 0)},
     {{0, {"B", "A"}}},
     0,
     {"A", "B"}},
    {"RemovingOneOfAGroupKeepsTheGroup",
     {Add("A", 0), Add("B", 0), Add("C", 0), Remove("B", 0)},
     {{0, {"A", "C"}}},
     0,
     {"C", "A"}},
    {"EmptiedHeadGroupLeavesTheChain",
     {Add("A", 1), Add("B", 2), Add("C", 3), Remove("A", 1)},
     {{2, {"B"}}, {3, {"C"}}},
     1,
     {"B", "C"}},
    {"EmptiedMiddleGroupIsUnlinked",
     {Add("A", 1), Add("B", 2), Add("C", 3), Remove("B", 2)},
     {{1, {"A"}}, {3, {"C"}}},
     1,
     {"A", "C"}},
    {"EmptiedTailGroupIsUnlinked",
     {Add("A", 1), Add("B", 2), Add("C", 3), Remove("C", 3)},
     {{1, {"A"}}, {2, {"B"}}},
     1,
     {"A", "B"}},
    {"EmptiedNegativeChainLeavesZeroAndAbove",
     {Add("A", -3), Add("B", 0), Remove("A", -3)},
     {{0, {"B"}}},
     1,
     {"B"}},
    {"RegisteringAfterEmptyingArmsTheChainAgain",
     {Add("A", 0), Remove("A", 0), Add("B", 4)},
     {{4, {"B"}}},
     0,
     {"B"}},
};

class OrderedUpdateRemoval : public OrderedUpdateTest,
                             public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(OrderedUpdateRemoval, LeavesTheExpectedChain) {
  for (const Op& op : GetParam().ops) Apply(op);
  // The chain and the free count are read before the step, so they show what the operations did by
  // themselves.
  EXPECT_EQ(ChainOf(StepKind::kFrame), GetParam().chain);
  EXPECT_EQ(OrderedUpdate::freeCount(), GetParam().freeCount);
  ExpectHostFieldsFollowChains();
  EXPECT_EQ(StepOnce(), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrderedUpdateRemoval, ::testing::ValuesIn(kRemovalCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrderedUpdateTest, FreeListKeepsEightEmptiedGroupsForReuse) {
  for (std::int32_t order = 0; order < 9; ++order) {
    // Nine different orders make nine groups, one more than the free list can hold.
    OrderedUpdate::Register(Tick("S" + std::to_string(order)), order);
  }
  const std::vector<const OrderGroup*> made = GroupsOf(StepKind::kFrame, false);
  ASSERT_EQ(made.size(), 9u);

  for (std::int32_t order = 0; order < 9; ++order) {
    OrderedUpdate::Unregister(Tick("S" + std::to_string(order)), order);
    // Counts 1 to 8 while orders 0 to 7 are emptied, and stays at 8 when order 8 is, because that
    // group is dropped.
    EXPECT_EQ(OrderedUpdate::freeCount(), std::min(order + 1, OrderedUpdate::kFreeListCapacity));
  }

  // The kept groups come back last-kept first, each with a list of its own;
  // the dropped ninth does not come back.
  for (std::int32_t order = 20; order < 29; ++order) {
    // Rising orders append each group at the end, so a position in the chain tells when its group
    // was handed out.
    OrderedUpdate::Register(Tick("T" + std::to_string(order)), order);
  }
  EXPECT_EQ(OrderedUpdate::freeCount(), 0);
  const std::vector<const OrderGroup*> reused = GroupsOf(StepKind::kFrame, false);
  ASSERT_EQ(reused.size(), 9u);
  // Group 0 kept last comes out first: order 20 gets made[7] and order 27 gets made[0].
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(reused[i], made[7 - i]) << "group " << i;
  // The ninth group is compared only with the eight that were kept. The address of the dropped one
  // proves nothing, since a new group may be given the same memory.
  for (std::size_t i = 0; i < 8; ++i) EXPECT_NE(reused[8], made[i]);
  // A callback left over from a group's earlier use would make its list longer than one.
  for (const OrderGroup* group : reused) EXPECT_EQ(group->callbacks.size(), 1u);
  EXPECT_EQ(StepOnce().size(), 9u);
  ExpectNoErrors();
}

// ---------------------------------------------------------------- changes during a pass

struct PassChangeCase {
  const char* name;
  std::vector<Registration> registrations;
  // Fills the free list beforehand, so that a group emptied during the pass is dropped instead of
  // kept, which changes how the pass continues.
  bool fillFreeList;
  const char* actor;
  std::vector<Op> actions;  // done by the actor the first time it runs
  // A matcher instead of a list because one case leaves the exact run open. When D removes the
  // three entries before it, its own index changes, and the pass may call D once or more, but
  // nothing else.
  Matcher<const Journal&> firstStep;
  Journal secondStep;
};
void PrintTo(const PassChangeCase& c, std::ostream* out) {
  *out << c.name;
}

// What happens after the running group is emptied depends on the free list. With A, B, C at 0, 1,
// 2 and B removing itself, the pass ends after B if the group is kept, but goes on to C if the
// list is full. The negative chain is a pass of its own, so ending it does not stop order 0.
// Removing A and adding it again brings the group back to the head of the chain, so B still runs
// and A does not run twice.
const PassChangeCase kPassChangeCases[] = {
    {"SelfRemovalStillRunsEarlierRegistrationsOfItsGroup",
     {{"A", 0}, {"B", 0}, {"C", 0}},
     false,
     "B",
     {Remove("B", 0)},
     ElementsAre("C", "B", "A"),
     {"C", "A"}},
    {"SelfRemovalEmptyingHeadGroupEndsThePass",
     {{"A", 0}, {"B", 1}},
     false,
     "A",
     {Remove("A", 0)},
     ElementsAre("A"),
     {"B"}},
    {"SelfRemovalEmptyingMiddleGroupEndsThePass",
     {{"A", 0}, {"B", 1}, {"C", 2}},
     false,
     "B",
     {Remove("B", 1)},
     ElementsAre("A", "B"),
     {"A", "C"}},
    {"SelfRemovalEmptyingDroppedGroupLetsThePassGoOn",
     {{"A", 0}, {"B", 1}, {"C", 2}},
     true,
     "B",
     {Remove("B", 1)},
     ElementsAre("A", "B", "C"),
     {"A", "C"}},
    {"SelfRemovalEmptyingTheNegativeChain",
     {{"A", -1}, {"B", 0}},
     false,
     "A",
     {Remove("A", -1)},
     ElementsAre("A", "B"),
     {"B"}},
    {"SelfRemovalThenRegistrationReusesItsGroup",
     {{"A", 0}, {"B", 1}},
     false,
     "A",
     {Remove("A", 0), Add("A", 0)},
     ElementsAre("A", "B"),
     {"A", "B"}},
    {"RemovingALaterGroupSkipsIt",
     {{"A", 0}, {"B", 1}, {"C", 2}},
     false,
     "A",
     {Remove("B", 1)},
     ElementsAre("A", "C"),
     {"A", "C"}},
    {"RemovingAnEarlierGroupLetsThePassGoOn",
     {{"A", 0}, {"B", 1}, {"C", 2}},
     false,
     "C",
     {Remove("A", 0)},
     ElementsAre("A", "B", "C"),
     {"B", "C"}},
    {"RemovingSeveralEntriesOfTheRunningGroup",
     {{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}},
     false,
     "D",
     {Remove("A", 0), Remove("B", 0), Remove("C", 0)},
     AllOf(Contains("D"), Each("D")),
     {"D"}},
    {"RemovingItselfAndAnEntryThatAlreadyRan",
     {{"A", 0}, {"B", 0}, {"C", 0}},
     false,
     "B",
     {Remove("C", 0), Remove("B", 0)},
     ElementsAre("C", "B", "A"),
     {"A"}},
    {"ClearingItsWholeGroupEndsThePass",
     {{"A", 0}, {"B", 0}, {"C", 0}, {"D", 1}},
     false,
     "C",
     {Remove("A", 0), Remove("B", 0), Remove("C", 0)},
     ElementsAre("C"),
     {"D"}},
    {"RegisteringIntoTheRunningGroupWaitsForTheNextStep",
     {{"A", 0}},
     false,
     "A",
     {Add("B", 0), Add("C", 0)},
     ElementsAre("A"),
     {"C", "B", "A"}},
    {"RegisteringALaterGroupJoinsThePass",
     {{"A", 0}},
     false,
     "A",
     {Add("B", 5)},
     ElementsAre("A", "B"),
     {"A", "B"}},
    {"RegisteringAnEarlierGroupWaitsForTheNextStep",
     {{"A", 5}},
     false,
     "A",
     {Add("B", 0)},
     ElementsAre("A"),
     {"B", "A"}},
};

class OrderedUpdatePassChange : public OrderedUpdateTest,
                                public ::testing::WithParamInterface<PassChangeCase> {};

// Within a group the pass goes from the latest entry to the earliest, so entries added to the
// running group lie behind it and wait for the next step. Between groups it goes towards higher
// orders: a new group at 5 still joins a pass standing at 0, while one at 0 is too late for a pass
// standing at 5.
TEST_P(OrderedUpdatePassChange, TakesEffectAsExpected) {
  const PassChangeCase& c = GetParam();
  for (const Registration& r : c.registrations) OrderedUpdate::Register(Tick(r.label), r.order);
  // Looking a label up creates its spy and scene object if missing. Without this, Apply would
  // create them in the middle of the engine step.
  for (const Op& op : c.actions) spies[op.label];  // made before the pass
  // Comes after the registrations, which would otherwise take groups out of the free list and
  // leave it short of full.
  if (c.fillFreeList) FillFreeList();
  spies[c.actor].then = [this, &c](EventSpy& actor) {
    // Clears itself first so that the changes are made once; in the second step the actor only
    // writes its label. Record runs a copy of the action, so this does not destroy the code being
    // run.
    actor.then = nullptr;
    for (const Op& op : c.actions) Apply(op);
  };

  EXPECT_THAT(StepOnce(), c.firstStep);
  // The second step shows the settled chain, including changes that the first pass had already
  // gone by.
  EXPECT_EQ(StepOnce(), c.secondStep);
  ExpectHostFieldsFollowChains();
  ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Cases, OrderedUpdatePassChange, ::testing::ValuesIn(kPassChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- dead callbacks

enum class Death { kUnset, kComponentDestroyed, kObjectDestroyed };
struct DeadCase {
  const char* name;
  Death death;
};
void PrintTo(const DeadCase& c, std::ostream* out) {
  *out << c.name;
}

class OrderedUpdateDeadCallback : public OrderedUpdateTest,
                                  public ::testing::WithParamInterface<DeadCase> {
 protected:
  // For the unset kind the label is not used and no spy is made; the entry is empty from the
  // start.
  UpdateCallback Dead(const std::string& label) {
    return GetParam().death == Death::kUnset ? UpdateCallback{} : Tick(label);
  }
  // Does nothing for the unset kind. Otherwise the entry stays registered and only its target
  // goes, with nobody unregistering it.
  void Kill(const std::string& label) {
    if (GetParam().death == Death::kComponentDestroyed) engine->Destroy(spies[label]);
    if (GetParam().death == Death::kObjectDestroyed) engine->Destroy(spies[label].gameObject());
  }
};

TEST_P(OrderedUpdateDeadCallback, IsDroppedWhileTheOthersRunAndItsGroupStays) {
  // X shares group 0 with A; Y is alone in group 1.
  OrderedUpdate::Register(Dead("X"), 0);
  OrderedUpdate::Register(Tick("A"), 0);
  OrderedUpdate::Register(Dead("Y"), 1);
  OrderedUpdate::Register(Tick("B"), 2);
  Kill("X");
  Kill("Y");

  // X is dropped from a group that still has A, and Y leaves group 1 with nothing, yet the pass
  // goes through that empty group and reaches B.
  EXPECT_EQ(StepOnce(), (Journal{"A", "B"}));
  // Unlike an unregistration, dropping dead entries does not unlink a group that ends up empty:
  // order 1 is still in the chain.
  EXPECT_EQ(ChainOf(StepKind::kFrame), (Chain{{0, {"A"}}, {1, {}}, {2, {"B"}}}));
  ExpectHostFieldsFollowChains();

  // Goes into the empty group that stayed at order 1, so C runs between A and B.
  OrderedUpdate::Register(Tick("C"), 1);
  EXPECT_EQ(StepOnce(), (Journal{"A", "C", "B"}));
  ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Kinds, OrderedUpdateDeadCallback,
                         ::testing::Values(DeadCase{"Unset", Death::kUnset},
                                           DeadCase{"ComponentDestroyed",
                                                    Death::kComponentDestroyed},
                                           DeadCase{"ObjectDestroyed", Death::kObjectDestroyed}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- a client

// Ticks at order 0 while it is enabled, as the player controller does.
class FrameClient final : public Component {
 public:
  Journal* journal = nullptr;
  void OnEnable() override { OrderedUpdate::Frame.Subscribe(Handle()); }
  void OnDisable() override { OrderedUpdate::Frame.Unsubscribe(Handle()); }
  // The handle may already be gone through OnDisable. Unregistering one that is not there changes
  // nothing, so doing it twice does no harm.
  void OnDestroy() override { OrderedUpdate::Frame.Unsubscribe(Handle()); }
  void Tick() { journal->push_back(name()); }

 private:
  // Builds a new handle each time instead of storing one, so leaving depends on handles comparing
  // equal by component and method.
  UpdateCallback Handle() { return UpdateCallback::Bind(*this, &FrameClient::Tick); }
};

TEST_F(OrderedUpdateTest, ClientTicksWhileEnabledWithHandlesMadeSeparately) {
  GameObject& player = engine->CreateGameObject("Player");
  auto& client = player.AddComponent<FrameClient>();
  client.journal = &journal;
  EXPECT_EQ(StepOnce(), Journal{"Player"});

  client.SetEnabled(false);
  // The client was the only callback, so its group is unlinked and the host field is cleared with
  // it.
  EXPECT_THAT(ChainOf(StepKind::kFrame), IsEmpty());
  ExpectHostFieldsFollowChains();
  EXPECT_EQ(StepOnce(), Journal{});

  // Enabling again must subscribe exactly once; a leftover entry would write "Player" twice.
  client.SetEnabled(true);
  EXPECT_EQ(StepOnce(), Journal{"Player"});

  engine->Destroy(player);
  EXPECT_EQ(StepOnce(), Journal{});
  // Accepts both outcomes, no group at all or a group left empty, as long as no callback remains.
  for (const Group& group : ChainOf(StepKind::kFrame)) EXPECT_THAT(group.second, IsEmpty());
  EXPECT_EQ(StepOnce(), Journal{});
  ExpectNoErrors();
}

TEST_F(OrderedUpdateTest, ClientStillEnabledAtShutdownLeavesQuietly) {
  auto& client = engine->CreateGameObject("Player").AddComponent<FrameClient>();
  client.journal = &journal;
  OrderedUpdate::LateFrame.Subscribe(Tick("A"));
  // The second callback is never unsubscribed, so the shutdown below also meets an entry whose
  // owner does not take itself out.
  EXPECT_EQ(StepOnce(), (Journal{"Player", "A"}));

  // The client unsubscribes while the engine is being torn down, when the host object may be gone
  // already, and that must not log an error.
  engine.reset();  // tears down the client and the host object together
  ExpectNoErrors();
}

}  // namespace
}  // namespace ts

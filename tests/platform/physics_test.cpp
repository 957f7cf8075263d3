// Physics ray casts: box and sphere shapes in their object's space, the
// nearest of several hits, the distance limit, which colliders take part, and
// colliders set up by scene files.
#include "platform/physics.h"

#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/collider.h"
#include "platform/platform_components.h"
#include "support/engine_test.h"
#include "support/expect_near.h"

namespace ts {
namespace {

using testing::EngineTest;
using testing::ExpectNear;

// Casts rays into small scenes and compares the distance, point and collider reported with values
// worked out by hand. Most setups lie on the +z axis, so this one ray from the origin serves them
// and a distance reads directly as a z coordinate. Single shapes in different poses come first,
// then several colliders at once with limits and ways of taking one out, and last colliders read
// from JSON. Destroying is deferred to Step, so those tests cast both before and after it.
constexpr Ray kAlongZ{Vec3(0, 0, 0), Vec3(0, 0, 1)};

// --- shapes

enum class Shape { kBox, kSphere };

// The defaults put the shape 10 units ahead of kAlongZ, unturned and unscaled. A row names only
// the members it changes and keeps the rest.
struct Pose {
  Vec3 position{0, 0, 10};
  Vec3 eulerAngles{0.0f};
  Vec3 scale{1.0f};
};

struct ShapeCase {
  std::string label;
  Shape shape;
  Pose pose;
  Vec3 center;
  Vec3 size;  // a sphere's radius is size.x
  Ray ray;
  std::optional<float> distance;  // empty: the ray misses
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
  *out << c.label;
}

// EngineTest is already a fixture, so the parameter comes from WithParamInterface. TestWithParam
// would bring in a second ::testing::Test base.
class ShapeHits : public EngineTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeHits, MeetTheShapeWhereItIsInTheWorld) {
  const ShapeCase& c = GetParam();
  GameObject& object = engine->CreateGameObject("Shape");
  object.transform().SetPosition(c.pose.position);
  object.transform().SetEulerAngles(c.pose.eulerAngles);
  object.transform().SetLocalScale(c.pose.scale);
  if (c.shape == Shape::kBox) {
    auto& box = object.AddComponent<BoxCollider>();
    box.center = c.center;
    box.size = c.size;
  } else {
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.center = c.center;
    sphere.radius = c.size.x;
  }

  RaycastHit hit;
  // A mark that no real hit can produce, so that a miss which wrote to the result is noticed
  // below.
  hit.distance = -1.0f;
  const bool hits = Physics::Raycast(*engine, c.ray, hit, 300.0f);
  // Must be an ASSERT: the lines after the early return read *c.distance, which is allowed only
  // when the row holds a value.
  ASSERT_EQ(hits, c.distance.has_value());
  if (!hits) {
    EXPECT_EQ(hit.collider, nullptr);  // left alone
    EXPECT_EQ(hit.distance, -1.0f);
    return;
  }
  EXPECT_NEAR(hit.distance, *c.distance, 1e-4f);
  // Distances are in world units whatever the length of the direction, hence the normalize.
  // LongDirection has a direction of length 5 and still expects 9.5, not 9.5 / 5 = 1.9.
  ExpectNear(hit.point, c.ray.origin + glm::normalize(c.ray.direction) * *c.distance);
  // Asking for the base type finds the box or the sphere alike, so one check serves both shapes.
  EXPECT_EQ(hit.collider, object.GetComponent<Collider>());
  EXPECT_EQ(hit.transform, &object.transform());
}

constexpr Vec3 kOne(1.0f);
constexpr Vec3 kZero(0.0f);

// The distance is the centre's z less the half extent along the ray: ScaledAlongTheRay gives 10 -
// 0.5 * 4 = 8. In TurnedSlantedFace the corner is at 10 - 0.7071 = 9.2929, and a 45 degree face
// recedes as far as the ray is aside, so 0.6 more gives 9.8929. StretchedThenTurnedFromTheSide
// passes at z 11.5, inside the stretched span of 8 to 12 but outside an unstretched one ending at
// 10.5. A start inside gives 0, and a direction without length hits nothing.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ShapeHits,
    ::testing::Values(
        ShapeCase{"UnitBox", Shape::kBox, {}, kZero, kOne, kAlongZ, 9.5f},
        ShapeCase{
            "ScaledAlongTheRay", Shape::kBox, {.scale = {1, 1, 4}}, kZero, kOne, kAlongZ, 8.0f},
        ShapeCase{"OffCentreAndSized",
                  Shape::kBox,
                  {.scale = {2, 2, 2}},
                  {0, 0, 1},
                  {1, 1, 3},
                  kAlongZ,
                  9.0f},  // spans z 9 to 15
        // Turned 45 degrees, a corner faces the ray, sqrt(0.5) from the centre...
        ShapeCase{"TurnedCornerFirst",
                  Shape::kBox,
                  {.eulerAngles = {0, 45, 0}},
                  kZero,
                  kOne,
                  kAlongZ,
                  9.292893f},
        // ...and a ray 0.6 to the side, which would miss the unturned box, hits a slanted face.
        ShapeCase{"TurnedSlantedFace",
                  Shape::kBox,
                  {.eulerAngles = {0, 45, 0}},
                  kZero,
                  kOne,
                  {{0.6f, 0, 0}, {0, 0, 1}},
                  9.892893f},
        ShapeCase{"StraightBesideTheBox",
                  Shape::kBox,
                  {},
                  kZero,
                  kOne,
                  {{0.6f, 0, 0}, {0, 0, 1}},
                  std::nullopt},
        // Stretched along its own x, then turned so that x lies along the world's z.
        ShapeCase{"StretchedThenTurned",
                  Shape::kBox,
                  {.eulerAngles = {0, 90, 0}, .scale = {4, 1, 1}},
                  kZero,
                  kOne,
                  kAlongZ,
                  8.0f},
        ShapeCase{"StretchedThenTurnedFromTheSide",
                  Shape::kBox,
                  {.eulerAngles = {0, 90, 0}, .scale = {4, 1, 1}},
                  kZero,
                  kOne,
                  {{5, 0, 11.5f}, {-1, 0, 0}},
                  4.5f},
        ShapeCase{"LongDirection", Shape::kBox, {}, kZero, kOne, {{0, 0, 0}, {0, 0, 5}}, 9.5f},
        ShapeCase{"StartingInside", Shape::kBox, {}, kZero, kOne, {{0.2f, 0, 10}, {0, 0, 1}}, 0.0f},
        ShapeCase{"Behind", Shape::kBox, {}, kZero, kOne, {{0, 0, 0}, {0, 0, -1}}, std::nullopt},
        ShapeCase{
            "ZeroDirection", Shape::kBox, {}, kZero, kOne, {{0, 0, 0}, {0, 0, 0}}, std::nullopt}),
    [](const auto& info) { return info.param.label; });

// MirroredScale takes the size of the scale without its sign: 10 - 0.5 * 3 = 8.5. In OffCentre the
// centre (1, 0, 0) is scaled to (2, 0, 0) and turned to (0, 2, 0), where the ray at y 2 meets a
// radius of 2 head on, at 8. Grazing and Beside lie on either side of the radius 0.5: at 0.49 the
// half chord is sqrt(0.25 - 0.2401) = 0.0995, giving 9.9005, while 0.51 misses.
INSTANTIATE_TEST_SUITE_P(
    Spheres, ShapeHits,
    ::testing::Values(
        ShapeCase{"UnitSphere", Shape::kSphere, {}, kZero, {0.5f, 0, 0}, kAlongZ, 9.5f},
        // The largest scale component sets the radius: 0.5 * 3.
        ShapeCase{"ScaledUnevenly",
                  Shape::kSphere,
                  {.scale = {1, 3, 2}},
                  kZero,
                  {0.5f, 0, 0},
                  kAlongZ,
                  8.5f},
        ShapeCase{"MirroredScale",
                  Shape::kSphere,
                  {.scale = {-3, 1, 1}},
                  kZero,
                  {0.5f, 0, 0},
                  kAlongZ,
                  8.5f},
        // The centre is in the object's space: scaled and turned with it.
        ShapeCase{"OffCentre",
                  Shape::kSphere,
                  {.eulerAngles = {0, 0, 90}, .scale = {2, 2, 2}},
                  {1, 0, 0},
                  {1, 0, 0},
                  {{0, 2, 0}, {0, 0, 1}},
                  8.0f},
        ShapeCase{"Grazing",
                  Shape::kSphere,
                  {},
                  kZero,
                  {0.5f, 0, 0},
                  {{0, 0.49f, 0}, {0, 0, 1}},
                  9.900501f},
        ShapeCase{"Beside",
                  Shape::kSphere,
                  {},
                  kZero,
                  {0.5f, 0, 0},
                  {{0, 0.51f, 0}, {0, 0, 1}},
                  std::nullopt},
        ShapeCase{"StartingInside",
                  Shape::kSphere,
                  {},
                  kZero,
                  {0.5f, 0, 0},
                  {{0, 0, 10.3f}, {0, 1, 0}},
                  0.0f},
        ShapeCase{"Behind",
                  Shape::kSphere,
                  {},
                  kZero,
                  {0.5f, 0, 0},
                  {{0, 0, 0}, {0, 0, -1}},
                  std::nullopt}),
    [](const auto& info) { return info.param.label; });

// --- several colliders

class PhysicsTest : public EngineTest {
 protected:
  // Unit boxes on the +z axis, nearest face at z - 0.5.
  BoxCollider& BoxAt(float z, Transform* parent = nullptr) {
    GameObject& object = engine->CreateGameObject("Box " + std::to_string(z), parent);
    object.transform().SetPosition(Vec3(0, 0, z));
    return object.AddComponent<BoxCollider>();
  }
  // The distance of the nearest hit along +z, or empty.
  std::optional<float> CastAlongZ(float maxDistance = 300.0f) {
    RaycastHit hit;
    // The return value decides, not the contents of hit, since a miss leaves hit as it was.
    if (!Physics::Raycast(*engine, kAlongZ, hit, maxDistance)) return std::nullopt;
    return hit.distance;
  }
};

struct LimitCase {
  float maxDistance;
  std::optional<float> distance;
};

void PrintTo(const LimitCase& c, std::ostream* out) {
  *out << "max " << c.maxDistance;
}

class DistanceLimit : public PhysicsTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(DistanceLimit, HitsTheNearestColliderWithinTheLimit) {
  // Made far to near, so that the order of making them does not decide.
  BoxAt(20.0f);
  // The object itself is given no position; only the collider's centre is moved to z 15. Sorting
  // hits by where the objects are, rather than by where the ray meets the shapes, would therefore
  // go wrong here.
  engine->CreateGameObject("Sphere").AddComponent<SphereCollider>().center = Vec3(0, 0, 15);
  BoxAt(5.0f);
  // Compared exactly, which works because 5, 0.5 and 4.5 all have exact float values.
  EXPECT_EQ(CastAlongZ(GetParam().maxDistance), GetParam().distance);
}

// The nearest face is at 5 - 0.5 = 4.5. A limit of exactly 4.5 still hits, so the limit is
// inclusive, and 4.4 falls short. Zero and negative limits find nothing here rather than meaning
// no limit.
INSTANTIATE_TEST_SUITE_P(Limits, DistanceLimit,
                         ::testing::Values(LimitCase{300.0f, 4.5f}, LimitCase{4.5f, 4.5f},
                                           LimitCase{4.4f, std::nullopt},
                                           LimitCase{0.0f, std::nullopt},
                                           LimitCase{-1.0f, std::nullopt}));

// The ways differ in where the change is made: on the collider, on its object or on the object's
// parent. A cast has to respect all three levels, not just the collider's own switch.
enum class TakeOut {
  kDisableCollider,
  kDeactivateObject,
  kDeactivateParent,
  kDestroyObject,
  kDestroyCollider,
  kDestroyParent,
};

struct TakeOutCase {
  std::string label;
  TakeOut how;
  bool undoable;  // re-enabling or re-activating brings it back
};

void PrintTo(const TakeOutCase& c, std::ostream* out) {
  *out << c.label;
}

class IgnoredColliders : public PhysicsTest, public ::testing::WithParamInterface<TakeOutCase> {};

TEST_P(IgnoredColliders, AreSeenThroughAtOnceAndAfterTheFrame) {
  const TakeOutCase& c = GetParam();
  GameObject& parent = engine->CreateGameObject("Parent");
  BoxCollider& nearest = BoxAt(5.0f, &parent.transform());
  BoxAt(10.0f);
  // Shows that the nearer box is in the way to begin with; otherwise the 9.5 expected below would
  // prove nothing about taking it out.
  ASSERT_EQ(CastAlongZ(), 4.5f);

  switch (c.how) {
    case TakeOut::kDisableCollider:
      nearest.SetEnabled(false);
      break;
    case TakeOut::kDeactivateObject:
      nearest.gameObject().SetActive(false);
      break;
    case TakeOut::kDeactivateParent:
      parent.SetActive(false);
      break;
    case TakeOut::kDestroyObject:
      engine->Destroy(nearest.gameObject());
      break;
    case TakeOut::kDestroyCollider:
      engine->Destroy(nearest);
      break;
    case TakeOut::kDestroyParent:
      engine->Destroy(parent);
      break;
  }
  // The farther box at 10 now answers, at 10 - 0.5 = 9.5. No Step has run yet, so a destroyed
  // collider still exists in memory and the cast has to pass over it by itself.
  EXPECT_EQ(CastAlongZ(), 9.5f) << "in the same frame";
  Step();
  // By now the sweep has removed what was destroyed, and the cast must neither miss the remaining
  // box nor meet a leftover of the old one.
  EXPECT_EQ(CastAlongZ(), 9.5f) << "after the frame";

  // Also guards the references: in the destroyed cases the Step has ended the life of the
  // collider, and for some its object or parent, so they must not be touched any more.
  if (c.undoable) {
    // All three switches are turned on whichever one was off. Those already on stay as they are,
    // so one block undoes every undoable case.
    nearest.SetEnabled(true);
    nearest.gameObject().SetActive(true);
    parent.SetActive(true);
    EXPECT_EQ(CastAlongZ(), 4.5f) << "back again";
  }
  ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, IgnoredColliders,
    ::testing::Values(TakeOutCase{"DisabledCollider", TakeOut::kDisableCollider, true},
                      TakeOutCase{"InactiveObject", TakeOut::kDeactivateObject, true},
                      TakeOutCase{"InactiveParent", TakeOut::kDeactivateParent, true},
                      TakeOutCase{"DestroyedObject", TakeOut::kDestroyObject, false},
                      TakeOutCase{"DestroyedCollider", TakeOut::kDestroyCollider, false},
                      TakeOutCase{"DestroyedParent", TakeOut::kDestroyParent, false}),
    [](const auto& info) { return info.param.label; });

TEST_F(PhysicsTest, NothingToHit) {
  EXPECT_EQ(CastAlongZ(), std::nullopt);
  // The box lies on the ray's line but behind its start, so it must not count as a hit at a
  // negative distance.
  BoxAt(-5.0f);
  EXPECT_EQ(CastAlongZ(), std::nullopt);
}

// --- scene files

TEST_F(PhysicsTest, SceneFilesSetUpCollidersThatCountOnceInTheScene) {
  // Has to come before ReadTemplate, because the JSON names its components by type and the
  // registry is where those names are made known.
  RegisterPlatformComponents(engine->registry());
  const auto level = ReadTemplate(*engine, nlohmann::json::parse(R"({
    "name": "Level",
    "children": [
      { "name": "Crate", "position": [0, 0, 10],
        "components": [{ "type": "BoxCollider", "center": [0, 0, -1], "size": [2, 2, 2] }] },
      { "name": "Ball", "position": [0, 0, 3], "tag": "Marker",
        "components": [{ "type": "SphereCollider", "center": [0, 5, 0], "radius": 2 }] }
    ]
  })"),
                                  "level.json");
  // Crate would be hit here if colliders took part from the moment they are made, rather than from
  // when their object is in the scene.
  EXPECT_EQ(CastAlongZ(), std::nullopt) << "templates are not in the scene";

  // Placed at the origin without a turn, so the positions in the JSON are also world positions.
  engine->Instantiate(*level, Vec3(0), kIdentityRotation);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(*engine, kAlongZ, hit));
  // The box's centre is at 10 - 1 = 9 and its half size is 1, so its face is at 8. Ball's object
  // lies on this ray at z 3, but its sphere is centred 5 units above with radius 2 and does not
  // block the way.
  EXPECT_FLOAT_EQ(hit.distance, 8.0f);
  EXPECT_EQ(hit.transform->gameObject().name(), "Crate");
  ASSERT_TRUE(Physics::Raycast(*engine, Ray{Vec3(0, 5, 0), Vec3(0, 0, 1)}, hit));
  // This ray runs at y 5 through the sphere's centre at z 3, and meets it at 3 - 2 = 1.
  EXPECT_FLOAT_EQ(hit.distance, 1.0f);
  EXPECT_TRUE(hit.collider->gameObject().CompareTag("Marker"));
  ExpectNoErrors();
}

}  // namespace
}  // namespace ts

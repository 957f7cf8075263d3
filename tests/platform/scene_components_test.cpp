// The scene components level files use: reading them by name, their defaults,
// mesh names, and how long a particle effect plays.
#include "platform/scene_components.h"

#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/mesh_renderer.h"
#include "platform/outline.h"
#include "platform/particle_effect.h"
#include "platform/timeline_player.h"
#include "support/engine_test.h"

namespace ts {
namespace {

using testing::EngineTest;
using ::testing::HasSubstr;

// Cases print as their names.
template <class Case>
concept NamedCase = requires(const Case& c) {
  c.name;
};
// GoogleTest finds this overload through the namespace of the case type. Without it, a struct with
// no printer is shown as raw bytes in failure messages. The constraint keeps the template from
// claiming types that have no name member.
template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class SceneComponents : public EngineTest {
 protected:
  // The types must be registered before Read is called, because files refer to components by name.
  // The engine is already used here, so the base class has to create it in its own constructor and
  // not later in SetUp.
  SceneComponents() { RegisterSceneComponents(engine->registry()); }

  std::unique_ptr<Template> Read(const std::string& text) {
    return ReadTemplate(*engine, nlohmann::json::parse(text), "scene.json");
  }
};

TEST_F(SceneComponents, FilesSetTheirFieldsAndLeaveTheRestAtDefaults) {
  const auto file = Read(R"({"name": "Set", "components": [
      {"type": "MeshRenderer", "mesh": "torus", "color": [0.2, 0.4, 0.6, 0.5], "castShadows": false},
      {"type": "Outline", "color": [0, 1, 0, 1], "width": 3},
      {"type": "ParticleEffect", "duration": 1.5, "count": 40},
      {"type": "TimelinePlayer", "duration": 7, "playOnAwake": true}],
    "children": [{"name": "Plain", "components": [{"type": "MeshRenderer"}, {"type": "Outline"},
      {"type": "ParticleEffect"}, {"type": "TimelinePlayer"}]}]})");
  // Each value given in the file differs from the default checked further down, so a field the
  // reader skipped could not pass unnoticed.
  const GameObject& set = file->root();
  EXPECT_EQ(set.GetComponent<MeshRenderer>()->mesh, MeshShape::kTorus);
  EXPECT_EQ(set.GetComponent<MeshRenderer>()->color, Vec4(0.2f, 0.4f, 0.6f, 0.5f));
  EXPECT_FALSE(set.GetComponent<MeshRenderer>()->castShadows);
  EXPECT_EQ(set.GetComponent<Outline>()->color, Vec4(0, 1, 0, 1));
  EXPECT_EQ(set.GetComponent<Outline>()->width, 3.0f);
  EXPECT_EQ(set.GetComponent<ParticleEffect>()->duration, 1.5f);
  EXPECT_EQ(set.GetComponent<ParticleEffect>()->count, 40);
  EXPECT_EQ(set.GetComponent<TimelinePlayer>()->duration(), 7.0);
  EXPECT_TRUE(set.GetComponent<TimelinePlayer>()->playOnAwake);

  // These components carry nothing but their type, so what is checked here is the default of each
  // field. Level files that leave a field out depend on these numbers, and changing one changes
  // how those files look or play.
  const GameObject& plain = *file->Find("Plain");
  EXPECT_EQ(plain.GetComponent<MeshRenderer>()->mesh, MeshShape::kBox);
  EXPECT_EQ(plain.GetComponent<MeshRenderer>()->color, Vec4(1.0f));
  EXPECT_TRUE(plain.GetComponent<MeshRenderer>()->castShadows);
  EXPECT_EQ(plain.GetComponent<Outline>()->color, Vec4(1.0f, 0.8f, 0.2f, 1.0f));
  EXPECT_EQ(plain.GetComponent<Outline>()->width, 6.0f);
  EXPECT_EQ(plain.GetComponent<ParticleEffect>()->duration, 0.6f);
  EXPECT_EQ(plain.GetComponent<ParticleEffect>()->count, 24);
  EXPECT_EQ(plain.GetComponent<TimelinePlayer>()->duration(), 0.0);
  EXPECT_FALSE(plain.GetComponent<TimelinePlayer>()->playOnAwake);
}

struct MeshCase {
  // Serves both as the spelling in the file and as the test's name, so it must be unique in the
  // table and limited to characters GoogleTest accepts in names.
  const char* name;
  MeshShape shape;
};

class MeshNames : public SceneComponents, public ::testing::WithParamInterface<MeshCase> {};

TEST_P(MeshNames, ReadAndNameTheShape) {
  const MeshCase& c = GetParam();
  // The pieces join into one JSON text; for "box" the component ends in "mesh": "box"}]}.
  const auto file = Read(std::string(R"({"name": "A", "components": [{"type": "MeshRenderer",
                                          "mesh": ")") +
                         c.name + "\"}]}");
  EXPECT_EQ(file->root().GetComponent<MeshRenderer>()->mesh, c.shape);
  // Checks the way back as well, so the reader and MeshShapeName have to agree on each spelling in
  // the table.
  EXPECT_EQ(MeshShapeName(c.shape), c.name);
}

INSTANTIATE_TEST_SUITE_P(Cases, MeshNames,
                         ::testing::Values(MeshCase{"box", MeshShape::kBox},
                                           MeshCase{"sphere", MeshShape::kSphere},
                                           MeshCase{"cylinder", MeshShape::kCylinder},
                                           MeshCase{"cone", MeshShape::kCone},
                                           MeshCase{"plane", MeshShape::kPlane},
                                           MeshCase{"torus", MeshShape::kTorus},
                                           MeshCase{"roundedBox", MeshShape::kRoundedBox},
                                           MeshCase{"wedge", MeshShape::kWedge},
                                           MeshCase{"capsule", MeshShape::kCapsule},
                                           MeshCase{"hemisphere", MeshShape::kHemisphere}),
                         [](const auto& info) { return info.param.name; });

struct BadMesh {
  const char* name;
  // Raw JSON pasted into the file as it stands, so a string brings its own quotes and 3 arrives as
  // a number.
  const char* value;
  const char* reason;
};

class BadMeshes : public SceneComponents, public ::testing::WithParamInterface<BadMesh> {};

TEST_P(BadMeshes, AreReaderErrors) {
  const BadMesh& c = GetParam();
  try {
    Read(std::string(R"({"name": "A", "components": [{"type": "MeshRenderer", "mesh": )") +
         c.value + "}]}");
    // Reached only when the read did not throw. It records the failure and returns, so the handler
    // below sees nothing but real reader errors.
    FAIL() << "expected an AssetError";
  } catch (const AssetError& error) {
    // The message has to name the component and the field, so that the author of a level can find
    // the bad entry. The reason is matched as a part of the text, which lets the list of meshes
    // grow without changing the cases.
    EXPECT_THAT(error.what(), HasSubstr("MeshRenderer field 'mesh': "));
    EXPECT_THAT(error.what(), HasSubstr(c.reason));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadMeshes,
                         ::testing::Values(BadMesh{"UnknownName", R"("cube")",
                                                   "unknown mesh 'cube' (the meshes are box,"},
                                           BadMesh{"WrongCase", R"("Box")", "unknown mesh 'Box'"},
                                           BadMesh{"Empty", R"("")", "unknown mesh ''"},
                                           BadMesh{"NotAString", "3",
                                                   "expected a string, got number"}),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------- particle effects

enum class Then { kNothing, kStop, kDisable, kTimeScaleZero };

struct BurstCase {
  const char* name;
  Then then;
  int framesAfterPlay;  // of a quarter second each
  bool playing;
};

class ParticleBursts : public SceneComponents, public ::testing::WithParamInterface<BurstCase> {};

// Covers the end of a burst by time, by Stop and by disabling. The action in the case comes
// straight after Play, before any further frame.
TEST_P(ParticleBursts, PlayForTheirDurationOfGameTime) {
  const BurstCase& c = GetParam();
  auto& effect = engine->CreateGameObject("Sparkle").AddComponent<ParticleEffect>();
  effect.duration = 0.5f;
  // These two frames last 0.5 s, as long as the effect itself. They show that it does not start on
  // its own, and an effect timed from the start of the game instead of from Play would already be
  // over afterwards.
  Step(2, 0.25f);
  EXPECT_FALSE(effect.isPlaying());
  effect.Play();
  switch (c.then) {
    case Then::kNothing:
      break;
    case Then::kStop:
      effect.Stop();
      break;
    case Then::kDisable:
      effect.SetEnabled(false);
      break;
    case Then::kTimeScaleZero:
      // Eight frames of 0.25 s follow in this case, four times the duration, yet no game time
      // passes and the burst goes on.
      engine->time().SetTimeScale(0.0f);
      break;
  }
  Step(c.framesAfterPlay, 0.25f);
  // With a duration of 0.5, one frame leaves the burst at 0.25 and playing, and two bring it to
  // exactly 0.5, which already counts as over. Quarters are exact in floating point, so the
  // boundary does not depend on rounding. The Stop and disable cases step no frames, so both must
  // take effect at once.
  EXPECT_EQ(effect.isPlaying(), c.playing);
  // The count belongs to calls of Play: neither stopping nor running out takes it back.
  EXPECT_EQ(effect.playCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleBursts,
                         ::testing::Values(BurstCase{"JustPlayed", Then::kNothing, 0, true},
                                           BurstCase{"Halfway", Then::kNothing, 1, true},
                                           BurstCase{"AtItsDuration", Then::kNothing, 2, false},
                                           BurstCase{"Later", Then::kNothing, 5, false},
                                           BurstCase{"Stopped", Then::kStop, 0, false},
                                           BurstCase{"Disabled", Then::kDisable, 0, false},
                                           BurstCase{"TimeStandsStill", Then::kTimeScaleZero, 8,
                                                     true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SceneComponents, PlayingAgainRestartsTheBurstWhereItsObjectIs) {
  GameObject& sparkle = engine->CreateGameObject("Sparkle");
  auto& effect = sparkle.AddComponent<ParticleEffect>();
  effect.duration = 0.5f;
  effect.Play();
  Step(1, 0.25f);
  effect.Play();
  Step(1, 0.25f);
  EXPECT_TRUE(effect.isPlaying());  // half a second after the first Play, a quarter after this one
  EXPECT_EQ(effect.playCount(), 2u);
  // This frame brings the second burst to its full 0.5 s, so it ends here, 0.75 s after the first
  // Play.
  Step(1, 0.25f);
  EXPECT_FALSE(effect.isPlaying());
  // The move comes after the last Play, so position() has to follow the object and cannot be a
  // place remembered from when the burst began.
  sparkle.transform().SetPosition(Vec3(1, 2, 3));
  EXPECT_EQ(effect.position(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace ts

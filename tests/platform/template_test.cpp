// Template files: reading objects, components and references; copying them
// into the scene; and the errors a damaged file gives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/engine_test.h"

namespace ts {
namespace {

using ::testing::HasSubstr;
using testing::EngineTest;
using testing::ScratchDir;

// A component with one field of each kind the files use.
class Sign final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Sign";
  std::string text;
  // A byte holds at most 255, so the 256 of the ByteOutOfRange case has to be refused rather than
  // wrap round to 0.
  std::uint8_t count = 0;
  float size = 1.0f;
  bool lit = false;
  Vec3 offset{0.0f};
  Ref<GameObject> target;
  // The file gives an object's path, and the component is then looked up on that object: "Eye"
  // yields Eye's Camera, while "." fails in PathWithoutComponent because the root has none.
  Ref<Camera> viewer;
  std::vector<Ref<GameObject>> others;

  // These strings are the keys a file may use inside a Sign. Renaming one breaks the files below
  // that set it, since a key that is not listed is an error and is not ignored.
  static void Reflect(TypeBuilder<Sign>& type) {
    type.Field("text", &Sign::text)
        .Field("count", &Sign::count)
        .Field("size", &Sign::size)
        .Field("lit", &Sign::lit)
        .Field("offset", &Sign::offset)
        .Field("target", &Sign::target)
        .Field("viewer", &Sign::viewer)
        .Field("others", &Sign::others);
  }
};

class TemplateFiles : public EngineTest {
 protected:
  // Registration has to come before any Read, because a component type the registry does not know
  // is refused, as 'Boat' is in the UnknownType case.
  TemplateFiles() { engine->registry().Register<Sign>(); }

  // Text that is not JSON throws from parse itself, before ReadTemplate sees it, so the texts
  // given here must be well formed. The last argument is the file name that the error messages
  // begin with.
  std::unique_ptr<Template> Read(const std::string& text) {
    return ReadTemplate(*engine, nlohmann::json::parse(text), "test.json");
  }
};

// Paths leave out the root's own name: "Boats/Red" starts at a child of Harbour, and "." is
// Harbour itself. The Sign refers to objects further down the tree, so its references can only be
// settled once those exist.
constexpr const char* kHarbour = R"({
  "name": "Harbour", "position": [0, 0, 5], "rotation": [0, 90, 0],
  "components": [{ "type": "Sign", "text": "Welcome", "count": 3, "size": 2.5, "lit": true,
                   "offset": [1, 2, 3], "target": "Boats/Red", "viewer": "Eye",
                   "others": [".", "Boats"] }],
  "children": [
    { "name": "Boats", "children": [{ "name": "Red", "tag": "Marker", "scale": [2, 2, 2] }] },
    { "name": "Eye", "active": false, "components": [{ "type": "Camera", "enabled": false }] }
  ]
})";

TEST_F(TemplateFiles, ReadsObjectsFieldsAndPaths) {
  const auto level = Read(kHarbour);
  GameObject& root = level->root();
  EXPECT_TRUE(root.isTemplate());
  auto* sign = root.GetComponent<Sign>();
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->text, "Welcome");
  EXPECT_EQ(sign->count, 3);
  EXPECT_FLOAT_EQ(sign->size, 2.5f);
  EXPECT_TRUE(sign->lit);
  EXPECT_EQ(sign->offset, Vec3(1, 2, 3));
  EXPECT_EQ(sign->target, level->Find("Boats/Red"));
  EXPECT_EQ(sign->viewer.get(), level->Find("Eye")->GetComponent<Camera>());
  ASSERT_EQ(sign->others.size(), 2u);
  EXPECT_EQ(sign->others[0], &root);
  GameObject& red = *level->Find("Boats/Red");
  EXPECT_EQ(red.tag(), "Marker");
  EXPECT_EQ(red.transform().localScale(), Vec3(2.0f));
  EXPECT_FALSE(level->Find("Eye")->activeSelf());
  EXPECT_FALSE(level->Find("Eye")->GetComponent<Camera>()->enabled());
}

// A reference to an object inside the template must move to the matching object of the copy, while
// one to an object outside it must stay as it is.
TEST_F(TemplateFiles, InstantiatedCopyPointsIntoItselfAndLeavesTheTemplateAlone) {
  const auto level = Read(kHarbour);
  GameObject& outside = engine->CreateGameObject("Lighthouse");
  // Becomes others[2], after "." and "Boats" from the file.
  level->root().GetComponent<Sign>()->others.push_back(&outside);
  GameObject& stage = engine->CreateGameObject("Stage");
  // The parent is moved off the origin so that world and local placement differ: a position of 0
  // taken as local would put the copy at x = 10.
  stage.transform().SetPosition(Vec3(10, 0, 0));

  GameObject& copy = engine->Instantiate(*level, Vec3(0.0f), kIdentityRotation, &stage.transform());
  auto* sign = copy.GetComponent<Sign>();
  EXPECT_EQ(sign->target.get(), &copy.transform().GetChild(0).GetChild(0).gameObject());
  EXPECT_EQ(sign->others[0], &copy);
  EXPECT_EQ(sign->others[2], &outside);  // not part of the copy: kept
  EXPECT_EQ(copy.transform().position(), Vec3(0.0f));  // placed in world space
  EXPECT_EQ(copy.transform().parent(), &stage.transform());
  EXPECT_NE(sign->target, level->root().GetComponent<Sign>()->target);
  EXPECT_FALSE(copy.isTemplate());
  ExpectNoErrors();
}

struct BadFile {
  const char* name;
  const char* text;
  const char* reason;
};

class DamagedTemplates : public TemplateFiles, public ::testing::WithParamInterface<BadFile> {};

TEST_P(DamagedTemplates, NameTheFileTheObjectAndTheReason) {
  const BadFile& c = GetParam();
  try {
    Read(c.text);
    // Reached only when the file was accepted. FAIL returns from the test, so the object count
    // below is not checked then.
    FAIL() << "expected an AssetError";
  } catch (const AssetError& error) {
    EXPECT_THAT(error.what(), HasSubstr("test.json: "));
    EXPECT_THAT(error.what(), HasSubstr(c.reason));
  }
  EXPECT_EQ(engine->objectCount(), 0u);  // nothing of the broken file stays
}

// Each name becomes part of a test's name, so it must be unique and made of letters and digits.
// BadChild expects 'A/B', which shows that a nested object is reported by its path from the root.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedTemplates,
    ::testing::Values(
        BadFile{"NoName", R"({"tag": "Marker"})", "every object needs a \"name\""},
        BadFile{"UnknownKey", R"({"name": "A", "colour": 1})", "unknown key 'colour'"},
        BadFile{"UnknownType", R"({"name": "A", "components": [{"type": "Boat"}]})",
                "unknown component type 'Boat'"},
        BadFile{"UnknownField", R"({"name": "A", "components": [{"type": "Sign", "txt": ""}]})",
                "object 'A', Sign: unknown field 'txt'"},
        BadFile{"WrongKind", R"({"name": "A", "components": [{"type": "Sign", "size": "big"}]})",
                "field 'size': expected a number, got string"},
        BadFile{"ByteOutOfRange",
                R"({"name": "A", "components": [{"type": "Sign", "count": 256}]})",
                "256 is out of range"},
        BadFile{"MissingPath",
                R"({"name": "A", "components": [{"type": "Sign", "target": "B/C"}]})",
                "no object at path 'B/C'"},
        BadFile{"PathWithoutComponent",
                R"({"name": "A", "components": [{"type": "Sign", "viewer": "."}]})",
                "object '.' has no Camera"},
        BadFile{"BadChild", R"({"name": "A", "children": [{"name": "B", "position": [1]}]})",
                "object 'A/B': expected an array of 3 numbers"}),
    [](const auto& info) { return info.param.name; });

class AssetFolder : public EngineTest {
 protected:
  // The path includes ".json", which the asset names passed to resources leave out. Folders are
  // made first because ofstream does not create them; the temporary stream closes at the end of
  // its statement, so the file is complete when Write returns.
  void Write(const std::string& path, const std::string& text) {
    const auto file = folder.path() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  ScratchDir folder;
  // Must stay below folder, whose path it is built from: members are initialised in the order they
  // are declared.
  Resources resources{*engine, folder.path()};
};

struct CatalogueStub {
  std::vector<std::string> names;
  // at throws when "names" is missing, as in the LevelData/Wrong.json of AssetFaults, and Load is
  // expected to turn that into an AssetError naming the file.
  static CatalogueStub FromJson(const nlohmann::json& document) {
    return CatalogueStub{document.at("names").get<std::vector<std::string>>()};
  }
};

TEST_F(AssetFolder, LoadsCachesAndReleasesUnusedAssets) {
  Write("LevelData/List.json", R"({"names": ["Harbour", "Farm"]})");
  Write("Level/Harbour.json", R"({"name": "Harbour"})");
  auto list = resources.Load<CatalogueStub>("LevelData/List");
  EXPECT_EQ(list->names.size(), 2u);
  EXPECT_EQ(resources.Load<CatalogueStub>("LevelData/List"), list);  // cached
  {
    // Held only inside this block: after it the list is the one asset still in use, so the unload
    // takes the count from 2 to 1.
    auto level = resources.LoadTemplate("Level/Harbour");
    EXPECT_EQ(level->root().name(), "Harbour");
    EXPECT_EQ(resources.loadedCount(), 2u);
  }
  resources.UnloadUnusedAssets();  // the template is no longer held; the list is
  EXPECT_EQ(resources.loadedCount(), 1u);
  EXPECT_EQ(engine->objectCount(), 0u);
}

struct AssetFault {
  const char* name;
  // Its beginning also chooses the loader: "LevelData" goes to Load<CatalogueStub>, anything else
  // to LoadTemplate.
  const char* path;
  const char* reason;
};

class AssetFaults : public AssetFolder, public ::testing::WithParamInterface<AssetFault> {};

TEST_P(AssetFaults, NameThePathAndTheReason) {
  Write("Level/Broken.json", R"({"name": "Broken",)");
  Write("LevelData/Wrong.json", R"({"list": []})");
  const AssetFault& c = GetParam();
  try {
    if (std::string(c.path).starts_with("LevelData")) {
      resources.Load<CatalogueStub>(c.path);
    } else {
      resources.LoadTemplate(c.path);
    }
    FAIL() << "expected an AssetError";
  } catch (const AssetError& error) {
    EXPECT_THAT(error.what(), HasSubstr(c.reason));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssetFaults,
    ::testing::Values(AssetFault{"Missing", "Level/Nowhere", "Nowhere.json: cannot open: No such file"},
                      AssetFault{"NotJson", "Level/Broken", "Broken.json: not valid JSON"},
                      AssetFault{"WrongContent", "LevelData/Wrong", "Wrong.json: "},
                      AssetFault{"LeavesTheFolder", "../../etc/passwd", "is not an asset path"},
                      AssetFault{"Absolute", "/etc/passwd", "is not an asset path"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts

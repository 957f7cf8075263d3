// SHARE and PASTE in the editor, on the headless backend's recording
// clipboard: SHARE checks the level as TRY IT does and copies a code (or, in
// a page, a link) that decodes to the same level and that the bot plays to
// its end from --play's path; PASTE opens a pasted code or link under a fresh
// id in the data folder's levels, and refuses a damaged or foreign one with
// the player's text, the data folder untouched. Codes of shipped levels and
// made levels' codes from before (the level file carrying the document)
// still play and paste.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "app/autoplay_bot.h"
#include "app/command_line.h"
#include "app/share_play.h"
#include "editor/kit_shape.h"
#include "editor/level_editor.h"
#include "editor/made_level_sharing.h"
#include "editor/made_levels_folder.h"
#include "editor/pasted_level.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "locale/localizer.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/headless/headless_backend.h"
#include "platform/resources.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "profile/player_setting.h"
#include "profile/save_file_system.h"
#include "share/share_code.h"
#include "share/shared_level.h"
#include "share_test_levels.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Levels;
using testing::ObjectAt;

// Maps each regular file's path below the folder to its full content, so two snapshots are equal
// only when the same files hold the same bytes. Folders themselves are not recorded, so a new
// empty folder makes no difference. A folder that does not exist gives an empty map, because the
// iterator is made with an error code instead of throwing.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    if (!entry.is_regular_file()) continue;
    // Binary mode keeps line ends as they are on disk, so the comparison is byte for byte.
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The key is relative to the folder asked for, so a snapshot of levels() is looked up as
    // "level1.json", while one of the data folder has the levels folder's name in front.
    files[entry.path().lexically_relative(folder).string()] = text.str();
  }
  return files;
}

// Fills in the pose values the tests do not vary, so a caller gives only the place and the scale.
// The object starts without keys, and Farm() adds them where it wants them.
PlacedKit Placed(const char* id, const char* kit, Vec3 at, float scale) {
  return PlacedKit{id, kit, KitPose{at, 180.0f, scale, 0, true}, {}};
}

// Two targets a finger finds at every moment, one of them moving on a key,
// and a clue: what a made level holds beyond its level file.
MadeLevel Farm() {
  MadeLevel level;
  level.name = "Our farm";
  // Barn1 is at index 1, and the damage tables below reach it by that index, so reordering these
  // two breaks rows such as "objects[1].keys[1].time".
  level.objects = {Placed("House1", "House", {-2.5f, 0, 0}, 1.0f),
                   Placed("Barn1", "House", {2.5f, 0, 0}, 1.0f)};
  // The first key copies the object's own pose, so the objects have to be set before this line.
  // Barn1 then goes from x 2.5, z 0 at time 0 to x 2.0, z 1 at time 10.
  level.objects[1].keys = {TimelineMark{0.0, level.objects[1].pose},
                           TimelineMark{10.0, KitPose{{2.0f, 0, 1}, 200.0f, 1.0f, 3, true}}};
  // The targets are listed the other way round from the objects, and only the first has a clue. A
  // round trip that sorted targets by object, or dropped or invented a clue, would therefore not
  // equal Farm().
  level.targets = {MadeTarget{"Barn1", TargetClueText{"the red one", "红色的那个"}},
                   MadeTarget{"House1", std::nullopt}};
  return level;
}

class MadeLevelCodes : public ::testing::Test {
 protected:
  // The kits are copied before Start(), so they are in place when the game comes up. They go
  // beside the data folder, not into it, which keeps them out of the snapshots of the data folder.
  // Without the recursive option, copy() takes the files directly in Kits but not those in folders
  // below it.
  MadeLevelCodes() : game(Levels(2)) {
    std::filesystem::copy(testing::EngineTest::AssetsPath() / "Kits",
                          game.dataPath().parent_path() / "Kits");
    game.Start();
    game.Step(2);
  }
  // Works a button as a player does, by a tap at the centre of its rectangle on the screen, then
  // steps the game so that the tap can take effect before the test looks.
  void Press(const std::string& path) {
    game.Tap(ObjectAt(game.engine(), path).GetComponent<RectTransform>()->screenRect().center());
    game.Step();
  }
  bool Shown(const std::string& path) { return ObjectAt(game.engine(), path).activeInHierarchy(); }
  std::string TextOf(const std::string& path) {
    return ObjectAt(game.engine(), path).GetComponent<Text>()->text;
  }
  // Looks the expected text up by key, so the tests do not repeat the wording. A missing key fails
  // the test but still returns an empty string, which lets the rest of the test run and report.
  std::string PlayerText(const std::string& key) {
    const Localizer* localizer = FindLocalizer(game.engine());
    std::optional<std::string> text = localizer ? localizer->Text(key) : std::nullopt;
    EXPECT_TRUE(text) << key << " is in the string table";
    return text.value_or("");
  }
  LevelEditor& editor() {
    return *ObjectAt(game.engine(), "Canvas/Editor").GetComponent<LevelEditor>();
  }
  RecordingClipboard& clipboard() { return game.session().headless().recordingClipboard(); }
  // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on and
  // may report further failures that follow from this one.
  void OpenEditor() {
    Press("Canvas/Console/Menu");
    Press("Canvas/Settings/MakeLevel");
    ASSERT_TRUE(Shown("Canvas/Editor"));
  }
  // SHARE on `level`, and the frames its check takes.
  void Share(const MadeLevel& level) {
    // The level is opened under the id "level1", which is why a test that shares can look for
    // level1.json in the levels folder afterwards.
    editor().Open("level1", level);
    Press("Canvas/Editor/Share");
    // This is a fixed 120 steps, not a wait for the check to end. If the check came to need more,
    // the tests would look too early, and their first assertion, that the editor is shown again,
    // would tell.
    game.Step(40 * 2 + 40);  // built, swept, back in the editor
  }
  // The clipboard is filled before the list is opened and its Paste button pressed. Passing
  // nullopt stands for a clipboard with nothing to give, which is a different case from a text of
  // spaces.
  void Paste(std::optional<std::string> copied) {
    clipboard().SetText(std::move(copied));
    Press("Canvas/Editor/MyLevels");
    Press("Canvas/Editor/Levels/Paste");
    game.Step();  // the clipboard answers in the frame after
  }
  std::string CodeOf(const MadeLevel& level) { return MadeLevelShareCode(level); }
  // Encodes whatever JSON it is given, which lets the tests make codes of files that have been
  // damaged on purpose.
  std::string CodeOfFile(const nlohmann::json& file) { return EncodeShareCode(file.dump()); }
  // The level file as codes made before carried it: the document on its root.
  nlohmann::json FileOf(const MadeLevel& level) {
    // The cache has to outlive the call below, since the lambda hands out references into it. The
    // lambda spells out its return type because without one it would return each shape by value.
    KitShapeCache shapes(game.engine().resources());
    nlohmann::json file = SharedGameLevel(
        level, [&](std::string_view kit) -> const KitShape& { return shapes.Of(kit); });
    // The document goes in as the last component. The refused pastes below rely on this when they
    // damage it through components.back().
    file["components"].push_back({{"type", "MadeLevelSource"}, {"document", level.ToJson()}});
    return file;
  }
  std::string OldCodeOf(const MadeLevel& level) { return CodeOfFile(FileOf(level)); }
  std::filesystem::path levels() const { return game.dataPath() / MadeLevelsFolder::kFolderName; }

  GameFixture game;
};

TEST_F(MadeLevelCodes, ShareCopiesACodeOfTheSameLevelThatTheBotPlaysToItsEnd) {
  OpenEditor();
  Share(Farm());
  ASSERT_TRUE(Shown("Canvas/Editor")) << "the check comes back to the editor";
  // The check built and swept the shared level, yet the level in play afterwards is the one from
  // before.
  EXPECT_EQ(game.session().game().currentLevel->gameObject().name(), "Level0");
  // An ASSERT and not an EXPECT, because front() below needs at least one entry. The status line
  // is printed on failure since it shows what the editor said instead of copying.
  ASSERT_EQ(clipboard().written().size(), 1u) << TextOf("Canvas/Editor/Status");
  EXPECT_EQ(TextOf("Canvas/Editor/Status"), PlayerText("editor.shareCopied"));
  const std::string code = clipboard().written().front();

  const ShareCodeResult decoded =
      DecodeShareCode(code, ChecksWithMadeLevels(game.engine().resources()));
  ASSERT_TRUE(decoded) << decoded.reason;
  EXPECT_TRUE(decoded.document) << "the code carries the editor's document alone";
  EXPECT_EQ(MadeLevelCarriedBy(decoded), Farm()) << "keys, target order and clues come back";
  EXPECT_TRUE(std::filesystem::exists(levels() / "level1.json")) << "kept, as TRY IT keeps it";

  // Played as --play plays it, the bot finds both targets in the order marked.
  Press("Canvas/Editor/Close");
  // Taken after SHARE has kept level1.json, so a difference later on can only come from opening
  // and playing the code.
  const auto before = Snapshot(game.dataPath());
  OpenShareCode(game.session(), code);
  ASSERT_EQ(game.session().game().currentLevel->gameObject().name(), "MadeLevel");
  // The bot writes its report to a C stream. A temporary file lets the test read it back, and it
  // is removed when closed.
  std::FILE* out = std::tmpfile();
  std::string error;
  EXPECT_TRUE(AutoplayBot(game.session()).Play(1, out, error)) << error;
  // C requires a repositioning call between writing to a stream and reading from it, and the
  // report has to be read from its start.
  std::rewind(out);
  char line[512] = {};
  // Only the first line of the report is read. When there is none, the buffer is made an empty
  // string, so the search below fails cleanly and prints nothing odd.
  if (std::fgets(line, sizeof line, out) == nullptr) line[0] = '\0';
  std::fclose(out);
  EXPECT_NE(std::string(line).find("\"targets\":2"), std::string::npos) << line;
  // Playing a shared level to its end does not move the player's own progress on.
  EXPECT_EQ(game.session().profile().levelNum, 0);
  EXPECT_EQ(Snapshot(game.dataPath()), before) << "a shared level writes nothing";
  // The message after << is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_F(MadeLevelCodes, InAPageShareCopiesTheLinkThatPlaysTheLevel) {
  // The address is set before sharing, since it decides whether SHARE copies a link or the bare
  // code.
  game.session().headless().SetPageAddress("https://example.org/timeseek/");
  OpenEditor();
  Share(Farm());
  ASSERT_EQ(clipboard().written().size(), 1u) << TextOf("Canvas/Editor/Status");
  const std::string link = clipboard().written().front();
  // The expected code is made anew from a second Farm(), so this also needs the encoder to give
  // the same text for the same level each time.
  EXPECT_EQ(link, "https://example.org/timeseek/?play=" + CodeOf(Farm()));
  EXPECT_EQ(TextOf("Canvas/Editor/Status"), PlayerText("editor.shareLinkCopied"));

  // A level that passed and has not changed is not swept again.
  Press("Canvas/Editor/Share");
  EXPECT_TRUE(Shown("Canvas/Editor"));
  // Press() steps the game just once, far less than the 120 steps Share() allows for a check, so a
  // second copy already being there shows that no new sweep was run.
  EXPECT_EQ(clipboard().written().size(), 2u);
}

// The three kinds of code a game meets: a shipped level's (the level file),
// a made level's as SHARE copies it (the document alone) and as SHARE copied
// it before (the level file with the document on its root). Each decodes
// with the game's checks, plays from --play's path, and gives back the made
// level it carries, if any.
class CodeKinds;

// The code is a function and not a string because making it needs the running fixture, with its
// assets and engine, which does not exist yet when the table is built. The class is declared ahead
// because this row type and the test class refer to each other.
struct CodeKind {
  const char* name;
  std::function<std::string(CodeKinds& test)> code;
  const char* playing;  // the level's name in play
  bool carriesAMadeLevel;
};

// The using lines make the fixture's protected helpers public, since the lambdas in the table are
// not members and could not call them otherwise.
class CodeKinds : public MadeLevelCodes, public ::testing::WithParamInterface<CodeKind> {
 public:
  using MadeLevelCodes::CodeOf;
  using MadeLevelCodes::OldCodeOf;
  // A level of the fixture's catalogue, coded as --share codes a level file.
  std::string CodeOfShippedLevel(const std::string& name) {
    // Takes the file's text as it is, without parsing it. A file that cannot be opened gives an
    // empty text, and the fault then shows up in the test that decodes the code.
    std::ifstream in(game.engine().resources().FileOf("Level/" + name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return EncodeShareCode(text.str());
  }
};

TEST_P(CodeKinds, DecodeAndPlayAndGiveBackTheMadeLevelTheyCarry) {
  const std::string code = GetParam().code(*this);
  const ShareCodeResult decoded =
      DecodeShareCode(code, ChecksWithMadeLevels(game.engine().resources()));
  ASSERT_TRUE(decoded) << decoded.reason;
  const std::optional<MadeLevel> carried = MadeLevelCarriedBy(decoded);
  if (GetParam().carriesAMadeLevel) {
    // Comparing the optional with a level is false when it is empty, so a lost document fails here
    // without being dereferenced.
    EXPECT_EQ(carried, Farm());
  } else {
    EXPECT_FALSE(carried);
  }
  OpenShareCode(game.session(), code);
  ASSERT_EQ(game.session().game().currentLevel->gameObject().name(), GetParam().playing);
  std::FILE* out = std::tmpfile();
  std::string error;
  EXPECT_TRUE(AutoplayBot(game.session()).Play(1, out, error)) << error;
  std::fclose(out);
  // This holds for the shipped level too: finishing Level1 from a code does not count as progress.
  EXPECT_EQ(game.session().profile().levelNum, 0);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Table, CodeKinds,
    ::testing::Values(
        CodeKind{"AShippedLevel", [](CodeKinds& test) { return test.CodeOfShippedLevel("Level1"); },
                 "Level1", false},
        CodeKind{"AMadeLevel", [](CodeKinds& test) { return test.CodeOf(Farm()); }, "MadeLevel",
                 true},
        // Farm() as SHARE coded it when made levels first travelled as
        // documents: a code out in the world keeps opening whatever the
        // writer becomes (its dictionary, the document's form).
        CodeKind{"AMadeLevelCodeKeptFromItsFirstVersion",
                 [](CodeKinds&) {
                   // The pieces join into one code. It has to decode to exactly what Farm()
                   // returns, so any change to Farm() breaks this row. Making the text again with
                   // the present encoder would turn the row into a copy of AMadeLevel and lose
                   // what it checks.
                   return std::string(
                       "AsnVzR9So44D_EuLFNISi3JRHEJqOYjhNmDLD1J-EI5TFM2IxioxGmJJcFksgYZ1UWqKAqQ9Dml"
                       "f71r0onMTsJX9smnxkx2rUNraEM-BnAsXgoZUbWwtAGtgdZ_ItpDNfSEbOxios7frAqFRuy7DA"
                       "aZ0AA");
                 },
                 "MadeLevel", true},
        CodeKind{"AMadeLevelCodedBefore", [](CodeKinds& test) { return test.OldCodeOf(Farm()); },
                 "MadeLevel", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A made level's code whose document is damaged: refused by the decoder with
// the fault and a reason naming what is wrong, and by --play with it too,
// the level in play as it was.
struct DamagedDocument {
  const char* name;
  // Edits a valid document in place, so the one change is the only reason for a refusal.
  std::function<void(nlohmann::json& document)> damage;
  ShareCodeFault fault;
  // A piece of text looked for both in the decoder's reason and in the error that opening the code
  // throws, so both have to name the faulty field or value.
  const char* reasonSays;
};

class DamagedDocuments : public MadeLevelCodes,
                         public ::testing::WithParamInterface<DamagedDocument> {};

TEST_P(DamagedDocuments, AreRefusedNamingWhatIsWrong) {
  nlohmann::json document = Farm().ToJson();
  GetParam().damage(document);
  // Encodes the JSON text directly. CodeOf() takes a MadeLevel, which could not hold most of these
  // faults.
  const std::string code = EncodeMadeLevelCode(document.dump());
  const ShareCodeResult decoded =
      DecodeShareCode(code, ChecksWithMadeLevels(game.engine().resources()));
  EXPECT_FALSE(decoded);
  EXPECT_EQ(decoded.fault, GetParam().fault) << decoded.reason;
  EXPECT_NE(decoded.reason.find(GetParam().reasonSays), std::string::npos) << decoded.reason;

  try {
    OpenShareCode(game.session(), code);
    // Reached only when OpenShareCode returns normally. An exception of another type is not caught
    // here, and the test framework reports it as a failure.
    ADD_FAILURE() << "a damaged made level played";
  } catch (const CommandLineError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().reasonSays), std::string::npos)
        << error.what();
  }
  EXPECT_EQ(game.session().game().currentLevel->gameObject().name(), "Level0");
}

// Each row damages Farm() in one place, and the indexes follow its order. KeysOutOfOrder sets the
// second key's time to 0, equal to the first key's, so times have to rise and not merely not fall.
// FarAway uses 1e30, which still fits in a float, so the refusal comes from a limit on positions
// and not from overflow. UnknownKit is the one row with a fault of its own, kept apart from
// kDamaged.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedDocuments,
    ::testing::Values(
        DamagedDocument{"NotAnObject", [](nlohmann::json& d) { d = nlohmann::json::array({1}); },
                        ShareCodeFault::kDamaged, "JSON object"},
        DamagedDocument{"ALevelFileInstead", [](nlohmann::json& d) { d = testing::SmallLevel(); },
                        ShareCodeFault::kDamaged, "madeLevel"},
        DamagedDocument{"LaterFormat", [](nlohmann::json& d) { d["madeLevel"] = 3; },
                        ShareCodeFault::kDamaged, "madeLevel"},
        DamagedDocument{"ObjectsNotAList", [](nlohmann::json& d) { d["objects"] = 5; },
                        ShareCodeFault::kDamaged, "objects"},
        DamagedDocument{"TurnOutOfRange", [](nlohmann::json& d) { d["objects"][1]["turn"] = 720; },
                        ShareCodeFault::kDamaged, "objects[1].turn"},
        DamagedDocument{"KeysOutOfOrder",
                        [](nlohmann::json& d) { d["objects"][1]["keys"][1]["time"] = 0; },
                        ShareCodeFault::kDamaged, "objects[1].keys[1].time"},
        DamagedDocument{"TargetOfNothing",
                        [](nlohmann::json& d) { d["targets"][0]["object"] = "Ghost"; },
                        ShareCodeFault::kDamaged, "Ghost"},
        DamagedDocument{"UnknownKit", [](nlohmann::json& d) { d["objects"][0]["kit"] = "Dragon"; },
                        ShareCodeFault::kUnknownKit, "Dragon"},
        DamagedDocument{"FarAway", [](nlohmann::json& d) { d["objects"][0]["position"][0] = 1e30; },
                        ShareCodeFault::kDamaged, "objects[0].position"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FaultyShare {
  const char* name;
  std::vector<PlacedKit> objects;
  std::vector<MadeTarget> targets;
  // The key of the fault expected first in the editor's list, which is also the one whose text the
  // status line shows.
  const char* fault;
};

class FaultsStopShare : public MadeLevelCodes, public ::testing::WithParamInterface<FaultyShare> {};

TEST_P(FaultsStopShare, SaysTheFaultAndCopiesNothing) {
  OpenEditor();
  MadeLevel level;
  level.objects = GetParam().objects;
  level.targets = GetParam().targets;
  Share(level);
  ASSERT_TRUE(Shown("Canvas/Editor"));
  // Guards the front() calls below, which need at least one fault.
  ASSERT_FALSE(editor().faults().empty());
  EXPECT_EQ(editor().faults().front().key, GetParam().fault);
  EXPECT_EQ(TextOf("Canvas/Editor/Status"), editor().faults().front().english);
  EXPECT_TRUE(clipboard().written().empty());
  EXPECT_EQ(game.session().game().currentLevel->gameObject().name(), "Level0");
}

// The first row has a sound object but marks no target. The second marks its only object, scaled
// to 0.2, so there is a target and the complaint is about its size.
INSTANTIATE_TEST_SUITE_P(Cases, FaultsStopShare,
                         ::testing::Values(FaultyShare{"NoTarget",
                                                       {Placed("House1", "House", {0, 0, 0}, 1.0f)},
                                                       {},
                                                       "editor.fault.noTarget"},
                                           FaultyShare{
                                               "TooSmallWhenBuilt",
                                               {Placed("Target1", "Apple", {0, 0, 0}, 0.2f)},
                                               {MadeTarget{"Target1", std::nullopt}},
                                               "editor.fault.tooSmall"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GoodPaste {
  const char* name;
  // Wraps a good code in what a player might really have copied, such as a link or a line with
  // blanks around it.
  std::function<std::string(const std::string& code)> pasted;
  bool codedBefore = false;  // the level file with the document on its root
};

class PastedCodes : public MadeLevelCodes, public ::testing::WithParamInterface<GoodPaste> {};

TEST_P(PastedCodes, OpenUnderAFreshIdAndAreKeptInTheLevelsFolder) {
  OpenEditor();
  PosixSaveFileSystem files;
  // Written straight to the folder before the paste, so the id "level1" is taken and the pasted
  // level has to come out as "level2".
  MadeLevelsFolder(game.dataPath(), files).Write("level1", MadeLevel{});  // the player's own
  const std::string own = Snapshot(levels()).at("level1.json");
  Paste(GetParam().pasted(GetParam().codedBefore ? OldCodeOf(Farm()) : CodeOf(Farm())));
  EXPECT_FALSE(Shown("Canvas/Editor/Levels")) << TextOf("Canvas/Editor/Levels/Message");
  EXPECT_EQ(editor().levelId(), "level2");
  EXPECT_EQ(editor().edits().level(), Farm());
  const auto kept = Snapshot(levels());
  EXPECT_EQ(kept.at("level1.json"), own) << "the player's own level is as it was";
  // Reads the level back from disk, while the check above looks at what the editor holds, so a
  // level opened but not saved would fail here.
  EXPECT_EQ(MadeLevelsFolder(game.dataPath(), files).Read("level2"), Farm());
  // The text is spelled out because the level's name is filled into it, so the string table's
  // entry alone would not match.
  EXPECT_EQ(TextOf("Canvas/Editor/Status"), "Pasted \"Our farm\": change it, or TRY IT.");
}

INSTANTIATE_TEST_SUITE_P(
    Table, PastedCodes,
    ::testing::Values(
        GoodPaste{"BareCode", [](const std::string& code) { return code; }},
        GoodPaste{"CodeWithLineEnd", [](const std::string& code) { return "  " + code + "\r\n"; }},
        GoodPaste{"Link",
                  [](const std::string& code) { return "https://example.org/play/?play=" + code; }},
        GoodPaste{"LinkWithMoreInIt",
                  [](const std::string& code) {
                    // The code has other parameters on both sides and a fragment at the end, so it
                    // has to be cut out at both ends.
                    return "http://127.0.0.1:8080/?lang=zh&play=" + code + "&returning=1#top";
                  }},
        GoodPaste{"ACodeMadeBefore", [](const std::string& code) { return code; }, true},
        GoodPaste{"ALinkMadeBefore",
                  [](const std::string& code) { return "https://example.org/play/?play=" + code; },
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

class RefusedPastes;

struct BadPaste {
  const char* name;
  // Returns an optional so that a row can stand for an empty clipboard as well as for any text.
  std::function<std::optional<std::string>(RefusedPastes& test)> pasted;
  const char* textKey;
};

class RefusedPastes : public MadeLevelCodes, public ::testing::WithParamInterface<BadPaste> {
 public:
  using MadeLevelCodes::CodeOf;
  using MadeLevelCodes::CodeOfFile;
  using MadeLevelCodes::FileOf;
  // Makes a code of the document alone with damage in it, the present form, while CodeOfFile()
  // with FileOf() gives the older form. The table refuses the same two faults in both.
  std::string CodeOfDocument(const std::function<void(nlohmann::json&)>& damage) {
    nlohmann::json document = Farm().ToJson();
    damage(document);
    return EncodeMadeLevelCode(document.dump());
  }
};

TEST_P(RefusedPastes, SayWhyOnTheMessageLineAndTouchNothing) {
  OpenEditor();
  Press("Canvas/Editor/Try");  // the player's own level, kept
  const std::optional<std::string> pasted = GetParam().pasted(*this);
  // Taken after TRY IT has kept the open level and after the code is made, so only the paste can
  // change what is compared at the end.
  const auto before = Snapshot(game.dataPath());
  const std::string openId = editor().levelId();
  // A copy, not a reference, so that a paste which changed the editor's level would show up in the
  // comparison below.
  const MadeLevel open = editor().edits().level();
  Paste(pasted);
  EXPECT_TRUE(Shown("Canvas/Editor/Levels"));
  EXPECT_EQ(TextOf("Canvas/Editor/Levels/Message"), PlayerText(GetParam().textKey));
  EXPECT_EQ(editor().levelId(), openId);
  EXPECT_EQ(editor().edits().level(), open);
  EXPECT_EQ(Snapshot(game.dataPath()), before) << "neither levels nor profile change";
}

// Changes the character whatever it was: an A becomes B, anything else becomes A. Both are base64
// characters, so the text stays readable as a code and fails on its checksum, not as bad text. The
// index has to lie within the code.
std::string Flipped(std::string code, std::size_t at) {
  code[at] = code[at] == 'A' ? 'B' : 'A';
  return code;
}

// Rows differ in how far a paste gets before it is refused: nothing to read, text that is no code,
// a code that fails its own checks, and a sound code whose content cannot be edited. A shipped
// level's code is of the last kind: it carries no document, so the player is told it is for
// playing only.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedPastes,
    ::testing::Values(
        BadPaste{"EmptyClipboard", [](RefusedPastes&) { return std::nullopt; },
                 "editor.pasteEmpty"},
        BadPaste{"OnlySpaces", [](RefusedPastes&) { return std::string(" \n "); },
                 "editor.pasteEmpty"},
        BadPaste{"NotACode", [](RefusedPastes&) { return std::string("hello, friend!"); },
                 "share.bad_text"},
        BadPaste{"LinkWithABrokenCode",
                 [](RefusedPastes&) { return std::string("https://example.org/?play=AQ$$"); },
                 "share.bad_text"},
        BadPaste{"ATypo", [](RefusedPastes& test) { return Flipped(test.CodeOf(Farm()), 3); },
                 "share.wrong_checksum"},
        BadPaste{"CutShort",
                 [](RefusedPastes& test) {
                   const std::string code = test.CodeOf(Farm());
                   // The division comes first, so the length is a multiple of four near half the
                   // code: 100 characters would leave 12 * 4 = 48. Cutting inside a group could be
                   // refused as bad text and not as damage.
                   return code.substr(0, code.size() / 8 * 4);  // whole base64 groups
                 },
                 "share.damaged"},
        BadPaste{"NewerVersion",
                 [](RefusedPastes&) { return testing::CodeOfLevel(9, testing::SmallLevel()); },
                 "share.newer_version"},
        BadPaste{"AShippedLevelsCode",
                 [](RefusedPastes&) { return EncodeShareCode(testing::SmallLevelText()); },
                 "editor.pastePlayOnly"},
        BadPaste{"ADamagedDocumentAlone",
                 [](RefusedPastes& test) {
                   return test.CodeOfDocument([](nlohmann::json& d) { d["objects"] = 5; });
                 },
                 "share.damaged"},
        BadPaste{"AnUnknownKitInADocumentAlone",
                 [](RefusedPastes& test) {
                   return test.CodeOfDocument(
                       [](nlohmann::json& d) { d["objects"][0]["kit"] = "Dragon"; });
                 },
                 "share.unknown_kit"},
        BadPaste{"ADamagedDocument",
                 [](RefusedPastes& test) {
                   nlohmann::json file = test.FileOf(Farm());
                   // back() is the document's component, because FileOf() adds it last.
                   file["components"].back()["document"]["objects"] = 5;
                   return test.CodeOfFile(file);
                 },
                 "share.damaged"},
        BadPaste{"AnUnknownKitInTheDocument",
                 [](RefusedPastes& test) {
                   nlohmann::json file = test.FileOf(Farm());
                   file["components"].back()["document"]["objects"][0]["kit"] = "Dragon";
                   return test.CodeOfFile(file);
                 },
                 "share.unknown_kit"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PastedText {
  const char* pasted;
  const char* code;
};

// Needs no game: finding the code in a text depends on the text alone.
class CodesInPastedText : public ::testing::TestWithParam<PastedText> {};

// The text found is not checked to be a valid code here, so short made-up ones will do.
TEST_P(CodesInPastedText, AreWhatFollowsPlayOrTheWholeText) {
  EXPECT_EQ(CodeInPasted(GetParam().pasted), GetParam().code);
}

// The row with "replay=1" ahead of "play=" needs the whole parameter name to be matched: a plain
// search for "play=" would stop inside "replay=" and give "1". Blank text gives an empty code, not
// an error.
INSTANTIATE_TEST_SUITE_P(
    Table, CodesInPastedText,
    ::testing::Values(PastedText{"AQab-_", "AQab-_"}, PastedText{"\t AQab \n", "AQab"},
                      PastedText{"https://x.org/?play=AQab", "AQab"},
                      PastedText{"https://x.org/?level=2&play=AQab&returning=1", "AQab"},
                      PastedText{"https://x.org/?play=AQab#here", "AQab"},
                      PastedText{"https://x.org/?replay=1&play=AQab", "AQab"}, PastedText{"", ""},
                      PastedText{"   ", ""}));

}  // namespace
}  // namespace ts

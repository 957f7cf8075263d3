/*
 * Holds one block of typical text for each format version and hands out the block that belongs to
 * a version byte. Deflate treats the block as text that came just before the level, so a level's
 * first lines can already point back into it. Those pointers are distances, which makes each byte
 * here part of the format: one letter inserted near the end of a block moves everything before it
 * one place farther away, and codes already made would copy the wrong letters. The blocks hold
 * Chinese characters too, so the encoding this source is saved and compiled in counts as well.
 */
#include "share/share_dictionary.h"

#include "share/share_code.h"

namespace ts {
namespace {

// Deflate finds matches nearest the text soonest, so the commonest pieces
// come last. Written as a level's structure reads (number_columns.h):
// minified, keys in sorted order, every number 0.
constexpr std::string_view kVersion1 =
    R"({"ambientColor":[0,0,0,0],"lightColor":[0,0,0,0],"skyColor":[0,0,0,0],"type":"Lighting"})"
    R"({"type":"TimelineController"},{"duration":0,"tracks":[)"
    R"({"keys":[[0,0,0,0],[0,0,0,0]],"property":"sky","target":"."},)"
    R"({"keys":[[0,0,0,0],[0,0,0,0]],"property":"lightColor","target":"."},)"
    R"({"keys":[[0,0,0,0],[0,0,0,0]],"property":"ambient","target":"."},)"
    R"({"keys":[[0,0],[0,0]],"property":"lightIntensity","target":"."},)"
    R"("type":"TimelinePlayer"},"castShadows":false,"emission":[0,0,0,0],)"
    R"(Apple Barrel Bench Bicycle Bird Boat Bottle Bread Bucket Bus Bush Cake Car Cat Chair )"
    R"(Chef Child Cow Crate Cup Dog Duck Fence Fish Flower Hammer Horse House Ladder )"
    R"(LampPost Lantern Mailbox Person Pig PineTree Rabbit Rock Sheep Shop Signpost Table )"
    R"(Tower Tree Truck Umbrella "parts":{"ArmL":{"rotation":[0,0,0]},"ArmR":{"rotation":[0,0,0]},)"
    R"("Head":{"rotation":[0,0,0]},"LegL":{"rotation":[0,0,0]},"LegR":{"rotation":[0,0,0]}},)"
    R"("pose":"stand","pose":"sit","pose":"walk","pose":"fly",)"
    R"({"children":[{"colors":{)"
    R"("components":[{"center":[0,0,0],"size":[0,0,0],"type":"BoxCollider"},)"
    R"({"enabled":false,"type":"Outline"},{"type":"MarkerManager"}],"kit":")"
    R"("scale":[0,0,0],"tag":"Marker"},],"name":"Targets"},)"
    R"({"camPos":[0,0,0],"camRot":[0,0,0],"camView":0,"clues":[{"en":"the ","zh":"的"},)"
    R"(],"findObjs":["Targets/"],"findTimes":[[[0,0]],[[0,0]]],"isOrtho":true,"lightRot":[0,0,0],)"
    R"("samples":["Images/Levels//Target0","Images/Levels//Target1","Images/Levels//Target2"],)"
    R"("type":"LevelManager"},)"
    R"("colors":{"hair":[0,0,0,0],"shirt":[0,0,0,0],"skin":[0,0,0,0],"trousers":[0,0,0,0]},)"
    R"("feathers":[0,0,0,0],"petals":[0,0,0,0],"wood":[0,0,0,0],)"
    R"({"property":"active","spans":[[0,0]],"target":"},)"
    R"({"keys":[[0,0,0,0],[0,0,0,0],[0,0,0,0]],"property":"position","target":"},)"
    R"({"keys":[[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0]],"property":"rotation","target":"},)"
    R"({"components":[{"color":[0,0,0,0],"mesh":"cylinder","type":"MeshRenderer"}],"name":")"
    R"({"components":[{"color":[0,0,0,0],"mesh":"sphere","type":"MeshRenderer"}],"name":")"
    R"({"components":[{"color":[0,0,0,0],"mesh":"box","type":"MeshRenderer"}],"name":")"
    R"(","position":[0,0,0],"scale":[0,0,0]},)"
    R"({"kit":"Person","name":"Person","position":[0,0,0],"rotation":[0,0,0]},)"
    R"({"kit":"Tree","name":"Tree","position":[0,0,0],"rotation":[0,0,0]},{"kit":")";

// A made level's document (made_level.h), written the same way; its kits
// by name, each as a placement begins.
constexpr std::string_view kVersion2 =
    R"("backdrop":"dusk","backdrop":"night","ground":"sand","ground":"stone","ground":"snow",)"
    R"("targets":[{"clue":{"en":"the ","zh":"的"},"object":")"
    R"("color":0,"shown":false},"color":0,"scale":0,"shown":false,"time":0,"turn":0},)"
    R"({"id":"Apple1","kit":"Apple","position":[0,0,0],{"id":"Barrel1","kit":"Barrel","position":[0,0,0],)"
    R"({"id":"Bench1","kit":"Bench","position":[0,0,0],)"
    R"({"id":"Bicycle1","kit":"Bicycle","position":[0,0,0],{"id":"Bird1","kit":"Bird","position":[0,0,0],)"
    R"({"id":"Boat1","kit":"Boat","position":[0,0,0],)"
    R"({"id":"Bottle1","kit":"Bottle","position":[0,0,0],{"id":"Bread1","kit":"Bread","position":[0,0,0],)"
    R"({"id":"Bucket1","kit":"Bucket","position":[0,0,0],)"
    R"({"id":"Bus1","kit":"Bus","position":[0,0,0],{"id":"Bush1","kit":"Bush","position":[0,0,0],)"
    R"({"id":"Cake1","kit":"Cake","position":[0,0,0],)"
    R"({"id":"Car1","kit":"Car","position":[0,0,0],{"id":"Cat1","kit":"Cat","position":[0,0,0],)"
    R"({"id":"Chair1","kit":"Chair","position":[0,0,0],)"
    R"({"id":"Chef1","kit":"Chef","position":[0,0,0],{"id":"Child1","kit":"Child","position":[0,0,0],)"
    R"({"id":"Cow1","kit":"Cow","position":[0,0,0],)"
    R"({"id":"Crate1","kit":"Crate","position":[0,0,0],{"id":"Cup1","kit":"Cup","position":[0,0,0],)"
    R"({"id":"Dog1","kit":"Dog","position":[0,0,0],)"
    R"({"id":"Duck1","kit":"Duck","position":[0,0,0],{"id":"Fence1","kit":"Fence","position":[0,0,0],)"
    R"({"id":"Fish1","kit":"Fish","position":[0,0,0],)"
    R"({"id":"Flower1","kit":"Flower","position":[0,0,0],{"id":"Hammer1","kit":"Hammer","position":[0,0,0],)"
    R"({"id":"Horse1","kit":"Horse","position":[0,0,0],)"
    R"({"id":"House1","kit":"House","position":[0,0,0],{"id":"Ladder1","kit":"Ladder","position":[0,0,0],)"
    R"({"id":"LampPost1","kit":"LampPost","position":[0,0,0],)"
    R"({"id":"Lantern1","kit":"Lantern","position":[0,0,0],{"id":"Mailbox1","kit":"Mailbox","position":[0,0,0],)"
    R"({"id":"Person1","kit":"Person","position":[0,0,0],)"
    R"({"id":"Pig1","kit":"Pig","position":[0,0,0],{"id":"PineTree1","kit":"PineTree","position":[0,0,0],)"
    R"({"id":"Rabbit1","kit":"Rabbit","position":[0,0,0],)"
    R"({"id":"Rock1","kit":"Rock","position":[0,0,0],{"id":"Sheep1","kit":"Sheep","position":[0,0,0],)"
    R"({"id":"Shop1","kit":"Shop","position":[0,0,0],)"
    R"({"id":"Signpost1","kit":"Signpost","position":[0,0,0],{"id":"Table1","kit":"Table","position":[0,0,0],)"
    R"({"id":"Tower1","kit":"Tower","position":[0,0,0],)"
    R"({"id":"Tree1","kit":"Tree","position":[0,0,0],{"id":"Truck1","kit":"Truck","position":[0,0,0],)"
    R"({"id":"Umbrella1","kit":"Umbrella","position":[0,0,0],)"
    R"("keys":[{"position":[0,0,0],"time":0},{"position":[0,0,0],"time":0}],)"
    R"("keys":[{"position":[0,0,0],"scale":0,"time":0,"turn":0},{"position":[0,0,0],"scale":0,"time":0,"turn":0}],)"
    R"({"backdrop":"day","duration":0,"ground":"grass","madeLevel":0,"name":"","objects":[)"
    R"("position":[0,0,0],"scale":0,"turn":0},{"id":")";

}  // namespace

// The caller must test the result before using it: nothing means an unknown version, which is not
// the same as an empty dictionary. The view points at a string literal, so it stays valid for the
// whole run and needs no copy. As an example of what it saves, an object that begins
// {"id":"Tree1","kit":"Tree","position":[0,0,0], stands in version 2's block word for word and can
// be coded as one match of 46 characters. With Tree2 instead, the digit has to be spelled out
// between a match of 11 characters and one of 34.
std::optional<std::string_view> ShareDictionary(std::uint8_t version) {
  // Stops the build when either constant is given another number, since codes already made carry
  // the old one in their first byte. A third version needs its own branch below as well as a
  // change here; until it has that branch, its byte falls through to nothing.
  static_assert(kShareCodeVersion == 1 && kMadeLevelCodeVersion == 2,
                "each format version needs its dictionary here");
  // The choice follows what the stream holds: a level file's structure here, an editor's document
  // in the next branch. Swapping the two would still compile, but a stream made with one block
  // would then take its matches from the other and inflate to different text or fail.
  if (version == kShareCodeVersion) return kVersion1;
  if (version == kMadeLevelCodeVersion) return kVersion2;
  // Versions 0 and 3, for example, end here. Falling back to the newest block would be worse than
  // giving nothing, because raw deflate cannot tell that its dictionary is the wrong one, and a
  // code from a newer format would then look like a damaged one.
  return std::nullopt;
}

}  // namespace ts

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

}  // namespace

std::optional<std::string_view> ShareDictionary(std::uint8_t version) {
  static_assert(kShareCodeVersion == 1, "each format version needs its dictionary here");
  if (version == 1) return kVersion1;
  return std::nullopt;
}

}  // namespace ts

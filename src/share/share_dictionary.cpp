#include "share/share_dictionary.h"

#include "share/share_code.h"

namespace ts {
namespace {

// Deflate finds matches nearest the text soonest, so the commonest pieces
// come last. Written as minified level JSON, the way the coded text reads.
constexpr std::string_view kVersion1 =
    R"({"type":"Lighting","skyColor":[,"ambientColor":[,"lightColor":[)"
    R"({"type":"TimelineController"},{"type":"TimelinePlayer","duration":)"
    R"({"target":".","property":"sky","keys":[[0,)"
    R"({"target":".","property":"lightColor","keys":[[0,)"
    R"({"target":".","property":"ambient","keys":[[0,)"
    R"({"target":".","property":"lightIntensity","keys":[[0,)"
    R"("castShadows":false,"emission":[,"enabled":false},)"
    R"(Apple Barrel Bench Bicycle Bird Boat Bottle Bread Bucket Bus Bush Cake Car Cat Chair )"
    R"(Chef Child Cow Crate Cup Dog Duck Fence Fish Flower Hammer Horse House Ladder )"
    R"(LampPost Lantern Mailbox Person Pig PineTree Rabbit Rock Sheep Shop Signpost Table )"
    R"(Tower Tree Truck Umbrella "parts":{"ArmL":{"rotation":[,"ArmR":{"rotation":[)"
    R"("LegL":{"rotation":[,"LegR":{"rotation":[,"Head":{"rotation":[)"
    R"("pose":"stand","pose":"sit","pose":"walk","pose":"fly",)"
    R"({"name":"Targets","children":[{"name":")"
    R"("tag":"Marker","components":[{"type":"BoxCollider","size":[,"center":[)"
    R"({"type":"Outline","enabled":false},{"type":"MarkerManager"}]},)"
    R"({"type":"LevelManager","samples":["Images/Levels/","/Target0","/Target1","/Target2"],)"
    R"("findObjs":["Targets/"],"isOrtho":true,"camView":,"camPos":[0,20,-20],"camRot":[45,0,0],)"
    R"("lightRot":[,"findTimes":[[[0,]]],"clues":[{"en":"the ","zh":"的"},)"
    R"("colors":{"shirt":[,"skin":[,"trousers":[,"hair":[,"feathers":[,"petals":[,"wood":[},)"
    R"({"target":"","property":"active","spans":[[)"
    R"({"target":"","property":"position","keys":[[0,)"
    R"({"target":"","property":"rotation","keys":[[0,0,0,0],[)"
    R"({"name":"","position":[,"rotation":[0,180,0],"scale":[)"
    R"(,"children":[{"name":")"
    R"({"type":"MeshRenderer","mesh":"cylinder","color":[)"
    R"({"type":"MeshRenderer","mesh":"sphere","color":[)"
    R"({"type":"MeshRenderer","mesh":"box","color":[)"
    R"(],"components":[{"type":"MeshRenderer","mesh":"box","color":[)"
    R"({"kit":"Person","name":"","position":[,"rotation":[0,)";

}  // namespace

std::optional<std::string_view> ShareDictionary(std::uint8_t version) {
  static_assert(kShareCodeVersion == 1, "each format version needs its dictionary here");
  if (version == 1) return kVersion1;
  return std::nullopt;
}

}  // namespace ts

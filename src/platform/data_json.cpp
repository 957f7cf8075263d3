/*
 * Parses JSON text with a callback that counts nesting, so overly deep input is abandoned midway
 * instead of becoming a tree, and rethrows the parser's own errors with the source's name in
 * front.
 */
#include "platform/data_json.h"

#include "platform/resources.h"

namespace ts {

nlohmann::json ParseDataJson(std::string_view text, const std::string& source) {
  const auto limitDepth = [&source](int depth, nlohmann::json::parse_event_t event,
                                    nlohmann::json&) {
    const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                       event == nlohmann::json::parse_event_t::array_start;
    // The outermost array or object has depth 0, so 137 nested levels pass (depths 0 to 136) and
    // the opening of the 138th throws.
    if (opens && depth > kDeepestDataJson) {
      throw AssetError(source + ": nested too deeply: more than " +
                       std::to_string(kDeepestDataJson) +
                       " levels of arrays and objects (no data file of the game nests so deep)");
    }
    return true;
  };
  try {
    return nlohmann::json::parse(text, limitDepth);
  } catch (const nlohmann::json::parse_error& error) {
    throw AssetError(source + ": not valid JSON: " + error.what());
  } catch (const nlohmann::json::exception& error) {
    // A number the parser cannot hold ("number overflow parsing '1e400'").
    throw AssetError(source + ": unreadable JSON value: " + error.what());
  }
}

}  // namespace ts

// The text of a save file: one JSON object, one member per key, each
// {"__type": <type name>, "value": <value>}. Written in this layout:
//
//   {
//   <TAB>"random" : {
//   <TAB><TAB>"__type" : "bool",
//   <TAB><TAB>"value" : false
//   <TAB>}
//   }
//
// Each member on its own line, one tab per level of nesting, " : " between a
// name and its value, members separated by commas, and an object's closing
// brace on a line of its own at the indent of the member that holds it. An
// empty object is "{", a new line and "}". Arrays follow the same rule with
// brackets. The text ends at the last closing brace, with no new line after it.
//
// Reading takes any valid JSON text whose top level is an object: members in
// any order, any whitespace. For a name given twice the later member counts.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ts {

// Throws SaveError for text it cannot write (a string that is not UTF-8).
std::string FormatSaveText(const nlohmann::ordered_json& root);
// Throws SaveError with the reason when the text is not JSON or not an object.
nlohmann::ordered_json ParseSaveText(std::string_view text);

}  // namespace ts

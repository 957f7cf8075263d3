#include "profile/save_format.h"

#include "profile/save_file_system.h"

namespace ts {
namespace {

void AppendValue(std::string& out, const nlohmann::ordered_json& value, int depth);

void AppendIndent(std::string& out, int depth) {
  out.append(static_cast<std::size_t>(depth), '\t');
}

// The members (or elements) of an object or array start one level deeper
// than the line that holds it; the closing bracket returns to that line's level.
template <class AppendItem>
void AppendContainer(std::string& out, const nlohmann::ordered_json& value, int depth, char open,
                     char close, AppendItem append_item) {
  out += open;
  bool first = true;
  for (auto item = value.begin(); item != value.end(); ++item) {
    out += first ? "\n" : ",\n";
    first = false;
    AppendIndent(out, depth + 1);
    append_item(item);
  }
  out += '\n';
  AppendIndent(out, depth);
  out += close;
}

void AppendValue(std::string& out, const nlohmann::ordered_json& value, int depth) {
  if (value.is_object()) {
    AppendContainer(out, value, depth, '{', '}', [&](auto member) {
      out += nlohmann::ordered_json(member.key()).dump();
      out += " : ";
      AppendValue(out, member.value(), depth + 1);
    });
  } else if (value.is_array()) {
    AppendContainer(out, value, depth, '[', ']',
                    [&](auto element) { AppendValue(out, *element, depth + 1); });
  } else {
    out += value.dump();
  }
}

}  // namespace

std::string FormatSaveText(const nlohmann::ordered_json& root) {
  std::string out;
  try {
    AppendValue(out, root, 0);
  } catch (const nlohmann::json::exception& error) {
    throw SaveError(std::string("cannot write the save text: ") + error.what());
  }
  return out;
}

nlohmann::ordered_json ParseSaveText(std::string_view text) {
  // A save file nests three levels (file, key, date-time); far deeper nesting
  // is damage, and would only make the parser and the writer recurse.
  constexpr int kDeepestNesting = 32;
  const auto limitDepth = [](int depth, nlohmann::ordered_json::parse_event_t,
                             nlohmann::ordered_json&) {
    if (depth > kDeepestNesting) throw SaveError("nested deeper than any save file");
    return true;
  };
  nlohmann::ordered_json root;
  try {
    root = nlohmann::ordered_json::parse(text, limitDepth);
  } catch (const nlohmann::json::parse_error& error) {
    // The position only: the parser's own message quotes the text it stopped at.
    throw SaveError("not JSON text (error at byte " + std::to_string(error.byte) + ")");
  } catch (const nlohmann::json::exception& error) {
    // Numbers out of range and the like: damage too.
    throw SaveError(std::string("unreadable JSON value (") + error.what() + ")");
  }
  if (!root.is_object()) throw SaveError("not a JSON object");
  return root;
}

}  // namespace ts

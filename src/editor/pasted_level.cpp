/*
 * Reads pasted text in stages: find the code, decode it, take out the editor's document, check
 * that document's kits. The first stage that fails ends the reading with a refusal for the player
 * and a reason for the log. A result has either a level or those two texts.
 */
#include "editor/pasted_level.h"

#include "editor/made_level_sharing.h"

namespace ts {
namespace {

PastedLevel Refused(FaultNotice refusal, std::string reason) {
  return PastedLevel{std::nullopt, std::move(refusal), "pasted code: " + std::move(reason)};
}

FaultNotice ShareFaultNotice(ShareCodeFault fault) {
  return FaultNotice{
      std::string(ShareFaultTextKey(fault)), {}, std::string(ShareFaultEnglish(fault))};
}

}  // namespace

PastedLevel ReadPastedLevel(std::string_view pasted, const ShareCodeChecks& checks) {
  // The code is a view, so the pasted text must outlive its use here.
  const std::string_view code = CodeInPasted(pasted);
  if (code.empty()) {
    return Refused({"editor.pasteEmpty", {}, "Nothing to paste: copy a level code or link first."},
                   "the clipboard holds no text");
  }
  ShareCodeResult decoded = DecodeShareCode(code, checks);
  if (!decoded) return Refused(ShareFaultNotice(decoded.fault), decoded.reason);
  std::optional<MadeLevel> level;
  // A document that cannot be read throws and counts as a damaged code; a code without a document
  // gives an empty level, which is refused separately below.
  try {
    level = MadeLevelCarriedBy(decoded);
  } catch (const MadeLevelError& error) {
    return Refused(ShareFaultNotice(ShareCodeFault::kDamaged), error.what());
  }
  if (!level) {
    return Refused({"editor.pastePlayOnly",
                    {},
                    "This code plays a level but holds none to edit: open its link to play it."},
                   "the level carries no editor's document");
  }
  // The level file's kits were checked; the document's are the ones the editor shows.
  for (const PlacedKit& object : level->objects) {
    // An empty isKnownKit function turns this check off; calling it unset would throw.
    if (checks.isKnownKit && !checks.isKnownKit(object.kit)) {
      return Refused(ShareFaultNotice(ShareCodeFault::kUnknownKit),
                     "the object '" + object.id + "' is of the kit '" + object.kit +
                         "', which this game does not have");
    }
  }
  return PastedLevel{std::move(level), {}, {}};
}

}  // namespace ts

// What the tests of the answers look at: the pieces they put on the layer over
// the console, and the sounds they played.
#pragma once

#include <string>
#include <vector>

#include "answers/answer_sounds.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "support/object_at_path.h"

namespace ts::testing {

// The live objects named `name` on the answers' layer, in the order made.
inline std::vector<GameObject*> AnswerPieces(Engine& engine, const std::string& name) {
  std::vector<GameObject*> found;
  Transform& layer = ObjectAt(engine, "Canvas/Console/Answers").transform();
  for (int i = 0; i < layer.childCount(); ++i) {
    GameObject& piece = layer.GetChild(i).gameObject();
    if (piece.name() == name && Ref<GameObject>(piece).get() != nullptr) found.push_back(&piece);
  }
  return found;
}

inline const std::vector<std::string>& AnswerSoundsPlayed(Engine& engine) {
  return ObjectAt(engine, "Audio/Answers").GetComponent<AnswerSounds>()->played;
}

}  // namespace ts::testing

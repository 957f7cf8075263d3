// UiEvent: what a UI control calls when it is used. Scene files bind it to
// operations of components by name:
//   "onClick": [{ "target": "GameController", "component": "GameManager",
//                 "operation": "LevelRestart" }]
//   "onPointerDown": [{ "target": "GameController", "component": "PlayerController",
//                       "operation": "ActiveSlider", "argument": true }]
// An entry without "argument" passes the event's own value (a slider's value)
// to operations that take a number. Bindings are checked when the file is
// read: the object, the component and the operation must exist.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/component_type.h"
#include "platform/field_codec.h"
#include "platform/ref.h"

namespace ts {

struct UiBinding {
  Ref<Component> target;
  std::string operation;
  OperationArgument argument;  // monostate: pass the event's value
};

class UiEvent {
 public:
  std::vector<UiBinding> bindings;

  // Listeners added by code, called after the bindings.
  void AddListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }
  // Calls every binding and listener; what one throws is reported and the
  // rest still run.
  void Invoke(float value = 0.0f) const;

 private:
  std::vector<std::function<void(float)>> listeners_;
};

template <>
struct FieldCodec<UiEvent> {
  static constexpr bool kHasRefs = true;
  static void Read(const nlohmann::json& value, UiEvent& out, const LoadContext& context);
  static void Remap(UiEvent& event, const RefRemap& remap) {
    for (UiBinding& binding : event.bindings) FieldCodec<Ref<Component>>::Remap(binding.target, remap);
  }
};

}  // namespace ts

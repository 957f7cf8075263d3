/*
 * Loads the bindings of a UI event from scene data and runs them when the event fires. Read
 * resolves each entry to a component and checks that the operation exists, but stores only the
 * operation's name. Invoke therefore looks the name up again on every call, running the bindings
 * in file order and then the listeners.
 */
#include "platform/ui/ui_event.h"

#include "platform/engine.h"

namespace ts {

void UiEvent::Invoke(float value) const {
  // A binding may destroy or rebuild what other bindings point at; copy first.
  const std::vector<UiBinding> current = bindings;
  for (const UiBinding& binding : current) {
    // Asked at each binding's turn, since an earlier one may have destroyed this target; a null
    // target is skipped.
    Component* target = binding.target.get();
    if (target == nullptr) continue;
    const OperationInfo* operation = target->type().FindOperation(binding.operation);
    if (operation == nullptr) continue;  // checked when read; only code can get here
    // Monostate means the file gave no argument: a slider at 0.4 then passes 0.4, while a binding
    // with true passes true whatever the value.
    const OperationArgument argument = std::holds_alternative<std::monostate>(binding.argument)
                                           ? OperationArgument(value)
                                           : binding.argument;
    target->engine().Guarded(*target, binding.operation,
                             [&] { operation->call(*target, argument); });
  }
  // Iterates over a copy, so a listener may add another without upsetting the loop; the new one
  // first runs at the next Invoke.
  for (const auto& listener : std::vector<std::function<void(float)>>(listeners_)) listener(value);
}

void FieldCodec<UiEvent>::Read(const nlohmann::json& value, UiEvent& out,
                               const LoadContext& context) {
  if (!value.is_array()) throw FieldError("expected an array of bindings");
  // Filled aside, so that an entry that throws leaves `out` as it was.
  UiEvent event;
  for (const auto& entry : value) {
    if (!entry.is_object() || !entry.contains("target") || !entry.contains("component") ||
        !entry.contains("operation")) {
      throw FieldError("a binding is {\"target\": path, \"component\": type, \"operation\": name}");
    }
    const std::string path = entry["target"].get<std::string>();
    GameObject* object = context.Resolve(path);
    if (object == nullptr) throw FieldError("no object at path '" + path + "'");
    const std::string typeName = entry["component"].get<std::string>();
    Component* component = object->GetComponent(typeName);
    if (component == nullptr) throw FieldError("object '" + path + "' has no " + typeName);
    const std::string operation = entry["operation"].get<std::string>();
    if (component->type().FindOperation(operation) == nullptr) {
      throw FieldError(typeName + " has no operation '" + operation + "'");
    }
    UiBinding binding{Ref<Component>(component), operation, std::monostate{}};
    if (auto argument = entry.find("argument"); argument != entry.end()) {
      if (argument->is_boolean()) {
        binding.argument = argument->get<bool>();
      } else if (argument->is_number_integer()) {
        std::int32_t whole = 0;
        FieldCodec<std::int32_t>::Read(*argument, whole, context);
        binding.argument = whole;
      } else if (argument->is_number()) {
        binding.argument = detail::FloatOf(*argument);
      } else if (argument->is_string()) {
        binding.argument = argument->get<std::string>();
      } else {
        throw FieldError("an argument is true/false, a number or a string");
      }
    }
    event.bindings.push_back(std::move(binding));
  }
  // Replaces only the bindings; listeners added by code stay.
  out.bindings = std::move(event.bindings);
}

}  // namespace ts

// What the engine knows about a component type: its name, its execution order,
// which hooks it overrides, how to make and copy it, the fields scene files may
// set and the operations that UI controls may call by name.
//
// TypeOf<T>() builds this once per type from T itself (see component.h for
// what a type may declare); nothing needs registering for code-made objects.
// Scene files find types by name in a ComponentRegistry.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/component.h"
#include "platform/field_codec.h"

namespace ts {

#ifdef TIMESEEK_VALIDATE
class ValidationReport;
#endif

enum Hook : std::uint32_t {
  kHookAwake = 1u << 0,
  kHookOnEnable = 1u << 1,
  kHookStart = 1u << 2,
  kHookFixedUpdate = 1u << 3,
  kHookUpdate = 1u << 4,
  kHookLateUpdate = 1u << 5,
  kHookOnPreCull = 1u << 6,
  kHookOnPreRender = 1u << 7,
  kHookOnPostRender = 1u << 8,
  kHookOnDisable = 1u << 9,
  kHookOnDestroy = 1u << 10,
  kHookApplicationPause = 1u << 11,
  kHookApplicationFocus = 1u << 12,
};

// The argument a UI binding passes to an operation.
using OperationArgument = std::variant<std::monostate, bool, float, std::int32_t, std::string>;

struct OperationInfo {
  std::string name;
  std::function<void(Component&, const OperationArgument&)> call;
};

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const nlohmann::json&, const LoadContext&)> read;
  std::function<void(Component&, const RefRemap&)> remap;  // empty when the field holds no refs
};

struct ComponentType {
  std::string name;
  int executionOrder = 0;
  std::uint32_t hooks = 0;
  std::unique_ptr<Component> (*create)() = nullptr;                  // null: no default constructor
  std::unique_ptr<Component> (*clone)(const Component&) = nullptr;  // null: not copyable
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
#ifdef TIMESEEK_VALIDATE
  // The type's own self-check, for Engine::Validate: set when T declares
  // `void CheckInvariants(ValidationReport&) const`.
  void (*checkInvariants)(const Component&, ValidationReport&) = nullptr;
#endif

  bool Has(Hook hook) const { return (hooks & hook) != 0; }
  const FieldInfo* FindField(std::string_view field) const;
  const OperationInfo* FindOperation(std::string_view operation) const;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : type_(type) {}

  // The member may be declared in a base class of T.
  template <class V, class Base>
    requires std::is_base_of_v<Base, T>
  TypeBuilder& Field(std::string_view name, V Base::*member) {
    FieldInfo field;
    field.name = std::string(name);
    field.read = [member](Component& c, const nlohmann::json& value, const LoadContext& context) {
      FieldCodec<V>::Read(value, static_cast<T&>(c).*member, context);
    };
    if constexpr (FieldCodec<V>::kHasRefs) {
      field.remap = [member](Component& c, const RefRemap& remap) {
        FieldCodec<V>::Remap(static_cast<T&>(c).*member, remap);
      };
    }
    type_.fields.push_back(std::move(field));
    return *this;
  }

  template <class Base>
    requires std::is_base_of_v<Base, T>
  TypeBuilder& Operation(std::string_view name, void (Base::*op)()) {
    type_.operations.push_back(
        {std::string(name), [op](Component& c, const OperationArgument&) { (static_cast<T&>(c).*op)(); }});
    return *this;
  }
  template <class A, class Base>
    requires(std::is_base_of_v<Base, T> &&
             (std::is_same_v<A, bool> || std::is_same_v<A, float> ||
              std::is_same_v<A, std::int32_t> || std::is_same_v<A, std::string>))
  TypeBuilder& Operation(std::string_view name, void (Base::*op)(A)) {
    type_.operations.push_back({std::string(name), [op, name = std::string(name)](
                                                       Component& c, const OperationArgument& arg) {
                                  const A* value = std::get_if<A>(&arg);
                                  if (value == nullptr) {
                                    throw std::invalid_argument("operation '" + name +
                                                                "' was given the wrong kind of argument");
                                  }
                                  (static_cast<T&>(c).*op)(*value);
                                }});
    return *this;
  }

 private:
  ComponentType& type_;
};

namespace detail {

template <class T>
std::string TypeNameOf() {
  if constexpr (requires { T::kTypeName; }) {
    return std::string(T::kTypeName);
  } else {
    return typeid(T).name();
  }
}

// A hook counts as overridden when &T::Hook is not Component's own.
#define TS_OVERRIDES(T, Hook) (!std::is_same_v<decltype(&T::Hook), decltype(&Component::Hook)>)

template <class T>
constexpr std::uint32_t HooksOf() {
  std::uint32_t hooks = 0;
  if (TS_OVERRIDES(T, Awake)) hooks |= kHookAwake;
  if (TS_OVERRIDES(T, OnEnable)) hooks |= kHookOnEnable;
  if (TS_OVERRIDES(T, Start)) hooks |= kHookStart;
  if (TS_OVERRIDES(T, FixedUpdate)) hooks |= kHookFixedUpdate;
  if (TS_OVERRIDES(T, Update)) hooks |= kHookUpdate;
  if (TS_OVERRIDES(T, LateUpdate)) hooks |= kHookLateUpdate;
  if (TS_OVERRIDES(T, OnPreCull)) hooks |= kHookOnPreCull;
  if (TS_OVERRIDES(T, OnPreRender)) hooks |= kHookOnPreRender;
  if (TS_OVERRIDES(T, OnPostRender)) hooks |= kHookOnPostRender;
  if (TS_OVERRIDES(T, OnDisable)) hooks |= kHookOnDisable;
  if (TS_OVERRIDES(T, OnDestroy)) hooks |= kHookOnDestroy;
  if (TS_OVERRIDES(T, OnApplicationPause)) hooks |= kHookApplicationPause;
  if (TS_OVERRIDES(T, OnApplicationFocus)) hooks |= kHookApplicationFocus;
  return hooks;
}

#undef TS_OVERRIDES

template <class T>
ComponentType MakeType() {
  static_assert(std::is_base_of_v<Component, T>, "components derive from ts::Component");
  ComponentType type;
  type.name = TypeNameOf<T>();
  if constexpr (requires { T::kExecutionOrder; }) type.executionOrder = T::kExecutionOrder;
  type.hooks = HooksOf<T>();
  if constexpr (std::is_default_constructible_v<T>) {
    type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  }
  if constexpr (std::is_copy_constructible_v<T>) {
    type.clone = [](const Component& original) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(original));
    };
  }
  if constexpr (requires(TypeBuilder<T>& builder) { T::Reflect(builder); }) {
    TypeBuilder<T> builder(type);
    T::Reflect(builder);
  }
#ifdef TIMESEEK_VALIDATE
  if constexpr (requires(const T& component, ValidationReport& report) {
                  component.CheckInvariants(report);
                }) {
    type.checkInvariants = [](const Component& component, ValidationReport& report) {
      static_cast<const T&>(component).CheckInvariants(report);
    };
  }
#endif
  return type;
}

}  // namespace detail

// One immutable description per type, made on first use.
template <class T>
const ComponentType& TypeOf() {
  static const ComponentType type = detail::MakeType<T>();
  return type;
}

}  // namespace ts

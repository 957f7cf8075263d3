// How component fields are read from scene and template files (JSON) and how
// references are re-pointed when a tree of objects is copied.
//
// FieldCodec<V> exists for bool, integers (range-checked), float, double,
// std::string, Vec2/Vec3/Vec4 (arrays of numbers), Ref<GameObject> and Ref<T>
// of a component type (a path to an object, see Template), and std::vector of
// any of these. A value of the wrong kind or out of range (a float field's
// too) throws FieldError.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace ts {

class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a field reader may ask of the file being read.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // The object at a path of the file, or null.
  virtual GameObject* Resolve(std::string_view path) const = 0;
};

// Original object id -> its copy, during Instantiate.
class RefRemap {
 public:
  virtual ~RefRemap() = default;
  virtual Object* Map(ObjectId original) const = 0;
};

template <class V>
struct FieldCodec;

namespace detail {
inline std::string KindOf(const nlohmann::json& value) { return value.type_name(); }

// A number of the file as a float. A double past the float's range would
// become infinity (and is undefined behaviour to convert), so it is refused.
inline float FloatFrom(double number) {
  if (!(std::abs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) {
    throw FieldError(nlohmann::json(number).dump() + " is out of range");
  }
  return static_cast<float>(number);
}
inline float FloatOf(const nlohmann::json& value) { return FloatFrom(value.get<double>()); }
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static constexpr bool kHasRefs = false;
  static void Read(const nlohmann::json& value, bool& out, const LoadContext&) {
    if (!value.is_boolean()) throw FieldError("expected true or false, got " + detail::KindOf(value));
    out = value.get<bool>();
  }
};

template <class V>
  requires(std::integral<V> && !std::same_as<V, bool>)
struct FieldCodec<V> {
  static constexpr bool kHasRefs = false;
  static void Read(const nlohmann::json& value, V& out, const LoadContext&) {
    if (!value.is_number_integer()) {
      throw FieldError("expected a whole number, got " + detail::KindOf(value));
    }
    const bool negative = value.is_number_unsigned() ? false : value.get<std::int64_t>() < 0;
    if (negative) {
      const auto v = value.get<std::int64_t>();
      if (v < static_cast<std::int64_t>(std::numeric_limits<V>::min())) {
        throw FieldError(std::to_string(v) + " is out of range");
      }
      out = static_cast<V>(v);
    } else {
      const auto v = value.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<V>::max())) {
        throw FieldError(std::to_string(v) + " is out of range");
      }
      out = static_cast<V>(v);
    }
  }
};

template <class V>
  requires std::floating_point<V>
struct FieldCodec<V> {
  static constexpr bool kHasRefs = false;
  static void Read(const nlohmann::json& value, V& out, const LoadContext&) {
    if (!value.is_number()) throw FieldError("expected a number, got " + detail::KindOf(value));
    if constexpr (std::is_same_v<V, float>) {
      out = detail::FloatOf(value);
    } else {
      out = value.get<V>();  // the parser holds every number as a finite double
    }
  }
};

template <>
struct FieldCodec<std::string> {
  static constexpr bool kHasRefs = false;
  static void Read(const nlohmann::json& value, std::string& out, const LoadContext&) {
    if (!value.is_string()) throw FieldError("expected a string, got " + detail::KindOf(value));
    out = value.get<std::string>();
  }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  static constexpr bool kHasRefs = false;
  static void Read(const nlohmann::json& value, glm::vec<N, float, glm::defaultp>& out,
                   const LoadContext&) {
    if (!value.is_array() || value.size() != N) {
      throw FieldError("expected an array of " + std::to_string(N) + " numbers");
    }
    for (int i = 0; i < N; ++i) {
      if (!value[static_cast<std::size_t>(i)].is_number()) {
        throw FieldError("expected an array of " + std::to_string(N) + " numbers");
      }
      out[i] = detail::FloatOf(value[static_cast<std::size_t>(i)]);
    }
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static constexpr bool kHasRefs = true;
  static void Read(const nlohmann::json& value, Ref<T>& out, const LoadContext& context) {
    if (value.is_null()) {
      out = nullptr;
      return;
    }
    if (!value.is_string()) {
      throw FieldError("expected the path of an object, got " + detail::KindOf(value));
    }
    const auto path = value.get<std::string>();
    GameObject* object = context.Resolve(path);
    if (object == nullptr) throw FieldError("no object at path '" + path + "'");
    if constexpr (std::is_same_v<T, GameObject>) {
      out = object;
    } else {
      T* component = object->template GetComponent<T>();
      if (component == nullptr) {
        throw FieldError("object '" + path + "' has no " + std::string(TypeOf<T>().name));
      }
      out = component;
    }
  }
  static void Remap(Ref<T>& ref, const RefRemap& remap) {
    if (Object* copy = remap.Map(ref.id())) ref = Ref<T>(static_cast<T*>(copy));
  }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static constexpr bool kHasRefs = FieldCodec<V>::kHasRefs;
  static void Read(const nlohmann::json& value, std::vector<V>& out, const LoadContext& context) {
    if (!value.is_array()) throw FieldError("expected an array, got " + detail::KindOf(value));
    std::vector<V> items(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      try {
        FieldCodec<V>::Read(value[i], items[i], context);
      } catch (const FieldError& error) {
        throw FieldError("entry " + std::to_string(i) + ": " + error.what());
      }
    }
    out = std::move(items);
  }
  static void Remap(std::vector<V>& items, const RefRemap& remap) {
    if constexpr (FieldCodec<V>::kHasRefs) {
      for (V& item : items) FieldCodec<V>::Remap(item, remap);
    }
  }
};

}  // namespace ts

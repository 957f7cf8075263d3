// Graphics of the UI: coloured images and text. A graphic with raycastTarget
// takes pointer presses (and hides whatever lies under it from them).
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"

namespace ts {

class Graphic : public Component {
 public:
  Vec4 color{1.0f};
  bool raycastTarget = true;
};

// An image asset by path in assets/ ("Images/Level01/Boat" names Images/Level01/Boat.png).
struct ImageRef {
  std::string path;
  bool operator==(const ImageRef&) const = default;
};

template <>
struct FieldCodec<ImageRef> {
  static constexpr bool kHasRefs = false;
  static void Read(const nlohmann::json& value, ImageRef& out, const LoadContext& context) {
    if (value.is_null()) {
      out = ImageRef{};
      return;
    }
    FieldCodec<std::string>::Read(value, out.path, context);
  }
};

class Image final : public Graphic {
 public:
  static constexpr std::string_view kTypeName = "Image";

  ImageRef sprite;  // empty: a plain rectangle of `color`
  bool preserveAspect = false;

  static void Reflect(TypeBuilder<Image>& type) {
    type.Field("color", &Image::color)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("sprite", &Image::sprite)
        .Field("preserveAspect", &Image::preserveAspect);
  }
};

enum class TextAlignment { kLeft, kCenter, kRight };

class Text final : public Graphic {
 public:
  static constexpr std::string_view kTypeName = "Text";

  Text() { raycastTarget = false; }

  std::string text;  // UTF-8
  float fontSize = 48.0f;  // canvas units
  std::string alignment = "center";  // "left", "center" or "right"

  static void Reflect(TypeBuilder<Text>& type) {
    type.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("color", &Text::color)
        .Field("raycastTarget", &Text::raycastTarget);
  }
};

}  // namespace ts

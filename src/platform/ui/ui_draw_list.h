// UiDrawList: what the screen-space overlay shows this frame, as quads in
// drawing order, made without any graphics API so that it can be checked on
// the headless backend.
//
// Order: the particle bursts first, then every active, enabled root Canvas in
// ascending sortingOrder and within a canvas its objects depth first: the
// same order hit testing uses, so whatever is drawn on top is what a press
// reaches. Only objects active in the hierarchy with a rectangle of some area
// draw, and of those only enabled Images and Texts (and Sliders' parts).
//
// Colours are the graphic's colour times the canvas groups' alpha, in the
// look of the control the graphic belongs to (the nearest Button or Slider on
// its object or above it): darker while held, grey and half faded while it
// cannot be used.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend.h"
#include "platform/ui/font.h"
#include "platform/ui/sprite_library.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_quad.h"

namespace ts {

class Canvas;
class Engine;
class GameObject;
class Image;
class Selectable;
class Slider;
class Text;

enum class ControlLook { kNormal, kPressed, kDisabled };

// The colour a graphic shows in the look of its control.
Vec4 ApplyControlLook(Vec4 color, ControlLook look);

// A slider's parts over its track: the filled run up to the value and the
// handle at the value.
struct SliderParts {
  Rect fill;
  Rect handleBorder;
  Rect handle;
  Rect grip;  // the thin mark at the exact value
};
SliderParts SliderPartsFor(Rect track, float fraction);

class UiDrawList {
 public:
  static constexpr Vec4 kSliderFill{1.0f, 0.78f, 0.3f, 0.95f};
  static constexpr Vec4 kHandleBorder{0.08f, 0.09f, 0.13f, 1.0f};
  static constexpr Vec4 kHandle{0.96f, 0.95f, 0.9f, 1.0f};

  UiDrawList(Font& font, SpriteLibrary& sprites) : font_(&font), sprites_(&sprites) {}

  void Build(Engine& engine, ScreenSize screen);
  const std::vector<UiQuad>& quads() const { return quads_; }

 private:
  struct Inherited {
    float alpha = 1.0f;
    ControlLook look = ControlLook::kNormal;
    float canvasScale = 1.0f;  // screen pixels per canvas unit
    Vec2 localScale{1.0f};     // scale of the objects below the canvas
  };
  struct CachedText {
    std::string text;
    float fontPixels = 0.0f;
    Vec2 box{0.0f};
    TextAlignment alignment = TextAlignment::kCenter;
    std::uint64_t generation = 0;
    std::uint64_t lastUsed = 0;
    bool laidOut = false;
    TextLayout layout;
  };

  void Visit(Engine& engine, const GameObject& object, Inherited inherited);
  void AddImage(Engine& engine, const Image& image, Rect rect, const Inherited& inherited);
  void AddText(const Text& text, Rect rect, const Inherited& inherited);
  void AddSlider(const Slider& slider, Rect rect, const Inherited& inherited);
  const TextLayout& LayoutOf(const Text& text, float fontPixels, Vec2 box);
  void Add(UiQuadKind kind, Rect rect, Vec4 color, const GameObject& source, int texture = -1,
           Vec2 uvTopLeft = Vec2(0.0f), Vec2 uvBottomRight = Vec2(1.0f));
  void ForgetUnusedTexts();

  Font* font_;
  SpriteLibrary* sprites_;
  TextLayouter layouter_{*font_};
  std::vector<UiQuad> quads_;
  std::vector<Canvas*> canvases_;
  std::unordered_map<const Text*, CachedText> texts_;
  const Selectable* pressed_ = nullptr;
  std::uint64_t frame_ = 0;
};

}  // namespace ts

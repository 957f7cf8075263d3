/*
 * Flattens the UI hierarchy into one vector of quads in drawing order, rebuilt from nothing by
 * each Build. Build collects the root canvases, sorts them and hands each to Visit, which walks
 * down its objects passing alpha, look and scales by value, so what one branch changes never
 * reaches its siblings. The AddImage, AddText and AddSlider steps work out the final colours and
 * send rectangles through Add, the one filter for quads made here. Text layouts outlive the frame
 * in a cache that Build sweeps from time to time.
 */
#include "platform/ui/ui_draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/particle_bursts.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"

namespace ts {
namespace {

constexpr float kPressedShade = 0.75f;
constexpr float kDisabledGreying = 0.85f;  // how far a disabled colour moves to its grey
constexpr float kDisabledAlpha = 0.5f;
// Layouts of texts not drawn for this many frames are let go.
constexpr std::uint64_t kTextCacheFrames = 120;

// The strict comparisons also turn down inverted rectangles and ones with NaN corners.
bool HasArea(const Rect& rect) {
  return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

// The largest rectangle of the picture's aspect centred inside `rect`.
Rect FitAspect(Rect rect, int width, int height) {
  // Without a positive width and height there is no aspect to keep, and the divisions below would
  // fail.
  if (width <= 0 || height <= 0) return rect;
  const Vec2 size = rect.size();
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  Vec2 fitted = size;
  // A square picture in a 200 by 100 rectangle is limited by height and becomes 100 by 100; in a
  // 100 by 200 one it is limited by width, with the same result.
  if (size.x > size.y * aspect) {
    fitted.x = size.y * aspect;
  } else {
    fitted.y = size.x / aspect;
  }
  const Vec2 min = rect.center() - fitted * 0.5f;
  return Rect{min, min + fitted};
}

}  // namespace

Vec4 ApplyControlLook(Vec4 color, ControlLook look) {
  switch (look) {
    case ControlLook::kNormal:
      break;
    case ControlLook::kPressed:
      color = Vec4(Vec3(color) * kPressedShade, color.a);
      break;
    case ControlLook::kDisabled: {
      // Luma weights that add up to 1, so a colour that is already grey keeps its brightness.
      const float grey = glm::dot(Vec3(color), Vec3(0.299f, 0.587f, 0.114f));
      // Opaque red (1, 0, 0) has a grey of 0.299 and ends near (0.40, 0.25, 0.25) with alpha 0.5:
      // a trace of the hue stays.
      color = Vec4(glm::mix(Vec3(color), Vec3(grey), kDisabledGreying), color.a * kDisabledAlpha);
      break;
    }
  }
  return color;
}

SliderParts SliderPartsFor(Rect track, float fraction) {
  const Vec2 size = track.size();
  // A track from x 100 to 300 with fraction 0.25 puts the value at x 150; fractions outside 0 to 1
  // stop at the track's ends.
  const float x = track.min.x + std::clamp(fraction, 0.0f, 1.0f) * size.x;
  const float middle = track.center().y;
  SliderParts parts;
  const float fillHalf = size.y * 0.18f;
  parts.fill = Rect{Vec2(track.min.x, middle - fillHalf), Vec2(x, middle + fillHalf)};
  parts.handleBorder = Slider::HandleOver(track, fraction);  // where the slider takes the pointer
  // 18% of half the handle's width, but at least 2 pixels: a handle 40 wide gets 3.6, one 20 wide
  // would get 1.8 and is raised to 2.
  const float border = std::max(2.0f, parts.handleBorder.size().x * 0.5f * 0.18f);
  parts.handle = Rect{parts.handleBorder.min + Vec2(border), parts.handleBorder.max - Vec2(border)};
  const float gripHalf = std::max(1.0f, border * 0.5f);
  parts.grip = Rect{Vec2(x - gripHalf, parts.handle.min.y + border),
                    Vec2(x + gripHalf, parts.handle.max.y - border)};
  return parts;
}

void UiDrawList::Build(Engine& engine, ScreenSize screen) {
  quads_.clear();
  ++frame_;
  font_->BeginFrame();
  // Read once per build, so that the whole walk judges its controls against the same held one.
  pressed_ = EventSystem::Of(engine).pressed();

  AppendParticleBursts(engine, screen, quads_);

  canvases_.clear();
  for (GameObject* root : engine.roots()) {
    if (!root->activeInHierarchy()) continue;
    if (auto* canvas = root->GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) {
      canvases_.push_back(canvas);
    }
  }
  // Stable, so canvases with equal sortingOrder keep the order of the engine's roots from frame to
  // frame.
  std::stable_sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  for (const Canvas* canvas : canvases_) Visit(engine, canvas->gameObject(), Inherited{});

  if (frame_ % kTextCacheFrames == 0) ForgetUnusedTexts();
}

void UiDrawList::Visit(Engine& engine, const GameObject& object, Inherited inherited) {
  if (!object.activeInHierarchy()) return;
  // A canvas at any depth starts the scales afresh: its factor replaces the outer one, and its own
  // transform scale is not counted.
  if (const auto* canvas = object.GetComponent<Canvas>()) {
    inherited.canvasScale = canvas->scaleFactor();
    inherited.localScale = Vec2(1.0f);
  } else {
    inherited.localScale *= Vec2(object.transform().localScale());
  }
  // A disabled group leaves the alpha as inherited. Nested groups multiply: 0.5 inside 0.5 gives
  // 0.25.
  if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
    inherited.alpha *= group->alpha;
  }
  // Groups only ever multiply: nothing below a fully faded one shows.
  if (!(inherited.alpha > 0.0f)) return;
  const Selectable* control = object.GetComponent<Selectable>();
  // The nearest control decides the look outright, so an interactable one below a disabled one
  // draws as normal again. Objects without a control keep the look from above.
  if (control != nullptr) {
    if (!control->IsInteractable()) {
      inherited.look = ControlLook::kDisabled;
    } else {
      inherited.look = control == pressed_ ? ControlLook::kPressed : ControlLook::kNormal;
    }
  }
  if (const auto* transform = object.GetComponent<RectTransform>()) {
    const Rect rect = transform->screenRect();
    // An empty rectangle only stops the object's own drawing; its children are still visited
    // below.
    if (HasArea(rect)) {
      for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(component.get())) {
          AddImage(engine, *image, rect, inherited);
        } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
          AddText(*text, rect, inherited);
        }
      }
      // Runs after the component loop, so the slider's parts lie over the images and texts of its
      // own object. Casting a null control gives null, which covers objects without one.
      if (const auto* slider = dynamic_cast<const Slider*>(control);
          slider && slider->isActiveAndEnabled()) {
        AddSlider(*slider, rect, inherited);
      }
    }
  }
  const Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    Visit(engine, transform.GetChild(i).gameObject(), inherited);
  }
}

void UiDrawList::Add(UiQuadKind kind, Rect rect, Vec4 color, const GameObject& source, int texture,
                     Vec2 uvTopLeft, Vec2 uvBottomRight) {
  // Clamping comes after the shading and fading of the callers, so their products may leave 0 to 1
  // until here.
  color = glm::clamp(color, Vec4(0.0f), Vec4(1.0f));
  if (!(color.a > 0.0f) || !HasArea(rect)) return;
  // The quad keeps a plain pointer to its source and does not own it, so it must not be followed
  // once that object is destroyed.
  quads_.push_back(UiQuad{kind, rect, uvTopLeft, uvBottomRight, texture, color, &source});
}

void UiDrawList::AddImage(Engine& engine, const Image& image, Rect rect,
                          const Inherited& inherited) {
  Vec4 color = ApplyControlLook(image.color, inherited.look);
  color.a *= inherited.alpha;
  // Tested before the sprite lookup, so an invisible image never asks the library. The negated
  // form also stops a NaN alpha.
  if (!(color.a > 0.0f)) return;
  if (!image.sprite.path.empty()) {
    const int sprite = sprites_->Find(engine, image.sprite.path);
    if (sprite != SpriteLibrary::kNone) {
      const SpriteImage& picture = sprites_->image(sprite);
      const Rect shown =
          image.preserveAspect ? FitAspect(rect, picture.width, picture.height) : rect;
      Add(UiQuadKind::kSprite, shown, color, image.gameObject(), sprite);
      return;
    }
  }
  // Reached with an empty path or a sprite the library does not find: the image then shows as a
  // flat rectangle in its colour.
  Add(UiQuadKind::kSolid, rect, color, image.gameObject());
}

void UiDrawList::AddText(const Text& text, Rect rect, const Inherited& inherited) {
  if (text.text.empty()) return;
  Vec4 color = ApplyControlLook(text.color, inherited.look);
  color.a *= inherited.alpha;
  if (!(color.a > 0.0f)) return;
  // Only the vertical scale sizes the font, and its sign is dropped so a mirrored text keeps a
  // positive size. Font size 20 with canvas scale 1.5 and local scale 0.5 gives 15 pixels.
  const float fontPixels = text.fontSize * inherited.canvasScale * std::abs(inherited.localScale.y);
  const TextLayout& layout = LayoutOf(text, fontPixels, rect.size());
  for (const LaidOutGlyph& glyph : layout.glyphs) {
    // Glyph rectangles are relative to the box's minimum corner; adding the position here is what
    // lets a moved text reuse its layout.
    Add(UiQuadKind::kGlyph, Rect{glyph.rect.min + rect.min, glyph.rect.max + rect.min}, color,
        text.gameObject(), glyph.page, glyph.uvTopLeft, glyph.uvBottomRight);
  }
}

const TextLayout& UiDrawList::LayoutOf(const Text& text, float fontPixels, Vec2 box) {
  // Keyed by address alone: a new Text at a destroyed one's address inherits its entry, and the
  // comparison of inputs below decides whether that layout still fits. The returned reference
  // lasts until the entry is erased, which happens only after the walk.
  CachedText& cached = texts_[&text];
  cached.lastUsed = frame_;
  const TextAlignment alignment = ParseTextAlignment(text.alignment);
  // Moving a text keeps its layout; only what shapes the lines counts.
  const bool same = cached.laidOut && cached.generation == font_->generation() &&
                    cached.fontPixels == fontPixels && cached.box == box &&
                    cached.alignment == alignment && cached.text == text.text;
  if (!same) {
    cached.laidOut = true;
    cached.text = text.text;
    cached.fontPixels = fontPixels;
    cached.box = box;
    cached.alignment = alignment;
    cached.generation = font_->generation();
    layouter_.Layout(text.text, fontPixels, box, alignment, cached.layout);
  }
  return cached.layout;
}

void UiDrawList::AddSlider(const Slider& slider, Rect rect, const Inherited& inherited) {
  const float range = slider.maxValue - slider.minValue;
  const float fraction = range != 0.0f ? (slider.value() - slider.minValue) / range : 0.0f;
  // An infinite or NaN fraction becomes 0 here, because the clamp in SliderPartsFor would let NaN
  // through.
  const SliderParts parts = SliderPartsFor(rect, std::isfinite(fraction) ? fraction : 0.0f);
  const auto shade = [&](Vec4 color) {
    color = ApplyControlLook(color, inherited.look);
    color.a *= inherited.alpha;
    return color;
  };
  const GameObject& source = slider.gameObject();
  Add(UiQuadKind::kSolid, parts.fill, shade(kSliderFill), source);
  // The border as four strips, so that a faded handle does not show it through.
  const Rect outer = parts.handleBorder;
  const Rect inner = parts.handle;
  const Vec4 border = shade(kHandleBorder);
  // These two strips span the full width and the next two only the inner height, so no corner is
  // covered twice and a faded border keeps an even tone.
  Add(UiQuadKind::kSolid, Rect{outer.min, Vec2(outer.max.x, inner.min.y)}, border, source);
  Add(UiQuadKind::kSolid, Rect{Vec2(outer.min.x, inner.max.y), outer.max}, border, source);
  Add(UiQuadKind::kSolid, Rect{Vec2(outer.min.x, inner.min.y), Vec2(inner.min.x, inner.max.y)},
      border, source);
  Add(UiQuadKind::kSolid, Rect{Vec2(inner.max.x, inner.min.y), Vec2(outer.max.x, inner.max.y)},
      border, source);
  Add(UiQuadKind::kSolid, parts.handle, shade(kHandle), source);
  Add(UiQuadKind::kSolid, parts.grip, shade(kSliderFill * Vec4(0.8f, 0.8f, 0.8f, 1.0f)), source);
}

// Build calls this on every 120th frame, so an unused layout stays for 120 to 239 frames: one last
// used in frame 1 survives the sweep at 120 (age 119) and goes at 240.
void UiDrawList::ForgetUnusedTexts() {
  std::erase_if(texts_, [&](const auto& entry) {
    return frame_ - entry.second.lastUsed >= kTextCacheFrames;
  });
}

}  // namespace ts

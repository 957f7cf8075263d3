// The UI's layout, groups, controls and pointer events.
#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/ui/active_switch.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"

namespace ts {

// ---------------------------------------------------------------- layout

float Canvas::scaleFactor() const {
  const ScreenSize screen = engine().screenSize();
  // Without a reference height or a screen, one canvas unit is one pixel. Otherwise height alone
  // decides: 1080 pixels over a reference of 720 give 1.5.
  if (referenceHeight <= 0.0f || screen.height <= 0) return 1.0f;
  return static_cast<float>(screen.height) / referenceHeight;
}

// The search starts at the object itself, and the nearest canvas wins.
Canvas* CanvasOf(const GameObject& object) {
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (auto* canvas = t->gameObject().GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

namespace {

struct Placement {
  Rect rect;          // canvas units, unscaled
  Vec2 scale{1.0f};   // accumulated local scale
  Vec2 origin{0.0f};  // the point scales are taken around (parent's pivot chain)
};

Rect ParentRect(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  if (parent != nullptr) {
    if (auto* rect = parent->gameObject().GetComponent<RectTransform>()) {
      // A canvas's own RectTransform is passed over: its children are placed in the whole screen,
      // in canvas units. So are objects whose parent has no RectTransform. At a factor of 1.5, a
      // 1920x1080 screen is 1280x720 units.
      if (parent->gameObject().GetComponent<Canvas>() == nullptr) return rect->canvasRect();
    }
  }
  const Canvas* canvas = CanvasOf(object);
  const ScreenSize screen = object.engine().screenSize();
  const float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
  return Rect{Vec2(0.0f),
              Vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) / scale};
}

}  // namespace

// Worked out anew at each call, up through the parents by way of ParentRect; nothing is cached. In
// a parent 400 wide starting at 0, anchors 0 and 1, sizeDelta -20 and pivot 0.5 give a width of
// 380 around 200, so 10 to 390.
Rect RectTransform::canvasRect() const {
  const Rect parent = ParentRect(gameObject());
  const Vec2 parentSize = parent.size();
  const Vec2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
  const Vec2 anchorPoint = parent.min + glm::mix(anchorMin, anchorMax, pivot) * parentSize;
  const Vec2 pivotPoint = anchorPoint + anchoredPosition;
  // The element's own scale and its parents' shrink it around its pivot.
  Vec2 scale(1.0f);
  for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>() != nullptr) break;
    scale *= Vec2(t->localScale());
  }
  const Vec2 scaled = size * scale;
  // The pivot point stays put whatever the scale: a width of 100 at scale 0.5, with pivot 0.5 at
  // 200, covers 175 to 225.
  const Vec2 min = pivotPoint - pivot * scaled;
  return Rect{min, min + scaled};
}

// Canvas units times the canvas's factor, which gives the screen pixels that pointer positions are
// compared in.
Rect RectTransform::screenRect() const {
  const Canvas* canvas = CanvasOf(gameObject());
  const float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
  const Rect rect = canvasRect();
  return Rect{rect.min * scale, rect.max * scale};
}

// ---------------------------------------------------------------- groups

float EffectiveAlpha(const GameObject& object) {
  // Nested groups multiply, the object's own included: 0.5 inside 0.5 shows at 0.25. Disabled
  // groups are skipped.
  float alpha = 1.0f;
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (auto* group = t->gameObject().GetComponent<CanvasGroup>(); group && group->enabled()) {
      alpha *= group->alpha;
    }
  }
  return alpha;
}

// One enabled group that refuses, on the object or anywhere above it, settles the matter; a group
// further in cannot allow it again.
bool GroupsAllowInteraction(const GameObject& object) {
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (auto* group = t->gameObject().GetComponent<CanvasGroup>();
        group && group->enabled() && !group->interactable) {
      return false;
    }
  }
  return true;
}

// Walks up as GroupsAllowInteraction does, but acts earlier: CollectHits passes over the object,
// so the press can reach what lies beneath it.
bool GroupsBlockRaycasts(const GameObject& object) {
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (auto* group = t->gameObject().GetComponent<CanvasGroup>();
        group && group->enabled() && !group->blocksRaycasts) {
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------- controls

bool Selectable::IsInteractable() const {
  // Hit testing does not ask this, so a control that is switched off still covers what lies under
  // it.
  return interactable && isActiveAndEnabled() && GroupsAllowInteraction(gameObject());
}

bool Selectable::HitsAt(Vec2 screenPoint) const {
  const auto* rect = gameObject().GetComponent<RectTransform>();
  return rect != nullptr && rect->screenRect().Contains(screenPoint);
}

void Button::OnPointerUp(Vec2, bool stillOver) {
  // Asked again at release, because the button may have been switched off since the press. A
  // release forced by SetModal comes with `stillOver` false and so never clicks.
  if (stillOver && IsInteractable()) onClick.Invoke();
}

void Slider::SetValue(float value) {
  // NaN would pass through the clamp and never equal the held value, so it would be stored and
  // announced.
  if (std::isnan(value)) return;
  // std::clamp needs its bounds in order, and a slider may run backwards, with minValue above
  // maxValue.
  const float clamped =
      std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  // Setting the value it already has calls no listener, so a listener that sets the same value
  // again does not loop. The new value is stored before listeners run.
  if (clamped == value_) return;
  value_ = clamped;
  onValueChanged.Invoke(value_);
}

float Slider::ValueAt(Vec2 pointer) const {
  const auto* rect = gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) return value_;
  const Rect area = rect->screenRect();
  const float width = area.size().x;
  const float fraction =
      width > 0.0f ? std::clamp((pointer.x - area.min.x) / width, 0.0f, 1.0f) : 0.0f;
  // On a track from 100 to 300, a pointer at 150 is a quarter along: 2 on a range of 0 to 8, or
  // 7.5 on one from 10 down to 0.
  return minValue + fraction * (maxValue - minValue);
}

Rect Slider::HandleOver(Rect track, float fraction) {
  const Vec2 size = track.size();
  const Vec2 centre(track.min.x + std::clamp(fraction, 0.0f, 1.0f) * size.x, track.center().y);
  // A knob a little taller than the track, so the finger finds it.
  const Vec2 half(size.y * 0.3f, size.y * 0.575f);
  return Rect{centre - half, centre + half};
}

bool Slider::HitsAt(Vec2 screenPoint) const {
  const auto* rect = gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) return false;
  const Rect track = rect->screenRect();
  if (track.Contains(screenPoint)) return true;
  // At either end half the handle lies past the track; the player presses it all.
  const float range = maxValue - minValue;
  // With equal bounds there is no position to work out, and the handle counts as standing at the
  // start.
  const float fraction = range != 0.0f ? (value_ - minValue) / range : 0.0f;
  return HandleOver(track, std::isfinite(fraction) ? fraction : 0.0f).Contains(screenPoint);
}

void Slider::OnPointerDown(Vec2 pointer) {
  onPointerDown.Invoke(value_);
  // Listeners got the value from before the press; one of them may have destroyed the slider,
  // hence the check before it is moved.
  if (alive()) SetValue(ValueAt(pointer));
}

void Slider::OnDrag(Vec2 pointer) {
  // The pointer may have left the track; ValueAt then holds the value at the nearer end.
  SetValue(ValueAt(pointer));
}

void Slider::OnPointerUp(Vec2, bool) {
  onPointerUp.Invoke(value_);
}

// ---------------------------------------------------------------- events

struct EventSystemSlot {
  std::unique_ptr<EventSystem> system;
};

EventSystem& EventSystem::Of(Engine& engine) {
  EventSystemSlot& slot = engine.Context<EventSystemSlot>();
  // The handler is added only together with the system, so Process runs once a frame however often
  // this is called. It keeps a bare pointer, so the system in the slot must not be replaced later.
  if (!slot.system) {
    slot.system.reset(new EventSystem(engine));
    EventSystem* system = slot.system.get();
    engine.AddFrameHandler(FramePhase::kAfterInput, [system] { system->Process(); });
  }
  return *slot.system;
}

namespace {

// Depth first, in drawing order: the last hit is the topmost.
void CollectHits(GameObject& object, Vec2 point, GameObject*& topmost) {
  // An inactive object hides its whole subtree from the pointer.
  if (!object.activeInHierarchy()) return;
  if (auto* rect = object.GetComponent<RectTransform>()) {
    const auto* control = object.GetComponent<Selectable>();
    const bool takesRaycasts = [&] {
      for (const auto& component : object.components()) {
        if (auto* graphic = dynamic_cast<const Graphic*>(component.get());
            graphic && graphic->raycastTarget && graphic->isActiveAndEnabled()) {
          return true;
        }
      }
      // A control takes presses even with no graphic of its own; anything else needs an active
      // graphic that is a raycast target.
      return control != nullptr;
    }();
    if (takesRaycasts && GroupsBlockRaycasts(object) &&
        (control != nullptr ? control->HitsAt(point) : rect->screenRect().Contains(point))) {
      topmost = &object;
    }
  }
  Transform& transform = object.transform();
  // Children are visited even when the object itself was not hit, so one that sticks out of its
  // parent can still be pressed.
  for (int i = 0; i < transform.childCount(); ++i) {
    CollectHits(transform.GetChild(i).gameObject(), point, topmost);
  }
}

}  // namespace

GameObject* EventSystem::HitTest(Vec2 point) const {
  std::vector<Canvas*> canvases;
  for (GameObject* root : engine_->roots()) {
    if (!root->activeInHierarchy()) continue;
    if (auto* canvas = root->GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) {
      canvases.push_back(canvas);
    }
  }
  // Stable, so canvases of equal sortingOrder keep the order of the roots. Later canvases
  // overwrite `topmost`, so the highest order wins.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  GameObject* topmost = nullptr;
  for (Canvas* canvas : canvases) CollectHits(canvas->gameObject(), point, topmost);
  return topmost;
}

GameObject* EventSystem::modal() const {
  GameObject* modal = modal_.get();
  // A modal that is inactive counts as none, so hiding it is enough to free the rest of the UI.
  return modal != nullptr && modal->activeInHierarchy() ? modal : nullptr;
}

void EventSystem::SetModal(GameObject* modal) {
  // Set before MayReach is asked, as that reads it. A control held outside the new modal is let go
  // at once, as if the pointer had left it.
  modal_ = modal;
  if (modal == nullptr) return;
  if (Selectable* control = pressed_.get();
      control != nullptr && !MayReach(control->gameObject())) {
    LetGo(engine_->input().mousePosition(), false);
  }
}

bool EventSystem::MayReach(const GameObject& object) const {
  const GameObject* inside = modal();
  if (inside == nullptr) return true;
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    // The modal object itself is within reach, as is everything below it.
    if (&t->gameObject() == inside) return true;
  }
  return false;
}

void EventSystem::LetGo(Vec2 pointer, bool stillOver) {
  if (Selectable* control = pressed_.get()) {
    engine_->Guarded(*control, "release", [&] { control->OnPointerUp(pointer, stillOver); });
  }
  pressed_ = nullptr;
}

void EventSystem::Process() {
  Input& input = engine_->input();
  const Vec2 pointer = input.mousePosition();
  const bool anyDown =
      input.GetMouseButton(0) || input.GetMouseButtonDown(0) || input.touchCount() > 0;
  // Under a modal any press counts as taken, wherever it lands. Without one the flag is cleared
  // only when nothing is down, so a press that began on the UI stays taken while it is dragged
  // off.
  if (modal() != nullptr) {
    pointerTaken_ = anyDown;
  } else if (!anyDown) {
    pointerTaken_ = false;
  }
  if (input.GetMouseButtonDown(0)) {
    pressed_ = nullptr;
    GameObject* topmost = HitTest(pointer);
    if (topmost != nullptr) pointerTaken_ = true;
    // The hit may be a label or picture inside a control, so the nearest Selectable at or above it
    // gets the press.
    for (GameObject* hit = topmost; hit != nullptr;
         hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr) {
      if (auto* control = hit->GetComponent<Selectable>()) {
        if (control->IsInteractable() && MayReach(*hit)) {
          // Noted before the handler runs, so that a modal opened by the press can let go of this
          // control in SetModal.
          pressed_ = control;
          engine_->Guarded(*control, "press", [&] { control->OnPointerDown(pointer); });
        }
        // The first control found ends the search even when it refuses the press; one further up
        // does not get it instead.
        break;
      }
    }
  } else if (input.GetMouseButton(0)) {
    // The held control gets the drag wherever the pointer is, from the frame after the press on.
    if (Selectable* control = pressed_.get()) {
      engine_->Guarded(*control, "drag", [&] { control->OnDrag(pointer); });
    }
  }
  // Not an else of the press above, so a press and release within the same frame are both
  // delivered, in that order.
  if (input.GetMouseButtonUp(0)) {
    // Still over the control by the same shape that took the press.
    const Selectable* control = pressed_.get();
    LetGo(pointer, control != nullptr && control->HitsAt(pointer));
  }
}

void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Register<RectTransform>();
  registry.Register<Canvas>();
  registry.Register<CanvasGroup>();
  registry.Register<Image>();
  registry.Register<Text>();
  registry.Register<Button>();
  registry.Register<Slider>();
  registry.Register<InputField>();
  registry.Register<ActiveSwitch>();
}

}  // namespace ts

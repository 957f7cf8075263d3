/*
 * Creates the small pictures used by the answers and converts positions into the units those
 * pictures are placed in.
 */
#include "answers/ui_piece.h"

#include "platform/engine.h"
#include "platform/ui/canvas.h"

namespace ts {

Image& AddUiPicture(GameObject& parent, std::string name, const ImageRef& sprite, Vec2 centre,
                    Vec2 size, Vec4 color) {
  GameObject& piece = parent.engine().CreateGameObject(std::move(name), &parent.transform());
  auto& rect = piece.AddComponent<RectTransform>();
  // Both anchors sit on one corner, so sizeDelta is the picture's full size and does not stretch
  // with the parent.
  rect.anchorMin = Vec2(0.0f);
  rect.anchorMax = Vec2(0.0f);
  rect.pivot = Vec2(0.5f);
  rect.anchoredPosition = centre;
  rect.sizeDelta = size;
  auto& image = piece.AddComponent<Image>();
  image.sprite = sprite;
  image.color = color;
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

Vec2 LayerPointOf(const RectTransform& layer, Vec2 screenPoint) {
  const Canvas* canvas = CanvasOf(layer.gameObject());
  const float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
  // Pixels become canvas units first, then the layer's corner is subtracted: at scale 2, pixel
  // (400, 300) on a layer starting at (50, 0) gives (150, 150).
  return screenPoint / scale - layer.canvasRect().min;
}

Vec2 LayerPointOf(const RectTransform& layer, const RectTransform& rect) {
  return rect.canvasRect().center() - layer.canvasRect().min;
}

}  // namespace ts

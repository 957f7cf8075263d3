/*
 * Keeps the asset root it is given; Draw leaves the frame untouched.
 */
#include "platform/desktop/ui_renderer.h"

namespace ts {

UiRenderer::UiRenderer(std::filesystem::path assetsRoot) : assetsRoot_(std::move(assetsRoot)) {}
UiRenderer::~UiRenderer() = default;

void UiRenderer::Draw(Engine&, ScreenSize) {}

}  // namespace ts

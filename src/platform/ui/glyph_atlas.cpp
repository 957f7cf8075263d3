/*
 * Packs pictures left to right on shelves, and shelves top to bottom on square pages. Place copies
 * the pixels in and advances the cursor, starting a new shelf or page when the current one is
 * full; earlier shelves are not revisited until Clear.
 */
#include "platform/ui/glyph_atlas.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace ts {
namespace {

// Empty pixels between pictures, so that filtering never bleeds one into another.
constexpr int kGap = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize, int maxPages)
    : pageSize_(std::max(pageSize, 16)), maxPages_(std::max(maxPages, 1)) {}

void GlyphAtlas::OpenPage() {
  // Pages kept by Clear are already blank and are reused before a new one is allocated.
  if (usedPages_ == static_cast<int>(pages_.size())) {
    pages_.push_back(Page{std::vector<std::uint8_t>(
        static_cast<std::size_t>(pageSize_) * static_cast<std::size_t>(pageSize_), 0)});
  }
  ++usedPages_;
  cursorX_ = kGap;
  shelfY_ = kGap;
  shelfHeight_ = 0;
}

bool GlyphAtlas::Fits(int width, int height) const {
  return width > 0 && height > 0 && width <= pageSize_ - 2 * kGap && height <= pageSize_ - 2 * kGap;
}

std::optional<AtlasSlot> GlyphAtlas::Place(int width, int height, const std::uint8_t* pixels) {
  if (!Fits(width, height)) return std::nullopt;
  if (usedPages_ == 0) OpenPage();
  // On a 1024-pixel page, a picture 56 wide still fits at cursor 967, but at 968 it starts a new
  // shelf.
  if (cursorX_ + width + kGap > pageSize_) {
    // Next shelf.
    shelfY_ += shelfHeight_ + kGap;
    cursorX_ = kGap;
    shelfHeight_ = 0;
  }
  // Fits has shown that an empty page has room, so nothing is tested again after OpenPage.
  if (shelfY_ + height + kGap > pageSize_) {
    if (usedPages_ >= maxPages_) return std::nullopt;
    OpenPage();
  }
  const AtlasSlot slot{usedPages_ - 1, cursorX_, shelfY_};
  Page& page = pages_[static_cast<std::size_t>(slot.page)];
  for (int row = 0; row < height; ++row) {
    std::memcpy(page.pixels.data() + static_cast<std::size_t>(slot.y + row) * pageSize_ + slot.x,
                pixels + static_cast<std::size_t>(row) * width, static_cast<std::size_t>(width));
  }
  ++page.revision;
  cursorX_ += width + kGap;
  shelfHeight_ = std::max(shelfHeight_, height);
  return slot;
}

void GlyphAtlas::Clear() {
  for (Page& page : pages_) {
    std::fill(page.pixels.begin(), page.pixels.end(), std::uint8_t{0});
    ++page.revision;
  }
  usedPages_ = 0;
  cursorX_ = 0;
  shelfY_ = 0;
  shelfHeight_ = 0;
}

}  // namespace ts

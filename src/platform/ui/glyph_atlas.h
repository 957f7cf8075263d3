// GlyphAtlas: single-channel pages that glyph pictures are packed into, row
// by row. A picture that does not fit opens a fresh page; once the last page
// allowed is full, Place refuses and the owner starts over with Clear (at a
// frame boundary, so that no quad of the frame points at a stale picture).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace ts {

struct AtlasSlot {
  int page = 0;
  int x = 0;  // pixels from the left of the page
  int y = 0;  // pixels from the top of the page
};

class GlyphAtlas {
 public:
  static constexpr int kDefaultPageSize = 1024;
  static constexpr int kDefaultMaxPages = 8;

  struct Page {
    std::vector<std::uint8_t> pixels;  // pageSize * pageSize, rows top down
    // Grows with every change, so a renderer knows when to upload again.
    std::uint64_t revision = 0;
  };

  explicit GlyphAtlas(int pageSize = kDefaultPageSize, int maxPages = kDefaultMaxPages);

  // Whether a `width` x `height` picture fits an empty page; one that does
  // not is refused by Place however often the atlas starts afresh.
  bool Fits(int width, int height) const;
  // Copies a `width` x `height` picture (rows top down, tightly packed) in.
  std::optional<AtlasSlot> Place(int width, int height, const std::uint8_t* pixels);
  // Empties every page (they stay allocated) and bumps their revisions.
  void Clear();

  int pageSize() const { return pageSize_; }
  const std::vector<Page>& pages() const { return pages_; }

 private:
  void OpenPage();

  int pageSize_;
  int maxPages_;
  std::vector<Page> pages_;
  int usedPages_ = 0;
  // Packing state of the page being filled.
  int cursorX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
};

}  // namespace ts

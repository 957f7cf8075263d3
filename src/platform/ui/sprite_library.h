// SpriteLibrary: the pictures UI images show, read from <assets>/<path>.png
// on first use and kept by path. A picture that is missing or cannot be
// read is reported once through the engine's log, naming the file and the
// reason, and the image shows its plain colour from then on.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ts {

class Engine;

struct SpriteImage {
  std::string path;
  int width = 0;
  int height = 0;
  // RGBA, rows top down; a renderer may release it (ReleasePixels) once it
  // has its own copy.
  std::vector<std::uint8_t> pixels;
  // Drawn by the game (Adopt): no file to read, the renderer holds the only copy.
  bool drawn = false;
};

class SpriteLibrary {
 public:
  static constexpr int kNone = -1;

  // The sprite's id, or kNone when it cannot be shown.
  int Find(Engine& engine, std::string_view path);

  // A picture the game drew rather than read (a made level's target): `path`
  // names it from now on, with no file behind it, in place of whatever it
  // named before. Returns its id.
  int Adopt(std::string_view path, int width, int height);

  // Reads the picture of `id` again into its pixels, for a renderer that let
  // its copy go; false (and a warning) when the file cannot be read now.
  bool Reread(Engine& engine, int id);
  // Gives the decoded pixels of `id` back to the system, for a renderer that
  // has its own copy now; the size stays, for keeping the aspect. (Emptying
  // the vector is not enough: it would keep its buffer, a quarter of a
  // megabyte for a target picture, for every picture ever shown.)
  void ReleasePixels(int id);

  const SpriteImage& image(int id) const { return images_.at(static_cast<std::size_t>(id)); }
  SpriteImage& image(int id) { return images_.at(static_cast<std::size_t>(id)); }
  int count() const { return static_cast<int>(images_.size()); }

 private:
  std::map<std::string, int, std::less<>> ids_;
  std::vector<SpriteImage> images_;
};

}  // namespace ts

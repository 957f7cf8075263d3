// Screenshots: the current OpenGL read buffer (the back buffer until it is
// swapped) written to a PNG file.
#pragma once

#include <filesystem>

namespace ts {

// Reads width x height pixels from the bottom left of the read buffer and
// writes them top row first as an RGB PNG. False if the file cannot be written.
bool WriteFramebufferPng(const std::filesystem::path& file, int width, int height);

}  // namespace ts

// Everything a function wrote to a C stream, for tests of the parts that
// report on a FILE* (the level checker, the autoplay bot).
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace ts::testing {

inline std::string Captured(const std::function<void(std::FILE*)>& write) {
  struct Close {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  const std::unique_ptr<std::FILE, Close> file(std::tmpfile());
  if (file == nullptr) throw std::runtime_error("no temporary file to capture a stream in");
  write(file.get());
  std::rewind(file.get());
  std::string text;
  for (int c = std::fgetc(file.get()); c != EOF; c = std::fgetc(file.get())) {
    text.push_back(static_cast<char>(c));
  }
  return text;
}

}  // namespace ts::testing

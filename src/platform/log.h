// The engine's error and trace output. Messages go to standard error unless a
// sink is set (tests capture them).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ts {

enum class LogLevel { kInfo, kWarning, kError };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  void SetSink(Sink sink) { sink_ = std::move(sink); }
  void Info(std::string_view message) { Write(LogLevel::kInfo, message); }
  void Warning(std::string_view message) { Write(LogLevel::kWarning, message); }
  void Error(std::string_view message) { Write(LogLevel::kError, message); }
  int errorCount() const { return errorCount_; }

 private:
  void Write(LogLevel level, std::string_view message);
  Sink sink_;
  int errorCount_ = 0;
};

}  // namespace ts

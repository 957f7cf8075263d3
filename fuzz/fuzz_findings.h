// How a fuzz target tells a reader's refusal of an input from a finding.
//
// A reader may refuse any input, but only with its own refusal exception. Any
// other exception is a finding: the target prints the stage and what it saw
// and aborts, so that libFuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include <cxxabi.h>

namespace ts::fuzz {

// The type of an exception as its source names it, for a finding's message.
inline std::string TypeName(const std::type_info& type) {
  struct Free {
    void operator()(char* name) const { std::free(name); }
  };
  int status = 0;
  const std::unique_ptr<char, Free> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status));
  return status == 0 && name != nullptr ? name.get() : type.name();
}

// The findings of one reader, named in every message ("save reader finding
// in <stage>: ..."); `Refusal` is the one exception it may refuse an input with.
template <class Refusal>
class Findings {
 public:
  constexpr explicit Findings(std::string_view reader) : reader_(reader) {}

  [[noreturn]] void Report(std::string_view stage, std::string_view what) const {
    std::fprintf(stderr, "%.*s finding in %.*s: %.*s\n", static_cast<int>(reader_.size()),
                 reader_.data(), static_cast<int>(stage.size()), stage.data(),
                 static_cast<int>(what.size()), what.data());
    std::abort();
  }

  // Runs a step that may refuse the input (the caller learns whether it did),
  // and turns every other exception into a finding.
  template <class Step>
  bool Refuses(std::string_view stage, Step step) const {
    try {
      step();
      return false;
    } catch (const Refusal&) {
      return true;
    } catch (...) {
      ReportCaught(stage);
    }
  }

  // Runs a step that must not throw at all.
  template <class Step>
  void Succeeds(std::string_view stage, Step step) const {
    try {
      step();
    } catch (...) {
      ReportCaught(stage);
    }
  }

 private:
  // Inside a handler: the exception it handles, as a finding.
  [[noreturn]] void ReportCaught(std::string_view stage) const {
    try {
      throw;
    } catch (const std::exception& error) {
      Report(stage, TypeName(typeid(error)) + ": " + error.what());
    } catch (...) {
      Report(stage, "an exception that is not a std::exception");
    }
  }

  std::string_view reader_;
};

}  // namespace ts::fuzz

// EventSpy: a test component whose operations write one line each into a
// shared journal, so that a test can read back which calls were made and in
// what order. An optional action runs after each call is written down.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"

namespace ts::testing {

using Journal = std::vector<std::string>;

class EventSpy : public Component {
 public:
  std::string label;
  Journal* journal = nullptr;
  std::function<void(EventSpy&)> then;

  // An update callback: writes the label.
  void Tick() { Record(label); }
  // A background-status handler: writes "label:true" or "label:false".
  void OnStatus(bool status) { Record(label + (status ? ":true" : ":false")); }

 protected:
  void Record(std::string line) {
    journal->push_back(std::move(line));
    if (then) {
      const auto action = then;  // the action may replace itself
      action(*this);
    }
  }
};

// Spies by label, each on a scene object of that name, made on first use and
// all writing into one journal.
class SpyRoster {
 public:
  SpyRoster(Engine& engine, Journal& journal) : engine_(engine), journal_(journal) {}

  EventSpy& operator[](const std::string& label) {
    auto found = spies_.find(label);
    if (found == spies_.end() || found->second == nullptr) {
      auto& spy = engine_.CreateGameObject(label).AddComponent<EventSpy>();
      spy.label = label;
      spy.journal = &journal_;
      found = spies_.insert_or_assign(label, Ref<EventSpy>(spy)).first;
    }
    return *found->second;
  }

 private:
  Engine& engine_;
  Journal& journal_;
  std::map<std::string, Ref<EventSpy>> spies_;
};

}  // namespace ts::testing

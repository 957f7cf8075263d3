// HookSpy: a component that writes every hook it receives into a shared
// journal as "<object>.<Hook>@<frame>", so tests can compare whole sequences.
// Copies (Instantiate) write into the same journal.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"

namespace ts::testing {

using Journal = std::vector<std::string>;

class HookSpy : public Component {
 public:
  static constexpr std::string_view kTypeName = "HookSpy";

  explicit HookSpy(std::shared_ptr<Journal> journal = std::make_shared<Journal>())
      : journal_(std::move(journal)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnPreCull() override { Note("OnPreCull"); }
  void OnPreRender() override { Note("OnPreRender"); }
  void OnPostRender() override { Note("OnPostRender"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationFocus(bool focus) override { Note(focus ? "Focus(true)" : "Focus(false)"); }

  void Note(const std::string& what) {
    journal_->push_back(gameObject().name() + "." + what + "@" +
                        std::to_string(engine().time().frameCount()));
  }
  const std::shared_ptr<Journal>& journal() const { return journal_; }

 private:
  std::shared_ptr<Journal> journal_;
};

// The same spy at execution order -3, for ordering tests.
class EarlySpy final : public HookSpy {
 public:
  static constexpr std::string_view kTypeName = "EarlySpy";
  static constexpr int kExecutionOrder = -3;
  using HookSpy::HookSpy;
};

}  // namespace ts::testing

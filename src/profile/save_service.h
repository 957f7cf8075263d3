// The engine's save store: the save files live in the application's
// persistent data folder. Tests install a store over a file system of their
// own to make writes fail or stop at any step.
#pragma once

#include <memory>

#include "profile/save_file_system.h"
#include "profile/save_store.h"

namespace ts {

class Engine;

class SaveService {
 public:
  // The store of the running engine, over the real file system unless a
  // test installed another.
  static SaveStore& Of(Engine& engine);
  static void Install(Engine& engine, std::unique_ptr<SaveFileSystem> files);
};

}  // namespace ts

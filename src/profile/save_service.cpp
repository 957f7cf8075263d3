/*
 * Keeps the save store in the engine's context and builds it over the POSIX file system on first
 * use, unless Install has already put one there.
 */
#include "profile/save_service.h"

#include <system_error>

#include "platform/engine.h"

namespace ts {
namespace {

// The store refers to the file system, so it is declared last and destroyed first.
struct SaveSlot {
  std::unique_ptr<SaveFileSystem> files;
  std::unique_ptr<SaveStore> store;
};

}  // namespace

void SaveService::Install(Engine& engine, std::unique_ptr<SaveFileSystem> files) {
  SaveSlot& slot = engine.Context<SaveSlot>();
  slot.files = std::move(files);
  std::error_code ignored;
  std::filesystem::create_directories(engine.application().persistentDataPath(), ignored);
  slot.store = std::make_unique<SaveStore>(engine.application().persistentDataPath(), *slot.files);
}

SaveStore& SaveService::Of(Engine& engine) {
  SaveSlot& slot = engine.Context<SaveSlot>();
  if (!slot.store) Install(engine, std::make_unique<PosixSaveFileSystem>());
  return *slot.store;
}

}  // namespace ts

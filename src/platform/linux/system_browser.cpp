/*
 * Starts an opener program with the web address as its one argument and leaves it running on its
 * own. OpenInSystemBrowser checks the address and the opener, lets SpawnSetup prepare the child's
 * signals and streams, spawns it and passes the process id to ReapWhenDone. A failure up to the
 * spawn is reported through SetError and returns false; after that the answer is true, whatever
 * the opener does.
 */
#include "platform/linux/system_browser.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/application.h"

extern char** environ;

namespace ts {
namespace {

void SetError(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
}

// Owns the spawn attributes and file actions for one call.
class SpawnSetup {
 public:
  SpawnSetup() {
    // Each result is kept separately, so the destructor destroys only what was initialised.
    attributesReady_ = posix_spawnattr_init(&attributes_) == 0;
    actionsReady_ = posix_spawn_file_actions_init(&actions_) == 0;
  }
  ~SpawnSetup() {
    if (attributesReady_) posix_spawnattr_destroy(&attributes_);
    if (actionsReady_) posix_spawn_file_actions_destroy(&actions_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  // 0 or the error number of the step that failed.
  int Prepare() {
    if (!attributesReady_ || !actionsReady_) return ENOMEM;
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    if (int e = posix_spawnattr_setsigmask(&attributes_, &none); e != 0) return e;
    if (int e = posix_spawnattr_setsigdefault(&attributes_, &all); e != 0) return e;
    // Without these flags the spawn would ignore the mask and the default signals set above.
    if (int e =
            posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        e != 0) {
      return e;
    }
    if (int e = posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        e != 0) {
      return e;
    }
    return posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }

  const posix_spawnattr_t* attributes() const { return &attributes_; }
  const posix_spawn_file_actions_t* actions() const { return &actions_; }

 private:
  posix_spawnattr_t attributes_;
  posix_spawn_file_actions_t actions_;
  bool attributesReady_ = false;
  bool actionsReady_ = false;
};

// The thread takes the process id by value, because this function returns while the thread may
// still be waiting.
void ReapWhenDone(pid_t child) {
  try {
    std::thread([child] {
      int status = 0;
      // A signal handler can interrupt waitpid before the child has ended; without the retry the
      // child would stay a zombie.
      while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // No thread to wait with: take the status now if the child is already
    // done; otherwise it stays a zombie until the game exits.
    int status = 0;
    waitpid(child, &status, WNOHANG);
  }
}

}  // namespace

bool OpenInSystemBrowser(const std::string& url, std::string* error, const std::string& opener) {
  if (!Application::IsOpenableUrl(url)) {
    SetError(error,
             "refused to open a web address: only http:// and https:// addresses without spaces "
             "or control characters are opened");
    return false;
  }
  if (opener.empty()) {
    SetError(error, "no program to open web addresses with");
    return false;
  }

  SpawnSetup setup;
  if (int e = setup.Prepare(); e != 0) {
    SetError(error, "cannot prepare to run " + opener + ": " + std::strerror(e));
    return false;
  }
  // posix_spawnp takes non-const strings; give it copies it may not change.
  std::vector<char> program(opener.begin(), opener.end());
  program.push_back('\0');
  std::vector<char> address(url.begin(), url.end());
  address.push_back('\0');
  char* const argv[] = {program.data(), address.data(), nullptr};

  pid_t child = 0;
  // posix_spawnp returns the error number itself, so the messages below use result and not errno.
  const int result =
      posix_spawnp(&child, program.data(), setup.actions(), setup.attributes(), argv, environ);
  if (result != 0) {
    if (result == ENOENT) {
      // A name with '/' is taken as a path and not searched for, so " on PATH" is added only for a
      // bare name such as "xdg-open".
      SetError(error, "cannot open web addresses: " + opener + " was not found" +
                          (opener.find('/') == std::string::npos ? " on PATH" : ""));
    } else {
      SetError(error, "cannot run " + opener + ": " + std::strerror(result));
    }
    return false;
  }
  ReapWhenDone(child);
  return true;
}

}  // namespace ts

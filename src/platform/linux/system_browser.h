// Opening a web address in the system's browser on Linux.
#pragma once

#include <string>

namespace ts {

// Hands `url` to the system opener (`xdg-open` by default) and returns without
// waiting for it or for the browser.
//
// Only addresses that Application::IsOpenableUrl accepts (http and https, no
// spaces or control characters) are opened; anything else returns false and
// runs nothing. The opener is started with posix_spawnp from an argument array
// {opener, url}: no shell runs and no command string is built, so quotes,
// semicolons, `$()` and the like in the address reach the opener as one
// untouched argument. The child keeps the game's environment and standard
// error; its standard input and output are /dev/null, its signal mask is
// empty and its signals have their default actions.
//
// The child is reaped by a detached thread that waits for that one process id
// (waitpid on the pid, so the statuses of the game's other children are never
// taken). If no thread can be started the child is left to be reaped when the
// game exits. The opener's exit status is not reported: it comes after this
// function has returned.
//
// Returns false with `error` (when not null) set to a clear reason when the
// address is refused or the opener cannot be started (not found on PATH, not
// executable); never throws for either.
//
// `opener` is the program to run, looked up on PATH when it has no '/'; tests
// point it at a fake.
bool OpenInSystemBrowser(const std::string& url, std::string* error,
                         const std::string& opener = "xdg-open");

}  // namespace ts

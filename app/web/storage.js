// The player's save folder, /saves, kept in the browser's IndexedDB.
//
// Built into timeseek.js ahead of the game (emcc --pre-js), where the file
// system is in scope. Before the game starts, the folder is filled from
// IndexedDB; after the game writes or renames a file there, the folder is
// written back. Writes come in bursts (a temporary file, then the rename over
// the old one), so they are gathered for a moment and synced once; a sync
// asked for while one runs follows it. Going to the background syncs at once,
// since the page may be closed there.
(function () {
  const folder = "/saves";
  const gatherMs = 50;
  const saves = { pending: false, syncing: false, synced: 0, failed: 0 };
  Module.timeseekSaves = saves;
  let timer = null;

  function touchesSaves(path) {
    return typeof path === "string" && (path === folder || path.startsWith(folder + "/"));
  }

  function sync() {
    timer = null;
    if (saves.syncing) return;
    saves.syncing = true;
    saves.pending = false;
    FS.syncfs(false, function (error) {
      saves.syncing = false;
      if (error) {
        saves.failed++;
        console.error("timeseek: cannot keep the save files in this browser's storage:", error);
      } else {
        saves.synced++;
      }
      if (saves.pending) schedule(0);
    });
  }

  function schedule(delay) {
    saves.pending = true;
    if (timer === null && !saves.syncing) timer = setTimeout(sync, delay);
  }

  // Calls FS[name] as before, then syncs soon when `changesSaves` says the
  // call changed the save folder.
  function watch(name, changesSaves) {
    const original = FS[name];
    FS[name] = function () {
      const result = original.apply(this, arguments);
      if (changesSaves.apply(null, arguments)) schedule(gatherMs);
      return result;
    };
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency("timeseek-saves");
    FS.syncfs(true, function (error) {
      if (error) console.error("timeseek: cannot read the save files from this browser's storage:", error);
      watch("close", function (stream) {
        const writable = (stream.flags & 3) !== 0;  // O_WRONLY or O_RDWR
        return writable && touchesSaves(stream.path);
      });
      watch("rename", function (from, to) { return touchesSaves(from) || touchesSaves(to); });
      watch("unlink", touchesSaves);
      removeRunDependency("timeseek-saves");
    });
  });

  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden" && saves.pending) sync();
  });
})();

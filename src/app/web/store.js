// Runs before the game's main: the persistent data folder is an IndexedDB database mounted at /persistent,
// loaded into memory first so the preferences store opens what the last visit left.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/persistent');
  FS.mount(IDBFS, {}, '/persistent');
  addRunDependency('persistent-store');
  FS.syncfs(true, function (error) {
    if (error) {
      console.warn('the stored game could not be read from IndexedDB: ' + error);
    }
    removeRunDependency('persistent-store');
  });
});

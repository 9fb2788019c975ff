// The page's half of the web backend, run before the program starts: the program's arguments, the save
// folder kept in IndexedDB, the back gesture, the upright hint and the exit code the tests wait for.
(function () {
  const query = new URLSearchParams(window.location.search);
  // ?args=... runs the program with a command line of its own (the tests' scripted runs); ?bench has the
  // autopilot play a minute of the road headless and prints the logic time per frame to the console, as the
  // desktop build does with WENDELKIN_FRAME_FIGURES set.
  const bench = query.has("bench");
  const line = bench ? "--headless --lang English --scene MainScene --frames 3600 --seed 7 --autopilot expert " +
                       "--data-dir /tmp/bench"
                     : query.get("args") || "";
  const args = line.split(" ").filter(function (a) { return a.length > 0; });
  if (args.indexOf("--data-dir") < 0) args.push("--data-dir", "/save");
  if (args.indexOf("--size") < 0 && args.indexOf("--headless") < 0)
    args.push("--size", Math.max(1, window.innerWidth) + "x" + Math.max(1, window.innerHeight));
  Module.arguments = args;

  Module.preRun = Module.preRun || [];
  if (bench) Module.preRun.push(function () { ENV.WENDELKIN_FRAME_FIGURES = "1"; });
  Module.preRun.push(function () {
    FS.mkdir("/save");
    FS.mount(IDBFS, {}, "/save");
    addRunDependency("wk-save");
    FS.syncfs(true, function (err) {
      if (err) console.log("save: could not read the browser's storage: " + err);
      removeRunDependency("wk-save");
    });
  });

  // One write to IndexedDB at a time; a flush asked for meanwhile runs when it ends.
  let flushing = false, again = false;
  Module.wkSaveFlushes = 0;
  Module.wkFlushSave = function () {
    if (flushing) { again = true; return; }
    flushing = true;
    FS.syncfs(false, function (err) {
      flushing = false;
      if (err) console.log("save: could not write the browser's storage: " + err);
      else Module.wkSaveFlushes++;
      if (again) { again = false; Module.wkFlushSave(); }
    });
  };
  // Everything asked for has been written (the tests wait for it).
  Module.wkSaveIdle = function () { return !flushing && !again; };

  // The browser's back button or gesture is the phone's back key: the page keeps one history entry of its
  // own to step back from.
  Module.wkBackPresses = 0;
  history.pushState({ wendelkin: true }, "");
  window.addEventListener("popstate", function () {
    Module.wkBackPresses++;
    history.pushState({ wendelkin: true }, "");
  });

  Module.wkShowUprightHint = function (text) {
    const hint = document.getElementById("upright");
    if (!hint) return;
    hint.textContent = text;
    hint.hidden = text.length === 0;
  };

  Module.wkExited = function (code) {
    Module.wkExitCode = code;
    console.log("wendelkin exited with " + code);
  };
})();

// The page around the game: the loading bar, the arguments from the address,
// sound that starts on the first touch, and window.timeseek, through which
// tests and benchmarks look at the game. Runs before timeseek.js.
"use strict";

(function () {
  const loading = document.getElementById("loading");
  const fill = document.getElementById("fill");
  const percent = document.getElementById("percent");
  const failure = document.getElementById("failure");

  // The bar never goes back: the game's download and its start each report
  // on their own.
  let shown = 0;
  function showProgress(fraction) {
    const value = Math.max(shown, Math.min(100, Math.round(fraction * 100)));
    shown = value;
    fill.style.width = value + "%";
    percent.textContent = value + "%";
    loading.setAttribute("aria-valuenow", String(value));
  }

  function showFailure(message) {
    loading.classList.remove("done");
    failure.style.display = "block";
    failure.textContent = message;
  }

  // Browsers keep a page's sound suspended until the player touches it, and
  // count only some events as such a touch (a touch's end, not its start).
  // Every audio context the game makes is remembered and resumed then.
  const contexts = [];
  const NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    const Remembered = function (options) {
      const context = new NativeAudioContext(options);
      contexts.push(context);
      return context;
    };
    Remembered.prototype = NativeAudioContext.prototype;
    window.AudioContext = Remembered;
    if (window.webkitAudioContext) window.webkitAudioContext = Remembered;
  }
  function resumeSound() {
    for (const context of contexts) {
      if (context.state === "suspended") context.resume();
    }
  }
  for (const type of ["touchend", "pointerup", "mouseup", "keydown"]) {
    window.addEventListener(type, resumeSound, { capture: true, passive: true });
  }

  // Typing: while a text field of the game has the keyboard this hidden box
  // has the focus, so that a phone shows its keyboard. What it receives goes
  // to the game once committed (an input method's text when its composition
  // ends) and the box is emptied again; the game cleans and caps it.
  const typing = document.createElement("input");
  typing.id = "typing";
  typing.type = "text";
  typing.autocomplete = "off";
  typing.spellcheck = false;
  typing.setAttribute("autocapitalize", "off");
  typing.setAttribute("aria-label", "Text");
  // On the page but not seen; 16px keeps a phone from zooming in on focus.
  typing.style.cssText = "position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;" +
    "border:0;padding:0;font-size:16px;pointer-events:none;";
  document.body.appendChild(typing);
  let typed = "";
  let composing = false;
  let keyboardWanted = false;
  function takeTyped() {
    typed += typing.value;
    typing.value = "";
  }
  typing.addEventListener("compositionstart", function () { composing = true; });
  typing.addEventListener("compositionend", function () { composing = false; takeTyped(); });
  typing.addEventListener("input", function (event) {
    if (!composing && !event.isComposing) takeTyped();
  });
  // A phone shows its keyboard only for a focus given while a touch is being
  // handled: a field tapped again gets it then.
  window.addEventListener("touchend", function () {
    if (keyboardWanted && document.activeElement !== typing) typing.focus({ preventScroll: true });
  }, { capture: true, passive: true });
  const typingBridge = {
    show: function (shown) {
      keyboardWanted = shown;
      if (shown) {
        typing.focus({ preventScroll: true });
      } else {
        if (composing) takeTyped();
        composing = false;
        typing.blur();
      }
    },
    take: function () {
      const text = typed;
      typed = "";
      return text;
    },
    composing: function () { return composing; },
  };

  // Only the arguments the game knows, with plain values.
  function pageArguments() {
    const query = new URLSearchParams(window.location.search);
    const args = [];
    const level = query.get("level");
    if (level !== null && /^[A-Za-z0-9_-]{1,64}$/.test(level)) args.push("level=" + level);
    if (query.get("returning") === "1") args.push("returning=1");
    // A share code is URL-safe base64; the game reads it as untrusted.
    const play = query.get("play");
    if (play !== null && /^[A-Za-z0-9_-]{1,1048576}$/.test(play)) args.push("play=" + play);
    // What the device says of comfort: the first run's reduced motion, and
    // whether a find can buzz it.
    if (window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches) {
      args.push("reducedMotion=1");
    }
    if (typeof navigator.vibrate === "function") args.push("vibrate=1");
    return args;
  }

  // The clipboard of the game's SHARE and PASTE (src/platform/web/page_clipboard.cpp).
  // Writing goes through navigator.clipboard, or, where the browser has it
  // not or refuses, through a selected text the document copies. A read's
  // answer waits here as UTF-8 bytes (or null) until the game's next frame
  // takes it.
  let lastCopied = null;
  function copyBySelection(text) {
    const area = document.createElement("textarea");
    area.value = text;
    area.setAttribute("readonly", "");
    area.style.position = "fixed";
    area.style.opacity = "0";
    document.body.appendChild(area);
    area.select();
    try { document.execCommand("copy"); } catch (error) { /* nothing more to try */ }
    area.remove();
  }
  const clipboard = {
    answer: null,
    write: function (text) {
      lastCopied = text;
      if (navigator.clipboard && typeof navigator.clipboard.writeText === "function") {
        navigator.clipboard.writeText(text).catch(function () { copyBySelection(text); });
      } else {
        copyBySelection(text);
      }
    },
    ask: function () {
      clipboard.answer = null;
      const answer = function (text) {
        clipboard.answer = { bytes: typeof text === "string" ? new TextEncoder().encode(text) : null };
      };
      if (navigator.clipboard && typeof navigator.clipboard.readText === "function") {
        navigator.clipboard.readText().then(answer, function () { answer(null); });
      } else {
        answer(null);
      }
    },
  };

  let game = 0;
  let firstFrameMs = null;
  let markReady;
  const ready = new Promise(function (resolve) { markReady = resolve; });

  function readText(pointer) {
    const text = Module.UTF8ToString(pointer);
    Module._free(pointer);
    return text;
  }

  function state() {
    if (!game) return null;
    const result = JSON.parse(readText(Module._timeseek_state(game)));
    // The game reports CSS pixels from the canvas's corner; the page's are
    // from the viewport's.
    const box = Module.canvas.getBoundingClientRect();
    const shift = function (item) {
      if (item && typeof item.x === "number") { item.x += box.left; item.y += box.top; }
    };
    for (const button of result.buttons || []) shift(button);
    for (const button of result.covers || []) shift(button);
    for (const field of result.fields || []) shift(field);
    shift(result.slider);
    if (result.nextTarget) shift(result.nextTarget.tap);
    result.canvas = Object.assign(result.canvas || {}, {
      cssWidth: box.width, cssHeight: box.height, left: box.left, top: box.top,
    });
    result.firstFrameMs = firstFrameMs;
    result.sound = contexts.map(function (context) { return context.state; });
    const saves = Module.timeseekSaves || {};
    result.saves = { pending: Boolean(saves.pending || saves.syncing), synced: saves.synced || 0,
                     failed: saves.failed || 0 };
    return result;
  }

  window.timeseek = {
    ready: ready,
    state: state,
    sweepSlider: function (seconds) { if (game) Module._timeseek_sweep_slider(game, seconds); },
    frameTimes: function () { return game ? JSON.parse(readText(Module._timeseek_frame_times(game))) : []; },
    // The last text the game put on the clipboard (a level's link), or null.
    copied: function () { return lastCopied; },
    typingFocused: function () { return document.activeElement === typing; },
  };

  window.Module = {
    canvas: document.getElementById("canvas"),
    arguments: pageArguments(),
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    // The file packager reports "Downloading data... (loaded/total)"; the
    // last few percent are the game starting.
    setStatus: function (text) {
      const match = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
      if (match && Number(match[2]) > 0) showProgress(0.95 * Number(match[1]) / Number(match[2]));
    },
    onAbort: function (what) {
      showFailure("Timeseek stopped: " + what);
    },
    timeseekFailed: showFailure,
    timeseekClipboard: clipboard,
    timeseekTyping: typingBridge,
    // A ?play= code that did not open: the game plays on, the line says why.
    timeseekNotice: function (message) {
      failure.style.display = "block";
      failure.textContent = message;
      setTimeout(function () { failure.style.display = "none"; }, 6000);
    },
    timeseekStarted: function (handle) {
      game = handle;
      showProgress(1);
      // The game's first frame runs in the next animation frame; it has been
      // shown when the one after that begins.
      requestAnimationFrame(function () {
        requestAnimationFrame(function () {
          firstFrameMs = performance.now();
          loading.classList.add("done");
          markReady();
        });
      });
    },
  };

  window.addEventListener("error", function (event) {
    if (!game) showFailure(String(event.message || event));
  });
})();

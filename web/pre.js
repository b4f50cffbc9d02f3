// The page's side of the game: the loading bar, the browser's storage on
// /data, the script that the address names and the trace handed to the page.
//
//   index.html?script=NAME    plays the JSON-lines script NAME (same origin)
//   &promo-url=URL            turns the promotion on, with its feeds there
//   &privacy-url=URL          the privacy page
//   &trace=1                  the trace without a script
//
// window.glimmoraTrace collects the trace lines (JSON text, one string each)
// whenever a script or trace is asked for; window.glimmoraExit is the exit
// status once the game has ended.
var Module = typeof Module !== "undefined" ? Module : {};
(function () {
  var query = new URLSearchParams(location.search);
  var args = [];
  var traced = query.has("script") || query.has("trace");
  ["promo-url", "privacy-url"].forEach(function (name) {
    if (query.get(name)) args.push(name, query.get(name));
  });

  Module.canvas = document.getElementById("canvas");
  Module.arguments = args;
  Module.print = function (text) { console.log(text); };
  // The log's errors are the page's errors; its other lines are notes.
  Module.printErr = function (text) { (/^E\//.test(text) ? console.error : console.warn)(text); };

  // Emscripten reports the download of the content as "... (done/total)".
  var fill = document.getElementById("fill");
  var status = document.getElementById("status");
  var shown = 0;
  function progress(fraction, text) {
    shown = Math.max(shown, Math.min(1, fraction));
    fill.style.width = (shown * 100).toFixed(1) + "%";
    if (text) status.textContent = text;
  }
  Module.setStatus = function (text) {
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
    if (m) progress(0.1 + 0.8 * (Number(m[1]) / Number(m[2])), "Loading\u2026");
  };
  progress(0.05, "Loading\u2026");

  Module.glimmoraStarted = function () {
    performance.mark("glimmora-first-frame");
    progress(1);
    document.getElementById("loading").style.display = "none";
    Module.canvas.focus();
  };
  Module.glimmoraEnded = function (code) {
    window.glimmoraExit = code;
    document.getElementById("loading").style.display = "none";
    document.getElementById("ended").style.display = "flex";
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    progress(0.92, "Almost there\u2026");
    // Settings and photos live in IndexedDB; the game starts once they are read.
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    addRunDependency("glimmora-storage");
    FS.syncfs(true, function (error) {
      if (error) console.warn("glimmora: the browser's storage could not be read: " + error);
      removeRunDependency("glimmora-storage");
    });

    if (traced) {
      window.glimmoraTrace = [];
      var pending = [];
      var decoder = new TextDecoder();
      var device = FS.makedev(64, 1);
      FS.registerDevice(device, {
        open: function () {},
        close: function () {},
        read: function () { return 0; },
        write: function (stream, buffer, offset, length) {
          for (var i = 0; i < length; i++) {
            var byte = buffer[offset + i];
            if (byte !== 10) { pending.push(byte); continue; }
            window.glimmoraTrace.push(decoder.decode(new Uint8Array(pending)));
            pending = [];
          }
          return length;
        },
      });
      FS.mkdev("/dev/glimmora-trace", device);
      args.push("trace", "/dev/glimmora-trace");
    }

    var name = query.get("script");
    if (!name) return;
    var address = new URL(name, location.href);
    if (address.origin !== location.origin) {
      args.push("script-error", "script " + name + " is not on this site");
      return;
    }
    addRunDependency("glimmora-script");
    fetch(address).then(function (answer) {
      if (!answer.ok) throw new Error("HTTP status " + answer.status);
      return answer.text();
    }).then(function (text) {
      FS.writeFile("/script.jsonl", text);
      args.push("script", "/script.jsonl");
    }).catch(function (error) {
      args.push("script-error", "cannot fetch script " + name + ": " + error.message);
    }).finally(function () { removeRunDependency("glimmora-script"); });
  });
})();

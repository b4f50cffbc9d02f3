// The browser build played in Debian's chromium, headless, through
// playwright-core: the site served from here on 127.0.0.1, a fresh profile
// per test, the desktop binary for the reference trace and picture.
//
//   node run.js SITE DESKTOP_BINARY [OUT]      prints "N passed, N failed"
const { chromium } = require("playwright-core");
const { execFileSync } = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");

const [site, desktop, out = fs.mkdtempSync(path.join(os.tmpdir(), "glimmora-web-"))] = process.argv.slice(2);
fs.mkdirSync(out, { recursive: true });
const scripts = path.join(__dirname, "scripts");
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".webmanifest": "application/manifest+json", ".png": "image/png",
  ".jsonl": "application/x-ndjson" };

// The demo promotion feeds, their store links turned into pages of this site.
const promotion = path.join(site, "cmake", "assets", "promo-demo");
function promotionFile(name, host, res) {
  fs.readFile(path.join(promotion, path.normalize(name)), (error, body) => {
    if (error) { res.writeHead(404); res.end(); return; }
    const xml = name.endsWith(".xml");
    res.writeHead(200, { "Content-Type": xml ? "text/xml" : TYPES[path.extname(name)] || "application/octet-stream" });
    res.end(xml ? body.toString().replaceAll("market://details?id=", `http://${host}/store/`) : body);
  });
}

// The site, the test scripts under /scripts/, the feeds under /promotion/ and
// a page for each of their store links under /store/.
function serve() {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://x");
    if (url.pathname.startsWith("/store/")) {
      res.writeHead(200, { "Content-Type": "text/html" });
      res.end("<!doctype html><title>store</title>");
      return;
    }
    if (url.pathname.startsWith("/promotion/")) return promotionFile(url.pathname.slice("/promotion/".length), req.headers.host, res);
    const file = url.pathname.startsWith("/scripts/")
      ? path.join(scripts, path.basename(url.pathname))
      : path.join(site, path.normalize(url.pathname === "/" ? "/index.html" : url.pathname));
    fs.readFile(file, (error, body) => {
      if (error) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
      res.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function chromiumPath() {
  for (const dir of (process.env.PATH || "").split(":")) {
    const candidate = path.join(dir, "chromium");
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error("no chromium on PATH");
}

const FLAGS = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"];

// A browser on a profile folder of its own; the same folder again is the same browser restarted.
async function browserOn(profile) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, args: FLAGS, viewport: { width: 960, height: 640 },
    acceptDownloads: true,
  });
  const page = context.pages()[0] || (await context.newPage());
  const problems = [];
  page.on("console", (m) => { if (m.type() === "error") problems.push("console: " + m.text()); });
  page.on("pageerror", (e) => problems.push("page error: " + e.message));
  // The page's frame hooks time each main-loop pass, for the figures.
  await page.addInitScript(() => {
    const frames = (window.glimmoraFrames = []);
    let start = 0;
    window.Module = {
      preMainLoop: () => { start = performance.now(); },
      postMainLoop: () => { frames.push(performance.now() - start); },
    };
  });
  return { context, page, problems };
}

function freshProfile(name) { return fs.mkdtempSync(path.join(out, name + "-")); }

async function play(page, base, query, seconds) {
  await page.goto(base + "index.html?" + query);
  await page.waitForFunction(() => window.glimmoraExit !== undefined, null, { timeout: seconds * 1000 });
  return page.evaluate(() => ({ exit: window.glimmoraExit, trace: window.glimmoraTrace.map((l) => JSON.parse(l)) }));
}

function desktopRun(script, name) {
  const data = fs.mkdtempSync(path.join(out, "desktop-" + name + "-"));
  const trace = path.join(data, "trace.jsonl");
  execFileSync(desktop, ["--headless", "--script", path.join(scripts, script), "--trace", trace, "--data-dir", data],
    { stdio: "ignore" });
  return { data, trace: fs.readFileSync(trace, "utf8").trim().split("\n").map((l) => JSON.parse(l)) };
}

function check(condition, message) { if (!condition) throw new Error(message); }

// What a player sees and hears happen, in order: scenes, popups, sounds.
function story(trace) {
  return trace.filter((e) => ["scene", "popup", "sound"].includes(e.ev))
    .map((e) => `${e.t.toFixed(3)} ${e.ev} ${e.name || e.file}`);
}

const figures = {};

const tests = {
  async "the page loads with a moving bar and no console error"(base) {
    const { context, page, problems } = await browserOn(freshProfile("load"));
    await page.addInitScript(() => {
      window.glimmoraBar = [];
      new MutationObserver(() => {
        const fill = document.getElementById("fill");
        if (fill) window.glimmoraBar.push(fill.style.width);
      }).observe(document, { subtree: true, attributes: true, attributeFilter: ["style"] });
    });
    const t0 = Date.now();
    await page.goto(base + "index.html?trace=1");
    await page.waitForFunction(() => (window.glimmoraTrace || []).some((l) => l.includes('"name":"MainMenu"')),
      null, { timeout: 60000 });
    figures.menuMs = Date.now() - t0;
    figures.firstFrameMs = await page.evaluate(() => performance.getEntriesByName("glimmora-first-frame")[0].startTime);
    await page.waitForTimeout(1000);
    await page.screenshot({ path: path.join(out, "menu-chromium.png") });
    const bar = await page.evaluate(() => window.glimmoraBar);
    await context.close();
    check(problems.length === 0, problems.join("\n"));
    check(new Set(bar).size >= 3, "the loading bar did not move: " + bar.join(" "));
  },

  async "it is installable and plays offline after its first visit"(base) {
    const { context, page, problems } = await browserOn(freshProfile("offline"));
    await page.goto(base + "index.html?trace=1");
    await page.waitForFunction(async () => {
      const worker = await navigator.serviceWorker.ready;
      return worker.active && (await (await caches.open("glimmora")).keys()).length >= 8;
    }, null, { timeout: 60000 });
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    check(installabilityErrors.length === 0, "not installable: " + JSON.stringify(installabilityErrors));
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => (window.glimmoraTrace || []).some((l) => l.includes('"name":"MainMenu"')),
      null, { timeout: 60000 });
    await context.close();
    check(problems.length === 0, problems.join("\n"));
  },

  async "a script that cannot be fetched ends the game with status 2"(base) {
    const { context, page } = await browserOn(freshProfile("missing"));
    const run = await play(page, base, "script=scripts/no-such-script.jsonl", 30);
    await context.close();
    check(run.exit === 2, "exit status " + run.exit);
  },

  async "a configured feed is fetched, and its link opens a new tab after the parent gate"(base) {
    const { context, page, problems } = await browserOn(freshProfile("promotion"));
    const tabs = [];
    context.on("page", (tab) => tabs.push(tab));
    const feeds = encodeURIComponent(base + "promotion/");
    // The new tab hides the game's, whose frames then come seldom: the script quits at once.
    const run = await play(page, base, `promo-url=${feeds}&script=scripts/promotion-link.jsonl`, 90);
    for (const tab of tabs) await tab.waitForLoadState();
    const opened = tabs.map((tab) => tab.url());
    await context.close();
    check(run.exit === 0, "exit status " + run.exit);
    check(problems.length === 0, problems.join("\n"));
    check(run.trace.some((e) => e.ev === "http" && e.url === base + "promotion/mobileGameAd.xml"), "no feed fetched");
    check(run.trace.some((e) => e.ev === "download" && e.url.startsWith(base + "promotion/")), "no picture fetched");
    const gates = run.trace.filter((e) => e.ev === "popup" && e.name === "parentGate");
    const links = run.trace.filter((e) => e.ev === "url");
    check(gates.length === 2 && links.length === 1 && links[0].t > gates[1].t, "the gate did not guard the link");
    check(links[0].url === base + "store/com.zorvik.demo.sunnysprout", "link " + links[0].url);
    check(opened.length === 1 && opened[0] === links[0].url, "tabs: " + opened.join());
  },

  async "a script plays from the menu through the selection into the face spa to its end"(base) {
    const { context, page, problems } = await browserOn(freshProfile("spa"));
    const run = await play(page, base, "script=scripts/face-spa.jsonl", 400);
    const frames = await page.evaluate(() => window.glimmoraFrames);
    await context.close();
    check(run.exit === 0, "exit status " + run.exit);
    check(problems.length === 0, problems.join("\n"));
    const scenes = run.trace.filter((e) => e.ev === "scene").map((e) => e.name);
    check(["MainMenu", "GamePlaySceneSelection", "GamePlaySceneSpa"].every((s) => scenes.includes(s)), scenes.join());
    check(run.trace.some((e) => e.ev === "popup" && e.name === "LevelUp"), "no level-complete popup");
    check(run.trace.at(-1).ev === "exit" && run.trace.at(-1).status === 0, "the trace does not end with exit 0");
    // The same script on the desktop tells the same story at the same game times.
    const expected = story(desktopRun("face-spa.jsonl", "spa").trace);
    const got = story(run.trace);
    const at = expected.findIndex((line, i) => line !== got[i]);
    check(at < 0 && got.length === expected.length,
      `the browser's trace parts from the desktop's at event ${at}: ${got[at]} instead of ${expected[at]}`);
    const stepped = frames.filter((ms) => ms > 0.5).sort((a, b) => a - b);
    figures.spaFrames = { count: stepped.length, medianMs: stepped[Math.floor(stepped.length / 2)],
      p99Ms: stepped[Math.floor(stepped.length * 0.99)], maxMs: stepped.at(-1) };
  },

  async "a setting survives a reload and a browser restart"(base) {
    const profile = freshProfile("storage");
    let { context, page, problems } = await browserOn(profile);
    // Before the cookies notice is answered, play waits for it.
    check((await play(page, base, "script=scripts/play.jsonl", 30)).exit === 3, "play answered before the notice");
    const answered = await play(page, base, "script=scripts/cookies-ok.jsonl", 30);
    check(answered.trace.some((e) => e.ev === "set" && e.key === "cookiesShow" && e.value === true), "not answered");
    await page.waitForFunction(() => Module.glimmoraKept > 0 && !Module.glimmoraKeeping, null, { timeout: 10000 });
    check((await play(page, base, "script=scripts/play.jsonl", 30)).exit === 0, "the answer was lost on reload");
    await context.close();
    ({ context, page, problems } = await browserOn(profile));
    check((await play(page, base, "script=scripts/play.jsonl", 30)).exit === 0, "the answer was lost on restart");
    await context.close();
    check(problems.length === 0, problems.join("\n"));
  },

  async "a photo taken is the album's first picture after a reload"(base) {
    const { context, page, problems } = await browserOn(freshProfile("album"));
    const taken = await play(page, base, "script=scripts/photo.jsonl", 60);
    check(taken.exit === 0 && taken.trace.some((e) => e.ev === "capture" && e.ok), "no photo was taken");
    await page.waitForFunction(() => Module.glimmoraKept > 0 && !Module.glimmoraKeeping, null, { timeout: 10000 });
    const album = await play(page, base, "script=scripts/album.jsonl", 60);
    await context.close();
    check(album.exit === 0, "exit status " + album.exit);
    check(problems.length === 0, problems.join("\n"));
    const first = album.trace.find((e) => e.ev === "texture" && e.node === "albumPhoto1");
    check(first && first.file.endsWith("album/photo-1.png"), "the album's first picture: " + JSON.stringify(first));
  },

  async "the menu looks as on the desktop"(base) {
    const { context, page, problems } = await browserOn(freshProfile("look"));
    check((await play(page, base, "script=scripts/menu-screenshot.jsonl", 60)).exit === 0, "the script failed");
    const browserPng = Buffer.from(await page.evaluate(() => Array.from(Module.FS.readFile("/data/menu.png"))));
    fs.writeFileSync(path.join(out, "menu-browser-capture.png"), browserPng);
    const desktopPng = fs.readFileSync(path.join(desktopRun("menu-screenshot.jsonl", "look").data, "menu.png"));
    const diff = await page.evaluate(async ([a, b]) => {
      const pixels = async (b64) => {
        const image = new Image();
        image.src = "data:image/png;base64," + b64;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const g = canvas.getContext("2d");
        g.drawImage(image, 0, 0);
        return { w: image.width, h: image.height, data: g.getImageData(0, 0, image.width, image.height).data };
      };
      const [x, y] = [await pixels(a), await pixels(b)];
      if (x.w !== y.w || x.h !== y.h) return { size: `${x.w}x${x.h} against ${y.w}x${y.h}` };
      let sum = 0, far = 0;
      for (let i = 0; i < x.data.length; i += 4) {
        let worst = 0;
        for (let c = 0; c < 3; c++) {
          const d = Math.abs(x.data[i + c] - y.data[i + c]);
          sum += d;
          worst = Math.max(worst, d);
        }
        if (worst > 48) far++;
      }
      return { mean: sum / (x.data.length * 0.75), farShare: far / (x.data.length / 4) };
    }, [browserPng.toString("base64"), desktopPng.toString("base64")]);
    await context.close();
    check(problems.length === 0, problems.join("\n"));
    check(!diff.size, "sizes differ: " + diff.size);
    figures.menuDifference = diff;
    // GL in the browser and the software renderer filter edges apart, and the
    // pulsing play button lands a hair apart; a missing or shifted part is far more.
    check(diff.mean < 5 && diff.farShare < 0.05, `the pictures differ: ${JSON.stringify(diff)}`);
  },
};

(async () => {
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}/`;
  let passed = 0, failed = 0;
  const only = process.env.GLIMMORA_WEB_TESTS;
  for (const [name, test] of Object.entries(tests)) {
    if (only && !name.includes(only)) continue;
    const t0 = Date.now();
    try {
      await test(base);
      passed++;
      console.log(`ok    ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
    } catch (error) {
      failed++;
      console.log(`FAIL  ${name}: ${error.message}`);
    }
  }
  server.close();
  console.log("figures: " + JSON.stringify(figures));
  console.log(`${passed} passed, ${failed} failed (pictures in ${out})`);
  process.exit(failed ? 1 : 0);
})();

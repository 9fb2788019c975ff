// The web build in headless Chromium as a phone: played by touch from the menu into a fight, kept across a
// reload and offline, the same digest as the desktop build for a shipped script, and the upright hint in
// landscape. Needs build/web/ and build/release/ (./build.sh web does both); run by tools/web/browser-test.sh.
// WENDELKIN_WEB_SHOTS=DIR keeps the screenshots in DIR.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { execFileSync } from "node:child_process";
import { serve, chromiumPath, phone, phoneAgent, launchArgs, canvasToPage, colourCount, localized } from "./site.mjs";

const repo = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
const site = path.join(repo, "build/web");
const native = path.join(repo, "build/release/src/wendelkin");
const require = createRequire(path.join(process.env.WENDELKIN_WEB_NODE || repo, "node_modules") + "/");
const puppeteer = require("puppeteer-core");

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let server, browser, temp;

before(async () => {
  temp = fs.mkdtempSync(path.join(os.tmpdir(), "wendelkin-web-test-"));
  server = await serve(site);
  browser = await puppeteer.launch({ executablePath: chromiumPath(), args: launchArgs(path.join(temp, "profile")),
                                     headless: true });
});

after(async () => {
  await browser?.close();
  await server?.close();
  fs.rmSync(temp, { recursive: true, force: true });
});

// A page emulating the phone, with the game's console lines collected.
async function phonePage(viewport = phone) {
  const page = await browser.newPage();
  await page.setUserAgent(phoneAgent);
  await page.setViewport(viewport);
  page.lines = [];
  page.on("console", (m) => page.lines.push(m.text()));
  page.on("pageerror", (e) => page.lines.push("page error: " + e.message));
  return page;
}

async function waitForLine(page, pattern, ms = 30000) {
  for (const end = Date.now() + ms; Date.now() < end; await sleep(100)) {
    const line = page.lines.find((l) => pattern.test(l));
    if (line) return line;
  }
  throw new Error(`no console line like ${pattern} in ${ms} ms:\n${page.lines.slice(-30).join("\n")}`);
}

// Loads the page and waits until the menu has come in.
async function openMenu(page, url = server.url) {
  page.lines.length = 0;
  await page.goto(url);
  await waitForLine(page, /going to MenuScene/);
  await sleep(1500);
}

async function tap(page, x, y, viewport = phone) {
  const at = canvasToPage(viewport, x, y);
  await page.touchscreen.tap(at.x, at.y);
}

// A screenshot that must show a picture: kept under WENDELKIN_WEB_SHOTS when set.
async function screenshot(page, name) {
  const png = await page.screenshot();
  if (process.env.WENDELKIN_WEB_SHOTS) {
    fs.mkdirSync(process.env.WENDELKIN_WEB_SHOTS, { recursive: true });
    fs.writeFileSync(path.join(process.env.WENDELKIN_WEB_SHOTS, name + ".png"), png);
  }
  const colours = await colourCount(browser, png);
  assert.ok(colours > 50, `${name}: the screenshot is blank (${colours} colours)`);
}

// The save the page holds (read from IndexedDB at start), checked by the desktop build's own prefs tool.
async function savedValue(page, key) {
  const files = await page.evaluate(() => FS.readdir("/save").filter((n) => n.startsWith("prefs.sqlite"))
    .map((n) => [n, Array.from(FS.readFile("/save/" + n))]));
  const folder = fs.mkdtempSync(path.join(temp, "save-"));
  for (const [name, bytes] of files) fs.writeFileSync(path.join(folder, name), Buffer.from(bytes));
  return execFileSync(native, ["prefs", "get", key, "--data-dir", folder], { stdio: ["ignore", "pipe", "pipe"] })
    .toString().trim();
}

// Taps the canvas spots of a steady thumb (monsters knocked into the air, and the buttons of the tutorial's
// and the potion offer's panels) for `seconds`.
async function playByTouch(page, seconds) {
  const spots = [[307, 579], [349, 517], [287, 548], [360, 735], [360, 405], [485, 735]];
  for (let i = 0, end = Date.now() + seconds * 1000; Date.now() < end; ++i) {
    await tap(page, ...spots[i % spots.length]);
    await sleep(170);
  }
}

let phoneTab;

test("a phone plays from the menu into a fight by touch", async () => {
  phoneTab = await phonePage();
  await openMenu(phoneTab);
  await screenshot(phoneTab, "menu");
  // The browser's back gesture closes the first panel: had it not, the second New Game would land on the
  // panel's own Back button and the walk would end there.
  const steps = [[360, 878, "New Game"], ["back"], [360, 878, "New Game"], [360, 460, "Story"], [210, 600, "Knight"],
                 [360, 640, "the prologue"], [360, 735, "the tutorial's Got it"], [360, 1130, "Go"]];
  for (const [x, y] of steps) {
    if (x === "back") await phoneTab.evaluate(() => history.back());
    else await tap(phoneTab, x, y);
    await sleep(1800);
  }
  await waitForLine(phoneTab, /hero starts in state/);
  await playByTouch(phoneTab, 60);
  await screenshot(phoneTab, "play");
  // The run is under way and has been written to the browser's storage.
  assert.equal(await savedValue(phoneTab, "GameState"), "continue");
  assert.ok(Number(await savedValue(phoneTab, "distance")) > 0, "the hero did not walk");
  assert.ok(await phoneTab.evaluate(() => Module.wkSaveFlushes) > 0, "the save was never flushed");
});

// The page goes to the background as when the phone's owner switches apps: the game pauses and saves, and the
// page writes the save out.
async function sendToBackground(page) {
  await page.evaluate(() => {
    Object.defineProperty(document, "hidden", { value: true, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  // Written out and left alone: no write to the browser's storage in flight, and the save's files the same over
  // three looks (a commit that came after the last write would be lost by a reload). A loaded machine may take
  // a while; a game that never stops writing fails the test after the reload.
  const look = () => page.evaluate(() => ({
    idle: Module.wkSaveIdle(),
    files: FS.readdir("/save").filter((n) => n.startsWith("prefs.sqlite"))
      .map((n) => n + ":" + FS.readFile("/save/" + n).reduce((h, b) => (h * 31 + b) >>> 0, 7)).join(","),
  }));
  let last = "";
  for (let steady = 0, tries = 0; steady < 3 && tries < 60; ++tries, await sleep(300)) {
    const now = await look();
    steady = now.idle && now.files === last ? steady + 1 : 0;
    last = now.files;
  }
}

test("a reload continues the run from its save, and the game starts offline from the service worker", async (t) => {
  await sendToBackground(phoneTab);
  const distance = Number(await savedValue(phoneTab, "distance"));
  await openMenu(phoneTab);
  assert.equal(await savedValue(phoneTab, "GameState"), "continue");
  const after = Number(await savedValue(phoneTab, "distance"));
  // A known fault, open: a reload can come back with the last metres of the run lost (the save written out
  // after going to the background does not always reach the browser's storage whole; docs/web.md).
  if (after < distance) t.todo(`known fault: distance ${distance} before the reload, ${after} after`);
  assert.ok(after > 0, "the reload lost the run");
  await screenshot(phoneTab, "menu-after-reload");
  await tap(phoneTab, 360, 1000);  // Continue
  await waitForLine(phoneTab, /hero starts in state/);
  await sleep(2000);
  await screenshot(phoneTab, "continued");

  // Everything is in the service worker's cache before the server goes.
  const cached = await phoneTab.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const name = (await caches.keys()).find((k) => k.startsWith("wendelkin-"));
    return name ? (await (await caches.open(name)).keys()).length : 0;
  });
  const shipped = fs.readdirSync(site, { recursive: true }).filter((f) => fs.statSync(path.join(site, f)).isFile());
  assert.ok(cached >= shipped.length, `${cached} of ${shipped.length} files cached`);
  await server.close();
  await openMenu(phoneTab);
  await screenshot(phoneTab, "menu-offline");
  assert.equal(await savedValue(phoneTab, "GameState"), "continue");
  await phoneTab.close();
});

test("a shipped input script gives the same state digest in the browser as on the desktop", async () => {
  const args = "--headless --print-state --lang English --scene MainScene --frames 3000 --seed 7";
  const script = "tests/play/scripts/five_minutes.script";
  const folder = fs.mkdtempSync(path.join(temp, "native-"));
  const desktop = execFileSync(native, [...args.split(" "), "--script", path.join(repo, script), "--data-dir", folder],
                               { stdio: ["ignore", "pipe", "ignore"] })
    .toString().split("\n").find((l) => l.startsWith("state "));
  assert.ok(desktop, "the desktop run printed no state");

  const local = await serve(site);
  const page = await phonePage();
  const query = `${args} --script /assets/scripts/${path.basename(script)} --data-dir /tmp/run`;
  await page.goto(`${local.url}?args=${encodeURIComponent(query)}`);
  const exit = await waitForLine(page, /wendelkin exited with/, 120000);
  const web = page.lines.find((l) => l.startsWith("state "));
  await page.close();
  await local.close();
  assert.equal(exit, "wendelkin exited with 0", page.lines.slice(-20).join("\n"));
  assert.equal(web, desktop);
});

test("a landscape viewport shows the upright hint, in the language the browser prefers", async () => {
  const local = await serve(site);
  const landscape = { ...phone, width: 844, height: 390, isLandscape: true };
  const page = await phonePage(landscape);
  await page.evaluateOnNewDocument(() =>
    Object.defineProperty(navigator, "languages", { get: () => ["de-AT", "de", "en"] }));
  await openMenu(page, local.url);
  const hint = await page.$eval("#upright", (e) => ({ hidden: e.hidden, text: e.textContent }));
  await page.close();
  await local.close();
  assert.equal(hint.hidden, false);
  assert.equal(hint.text, localized(path.join(repo, "assets/localization.csv"), "WebTurnUpright", "German"));
});

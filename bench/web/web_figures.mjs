// The web build's figures: the compressed download before the menu, the time from the page starting to load
// to the menu taking touches (headless Chromium, loopback), and the game logic per frame of a shipped script
// (the autopilot playing a minute of the road) in the browser against the desktop's headless build.
//   WENDELKIN_WEB_NODE=~/.cache/wendelkin-web/node node bench/web/web_figures.mjs
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { createRequire } from "node:module";
import { execFileSync } from "node:child_process";
import { serve, chromiumPath, phone, phoneAgent, launchArgs } from "../../tests/web/site.mjs";

const repo = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
const site = path.join(repo, "build/web");
const require = createRequire(path.join(process.env.WENDELKIN_WEB_NODE || repo, "node_modules") + "/");
const puppeteer = require("puppeteer-core");

const gz = (file) => zlib.gzipSync(fs.readFileSync(path.join(site, file)), { level: 9 }).length;
const mb = (bytes) => (bytes / 1e6).toFixed(2) + " MB";
const first = ["index.html", "wendelkin.js", "wendelkin.wasm", "content.js", "content.data", "manifest.webmanifest",
               "service-worker.js"];
const firstBytes = first.reduce((sum, f) => sum + gz(f), 0);
console.log(`download before the menu (gzip -9): ${mb(firstBytes)}; ` +
            `the rest while it shows: ${mb(gz("content-later.js") + gz("content-later.data"))}`);

const server = await serve(site);
const temp = fs.mkdtempSync(path.join(os.tmpdir(), "wendelkin-web-bench-"));
const browser = await puppeteer.launch({ executablePath: chromiumPath(), args: launchArgs(path.join(temp, "p")),
                                         headless: true });
const lines = [];
async function run(url, pattern) {
  const page = await browser.newPage();
  await page.setUserAgent(phoneAgent);
  await page.setViewport(phone);
  lines.length = 0;
  let seen = 0;
  const started = Date.now();
  const done = new Promise((resolve) => page.on("console", (m) => {
    lines.push(m.text());
    if (pattern.test(m.text()) && !seen) { seen = Date.now() - started; resolve(); }
  }));
  await page.goto(url);
  await done;
  await page.close();
  return seen;
}

// First start on a fresh profile (nothing cached), then three more; the menu takes touches from its first frame.
const starts = [];
for (let i = 0; i < 4; ++i) starts.push(await run(server.url, /going to MenuScene/));
console.log(`menu interactive after (ms): first ${starts[0]}, then ${starts.slice(1).join(", ")}`);

await run(server.url + "?bench", /wendelkin exited/);
const web = lines.find((l) => l.startsWith("web frames"));
const args = "--headless --lang English --scene MainScene --frames 3600 --seed 7 --autopilot expert --data-dir " +
  path.join(temp, "native");
const desktop = execFileSync(path.join(repo, "build/release/src/wendelkin"), args.split(" "),
  { env: { ...process.env, WENDELKIN_FRAME_FIGURES: "1" }, stdio: ["ignore", "pipe", "ignore"] })
  .toString().split("\n").find((l) => l.startsWith("desktop frames"));
console.log(web);
console.log(desktop);
const figure = (line, name) => Number(line.match(new RegExp(name + " ([0-9.]+)"))[1]);
for (const name of ["mean", "p99", "max"])
  console.log(`${name}: web / desktop = ${(figure(web, name) / figure(desktop, name)).toFixed(2)}`);
await browser.close();
await server.close();
fs.rmSync(temp, { recursive: true, force: true });

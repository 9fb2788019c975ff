// The pieces the browser test shares: a static server for build/web on loopback, and headless Chromium as a
// phone (390x844 CSS pixels, device pixel ratio 3, touch).
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import { execFileSync } from "node:child_process";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".webmanifest": "application/manifest+json", ".png": "image/png",
  ".json": "application/json",
};

// Serves `root` on 127.0.0.1 at a free port; resolves to { url, close }.
export function serve(root) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = path.join(root, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(path.resolve(root)) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    // Cross-origin isolation gives the page's clock its fine grain (5 µs, not 100), for the frame figures.
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream",
                         "Cache-Control": "no-cache", "Cross-Origin-Opener-Policy": "same-origin",
                         "Cross-Origin-Embedder-Policy": "require-corp" });
    fs.createReadStream(file).pipe(res);
  });
  const sockets = new Set();
  server.on("connection", (s) => { sockets.add(s); s.on("close", () => sockets.delete(s)); });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((done) => { for (const s of sockets) s.destroy(); server.close(done); }),
  })));
}

// Chromium from PATH (or $CHROMIUM).
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try { return execFileSync("which", [name]).toString().trim(); } catch { /* next */ }
  }
  throw new Error("no chromium on PATH (set CHROMIUM)");
}

export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const phoneAgent =
  "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36";

export function launchArgs(profile) {
  const args = ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--use-gl=swiftshader", "--enable-unsafe-swiftshader",
                "--autoplay-policy=user-gesture-required", `--user-data-dir=${profile}`];
  // Chromium refuses to start as root with its sandbox on.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return args;
}

// A point of the game's 720x1280 canvas in CSS pixels of a viewport, where the canvas is letterboxed.
export function canvasToPage(viewport, x, y) {
  const scale = Math.min(viewport.width / 720, viewport.height / 1280);
  return { x: (viewport.width - 720 * scale) / 2 + x * scale, y: (viewport.height - 1280 * scale) / 2 + y * scale };
}

// How many colours a PNG screenshot holds (decoded by the browser itself); a blank or single-colour page has
// one or two.
export async function colourCount(browser, png) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async (data) => {
      const image = new Image();
      image.src = "data:image/png;base64," + data;
      await image.decode();
      const canvas = document.createElement("canvas");
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, image.width, image.height).data;
      const seen = new Set();
      for (let i = 0; i < pixels.length; i += 4 * 7) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
      return seen.size;
    }, Buffer.from(png).toString("base64"));
  } finally {
    await page.close();
  }
}

// The text of a localisation key in a language column, from the table the game ships.
export function localized(csvPath, key, language) {
  const lines = fs.readFileSync(csvPath, "utf8").split("\n");
  const header = lines[0].split(",");
  const row = lines.find((l) => l.startsWith(key + ","));
  if (!row) throw new Error(`no key ${key}`);
  const fields = [];
  let field = "", quoted = false;
  for (let i = key.length + 1; i < row.length; ++i) {
    const c = row[i];
    if (quoted) {
      if (c === '"' && row[i + 1] === '"') { field += '"'; ++i; } else if (c === '"') quoted = false; else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ",") { fields.push(field); field = ""; } else field += c;
  }
  fields.push(field);
  return fields[header.indexOf(language) - 1];
}

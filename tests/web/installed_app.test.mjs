// The page as an app a phone installs: its manifest, the service worker that
// keeps every file of the build, a level played with the network off, and a
// new build taking the place of the old one whole, on the next visit.
//
//   node --test tests/web/installed_app.test.mjs
//
// The build is copied to a scratch folder first, so that the new build can be
// written over it without touching build/web.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { appendFileSync, cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { inflateSync } from 'node:zlib';

import { defaultWebDir, repoRoot, startServer } from '../../tools/serve_web.mjs';
import { launchChromium, PHONE_CONTEXT } from '../../tools/web_chromium.mjs';
import { touchDrag } from './touch.mjs';

// Playwright's watch over a service worker's own requests keeps Chromium from
// ever starting a new version of the worker (an update then hangs); the
// page's requests are watched as before.
process.env.PLAYWRIGHT_DISABLE_SERVICE_WORKER_NETWORK = '1';

const webDir = path.resolve(process.env.TIMESEEK_WEB_DIR ?? defaultWebDir);
const WORKER = 'service-worker.js';
const READY_TIMEOUT_MS = 90_000;

// The one place the version is set: project(... VERSION x.y.z).
const version = /project\(Timeseek VERSION ([0-9.]+)/.exec(
  readFileSync(path.join(repoRoot, 'CMakeLists.txt'), 'utf8'),
)[1];

let scratch;
let siteDir;
let server;
let baseUrl;
let port;
let browser;
let context;
let page;
const errors = [];

before(async () => {
  assert.ok(existsSync(path.join(webDir, WORKER)),
    `${webDir} has no ${WORKER}: build the page first (cmake --preset web && cmake --build --preset web)`);
  scratch = mkdtempSync(path.join(os.tmpdir(), 'timeseek-installed-app-'));
  siteDir = path.join(scratch, 'site');
  cpSync(webDir, siteDir, { recursive: true });
  ({ server, url: baseUrl } = await startServer({ dir: siteDir, port: 0 }));
  port = new URL(baseUrl).port;
  browser = await launchChromium();
  // One phone for every test: the worker and its cache carry from one visit
  // to the next as they do on a real phone.
  context = await browser.newContext(PHONE_CONTEXT);
  page = await context.newPage();
  page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
});

after(async () => {
  await browser?.close();
  if (server) {
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
  }
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

// The top-left pixel's alpha of an 8-bit RGBA PNG: the first pixel of the
// first row is stored as it is whichever filter the row uses.
function cornerAlpha(png) {
  const data = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    if (png.subarray(at + 4, at + 8).toString('latin1') === 'IDAT') data.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  assert.equal(png[25], 6, 'not an RGBA PNG');
  return inflateSync(Buffer.concat(data))[4];
}

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// Every file of a build folder but the worker, by its path from the folder.
function filesOf(dir, prefix = '') {
  const names = [];
  for (const entry of readdirSync(path.join(dir, prefix), { withFileTypes: true })) {
    const name = prefix ? `${prefix}/${entry.name}` : entry.name;
    if (entry.isDirectory()) names.push(...filesOf(dir, name));
    else if (name !== WORKER) names.push(name);
  }
  return names.sort();
}

function digestsOf(dir) {
  return Object.fromEntries(filesOf(dir).map((name) => [name, sha256(readFileSync(path.join(dir, name)))]));
}

async function visit(query = '?returning=1') {
  await page.goto(`${baseUrl}${query}`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.timeseek !== undefined, null, { timeout: READY_TIMEOUT_MS });
  await Promise.race([
    page.evaluate(() => window.timeseek.ready),
    new Promise((_, reject) => setTimeout(() => reject(new Error(`no first frame; ${errors.join('; ')}`)), READY_TIMEOUT_MS)),
  ]);
}

const cacheNames = () => page.evaluate(() => caches.keys());

// What each cache holds: its name -> { file path -> SHA-256 }, read in the page.
function cachedDigests() {
  return page.evaluate(async () => {
    const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
    const result = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      result[name] = {};
      for (const request of await cache.keys()) {
        const file = new URL(request.url).pathname.replace(/^\//, '');
        const body = await (await cache.match(request)).arrayBuffer();
        result[name][file] = hex(await crypto.subtle.digest('SHA-256', body));
      }
    }
    return result;
  });
}

// Polls `check` (run here, in Node) until it holds.
async function until(check, describe, timeout = 90_000) {
  const end = Date.now() + timeout;
  while (!(await check())) {
    if (Date.now() > end) assert.fail(await describe());
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

function setPageHidden(hidden) {
  return page.evaluate((hide) => {
    Object.defineProperty(document, 'hidden', { value: hide, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: hide ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

function waitFor(predicate, what, timeout = 60_000, argument = null) {
  return page.waitForFunction(predicate, argument, { timeout, polling: 100 }).catch(() => assert.fail(what));
}

test('the manifest makes the page an installable portrait app with its icons', async () => {
  await visit();
  const cdp = await context.newCDPSession(page);
  const { url, errors: manifestErrors } = await cdp.send('Page.getAppManifest');
  assert.equal(new URL(url).pathname, '/manifest.webmanifest', 'index.html links no manifest');
  assert.deepEqual(manifestErrors, [], 'Chromium found faults in the manifest');

  const manifest = JSON.parse(readFileSync(path.join(siteDir, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.name, 'Timeseek');
  assert.equal(manifest.short_name, 'Timeseek');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.orientation, 'portrait');
  assert.equal(manifest.start_url, './');
  for (const colour of [manifest.theme_color, manifest.background_color]) assert.match(colour, /^#[0-9a-f]{6}$/i);

  // Each icon is a PNG of the size it says; both sizes come plain and maskable.
  const declared = new Set();
  for (const icon of manifest.icons) {
    const png = readFileSync(path.join(siteDir, icon.src));
    assert.equal(png.subarray(1, 4).toString('latin1'), 'PNG', `${icon.src} is not a PNG`);
    const actual = `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
    assert.equal(actual, icon.sizes, `${icon.src} is ${actual}`);
    declared.add(`${icon.sizes} ${icon.purpose ?? 'any'}`);
  }
  for (const wanted of ['192x192 any', '512x512 any', '192x192 maskable', '512x512 maskable']) {
    assert.ok(declared.has(wanted), `no ${wanted} icon among ${[...declared].join(', ')}`);
  }
  // A maskable icon fills its square (a launcher cuts its own shape from
  // it); a plain one has the rounded square's transparent corners.
  for (const icon of manifest.icons) {
    const alpha = cornerAlpha(readFileSync(path.join(siteDir, icon.src)));
    if (icon.purpose === 'maskable') assert.equal(alpha, 255, `${icon.src} has a see-through corner`);
    else assert.equal(alpha, 0, `${icon.src} fills its corner`);
  }
  // A test's browser context is a private window, where nothing installs;
  // any other reason would keep a phone from installing the page too.
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), [],
    'Chromium would not offer to install the page');
  await cdp.detach();
});

test('the service worker takes control and keeps every file of the build', async () => {
  await waitFor(() => navigator.serviceWorker.controller !== null, 'no service worker controls the page');
  const names = await cacheNames();
  assert.equal(names.length, 1, `caches: ${names}`);
  assert.match(names[0], new RegExp(`^timeseek-${version.replaceAll('.', '\\.')}\\+[0-9a-f]{12}$`));
  const cached = (await cachedDigests())[names[0]];
  assert.deepEqual(cached, digestsOf(siteDir), 'the cache does not hold exactly the build\'s files');
  for (const file of ['index.html', 'timeseek.wasm', 'timeseek.data', 'timeseek.js', 'icons/maskable-512.png']) {
    assert.ok(file in cached, `${file} is not kept`);
  }
});

// Taps whatever covers the play area, then sweeps the slider until the next
// target can be tapped, until the level is done.
async function playLevel() {
  const cdp = await context.newCDPSession(page);
  const state = () => page.evaluate(() => window.timeseek.state());
  const start = await state();
  for (let tries = 0; tries < 200; tries += 1) {
    const now = await state();
    if (now.level.index !== start.level.index || now.level.complete) break;
    if (now.covers.length > 0) {
      const cover = now.covers[0];
      await page.touchscreen.tap(cover.x + cover.width / 2, cover.y + cover.height / 2);
    } else if (now.nextTarget?.tap) {
      await page.touchscreen.tap(now.nextTarget.tap.x, now.nextTarget.tap.y);
    } else {
      const { slider } = now;
      const to = ((tries * 0.37) % 1) * 0.9 + 0.05;
      await touchDrag(cdp, { x: slider.x + slider.value * slider.width, y: slider.y + slider.height / 2 },
        { x: slider.x + to * slider.width, y: slider.y + slider.height / 2 });
    }
    await page.waitForTimeout(150);
  }
  await cdp.detach();
  const end = await state();
  assert.ok(end.level.complete || end.level.index !== start.level.index,
    `level ${start.level.name} not finished: ${end.level.found} of ${end.level.targets} found`);
}

async function stopServer() {
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
  server = null;
}

test('with the network off the page reloads from the cache and plays a level', async () => {
  const fromNetwork = [];
  const listener = (response) => { if (!response.fromServiceWorker()) fromNetwork.push(response.url()); };
  // No network for the phone, and no server behind it either: nothing can
  // come from anywhere but the cache.
  await context.setOffline(true);
  await stopServer();
  page.on('response', listener);
  try {
    await visit();
    assert.deepEqual(fromNetwork, [], 'files came from the network while offline');
    // The gate is as before: a page loaded offline plays, and a return from
    // the background while offline halts it.
    assert.equal((await page.evaluate(() => window.timeseek.state())).offlineNotice, false);
    await setPageHidden(true);
    // Frames are slow on a software rasteriser: the game sees the page hidden
    // in a frame of its own before it comes back.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await page.waitForTimeout(200);
    await setPageHidden(false);
    await until(async () => {
      const now = await page.evaluate(() => window.timeseek.state());
      return now.offlineNotice && now.timeScale === 0;
    }, async () => `the offline notice did not halt the game: ${JSON.stringify(await page.evaluate(() => {
      const { offlineNotice, timeScale, covers, level } = window.timeseek.state();
      return { offlineNotice, timeScale, covers, level };
    }))}`, 5_000);
    // Loaded again, still offline, the page plays a whole level.
    await visit();
    await playLevel();
    assert.deepEqual(fromNetwork, [], 'files came from the network while offline');
  } finally {
    page.off('response', listener);
    await context.setOffline(false);
    ({ server } = await startServer({ dir: siteDir, port: Number(port) }));
  }
  assert.deepEqual(errors, []);
});

test('a new build replaces the old cache on the next visit, never mixing the two', async () => {
  const [oldCache] = await cacheNames();
  // The next build: another version, and a page.js that says which build it is.
  const nextDir = path.join(scratch, 'next');
  cpSync(siteDir, nextDir, { recursive: true });
  appendFileSync(path.join(nextDir, 'page.js'), '\nwindow.timeseekBuild = "next";\n');
  const nextVersion = `${version}.1`;
  execFileSync('cmake', [
    `-DSITE=${nextDir}`, `-DVERSION=${nextVersion}`,
    `-DTEMPLATE=${path.join(repoRoot, 'app', 'web', 'service_worker.js.in')}`,
    '-P', path.join(repoRoot, 'app', 'web', 'write_service_worker.cmake'),
  ]);
  cpSync(nextDir, siteDir, { recursive: true });
  const nextFiles = digestsOf(nextDir);

  // The next visit still runs the old build whole, from its cache, while the
  // new worker fetches the new one; once this page has loaded, the new one
  // takes over and the old cache goes.
  await visit();
  assert.equal(await page.evaluate(() => window.timeseekBuild), undefined, 'the old page got the new page.js');
  await until(async () => {
    const names = await cacheNames();
    return names.length === 1 && names[0] !== oldCache;
  }, async () => `the new worker did not take over from the old cache: caches ${await cacheNames()}`);
  const names = await cacheNames();
  assert.equal(names.length, 1, `caches: ${names}`);
  assert.notEqual(names[0], oldCache, 'the old cache stayed');
  assert.ok(names[0].startsWith(`timeseek-${nextVersion}+`), `cache ${names[0]}`);
  assert.deepEqual((await cachedDigests())[names[0]], nextFiles, 'the new cache mixes in other files');

  // The visit after runs the new build, every file of it.
  await visit();
  assert.equal(await page.evaluate(() => window.timeseekBuild), 'next');
  const served = await page.evaluate(async (files) => {
    const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
    const result = {};
    for (const file of files) {
      result[file] = hex(await crypto.subtle.digest('SHA-256', await (await fetch(file)).arrayBuffer()));
    }
    return result;
  }, Object.keys(nextFiles));
  assert.deepEqual(served, nextFiles, 'the page was served files of another build');
  assert.deepEqual(errors, []);
});

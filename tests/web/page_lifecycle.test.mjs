// The page's part of the game, end to end in headless Chromium on a phone:
// the loading bar, the canvas through a turn of the phone, the mouse and the
// wheel, the save files in IndexedDB in the desktop's own format, sound that
// starts on the first touch, the page going to the background while offline,
// and a link opened in a new tab with no way back to the game.
//
//   node --test tests/web/

import assert from 'node:assert/strict';
import { createDecipheriv, pbkdf2Sync } from 'node:crypto';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { defaultWebDir, repoRoot, startServer } from '../../tools/serve_web.mjs';
import { launchChromium, PHONE_CONTEXT } from '../../tools/web_chromium.mjs';

const webDir = path.resolve(process.env.TIMESEEK_WEB_DIR ?? defaultWebDir);
const settings = JSON.parse(readFileSync(path.join(repoRoot, 'assets', 'settings.json'), 'utf8'));

let server;
let baseUrl;
let browser;

before(async () => {
  assert.ok(existsSync(path.join(webDir, 'index.html')),
    `${webDir} has no index.html: build the page first (cmake --preset web && cmake --build --preset web)`);
  ({ server, url: baseUrl } = await startServer({ dir: webDir, port: 0 }));
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await new Promise((resolve) => (server ? server.close(resolve) : resolve()));
});

// A fresh phone whose every request off this machine is answered here, so
// that nothing leaves it; the pages it was asked for are listed.
async function openPhone(query, { device = PHONE_CONTEXT, beforeLoad = async () => {} } = {}) {
  const context = await browser.newContext(device);
  const outside = [];
  await context.route(/^https?:\/\/(?!127\.0\.0\.1[:/])/, (route) => {
    outside.push(route.request().url());
    return route.fulfill({ status: 200, contentType: 'text/html', body: '<title>outside</title>' });
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await beforeLoad(page, context);
  await page.goto(`${baseUrl}${query}`);
  await page.waitForFunction(() => window.timeseek !== undefined, null, { timeout: 60_000 });
  await page.evaluate(() => window.timeseek.ready);
  return { context, page, outside, errors };
}

const state = (page) => page.evaluate(() => window.timeseek.state());

function waitForState(page, predicate, what, timeout = 5_000, argument = null) {
  return page
    .waitForFunction(predicate, argument, { timeout, polling: 50 })
    .catch(async () => assert.fail(`${what}; the page shows ${JSON.stringify(await state(page))}`));
}

// What IndexedDB holds of the save folder: path -> bytes.
async function storedSaves(page) {
  const files = await page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open('/saves');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const request = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
          const found = {};
          request.onerror = () => reject(request.error);
          request.onsuccess = () => {
            const cursor = request.result;
            if (!cursor) return resolve(found);
            if (cursor.value.contents) found[cursor.key] = Array.from(cursor.value.contents);
            cursor.continue();
          };
        };
      }),
  );
  return Object.fromEntries(Object.entries(files).map(([name, bytes]) => [name, Buffer.from(bytes)]));
}

// The desktop's cipher, here OpenSSL's through Node: IV, then AES-128-CBC
// under PBKDF2-HMAC-SHA1(password, IV, 100 rounds).
function decryptSave(bytes, password) {
  const iv = bytes.subarray(0, 16);
  const key = pbkdf2Sync(Buffer.from(password, 'utf8'), iv, 100, 16, 'sha1');
  const decipher = createDecipheriv('aes-128-cbc', key, iv);
  return Buffer.concat([decipher.update(bytes.subarray(16)), decipher.final()]).toString('utf8');
}

function setPageHidden(page, hidden) {
  return page.evaluate((hide) => {
    Object.defineProperty(document, 'hidden', { value: hide, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: hide ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('the loading bar fills while the assets arrive, then gives way to the game', async () => {
  const { context, page, errors } = await openPhone('', {
    beforeLoad: async (page, context) => {
      // A slow line (about 2 MB/s), so that the download takes a while.
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false, latency: 20, downloadThroughput: 2_000_000, uploadThroughput: 500_000,
      });
      await page.addInitScript(() => {
        window.progressSeen = [];
        document.addEventListener('DOMContentLoaded', () => {
          const bar = document.getElementById('loading');
          new MutationObserver(() => window.progressSeen.push(Number(bar.getAttribute('aria-valuenow'))))
            .observe(bar, { attributes: true, attributeFilter: ['aria-valuenow'] });
        });
      });
    },
  });
  try {
    const seen = await page.evaluate(() => window.progressSeen);
    assert.ok(seen.some((value) => value > 0 && value < 100), `no step between 0 and 100: ${seen}`);
    assert.deepEqual([...seen].sort((a, b) => a - b), seen, `the bar went back: ${seen}`);
    assert.equal(seen.at(-1), 100);
    assert.ok(await page.locator('#loading.done').count(), 'the loading screen still covers the game');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('turning the phone keeps the canvas sharp and upright', async () => {
  const { context, page, errors } = await openPhone('?returning=1');
  try {
    const upright = await state(page);
    assert.deepEqual([upright.canvas.cssWidth, upright.canvas.cssHeight], [390, 844]);
    assert.deepEqual([upright.canvas.pixelWidth, upright.canvas.pixelHeight], [780, 1688]);
    await page.setViewportSize({ width: 844, height: 390 });
    await waitForState(page, () => window.timeseek.state().canvas.pixelHeight === 780,
      'the drawing buffer did not follow the turn');
    const sideways = await state(page);
    // An upright column in the middle, as tall as the screen.
    assert.equal(sideways.canvas.cssHeight, 390);
    assert.ok(sideways.canvas.cssWidth <= 390 * 0.75 + 1, `a ${sideways.canvas.cssWidth} px wide column`);
    assert.ok(Math.abs(sideways.canvas.left - (844 - sideways.canvas.cssWidth) / 2) <= 1);
    assert.equal(sideways.canvas.pixelWidth, Math.round(sideways.canvas.cssWidth * 2));
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('the mouse plays as on the desktop: a click presses, the wheel zooms', async () => {
  const desktop = { viewport: { width: 540, height: 960 }, deviceScaleFactor: 1 };
  const { context, page, errors } = await openPhone('', { device: desktop });
  try {
    const accept = (await state(page)).buttons.find((b) => b.path.endsWith('Terms/Accept'));
    assert.ok(accept, 'the terms show no ACCEPT button');
    await page.mouse.click(accept.x + accept.width / 2, accept.y + accept.height / 2);
    await waitForState(page, () => !window.timeseek.state().terms, 'the click did not accept the terms');

    const before = (await state(page)).camera.orthographicSize;
    await page.mouse.move(270, 400);
    for (let notch = 0; notch < 5; ++notch) {
      await page.mouse.wheel(0, -100);  // away from the player: closer in
      await page.waitForTimeout(30);
    }
    await waitForState(page, (size) => window.timeseek.state().camera.orthographicSize < size,
      'the wheel did not zoom in', 5_000, before);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a lost WebGL context comes back and the game draws on', async () => {
  const { context, page, errors } = await openPhone('?returning=1');
  try {
    await page.evaluate(() => {
      window.loseContext = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
      window.loseContext.loseContext();
    });
    await waitForState(page, () => window.timeseek.state().renderer.contextLost, 'the loss went unnoticed');
    const lostAt = (await state(page)).frame;
    await page.waitForTimeout(200);
    assert.ok((await state(page)).frame > lostAt, 'the game stopped while the context was away');
    await page.evaluate(() => window.loseContext.restoreContext());
    await waitForState(page, () => {
      const renderer = window.timeseek.state().renderer;
      return !renderer.contextLost && renderer.restores === 1;
    }, 'the renderers were not made anew');
    await page.waitForTimeout(200);
    const shot = await page.screenshot();
    assert.ok(shot.length > 10_000, 'the page shows an empty picture after the restore');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('?level opens a catalogue level, and an unknown one plays the player\'s own', async () => {
  for (const [query, index] of [['?returning=1&level=3', 2], ['?returning=1&level=Nowhere', 0]]) {
    const { context, page, errors } = await openPhone(query);
    try {
      assert.equal((await state(page)).level.index, index, query);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
});

test('a browser without WebGL 2 is told so on the page', async () => {
  const plainBrowser = await launchChromium(['--disable-webgl2']);
  try {
    const page = await plainBrowser.newPage();
    await page.goto(baseUrl);
    await page.waitForFunction(() => getComputedStyle(document.getElementById('failure')).display !== 'none',
      null, { timeout: 60_000 });
    assert.match(await page.locator('#failure').innerText(), /WebGL 2/);
    assert.equal(await page.locator('#loading.done').count(), 0, 'the loading screen gave way to nothing');
  } finally {
    await plainBrowser.close();
  }
});

test('the save files in the browser are the desktop\'s two files, "pass" encrypted', async () => {
  const { context, page, errors } = await openPhone('?returning=1');
  try {
    await waitForState(page, () => {
      const saves = window.timeseek.state().saves;
      return !saves.pending && saves.synced > 0;
    }, 'the save folder never reached IndexedDB');
    const files = await storedSaves(page);
    assert.deepEqual(Object.keys(files).sort(), ['/saves/non', '/saves/pass']);
    const plain = JSON.parse(files['/saves/non'].toString('utf8'));
    assert.deepEqual(plain.accept, { __type: 'bool', value: true });
    assert.ok(!files['/saves/pass'].toString('latin1').includes('level'), 'pass is stored in the clear');
    const secret = JSON.parse(decryptSave(files['/saves/pass'], settings.savePassword));
    assert.ok('level' in secret, `the encrypted file holds ${JSON.stringify(secret)}`);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('sound starts with the first touch and RESTART sounds through the browser', async () => {
  const { context, page, errors } = await openPhone('?returning=1', {
    beforeLoad: (page) =>
      page.addInitScript(() => {
        // Every sound the page plays starts a buffer source node.
        window.soundsStarted = 0;
        const start = AudioBufferSourceNode.prototype.start;
        AudioBufferSourceNode.prototype.start = function (...args) {
          window.soundsStarted += 1;
          return start.apply(this, args);
        };
      }),
  });
  try {
    const before = await state(page);
    assert.ok(before.sound.length >= 1, 'the game made no audio context');
    // A tap on the step counter, where it does nothing else.
    await page.touchscreen.tap(40, 30);
    await waitForState(page, () => window.timeseek.state().sound.every((s) => s === 'running'),
      'the sound did not start on the touch');
    const started = await page.evaluate(() => window.soundsStarted);
    const restart = (await state(page)).buttons.find((b) => b.path.endsWith('/Restart'));
    assert.ok(restart, 'no RESTART button to press');
    await page.touchscreen.tap(restart.x + restart.width / 2, restart.y + restart.height / 2);
    await page.waitForFunction((count) => window.soundsStarted > count, started, { timeout: 5_000 })
      .catch(() => assert.fail('pressing RESTART played no sound'));
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a return from the background while offline halts the game until back online', async () => {
  const { context, page, errors } = await openPhone('?returning=1');
  try {
    assert.equal((await state(page)).offlineNotice, false);
    await context.setOffline(true);
    await setPageHidden(page, true);
    await page.waitForTimeout(200);
    await setPageHidden(page, false);
    await waitForState(page, () => {
      const now = window.timeseek.state();
      return now.offlineNotice && now.timeScale === 0;
    }, 'the offline notice did not halt the game');

    await context.setOffline(false);
    await setPageHidden(page, true);
    await page.waitForTimeout(200);
    await setPageHidden(page, false);
    await waitForState(page, () => {
      const now = window.timeseek.state();
      return !now.offlineNotice && now.timeScale === 1;
    }, 'the game did not resume once online');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('the privacy link opens in a new tab that cannot reach the game', async () => {
  const { context, page, outside, errors } = await openPhone('?returning=1');
  try {
    const press = async (pathEnd) => {
      const buttons = (await state(page)).buttons;
      const button = buttons.find((b) => b.path.endsWith(pathEnd));
      assert.ok(button, `no ${pathEnd} button among ${buttons.map((b) => b.path).join(', ')}`);
      await page.touchscreen.tap(button.x + button.width / 2, button.y + button.height / 2);
    };
    await press('/Menu');
    await waitForState(page, () => window.timeseek.state().buttons.some((b) => b.path.endsWith('Settings/Privacy')),
      'the settings screen did not open');
    const popup = context.waitForEvent('page');
    await press('Settings/Privacy');
    const tab = await popup;
    await tab.waitForLoadState();
    assert.equal(tab.url(), settings.privacyLink);
    assert.equal(await tab.evaluate(() => window.opener), null);
    assert.deepEqual(outside, [settings.privacyLink]);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

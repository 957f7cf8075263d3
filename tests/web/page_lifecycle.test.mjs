// The page's part of the game, end to end in headless Chromium on a phone:
// the save files in IndexedDB in the desktop's own format, sound that starts
// on the first touch, the page going to the background while offline, and a
// link opened in a new tab with no way back to the game.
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
async function openPhone(query) {
  const context = await browser.newContext(PHONE_CONTEXT);
  const outside = [];
  await context.route(/^https?:\/\/(?!127\.0\.0\.1[:/])/, (route) => {
    outside.push(route.request().url());
    return route.fulfill({ status: 200, contentType: 'text/html', body: '<title>outside</title>' });
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${baseUrl}${query}`);
  await page.waitForFunction(() => window.timeseek !== undefined, null, { timeout: 60_000 });
  await page.evaluate(() => window.timeseek.ready);
  return { context, page, outside, errors };
}

const state = (page) => page.evaluate(() => window.timeseek.state());

function waitForState(page, predicate, what, timeout = 5_000) {
  return page
    .waitForFunction(predicate, null, { timeout, polling: 50 })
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

test('sound starts with the first touch', async () => {
  const { context, page, errors } = await openPhone('?returning=1');
  try {
    const before = await state(page);
    assert.ok(before.sound.length >= 1, 'the game made no audio context');
    // A tap on the step counter, where it does nothing else.
    await page.touchscreen.tap(40, 30);
    await waitForState(page, () => window.timeseek.state().sound.every((s) => s === 'running'),
      'the sound did not start on the touch');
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

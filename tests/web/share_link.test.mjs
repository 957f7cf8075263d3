// A shared level's link opened on a phone: ?play=CODE in a fresh browser
// (nothing saved yet) opens the code's level straight into play, a player
// finds every target with taps and completes it, and the level reached
// stays the first one. A damaged code in the link leaves the player's own
// level and says why.
//
// The code is FarmyardDay's as `timeseek --share assets/Level/FarmyardDay.json`
// prints it (tests/web/fixtures/FarmyardDay.code): a code holds its level
// whole, so it stays good while the kits it places do.
//
//   node --test tests/web/share_link.test.mjs

import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { defaultWebDir, startServer } from '../../tools/serve_web.mjs';
import { launchChromium, PHONE_CONTEXT } from '../../tools/web_chromium.mjs';
import { touchDrag } from './touch.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const webDir = path.resolve(process.env.TIMESEEK_WEB_DIR ?? defaultWebDir);
const code = readFileSync(path.join(here, 'fixtures', 'FarmyardDay.code'), 'utf8').trim();

const READY_TIMEOUT_MS = 60_000;
const STATE_TIMEOUT_MS = 5_000;
const SLIDER_POSITIONS = 12;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function openPhone(browser, url) {
  const context = await browser.newContext(PHONE_CONTEXT);  // fresh: nothing stored
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.timeseek !== undefined, null, { timeout: READY_TIMEOUT_MS });
  await page.evaluate(() => window.timeseek.ready);
  const state = () => page.evaluate(() => window.timeseek.state());
  const waitFor = (predicate, arg, timeout = STATE_TIMEOUT_MS) =>
    page.waitForFunction(`(${predicate})(window.timeseek.state(), ${JSON.stringify(arg ?? null)})`, null, {
      timeout,
      polling: 50,
    });
  const tapBox = (box) => page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  return { context, page, errors, state, waitFor, tapBox, cdp: await context.newCDPSession(page) };
}

// The terms, then whatever else covers the play area, closed with taps.
async function clearTheScreen(phone) {
  const first = await phone.state();
  if (first.terms) {
    const accept = first.buttons.find((b) => /accept$/i.test(b.path) || /accept|同意/i.test(b.label ?? ''));
    assert.ok(accept, 'the terms have an accept button');
    await phone.tapBox(accept);
    await phone.waitFor((s) => s.terms === false);
  }
  for (let i = 0; i < 8; i += 1) {
    const { covers } = await phone.state();
    if (covers.length === 0) return;
    await phone.tapBox(covers[0]);
    await phone.waitFor((s, before) => s.covers.length === 0 || s.covers[0].path !== before, covers[0].path).catch(() => {});
  }
}

// Sweeps the slider until the next target can be tapped, and taps it.
async function findNextTarget(phone) {
  const reasons = [];
  for (let i = -1; i < SLIDER_POSITIONS; i += 1) {
    if (i >= 0) {
      const { slider } = await phone.state();
      const knob = { x: slider.x + slider.value * slider.width, y: slider.y + slider.height / 2 };
      const to = { x: slider.x + ((i + 0.5) / SLIDER_POSITIONS) * slider.width, y: knob.y };
      await touchDrag(phone.cdp, knob, to);
      await sleep(100);
    }
    const state = await phone.state();
    const next = state.nextTarget;
    if (next?.tap) {
      await phone.page.touchscreen.tap(next.tap.x, next.tap.y);
      const counted = await phone.waitFor((s, found) => s.level.found > found, state.level.found).then(
        () => true,
        () => false,
      );
      if (counted) return;
      reasons.push(`tapped ${next.path} and it was not counted`);
    } else if (next) {
      reasons.push(`${next.path}: ${[].concat(next.why).join('; ')}`);
    }
  }
  assert.fail(`no slider position let the next target be tapped:\n  ${reasons.join('\n  ')}`);
}

test('a ?play= link opens its level on a phone', { timeout: 240_000 }, async (t) => {
  assert.ok(existsSync(path.join(webDir, 'index.html')), `${webDir} has no index.html: build the page first`);
  const { server, url } = await startServer({ dir: webDir, port: 0 });
  t.after(() => {
    server.closeAllConnections();
    server.close();
  });
  const browser = await launchChromium();
  t.after(() => browser.close());

  await t.test('the shared level is played to its end and the progression stays', async () => {
    const phone = await openPhone(browser, `${url}?play=${code}`);
    await phone.waitFor((s) => s.level.playing === 'FarmyardDay', null, 10_000);
    await clearTheScreen(phone);
    let state = await phone.state();
    assert.equal(state.level.index, 0, 'a fresh player has reached the first level');
    while (state.level.found < state.level.targets) {
      await clearTheScreen(phone);
      await findNextTarget(phone);
      state = await phone.state();
    }
    assert.equal(state.level.complete, true);
    await phone.waitFor((s) => s.covers.length > 0, null, 30_000);  // the result panel's NEXT
    await clearTheScreen(phone);
    await phone.waitFor((s) => s.level.playing === 'HarbourMorning', null, 30_000);
    state = await phone.state();
    assert.equal(state.level.index, 0, 'the shared level moved the progression on');
    assert.deepEqual(phone.errors, []);
    await phone.context.close();
  });

  await t.test('a damaged code plays the player\'s own level and says why', async () => {
    const damaged = code.slice(0, 40) + (code[40] === 'A' ? 'B' : 'A') + code.slice(41);
    const phone = await openPhone(browser, `${url}?play=${damaged}`);
    await phone.waitFor((s) => s.level.playing === 'HarbourMorning', null, 10_000);
    const notice = await phone.page.locator('#failure').textContent();
    assert.match(notice, /level code|关卡代码/, `the page said: ${notice}`);
    assert.deepEqual(phone.errors, []);
    await phone.context.close();
  });
});

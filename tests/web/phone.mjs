// A phone page for the suites that play a level with touch: opened in a
// fresh browser context (nothing stored), its state read through the page's
// probe (window.timeseek.state()), the terms and whatever covers the play
// area closed with taps, and the next target found by sweeping the slider.

import assert from 'node:assert/strict';

import { PHONE_CONTEXT } from '../../tools/web_chromium.mjs';
import { touchDrag } from './touch.mjs';

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Opens `url` on a phone and waits until the game is ready. `contextOptions`
// add to the phone's (permissions, for one); `stateTimeoutMs` is how long
// waitFor waits by default.
export async function openPhone(browser, url, { contextOptions = {}, readyTimeoutMs = 60_000, stateTimeoutMs = 5_000 } = {}) {
  const context = await browser.newContext({ ...PHONE_CONTEXT, ...contextOptions });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.timeseek !== undefined, null, { timeout: readyTimeoutMs });
  await page.evaluate(() => window.timeseek.ready);
  const state = () => page.evaluate(() => window.timeseek.state());
  const waitFor = (predicate, arg, timeout = stateTimeoutMs) =>
    page.waitForFunction(`(${predicate})(window.timeseek.state(), ${JSON.stringify(arg ?? null)})`, null, {
      timeout,
      polling: 50,
    });
  const tapBox = (box) => page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  return { context, page, errors, state, waitFor, tapBox, cdp: await context.newCDPSession(page) };
}

// The terms, then whatever else covers the play area, closed with taps.
export async function clearTheScreen(phone) {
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

// Sweeps the slider over `positions` places until the next target can be
// tapped, and taps it; fails saying why at each place when none lets it.
export async function findNextTarget(phone, positions = 12) {
  const reasons = [];
  for (let i = -1; i < positions; i += 1) {
    if (i >= 0) {
      const { slider } = await phone.state();
      const knob = { x: slider.x + slider.value * slider.width, y: slider.y + slider.height / 2 };
      const to = { x: slider.x + ((i + 0.5) / positions) * slider.width, y: knob.y };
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

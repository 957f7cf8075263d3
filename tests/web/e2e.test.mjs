// The browser build played the way a phone player plays it: headless
// Chromium with a touch screen, real taps, drags and pinches, against the
// page built by the `web` preset and served from this machine.
//
//   node --test tests/web/
//
// TIMESEEK_WEB_DIR picks another build folder, TIMESEEK_CHROMIUM another
// browser, TIMESEEK_E2E_SHOTS the folder for the screenshot after each step.

import assert from 'node:assert/strict';
import { existsSync, mkdirSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { defaultWebDir, repoRoot, startServer } from '../../tools/serve_web.mjs';
import { launchChromium, PHONE_CONTEXT } from '../../tools/web_chromium.mjs';
import { pinch, touchDrag } from './touch.mjs';

const webDir = path.resolve(process.env.TIMESEEK_WEB_DIR ?? defaultWebDir);
const shotsDir = path.resolve(
  process.env.TIMESEEK_E2E_SHOTS ?? path.join(repoRoot, 'build', 'web', 'e2e-screenshots'),
);

const READY_TIMEOUT_MS = 60_000;
const STATE_TIMEOUT_MS = 5_000;
const SLIDER_SWEEP_POSITIONS = 12;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const centreOf = (box) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 });
const describeButtons = (buttons) =>
  buttons.map((b) => `${b.path} "${b.label}" at ${Math.round(b.x)},${Math.round(b.y)}`).join('\n  ');

function isAcceptButton(button) {
  return (
    /accept$/i.test(button.path) || /同意/.test(button.label ?? '') || /accept/i.test(button.label ?? '')
  );
}

// Everything the steps share: one phone, one page, one game in it.
class PhoneSession {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.errors = [];
    this.shotNumber = 0;
    page.on('pageerror', (error) => this.errors.push(`page error: ${error.message}`));
    page.on('console', (message) => {
      if (message.type() !== 'error') return;
      const where = message.location().url;
      // The browser asks for /favicon.ico by itself; a page without one
      // plays no worse.
      if (where && new URL(where).pathname === '/favicon.ico') return;
      this.errors.push(`console error: ${message.text()}${where ? ` (${where})` : ''}`);
    });
  }

  state() {
    return this.page.evaluate(() => window.timeseek.state());
  }

  // Waits until `predicate(state, arg)` holds in the page; `predicate` runs
  // there, so it may use only its arguments.
  async waitForState(predicate, arg, timeout = STATE_TIMEOUT_MS) {
    const expression = `(${predicate})(window.timeseek.state(), ${JSON.stringify(arg ?? null)})`;
    await this.page.waitForFunction(expression, null, { timeout, polling: 50 });
    return this.state();
  }

  async load(url) {
    await this.page.goto(url, { waitUntil: 'load' });
    await this.untilReady();
  }

  async reload() {
    await this.page.reload({ waitUntil: 'load' });
    await this.untilReady();
  }

  // The first frame can take a while on a software rasteriser, but not for
  // ever: a page that never shows one fails here rather than at the suite's
  // time limit.
  async untilReady() {
    await this.page.waitForFunction(() => window.timeseek !== undefined, null, { timeout: READY_TIMEOUT_MS });
    let timer;
    const timeout = new Promise((_, reject) => {
      const fail = () => reject(new Error(`no first frame within ${READY_TIMEOUT_MS} ms; the page said:\n  ${this.errors.join('\n  ')}`));
      timer = setTimeout(fail, READY_TIMEOUT_MS);
    });
    try {
      await Promise.race([this.page.evaluate(() => window.timeseek.ready), timeout]);
    } finally {
      clearTimeout(timer);
    }
  }

  async tap(button) {
    const { x, y } = centreOf(button);
    await this.page.touchscreen.tap(x, y);
  }

  // Taps whatever the page says covers the play area (a tutorial card, a
  // result panel, a notice) until nothing does. Returns what was tapped.
  async dismissCovers(limit = 8) {
    const tapped = [];
    for (let i = 0; i < limit; i += 1) {
      const { covers } = await this.state();
      if (covers.length === 0) return tapped;
      const button = covers[0];
      tapped.push(button.path);
      await this.tap(button);
      await this.waitForState(
        (state, before) => state.covers.length === 0 || state.covers[0].path !== before,
        button.path,
      ).catch(() => {});
    }
    const { covers } = await this.state();
    assert.equal(covers.length, 0, `the play area stays covered after tapping ${tapped.join(', ')}:\n  ${describeButtons(covers)}`);
    return tapped;
  }

  knob(slider) {
    return { x: slider.x + slider.value * slider.width, y: slider.y + slider.height / 2 };
  }

  // Drags the slider's knob to `value` (0 to 1) with one finger, and waits
  // for the game to take the new position in.
  async dragSliderTo(value) {
    const { slider } = await this.state();
    const to = { x: slider.x + value * slider.width, y: slider.y + slider.height / 2 };
    await touchDrag(this.cdp, this.knob(slider), to);
    await sleep(100);
    return this.state();
  }

  // Sweeps the slider until a target can be tapped, taps it and waits for
  // the level to count it. Returns the state after the find, or fails with
  // every reason the page gave for the positions it tried.
  async findOneTarget() {
    const reasons = [];
    const tryHere = async () => {
      const state = await this.state();
      const next = state.nextTarget;
      if (next === null) return null;
      if (next.tap === null) {
        reasons.push(`at ${state.slider.value.toFixed(2)}: ${next.path}: ${[].concat(next.why).join('; ')}`);
        return null;
      }
      await this.page.touchscreen.tap(next.tap.x, next.tap.y);
      return this.waitForState((s, found) => s.level.found > found, state.level.found).catch(() => {
        reasons.push(`at ${state.slider.value.toFixed(2)}: tapped ${next.path} at ${next.tap.x},${next.tap.y} and it was not counted`);
        return null;
      });
    };
    const here = await tryHere();
    if (here) return here;
    for (let i = 0; i < SLIDER_SWEEP_POSITIONS; i += 1) {
      await this.dragSliderTo((i + 0.5) / SLIDER_SWEEP_POSITIONS);
      const found = await tryHere();
      if (found) return found;
    }
    assert.fail(`no slider position let a target be tapped:\n  ${reasons.join('\n  ')}`);
  }

  async screenshot(name) {
    this.shotNumber += 1;
    const file = path.join(shotsDir, `${String(this.shotNumber).padStart(2, '0')}-${name}.png`);
    await this.page.screenshot({ path: file }).catch(() => {});
  }

  assertNoErrors() {
    assert.deepEqual(this.errors, [], 'the page reported errors');
  }
}

test('a phone player plays the browser build', { timeout: 240_000 }, async (t) => {
  assert.ok(
    existsSync(path.join(webDir, 'index.html')),
    `${webDir} has no index.html: build the page first (cmake --preset web && cmake --build --preset web)`,
  );
  mkdirSync(shotsDir, { recursive: true });

  const { server, url } = await startServer({ dir: webDir, port: 0 });
  t.after(() => {
    server.closeAllConnections();
    server.close();
  });
  const browser = await launchChromium();
  t.after(() => browser.close());
  const context = await browser.newContext(PHONE_CONTEXT);
  const page = await context.newPage();
  const phone = new PhoneSession(page, await context.newCDPSession(page));

  // Steps build on each other: once one fails the rest are skipped rather
  // than failing for the same reason.
  let failedStep = null;
  const step = (name, shot, body) =>
    t.test(name, async (st) => {
      if (failedStep) {
        st.skip(`"${failedStep}" failed`);
        return;
      }
      try {
        await body(st);
        phone.assertNoErrors();
      } catch (error) {
        failedStep = name;
        throw error;
      } finally {
        await phone.screenshot(shot);
      }
    });

  let progress = null;

  await step('the page loads and its canvas fills the screen', 'loaded', async () => {
    await phone.load(url);
    const { canvas } = await phone.state();
    const viewport = page.viewportSize();
    assert.ok(Math.abs(canvas.cssWidth - viewport.width) <= 1, `canvas ${canvas.cssWidth} CSS px wide in ${viewport.width}`);
    assert.ok(Math.abs(canvas.cssHeight - viewport.height) <= 1, `canvas ${canvas.cssHeight} CSS px high in ${viewport.height}`);
    assert.ok(
      Math.abs(canvas.pixelWidth - canvas.cssWidth * canvas.dpr) <= canvas.dpr,
      `canvas ${canvas.pixelWidth} pixels wide at ${canvas.dpr} pixels per CSS px`,
    );
  });

  await step('a first player accepts the terms with a tap', 'terms-accepted', async () => {
    const before = await phone.state();
    assert.equal(before.terms, true, 'a fresh browser should be asked to accept the terms');
    const accept = before.buttons.find(isAcceptButton);
    assert.ok(accept, `no accept button among:\n  ${describeButtons(before.buttons)}`);
    await phone.tap(accept);
    await phone.waitForState((state) => state.terms === false);
  });

  await step('whatever covers the play area can be closed', 'play-area-free', async (st) => {
    const tapped = await phone.dismissCovers();
    st.diagnostic(`tapped: ${tapped.join(', ') || 'nothing covered the play area'}`);
  });

  await step('a drag on the time slider scrubs the timeline', 'slider-scrubbed', async () => {
    const before = await phone.state();
    const forward = before.slider.value < 0.5;
    const after = await phone.dragSliderTo(forward ? 0.8 : 0.2);
    const direction = forward ? 1 : -1;
    assert.ok(
      (after.slider.value - before.slider.value) * direction > 0.1,
      `slider went from ${before.slider.value} to ${after.slider.value}`,
    );
    assert.ok(
      (after.timeline.time - before.timeline.time) * direction > 0,
      `timeline went from ${before.timeline.time} to ${after.timeline.time}`,
    );
  });

  await step('a tap finds a target', 'target-found', async (st) => {
    const before = await phone.state();
    const after = await phone.findOneTarget();
    assert.equal(after.level.found, before.level.found + 1);
    st.diagnostic(`${after.level.name}: ${after.level.found} of ${after.level.targets} found, slider at ${after.slider.value.toFixed(2)}`);
  });

  await step('spreading two fingers zooms in and pinching zooms out', 'pinch-zoomed', async (st) => {
    await phone.dismissCovers();
    const { canvas, slider } = await phone.state();
    // Between the top of the screen and the slider, clear of both.
    const centre = { x: canvas.cssWidth / 2, y: Math.min(canvas.cssHeight / 2, slider.y * 0.6) };
    const start = (await phone.state()).camera.orthographicSize;
    await pinch(phone.cdp, centre, 100, 300);
    const zoomedIn = await phone.waitForState((s, size) => s.camera.orthographicSize < size, start).catch(() => phone.state());
    assert.ok(zoomedIn.camera.orthographicSize < start, `spread: size went from ${start} to ${zoomedIn.camera.orthographicSize}`);
    await pinch(phone.cdp, centre, 300, 100);
    const zoomedOut = await phone
      .waitForState((s, size) => s.camera.orthographicSize > size, zoomedIn.camera.orthographicSize)
      .catch(() => phone.state());
    assert.ok(
      zoomedOut.camera.orthographicSize > zoomedIn.camera.orthographicSize,
      `pinch: size went from ${zoomedIn.camera.orthographicSize} to ${zoomedOut.camera.orthographicSize}`,
    );
    st.diagnostic(`orthographic size ${start} -> ${zoomedIn.camera.orthographicSize} -> ${zoomedOut.camera.orthographicSize}`);
  });

  await step('finding every target completes the first level', 'level-complete', async (st) => {
    let state = await phone.state();
    const firstLevel = state.level.index;
    while (!state.level.complete && state.level.found < state.level.targets) {
      await phone.dismissCovers();
      state = await phone.findOneTarget();
    }
    await phone.waitForState((s) => s.covers.length > 0, null, 10_000);
    await phone.screenshot('result');
    await phone.dismissCovers();
    state = await phone.waitForState((s, index) => s.level.index > index, firstLevel, 10_000);
    progress = state.level.index;
    st.diagnostic(`level ${firstLevel} done, now at level ${progress} (${state.level.name})`);
  });

  await step('a reload keeps the accepted terms and the level reached', 'reloaded', async () => {
    await phone.waitForState((s) => !s.saves.pending && s.saves.synced > 0, null, 10_000);
    await phone.reload();
    const after = await phone.state();
    assert.equal(after.terms, false, 'the terms were asked for again');
    assert.equal(after.level.index, progress, 'the level reached was lost');
  });
});

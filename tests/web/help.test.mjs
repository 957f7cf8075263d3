// The help a phone player reaches on the page, with real taps in headless
// Chromium: a hint taken, the clue opened large, the language switched on
// the settings screen, a completed level played again from the levels screen
// without moving the game on, the comfort panel's buzz on a find, and the
// browser's reduced-motion preference taken as the first run's choice.
//
//   node --test tests/web/help.test.mjs

import assert from 'node:assert/strict';
import { existsSync, mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { defaultWebDir, repoRoot, startServer } from '../../tools/serve_web.mjs';
import { launchChromium, PHONE_CONTEXT } from '../../tools/web_chromium.mjs';
import { touchDrag } from './touch.mjs';

const webDir = path.resolve(process.env.TIMESEEK_WEB_DIR ?? defaultWebDir);
const shotsDir = path.resolve(
  process.env.TIMESEEK_E2E_SHOTS ?? path.join(repoRoot, 'build', 'web', 'e2e-screenshots'),
);
const READY_TIMEOUT_MS = 60_000;
const STATE_TIMEOUT_MS = 15_000;
// The result panel fades in and the next level builds over a few seconds of
// game time, which a software rasteriser on a busy machine stretches.
const LEVEL_TIMEOUT_MS = 45_000;
const SLIDER_POSITIONS = 12;

let server;
let baseUrl;
let browser;

before(async () => {
  assert.ok(existsSync(path.join(webDir, 'index.html')),
    `${webDir} has no index.html: build the page first (cmake --preset web && cmake --build --preset web)`);
  ({ server, url: baseUrl } = await startServer({ dir: webDir, port: 0 }));
  browser = await launchChromium();
  mkdirSync(shotsDir, { recursive: true });
});

after(async () => {
  await browser?.close();
  await new Promise((resolve) => (server ? server.close(resolve) : resolve()));
});

const centreOf = (box) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 });

// One phone with the game loaded; `contextOptions` go to the browser context
// (reducedMotion), `initScript` runs in the page before the game does.
async function openPhone(query, { contextOptions = {}, initScript = null } = {}) {
  const context = await browser.newContext({ ...PHONE_CONTEXT, ...contextOptions });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  if (initScript) await page.addInitScript(initScript);
  await page.goto(`${baseUrl}${query}`);
  await page.waitForFunction(() => window.timeseek !== undefined, null, { timeout: READY_TIMEOUT_MS });
  await page.evaluate(() => window.timeseek.ready);
  const cdp = await context.newCDPSession(page);
  return new Phone(context, page, cdp, errors);
}

class Phone {
  constructor(context, page, cdp, errors) {
    Object.assign(this, { context, page, cdp, errors });
  }

  state() {
    return this.page.evaluate(() => window.timeseek.state());
  }

  async waitFor(predicate, what, argument = null, timeout = STATE_TIMEOUT_MS) {
    const expression = `(${predicate})(window.timeseek.state(), ${JSON.stringify(argument)})`;
    await this.page.waitForFunction(expression, null, { timeout, polling: 50 }).catch(async () => {
      assert.fail(`${what}; the page shows ${JSON.stringify(await this.state())}`);
    });
    return this.state();
  }

  // Taps the button at `buttonPath` as the page lists it now.
  async tapButton(buttonPath) {
    const { buttons } = await this.state();
    const button = buttons.find((b) => b.path === buttonPath);
    assert.ok(button, `no ${buttonPath} to tap among: ${buttons.map((b) => b.path).join(', ')}`);
    const { x, y } = centreOf(button);
    await this.page.touchscreen.tap(x, y);
  }

  async labelOf(buttonPath) {
    const { buttons } = await this.state();
    return buttons.find((b) => b.path === buttonPath)?.label;
  }

  // Taps whatever covers the play area until nothing does.
  async dismissCovers() {
    for (let i = 0; i < 8; i += 1) {
      const { covers } = await this.state();
      if (covers.length === 0) return;
      const { x, y } = centreOf(covers[0]);
      await this.page.touchscreen.tap(x, y);
      await this.waitFor((s, before) => s.covers.length === 0 || s.covers[0].path !== before,
        `${covers[0].path} did not close`, covers[0].path);
    }
    assert.equal((await this.state()).covers.length, 0, 'the play area stays covered');
  }

  // Finds the target now sought, moving the slider until it can be tapped.
  async findOneTarget() {
    for (let i = -1; i < SLIDER_POSITIONS; i += 1) {
      if (i >= 0) {
        const { slider } = await this.state();
        const from = { x: slider.x + slider.value * slider.width, y: slider.y + slider.height / 2 };
        const to = { x: slider.x + ((i + 0.5) / SLIDER_POSITIONS) * slider.width, y: from.y };
        await touchDrag(this.cdp, from, to);
      }
      const state = await this.state();
      if (!state.nextTarget?.tap) continue;
      await this.page.touchscreen.tap(state.nextTarget.tap.x, state.nextTarget.tap.y);
      const counted = await this.page
        .waitForFunction((found) => window.timeseek.state().level.found > found, state.level.found,
          { timeout: 3_000, polling: 50 })
        .then(() => true, () => false);
      if (counted) return this.state();
    }
    assert.fail(`no slider position let ${JSON.stringify((await this.state()).nextTarget)} be tapped`);
  }

  // Finds every target left, waits for the result panel and closes it.
  async completeLevel() {
    let state = await this.state();
    while (state.level.found < state.level.targets) {
      await this.dismissCovers();
      state = await this.findOneTarget();
    }
    await this.waitFor((s) => s.covers.length > 0, 'no result panel after the last find', null,
      LEVEL_TIMEOUT_MS);
    await this.dismissCovers();
    return this.waitFor((s) => s.level.found === 0 && s.nextTarget !== null, 'no next level built',
      null, LEVEL_TIMEOUT_MS);
  }

  async close() {
    await this.context.close();
  }
}

test('a phone player takes a hint, opens the clue, switches the language and replays a level',
  { timeout: 480_000 }, async (t) => {
    // The page records each buzz instead of making one.
    const phone = await openPhone('?returning=1', {
      initScript: () => {
        window.buzzes = [];
        navigator.vibrate = (pattern) => { window.buzzes.push(pattern); return true; };
      },
    });
    t.after(() => phone.close());
    await phone.dismissCovers();

    await t.test('HINT lights the times the target can be found along the slider', async () => {
      const before = await phone.state();
      assert.equal(before.hint.taken, 0);
      assert.equal(before.hint.timesLit, false);
      await phone.tapButton('Canvas/Console/Hint');
      const after = await phone.waitFor((s) => s.hint.taken === 1, 'the hint was not taken');
      assert.equal(after.hint.timesLit, true, 'the slider shows no lit times');
    });

    await t.test('tapping the target picture opens its clue large', async () => {
      await phone.tapButton('Canvas/Console/Sample');
      await phone.waitFor((s) => s.cluePanel === true, 'the clue panel did not open');
      await phone.tapButton('Canvas/CluePanel/Close');
      await phone.waitFor((s) => s.cluePanel === false, 'the clue panel did not close');
    });

    await t.test('the language button of the settings screen switches to Chinese and back', async () => {
      await phone.tapButton('Canvas/Console/Menu');
      await phone.waitFor((s) => s.buttons.some((b) => b.path === 'Canvas/Settings/Language'),
        'the settings screen did not open');
      assert.equal(await phone.labelOf('Canvas/Settings/LevelsButton'), 'LEVELS');
      await phone.tapButton('Canvas/Settings/Language');
      await phone.waitFor(
        (s) => s.buttons.some((b) => b.path === 'Canvas/Settings/LevelsButton' && b.label === '关卡'),
        'the levels button is not in Chinese');
      await phone.tapButton('Canvas/Settings/Language');
      await phone.waitFor(
        (s) => s.buttons.some((b) => b.path === 'Canvas/Settings/LevelsButton' && b.label === 'LEVELS'),
        'the levels button is not in English again');
      await phone.tapButton('Canvas/Settings/Close');
      await phone.waitFor((s) => s.covers.length === 0, 'the settings screen stayed');
    });

    await t.test('a find buzzes the phone once the comfort panel says so', async () => {
      await phone.tapButton('Canvas/Console/Menu');
      await phone.waitFor((s) => s.buttons.some((b) => b.path === 'Canvas/Settings/ComfortButton'),
        'no comfort button on the settings screen');
      await phone.tapButton('Canvas/Settings/ComfortButton');
      const panel = await phone.waitFor((s) => s.buttons.some((b) => b.path === 'Canvas/Comfort/Vibrate'),
        'the comfort panel shows no vibration toggle where the browser can vibrate');
      assert.equal(panel.comfort.canVibrate, true);
      assert.equal(panel.comfort.vibrate, false);
      await phone.tapButton('Canvas/Comfort/Vibrate');
      await phone.waitFor((s) => s.comfort.vibrate === true, 'the vibration toggle did not turn on');
      assert.match(await phone.labelOf('Canvas/Comfort/Vibrate'), /ON$/);
      await phone.dismissCovers();
      await phone.findOneTarget();
      const buzzes = await phone.page.evaluate(() => window.buzzes);
      assert.equal(buzzes.length, 1, `buzzes: ${JSON.stringify(buzzes)}`);
    });

    await t.test('a completed level played again from the levels screen leaves the game where it was',
      async () => {
        const first = await phone.state();
        const reached = (await phone.completeLevel()).level.index;
        assert.equal(reached, first.level.index + 1);
        const openTile = async (index) => {
          await phone.dismissCovers();
          await phone.tapButton('Canvas/Console/Menu');
          await phone.waitFor((s) => s.buttons.some((b) => b.path === 'Canvas/Settings/LevelsButton'),
            'the settings screen did not open');
          await phone.tapButton('Canvas/Settings/LevelsButton');
          const tile = `Canvas/Levels/Grid/Level${index + 1}`;
          await phone.waitFor((s, path) => s.buttons.some((b) => b.path === path),
            `no tile ${tile} to tap`, tile);
          await phone.tapButton(tile);
        };
        await openTile(first.level.index);
        const replaying = await phone.waitFor(
          (s, level) => s.level.replay === level && s.level.found === 0 && s.nextTarget !== null,
          'the completed level was not built again', first.level.index, LEVEL_TIMEOUT_MS);
        assert.equal(replaying.level.index, reached, 'the replay moved the game on');
        await phone.dismissCovers();
        const played = await phone.findOneTarget();
        assert.equal(played.level.replay, first.level.index, 'a find ended the replay');
        assert.equal(played.level.index, reached, 'a find in the replay moved the game on');
        // The tile of the level reached goes back to it, where the game was.
        await openTile(reached);
        const back = await phone.waitFor((s) => s.level.replay === null && s.level.found === 0,
          'the level reached was not built again', null, LEVEL_TIMEOUT_MS);
        assert.equal(back.level.index, reached);
      });

    assert.deepEqual(phone.errors, []);
  });

test('the browser\'s reduced-motion preference is the first run\'s choice, and the player\'s own wins',
  { timeout: 180_000 }, async (t) => {
    for (const [reducedMotion, expected] of [['reduce', true], ['no-preference', false]]) {
      await t.test(`reducedMotion: ${reducedMotion}`, async () => {
        const phone = await openPhone('?returning=1', { contextOptions: { reducedMotion } });
        try {
          const { comfort } = await phone.state();
          assert.equal(comfort.reduceMotion, expected);
          assert.equal(comfort.strongMark, false);
          assert.equal(comfort.largerText, false);
          if (!expected) return;
          // Turned off by the player: a reload keeps the player's choice.
          await phone.dismissCovers();
          await phone.tapButton('Canvas/Console/Menu');
          await phone.waitFor((s) => s.buttons.some((b) => b.path === 'Canvas/Settings/ComfortButton'),
            'no comfort button');
          await phone.tapButton('Canvas/Settings/ComfortButton');
          await phone.waitFor((s) => s.buttons.some((b) => b.path === 'Canvas/Comfort/ReduceMotion'),
            'no reduce motion toggle');
          await phone.page.screenshot({ path: path.join(shotsDir, 'comfort-panel.png') }).catch(() => {});
          const { saves } = await phone.state();
          await phone.tapButton('Canvas/Comfort/ReduceMotion');
          await phone.waitFor((s) => s.comfort.reduceMotion === false, 'the toggle did not turn it off');
          await phone.waitFor((s, synced) => !s.saves.pending && s.saves.synced > synced,
            'the choice was not stored', saves.synced, 10_000);
          await phone.page.reload();
          await phone.page.waitForFunction(() => window.timeseek !== undefined, null,
            { timeout: READY_TIMEOUT_MS });
          await phone.page.evaluate(() => window.timeseek.ready);
          assert.equal((await phone.state()).comfort.reduceMotion, false);
          assert.deepEqual(phone.errors, []);
        } finally {
          await phone.close();
        }
      });
    }
  });

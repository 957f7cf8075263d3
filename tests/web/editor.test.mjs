// The level editor on a phone, with touch only: MENU, MAKE A LEVEL, two kits
// taken from the shelf and put on the scene, one of them keyed (the editor's
// slider scrubbed, the object dragged there), both marked as targets, TRY IT
// played to its end and back in the editor, then SHARE. The link SHARE puts
// on the clipboard opens in a fresh browser (nothing stored) straight into
// the level made, which a player completes with taps on its targets.
//
//   node --test tests/web/editor.test.mjs

import assert from 'node:assert/strict';
import { existsSync, mkdirSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { defaultWebDir, repoRoot, startServer } from '../../tools/serve_web.mjs';
import { launchChromium } from '../../tools/web_chromium.mjs';
import { clearTheScreen, findNextTarget, openPhone as openPlainPhone, sleep } from './phone.mjs';
import { touchDrag, touchGesture } from './touch.mjs';

const webDir = path.resolve(process.env.TIMESEEK_WEB_DIR ?? defaultWebDir);
const shotsDir = path.resolve(
  process.env.TIMESEEK_E2E_SHOTS ?? path.join(repoRoot, 'build', 'web', 'e2e-screenshots'),
);

const STATE_TIMEOUT_MS = 10_000;
const LEVEL_TIMEOUT_MS = 30_000;

async function openPhone(browser, url) {
  const phone = await openPlainPhone(browser, url, {
    contextOptions: { permissions: ['clipboard-read', 'clipboard-write'] },
    stateTimeoutMs: STATE_TIMEOUT_MS,
  });
  // A finger down for a moment and up where it went down: the editor reads
  // a press in one frame and its release in a later one.
  phone.press = (point) => touchGesture(phone.cdp, [point], [point], { steps: 1, stepMs: 50, holdMs: 100 });
  // The editor's points are the canvas's; the canvas fills a phone's page.
  phone.onPage = async (point) => {
    const { canvas } = await phone.state();
    return { x: point.x + canvas.left, y: point.y + canvas.top };
  };
  phone.tapButton = async (pathName) => {
    // A screen that just opened takes presses once it has shown.
    await phone.waitFor((s, wanted) => s.buttons.some((b) => b.path === wanted), pathName).catch(() => {});
    const { buttons } = await phone.state();
    const button = buttons.find((b) => b.path === pathName);
    assert.ok(button, `${pathName} can be pressed; shown: ${buttons.map((b) => b.path).join(', ')}`);
    await phone.page.touchscreen.tap(button.x + button.width / 2, button.y + button.height / 2);
    await sleep(150);
  };
  return phone;
}

async function playToTheEnd(phone) {
  let state = await phone.state();
  while (state.level.found < state.level.targets) {
    await clearTheScreen(phone);
    await findNextTarget(phone);
    state = await phone.state();
  }
  assert.equal(state.level.complete, true);
}

// Pages through the shelf to the kit and takes it (or puts it back), and
// waits for the hand to change.
async function takeKit(phone, kit) {
  for (let page = 0; page < 12; page += 1) {
    const { buttons } = await phone.state();
    const tile = buttons.find((b) => /^Canvas\/Editor\/Kit\d$/.test(b.path) && b.label === kit);
    if (tile) {
      const inHand = (await phone.state()).editor.kitInHand;
      await phone.page.touchscreen.tap(tile.x + tile.width / 2, tile.y + tile.height / 2);
      await phone.waitFor((s, before) => s.editor.kitInHand !== before, inHand);
      return;
    }
    await phone.tapButton('Canvas/Editor/ShelfOn');
  }
  assert.fail(`no ${kit} on the shelf`);
}

// Takes the kit, puts it down where the finger presses, puts the kit back,
// makes the new object (chosen as it goes down) bigger and marks it a target.
async function placeTarget(phone, kit, point) {
  const before = (await phone.state()).editor.objects.length;
  await takeKit(phone, kit);
  await phone.press(point);
  await phone.waitFor((s, count) => s.editor.objects.length > count, before);
  await takeKit(phone, kit);
  await phone.tapButton('Canvas/Editor/Bigger');
  await phone.tapButton('Canvas/Editor/Target');
  await phone.waitFor((s, count) => s.editor.targets > count, before);
}

test('a level made on a phone is shared and its link plays it in another browser', { timeout: 600_000 }, async (t) => {
  assert.ok(existsSync(path.join(webDir, 'index.html')), `${webDir} has no index.html: build the page first`);
  const { server, url } = await startServer({ dir: webDir, port: 0 });
  t.after(() => {
    server.closeAllConnections();
    server.close();
  });
  const browser = await launchChromium();
  t.after(() => browser.close());

  let link = null;
  const maker = await openPhone(browser, `${url}?returning=1`);
  t.after(() => maker.context.close());

  await t.test('MAKE A LEVEL opens the editor from the settings screen', async () => {
    await clearTheScreen(maker);
    await maker.tapButton('Canvas/Console/Menu');
    await maker.tapButton('Canvas/Settings/MakeLevel');
    await maker.waitFor((s) => s.editor !== null);
  });

  await t.test('two kits go down with touch and are marked as targets', async () => {
    const { canvas } = await maker.state();
    const middle = { x: canvas.left + canvas.cssWidth * 0.5, y: canvas.top + canvas.cssHeight * 0.38 };
    await placeTarget(maker, 'Cow', middle);
    await placeTarget(maker, 'Horse', { x: middle.x - canvas.cssWidth * 0.14, y: middle.y + canvas.cssHeight * 0.02 });
    const { editor } = await maker.state();
    assert.equal(editor.objects.length, 2);
    assert.deepEqual(editor.objects.map((o) => o.target), [0, 1]);
  });

  await t.test('one of them is keyed: the slider scrubbed, the object dragged there', async () => {
    let { editor } = await maker.state();
    const slider = editor.slider;
    const knob = await maker.onPage({ x: slider.x + slider.value * slider.width, y: slider.y + slider.height / 2 });
    const half = await maker.onPage({ x: slider.x + 0.5 * slider.width, y: slider.y + slider.height / 2 });
    await touchDrag(maker.cdp, knob, half);
    await maker.waitFor((s) => s.editor.slider.value > 0.4 && s.editor.slider.value < 0.6);
    ({ editor } = await maker.state());
    const second = editor.objects[1];
    assert.ok(second.press, `${second.id} shows on the screen`);
    const from = await maker.onPage(second.press);
    await touchDrag(maker.cdp, from, { x: from.x - 40, y: from.y + 30 }, { steps: 8 });
    await maker.waitFor((s, id) => s.editor.objects.find((o) => o.id === id).keys > 0, second.id);
  });

  await t.test('TRY IT plays the level to its end and comes back to the editor', async () => {
    await maker.tapButton('Canvas/Editor/Try');
    await maker.waitFor((s) => s.editor === null && s.level.playing === 'MadeLevel', null, LEVEL_TIMEOUT_MS);
    // The check sweeps the slider over the timeline first, then hands it back at the start.
    await maker.waitFor((s) => s.slider.value > 0, null, 3_000).catch(() => {});
    await maker.waitFor((s) => s.slider.value === 0, null, LEVEL_TIMEOUT_MS);
    await sleep(300);
    await playToTheEnd(maker);
    await maker.waitFor((s) => s.covers.length > 0, null, LEVEL_TIMEOUT_MS);  // the result panel's NEXT
    await clearTheScreen(maker);
    await maker.waitFor((s) => s.editor !== null, null, LEVEL_TIMEOUT_MS);
    assert.equal((await maker.state()).level.index, 0, 'a try moves nothing on');
  });

  await t.test('SHARE copies the link that plays the level', async () => {
    await maker.tapButton('Canvas/Editor/Share');
    await maker.page.waitForFunction(() => window.timeseek.copied() !== null, null, { timeout: LEVEL_TIMEOUT_MS, polling: 100 });
    link = await maker.page.evaluate(() => window.timeseek.copied());
    assert.match(link, /\?play=[A-Za-z0-9_-]+$/);
    assert.ok(link.startsWith(url), `${link} is on the page's own address`);
    const pasted = await maker.page.evaluate(() => navigator.clipboard.readText());
    assert.equal(pasted, link, 'the clipboard holds the link');
    const { editor } = await maker.state();
    assert.match(editor.status, /Link copied|链接已复制/);
    mkdirSync(shotsDir, { recursive: true });
    await maker.page.screenshot({ path: path.join(shotsDir, 'editor-shared.png') });
    await maker.tapButton('Canvas/Editor/MyLevels');
    await maker.waitFor((s) => s.buttons.some((b) => b.path === 'Canvas/Editor/Levels/Paste'));
    await maker.page.screenshot({ path: path.join(shotsDir, 'editor-my-levels.png') });
    await maker.tapButton('Canvas/Editor/Levels/Close');
    assert.deepEqual(maker.errors, []);
  });

  await t.test('the link opens the level in a fresh browser, played to its end with taps', async () => {
    assert.ok(link, 'SHARE gave a link');
    const friend = await openPhone(browser, link);
    t.after(() => friend.context.close());
    await friend.waitFor((s) => s.level.playing === 'MadeLevel', null, LEVEL_TIMEOUT_MS);
    await clearTheScreen(friend);
    const { level } = await friend.state();
    assert.equal(level.targets, 2);
    assert.equal(level.index, 0, 'a fresh player has reached the first level');
    await playToTheEnd(friend);
    assert.equal((await friend.state()).level.index, 0, 'the shared level moved nothing on');
    assert.deepEqual(friend.errors, []);
  });
});

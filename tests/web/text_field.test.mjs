// A clue typed on a phone: in the editor a tap on the clue sheet's field
// focuses the page's hidden text box (so that the phone shows its keyboard),
// typed letters, committed Chinese and an input method's composition arrive
// in the field, Backspace takes a whole character, and DONE lets the box go.
//
//   node --test tests/web/text_field.test.mjs

import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { defaultWebDir, startServer } from '../../tools/serve_web.mjs';
import { launchChromium, PHONE_CONTEXT } from '../../tools/web_chromium.mjs';

const webDir = path.resolve(process.env.TIMESEEK_WEB_DIR ?? defaultWebDir);
const READY_TIMEOUT_MS = 60_000;
const STATE_TIMEOUT_MS = 5_000;

async function openPhone(browser, url) {
  const context = await browser.newContext(PHONE_CONTEXT);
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
  // Taps the button at `path` once it can be pressed.
  const press = async (buttonPath) => {
    await waitFor((s, p) => s.buttons.some((b) => b.path === p), buttonPath);
    const { buttons } = await state();
    await tapBox(buttons.find((b) => b.path === buttonPath));
  };
  return { context, page, errors, state, waitFor, tapBox, press };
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

const ENGLISH = 'Canvas/Editor/ClueSheet/English';
const fieldText = (s, fieldPath) => s.fields.find((f) => f.path === fieldPath)?.text;

test('a clue is typed into the editor on a phone', { timeout: 240_000 }, async (t) => {
  assert.ok(existsSync(path.join(webDir, 'index.html')), `${webDir} has no index.html: build the page first`);
  const { server, url } = await startServer({ dir: webDir, port: 0 });
  t.after(() => {
    server.closeAllConnections();
    server.close();
  });
  const browser = await launchChromium();
  t.after(() => browser.close());
  const phone = await openPhone(browser, url);
  await clearTheScreen(phone);

  // A kit put down in the editor and marked as a target: its CLUE opens the sheet.
  await phone.press('Canvas/Console/Menu');
  await phone.press('Canvas/Settings/MakeLevel');
  await phone.press('Canvas/Editor/Kit0');
  const { canvas } = await phone.state();
  await phone.page.touchscreen.tap(canvas.left + canvas.cssWidth * 0.5, canvas.top + canvas.cssHeight * 0.38);
  await phone.press('Canvas/Editor/Kit0');  // the hand empty again
  await phone.press('Canvas/Editor/Target');
  await phone.press('Canvas/Editor/Clue');
  await phone.waitFor((s, p) => s.fields.some((f) => f.path === p), ENGLISH);
  assert.equal(await phone.page.evaluate(() => window.timeseek.typingFocused()), false);

  const field = (await phone.state()).fields.find((f) => f.path === ENGLISH);
  await phone.tapBox(field);
  await phone.waitFor((s, p) => s.fields.find((f) => f.path === p)?.focused === true, ENGLISH);
  await phone.page.waitForFunction(() => window.timeseek.typingFocused(), null, { timeout: STATE_TIMEOUT_MS });

  // Letters (an R restarts nothing here), committed Chinese, and Backspace.
  await phone.page.keyboard.type('hen r');
  await phone.waitFor((s, p) => s.fields.find((f) => f.path === p)?.text === 'hen r', ENGLISH);
  await phone.page.keyboard.insertText('母鸡');
  await phone.waitFor((s, p) => s.fields.find((f) => f.path === p)?.text === 'hen r母鸡', ENGLISH);
  await phone.page.keyboard.press('Backspace');
  await phone.waitFor((s, p) => s.fields.find((f) => f.path === p)?.text === 'hen r母', ENGLISH);

  // An input method's composition: only the committed character arrives.
  await phone.page.evaluate(() => {
    const box = document.getElementById('typing');
    box.dispatchEvent(new CompositionEvent('compositionstart', { data: '' }));
    box.value = 'ji';
    box.dispatchEvent(new InputEvent('input', { data: 'ji', isComposing: true }));
    box.value = '鸡';
    box.dispatchEvent(new CompositionEvent('compositionend', { data: '鸡' }));
  });
  await phone.waitFor((s, p) => s.fields.find((f) => f.path === p)?.text === 'hen r母鸡', ENGLISH);
  assert.equal(fieldText(await phone.state(), ENGLISH), 'hen r母鸡');

  await phone.press('Canvas/Editor/ClueSheet/Done');
  await phone.waitFor((s) => s.fields.length === 0);
  assert.equal(await phone.page.evaluate(() => window.timeseek.typingFocused()), false);
  assert.deepEqual(phone.errors, []);
  await phone.context.close();
});

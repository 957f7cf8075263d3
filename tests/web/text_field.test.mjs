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
import { launchChromium } from '../../tools/web_chromium.mjs';
import { clearTheScreen, openPhone as openPlainPhone } from './phone.mjs';

const webDir = path.resolve(process.env.TIMESEEK_WEB_DIR ?? defaultWebDir);
const STATE_TIMEOUT_MS = 5_000;

// A phone that can also tap a button by its path once it can be pressed.
async function openPhone(browser, url) {
  const phone = await openPlainPhone(browser, url);
  phone.press = async (buttonPath) => {
    await phone.waitFor((s, p) => s.buttons.some((b) => b.path === p), buttonPath);
    const { buttons } = await phone.state();
    await phone.tapBox(buttons.find((b) => b.path === buttonPath));
  };
  return phone;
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

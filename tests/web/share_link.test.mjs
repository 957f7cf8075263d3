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
import { launchChromium } from '../../tools/web_chromium.mjs';
import { clearTheScreen, findNextTarget, openPhone } from './phone.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const webDir = path.resolve(process.env.TIMESEEK_WEB_DIR ?? defaultWebDir);
const code = readFileSync(path.join(here, 'fixtures', 'FarmyardDay.code'), 'utf8').trim();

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

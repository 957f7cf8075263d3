// Finds and starts the headless Chromium that the page's tests and
// benchmarks drive through playwright-core. Playwright never downloads a
// browser of its own here: it is pointed at an installed Chromium.

import { accessSync, constants } from 'node:fs';
import path from 'node:path';

import { chromium } from 'playwright-core';

// Without the first five, Chromium keeps trying to reach Google's services at
// start and in the background; the test machines have no network and nothing
// in a test should depend on one. WebGL2 then runs on SwiftShader, which
// Chromium only offers on request now that its automatic fallback to
// software WebGL is deprecated.
export const CHROMIUM_ARGS = [
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
  '--enable-unsafe-swiftshader',
];

// The phone the page is tested on: a 390 x 844 portrait screen at twice the
// pixel density, driven by touch.
export const PHONE_CONTEXT = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true,
};

function isExecutable(filePath) {
  try {
    accessSync(filePath, constants.X_OK);
    return true;
  } catch {
    return false;
  }
}

// TIMESEEK_CHROMIUM wins; otherwise the first chromium on PATH.
export function findChromium() {
  const chosen = process.env.TIMESEEK_CHROMIUM;
  if (chosen) {
    if (!isExecutable(chosen)) throw new Error(`TIMESEEK_CHROMIUM=${chosen} is not an executable file`);
    return chosen;
  }
  const names = ['chromium', 'chromium-browser'];
  for (const folder of (process.env.PATH ?? '').split(path.delimiter).filter(Boolean)) {
    for (const name of names) {
      const candidate = path.join(folder, name);
      if (isExecutable(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on PATH: install Debian\'s chromium package or set TIMESEEK_CHROMIUM');
}

// `extraArgs` for a browser set up otherwise (one without WebGL 2, say).
export function launchChromium(extraArgs = []) {
  return chromium.launch({ executablePath: findChromium(), headless: true, args: [...CHROMIUM_ARGS, ...extraArgs] });
}

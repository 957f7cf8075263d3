// Measures the browser build from a player's side: what the page costs to
// download, how long a phone waits for its first frame on a first visit and
// on a second one (from the service worker's cache), and how long the frames
// of the largest level take while the time slider sweeps.
//
//   node bench/web/page_bench.mjs [--runs N] [--frames N] [--level NAME] [--dir FOLDER]
//
// Each figure is printed as one JSON line, then all of them as a table.

import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { defaultWebDir, repoRoot, startServer } from '../../tools/serve_web.mjs';
import { launchChromium, PHONE_CONTEXT } from '../../tools/web_chromium.mjs';

const DOWNLOAD_GOAL_BYTES = 5 * 1000 * 1000;
const READY_TIMEOUT_MS = 60_000;
const ASSUMED_REFRESH_HZ = 60;
const SWEEP_TIMEOUT_MS = 120_000;

const USAGE = 'usage: node bench/web/page_bench.mjs [--runs N] [--frames N] [--level NAME] [--dir FOLDER]';

function parseArguments(argv) {
  const options = { runs: 10, frames: 600, level: 'AutumnForest', dir: defaultWebDir };
  const counts = new Set(['--runs', '--frames']);
  for (let i = 0; i < argv.length; i += 2) {
    const [flag, value] = [argv[i], argv[i + 1]];
    if (!['--runs', '--frames', '--level', '--dir'].includes(flag)) throw new Error(`unknown option "${flag}"`);
    if (value === undefined) throw new Error(`${flag} needs a value`);
    if (counts.has(flag)) {
      const count = Number(value);
      if (!Number.isInteger(count) || count < 1) throw new Error(`${flag} "${value}" is not a positive whole number`);
      options[flag.slice(2)] = count;
    } else {
      options[flag.slice(2)] = flag === '--dir' ? path.resolve(repoRoot, value) : value;
    }
  }
  return options;
}

// Nearest-rank percentile of an already sorted list.
function percentile(sorted, fraction) {
  if (sorted.length === 0) return NaN;
  const rank = Math.ceil(fraction * sorted.length);
  return sorted[Math.min(sorted.length, Math.max(1, rank)) - 1];
}

function summarise(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return {
    count: sorted.length,
    median: percentile(sorted, 0.5),
    p90: percentile(sorted, 0.9),
    p99: percentile(sorted, 0.99),
    max: sorted[sorted.length - 1],
  };
}

const round = (value, digits = 2) => Number(value.toFixed(digits));

async function filesUnder(folder) {
  const entries = await readdir(folder, { withFileTypes: true, recursive: true });
  return entries
    .filter((entry) => entry.isFile())
    .map((entry) => path.join(entry.parentPath ?? entry.path, entry.name))
    .sort();
}

// Every file the server would hand out, as sent plain and as gzip -9 would
// send it.
async function downloadSize(dir) {
  const files = [];
  for (const file of await filesUnder(dir)) {
    const bytes = await readFile(file);
    files.push({ file: path.relative(dir, file), raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length });
  }
  const raw = files.reduce((sum, f) => sum + f.raw, 0);
  const gzip = files.reduce((sum, f) => sum + f.gzip, 0);
  return { figure: 'download', files, raw, gzip, goal_gzip: DOWNLOAD_GOAL_BYTES, within_goal: gzip < DOWNLOAD_GOAL_BYTES };
}

async function untilReady(page) {
  await page.waitForFunction(() => window.timeseek !== undefined, null, { timeout: READY_TIMEOUT_MS });
  let timer;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`no first frame within ${READY_TIMEOUT_MS} ms`)), READY_TIMEOUT_MS);
  });
  try {
    await Promise.race([page.evaluate(() => window.timeseek.ready), timeout]);
  } finally {
    clearTimeout(timer);
  }
}

// A fresh phone each run, so nothing is cached: the page, the WebAssembly
// module and the game's data all come over loopback again.
async function loadToFirstFrame(browser, url, runs) {
  const times = [];
  for (let run = 0; run < runs; run += 1) {
    const context = await browser.newContext(PHONE_CONTEXT);
    const page = await context.newPage();
    await page.goto(url, { waitUntil: 'commit' });
    await untilReady(page);
    times.push(await page.evaluate(() => window.timeseek.state().firstFrameMs));
    await context.close();
  }
  const stats = summarise(times);
  return { figure: 'load_to_first_frame_ms', runs, median: round(stats.median), p90: round(stats.p90), max: round(stats.max), runs_ms: times.map((t) => round(t)) };
}

// A fresh phone each run that visits twice: once to let the service worker
// keep every file, then again, when the page, the WebAssembly module and the
// data all come from that cache. Only the second visit is timed.
async function secondVisitToFirstFrame(browser, url, runs) {
  const times = [];
  let fromNetwork = 0;
  for (let run = 0; run < runs; run += 1) {
    const context = await browser.newContext(PHONE_CONTEXT);
    const page = await context.newPage();
    await page.goto(url, { waitUntil: 'commit' });
    await untilReady(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: READY_TIMEOUT_MS });
    const count = (response) => { if (!response.fromServiceWorker()) fromNetwork += 1; };
    page.on('response', count);
    await page.goto(url, { waitUntil: 'commit' });
    await untilReady(page);
    page.off('response', count);
    times.push(await page.evaluate(() => window.timeseek.state().firstFrameMs));
    await context.close();
  }
  const stats = summarise(times);
  return {
    figure: 'second_visit_to_first_frame_ms', runs, median: round(stats.median), p90: round(stats.p90),
    max: round(stats.max), runs_ms: times.map((t) => round(t)), files_from_network: fromNetwork,
  };
}

async function acceptTermsIfAsked(page) {
  const state = await page.evaluate(() => window.timeseek.state());
  if (!state.terms) return;
  const accept = state.buttons.find((b) => /accept$/i.test(b.path) || /同意|accept/i.test(b.label ?? ''));
  if (!accept) throw new Error(`the terms are asked for and no accept button is listed: ${JSON.stringify(state.buttons)}`);
  await page.touchscreen.tap(accept.x + accept.width / 2, accept.y + accept.height / 2);
  await page.waitForFunction(() => !window.timeseek.state().terms, null, { timeout: 5_000 });
}

// The engine's own CPU time per frame, from the page, beside the intervals
// between animation frames that the browser delivered, measured here.
async function sweepFrames(browser, url, level, frames) {
  const context = await browser.newContext(PHONE_CONTEXT);
  const page = await context.newPage();
  await page.goto(`${url}?level=${encodeURIComponent(level)}&returning=1`, { waitUntil: 'commit' });
  await untilReady(page);
  await acceptTermsIfAsked(page);
  await page.waitForTimeout(500);
  // One way and back again over the measured frames, if the browser keeps
  // its 60 Hz; the count of frames decides when to stop either way.
  const sweepSeconds = frames / ASSUMED_REFRESH_HZ / 2;
  const result = await page.evaluate(
    ([seconds, wanted, timeoutMs]) =>
      new Promise((resolve) => {
        const intervals = [];
        // A few looks at the slider show that the sweep ran, without
        // building the page's state every measured frame.
        const sliderSeen = [];
        let last = null;
        const finish = () => {
          window.timeseek.sweepSlider(0);
          const state = window.timeseek.state();
          resolve({
            engine: window.timeseek.frameTimes(),
            intervals,
            sliderSeen,
            levelName: state.level.name,
            canvas: state.canvas,
          });
        };
        const giveUp = setTimeout(finish, timeoutMs);
        const tick = (now) => {
          if (last !== null) intervals.push(now - last);
          last = now;
          if (intervals.length % 60 === 0) sliderSeen.push(window.timeseek.state().slider.value);
          if (intervals.length < wanted) {
            requestAnimationFrame(tick);
          } else {
            clearTimeout(giveUp);
            finish();
          }
        };
        window.timeseek.frameTimes(); // only the sweep's frames count
        window.timeseek.sweepSlider(seconds);
        requestAnimationFrame(tick);
      }),
    [sweepSeconds, frames, SWEEP_TIMEOUT_MS],
  );
  await context.close();
  const engine = summarise(result.engine);
  const intervals = summarise(result.intervals);
  return {
    figure: 'sweep_frame_ms',
    level: result.levelName ?? level,
    canvas_pixels: `${result.canvas.pixelWidth}x${result.canvas.pixelHeight}`,
    frames: result.engine.length,
    slider_range: [round(Math.min(...result.sliderSeen)), round(Math.max(...result.sliderSeen))],
    engine_median: round(engine.median, 3),
    engine_p99: round(engine.p99, 3),
    engine_max: round(engine.max, 3),
    raf_median: round(intervals.median, 3),
    raf_p99: round(intervals.p99, 3),
    raf_max: round(intervals.max, 3),
  };
}

function printTable(download, load, cached, sweep) {
  const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
  const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
  const rows = [
    ['download, raw', mb(download.raw), ''],
    ['download, gzip -9', mb(download.gzip), `under ${mb(download.goal_gzip)}: ${download.within_goal ? 'yes' : 'NO'}`],
    [`load to first frame (${load.runs} runs)`, `median ${load.median} ms`, `p90 ${load.p90} ms`],
    [`second visit, from the cache (${cached.runs} runs)`, `median ${cached.median} ms`, `p90 ${cached.p90} ms`],
    [`engine frame, ${sweep.level} (${sweep.frames})`, `median ${sweep.engine_median} ms`, `p99 ${sweep.engine_p99} ms`],
    ['animation frame interval', `median ${sweep.raf_median} ms`, `p99 ${sweep.raf_p99} ms`],
  ];
  const widths = [0, 1, 2].map((column) => Math.max(...rows.map((row) => row[column].length)));
  console.log('');
  for (const file of download.files) {
    console.log(`  ${file.file.padEnd(24)} ${kb(file.raw).padStart(12)} ${kb(file.gzip).padStart(12)} gzip`);
  }
  for (const row of rows) console.log(row.map((cell, column) => cell.padEnd(widths[column])).join('  '));
}

async function main() {
  let options;
  try {
    options = parseArguments(process.argv.slice(2));
  } catch (error) {
    console.error(`page_bench: ${error.message}`);
    console.error(USAGE);
    process.exit(2);
  }
  const download = await downloadSize(options.dir).catch((error) => {
    console.error(`page_bench: cannot read ${options.dir}: ${error.code ?? error.message}`);
    console.error('Build the page first: cmake --preset web && cmake --build --preset web');
    process.exit(1);
  });
  console.log(JSON.stringify(download));

  const { server, url } = await startServer({ dir: options.dir, port: 0 });
  let browser = null;
  try {
    browser = await launchChromium();
    const load = await loadToFirstFrame(browser, url, options.runs);
    console.log(JSON.stringify(load));
    const cached = await secondVisitToFirstFrame(browser, url, options.runs);
    console.log(JSON.stringify(cached));
    const sweep = await sweepFrames(browser, url, options.level, options.frames);
    console.log(JSON.stringify(sweep));
    printTable(download, load, cached, sweep);
  } finally {
    await browser?.close();
    server.closeAllConnections();
    server.close();
  }
}

await main().catch((error) => {
  console.error(`page_bench: ${error.message}`);
  process.exit(1);
});

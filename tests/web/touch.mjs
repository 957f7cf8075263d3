// Real touch input for the page, sent through the Chrome DevTools Protocol so
// that the browser raises the same touchstart / touchmove / touchend events a
// phone would. Positions are CSS pixels from the viewport's top left.

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const lerp = (from, to, t) => from + (to - from) * t;

function touchPoints(points) {
  return points.map(({ x, y }, id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 }));
}

// Sends one touch frame with every finger in `points` (an empty list lifts
// them all).
function dispatch(cdp, type, points) {
  return cdp.send('Input.dispatchTouchEvent', { type, touchPoints: touchPoints(points) });
}

// Moves fingers from `starts` to `ends` (parallel lists of {x, y}) in `steps`
// moves `stepMs` apart, holding still for a moment at either end so that the
// game sees the press and the last position in frames of their own.
export async function touchGesture(cdp, starts, ends, { steps = 10, stepMs = 50, holdMs = 120 } = {}) {
  await dispatch(cdp, 'touchStart', starts);
  await sleep(holdMs);
  for (let step = 1; step <= steps; step += 1) {
    const t = step / steps;
    const points = starts.map((start, i) => ({ x: lerp(start.x, ends[i].x, t), y: lerp(start.y, ends[i].y, t) }));
    await dispatch(cdp, 'touchMove', points);
    await sleep(stepMs);
  }
  await sleep(holdMs);
  await dispatch(cdp, 'touchEnd', []);
  await sleep(stepMs);
}

// One finger from `from` to `to`.
export function touchDrag(cdp, from, to, options = {}) {
  return touchGesture(cdp, [from], [to], options);
}

// Two fingers on a horizontal line through `centre`, moving from
// `startSpread` to `endSpread` pixels apart: a spread zooms in, a pinch out.
export function pinch(cdp, centre, startSpread, endSpread, { steps = 10, stepMs = 33, holdMs = 120 } = {}) {
  const fingers = (spread) => [
    { x: centre.x - spread / 2, y: centre.y },
    { x: centre.x + spread / 2, y: centre.y },
  ];
  return touchGesture(cdp, fingers(startSpread), fingers(endSpread), { steps, stepMs, holdMs });
}

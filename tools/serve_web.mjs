// Serves the browser build of Timeseek from a folder on this machine, for
// playing it locally and for the page's end-to-end tests and benchmarks.
//
//   node tools/serve_web.mjs [--port N] [--dir build/web/app]
//
// Only the loopback address is bound: this is a developer's tool, never a
// public server. Nothing outside Node's standard library is used, so it runs
// before `npm install`.

import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
export const defaultWebDir = path.join(repoRoot, 'build', 'web', 'app');

const HOST = '127.0.0.1';
const DEFAULT_PORT = 8080;

const MIME_TYPES = new Map([
  ['.html', 'text/html; charset=utf-8'],
  ['.js', 'text/javascript; charset=utf-8'],
  ['.mjs', 'text/javascript; charset=utf-8'],
  ['.css', 'text/css; charset=utf-8'],
  ['.json', 'application/json; charset=utf-8'],
  ['.map', 'application/json; charset=utf-8'],
  ['.wasm', 'application/wasm'],
  ['.data', 'application/octet-stream'],
  ['.png', 'image/png'],
  ['.jpg', 'image/jpeg'],
  ['.svg', 'image/svg+xml'],
  ['.ico', 'image/x-icon'],
  ['.webmanifest', 'application/manifest+json'],
  ['.txt', 'text/plain; charset=utf-8'],
]);

export function mimeTypeOf(filePath) {
  return MIME_TYPES.get(path.extname(filePath).toLowerCase()) ?? 'application/octet-stream';
}

// Maps a request's URL path to a file inside `root`, or null when the path is
// malformed or would leave the folder (through "..", an encoded slash or a
// NUL byte).
export function resolveInside(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0') || decoded.includes('\\')) return null;
  const relative = path.posix.normalize('/' + decoded).replace(/^\/+/, '');
  const resolved = path.resolve(root, relative === '' ? '.' : relative);
  if (resolved !== root && !resolved.startsWith(root + path.sep)) return null;
  return resolved;
}

function sendPlain(response, status, text, extraHeaders = {}) {
  response.writeHead(status, {
    'Content-Type': 'text/plain; charset=utf-8',
    'Cache-Control': 'no-cache',
    ...extraHeaders,
  });
  response.end(text + '\n');
}

async function fileToServe(root, urlPath) {
  const filePath = resolveInside(root, urlPath);
  if (filePath === null) return { status: 403 };
  try {
    let info = await stat(filePath);
    let servedPath = filePath;
    if (info.isDirectory()) {
      servedPath = path.join(filePath, 'index.html');
      info = await stat(servedPath);
    }
    if (!info.isFile()) return { status: 404 };
    return { status: 200, servedPath, size: info.size };
  } catch {
    return { status: 404 };
  }
}

function handlerFor(root) {
  return async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      sendPlain(response, 405, 'Method not allowed', { Allow: 'GET, HEAD' });
      return;
    }
    const urlPath = (request.url ?? '/').split(/[?#]/, 1)[0];
    const found = await fileToServe(root, urlPath);
    if (found.status === 403) {
      sendPlain(response, 403, 'Forbidden');
      return;
    }
    if (found.status !== 200) {
      sendPlain(response, 404, 'Not found');
      return;
    }
    response.writeHead(200, {
      'Content-Type': mimeTypeOf(found.servedPath),
      'Content-Length': found.size,
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
    });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    const stream = createReadStream(found.servedPath);
    stream.on('error', () => response.destroy());
    stream.pipe(response);
  };
}

// Starts serving `dir` on 127.0.0.1:`port` (0 picks a free port). Resolves
// once the server listens, with the server and its base URL.
export function startServer({ dir = defaultWebDir, port = DEFAULT_PORT } = {}) {
  const root = path.resolve(dir);
  const server = createServer(handlerFor(root));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, HOST, () => {
      server.off('error', reject);
      const { port: boundPort } = server.address();
      resolve({ server, url: `http://${HOST}:${boundPort}/` });
    });
  });
}

class UsageError extends Error {}

const USAGE = 'usage: node tools/serve_web.mjs [--port N] [--dir FOLDER]';

function parseArguments(argv) {
  const options = { port: DEFAULT_PORT, dir: defaultWebDir };
  for (let i = 0; i < argv.length; i += 1) {
    const flag = argv[i];
    const value = argv[i + 1];
    if (flag === '--help' || flag === '-h') throw new UsageError('');
    if (flag !== '--port' && flag !== '--dir') throw new UsageError(`unknown option "${flag}"`);
    if (value === undefined) throw new UsageError(`${flag} needs a value`);
    i += 1;
    if (flag === '--port') {
      const port = Number(value);
      if (!Number.isInteger(port) || port < 0 || port > 65535) {
        throw new UsageError(`--port "${value}" is not a port number (0 to 65535)`);
      }
      options.port = port;
    } else {
      // A relative folder is taken from the repository root, so the default
      // works from any working directory.
      options.dir = path.resolve(repoRoot, value);
    }
  }
  return options;
}

async function main() {
  let options;
  try {
    options = parseArguments(process.argv.slice(2));
  } catch (error) {
    if (!(error instanceof UsageError)) throw error;
    if (error.message) console.error(`serve_web: ${error.message}`);
    console.error(USAGE);
    process.exit(error.message ? 2 : 0);
  }
  try {
    const info = await stat(options.dir);
    if (!info.isDirectory()) throw new Error('not a folder');
  } catch (error) {
    console.error(`serve_web: cannot serve ${options.dir}: ${error.code ?? error.message}`);
    console.error('Build the page first: cmake --preset web && cmake --build --preset web');
    process.exit(1);
  }
  try {
    const { url } = await startServer(options);
    console.log(`Timeseek on ${url}`);
  } catch (error) {
    console.error(`serve_web: cannot listen on ${HOST}:${options.port}: ${error.code ?? error.message}`);
    process.exit(1);
  }
}

if (process.argv[1] && import.meta.url === pathToFileURL(path.resolve(process.argv[1])).href) {
  await main();
}

// Serves the built page to this machine only (127.0.0.1), compressed, each file with a tag of its
// contents that a browser may ask again with (answered "not modified" while it holds). The page
// needs no special header: `plain` serves it as the plainest static host would (the files as
// they are, their type and length only).
//   node tools/web/serve.mjs FOLDER [PORT]     (PORT 0: any free port; a busy port: the next one)
// The browser test imports serve() and counts every request it answers.
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';
import {createHash} from 'node:crypto';
import {fileURLToPath} from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.ttf': 'font/ttf',
};

const guarded = {'X-Content-Type-Options': 'nosniff'};

// The file under `root` that a request path names, or null: nothing outside the folder, no hidden
// files, only the page's own kinds of file.
function fileFor(root, urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath.split('?')[0]);
  } catch {
    return null;
  }
  if (path.endsWith('/')) path += 'index.html';
  const file = resolve(root, '.' + path);
  if (!file.startsWith(root + sep) || path.split('/').some((part) => part.startsWith('.'))) return null;
  return types[extname(file)] ? file : null;
}

// A file's contents, compressed copy and tag are made once per version of it.
const known = new Map();
async function version(file) {
  const info = await stat(file);
  if (!info.isFile()) throw new Error('not a file');
  const held = known.get(file);
  if (held && held.mtimeMs === info.mtimeMs && held.size === info.size) return held;
  const data = await readFile(file);
  const made = {mtimeMs: info.mtimeMs, size: info.size, data, gzipped: gzipSync(data, {level: 6}),
    tag: '"' + createHash('sha256').update(data).digest('base64url').slice(0, 22) + '"'};
  known.set(file, made);
  return made;
}

// What a request for one of the page's files is answered with.
function answer(request, found, plain) {
  const type = {'Content-Type': types[extname(found.file)]};
  if (plain) return {status: 200, headers: type, data: found.data};
  const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
  const headers = {...guarded, ...type, 'Cache-Control': 'no-cache', ETag: found.tag, Vary: 'Accept-Encoding'};
  if (request.headers['if-none-match'] === found.tag) return {status: 304, headers, data: null};
  if (gzip) headers['Content-Encoding'] = 'gzip';
  return {status: 200, headers, data: gzip ? found.gzipped : found.data};
}

export function serve(folder, port = 0, onRequest = () => {}, {plain = false} = {}) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    onRequest(request.url);
    const file = request.method === 'GET' || request.method === 'HEAD' ? fileFor(root, request.url) : null;
    try {
      if (!file) throw new Error('no such file');
      const {status, headers, data} = answer(request, {file, ...(await version(file))}, plain);
      if (data) headers['Content-Length'] = data.length;
      response.writeHead(status, headers);
      response.end(request.method === 'HEAD' ? undefined : data ?? undefined);
    } catch {
      response.writeHead(404, plain ? {} : guarded).end();
    }
  });
  return new Promise((done, failed) => {
    let tries = 0;
    server.on('error', (error) => {
      if (error.code === 'EADDRINUSE' && port !== 0 && ++tries < 20) server.listen(++port, '127.0.0.1');
      else failed(error);
    });
    server.listen(port, '127.0.0.1', () => {
      done({server, url: `http://127.0.0.1:${server.address().port}/`});
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node tools/web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const {url} = await serve(folder, Number(port || 0));
  console.log(`web: open ${url} (this machine only; Ctrl-C stops)`);
}

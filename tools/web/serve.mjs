// Serves the built page to this machine only (127.0.0.1), compressed, with the headers that make it
// cross-origin isolated: the game's threads share the page's memory, which browsers allow only then.
//   node tools/web/serve.mjs FOLDER [PORT]     (PORT 0: any free port; a busy port: the next one)
// The browser test imports serve() and counts every request it answers.
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';
import {fileURLToPath} from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.ttf': 'font/ttf',
};

const isolation = {
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Embedder-Policy': 'require-corp',
  'Cross-Origin-Resource-Policy': 'same-origin',
  'X-Content-Type-Options': 'nosniff',
};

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

// Compressed copies are made once per version of a file.
const compressed = new Map();
async function body(file, gzip) {
  const info = await stat(file);
  if (!info.isFile()) throw new Error('not a file');
  if (!gzip) return readFile(file);
  const known = compressed.get(file);
  if (known && known.mtimeMs === info.mtimeMs) return known.data;
  const data = gzipSync(await readFile(file), {level: 6});
  compressed.set(file, {mtimeMs: info.mtimeMs, data});
  return data;
}

export function serve(folder, port = 0, onRequest = () => {}) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    onRequest(request.url);
    const file = request.method === 'GET' || request.method === 'HEAD' ? fileFor(root, request.url) : null;
    if (!file) {
      response.writeHead(404, isolation).end();
      return;
    }
    const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    try {
      const data = await body(file, gzip);
      response.writeHead(200, {
        ...isolation,
        'Content-Type': types[extname(file)],
        'Content-Length': data.length,
        'Cache-Control': 'no-cache',
        ...(gzip ? {'Content-Encoding': 'gzip', Vary: 'Accept-Encoding'} : {}),
      });
      response.end(request.method === 'HEAD' ? undefined : data);
    } catch {
      response.writeHead(404, isolation).end();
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

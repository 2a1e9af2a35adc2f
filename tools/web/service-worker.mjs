// Writes the page's service worker, FOLDER/sw.js, with Workbox's build tools: it precaches every
// file of the page under a revision of its contents (so each build is a version of its own), serves
// the page from that cache (a second visit downloads nothing, and the game plays offline), and
// takes a new build's files in whole: a new worker installs beside the old one, which goes on
// serving the old files until the page lets the new one take over (see app/browser/shell.html).
//   node tools/web/service-worker.mjs FOLDER
import {generateSW} from 'workbox-build';
import {join} from 'node:path';

const [folder] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node tools/web/service-worker.mjs FOLDER');
  process.exit(2);
}
const {count, size, warnings} = await generateSW({
  globDirectory: folder,
  // The page's own files by name: a file left in the folder by an older build is not the page's.
  globPatterns: ['index.{html,js,wasm,data}', 'manifest.webmanifest', '*.png'],
  swDest: join(folder, 'sw.js'),
  maximumFileSizeToCacheInBytes: 64 * 1024 * 1024,  // the game's data package is one file of several MB
  inlineWorkboxRuntime: true,  // one file: nothing else to fetch before the worker can start
  mode: 'production',
  sourcemap: false,
  cacheId: 'driftscale',
  // The first worker takes the page that installed it, which waits for it (the files are then
  // downloaded once); a later one waits until the page asks it to take over.
  clientsClaim: true,
  skipWaiting: false,
  cleanupOutdatedCaches: true,
  directoryIndex: 'index.html',
  ignoreURLParametersMatching: [/.*/],  // ?seed=3&autoplay=1 is the same page
});
for (const warning of warnings) console.error(`service worker: ${warning}`);
if (warnings.length > 0) process.exit(1);
console.log(`service worker: ${count} files precached, ${(size / 1048576).toFixed(1)} MB`);

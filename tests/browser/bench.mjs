// Figures of the web page in headless chromium on this machine (scripts/bench-web runs it), on a
// phone's network (CDP Network.emulateNetworkConditions, for the page and its service worker:
// 9 Mbit/s down, 170 ms round trip):
//   - a first visit and a second one (a reload): from navigation to the title and to the first
//     frame of the first stage (tapped through as soon as each control takes presses), and the
//     bytes the server sent (as sent, compressed);
//   - the size of the service worker's cache;
//   - with the processor throttled 4x (CDP Emulation.setCPUThrottlingRate), each frame's step
//     (logic, drawing, presenting) over SECONDS of autoplay in the busiest stage (a save with every
//     stage open): median and 99th percentile;
//   - the game's WebAssembly heap at the title and its peak, and the resident memory of the page's
//     processes (renderers and the GPU process, which holds its pictures) at their peak, sampled
//     each second in that stage.
//   node tests/browser/bench.mjs PAGE_FOLDER [SECONDS] [SAVE_FILE]
//   (SAVE_FILE: the save the busiest stage is reached with; scripts/bench-web makes it)
import {execFileSync} from 'node:child_process';
import {mkdtemp, readFile, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {serve} from '../../tools/web/serve.mjs';
import {desktop, firstStage, launch, sceneIs, state, tap, tapUntil, waitForScene} from './driver.mjs';

const phoneNetwork = {offline: false, latency: 170, downloadThroughput: 9e6 / 8, uploadThroughput: 2e6 / 8};
const busiest = {scene: '6Gameplay_5FrozenIceCube', island: {x: 1090, y: 450}};  // its place on the 1280x720 map

// The resident memory (kB) of the browser's processes of each kind (renderer, gpu-process, ...).
function residentByKind(root) {
  const rows = execFileSync('ps', ['-eo', 'pid=,ppid=,rss=,args='], {encoding: 'utf8'}).trim().split('\n')
    .map((line) => {
      const [pid, ppid, rss, ...args] = line.trim().split(/\s+/);
      return {pid: Number(pid), ppid: Number(ppid), rss: Number(rss), kind: /--type=(\S+)/.exec(args.join(' '))?.[1] || 'browser'};
    });
  const inTree = new Set([root]);
  for (let grew = true; grew;) {
    grew = false;
    for (const row of rows) {
      if (inTree.has(row.ppid) && !inTree.has(row.pid)) {
        inTree.add(row.pid);
        grew = true;
      }
    }
  }
  const kinds = {};
  for (const row of rows.filter((found) => inTree.has(found.pid))) kinds[row.kind] = (kinds[row.kind] || 0) + row.rss;
  return kinds;
}

const [folder, secondsText, saveFile] = process.argv.slice(2);
const seconds = Number(secondsText || 60);
// The bytes the server has sent, headers too: what the network carried.
const sockets = new Set();
let sentBySocketsGone = 0;
const sentSoFar = () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, sentBySocketsGone);
const {server, url} = await serve(folder, 0);
server.on('connection', (socket) => {
  sockets.add(socket);
  socket.on('close', () => {
    sockets.delete(socket);
    sentBySocketsGone += socket.bytesWritten;
  });
});
const profile = await mkdtemp(join(tmpdir(), 'driftscale-bench-'));
const browser = await launch(profile);
// The service worker downloads the files on a first visit: it is on the phone's network too.
browser.on('targetcreated', async (target) => {
  if (target.type() !== 'service_worker') return;
  const session = await target.createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions', phoneNetwork);
});
const mb = (bytes) => (bytes / 1048576).toFixed(1);
const since = (page) => page.evaluate(() => performance.now());

// From navigation (or reload) to the title and to the first stage's first frame.
async function visit(page, navigate) {
  const before = sentSoFar();
  await navigate();
  await waitForScene(page, '2Home');
  const title = await since(page);
  await tapUntil(page, 'playButton', sceneIs, '3Hall');
  await tapUntil(page, 'mapButton', sceneIs, '5Map');
  await tap(page, 'choose');
  await tapUntil(page, 'playButton', sceneIs, firstStage);
  return {title: title / 1000, stage: (await since(page)) / 1000, sent: sentSoFar() - before};
}

try {
  const context = browser.defaultBrowserContext();
  const page = await context.newPage();
  page.lines = [];
  page.problems = [];
  page.setDefaultTimeout(300_000);
  await page.setViewport(desktop);
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', phoneNetwork);
  const first = await visit(page, () => page.goto(url + '?seed=3&autoplay=1'));
  const second = await visit(page, () => page.reload());
  for (const [name, figures] of [['first', first], ['second', second]]) {
    console.log(`${name} visit: the title at ${figures.title.toFixed(2)} s, the first stage's first frame at ` +
                `${figures.stage.toFixed(2)} s, ${mb(figures.sent)} MB sent`);
  }
  const cached = await page.evaluate(async () => {
    let bytes = 0;
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      for (const request of await cache.keys()) bytes += (await (await cache.match(request)).arrayBuffer()).byteLength;
    }
    return bytes;
  });
  console.log(`the service worker's cache: ${mb(cached)} MB`);

  // The busiest stage, from a save with every stage open, on a processor four times slower.
  await cdp.send('Network.emulateNetworkConditions', {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  if (saveFile) {
    await page.goto(url + 'index.js');  // away from the game first: its last push would replace the save
    const bytes = [...await readFile(saveFile)];
    await page.evaluate((contents) => new Promise((resolve, reject) => {
      const open = indexedDB.open('/save');
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const write = open.result.transaction('FILE_DATA', 'readwrite');
        write.objectStore('FILE_DATA').put({timestamp: new Date(), mode: 0o100644, contents: new Uint8Array(contents)},
                                           '/save/tolvo.games');
        write.oncomplete = () => resolve();
        write.onerror = () => reject(write.error);
      };
    }), bytes);
  }
  await page.goto(url + '?seed=3&autoplay=1');
  await waitForScene(page, '2Home');
  const heapAtTitle = await page.evaluate(() => Module.HEAP8.length);
  await tapUntil(page, 'playButton', sceneIs, '3Hall');
  await tapUntil(page, 'mapButton', sceneIs, '5Map');
  const stage = saveFile ? busiest : {scene: firstStage};
  if (saveFile) await page.mouse.click(busiest.island.x, busiest.island.y);
  else await tap(page, 'choose');
  await tapUntil(page, 'playButton', sceneIs, stage.scene);
  if (await page.evaluate(() => window.driftscaleControl('TutorialOk') !== null)) await tap(page, 'TutorialOk');
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  let peak = {};
  let heapPeak = 0;
  const sampler = setInterval(async () => {
    const kinds = residentByKind(browser.process().pid);
    const page_ = (kinds.renderer || 0) + (kinds['gpu-process'] || 0);
    if (page_ > (peak.page || 0)) peak = {page: page_, ...kinds};
    heapPeak = Math.max(heapPeak, await page.evaluate(() => Module.HEAP8.length).catch(() => 0));
  }, 1000);
  // One sample a frame, taken in the page after the game's own frame callback.
  const steps = await page.evaluate((duration) => new Promise((done) => {
    const samples = [];
    const end = performance.now() + duration * 1000;
    let last = -1;
    const sample = () => {
      const now = window.driftscaleState();
      if (now.frame !== last) samples.push(now.stepMs);
      last = now.frame;
      if (performance.now() < end) requestAnimationFrame(sample);
      else done(samples);
    };
    requestAnimationFrame(sample);
  }), seconds);
  clearInterval(sampler);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  steps.sort((a, b) => a - b);
  const at = (share) => steps[Math.min(steps.length - 1, Math.floor(share * steps.length))];
  console.log(`frame step in ${stage.scene}, processor throttled 4x, over ${seconds} s of autoplay (${steps.length} frames): ` +
              `median ${at(0.5).toFixed(2)} ms, 99th percentile ${at(0.99).toFixed(2)} ms`);
  console.log(`WebAssembly heap: ${mb(heapAtTitle)} MB at the title, ${mb(heapPeak)} MB at its peak in ${stage.scene}`);
  console.log(`resident at the peak in ${stage.scene}: the page's processes (renderers and GPU) ${mb(peak.page * 1024)} MB ` +
              `(renderers ${mb((peak.renderer || 0) * 1024)} MB, GPU ${mb((peak['gpu-process'] || 0) * 1024)} MB), ` +
              `the browser's own ${mb((peak.browser || 0) * 1024)} MB`);
  console.log(`the game in ${stage.scene}: ${JSON.stringify(await state(page))}`);
} finally {
  await browser.close();
  server.close();
  await rm(profile, {recursive: true, force: true});
}

// Figures of the web page in headless chromium on this machine (scripts/bench-web runs it):
//   - from navigation to the game's first frame, to the title and to the first frame of the first
//     stage (tapped through as soon as each control takes presses);
//   - each frame's step (logic, drawing, presenting) over SECONDS of autoplay in the first stage:
//     median and 99th percentile;
//   - the bytes the page downloaded (as sent, compressed) and the memory: the game's WebAssembly
//     heap, the page's JavaScript heap and the whole browser's resident memory.
//   node tests/browser/bench.mjs PAGE_FOLDER [SECONDS]
import {execFileSync} from 'node:child_process';
import {mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import puppeteer from 'puppeteer-core';
import {serve} from '../../tools/web/serve.mjs';

// The resident memory of a process and all that it started, in kB.
function treeResidentKb(root) {
  const rows = execFileSync('ps', ['-eo', 'pid=,ppid=,rss='], {encoding: 'utf8'}).trim().split('\n')
    .map((line) => line.trim().split(/\s+/).map(Number));
  const inTree = new Set([root]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [pid, ppid] of rows) {
      if (inTree.has(ppid) && !inTree.has(pid)) {
        inTree.add(pid);
        grew = true;
      }
    }
  }
  return rows.filter(([pid]) => inTree.has(pid)).reduce((sum, row) => sum + row[2], 0);
}

const [folder, secondsText] = process.argv.slice(2);
const seconds = Number(secondsText || 60);
const {server, url} = await serve(folder, 0);
const profile = await mkdtemp(join(tmpdir(), 'driftscale-bench-'));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  protocolTimeout: 300_000,
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [])],
});

try {
  const page = await browser.newPage();
  page.setDefaultTimeout(120_000);
  await page.setViewport({width: 1280, height: 720});
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  let downloaded = 0;
  cdp.on('Network.loadingFinished', (event) => { downloaded += event.encodedDataLength; });

  const sceneReached = (name) => page.waitForFunction((wanted) => {
    try {
      return window.driftscaleState().scene === wanted;
    } catch {
      return false;
    }
  }, {polling: 20}, name);
  const since = () => page.evaluate(() => performance.now());
  const tap = async (control) => {
    const place = await (await page.waitForFunction((name) => {
      const found = window.driftscaleControl(name);
      return found && found.pressable ? found : null;
    }, {polling: 20}, control)).jsonValue();
    await page.mouse.click(place.x + place.width / 2, place.y + place.height / 2);
  };

  await page.goto(url + '?seed=3&autoplay=1');
  await page.waitForFunction(() => {
    try {
      return window.driftscaleState().frame > 0;
    } catch {
      return false;
    }
  }, {polling: 20});
  const firstFrame = await since();
  await sceneReached('2Home');
  const title = await since();
  await tap('playButton');
  await sceneReached('3Hall');
  await tap('mapButton');
  await sceneReached('5Map');
  await tap('choose');
  await tap('playButton');
  await sceneReached('6Gameplay_1PortOfSouthampton');
  const stage = await since();
  await tap('TutorialOk');  // a first run begins with how to play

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
  steps.sort((a, b) => a - b);
  const at = (share) => steps[Math.min(steps.length - 1, Math.floor(share * steps.length))];

  const heap = await page.evaluate(() => ({wasm: Module.HEAP8.length, js: performance.memory?.usedJSHeapSize}));
  const rss = treeResidentKb(browser.process().pid);
  const mb = (bytes) => (bytes / 1048576).toFixed(1);
  console.log(`navigation to the first frame: ${(firstFrame / 1000).toFixed(2)} s`);
  console.log(`navigation to the title (2Home): ${(title / 1000).toFixed(2)} s`);
  console.log(`navigation to the first stage frame: ${(stage / 1000).toFixed(2)} s`);
  console.log(`frame step over ${seconds} s of autoplay in the first stage (${steps.length} frames): ` +
              `median ${at(0.5).toFixed(2)} ms, 99th percentile ${at(0.99).toFixed(2)} ms`);
  console.log(`downloaded (as sent): ${mb(downloaded)} MB`);
  console.log(`memory: WebAssembly heap ${mb(heap.wasm)} MB, JavaScript heap ${mb(heap.js || 0)} MB, ` +
              `browser processes resident ${mb(rss * 1024)} MB`);
} finally {
  await browser.close();
  server.close();
  await rm(profile, {recursive: true, force: true});
}

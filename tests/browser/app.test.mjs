// The page as a phone's app, in Debian's chromium from servers on this machine (each test its own
// server, so its own origin: a service worker and a storage of its own): the browser finds it
// installable; after one visit a second loads nothing from the network and the game plays with no
// network at all; a new build served at the same address takes over whole; it starts on the
// plainest static host; and a browser that cannot run it says so in words.
//   node --test tests/browser/     (after scripts/web --check; DRIFTSCALE_PAGE: another page folder)
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {appendFile, cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {serve} from '../../tools/web/serve.mjs';
import {buyAHeart, firstStage, launch, openPage, phone, sceneIs, state, tap, tapUntil, waitForScene} from './driver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const pageFolder = process.env.DRIFTSCALE_PAGE || join(root, 'build-web/page');

let browser;
let profile;
const servers = [];

before(async () => {
  profile = await mkdtemp(join(tmpdir(), 'driftscale-app-'));
  browser = await launch(profile);
});

after(async () => {
  await browser?.close();
  for (const server of servers) server.close();
  if (profile) await rm(profile, {recursive: true, force: true});
});

// A server of its own for `folder`; `asked` hears the path of every request it answers.
async function served(folder, options, asked = () => {}) {
  const {server, url} = await serve(folder, 0, asked, options);
  servers.push(server);
  return {server, url};
}

// A copy of the page that a test may change.
async function pageCopy(name) {
  const folder = join(profile, name);
  await cp(pageFolder, folder, {recursive: true});
  return folder;
}

// A first visit: the game has started from the files its service worker keeps.
async function firstVisit(context, url) {
  const page = await openPage(context, url, phone);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {polling: 100});
  await waitForScene(page, '2Home');
  return page;
}

// Every response the tab receives from now on: its address and whether its service worker gave it.
async function responses(page) {
  const seen = [];
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  cdp.on('Network.responseReceived', ({response}) => {
    seen.push({url: response.url, fromServiceWorker: response.fromServiceWorker});
  });
  return {seen, cdp};
}

const gameFile = /\/(index\.(html|js|wasm|data))?$/;

// From the title through the hall and the map into the first stage.
async function playToFirstStage(page) {
  await waitForScene(page, '2Home');
  await tapUntil(page, 'playButton', sceneIs, '3Hall');
  await tapUntil(page, 'mapButton', sceneIs, '5Map');
  await tap(page, 'choose');
  await tapUntil(page, 'playButton', sceneIs, firstStage);
}

test('served as the plainest static host serves files (no special headers), the page plays', async () => {
  const {url} = await served(pageFolder, {plain: true});
  const context = await browser.createBrowserContext();
  const page = await openPage(context, url, phone);
  await playToFirstStage(page);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('a browser without WebAssembly is told in words that it cannot run the game', async () => {
  const {url} = await served(pageFolder);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    delete window.WebAssembly;
  });
  await page.goto(url, {waitUntil: 'networkidle0'});  // all the page tried has run its course
  const said = await page.$eval('#status', (element) => element.textContent);
  assert.match(said, /cannot run the game: it has no WebAssembly/);
  await context.close();
});

// In the browser's own profile: a private window's app cannot be installed.
test('the browser finds the page installable: its manifest with its icons, no installability errors', async () => {
  const {url} = await served(pageFolder);
  const page = await firstVisit(browser.defaultBrowserContext(), url);
  const cdp = await page.createCDPSession();
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  const data = JSON.parse(manifest.data);
  assert.equal(data.display, 'fullscreen');
  assert.equal(data.orientation, 'landscape');
  const icons = data.icons.map((icon) => `${icon.sizes} ${icon.purpose}`);
  assert.deepEqual(icons, ['192x192 any', '512x512 any', '512x512 maskable']);
  for (const icon of data.icons) {
    const fetched = await page.evaluate((src) => fetch(src).then((answer) => answer.headers.get('content-type')), icon.src);
    assert.equal(fetched, 'image/png', icon.src);
  }
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a second visit loads no game file from the network', async () => {
  const asked = [];
  const {url} = await served(pageFolder, {}, (path) => asked.push(path));
  const context = await browser.createBrowserContext();
  const page = await firstVisit(context, url);
  const {seen} = await responses(page);
  asked.length = 0;
  await page.reload({waitUntil: 'load'});
  await waitForScene(page, '2Home');
  const games = seen.filter((response) => gameFile.test(new URL(response.url).pathname));
  assert.equal(games.length, 4, `the page and its script, WebAssembly and data: ${games.map((r) => r.url)}`);
  assert.deepEqual(games.filter((response) => !response.fromServiceWorker), []);
  // The browser asks for the worker's own script to see whether a new build is out; nothing else.
  assert.deepEqual(asked.filter((path) => path !== '/sw.js'), []);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('after one visit the game plays with no network, and a purchase made then is kept', async () => {
  const {server, url} = await served(pageFolder);
  const context = await browser.createBrowserContext();
  const page = await firstVisit(context, url);
  const {cdp} = await responses(page);
  await cdp.send('Network.emulateNetworkConditions', {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  server.close();  // and no server to reach either
  await page.reload({waitUntil: 'load'});
  await waitForScene(page, '2Home');
  await tapUntil(page, 'playButton', sceneIs, '3Hall');
  const {before, spent} = await buyAHeart(page);
  await tapUntil(page, 'mapButton', sceneIs, '5Map');
  await tap(page, 'choose');
  await tapUntil(page, 'playButton', sceneIs, firstStage);
  await page.reload({waitUntil: 'load'});
  await waitForScene(page, '2Home');
  assert.equal((await state(page)).coins, spent, `the purchase is kept (${before} before it)`);
  assert.deepEqual(page.problems, []);
  await context.close();
});

// The build a page runs, told by a mark in its page and one in its script.
function buildOf(page) {
  return page.evaluate(() => {
    const mark = document.querySelector('meta[name="driftscale-build"]');
    return `${mark ? mark.content : 'first'} / ${window.driftscaleBuild || 'first'}`;
  });
}

test('a new build served at the same address takes over whole, never mixed with the first', async () => {
  const folder = await pageCopy('update');
  const {url} = await served(folder);
  const context = await browser.createBrowserContext();
  const page = await firstVisit(context, url);
  assert.equal(await buildOf(page), 'first / first');

  // The second build: its page and its script changed, its worker made again from them.
  const next = await pageCopy('update-next');
  const html = join(next, 'index.html');
  const mark = '<meta name="driftscale-build" content="second">';
  await writeFile(html, (await readFile(html, 'utf8')).replace('<title>', mark + '<title>'));
  await appendFile(join(next, 'index.js'), "\nwindow.driftscaleBuild = 'second';\n");
  execFileSync(process.execPath, [join(root, 'tools/web/service-worker.mjs'), next]);
  await cp(next, folder, {recursive: true});

  // The page open meanwhile, and one opened before the new build is ready, stay whole first builds.
  await page.reload({waitUntil: 'load'});
  await waitForScene(page, '2Home');
  assert.equal(await buildOf(page), 'first / first');
  await page.waitForSelector('#update:not([hidden])');  // the new build is ready: the page offers it
  await page.click('#reload');
  await page.waitForFunction(() => document.querySelector('meta[name="driftscale-build"]') !== null, {polling: 100});
  await waitForScene(page, '2Home');
  assert.equal(await buildOf(page), 'second / second');
  assert.deepEqual(page.problems, []);

  // A page opened later starts the second build at once.
  const later = await openPage(context, url, phone);
  await waitForScene(later, '2Home');
  assert.equal(await buildOf(later), 'second / second');
  await context.close();
});

// The game as a web page, played in Debian's chromium (headless, software WebGL) from a server on
// this machine: a phone taps from the title through the hall and the shop to the first stage,
// holds to rise and lets go to sink, and a reload finds the wallet it left; a desktop-sized window
// shows the same screens, and its settings export the save as a file and import it back. Every
// request must go to the page's own server.
//   node --test tests/browser/     (after scripts/web --check; DRIFTSCALE_PAGE: another page folder,
//                                   DRIFTSCALE_SHOTS: where the screenshots go)
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdtemp, mkdir, readFile, rm, stat, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';
import {serve} from '../../tools/web/serve.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const pageFolder = process.env.DRIFTSCALE_PAGE || join(root, 'build-web/page');
const shots = process.env.DRIFTSCALE_SHOTS || join(root, 'build-web/screenshots');
const phone = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const desktop = {width: 1280, height: 720, deviceScaleFactor: 1};
const firstStage = '6Gameplay_1PortOfSouthampton';
const slow = 90_000;  // software drawing on a busy machine: generous waits, never a fixed sleep

let server;
let url;
let browser;
let profile;
let downloads;
const requests = [];

before(async () => {
  ({server, url} = await serve(pageFolder, 0));
  profile = await mkdtemp(join(tmpdir(), 'driftscale-browser-'));
  downloads = join(profile, 'downloads');
  await mkdir(downloads);
  await mkdir(shots, {recursive: true});
  browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    protocolTimeout: slow,
    args: [
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--autoplay-policy=user-gesture-required',
      ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
    ],
  });
  // A download lands in the test's own folder, never in a user's.
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
});

after(async () => {
  await browser?.close();
  server?.close();
  if (profile) await rm(profile, {recursive: true, force: true});
});

// `context`: another browser context has a storage of its own (a first visit).
async function openPage(viewport, query = '', context = browser.defaultBrowserContext()) {
  const page = await context.newPage();
  page.setDefaultTimeout(slow);
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('request', (request) => requests.push(request.url()));
  page.problems = problems;
  await page.setViewport(viewport);
  await page.goto(url + query, {waitUntil: 'load'});
  return page;
}

// The page's test hook; null until the game has started.
function state(page) {
  return page.evaluate(() => {
    try {
      return window.driftscaleState();
    } catch {
      return null;
    }
  });
}

async function waitForScene(page, scene) {
  await page.waitForFunction((name) => {
    try {
      return window.driftscaleState().scene === name;
    } catch {
      return false;
    }
  }, {polling: 100}, scene);
}

// Waits for `count` more frames, so a fade or a pop-in has run its course.
async function waitFrames(page, count) {
  const start = (await state(page)).frame;
  await page.waitForFunction((until) => window.driftscaleState().frame >= until, {polling: 50}, start + count);
}

// Where a shown control is, once it can be pressed.
async function centreOf(page, control) {
  const place = await page.waitForFunction((name) => {
    const found = window.driftscaleControl(name);
    return found && found.pressable ? found : null;
  }, {polling: 100}, control);
  const {x, y, width, height} = await place.jsonValue();
  return {x: x + width / 2, y: y + height / 2};
}

async function tap(page, control) {
  const {x, y} = await centreOf(page, control);
  if (page.viewport().hasTouch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

// Taps until the game shows it heard: a control can be shown before it takes presses (a panel
// still popping in, a scene fading in). `heard` runs in the page with `arg`.
async function tapUntil(page, control, heard, arg) {
  for (let tries = 1; ; ++tries) {
    await tap(page, control);
    try {
      await page.waitForFunction(heard, {polling: 100, timeout: 5000}, arg);
      return;
    } catch (error) {
      if (tries === 5) throw new Error(`${control} was tapped ${tries} times and not heard`, {cause: error});
    }
  }
}

const sceneIs = (name) => window.driftscaleState().scene === name;

async function shoot(page, name) {
  await page.screenshot({path: join(shots, name)});
}

// Samples the fish's height for `frames` frames.
// The fish's heights over some frames, or until they show enough.
async function heightsOver(page, frames, enough = () => false) {
  const heights = [];
  const end = (await state(page)).frame + frames;
  for (let now = await state(page); now.frame < end && !enough(heights); now = await state(page)) {
    heights.push(now.fishHeight);
    await waitFrames(page, 3);
  }
  return heights;
}

test('a phone plays from the title to the first stage, and a reload keeps its wallet', async () => {
  const page = await openPage(phone);
  await waitForScene(page, '2Home');
  await waitFrames(page, 60);
  await shoot(page, 'phone-title.png');

  await tapUntil(page, 'playButton', sceneIs, '3Hall');
  await waitFrames(page, 45);
  await shoot(page, 'phone-hall.png');

  // A purchase in the shop changes the wallet, which the reload must bring back.
  const before = (await state(page)).coins;
  await tapUntil(page, 'shopButton', sceneIs, '4Shop');
  await tapUntil(page, 'powerUpsButton', () => window.driftscaleControl('heartBuyBtn') !== null);
  await tapUntil(page, 'heartBuyBtn', (had) => window.driftscaleState().coins < had, before);
  const spent = (await state(page)).coins;

  // Escape is the back key: the shop gives way to the hall.
  await page.keyboard.press('Escape');
  await waitForScene(page, '3Hall');

  await tapUntil(page, 'mapButton', sceneIs, '5Map');
  await waitFrames(page, 45);
  await shoot(page, 'phone-map.png');
  await tap(page, 'choose');
  await tapUntil(page, 'playButton', sceneIs, firstStage);
  await page.waitForFunction(() => window.driftscaleState().fishHeight !== null, {polling: 100});
  // A first run begins with how to play.
  await tapUntil(page, 'TutorialOk', () => window.driftscaleControl('TutorialOk') === null);
  await waitFrames(page, 60);

  // Hold anywhere on the sea to rise, let go to sink.
  const {width, height} = page.viewport();
  await page.touchscreen.touchStart(width * 0.6, height * 0.55);
  // Only until it has risen: held long, the fish leaps out at the surface and falls back. A busy
  // machine's frames vary in length, and a fish still sinking first slows down, so a fixed count of
  // frames may not show the rise.
  const risen = (heights) => heights.length > 1 && heights.at(-1) > heights[0] + 0.5;
  const rising = await heightsOver(page, 60, risen);
  await shoot(page, 'phone-stage.png');
  await page.touchscreen.touchEnd();
  const sinking = await heightsOver(page, 60);
  assert.ok(rising.at(-1) > rising[0] + 0.5, `the fish rises while held: ${rising.join(' ')}`);
  // Let go while still rising, the fish first coasts up a little; it sinks from the top it reached.
  const top = sinking.indexOf(Math.max(...sinking));
  const sunk = Math.min(...sinking.slice(top)) < sinking[top] - 0.5;
  assert.ok(sunk, `the fish sinks once let go: ${sinking.join(' ')}`);

  const kept = (await state(page)).coins;  // a coin picked up on the way counts too
  assert.ok(kept >= spent && kept !== before, `the purchase is in the wallet: ${before} ${spent} ${kept}`);
  await page.reload({waitUntil: 'load'});
  await waitForScene(page, '2Home');
  assert.equal((await state(page)).coins, kept, 'the wallet came back from the browser storage');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a phone held upright shows the turn-your-phone notice over the paused game', async () => {
  const page = await openPage({...phone, width: phone.height, height: phone.width});
  await waitForScene(page, '2Home');
  await waitFrames(page, 30);
  const notice = await page.$eval('#turn', (element) => getComputedStyle(element).display);
  assert.equal(notice, 'flex');
  await shoot(page, 'phone-portrait.png');
  await page.setViewport(phone);
  await page.waitForFunction(() => getComputedStyle(document.getElementById('turn')).display === 'none');
  await page.close();
});

test('a desktop window shows the title, the hall and a stage with the autoplay bot', async () => {
  const page = await openPage(desktop, '?seed=3&autoplay=1');
  await waitForScene(page, '2Home');
  await waitFrames(page, 60);
  await shoot(page, 'desktop-title.png');
  await tapUntil(page, 'playButton', sceneIs, '3Hall');
  await waitFrames(page, 45);
  await shoot(page, 'desktop-hall.png');
  await tapUntil(page, 'mapButton', sceneIs, '5Map');
  await tap(page, 'choose');
  await tapUntil(page, 'playButton', sceneIs, firstStage);
  // Left alone the fish would lie on the sea floor by now; the bot keeps it swimming.
  await waitFrames(page, 300);
  const heights = await heightsOver(page, 600);
  assert.ok(new Set(heights.map((height) => height.toFixed(2))).size > 3, `the bot steers the fish: ${heights.join(' ')}`);
  await shoot(page, 'desktop-stage.png');
  assert.deepEqual(page.problems, []);
  await page.close();
});

// The downloaded file, once the browser has finished writing it.
async function downloaded(name) {
  const file = join(downloads, name);
  for (const end = Date.now() + slow; Date.now() < end; await new Promise((done) => setTimeout(done, 100))) {
    try {
      const bytes = await readFile(file);
      if (bytes.length > 0 && (await stat(file)).size === bytes.length) return bytes;
    } catch {
      // not there yet
    }
  }
  throw new Error(`no ${name} was downloaded`);
}

// Presses the import control and picks `file` in the browser's file chooser it opens.
async function importFile(page, file) {
  for (let tries = 1; ; ++tries) {
    try {
      const [chooser] = await Promise.all([page.waitForFileChooser({timeout: 5000}), tap(page, 'ImportSaveBtn')]);
      await chooser.accept([file]);
      return;
    } catch (error) {
      if (tries === 5) throw new Error(`ImportSaveBtn was tapped ${tries} times and opened no file chooser`, {cause: error});
    }
  }
}

test('the settings hand the save over as a file and take it back, and refuse a file that is no save', async () => {
  const page = await openPage(desktop);
  await waitForScene(page, '2Home');
  await tapUntil(page, 'playButton', sceneIs, '3Hall');
  const settingsShown = () => window.driftscaleControl('ExportSaveBtn') !== null;
  await tapUntil(page, 'settingsButton', settingsShown);
  const exported = (await state(page)).coins;
  await tap(page, 'ExportSaveBtn');
  const save = await downloaded('tolvo.games');
  // The save file's own stream: its header, then the library record.
  assert.deepEqual([...save.subarray(0, 10)], [0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1]);
  assert.ok(save.length > 2000 && save.length < 5000, `a whole record: ${save.length} bytes`);

  // Rating pays 500 coins: progress the exported save does not have.
  await tapUntil(page, 'SettingCloseBtn', () => window.driftscaleControl('ExportSaveBtn') === null);
  await tapUntil(page, 'rateButton', () => window.driftscaleControl('RateYesBtn') !== null);
  await tapUntil(page, 'RateYesBtn', () => window.driftscaleControl('RateSureBtn') !== null);
  await tapUntil(page, 'RateSureBtn', (had) => window.driftscaleState().coins > had, exported);
  const rated = (await state(page)).coins;
  await tapUntil(page, 'RateOkBtn', () => window.driftscaleControl('RateOkBtn') === null);
  await waitFrames(page, 40);  // the panel's close is over
  await tapUntil(page, 'settingsButton', settingsShown);

  const cutShort = join(profile, 'cut-short.games');
  await writeFile(cutShort, save.subarray(0, save.length / 2));
  await importFile(page, cutShort);
  await waitFrames(page, 150);
  await shoot(page, 'desktop-import-refused.png');
  assert.equal((await state(page)).coins, rated, 'a file that is no save changes nothing');
  assert.ok(await page.evaluate(settingsShown), 'the hall stays as it was');

  await importFile(page, join(downloads, 'tolvo.games'));
  await page.waitForFunction((coins) => window.driftscaleState().coins === coins, {polling: 50}, exported);
  // The hall opens anew on the loaded save.
  await page.waitForFunction(() => window.driftscaleControl('ExportSaveBtn') === null, {polling: 100});
  await waitForScene(page, '3Hall');
  await page.reload({waitUntil: 'load'});
  await waitForScene(page, '2Home');
  assert.equal((await state(page)).coins, exported, 'the loaded save is the one kept in the browser');
  assert.deepEqual(page.problems, []);
  await page.close();
});

// Hides the page in the very frame in which the wallet shows less than `had`, as a phone sends a
// page to the background (and a reload or a closed tab hides it last): from then on the browser
// calls no more frames. Gives the moment it hid.
function hideOnceSpent(had) {
  return new Promise((hidden) => {
    const look = () => {
      if (window.driftscaleState().coins >= had) {
        requestAnimationFrame(look);
        return;
      }
      window.requestAnimationFrame = () => 0;
      Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
      Object.defineProperty(document, 'hidden', {value: true, configurable: true});
      const at = Date.now();
      document.dispatchEvent(new Event('visibilitychange'));
      hidden(at);
    };
    requestAnimationFrame(look);
  });
}

// When the save in the browser's storage was written (ms since 1970), or null without one: the
// page's save folder is the database "/save", a file's entry is keyed by its path.
function storedSaveTime() {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open('/save');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const read = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/save/tolvo.games');
      read.onerror = () => reject(read.error);
      read.onsuccess = () => {
        db.close();
        resolve(read.result ? read.result.timestamp.getTime() : null);
      };
    };
  });
}

// Losing its focus, the game saves once more (the time it was left); a hidden page has no later
// frame to push that save from, so it must reach the browser's storage from the hiding itself.
test('a page hidden in the frame of a purchase keeps it and the save made as it hid', async () => {
  const firstVisit = await browser.createBrowserContext();  // the coins of a new game pay for a heart
  const page = await openPage(desktop, '', firstVisit);
  await waitForScene(page, '2Home');
  await tapUntil(page, 'playButton', sceneIs, '3Hall');
  await tapUntil(page, 'shopButton', sceneIs, '4Shop');
  await tapUntil(page, 'powerUpsButton', () => window.driftscaleControl('heartBuyBtn') !== null);
  await waitFrames(page, 40);  // the panel has popped in and takes presses
  const before = (await state(page)).coins;
  const hiding = page.evaluate(hideOnceSpent, before);
  let hidAt = null;
  for (let tries = 1; hidAt === null; ++tries) {
    assert.ok(tries <= 5, 'heartBuyBtn was tapped 5 times and not heard');
    await tap(page, 'heartBuyBtn');
    hidAt = await Promise.race([hiding, new Promise((done) => setTimeout(() => done(null), 5000))]);
  }
  const spent = (await state(page)).coins;
  let stored = null;
  for (const end = Date.now() + 5000; Date.now() < end && !(stored >= hidAt); await new Promise((done) => setTimeout(done, 100))) {
    stored = await page.evaluate(storedSaveTime);
  }
  assert.ok(stored >= hidAt, `the save made as the page hid is in the browser storage: ${stored} ${hidAt}`);
  await page.reload({waitUntil: 'load'});
  await waitForScene(page, '2Home');
  assert.equal((await state(page)).coins, spent, `the purchase came back from the browser storage (${before} before it)`);
  assert.deepEqual(page.problems, []);
  await firstVisit.close();
});

test('the page asks for nothing beyond its own files', () => {
  assert.ok(requests.length > 0);
  // A download's blob address is the page's own memory.
  const own = (address) => address.startsWith(url) || address.startsWith('blob:' + url) || address.startsWith('data:');
  assert.deepEqual(requests.filter((address) => !own(address)), []);
});

// The game as a web page, played in Debian's chromium (headless, software WebGL) from a server on
// this machine: a phone taps from the title through the hall and the shop to the first stage,
// holds to rise and lets go to sink, and a reload finds the wallet it left; a desktop-sized window
// shows the same screens, and its settings export the save as a file and import it back; the page
// speaks the browser's language until its settings choose another. Every
// request must go to the page's own server.
//   node --test tests/browser/     (after scripts/web --check; DRIFTSCALE_PAGE: another page folder,
//                                   DRIFTSCALE_SHOTS: where the screenshots go)
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtemp, mkdir, readFile, rm, stat, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {serve} from '../../tools/web/serve.mjs';
import {buyAHeart, centreOf, desktop, firstStage, launch, openPage as openTab, openPowerUps, phone, sceneIs, slow, state, tap,
  tapUntil, waitForScene, waitFrames} from './driver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const pageFolder = process.env.DRIFTSCALE_PAGE || join(root, 'build-web/page');
const shots = process.env.DRIFTSCALE_SHOTS || join(root, 'build-web/screenshots');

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
  browser = await launch(profile);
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
function openPage(viewport, query = '', context = browser.defaultBrowserContext(), prepare = undefined) {
  return openTab(context, url + query, viewport, (address) => requests.push(address), prepare);
}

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

// From the hall through the map into the first stage, past a first run's how to play.
async function startFirstStage(page, mapShot) {
  await tapUntil(page, 'mapButton', sceneIs, '5Map');
  await waitFrames(page, 45);
  if (mapShot) await shoot(page, mapShot);
  await tap(page, 'choose');
  await tapUntil(page, 'playButton', sceneIs, firstStage);
  await page.waitForFunction(() => window.driftscaleState().fishHeight !== null, {polling: 100});
  await tapUntil(page, 'TutorialOk', () => window.driftscaleControl('TutorialOk') === null);
  await waitFrames(page, 60);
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
  const {before, spent} = await buyAHeart(page);

  await startFirstStage(page, 'phone-map.png');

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

// Two thumbs on the touch screen, as CDP's touch events give them (a touchStart lists the fingers
// down, a touchEnd those that lift): one holds the sea, the other taps the pause control.
test('a phone pauses with a second finger while the first still holds the sea', async () => {
  const firstVisit = await browser.createBrowserContext();
  const page = await openPage(phone, '', firstVisit);
  const cdp = await page.createCDPSession();
  const touch = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
  await waitForScene(page, '2Home');
  await tapUntil(page, 'playButton', sceneIs, '3Hall');
  await startFirstStage(page);

  const {width, height} = page.viewport();
  const sea = {x: width * 0.6, y: height * 0.55, id: 1};
  await touch('touchStart', [sea]);
  const risen = (heights) => heights.length > 1 && heights.at(-1) > heights[0] + 0.3;
  const rising = await heightsOver(page, 60, risen);
  assert.ok(risen(rising), `the first finger holds the fish rising: ${rising.join(' ')}`);

  const pause = {...(await centreOf(page, 'pauseBtn')), id: 2};
  await touch('touchStart', [sea, pause]);
  await touch('touchEnd', [pause]);
  await page.waitForFunction(() => window.driftscaleControl('resumeBtn') !== null, {polling: 100, timeout: 10_000});
  await shoot(page, 'phone-two-fingers-pause.png');
  await touch('touchEnd', [sea]);
  assert.deepEqual(page.problems, []);
  await firstVisit.close();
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
async function importFile(page, file, control = 'ImportSaveBtn') {
  for (let tries = 1; ; ++tries) {
    try {
      const [chooser] = await Promise.all([page.waitForFileChooser({timeout: 5000}), tap(page, control)]);
      await chooser.accept([file]);
      return;
    } catch (error) {
      if (tries === 5) throw new Error(`${control} was tapped ${tries} times and opened no file chooser`, {cause: error});
    }
  }
}

// A first visit speaks the first of the browser's languages the game knows (Brazilian Portuguese,
// after Japanese); the settings' language control switches it at once, and a reload keeps the
// choice over what the browser asks for.
test('the page speaks the browser\'s language until the settings choose another, kept over a reload', async () => {
  const firstVisit = await browser.createBrowserContext();
  const asksFor = (tab) => tab.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'languages', {get: () => ['ja-JP', 'pt-BR', 'en-US']});
  });
  const page = await openPage(desktop, '', firstVisit, asksFor);
  await waitForScene(page, '2Home');
  assert.equal((await state(page)).language, 'pt_BR');
  await tapUntil(page, 'playButton', sceneIs, '3Hall');
  await tapUntil(page, 'settingsButton', () => window.driftscaleControl('languageButton') !== null);
  await tapUntil(page, 'languageButton', () => window.driftscaleState().language === 'fr');
  await waitFrames(page, 30);  // the preferences reach the browser's storage
  await shoot(page, 'desktop-settings-language.png');
  await page.reload({waitUntil: 'load'});
  await waitForScene(page, '2Home');
  assert.equal((await state(page)).language, 'fr');
  assert.deepEqual(page.problems, []);
  await firstVisit.close();
});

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

// A run played on the page is kept as a replay; the hall's Replays panel hands it over as a file,
// takes a replay file back (a file this page cannot play is refused and changes nothing) and
// plays a kept run under its own bar until the back key brings the hall back.
test('the replays panel exports a run played on the page, imports it back, refuses others and plays one', async () => {
  // A first visit, which has kept no runs yet; its downloads go where the others' go.
  const firstVisit = await browser.createBrowserContext();
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads, browserContextId: firstVisit.id});
  const page = await openPage(desktop, '', firstVisit);
  await waitForScene(page, '2Home');
  await tapUntil(page, 'playButton', sceneIs, '3Hall');
  await startFirstStage(page);
  await tapUntil(page, 'pauseBtn', () => window.driftscaleControl('pauseMapBtn') !== null);
  await tapUntil(page, 'pauseMapBtn', sceneIs, '5Map');
  await page.keyboard.press('Escape');
  await waitForScene(page, '3Hall');
  const shown = (control) => window.driftscaleControl(control) !== null;
  await tapUntil(page, 'replaysButton', shown, 'WatchReplay1Btn');  // the last run and the stage's best
  await waitFrames(page, 30);
  await shoot(page, 'desktop-replays.png');
  await tap(page, 'ExportReplay0Btn');
  const replay = await downloaded('run-000001.replay');
  assert.equal(replay.subarray(0, 8).toString('latin1'), 'DSREPLAY');

  // A cut-off copy, and a run of the desktop program (another build), are refused.
  const cutShort = join(profile, 'cut-short.replay');
  await writeFile(cutShort, replay.subarray(0, replay.length - 9));
  const native = await mkdtemp(join(tmpdir(), 'driftscale-native-'));
  execFileSync(join(root, 'build/driftscale'), ['--headless', '--record', '--autoplay', '--seconds', '3', '--data-dir', native,
    '--scene', firstStage], {stdio: 'ignore'});
  for (const refused of [cutShort, join(native, 'replays', 'run-000001.replay')]) {
    await importFile(page, refused, 'ImportReplayBtn');
    await waitFrames(page, 90);
    assert.ok(!(await page.evaluate(shown, 'WatchReplay2Btn')), `${refused} is refused and listed nowhere`);
  }
  await rm(native, {recursive: true, force: true});
  await shoot(page, 'desktop-replay-refused.png');

  await importFile(page, join(downloads, 'run-000001.replay'), 'ImportReplayBtn');
  await page.waitForFunction(shown, {polling: 100}, 'WatchReplay2Btn');

  // Watched at 2x, the recorded run plays; the back key ends it and the hall opens again.
  await tap(page, 'Speed2xBtn');
  await tap(page, 'WatchReplay0Btn');
  await waitForScene(page, firstStage);
  await page.waitForFunction(() => window.driftscaleState().fishHeight !== null, {polling: 100});
  await waitFrames(page, 20);
  await shoot(page, 'desktop-replay-watched.png');
  await page.keyboard.press('Escape');
  await waitForScene(page, '3Hall');
  assert.deepEqual(page.problems, []);
  await page.close();
});

// Hides the page `later` frames after the one in which the wallet shows less than `had`, as a
// phone sends a page to the background (and a reload or a closed tab hides it last): from then on
// the browser calls no more frames; the frames asked for wait for showAgain. Gives the moment it hid.
function hideOnceSpent([had, later]) {
  return new Promise((hidden) => {
    const look = () => {
      if (window.driftscaleState().coins >= had || later-- > 0) {
        requestAnimationFrame(look);
        return;
      }
      const held = [];
      const frames = window.requestAnimationFrame;
      window.requestAnimationFrame = (callback) => held.push(callback);
      window.driftscaleShow = () => {
        window.requestAnimationFrame = frames;
        held.forEach((callback) => frames(callback));
      };
      Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
      Object.defineProperty(document, 'hidden', {value: true, configurable: true});
      const at = Date.now();
      document.dispatchEvent(new Event('visibilitychange'));
      hidden(at);
    };
    requestAnimationFrame(look);
  });
}

// The page comes back to the front: the browser calls its frames again.
function showAgain() {
  Object.defineProperty(document, 'visibilityState', {value: 'visible', configurable: true});
  Object.defineProperty(document, 'hidden', {value: false, configurable: true});
  document.dispatchEvent(new Event('visibilitychange'));
  window.driftscaleShow();
}

// The save in the browser's storage: when it was written (ms since 1970) and its bytes, or null
// without one. The page's save folder is the database "/save", a file's entry keyed by its path.
function storedSave() {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open('/save');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) {
        db.close();
        resolve(null);
        return;
      }
      const read = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/save/tolvo.games');
      read.onerror = () => reject(read.error);
      read.onsuccess = () => {
        db.close();
        const entry = read.result;
        resolve(entry ? {time: entry.timestamp.getTime(), bytes: Array.from(entry.contents)} : null);
      };
    };
  });
}

// Puts a save into the browser's storage, as the page keeps it, before the game is opened (from
// another of the page's own files, so that no game runs meanwhile).
async function storeSave(context, bytes) {
  const tab = await context.newPage();
  await tab.goto(url + 'index.js');
  await tab.evaluate((contents) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/save', 21);
    open.onupgradeneeded = () => {
      open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', {unique: false});
    };
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const write = db.transaction('FILE_DATA', 'readwrite');
      write.objectStore('FILE_DATA').put({timestamp: new Date(), mode: 0o100644, contents: new Uint8Array(contents)},
                                         '/save/tolvo.games');
      write.oncomplete = () => {
        db.close();
        resolve();
      };
      write.onerror = () => reject(write.error);
    };
  }), [...bytes]);
  await tab.close();
}

// The save tool of the desktop build (scripts/test builds it first) makes and reads save files.
const saveTool = process.env.DRIFTSCALE_SAVE_TOOL || join(root, 'build/driftscale-save');
async function saveWith(fields) {
  const file = join(profile, `made-${fields.join('-')}.games`);
  execFileSync(saveTool, ['new', '--force', file]);
  execFileSync(saveTool, ['set', file, ...fields]);
  return readFile(file);
}
async function dumpSave(bytes) {
  const file = join(profile, 'dumped.games');
  await writeFile(file, Buffer.from(bytes));
  return JSON.parse(execFileSync(saveTool, ['dump', file], {encoding: 'utf8'}));
}

// Taps `control` until the page hides, `later` frames after the one that spent coins; gives the
// moment it hid.
async function buyAndHide(page, control, later = 0) {
  const before = (await state(page)).coins;
  const hiding = page.evaluate(hideOnceSpent, [before, later]);
  for (let tries = 1; tries <= 5; ++tries) {
    await tap(page, control);
    const hidAt = await Promise.race([hiding, new Promise((done) => setTimeout(() => done(null), 5000))]);
    if (hidAt !== null) return hidAt;
  }
  throw new Error(`${control} was tapped 5 times and not heard`);
}

// The save in the browser's storage once it is one written at `since` or later (null if none
// comes within a few seconds).
async function storedSince(page, since) {
  for (const end = Date.now() + 5000; Date.now() < end; await new Promise((done) => setTimeout(done, 100))) {
    const stored = await page.evaluate(storedSave);
    if (stored && stored.time >= since) return stored;
  }
  return null;
}

async function powerUpsFromTheTitle(page) {
  await waitForScene(page, '2Home');
  await tapUntil(page, 'playButton', sceneIs, '3Hall');
  await openPowerUps(page);
  await waitFrames(page, 40);  // the panel has popped in and takes presses
}

// Losing its focus, the game saves once more (the time it was left); a hidden page has no later
// frame to push that save from, so it must reach the browser's storage from the hiding itself.
test('a page hidden in the frame of a purchase keeps it and the save made as it hid', async () => {
  const firstVisit = await browser.createBrowserContext();  // the coins of a new game pay for a heart
  const page = await openPage(desktop, '', firstVisit);
  await powerUpsFromTheTitle(page);
  const before = (await state(page)).coins;
  const hidAt = await buyAndHide(page, 'heartBuyBtn');
  const spent = (await state(page)).coins;
  const stored = await storedSince(page, hidAt);
  assert.ok(stored, `the save made as the page hid is in the browser storage (hidden at ${hidAt})`);
  await page.reload({waitUntil: 'load'});
  await waitForScene(page, '2Home');
  assert.equal((await state(page)).coins, spent, `the purchase came back from the browser storage (${before} before it)`);
  assert.deepEqual(page.problems, []);
  await firstVisit.close();
});

// A phone sends a game to the background and back again and again; a save written by the game
// while the page's last push still reads the folder must never make a push fail.
test('fifty hides, each in the frame of a purchase: every purchase reaches the browser storage', async () => {
  const context = await browser.createBrowserContext();
  const rich = await saveWith(['CoinAmount=1000000', 'powerupHealthAmount=0', 'powerupShieldAmount=0',
    'powerupTimewarpAmount=0', 'isFirstTimeOpen=false']);
  const controls = ['heartBuyBtn', 'timewarpBuyBtn', 'shieldBuyBtn'];
  const stocks = (record) => record.powerupHealthAmount + record.powerupShieldAmount + record.powerupTimewarpAmount;
  // A stock holds nine: two visits of 25 purchases, each on a fresh copy of the rich save.
  for (let visit = 0; visit < 2; ++visit) {
    await storeSave(context, rich);
    const page = await openPage(desktop, '', context);
    await powerUpsFromTheTitle(page);
    let coins = (await state(page)).coins;
    for (let round = 1; round <= 25; ++round) {
      const hidAt = await buyAndHide(page, controls[round % 3], round % 4);  // while the save is written, or after
      const stored = await storedSince(page, hidAt);
      assert.ok(stored, `visit ${visit + 1}, hide ${round}: the save made as the page hid is in the browser storage`);
      const record = await dumpSave(stored.bytes);
      assert.equal(stocks(record), round, `visit ${visit + 1}, hide ${round}: every purchase is in the stored save`);
      assert.ok(record.CoinAmount < coins, `visit ${visit + 1}, hide ${round}: paid for (${coins}, ${record.CoinAmount})`);
      coins = record.CoinAmount;
      await page.evaluate(showAgain);
      await waitFrames(page, 2);
    }
    const unsaved = page.lines.filter((line) => /could not be saved/.test(line.text));
    assert.deepEqual(unsaved, [], 'no push failed');
    assert.deepEqual(page.problems, []);
    await page.close();
  }
  await context.close();
});

// Every shown control a finger can press, where it shows and where it takes presses.
const shownControls = (page) => page.evaluate(() => window.driftscaleControls());

// A phone with a notch each side (landscape) and a home bar below, as CDP emulates the insets.
const notch = {left: 47, right: 47, top: 0, bottom: 21};

async function fitsTheSafeArea(page, where) {
  await waitFrames(page, 45);
  const {width, height} = page.viewport();
  const outside = (await shownControls(page)).filter((control) => control.x < notch.left - 0.5 ||
    control.y < notch.top - 0.5 || control.x + control.width > width - notch.right + 0.5 ||
    control.y + control.height > height - notch.bottom + 0.5);
  assert.deepEqual(outside.map((control) => control.name), [], `${where}: controls reach into the notch bands`);
}

test('with notches and a home bar every control stays in the safe area: a run, the hall, the shop and the map', async () => {
  const firstVisit = await browser.createBrowserContext();
  const page = await openPage(phone, '', firstVisit);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets: notch});
  await waitForScene(page, '2Home');
  await tapUntil(page, 'playButton', sceneIs, '3Hall');
  await fitsTheSafeArea(page, 'the hall');
  await shoot(page, 'phone-notch-hall.png');
  await tapUntil(page, 'shopButton', sceneIs, '4Shop');
  await fitsTheSafeArea(page, 'the shop');
  await shoot(page, 'phone-notch-shop.png');
  await page.keyboard.press('Escape');
  await waitForScene(page, '3Hall');
  await tapUntil(page, 'mapButton', sceneIs, '5Map');
  await fitsTheSafeArea(page, 'the map');
  await shoot(page, 'phone-notch-map.png');
  await tap(page, 'choose');
  await tapUntil(page, 'playButton', sceneIs, firstStage);
  await tapUntil(page, 'TutorialOk', () => window.driftscaleControl('TutorialOk') === null);
  await fitsTheSafeArea(page, 'a run');
  await shoot(page, 'phone-notch-stage.png');
  assert.deepEqual(page.problems, []);
  await firstVisit.close();
});

// The smallest hit area shown, and any two that overlap.
async function thumbSized(page, where, findings) {
  await waitFrames(page, 45);
  const controls = await shownControls(page);
  const small = controls.filter(({hit}) => hit.width < 43.5 || hit.height < 43.5);
  // DRIFTSCALE_HITS=1 prints each screen's smallest shown control and hit area, and the small ones.
  const least = (sizes) => sizes.reduce((a, b) => (a[0] * a[1] <= b[0] * b[1] ? a : b), [Infinity, 1]).map((n) => n.toFixed(0)).join('x');
  findings.push(`${where}: shown ${least(controls.map((c) => [c.width, c.height]))}, hit ${least(controls.map((c) => [c.hit.width, c.hit.height]))}`);
  if (process.env.DRIFTSCALE_HITS) console.log(findings.at(-1), small.map(({name, hit}) => `${name} ${hit.width.toFixed(1)}x${hit.height.toFixed(1)}`).join(', '));
  assert.deepEqual(small.map(({name, hit}) => `${name} ${hit.width.toFixed(1)}x${hit.height.toFixed(1)}`), [], `${where}: hit areas under 44x44`);
  const overlap = (a, b) => a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5 && a.y < b.y + b.height - 0.5 && b.y < a.y + a.height - 0.5;
  const pairs = [];
  controls.forEach((a, i) => controls.slice(i + 1).forEach((b) => { if (overlap(a.hit, b.hit)) pairs.push(`${a.name}/${b.name}`); }));
  assert.deepEqual(pairs, [], `${where}: hit areas overlap`);
}

for (const size of [{width: 844, height: 390}, {width: 740, height: 360}]) {
  test(`at ${size.width}x${size.height} every control takes presses over at least 44x44 CSS pixels`, async () => {
    const firstVisit = await browser.createBrowserContext();
    const page = await openPage({...phone, ...size}, '', firstVisit);
    const findings = [];
    await waitForScene(page, '2Home');
    await thumbSized(page, 'the title', findings);
    await tapUntil(page, 'playButton', sceneIs, '3Hall');
    await thumbSized(page, 'the hall', findings);
    await tapUntil(page, 'settingsButton', () => window.driftscaleControl('SettingCloseBtn') !== null);
    await thumbSized(page, 'the settings', findings);
    await tapUntil(page, 'SettingCloseBtn', () => window.driftscaleControl('SettingCloseBtn') === null);
    await tapUntil(page, 'shopButton', sceneIs, '4Shop');
    await thumbSized(page, 'the shop', findings);
    await tapUntil(page, 'powerUpsButton', () => window.driftscaleControl('heartBuyBtn') !== null);
    await thumbSized(page, 'the power-ups', findings);
    await page.keyboard.press('Escape');
    await waitForScene(page, '3Hall');
    await tapUntil(page, 'mapButton', sceneIs, '5Map');
    await thumbSized(page, 'the map', findings);
    await tap(page, 'choose');
    await tapUntil(page, 'playButton', sceneIs, firstStage);
    await tapUntil(page, 'TutorialOk', () => window.driftscaleControl('TutorialOk') === null);
    await thumbSized(page, 'a run', findings);
    await tapUntil(page, 'pauseBtn', () => window.driftscaleControl('resumeBtn') !== null);
    await thumbSized(page, 'the pause', findings);
    assert.deepEqual(page.problems, []);
    await firstVisit.close();
  });
}

// The browser's back is the game's back key; once the hall's back has left the game, the next back
// leaves the page, and backs never pile up entries in the history.
test('back after quitting leaves the page, and the history does not grow', async () => {
  const firstVisit = await browser.createBrowserContext();
  const page = await openPage(desktop, '', firstVisit);
  await waitForScene(page, '2Home');
  await tapUntil(page, 'playButton', sceneIs, '3Hall');
  const entries = await page.evaluate(() => history.length);
  await tapUntil(page, 'shopButton', sceneIs, '4Shop');
  await page.goBack();
  await waitForScene(page, '3Hall');
  await page.reload({waitUntil: 'load'});
  await waitForScene(page, '2Home');
  await tapUntil(page, 'playButton', sceneIs, '3Hall');
  assert.equal(await page.evaluate(() => history.length), entries, 'a back and a reload add no entry');
  await page.goBack();
  await page.waitForFunction(() => !document.getElementById('left').hidden, {polling: 100});
  await page.goBack();
  assert.notEqual(new URL(page.url()).origin, new URL(url).origin, 'the back after "See you soon" left the page');
  assert.deepEqual(page.problems, []);
  await firstVisit.close();
});

test('the page asks for nothing beyond its own files', () => {
  assert.ok(requests.length > 0);
  // A download's blob address is the page's own memory.
  const own = (address) => address.startsWith(url) || address.startsWith('blob:' + url) || address.startsWith('data:');
  assert.deepEqual(requests.filter((address) => !own(address)), []);
});

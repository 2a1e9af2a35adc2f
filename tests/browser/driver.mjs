// What the browser tests share: Debian's chromium launched headless with software WebGL, a page
// opened at a phone's or a desktop's size, and the page's read-only test hooks (the game's state,
// where a shown control is) to wait for scenes and frames and to tap controls.
import puppeteer from 'puppeteer-core';

export const phone = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
export const desktop = {width: 1280, height: 720, deviceScaleFactor: 1};
export const firstStage = '6Gameplay_1PortOfSouthampton';
export const slow = 90_000;  // software drawing on a busy machine: generous waits, never a fixed sleep

// The browser keeps its profile (its storage, its service workers) in `profile`.
export function launch(profile) {
  return puppeteer.launch({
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
}

// A new tab at `address`, in `context` (another browser context has a storage of its own: a first
// visit). The tab gathers its script errors in `problems` and its console lines in `lines`
// ({type, text}); `onRequest` hears every address it asks for; `prepare` readies the tab before it
// loads (a browser that asks for other languages, say).
export async function openPage(context, address, viewport, onRequest = () => {}, prepare = async () => {}) {
  const page = await context.newPage();
  page.setDefaultTimeout(slow);
  page.problems = [];
  page.lines = [];
  page.on('pageerror', (error) => page.problems.push(error.message));
  page.on('console', (message) => page.lines.push({type: message.type(), text: message.text()}));
  page.on('request', (request) => onRequest(request.url()));
  await page.setViewport(viewport);
  await prepare(page);
  await page.goto(address, {waitUntil: 'load'});
  return page;
}

// The page's test hook; null until the game has started.
export function state(page) {
  return page.evaluate(() => {
    try {
      return window.driftscaleState();
    } catch {
      return null;
    }
  });
}

// A wait that failed says what the page showed: its state, its loading screen's words, its last lines.
async function whatPageShows(page) {
  const shown = await page.evaluate(() => document.getElementById('status')?.textContent).catch(() => null);
  const lines = page.lines.slice(-8).map((line) => `${line.type}: ${line.text}`).join(' | ');
  return `state ${JSON.stringify(await state(page).catch(() => null))}, status "${shown}", lines ${lines}, ` +
    `errors ${page.problems.join(' | ')}`;
}

export async function waitForScene(page, scene) {
  try {
    await page.waitForFunction((name) => {
      try {
        return window.driftscaleState().scene === name;
      } catch {
        return false;
      }
    }, {polling: 100}, scene);
  } catch (error) {
    throw new Error(`no scene ${scene}: ${await whatPageShows(page)}`, {cause: error});
  }
}

// Waits for `count` more frames, so a fade or a pop-in has run its course.
export async function waitFrames(page, count) {
  const start = (await state(page)).frame;
  await page.waitForFunction((until) => window.driftscaleState().frame >= until, {polling: 50}, start + count);
}

// Where a shown control is, once it can be pressed.
export async function centreOf(page, control) {
  const place = await page.waitForFunction((name) => {
    const found = window.driftscaleControl(name);
    return found && found.pressable ? found : null;
  }, {polling: 100}, control);
  const {x, y, width, height} = await place.jsonValue();
  return {x: x + width / 2, y: y + height / 2};
}

export async function tap(page, control) {
  const {x, y} = await centreOf(page, control);
  if (page.viewport().hasTouch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

// Taps until the game shows it heard: a control can be shown before it takes presses (a panel
// still popping in, a scene fading in). `heard` runs in the page with `arg`.
export async function tapUntil(page, control, heard, arg) {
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

export const sceneIs = (name) => window.driftscaleState().scene === name;

// From the hall: the shop, and its power-ups panel shown.
export async function openPowerUps(page) {
  await tapUntil(page, 'shopButton', sceneIs, '4Shop');
  await tapUntil(page, 'powerUpsButton', () => window.driftscaleControl('heartBuyBtn') !== null);
}

// From the hall: a heart bought in the shop (heard when the wallet goes down), then Escape, the
// back key, gives the shop way to the hall again. Gives the coins before and after the purchase.
export async function buyAHeart(page) {
  const before = (await state(page)).coins;
  await openPowerUps(page);
  await tapUntil(page, 'heartBuyBtn', (had) => window.driftscaleState().coins < had, before);
  const spent = (await state(page)).coins;
  await page.keyboard.press('Escape');
  await waitForScene(page, '3Hall');
  return {before, spent};
}

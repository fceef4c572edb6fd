// The browser build played in Debian's Chromium, driven by playwright-core as a touch tablet in
// landscape. Run by tools/web/test.sh, which builds the site and serves it on the loopback interface.
//
// env: MOONPUFFS_SITE_URL (the served site), MOONPUFFS_SITE_DIR, MOONPUFFS_DESKTOP (a desktop
// moonpuffs, for the save files that cross over), MOONPUFFS_SHOTS (where screenshots go).
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {chromium} from 'playwright-core';

const base = process.env.MOONPUFFS_SITE_URL;
const siteDir = process.env.MOONPUFFS_SITE_DIR;
const desktop = process.env.MOONPUFFS_DESKTOP;
const shots = process.env.MOONPUFFS_SHOTS || 'build-web/shots';
const savePath = '/persist/moonpuffs/Saves/UserInfoMoonpuffs.binary';
// Fixed clock and seed: the daily gift and the games behave the same on every run.
const fixed = 'now=2027-01-05T10:00:00Z&seed=1';
fs.mkdirSync(shots, {recursive: true});

let browser;
const figures = [];

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    const p = path.join(dir, 'chromium');
    if (fs.existsSync(p)) return p;
  }
  throw new Error('chromium not found on PATH (set CHROMIUM)');
}

before(async () => {
  browser = await chromium.launch({
    executablePath: chromiumPath(),
    // The closed network here refuses Chromium's own background connections.
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
           '--disable-quic', '--autoplay-policy=no-user-gesture-required'],
  });
});

after(async () => {
  await browser?.close();
  for (const line of figures) console.log(line);
});

async function tablet(width, height, scale = 1) {
  const context = await browser.newContext({viewport: {width, height}, hasTouch: true, isMobile: true,
                                            deviceScaleFactor: scale});
  const page = await context.newPage();
  page.log = [];
  page.on('console', (m) => page.log.push(m.text()));
  page.on('pageerror', (e) => page.log.push('page error: ' + e.message));
  return {context, page};
}

// Every wait polls a condition, with a generous limit: the machine may be slow, the test not flaky.
async function until(page, what, condition, timeout = 90000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > end) {
      throw new Error('timed out waiting for ' + what + '; last log lines:\n' + page.log.slice(-15).join('\n'));
    }
    await page.waitForTimeout(100);
  }
}

const scene = (page) => page.evaluate(() =>
  window.Module && Module._moonpuffs_scene && Module.calledRun ? Module.UTF8ToString(Module._moonpuffs_scene()) : '');
const waitScene = (page, name, timeout) => until(page, 'scene ' + name, async () => (await scene(page)) === name, timeout);
const waitLog = (page, pattern, timeout) =>
  until(page, String(pattern), () => page.log.find((l) => pattern.test(l)), timeout);

// Where on the page the topmost active object of that name is (CSS pixels), as tap-object finds it.
const findObject = (page, name) => page.evaluate((n) => {
  const out = Module._malloc(8);
  const found = Module.ccall('moonpuffs_locate', 'number', ['string', 'number'], [n, out]);
  const at = found ? {x: Module.HEAPF32[out >> 2], y: Module.HEAPF32[(out >> 2) + 1]} : null;
  Module._free(out);
  return at;
}, name);
const locate = (page, name) => until(page, 'object ' + name, () => findObject(page, name), 30000);

async function tapObject(page, name) {
  const at = await locate(page, name);
  await page.touchscreen.tap(at.x, at.y);
  return at;
}

// A finger dragged from one point to another over a number of steps, a frame apart.
async function touchDrag(page, from, to, steps = 20) {
  const cdp = await page.context().newCDPSession(page);
  const point = (t) => [{x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t}];
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: point(0)});
  for (let i = 1; i <= steps; ++i) {
    await page.waitForTimeout(20);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: point(i / steps)});
  }
  await page.waitForTimeout(50);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
}

async function shot(page, name) {
  const file = path.join(shots, name + '.png');
  await page.screenshot({path: file});
  return fs.readFileSync(file);
}

async function waitSaved(page) {
  await until(page, 'the save to reach the browser storage',
              () => page.evaluate(() => Module.moonpuffsPersistPending && !Module.moonpuffsPersistPending()));
}

// The save file's bytes straight out of IndexedDB, not through the game.
const saveFromIndexedDb = (page) => page.evaluate((key) => new Promise((resolve, reject) => {
  const open = indexedDB.open('/persist');
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(key);
    get.onsuccess = () => resolve(get.result ? Array.from(get.result.contents) : null);
    get.onerror = () => reject(get.error);
  };
}), savePath);

// The profile as the desktop game reads it from these save bytes.
function desktopReads(bytes) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'moonpuffs-web-'));
  fs.mkdirSync(path.join(dir, 'Saves'));
  fs.writeFileSync(path.join(dir, 'Saves', 'UserInfoMoonpuffs.binary'), Buffer.from(bytes));
  const json = execFileSync(desktop, ['--dump-profile', '--data-dir', dir], {stdio: ['ignore', 'pipe', 'pipe']});
  fs.rmSync(dir, {recursive: true, force: true});
  return JSON.parse(json);
}

async function browserProfile(page) {
  page.log = [];
  await page.goto(base + '?dump-profile=1');
  // Standard output reaches the console a line at a time.
  await waitLog(page, /^\}$/);
  const start = page.log.indexOf('{');
  return JSON.parse(page.log.slice(start, page.log.indexOf('}', start) + 1).join('\n'));
}

const downloaded = (page) => page.evaluate(() => performance.getEntriesByType('resource')
  .concat(performance.getEntriesByType('navigation'))
  .reduce((sum, e) => sum + (e.encodedBodySize || 0), 0));

let tabletA;

test('splash, the lobby\'s play button by a tap, the hub by a swipe', {timeout: 240000}, async () => {
  tabletA = await tablet(1334, 750);
  const {page} = tabletA;
  await page.goto(base + '?' + fixed);
  await until(page, 'the first picture', () => page.evaluate(() => window.moonpuffs && moonpuffs.firstPicture));
  figures.push('first picture after ' + Math.round(await page.evaluate(() => moonpuffs.firstPicture)) + ' ms (cold load)');
  await waitScene(page, 'Splash');
  await page.waitForTimeout(1000);
  await shot(page, 'splash');
  await waitScene(page, 'Lobby');
  await page.waitForTimeout(1500);
  await shot(page, 'lobby');
  await tapObject(page, 'PlayButton');
  await waitScene(page, 'Menu');
  figures.push('downloaded before the hub: ' + ((await downloaded(page)) / 1e6).toFixed(1) + ' MB');
  // The daily gift opens over the hub first: claim today's and let it close.
  await waitLog(page, /CAN CLAIM REWARD/);
  await page.waitForTimeout(1500);
  await tapObject(page, 'Day1');
  await until(page, 'the daily gift to close', async () => !(await findObject(page, 'DailyTint')), 60000);
  await page.waitForTimeout(1000);
  await shot(page, 'hub');
  const game = await locate(page, 'Game_Tic-Tac-Toe');
  await touchDrag(page, {x: 1100, y: 420}, {x: 300, y: 420});
  await page.waitForTimeout(2500);
  await shot(page, 'hub-swiped');
  assert.equal(await scene(page), 'Menu');
  const moved = await findObject(page, 'Game_Tic-Tac-Toe');
  assert.ok(!moved || Math.abs(moved.x - game.x) > 400, 'the swipe turned the hub to another world');
  assert.ok(!page.log.some((l) => l.startsWith('page error')), page.log.filter((l) => l.startsWith('page error')).join('\n'));
});

test('Tic-Tac-Toe wins by autoplay and its stars stay after a reload', {timeout: 240000}, async () => {
  const {page} = tabletA;
  page.log = [];
  await page.goto(base + '?scene=Tic-Tac-Toe&autoplay=1&' + fixed);
  await waitScene(page, 'Tic-Tac-Toe');
  await page.waitForTimeout(3000);
  await shot(page, 'tictactoe');
  await waitLog(page, /^GETTING REWARD$/);
  await page.waitForTimeout(1000);
  await shot(page, 'finish');
  await waitLog(page, /^Autoplay: Tic-Tac-Toe won in \d+ frames$/);
  await waitScene(page, 'Menu');
  await page.waitForTimeout(500);
  await waitSaved(page);
  const bytes = await saveFromIndexedDb(page);
  assert.ok(bytes && bytes.length > 0, 'a save file in IndexedDB');
  const stars = desktopReads(bytes).starsAmount;
  assert.ok(stars > 0, 'the win paid stars');
  const profile = await browserProfile(page);
  assert.equal(profile.starsAmount, stars, 'the reloaded page has the stars the desktop reads in its save');
});

test('the page starts with no network after a first visit', {timeout: 240000}, async () => {
  const {context, page} = tabletA;
  await page.goto(base + '?' + fixed);
  await until(page, 'the offline cache', () => page.evaluate(async () =>
    (await navigator.serviceWorker.ready) && navigator.serviceWorker.controller !== null));
  await waitScene(page, 'Lobby');
  await context.setOffline(true);
  try {
    page.log = [];
    await page.goto(base + '?' + fixed);
    await waitScene(page, 'Lobby');
    await page.waitForTimeout(1000);
    await shot(page, 'offline-lobby');
  } finally {
    await context.setOffline(false);
  }
});

test('a desktop save reads in the browser, and a tab closed mid-save keeps a whole one', {timeout: 240000}, async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'moonpuffs-desktop-'));
  execFileSync(desktop, ['--headless', '--scene', 'Tic-Tac-Toe', '--autoplay', '--seed', '2', '--data-dir', dir],
               {stdio: 'ignore', env: {...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy'}});
  const bytes = fs.readFileSync(path.join(dir, 'Saves', 'UserInfoMoonpuffs.binary'));
  const desktopStars = JSON.parse(execFileSync(desktop, ['--dump-profile', '--data-dir', dir])).starsAmount;
  fs.rmSync(dir, {recursive: true, force: true});
  const {context, page} = await tablet(1024, 768);
  try {
    await browserProfile(page);  // mounts the storage; writes nothing
    await page.evaluate(({file, data}) => {
      Module.FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
      Module.FS.writeFile(file, new Uint8Array(data));
      Module.moonpuffsPersist();
    }, {file: savePath, data: Array.from(bytes)});
    await waitSaved(page);
    const profile = await browserProfile(page);
    assert.equal(profile.starsAmount, desktopStars);
    // A tab closed while a save is written back keeps the old save or the new one, never half of each.
    const browserBytes = await saveFromIndexedDb(page);
    await page.evaluate(({file}) => {
      const bytes = Module.FS.readFile(file);
      Module.FS.writeFile(file + '.tmp', new Uint8Array(1 << 20));  // a write-back with more to carry
      Module.FS.unlink(file + '.tmp');
      Module.FS.writeFile(file, bytes.subarray(0, bytes.length >> 1));
      Module.moonpuffsPersist();
    }, {file: savePath});
    await page.close();
    const again = await context.newPage();
    again.log = [];
    again.on('console', (m) => again.log.push(m.text()));
    await again.goto(base + '?dump-profile=1');  // reads the storage, writes nothing
    await until(again, 'the storage', () => again.evaluate(() => window.Module && Module.calledRun));
    const kept = await saveFromIndexedDb(again);
    assert.ok(kept.length === browserBytes.length || kept.length === browserBytes.length >> 1,
              'the save is one of the two whole files: ' + kept.length);
  } finally {
    await context.close();
  }
});

test('a care room played by a drag', {timeout: 240000}, async () => {
  const {context, page} = await tablet(1334, 750);
  try {
    await page.goto(base + '?scene=TakeCare&' + fixed);
    await waitScene(page, 'TakeCare');
    await page.waitForTimeout(2000);
    await tapObject(page, 'TabFood');
    await page.waitForTimeout(500);
    await tapObject(page, 'Item2');
    await page.waitForTimeout(1500);
    await shot(page, 'care-room');
    // The tutorial hand points at the bowl until a piece of food reaches the puppy's mouth.
    await locate(page, 'Hand');
    // At 1334 x 750 a CSS pixel is a reference pixel: the food to the puppy's mouth.
    await touchDrag(page, {x: 250, y: 640}, {x: 520, y: 478});
    await page.waitForTimeout(1500);
    await shot(page, 'care-room-fed');
    assert.equal(await scene(page), 'TakeCare');
    assert.equal(await findObject(page, 'Hand'), null, 'the drag fed the puppy');
  } finally {
    await context.close();
  }
});

test('4:3 fills the screen, and portrait shows the turn picture', {timeout: 240000}, async () => {
  const four = await tablet(1024, 768, 2);
  try {
    await four.page.goto(base + '?scene=Menu&' + fixed);
    await waitScene(four.page, 'Menu');
    await four.page.waitForTimeout(3000);
    await shot(four.page, 'hub-4x3');
    const canvas = await four.page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepEqual(canvas, [2048, 1536], 'the canvas is drawn at the device pixel ratio');
  } finally {
    await four.context.close();
  }
  const tall = await tablet(750, 1334);
  try {
    await tall.page.goto(base + '?' + fixed);
    await until(tall.page, 'the first picture', () => tall.page.evaluate(() => window.moonpuffs && moonpuffs.firstPicture));
    assert.equal(await tall.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'flex');
    await shot(tall.page, 'portrait');
  } finally {
    await tall.context.close();
  }
});

test('bench lines and the download sizes', {timeout: 240000}, async () => {
  const {context, page} = await tablet(1334, 750);
  try {
    for (const query of ['?bench=600&scene=Menu', '?bench=600&scene=Tic-Tac-Toe&autoplay=1']) {
      page.log = [];
      await page.goto(base + query + '&' + fixed);
      figures.push(await waitLog(page, /^bench /, 180000));
    }
  } finally {
    await context.close();
  }
  const sizes = JSON.parse(fs.readFileSync(path.join(siteDir, '..', 'site-sizes.json')));
  const core = Object.entries(sizes).filter(([k]) => !k.startsWith('packs/Narrations-'))
    .reduce((sum, [, v]) => sum + v, 0);
  const biggestLanguage = Math.max(...Object.entries(sizes).filter(([k]) => k.startsWith('packs/Narrations-'))
    .map(([, v]) => v));
  figures.push('the game without other languages: ' + (core / 1e6).toFixed(1) + ' MB; with the largest language: ' +
               ((core + biggestLanguage) / 1e6).toFixed(1) + ' MB');
  assert.ok(core <= 15e6, 'the download before the hub is at most 15 MB');
  assert.ok(core + biggestLanguage <= 40e6, 'the whole game with one language is at most 40 MB');
});

// What the browser test and the measurements share: Debian's chromium on a phone-sized touch
// screen, and the game driven by touch at its objects' places, which the page's probe reads.
import { mkdirSync } from 'node:fs';
import { chromium } from 'playwright-core';

export const phone = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true,
};

// A browser with its own profile folder, so that a second launch on it is a browser restart.
export async function launchPhone(profile, options = {}) {
  mkdirSync(profile, { recursive: true });
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--no-first-run'],
    ...phone,
    ...options,
  });
  const page = context.pages()[0] || await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push('console error: ' + m.text());
  });
  return { context, page, problems };
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Polls condition (run in the page) until it returns something truthy; fails naming what it
// waited for and the last thing the page said.
export async function waitFor(page, what, condition, arg, timeoutMs = 90000) {
  const end = Date.now() + timeoutMs;
  let last;
  for (;;) {
    try {
      last = await page.evaluate(condition, arg);
      if (last) return last;
    } catch (e) {
      last = e.message.split('\n')[0];
    }
    if (Date.now() > end) throw new Error(`timed out after ${timeoutMs / 1000} s waiting for ${what} (last: ${JSON.stringify(last)})`);
    await sleep(100);
  }
}

export function probe(page, path, property) {
  return page.evaluate(([p, q]) => window.Module && Module.succubus && Module.calledRun ?
      Module.succubus.probe(p, q) : 'error: not started', [path, property]);
}

// Waits until the object is active in the loaded scenes.
export function waitShown(page, path, timeoutMs) {
  return waitFor(page, path + ' to be shown', (p) => window.Module && Module.calledRun &&
      Module.succubus.probe(p, 'active') === 'true', path, timeoutMs);
}

// Waits until a tap at the object would reach it: it is on screen and nothing covers it.
export function waitTappable(page, path, timeoutMs) {
  return waitFor(page, path + ' to take taps', (p) => window.Module && Module.calledRun &&
      Module.succubus.probe(p, 'tappable') === 'true', path, timeoutMs);
}

// Where a point of the 1080 × 1920 canvas (y up) is on the page: the game fits the canvas
// whole into the page's canvas element and centres it.
async function toPage(page, path) {
  const centre = await probe(page, path, 'centre');
  if (centre.startsWith('error')) throw new Error(centre);
  const [x, y] = centre.split(',').map(Number);
  const box = await page.locator('#canvas').boundingBox();
  const scale = Math.min(box.width / 1080, box.height / 1920);
  return { x: box.x + (box.width - 1080 * scale) / 2 + x * scale,
           y: box.y + (box.height - 1920 * scale) / 2 + (1920 - y) * scale };
}

export async function tap(page, path) {
  const at = await toPage(page, path);
  await page.touchscreen.tap(at.x, at.y);
}

// One finger from one object to another, moving over several frames as a finger does.
export async function drag(page, from, to) {
  const a = await toPage(page, from), b = await toPage(page, to);
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x: p.x, y: p.y, id: 1 }] });
  await touch('touchStart', a);
  await sleep(80);
  for (let i = 1; i <= 12; ++i) {
    await touch('touchMove', { x: a.x + (b.x - a.x) * i / 12, y: a.y + (b.y - a.y) * i / 12 });
    await sleep(30);
  }
  await sleep(80);
  await touch('touchEnd', b);
  await cdp.detach();
}

// Taps the object until the page shows what the tap leads to (a screen may take taps only once
// its fade-in is over); fails naming both.
export async function tapUntil(page, path, what, condition, arg, tries = 20) {
  for (let i = 0; i < tries; ++i) {
    await tap(page, path);
    try {
      return await waitFor(page, what, condition, arg, 3000);
    } catch {
      // not yet: tap again
    }
  }
  throw new Error(`${tries} taps on ${path} did not lead to ${what}`);
}

export const sceneIs = (scene) => [`the scene ${scene}`, (s) => window.succubusScene === s, scene];

// Taps whichever of these dialog buttons is up until none is (new guests bring new dialogs, so
// call it again before each move on the floor).
export async function closeDialogs(page, buttons, timeoutMs = 90000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const up = [];
    for (const b of buttons) if ((await probe(page, b, 'tappable')) === 'true') up.push(b);
    if (up.length === 0) return;
    if (Date.now() > end) throw new Error('these dialogs would not close: ' + up.join(', '));
    await tap(page, up[0]);
    await sleep(600);
  }
}

// Waits for an object of the floor to take taps, closing the dialogs that come up meanwhile.
export async function waitOnFloor(page, path, property = 'tappable', timeoutMs = 90000) {
  const end = Date.now() + timeoutMs;
  while ((await probe(page, path, property)) !== 'true') {
    if (Date.now() > end) throw new Error(`timed out after ${timeoutMs / 1000} s waiting for ${path} on the floor`);
    await closeDialogs(page, floorDialogs);
    await sleep(300);
  }
}

export const floorDialogs = [
  'MainCanvas/MainCtrl/DialogSliding/NextImage',
  'MainCanvas/MainCtrl/DialogNewSuccubus/Stage/CloseButton',
  'MainCanvas/MainCtrl/DialogNewCharacter/Panel/CloseButton',
];

// From the title of a fresh save to the floor: a tap, the opening story skipped.
export async function titleToFloor(page, shots) {
  await waitTappable(page, 'TitleCanvas/TapArea');
  if (shots) await page.screenshot({ path: shots + '/title.png' });
  await tapUntil(page, 'TitleCanvas/TapArea', ...sceneIs('adventure'));
  await waitTappable(page, 'AdventureCanvas/StoryCtrl/SkipButton');
  await sleep(1500);
  if (shots) await page.screenshot({ path: shots + '/story.png' });
  const yes = 'AdventureCanvas/StoryCtrl/DialogBoxYseNo(Clone)/ImageDialog/DecisionButton';
  await tapUntil(page, 'AdventureCanvas/StoryCtrl/SkipButton', 'the skip question',
                 (p) => Module.succubus.probe(p, 'tappable') === 'true', yes);
  await sleep(500);
  await tapUntil(page, yes, ...sceneIs('main_game'));
  await waitShown(page, 'MainCanvas/MainCtrl');
}

// A guest's table: the one nearest to the guest once the guest has stopped walking.
async function tableOf(page, customer) {
  let at = null;
  for (let i = 0; i < 60; ++i) {
    const now = await probe(page, customer, 'centre');
    if (now === at) break;
    at = now;
    await sleep(500);
  }
  const [cx, cy] = at.split(',').map(Number);
  let table = null, best = Infinity;
  for (let i = 0; i < 7; ++i) {
    const path = `MainCanvas/MainCtrl/MainField/ChairList/#${i}/Table`;
    const c = await probe(page, path, 'centre');
    if (c.startsWith('error') || (await probe(page, path, 'active')) !== 'true') continue;
    const [x, y] = c.split(',').map(Number);
    const d = Math.hypot(x - cx, y - cy);
    if (d < best) [best, table] = [d, path];
  }
  return table;
}

// Serves a seated guest: drags each succubus of the roster onto the guest's table until the
// table is in service. Returns the table's path and the guest's.
export async function serveAGuest(page) {
  await waitOnFloor(page, 'MainCanvas/MainCtrl/MainField/Customer/#0', 'active');
  const tried = [];
  for (let round = 0; round < 3; ++round) {
    for (let g = 0; g < 7; ++g) {
      const customer = `MainCanvas/MainCtrl/MainField/Customer/#${g}`;
      if ((await probe(page, customer, 'active')) !== 'true') continue;
      const table = await tableOf(page, customer);
      if (!table) continue;
      const free = await probe(page, table, 'sprite');
      tried.push(table);
      for (const tab of ['FireBottomTab', 'NoBottomTab', 'WindBottomTab', 'WaterBottomTab',
                         'OtherBottomTab']) {
        const tabPath = 'MainCanvas/MainCtrl/BottomArea/' + tab;
        await closeDialogs(page, floorDialogs);
        if ((await probe(page, tabPath, 'tappable')) !== 'true') continue;
        await tap(page, tabPath);
        await sleep(400);
        for (let slot = 0; slot < 5; ++slot) {
          const from = `MainCanvas/MainCtrl/BottomArea/BottomSlot/#${slot}`;
          await closeDialogs(page, floorDialogs);
          if ((await probe(page, from, 'tappable')) !== 'true') continue;
          await drag(page, from, table);
          await sleep(600);
          if ((await probe(page, table, 'sprite')) !== free) return { table, customer };
        }
      }
    }
    await sleep(2000);
  }
  throw new Error(`no succubus could be dragged onto a guest's table (tried ${tried.join(', ')})`);
}

// The browser build on a phone: node --test tests/web/browser.test.mjs (SITE=build-web/site).
// Debian's chromium, headless, on a 390 × 844 touch screen: the title renders, a tap reaches
// the story, a touch drag serves a guest, a browser restart keeps the save, and once the game
// has been opened it starts and plays offline.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, test as nodeTest } from 'node:test';

import { closeDialogs, floorDialogs, launchPhone, probe, sceneIs, serveAGuest, tap, tapUntil,
         titleToFloor, waitFor, waitShown, waitTappable } from './browser.mjs';
import { serveSite } from './server.mjs';

const site = resolve(process.env.SITE || 'build-web/site');
const shots = resolve(process.env.SHOTS || 'build-web/shots');
const profile = mkdtempSync(join(tmpdir(), 'succubus-browser-'));
let server, url, browser;

before(async () => {
  mkdirSync(shots, { recursive: true });
  server = await serveSite(site);
  url = `http://127.0.0.1:${server.address().port}/`;
});

after(async () => {
  if (browser) await browser.context.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
});

async function open() {
  browser = await launchPhone(profile);
  await browser.page.goto(url);
  await waitFor(browser.page, 'the first frame', () => window.succubusFirstFrame);
  return browser.page;
}

async function restart() {
  await browser.context.close();
  browser = null;
  return open();
}

// Each test plays on from where the one before left the game: after a failure the rest are
// skipped rather than each waiting out its own time limit.
let broken = null;
function test(name, body) {
  nodeTest(name, async (t) => {
    if (broken) return t.skip(`after the failure of "${broken}"`);
    try {
      await body();
    } catch (e) {
      broken = name;
      if (browser) await browser.page.screenshot({ path: join(shots, 'failed.png') }).catch(() => {});
      throw e;
    }
  });
}

function assertNoPageErrors() {
  assert.deepEqual(browser.problems, [], 'the page reported errors');
}

test('the title renders on a phone-sized screen', async () => {
  const page = await open();
  await waitTappable(page, 'TitleCanvas/TapArea');
  assert.equal(await probe(page, 'TitleCanvas/Background', 'sprite'), 'Sprites/Title/Background');
  // A blank or half-drawn canvas compresses to almost nothing.
  const picture = await page.screenshot({ path: join(shots, 'title.png') });
  assert.ok(picture.length > 60000, `the title looks empty (${picture.length} bytes of PNG)`);
  assert.equal(await page.evaluate(() => document.scrollingElement.scrollHeight),
               await page.evaluate(() => innerHeight), 'the page scrolls');
  assertNoPageErrors();
});

test('a tap on the title reaches the story, and a drag on the floor serves a guest', async () => {
  const page = browser.page;
  await titleToFloor(page, shots);
  await closeDialogs(page, floorDialogs);
  const { table } = await serveAGuest(page);
  await closeDialogs(page, floorDialogs);
  assert.equal(await probe(page, table, 'sprite'), 'Sprites/Shop/TableService');
  await page.screenshot({ path: join(shots, 'floor.png') });
  // The guest pays: a tap on the bill banks the gold, which the store commits at once. (Guests
  // are numbered by their place among the floor's guests, which changes as others leave: any
  // bill will do.)
  const bills = [...Array(7).keys()].map((i) =>
      `MainCanvas/MainCtrl/MainField/Customer/#${i}/RecoveryIcon`);
  const end = Date.now() + 90000;
  let bill = null;
  while (!bill) {
    for (const b of bills) if ((await probe(page, b, 'tappable')) === 'true') bill = b;
    if (bill) break;
    assert.ok(Date.now() < end, `no bill came up within 90 s after serving at ${table}`);
    await closeDialogs(page, floorDialogs);
    await new Promise((done) => setTimeout(done, 300));
  }
  const copiesBefore = await page.evaluate(() => window.succubusSaveCopies || 0);
  await tap(page, bill);
  await waitFor(page, 'the save to reach IndexedDB after the payment',
                (n) => (window.succubusSaveCopies || 0) > n, copiesBefore);
  assertNoPageErrors();
});

test('a browser restart keeps the save: the title leads to the floor, not the opening story',
     async () => {
  const page = await restart();
  await waitTappable(page, 'TitleCanvas/TapArea');
  await tapUntil(page, 'TitleCanvas/TapArea', ...sceneIs('main_game'));
  await waitShown(page, 'MainCanvas/MainCtrl');
  assertNoPageErrors();
});

test('once opened, the game starts and plays offline', async () => {
  let page = browser.page;
  await waitFor(page, 'every asset pack to be fetched', () => window.succubusAllAssets);
  await waitFor(page, 'the service worker to control the page',
                () => navigator.serviceWorker.controller !== null);
  await browser.context.setOffline(true);
  await page.reload();
  await waitFor(page, 'the first frame offline', () => window.succubusFirstFrame);
  await waitTappable(page, 'TitleCanvas/TapArea');
  await tapUntil(page, 'TitleCanvas/TapArea', ...sceneIs('main_game'));
  await waitShown(page, 'MainCanvas/MainCtrl');
  await page.screenshot({ path: join(shots, 'offline-floor.png') });
  // Console errors from requests the browser itself makes offline do not count.
  browser.problems = browser.problems.filter((p) => !/ERR_INTERNET_DISCONNECTED/.test(p));
  assertNoPageErrors();
});

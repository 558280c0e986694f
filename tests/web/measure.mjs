// The browser build's figures for docs/performance.md: node tests/web/measure.mjs [SITE]
// A fresh phone (390 × 844 at 2x, touch, no service worker yet) on a simulated 10 Mbit/s connection (Chromium's network
// throttling, 40 ms latency): bytes over the wire and seconds to the title's first frame and to
// the first shop floor (a tap on the title, the opening story skipped); then, unthrottled,
// frames per second on the floor with its guests, over 10 s. Served with gzip, as static hosts
// do, and once more without.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

import { closeDialogs, floorDialogs, launchPhone, titleToFloor, waitFor } from './browser.mjs';

import { serveSite } from './server.mjs';

const site = resolve(process.argv[2] || 'build-web/site');

async function run(gzip) {
  const server = await serveSite(site, { gzip });
  const profile = mkdtempSync(join(tmpdir(), 'succubus-measure-'));
  // Without the service worker: its own downloads bypass the page's throttling and its answers
  // count no bytes, and a first visit gains nothing from it anyway.
  const { context, page } = await launchPhone(profile, { serviceWorkers: 'block' });
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 5e6 / 8 });
  // Bytes over the wire as the page's resource timing counts them (headers and bodies).
  const wire = () => page.evaluate(() => performance.getEntriesByType('resource')
      .reduce((n, e) => n + e.transferSize, 0) +
      performance.getEntriesByType('navigation')[0].transferSize);
  const start = Date.now();
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await waitFor(page, 'the first frame', () => window.succubusFirstFrame, undefined, 300000);
  const title = { seconds: (Date.now() - start) / 1000, bytes: await wire() };
  await titleToFloor(page);
  const floor = { seconds: (Date.now() - start) / 1000, bytes: await wire() };
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  // Guests at three tables (the dialogs their arrivals bring closed as they come).
  const seated = () => page.evaluate(() => {
    let n = 0;
    for (let i = 0; i < 7; ++i)
      if (Module.succubus.probe(`MainCanvas/MainCtrl/MainField/Customer/#${i}`, 'active') === 'true')
        ++n;
    return n;
  });
  const end = Date.now() + 180000;
  while ((await seated()) < 3) {
    if (Date.now() > end) throw new Error('fewer than three guests sat down within 3 minutes');
    await closeDialogs(page, floorDialogs);
    await new Promise((done) => setTimeout(done, 500));
  }
  await closeDialogs(page, floorDialogs);
  const fps = await page.evaluate(() => new Promise((done) => {
    let frames = 0;
    const t0 = performance.now();
    const count = () => {
      ++frames;
      if (performance.now() - t0 < 10000) requestAnimationFrame(count);
      else done(frames / ((performance.now() - t0) / 1000));
    };
    requestAnimationFrame(count);
  }));
  await context.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
  return { title, floor, fps };
}

const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
for (const gzip of [true, false]) {
  const r = await run(gzip);
  console.log(`${gzip ? 'gzip' : 'plain'}: first title frame ${r.title.seconds.toFixed(1)} s, ` +
              `${mb(r.title.bytes)}; first shop floor ${r.floor.seconds.toFixed(1)} s, ` +
              `${mb(r.floor.bytes)}; floor ${r.fps.toFixed(1)} fps`);
}

// The page's half of the browser build (engine/backend/web/Browser.cpp is the game's): the
// loading bar, the asset packs, the save in IndexedDB, the sound's first tap, the service
// worker.
'use strict';

(function () {
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const bytesLabel = document.getElementById('bytes');
  const mb = (n) => (n / 1e6).toFixed(1) + ' MB';

  // --- the loading bar: bytes of the wasm and the boot pack -----------------------------------
  const progress = { done: 0, total: 0 };
  function showProgress() {
    const share = progress.total ? Math.min(1, progress.done / progress.total) : 0;
    fill.style.width = (share * 100).toFixed(1) + '%';
    bytesLabel.textContent = mb(progress.done) + ' / ' + mb(progress.total);
  }
  function showFailure(what) {
    loading.classList.add('failed');
    bytesLabel.textContent = '読み込めませんでした（' + what + '）。再読み込みしてください。';
  }

  // Fetches url whole, counting its bytes into the bar when counted.
  async function download(url, counted) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
    if (!counted || !response.body) return new Uint8Array(await response.arrayBuffer());
    const reader = response.body.getReader();
    const parts = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.length;
      progress.done += value.length;
      showProgress();
    }
    const whole = new Uint8Array(length);
    let at = 0;
    for (const part of parts) {
      whole.set(part, at);
      at += part.length;
    }
    return whole;
  }

  // --- asset packs -----------------------------------------------------------------------------
  let index = null;
  const packs = {};  // name -> 'loading' | 'ready'
  function unpack(name, data) {
    const FS = Module.FS;
    for (const [path, offset, size] of index.packs[name].files) {
      const file = '/assets/' + path;
      FS.mkdirTree(file.substring(0, file.lastIndexOf('/')));
      FS.writeFile(file, data.subarray(offset, offset + size));
    }
    packs[name] = 'ready';
  }
  async function loadPack(name, counted) {
    if (packs[name]) return;
    packs[name] = 'loading';
    try {
      unpack(name, await download(index.packs[name].url, counted));
    } catch (e) {
      // Offline before this pack was ever fetched: the scene waits, and asks again.
      console.error('cannot fetch the pack ' + name + ': ' + e.message + '; retrying in 3 s');
      delete packs[name];
      throw e;
    }
  }
  const retryLater = (name) => setTimeout(() => loadPack(name, false).catch(() => {}), 3000);
  function packsOf(scene) {
    return index.scenes[scene] || index.scenes['*'] || [];
  }
  // After the title is up, the rest comes in the background, one pack at a time, so that the
  // game plays on offline once it has been opened once.
  async function prefetchAll() {
    for (const name of index.order) {
      try {
        await loadPack(name, false);
      } catch (e) {
        await new Promise((done) => setTimeout(done, 3000));
      }
    }
    window.succubusAllAssets = true;
  }

  // --- the save: /save is IndexedDB ------------------------------------------------------------
  let syncing = false, again = false;
  function persistSave() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    Module.FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.error('cannot copy the save to IndexedDB: ' + err);
      window.succubusSaveCopies = (window.succubusSaveCopies || 0) + 1;
      if (again) {
        again = false;
        persistSave();
      }
    });
  }

  // --- sound: browsers start audio only from a tap ---------------------------------------------
  function unlockAudio() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== 'running') context.resume();
  }
  for (const type of ['pointerdown', 'touchend', 'keydown'])
    document.addEventListener(type, unlockAudio, { capture: true, passive: true });

  // --- the module ------------------------------------------------------------------------------
  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: ['--data-dir', '/save'],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    preRun: [function () {
      const FS = Module.FS;
      FS.mkdir('/save');
      FS.mount(FS.filesystems.IDBFS, {}, '/save');
      Module.addRunDependency('save');
      FS.syncfs(true, (err) => {
        if (err) console.error('cannot read the save from IndexedDB: ' + err);
        Module.removeRunDependency('save');
      });
      Module.addRunDependency('boot');
      bootPack.then((data) => {
        unpack('boot', data);
        Module.removeRunDependency('boot');
      }, (e) => showFailure(e.message));
    }],
    succubus: {
      persistSave,
      // For the browser test: what an automation script's `print PATH PROPERTY` shows.
      probe: (path, property) =>
          Module.ccall('succubus_probe', 'string', ['string', 'string'], [path, property]),
      sceneReady(scene) {
        let ready = true;
        for (const name of packsOf(scene)) {
          if (packs[name] === 'ready') continue;
          ready = false;
          if (!packs[name]) loadPack(name, false).catch(() => retryLater(name));
        }
        if (ready) window.succubusScene = scene;  // the last scene that went on to load
        return ready;
      },
      firstFrame() {
        loading.style.display = 'none';
        window.succubusFirstFrame = performance.now();
        // Only now, so that neither takes bandwidth from the title.
        registerWorker();
        prefetchAll();
      },
    },
  };

  let bootPack;
  async function start() {
    index = await (await fetch('packs.json')).json();
    progress.total = index.wasm.bytes + index.packs.boot.bytes;
    showProgress();
    const wasm = download(index.wasm.url, true);
    bootPack = download(index.packs.boot.url, true);
    bootPack.catch(() => {});
    Module.wasmBinary = (await wasm).buffer;
    const script = document.createElement('script');
    script.src = index.script;
    script.onerror = () => showFailure(index.script);
    document.body.appendChild(script);
  }
  start().catch((e) => showFailure(e.message));

  if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
  function registerWorker() {
    if ('serviceWorker' in navigator)
      navigator.serviceWorker.register('sw.js').catch(
          (e) => console.warn('no offline play: ' + e.message));
  }
})();

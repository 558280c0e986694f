// The service worker: the game plays offline once it has been opened. The shell and the boot
// pack are cached on install; every other file (the packs the page fetches per scene and in
// the background) as it is first fetched. A new build has a new version, hence a new cache,
// and the old one goes once the new worker takes over.
'use strict';
const cacheName = 'succubus-cafe-__VERSION__';
const shell = __SHELL__;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(shell))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((name) => name.startsWith('succubus-cafe-') && name !== cacheName)
           .map((name) => caches.delete(name)))).then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName).then(async (cache) => {
    const cached = await cache.match(request, { ignoreSearch: true });
    if (cached) return cached;
    const response = await fetch(request);
    if (response.ok) cache.put(request, response.clone());
    return response;
  }));
});

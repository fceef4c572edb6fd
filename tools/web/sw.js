// The service worker: the whole game is cached when it is installed, so that after a first visit the
// game starts with no network. A language's narrations are cached when first fetched. tools/web/site.py
// fills in the version (which changes with every file) and the list of files.
const VERSION = '__VERSION__';
const CORE = __CORE__;
const CACHE = 'moonpuffs-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(CORE)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('moonpuffs-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page is the same whatever its query says (?scene=..., ?lang=...).
  const scope = new URL(self.registration.scope);
  const page = url.pathname === scope.pathname || url.pathname === scope.pathname + 'index.html';
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const hit = await cache.match(page ? './' : event.request, {ignoreSearch: page});
    if (hit) return hit;
    const response = await fetch(event.request);
    if (response.ok && url.pathname.includes('/packs/')) cache.put(event.request, response.clone());
    return response;
  }));
});

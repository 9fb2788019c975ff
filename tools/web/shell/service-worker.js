// Keeps the whole game for offline play (the package script puts WENDELKIN_VERSION and WENDELKIN_FILES above
// this). Everything is served from the cache first; the network fills in what the cache does not hold.
const CACHE = "wendelkin-" + WENDELKIN_VERSION;

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(WENDELKIN_FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.startsWith("wendelkin-") && n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET") return;
  // The page's address may carry a query (a command line for scripted runs): the page itself is one file.
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(event.request, { ignoreSearch: event.request.mode === "navigate" }).then(function (hit) {
      return hit || fetch(event.request);
    });
  }));
});

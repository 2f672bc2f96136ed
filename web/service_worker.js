// The page's files, kept from the first visit, so that the page opens,
// talks and stores its logs offline. The build writes the list of files and
// names the cache after their content (cmake/tools/page_worker.py): a new build
// is a new worker, which takes the new files at once and drops the old.
const CACHE = "trelomat-@VERSION@";
const FILES = ["@FILES@"];

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(CACHE);
      // Checked with the server past the browser's own cache, which may hold
      // the last build's files as fresh: a file the browser holds as the
      // server has it (the page's own, just loaded) is not sent again.
      await cache.addAll(FILES.map((file) => new Request(file, { cache: "no-cache" })));
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith("trelomat-") && name !== CACHE) await caches.delete(name);
      }
      await self.clients.claim();
    })(),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  event.respondWith(
    (async () => {
      const cache = await caches.open(CACHE);
      // The page is kept as ./, which index.html is too.
      const page = request.mode === "navigate" || new URL(request.url).pathname.endsWith("/index.html");
      const kept = (await cache.match(request, { ignoreSearch: true })) ?? (page ? await cache.match("./") : undefined);
      return kept ?? fetch(request);
    })(),
  );
});

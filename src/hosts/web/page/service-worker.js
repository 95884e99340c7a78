// Keeps a copy of the site, so that the game also starts without a connection, and then shows that it lacks one.
// While there is a connection every file still comes from the server, which keeps a new program from meeting old
// scripts or assets, and the copy follows it. The server is asked even where the browser would take its own copy for
// fresh, as it does for hours with one that only says when the file last changed.
const CACHE = 'halcyra';
// The build fills this in.
const SITE_FILES = [@SITE_FILES@];

self.addEventListener('install', (event) => {
  const requests = SITE_FILES.map((file) => new Request(file, {cache: 'no-cache'}));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)));
});

self.addEventListener('fetch', (event) => {
  const {request} = event;
  if (request.method === 'GET' && new URL(request.url).origin === location.origin) {
    event.respondWith(fromServerOrCopy(event));
  }
});

// A file is written again only when it has changed: the main pack alone is several megabytes.
function isSameFile(response, copy) {
  const stamp = (answer) => answer?.headers.get('ETag') ?? answer?.headers.get('Last-Modified') ?? null;
  return stamp(copy) !== null && stamp(copy) === stamp(response);
}

async function fromServerOrCopy(event) {
  const {request} = event;
  const cache = await caches.open(CACHE);
  try {
    const response = await fetch(request, {cache: 'no-cache'});
    const copy = response.ok && response.clone();
    // If the whole body does not arrive, nothing is written.
    const keep = async () => copy && !isSameFile(copy, await cache.match(request)) && cache.put(request, copy);
    event.waitUntil(keep().catch(() => {}));
    return response;
  } catch (error) {
    const copy = await cache.match(request);
    if (!copy) throw error;
    return copy;
  }
}

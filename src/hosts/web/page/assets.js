// The game's files arrive in two gzipped tar archives: the start-up scene's, and all the rest.

const BLOCK_BYTES = 512;
const NAME_FIELD = [0, 100];
const SIZE_FIELD = [124, 136];
// A dead connection or a captive portal may keep a download waiting for ever, without an error.
const STALL_MS = 20_000;

export class DamagedDownload extends Error {}

// The file as a response whose body is still arriving. Reading it fails if no byte has come for STALL_MS, or if fewer
// bytes come than the server announced. `onShare` hears what part of the file has arrived, or null if the server does
// not tell its size.
export async function download(url, onShare = () => {}) {
  const stall = new AbortController();
  // It finds the download still going when it lands: the end of the body and every failure clear it.
  let timer = 0;
  const restartTimer = () => {
    clearTimeout(timer);
    timer = setTimeout(() => stall.abort(new Error(`${url}: nothing has arrived for ${STALL_MS / 1000} s`)), STALL_MS);
  };
  restartTimer();
  try {
    // Asking the server each time keeps a new program from meeting old assets.
    const response = await fetch(url, {cache: 'no-cache', signal: stall.signal});
    if (!response.ok) throw new Error(`${url}: status ${response.status}`);
    // A body that the server has compressed on the way arrives larger than it announced.
    const size = response.headers.has('Content-Encoding') ? 0 : Number(response.headers.get('Content-Length'));
    let received = 0;
    onShare(size ? 0 : null);
    const counter = new TransformStream({
      transform(chunk, stream) {
        restartTimer();
        received += chunk.length;
        if (size) onShare(Math.min(received / size, 1));
        stream.enqueue(chunk);
      },
      flush() {
        clearTimeout(timer);
        if (size && received !== size) throw new DamagedDownload(`${url}: ${received} of ${size} bytes have arrived`);
      },
    });
    return new Response(response.body.pipeThrough(counter));
  } catch (error) {
    clearTimeout(timer);
    throw error;
  }
}

function* untar(archive) {
  const decoder = new TextDecoder();
  for (let header = 0; archive[header];) {
    const field = ([start, end]) => decoder.decode(archive.subarray(header + start, header + end)).split('\0')[0];
    const start = header + BLOCK_BYTES;
    const size = parseInt(field(SIZE_FIELD), 8);
    yield [field(NAME_FIELD), archive.subarray(start, start + size)];
    header = start + Math.ceil(size / BLOCK_BYTES) * BLOCK_BYTES;
  }
}

export class Assets {
  hasArrived = false;
  // What part of the main pack's bytes has arrived, or null if that is unknown.
  arrivedShare = 0;
  #files = new Map();

  loadStartUp() {
    return this.#load('start-up.pack');
  }

  async loadRest() {
    await this.#load('main.pack', (share) => (this.arrivedShare = share));
    this.hasArrived = true;
  }

  // Undefined if there is no such file.
  read(path) {
    return this.#files.get(path);
  }

  async #load(url, onShare) {
    const packed = await (await download(url, onShare)).blob();
    let archive;
    try {
      archive = new Uint8Array(await new Response(packed.stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer());
    } catch (error) {
      throw new DamagedDownload(`${url}: ${error.message}`);
    }
    for (const [path, bytes] of untar(archive)) this.#files.set(path, bytes);
  }
}

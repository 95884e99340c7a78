// The game's files arrive in two gzipped tar archives: the start-up scene's, and all the rest.

const BLOCK_BYTES = 512;
const NAME_FIELD = [0, 100];
const SIZE_FIELD = [124, 136];

export async function download(url) {
  // Asking the server each time keeps a new program from meeting old assets.
  const response = await fetch(url, {cache: 'no-cache'});
  if (!response.ok) throw new Error(`${url}: status ${response.status}`);
  return response;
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
  #files = new Map();

  loadStartUp() {
    return this.#load('start-up.pack');
  }

  async loadRest() {
    await this.#load('main.pack');
    this.hasArrived = true;
  }

  // Undefined if there is no such file.
  read(path) {
    return this.#files.get(path);
  }

  async #load(url) {
    const unzipped = (await download(url)).body.pipeThrough(new DecompressionStream('gzip'));
    const archive = new Uint8Array(await new Response(unzipped).arrayBuffer());
    for (const [path, bytes] of untar(archive)) this.#files.set(path, bytes);
  }
}

// Plays a real host by the names of its objects, although the host offers nothing but its picture and its input.
// The scripted player rehearses each step first: it tells where the object is and how the screen should then look.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';

export const SCREEN = {width: 540, height: 1170};

// Generous, for a busy machine that draws in software.
const PATIENCE_MS = 120_000;
const WHOLE_SCREEN = `${SCREEN.width}x${SCREEN.height}+0+0`;
const TARGET_SIDE = 60;
// Mean differences between two blurred pictures, out of 255. Things that bob and pulse stay below them.
const SAME_SCREEN = 6;
const SAME_TARGET = 24;

// Waits until `probe` gives something truthy, and returns that.
export async function eventually(what, probe) {
  for (const deadline = Date.now() + PATIENCE_MS; Date.now() < deadline; await sleep(100)) {
    const result = await probe();
    if (result) return result;
  }
  assert.fail(`gave up waiting until ${what}`);
}

// The red, green and blue of an area of a PNG picture, shrunk to `size`.
export function shrink(png, area = WHOLE_SCREEN, size = '9x18') {
  return execFileSync('convert', ['png:-', '-crop', area, '-scale', `${size}!`, '-depth', '8', 'rgb:-'], {input: png});
}

function difference(a, b, area, size) {
  const other = shrink(b, area, size);
  return shrink(a, area, size).reduce((sum, value, i) => sum + Math.abs(value - other[i]), 0) / other.length;
}

function areaAround({x, y}) {
  return `${TARGET_SIDE}x${TARGET_SIDE}+${x - TARGET_SIDE / 2}+${y - TARGET_SIDE / 2}`;
}

export class Hand {
  #device;
  #folder;
  #script = ['consent ask'];
  #shotCount = 0;

  // `device` has screenshot(), press({x, y}) and release(). Its screenshots are kept in `folder`.
  constructor(device, folder) {
    this.#device = device;
    this.#folder = folder;
    mkdirSync(folder, {recursive: true});
  }

  // Tells the rehearsal what has happened to the device in some other way.
  rehearse(...lines) {
    this.#script.push(...lines);
  }

  // Waits until the device shows the object, on the same screen as in the rehearsal, and answers where it is.
  async see(path) {
    const expectedFile = join(this.#folder, 'expected.png');
    this.rehearse(`within 30 touchable ${path}`, 'wait 2');
    const input = [...this.#script, `locate ${path}`, `shot ${expectedFile}`].join('\n');
    const lines = execFileSync(process.env.HALCYRA_DRIVE, ['--size', `${SCREEN.width}x${SCREEN.height}`, '-'], {input});
    const [x, y] = /place \S+ (\d+) (\d+)/.exec(lines).slice(1).map(Number);

    const expected = readFileSync(expectedFile);
    const name = `${++this.#shotCount}-${path.replaceAll('/', '-')}`;
    const looksRight = async () => {
      const seen = await this.screenshot(name);
      return difference(seen, expected) < SAME_SCREEN &&
          difference(seen, expected, areaAround({x, y}), '3x3') < SAME_TARGET;
    };
    // Twice running, since a fade looks nearly right while it still blocks touches.
    await eventually(`${name}.png looks like ${expectedFile}`, async () => (await looksRight()) && looksRight());
    return {x, y};
  }

  async tap(...paths) {
    for (const path of paths) await this.hold(path, () => {});
  }

  // Keeps a finger on the object for as long as `action` takes. The rehearsal only taps.
  async hold(path, action) {
    await this.#device.press(await this.see(path));
    await action();
    await this.#device.release();
    this.rehearse(`tap ${path}`);
  }

  async screenshot(name) {
    const png = await this.#device.screenshot();
    writeFileSync(join(this.#folder, `${name}.png`), png);
    return png;
  }
}

// Runs the real program in a real window. It needs an X display of its own, and HALCYRA and HALCYRA_DRIVE set to the
// two programs. Screenshots are left in desktop-shots/.
import assert from 'node:assert/strict';
import {execFileSync, spawn, spawnSync} from 'node:child_process';
import {once} from 'node:events';
import {cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import test from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';

import {eventually, Hand, SCREEN, shrink} from '../../support/hand.mjs';

const PROGRAM = process.env.HALCYRA;
const FONTS = join(dirname(PROGRAM), 'assets/fonts');
const ASSETS = fileURLToPath(new URL('../../../assets', import.meta.url));
const BYTES_PER_SAMPLE = 4;

function newFolder(t) {
  const folder = mkdtempSync(join(tmpdir(), 'halcyra-'));
  t.after(() => rmSync(folder, {recursive: true, force: true}));
  return folder;
}

function xdotool(...words) {
  return execFileSync('xdotool', words.map(String), {encoding: 'utf8', timeout: 60_000}).trim();
}

function asDevice(window) {
  return {
    screenshot: () => execFileSync('import', ['-silent', '-window', window, 'png:-'], {maxBuffer: Infinity}),
    press: ({x, y}) => xdotool('mousemove', '--window', window, x, y, 'mousedown', 1),
    release: () => xdotool('mouseup', 1),
  };
}

// Each call of the result waits a moment, and gives the peak of what the sound driver has written since the last one.
function listenTo(file) {
  let position = 0;
  return async () => {
    await sleep(500);
    const bytes = readFileSync(file);
    let peak = 0;
    for (; position + BYTES_PER_SAMPLE <= bytes.length; position += BYTES_PER_SAMPLE) {
      peak = Math.max(peak, Math.abs(bytes.readFloatLE(position)));
    }
    return peak;
  };
}

test('the mouse and Space play the game in its window, with sound', async (t) => {
  const folder = newFolder(t);
  const sound = join(folder, 'sound.raw');
  const cameraPicture = join(folder, 'green-over-red.png');
  execFileSync('convert', ['-size', '400x150', 'xc:lime', 'xc:red', '-append', cameraPicture]);
  const size = `${SCREEN.width}x${SCREEN.height}`;
  const game = spawn(PROGRAM, ['--size', size, '--network', 'on', '--camera', cameraPicture], {
    cwd: '/',
    env: {...process.env, XDG_DATA_HOME: folder, SDL_AUDIODRIVER: 'disk', SDL_DISKAUDIOFILE: sound},
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  t.after(() => game.kill('SIGKILL'));
  let complaints = '';
  game.stderr.on('data', (text) => (complaints += text));

  const window = xdotool('search', '--sync', '--onlyvisible', '--name', '^Halcyra$');
  const hand = new Hand(asDevice(window), 'desktop-shots');
  const listen = listenTo(sound);
  const isLoud = async () => (await listen()) > 0.05;
  const isSilent = async () => (await listen()) === 0;

  await hand.tap('ConsentForm/btnRefuse');
  await hand.see('UiMainLobby/btnShopGun');
  await eventually('the music plays', isLoud);
  // There is no window manager to minimise it.
  xdotool('windowunmap', window);
  await eventually('the background silences it', isSilent);
  xdotool('windowmap', '--sync', window);
  await eventually('the music is back', isLoud);

  await hand.tap('UiMainLobby/btnShopGun', 'ShopGun/Item_0/USE', 'UiGameplayGun/SINGLE');
  await eventually('the music has faded', isSilent);
  await hand.tap('UiGameplayGun/mobileInput');
  await eventually('a click fires the gun', isLoud);

  await hand.tap('UiGameplayGun/SHAKE');
  await eventually('all is quiet', isSilent);
  xdotool('windowfocus', '--sync', window, 'keydown', 'space', 'sleep', 1, 'keyup', 'space');
  await eventually('Space fires the gun', isLoud);

  await hand.tap('UiGameplayGun/btnLiveCam');
  await eventually('the camera picture stands upright behind play', async () => {
    const [topRed, topGreen, , bottomRed, bottomGreen] = shrink(await hand.screenshot('camera'), undefined, '1x2');
    return topGreen > topRed + 60 && bottomRed > bottomGreen + 60;
  });

  game.kill('SIGTERM');
  assert.deepEqual(await once(game, 'close'), [0, null]);
  assert.doesNotMatch(complaints, /halcyra:/);
  assert.equal(JSON.parse(readFileSync(join(folder, 'halcyra/preferences.json'))).TutorialGUN, 1);
});

// Runs a copy of the program with an assets folder of its own, which it reads alone.
function runCopy(t, {options = ['--frames', '120'], env = {}, assets = {}, hasFont = true, folder = newFolder(t)}) {
  const program = join(folder, 'halcyra');
  cpSync(PROGRAM, program);
  cpSync(ASSETS, join(folder, 'assets'), {recursive: true});
  if (hasFont) cpSync(FONTS, join(folder, 'assets/fonts'), {recursive: true});
  for (const [path, content] of Object.entries(assets)) {
    const file = join(folder, 'assets', path);
    mkdirSync(dirname(file), {recursive: true});
    if (content === null) rmSync(file);
    else writeFileSync(file, content);
  }
  return spawnSync(program, ['--data', join(folder, 'data'), ...options], {
    env: {...process.env, SDL_AUDIODRIVER: 'dummy', ...env},
    encoding: 'utf8',
    timeout: 120_000,
  });
}

const REFUSALS = {
  'an unknown option': [2, /--colour/, {options: ['--colour']}],
  'a size that is none': [2, /--size.*540by960/, {options: ['--size', '540by960']}],
  'a size of nothing': [2, /--size/, {options: ['--size', '0x0']}],
  'an unknown network mode': [2, /--network.*maybe/, {options: ['--network', 'maybe']}],
  'no frames': [2, /--frames/, {options: ['--frames', '0']}],
  'a missing camera picture': [1, /nowhere\.png/, {options: ['--camera', 'nowhere.png']}],
  'no display': [1, /display/, {env: {DISPLAY: undefined, WAYLAND_DISPLAY: undefined}}],
  'a missing font': [1, /fonts\/display\.otf/, {hasFont: false}],
  'a malformed picture': [1, /sprites\/logo\.png/, {assets: {'sprites/logo.png': 'no picture'}}],
  'a malformed catalogue': [1, /data\/guns\.json/, {assets: {'data/guns.json': '{'}}],
  'a malformed sound': [1, /sounds\/click\.ogg/, {assets: {'sounds/click.ogg': 'no sound'}}],
  'a missing sound': [1, /sounds\/click\.ogg: the asset is missing/, {assets: {'sounds/click.ogg': null}}],
};
for (const [cause, [status, naming, conditions]] of Object.entries(REFUSALS)) {
  test(`${cause} is named in one line`, (t) => {
    const run = runCopy(t, conditions);
    assert.match(run.stderr, /^halcyra: .*\n$/);
    assert.match(run.stderr, naming);
    assert.equal(run.status, status);
  });
}

test('a second window on the same data folder says that the game is running, and ends', async (t) => {
  const folder = newFolder(t);
  const first = spawn(PROGRAM, ['--data', join(folder, 'data')], {env: {...process.env, SDL_AUDIODRIVER: 'dummy'}});
  t.after(() => first.kill('SIGKILL'));
  xdotool('search', '--sync', '--onlyvisible', '--name', '^Halcyra$');
  const run = spawnSync(PROGRAM, ['--data', join(folder, 'data')], {encoding: 'utf8', timeout: 10_000});
  assert.match(run.stderr, /^halcyra: the game is already running with this data folder, .*\n$/);
  assert.equal(run.status, 1);
  first.kill('SIGTERM');
  assert.deepEqual(await once(first, 'close'), [0, null]);
});

test('without a sound device it plays on, and quits after the frames asked for', (t) => {
  const run = runCopy(t, {env: {SDL_AUDIODRIVER: 'alsa', AUDIODEV: 'nowhere'}});
  assert.doesNotMatch(run.stderr, /halcyra:|ALSA/);
  assert.equal(run.status, 0);
});

test('--help and --version need no display', (t) => {
  for (const [option, answer] of [['--help', /--network auto\|on\|off/], ['--version', /^Halcyra \d+\.\d+\.\d+\n$/]]) {
    const run = runCopy(t, {options: [option], env: {DISPLAY: undefined}});
    assert.match(run.stdout, answer);
    assert.equal(run.status, 0);
  }
});

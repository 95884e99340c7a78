// Downloads the game, starts it, and runs it for as long as the page is open.
/* global showFailure, DOWNLOAD_FAILED */
import {download} from './assets.js';
import {connectControls} from './controls.js';
import {Devices} from './devices.js';
import loadProgram from './halcyra.js';
import {Speaker} from './speaker.js';

const NO_WEBGL = 'Halcyra needs WebGL 2, which this browser lacks or has switched off.';
const BROWSER_TOO_OLD = 'This browser is too old to run Halcyra.';
const CONTEXT_LOST = 'The browser has taken the graphics away from the game.';
const GAME_FAILED = 'The game has stopped because of an error.';

const canvas = document.getElementById('game');
const devices = new Devices();
// Aborted by the first failure, after which nothing runs any more.
const run = new AbortController();

function fail(reason, error) {
  if (run.signal.aborted) return;
  console.error(reason, error ?? '');
  showFailure(reason);
  run.abort();
}

function orFail(reason, promise) {
  return promise.catch((error) => {
    fail(reason, error);
    throw error;
  });
}

async function fetchProgram() {
  const wasmBinary = await orFail(DOWNLOAD_FAILED, download('halcyra.wasm').then((response) => response.arrayBuffer()));
  return orFail(BROWSER_TOO_OLD, loadProgram({wasmBinary}));
}

function fitScreen(game) {
  const toPixels = (length) => Math.round(parseFloat(length) * devicePixelRatio);
  const area = getComputedStyle(document.getElementById('safe-area'));
  canvas.width = Math.max(1, toPixels(area.width));
  canvas.height = Math.max(1, toPixels(area.height));
  const insets = [area.paddingLeft, area.paddingBottom, area.paddingRight, area.paddingTop].map(toPixels);
  game.resize(canvas.width, canvas.height, ...insets);
}

function followVisibility(game, speaker) {
  const setInBackground = (inBackground) => {
    devices.camera.setInBackground(inBackground);
    if (inBackground) speaker.stop();
    else speaker.start();
    game.setInBackground(inBackground);
  };
  const {signal} = run;
  document.addEventListener('visibilitychange', () => setInBackground(document.hidden), {signal});
  signal.addEventListener('abort', () => setInBackground(true));
  for (const gesture of ['pointerup', 'keydown']) addEventListener(gesture, () => speaker.start(), {signal});
}

function runFrames(game, speaker) {
  let hasResized = true;
  // The content box also changes when only the safe area does.
  new ResizeObserver(() => (hasResized = true)).observe(document.getElementById('safe-area'));
  addEventListener('resize', () => (hasResized = true));

  const cover = document.getElementById('cover');
  requestAnimationFrame(function onRefresh(milliseconds) {
    if (run.signal.aborted) return;
    requestAnimationFrame(onRefresh);
    // Sizing a canvas clears it, so that waits until just before a frame is drawn.
    if (hasResized) fitScreen(game);
    hasResized = false;
    if (game.refresh(milliseconds / 1000)) cover.hidden = true;
    speaker.feed();
  });
}

async function start() {
  if (!window.DecompressionStream) return fail(BROWSER_TOO_OLD);
  const [program] = await Promise.all([fetchProgram(), orFail(DOWNLOAD_FAILED, devices.assets.loadStartUp())]);
  if (!program.openGraphics()) return fail(NO_WEBGL);
  devices.assets.loadRest().catch((error) => fail(DOWNLOAD_FAILED, error));

  const game = new program.Game(devices);
  const speaker = new Speaker((frames) => game.renderMix(frames));
  connectControls(canvas, game, program.TouchPhase);
  followVisibility(game, speaker);
  runFrames(game, speaker);
}

canvas.addEventListener('webglcontextlost', () => fail(CONTEXT_LOST));
addEventListener('error', (event) => fail(GAME_FAILED, event.error));
start().catch((error) => fail(GAME_FAILED, error));

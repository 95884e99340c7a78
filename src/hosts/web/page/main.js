// Downloads the game, starts it, and runs it for as long as the page is open.
/* global showFailure, scriptsStarted, DOWNLOAD_FAILED, DOWNLOAD_DAMAGED, BROWSER_TOO_OLD */
import {DamagedDownload, download} from './assets.js';
import {connectControls} from './controls.js';
import {Devices} from './devices.js';
import loadProgram from './halcyra.js';
import {Speaker} from './speaker.js';

scriptsStarted();

const NO_WEBGL = 'Halcyra needs WebGL 2, which this browser lacks or has switched off.';
const CONTEXT_LOST = 'The browser has taken the graphics away from the game.';
const GAME_FAILED = 'The game has stopped because of an error.';
const OTHER_TAB = 'Halcyra is open in another tab. It starts here once that tab is closed.';

// The smallest program that uses the newest thing that ours needs, exceptions: `try end` in an empty function.
const EXCEPTIONS_PROBE = new Uint8Array([
  0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,  // the magic number and the version
  0x01, 0x04, 0x01, 0x60, 0x00, 0x00,  // one type, a function of nothing to nothing
  0x03, 0x02, 0x01, 0x00,  // one function of that type
  0x0a, 0x07, 0x01, 0x05, 0x00, 0x06, 0x40, 0x0b, 0x0b,  // its body: no locals, try, end, end
]);
// Phones draw at up to three or four pixels a point, which is far more than the canvas's 1080 units across need.
const DESIGN_WIDTH = 1080;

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

// `reason` may also be a function that picks it by the error.
function orFail(reason, promise) {
  return promise.catch((error) => {
    fail(typeof reason === 'function' ? reason(error) : reason, error);
    throw error;
  });
}

function downloadFailure(error) {
  return error instanceof DamagedDownload ? DOWNLOAD_DAMAGED : DOWNLOAD_FAILED;
}

function lacksFeatures() {
  return !window.DecompressionStream || !window.WebAssembly?.validate(EXCEPTIONS_PROBE);
}

async function fetchProgram() {
  const wasmBinary = await orFail(downloadFailure, download('halcyra.wasm').then((response) => response.arrayBuffer()));
  // This browser has what the program needs, so one that is not valid has been spoilt on its way.
  const whyNot = () => (WebAssembly.validate(wasmBinary) ? GAME_FAILED : DOWNLOAD_DAMAGED);
  return orFail(whyNot, loadProgram({wasmBinary}));
}

function fitScreen(game) {
  const area = getComputedStyle(document.getElementById('safe-area'));
  const scale = Math.min(devicePixelRatio, Math.max(1, DESIGN_WIDTH / parseFloat(area.width)));
  const toPixels = (length) => Math.round(parseFloat(length) * scale);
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

// From then on the game starts without a connection too. The worker is taken on only once everything has arrived, so
// that its copies come from the browser's cache instead of over the network a second time.
function keepCopy() {
  navigator.serviceWorker?.register('service-worker.js').catch((error) => console.warn(error));
}

async function start() {
  if (lacksFeatures()) return fail(BROWSER_TOO_OLD);
  const [program] = await Promise.all([fetchProgram(), orFail(downloadFailure, devices.assets.loadStartUp())]);
  if (!program.openGraphics()) return fail(NO_WEBGL);
  devices.assets.loadRest().then(keepCopy, (error) => fail(downloadFailure(error), error));

  const game = new program.Game(devices);
  const speaker = new Speaker((frames) => game.renderMix(frames));
  connectControls(canvas, game, program.TouchPhase);
  followVisibility(game, speaker);
  runFrames(game, speaker);
}

// Every tab of the site plays the same saved game, and each would save its own whole state over the others'. The lock
// is let go only when the page goes.
function waitForTheOtherTabs() {
  if (!navigator.locks) return Promise.resolve();
  return new Promise((resolve) => {
    const keep = () => {
      resolve();
      return new Promise(() => {});
    };
    navigator.locks.request('halcyra', {ifAvailable: true}, (lock) => {
      if (lock) return keep();
      const note = Object.assign(document.createElement('p'), {textContent: OTHER_TAB});
      note.setAttribute('role', 'status');
      document.getElementById('cover').append(note);
      navigator.locks.request('halcyra', () => {
        note.remove();
        return keep();
      });
      return undefined;
    });
  });
}

canvas.addEventListener('webglcontextlost', () => fail(CONTEXT_LOST));
addEventListener('error', (event) => fail(GAME_FAILED, event.error));
waitForTheOtherTabs().then(start).catch((error) => fail(GAME_FAILED, error));

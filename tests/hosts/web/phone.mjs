// The built site in headless Chromium, dressed as a phone. The page is the one that ships: what it does to the phone is
// watched from outside, at the browser's own APIs.
import assert from 'node:assert/strict';
import {once} from 'node:events';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname, join} from 'node:path';
import {chromium} from 'playwright-core';

import {eventually, Hand, SCREEN} from '../../support/hand.mjs';

export const SITE = 'build/web/site';
const SHOTS = 'build/web/shots';
const PIXEL_RATIO = 1.5;
const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.webmanifest': 'text/plain'};

// Runs in the page, before its own scripts.
function watchDevices() {
  const watched = (window.watched = {vibrations: [], torch: [], cameraRequests: 0, tracks: [], meter: null, peak: 0});
  const spy = (owner, method, note) => {
    const original = owner[method];
    owner[method] = function(...args) {
      const result = original.apply(this, args);
      note.call(this, args[0], result);
      return result;
    };
  };
  spy(Navigator.prototype, 'vibrate', (milliseconds) => milliseconds && watched.vibrations.push(milliseconds));
  spy(MediaStreamTrack.prototype, 'applyConstraints', ({advanced}) => watched.torch.push(advanced[0].torch));
  spy(MediaDevices.prototype, 'getUserMedia', (wish, request) => {
    ++watched.cameraRequests;
    request.then((stream) => watched.tracks.push(...stream.getTracks()), () => {});
  });
  const heard = new Float32Array(32768);
  spy(AudioNode.prototype, 'connect', function(target) {
    if (target !== this.context.destination) return;
    this.connect((watched.meter ??= new AnalyserNode(this.context, {fftSize: heard.length})));
  });
  watched.listen = () => {
    watched.meter?.getFloatTimeDomainData(heard);
    watched.peak = heard.reduce((most, sample) => Math.max(most, Math.abs(sample)), watched.peak);
  };
  setInterval(watched.listen, 200);
}

// `stall` sends only the first `share` of a `file`, and then nothing more, as a dead connection does. A file that
// `changes` names is sent as its function makes it. With `lastModified`, every file says that it was last changed then,
// as a plain file server does.
async function serveSite(t, {stall, changes, lastModified}) {
  const server = createServer((request, response) => {
    const file = join(SITE, request.url === '/' ? 'index.html' : request.url);
    const headers = {'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream'};
    if (lastModified) headers['Last-Modified'] = lastModified;
    readFile(file).then((original) => {
      const bytes = changes.get(request.url.slice(1))?.(original) ?? original;
      response.writeHead(200, {...headers, 'Content-Length': bytes.length});
      if (request.url !== `/${stall?.file}`) return response.end(bytes);
      response.write(bytes.subarray(0, Math.round(stall.share * bytes.length)));
    }, () => response.writeHead(404).end());
  }).listen(0, '127.0.0.1');
  t.after(() => {
    server.closeAllConnections();
    server.close();
  });
  await once(server, 'listening');
  return `http://127.0.0.1:${server.address().port}/`;
}

export class Phone {
  consoleErrors = [];
  // What the server changes in its files, by name, from now on.
  changes = new Map();

  // Everything ends with the test `t`. The site is not opened yet. A phone with a `pixelRatio` of its own is as many
  // points wide as the screen is pixels, and its screenshots are taken at one pixel a point. Only one that `keepsCopy`
  // takes the site's service worker on.
  static async pickUp(t, name, {allowsCamera = true, pixelRatio, keepsCopy = false, stall, lastModified} = {}) {
    const phone = new Phone();
    phone.url = await serveSite(t, {stall, changes: phone.changes, lastModified});
    const browser = await chromium.launch({
      executablePath: '/usr/bin/chromium',
      args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-fake-device-for-media-stream',
             `--use-fake-ui-for-media-stream${allowsCamera ? '' : '=deny'}`],
    });
    t.after(() => browser.close());
    phone.pointsPerPixel = pixelRatio ? 1 : 1 / PIXEL_RATIO;
    // A context of its own, which more tabs can join.
    const context = await browser.newContext({
      viewport: {width: SCREEN.width * phone.pointsPerPixel, height: SCREEN.height * phone.pointsPerPixel},
      deviceScaleFactor: pixelRatio ?? PIXEL_RATIO,
      isMobile: true,
      hasTouch: true,
      // The worker would answer requests that the tests mean to stop on their way.
      serviceWorkers: keepsCopy ? 'allow' : 'block',
    });
    phone.page = await context.newPage();
    phone.page.setDefaultTimeout(120_000);
    phone.page.on('console', (message) => message.type() === 'error' && phone.consoleErrors.push(message.text()));
    phone.page.on('pageerror', (error) => phone.consoleErrors.push(String(error)));
    await phone.page.addInitScript(watchDevices);

    phone.devTools = await phone.page.context().newCDPSession(phone.page);
    await phone.devTools.send('Emulation.setSensorOverrideEnabled', {enabled: true, type: 'accelerometer'});
    await phone.accelerate(0);
    phone.shots = join(SHOTS, name);
    phone.hand = new Hand(phone, phone.shots);
    return phone;
  }

  open() {
    return this.page.goto(this.url);
  }

  screenshot() {
    return this.page.screenshot({scale: this.pointsPerPixel === 1 ? 'css' : 'device'});
  }

  // Takes every finger that is down.
  press(...pixels) {
    const touchPoints = pixels.map(({x, y}, id) => ({x: x * this.pointsPerPixel, y: y * this.pointsPerPixel, id}));
    return this.devTools.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints});
  }

  release() {
    return this.devTools.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  }

  // Sideways, in m/s², while the phone stands upright.
  accelerate(x) {
    const reading = {xyz: {x, y: 9.8, z: 0}};
    return this.devTools.send('Emulation.setSensorOverrideReadings', {type: 'accelerometer', reading});
  }

  // A headless browser's pages are never hidden, so the page is only told that it is.
  setHidden(isHidden) {
    return this.page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', {value, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, isHidden);
  }

  // `peak` is that of the sound since the last call.
  watched() {
    return this.page.evaluate(() => {
      window.watched.listen();
      const {vibrations, torch, cameraRequests, tracks, peak} = window.watched;
      window.watched.peak = 0;
      const holdsCamera = tracks.some((track) => track.readyState === 'live');
      return {vibrations, torch, cameraRequests, peak, holdsCamera};
    });
  }

  until(what, holds) {
    return eventually(what, async () => holds(await this.watched()));
  }

  assertNoConsoleError() {
    assert.deepEqual(this.consoleErrors, []);
  }
}

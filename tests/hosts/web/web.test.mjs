// Plays the built site as a phone's browser would. scripts/test-web runs it; screenshots go to build/web/shots/.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {readdirSync, readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import test from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';
import {gzipSync} from 'node:zlib';

import {eventually, SCREEN, shrink} from '../../support/hand.mjs';
import {Phone, SITE} from './phone.mjs';

const MEGABYTE = 1e6;
const AUDIBLE = 0.05;
const SHOT_VIBRATION_MS = 75;
const MAGAZINE = 30;
const TRIGGER = 'UiGameplayGun/mobileInput';
const SABER = 'UiGameplaySaber/mobileInput';
const DOWNLOAD_FAILED = /could not be downloaded/;
const DESIGN_WIDTH = 1080;

// Without consent there are no ads, whose timing the rehearsal could not foresee.
async function enter(phone, shopButton, shop) {
  await phone.open();
  await phone.hand.tap('ConsentForm/btnRefuse', `UiMainLobby/${shopButton}`, `${shop}/Item_0/USE`);
}

async function shotCount(phone) {
  return (await phone.watched()).vibrations.length;
}

async function fireOnce(phone, press = () => phone.hand.tap(TRIGGER)) {
  const before = await shotCount(phone);
  await press();
  await phone.until('the gun has fired', ({vibrations}) => vibrations.length > before);
}

test('the download is small', (t) => {
  const read = (file) => readFileSync(join(SITE, file));
  const gzipped = (files) => files.reduce((sum, file) => sum + gzipSync(read(file)).length, 0);
  const files = readdirSync(SITE);
  for (const [what, bytes, limit] of [
    ['the program', read('halcyra.wasm').length, 2],
    ['before the loading bar, gzipped', gzipped(files.filter((file) => file !== 'main.pack')), 1.5],
    ['in all, gzipped', gzipped(files), 12],
  ]) {
    t.diagnostic(`${what}: ${(bytes / MEGABYTE).toFixed(2)} MB`);
    assert.ok(bytes <= limit * MEGABYTE, `${what}: ${bytes} bytes are over ${limit} MB`);
  }
});

test('from the consent form to the lobby, and a setting survives a reload', async (t) => {
  const phone = await Phone.pickUp(t, 'start');
  const {page, hand} = phone;
  // The game must start, and show its form and its first ad, while most of its files are still on their way.
  const mainPack = new Promise((resolve) => page.route('**/main.pack', resolve, {times: 1}));
  await phone.open();
  await hand.tap('ConsentForm/btnAccept', 'TestAd/btnClose');
  await hand.screenshot('loading');
  await (await mainPack).continue();
  await hand.see('UiMainLobby/btnSetting');
  await phone.until('the music plays', ({peak}) => peak > AUDIBLE);

  await hand.tap('UiMainLobby/btnSetting', 'uISetting/btnMusic');
  await phone.until('the music is off', ({peak}) => peak === 0);
  await page.reload();
  hand.rehearse('restart');
  await hand.tap('TestAd/btnClose', 'UiMainLobby/btnSetting');
  await hand.see('uISetting/btnMusic');
  await phone.until('the music is still off', ({peak}) => peak === 0);
  await hand.tap('uISetting/btnMusic');
  await phone.until('the music is on again', ({peak}) => peak > AUDIBLE);

  assert.equal((await phone.watched()).cameraRequests, 0);
  phone.assertNoConsoleError();
});

test('the gun uses the vibrator, the speaker, the torch and the camera, and stops while offline', async (t) => {
  const phone = await Phone.pickUp(t, 'gun');
  const {page, hand} = phone;
  await enter(phone, 'btnShopGun', 'ShopGun');
  await hand.tap('UiGameplayGun/SINGLE');
  assert.equal((await phone.watched()).cameraRequests, 0);

  await fireOnce(phone);
  await phone.until('the first flash has opened the camera', ({holdsCamera}) => holdsCamera);
  const restingFinger = await hand.see('UiGameplayGun/SINGLE');
  const trigger = await hand.see(TRIGGER);
  await phone.press(restingFinger);
  await fireOnce(phone, () => phone.press(restingFinger, trigger));
  await phone.release();
  await phone.until('the torch has flashed', ({torch}) => torch.includes(true) && torch.at(-1) === false);
  await phone.until('the idle camera is released', ({holdsCamera}) => !holdsCamera);

  await page.context().setOffline(true);
  hand.rehearse('network off');
  await hand.see('PopupNoInternet/Panel');
  await phone.press(trigger);
  await sleep(1000);
  await phone.release();
  assert.equal(await shotCount(phone), 2);
  await page.context().setOffline(false);
  hand.rehearse('network on');
  await fireOnce(phone);

  // The rehearsal has no camera, so after this the two look different.
  const automatic = await hand.see('UiGameplayGun/AUTO');
  await hand.tap('UiGameplayGun/btnLiveCam');
  const showsCamera = async () => {
    const [red, green, blue] = shrink(await hand.screenshot('camera'), undefined, '1x1');
    return green > red + 30 && green > blue + 30;
  };
  await eventually('the fake camera, which sees green, shows behind play', showsCamera);
  await phone.setHidden(true);
  assert.equal((await phone.watched()).holdsCamera, false);
  await phone.setHidden(false);
  await phone.until('the camera is back', ({holdsCamera}) => holdsCamera);
  await eventually('it shows again', showsCamera);

  await phone.press(automatic);
  await phone.release();
  await phone.until('all is quiet', ({peak}) => peak === 0);
  await phone.press(trigger);
  await phone.until('a held finger is heard to fire', ({peak}) => peak > AUDIBLE);
  await hand.screenshot('firing');
  await phone.until('it has emptied the magazine', ({vibrations}) => vibrations.length === MAGAZINE);
  assert.deepEqual(new Set((await phone.watched()).vibrations), new Set([SHOT_VIBRATION_MS]));
  phone.assertNoConsoleError();
});

test('a motion reading swings the saber, and a refused camera is asked for only once', async (t) => {
  const phone = await Phone.pickUp(t, 'saber', {allowsCamera: false});
  await enter(phone, 'btnShopSaber', 'ShopSaber');
  await phone.hand.hold('UiGameplaySaber/mobileInput', async () => {
    await phone.until('the blade wants the torch', ({cameraRequests}) => cameraRequests > 0);
    await sleep(1000);
    assert.deepEqual((await phone.watched()).vibrations, []);
    await phone.accelerate(25);
    await phone.until('the saber swings', ({vibrations}) => vibrations.length > 0);
    await phone.hand.screenshot('swinging');
  });
  assert.equal((await phone.watched()).cameraRequests, 1);
  phone.assertNoConsoleError();
});

// For trying one of the page's modules without the game.
async function blankPage(t) {
  const phone = await Phone.pickUp(t, 'modules');
  await phone.page.goto(`${phone.url}manifest.webmanifest`);
  await phone.press({x: 1, y: 1});
  await phone.release();
  return phone.page;
}

test('the pieces of the mix join without a click', async (t) => {
  const page = await blankPage(t);
  await page.evaluate(async () => {
    const {Speaker} = await import('./speaker.js');
    let sample = 0;
    const tone = (frames) => Float32Array.from({length: 2 * frames}, () => Math.sin(0.05 * Math.floor(sample++ / 2)));
    new Speaker(tone).start();
  });
  // A busy machine may let the queue run dry now and then, but a bad join would spoil every stretch.
  await eventually('a whole stretch of the tone is smooth', () => page.evaluate(() => {
    const heard = new Float32Array(window.watched.meter?.fftSize ?? 0);
    window.watched.meter?.getFloatTimeDomainData(heard);
    const isSmooth = (sample, i) => i < 2 || Math.abs(sample - 2 * heard[i - 1] + heard[i - 2]) < 0.003;
    return heard.some((sample) => sample > 0.99) && heard.every(isSmooth);
  }));
});

test('a request brings any answer, and an error where there is none or it is too large', async (t) => {
  const MOST_BYTES = 2 ** 20;
  const page = await blankPage(t);
  await page.route('**/echo', (route) => route.fulfill({status: 418, body: route.request().postData()}));
  await page.route('**/silence', () => {});
  await page.route('**/large', (route) => route.fulfill({body: 'x'.repeat(MOST_BYTES + 1)}));
  await page.route('**/largest', (route) => route.fulfill({body: 'x'.repeat(MOST_BYTES)}));
  const send = (url, form, timeoutSeconds) => page.evaluate(async (request) => {
    const transfer = new (await import('./http.js')).Transfer(...request);
    while (!transfer.response) await new Promise((resolve) => setTimeout(resolve));
    const {error, status, body} = transfer.response;
    return error || `${status} ${new TextDecoder().decode(body)}`;
  }, [new URL(url, page.url()).href, form, timeoutSeconds, MOST_BYTES]);

  assert.equal(await send('echo', 'a=1&b=2', 60), '418 a=1&b=2');
  assert.equal(await send('large', null, 60), 'the answer is larger than 1 MiB');
  assert.equal((await send('largest', null, 60)).length, '200 '.length + MOST_BYTES);
  assert.equal(await send('silence', null, 0.1), 'the request timed out');
  assert.equal(await send('data:,text', null, 60), 'unsupported protocol');
});

const STORAGE_TROUBLES = {
  blocked: () => Object.defineProperty(window, 'localStorage', {get() { throw new DOMException('blocked'); }}),
  full: () => (Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); }),
};
for (const [trouble, cause] of Object.entries(STORAGE_TROUBLES)) {
  test(`${trouble} storage is reported, and the game plays on`, async (t) => {
    const phone = await Phone.pickUp(t, `storage-${trouble}`);
    await phone.page.addInitScript(cause);
    const noticed = phone.page.getByRole('status').waitFor();
    await enter(phone, 'btnShopGun', 'ShopGun');
    await fireOnce(phone);
    await noticed;
    phone.assertNoConsoleError();
  });
}

const withhold = (file) => (page) => page.route(`**/${file}`, (route) => route.abort());
const spoil = (file, change, contentType = 'application/octet-stream') => (page) => {
  return page.route(`**/${file}`, (route) => {
    route.fulfill({status: 200, contentType, body: change(readFileSync(join(SITE, file)))});
  });
};
const spoilScript = (file, change) => spoil(file, change, 'text/javascript');
const FAILURES = {
  'no script': [DOWNLOAD_FAILED, withhold('speaker.js')],
  'no program': [DOWNLOAD_FAILED, withhold('halcyra.wasm')],
  'no main pack': [DOWNLOAD_FAILED, withhold('main.pack')],
  'a truncated program': [/arrived damaged/, spoil('halcyra.wasm', (bytes) => bytes.subarray(0, bytes.length >> 1))],
  'a garbled program': [/arrived damaged/, spoil('halcyra.wasm', (bytes) => bytes.fill(0xff, bytes.length >> 1))],
  'a truncated main pack': [/arrived damaged/, spoil('main.pack', (bytes) => bytes.subarray(0, 1e6))],
  'a truncated script': [/arrived damaged/, spoilScript('camera.js', (bytes) => bytes.subarray(0, bytes.length >> 1))],
  'scripts that this browser cannot read': [/too old/, async (page) => {
    await page.addInitScript(() => (window.Function = () => { throw new SyntaxError('no private methods'); }));
    await spoilScript('camera.js', (bytes) => Buffer.concat([bytes, Buffer.from('class {')]))(page);
  }],
  'no WebAssembly': [/too old/, (page) => page.addInitScript(() => delete window.WebAssembly)],
  'no WebGL 2': [/WebGL 2/, (page) => page.addInitScript(() => (HTMLCanvasElement.prototype.getContext = () => null))],
  'a lost context': [/graphics/, () => {}, async (page) => {
    await page.locator('#cover').waitFor({state: 'hidden'});
    const lose = (canvas) => canvas.getContext('webgl2').getExtension('WEBGL_lose_context').loseContext();
    await page.locator('#game').evaluate(lose);
  }],
};
for (const [failure, [message, beforeOpening, afterOpening]] of Object.entries(FAILURES)) {
  test(`${failure} gives a plain message and a way to reload`, async (t) => {
    const phone = await Phone.pickUp(t, 'failures');
    const {page} = phone;
    await beforeOpening(page);
    await phone.open();
    await afterOpening?.(page);
    assert.match(await page.getByRole('alert').innerText(), message);
    await phone.hand.screenshot(failure);
    await Promise.all([page.waitForEvent('load'), page.getByRole('button', {name: 'Reload'}).tap()]);
  });
}

// The screen of a script for the scripted player, and where it shows `path`.
function rehearsal(lines, path, shot) {
  const input = [...lines, `locate ${path}`, `shot ${shot}`].join('\n');
  const output = execFileSync(process.env.HALCYRA_DRIVE, ['--size', `${SCREEN.width}x${SCREEN.height}`, '-'], {input});
  const [x, y] = /place \S+ (\d+) (\d+)/.exec(output).slice(1).map(Number);
  return {place: {x, y}, png: readFileSync(shot)};
}

// In pixels: the longest yellow run along the row through `y`, which is the bar's fill.
function fillLength(png, y) {
  const row = shrink(png, `${SCREEN.width}x1+0+${y}`, `${SCREEN.width}x1`);
  let longest = 0;
  for (let x = 0, run = 0; x < SCREEN.width; ++x) {
    const [red, green, blue] = row.subarray(3 * x, 3 * x + 3);
    run = red > 200 && green > 120 && blue < 110 ? run + 1 : 0;
    longest = Math.max(longest, run);
  }
  return longest;
}

test('the bar follows a download that stalls, which is then given up with a way to reload', async (t) => {
  const share = 0.4;
  const phone = await Phone.pickUp(t, 'stalled', {stall: {file: 'main.pack', share}});
  const {page, hand} = phone;
  const opened = Date.now();
  await phone.open();
  await hand.tap('ConsentForm/btnRefuse');
  // The start-up's own fill ends its first stretch after five seconds, where it would have waited for ever.
  const firstStretch = ['consent ask', 'within 30 touchable ConsentForm/btnRefuse', 'tap ConsentForm/btnRefuse', 'wait 5.2'];
  const {place, png} = rehearsal(firstStretch, 'LoadingStartManager/imgLoading', join(phone.shots, 'rehearsal.png'));
  await sleep(6000);
  const held = fillLength(await hand.screenshot('bar'), place.y) / fillLength(png, place.y);
  t.diagnostic(`with ${share} of the main pack the bar shows ${held.toFixed(2)} of its first stretch`);
  assert.ok(Math.abs(held - share) < 0.1, `the bar shows ${held} of its first stretch`);

  assert.match(await page.getByRole('alert').innerText(), DOWNLOAD_FAILED);
  const waited = (Date.now() - opened) / 1000;
  assert.ok(waited > 20, `the download was given up after ${waited} s`);
  await hand.screenshot('given up');
  await Promise.all([page.waitForEvent('load'), page.getByRole('button', {name: 'Reload'}).tap()]);
});

// Until the page's scripts have all arrived, nothing of the game runs to give up on them.
test('a script that stops arriving is given up too', async (t) => {
  const phone = await Phone.pickUp(t, 'stalled-script', {stall: {file: 'halcyra.js', share: 0.5}});
  const opened = Date.now();
  await phone.page.goto(phone.url, {waitUntil: 'commit'});
  const alert = phone.page.getByRole('alert');
  await alert.waitFor();
  assert.match(await alert.innerText(), DOWNLOAD_FAILED);
  const waited = (Date.now() - opened) / 1000;
  assert.ok(waited > 29, `the scripts were given up after ${waited} s`);
});

// The server says that every file is years old, so the browser would take its own copy of a script for fresh without
// asking. A new program must not meet an old script, neither through the service worker nor before it is installed or
// where workers are blocked, when the page has only the browser's own cache.
for (const keepsCopy of [true, false]) {
  const worker = keepsCopy ? 'with' : 'without';
  test(`a changed site is taken whole, though its old scripts would pass for fresh, ${worker} the worker`, async (t) => {
    const phone = await Phone.pickUp(t, `update-${keepsCopy ? 'kept' : 'unkept'}`,
                                     {keepsCopy, lastModified: 'Sat, 01 Jan 2022 00:00:00 GMT'});
    const {page, hand} = phone;
    await phone.open();
    await hand.tap('ConsentForm/btnRefuse');
    await hand.see('UiMainLobby/btnSetting');
    if (keepsCopy) await page.evaluate(() => navigator.serviceWorker.ready);

    // The first script, one that it imports, one that that imports, and the program's glue.
    const scripts = ['main.js', 'assets.js', 'camera.js', 'halcyra.js'];
    for (const file of scripts) {
      const mark = Buffer.from(`\n(globalThis.newScripts ??= []).push('${file}');\n`);
      phone.changes.set(file, (bytes) => Buffer.concat([bytes, mark]));
    }
    await phone.open();
    hand.rehearse('restart');
    await hand.see('UiMainLobby/btnSetting');
    assert.deepEqual((await page.evaluate(() => globalThis.newScripts ?? [])).sort(), [...scripts].sort());
  });
}

// Each tab would save its own whole state over the other's.
test('a second tab says that the game is open in another, and starts once that one has gone', async (t) => {
  const phone = await Phone.pickUp(t, 'second-tab');
  await phone.open();
  await phone.hand.see('ConsentForm/btnRefuse');

  const second = await phone.page.context().newPage();
  const programs = [];
  second.on('request', (request) => request.url().endsWith('halcyra.wasm') && programs.push(request));
  await second.goto(phone.url);
  const note = second.getByRole('status').filter({hasText: 'open in another tab'});
  await note.waitFor();
  await sleep(2000);
  assert.equal(programs.length, 0, 'the second tab downloads nothing until it starts');
  assert.ok(await second.locator('#cover').isVisible());

  await phone.page.close();
  await second.locator('#cover').waitFor({state: 'hidden'});
  assert.equal(await note.count(), 0);
});

test('once it has been here, the game starts offline, says so, and goes on when the network returns', async (t) => {
  const phone = await Phone.pickUp(t, 'offline', {keepsCopy: true});
  const {page, hand} = phone;
  await phone.open();
  await hand.tap('ConsentForm/btnRefuse');
  await hand.see('UiMainLobby/btnSetting');
  await page.evaluate(() => navigator.serviceWorker.ready);

  await page.context().setOffline(true);
  await page.reload();
  hand.rehearse('network off', 'restart');
  await hand.see('PopupNoInternet/Panel');
  await page.context().setOffline(false);
  hand.rehearse('network on');
  await hand.tap('UiMainLobby/btnShopGun', 'ShopGun/Item_0/USE');
  await fireOnce(phone);
});

// A long press opens the phone's menu where the page lets it: a picture's offers to save it, and text's to copy it.
async function assertNoMenu(phone, locator) {
  const box = await locator.boundingBox();
  const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
  const touch = (type, touchPoints) => phone.devTools.send('Input.dispatchTouchEvent', {type, touchPoints});
  await touch('touchStart', [{x, y, id: 0}]);
  await sleep(1500);
  await touch('touchEnd', []);
  // Headless Chromium opens no menu, but its question to the page can be seen.
  const {page} = phone;
  await page.evaluate(() => addEventListener('contextmenu', (event) => (window.refused = event.defaultPrevented)));
  await page.mouse.click(x, y, {button: 'right'});
  const refused = await eventually('the page is asked', () => page.evaluate(() => window.refused?.toString()));
  assert.equal(refused, 'true', `${locator} lets a menu open`);
  assert.equal(await page.evaluate(() => getSelection().toString()), '', `a long press selects ${locator}`);
}

test('a long press opens no menu on the loading cover, its logo or the failure screen', async (t) => {
  const phone = await Phone.pickUp(t, 'long-press');
  const {page} = phone;
  const program = new Promise((resolve) => page.route('**/halcyra.wasm', resolve, {times: 1}));
  await phone.open();
  const held = await program;
  for (const element of ['#cover img', '#cover']) await assertNoMenu(phone, page.locator(element));
  await phone.hand.screenshot('cover');
  await held.abort();
  for (const element of ['#reason', '#failure']) await assertNoMenu(phone, page.locator(element));
  await phone.hand.screenshot('failure');
});

// Runs in the page, before its own scripts: notes when each picture is begun and how long its script takes.
function timePictures() {
  const pictures = (window.pictures = []);
  const request = window.requestAnimationFrame;
  window.requestAnimationFrame = (callback) => request((milliseconds) => {
    const start = performance.now();
    callback(milliseconds);
    pictures.push([milliseconds, performance.now() - start]);
  });
}

for (const pixelRatio of [2, 3]) {
  test(`at ${pixelRatio} pixels a point the game draws at most ${DESIGN_WIDTH} pixels across`, async (t) => {
    const phone = await Phone.pickUp(t, `ratio-${pixelRatio}`, {pixelRatio});
    const {page, hand} = phone;
    await page.addInitScript(timePictures);
    await enter(phone, 'btnShopSaber', 'ShopSaber');
    const size = await page.locator('#game').evaluate((canvas) => [canvas.width, canvas.height]);
    t.diagnostic(`the drawing buffer is ${size.join('x')} for a screen of ${SCREEN.width * pixelRatio} pixels across`);

    await hand.hold(SABER, async () => {
      await phone.until('the blade is out', ({cameraRequests}) => cameraRequests > 0);
      await sleep(1000);
      const first = await page.evaluate(() => window.pictures.length);
      await sleep(5000);
      const pictures = (await page.evaluate(() => window.pictures)).slice(first);
      const seconds = (pictures.at(-1)[0] - pictures[0][0]) / 1000;
      const scriptMs = pictures.reduce((sum, [, ms]) => sum + ms, 0) / pictures.length;
      t.diagnostic(`with the blade out: ${(pictures.length / seconds).toFixed(1)} pictures a second, ` +
                   `${(1000 * seconds / pictures.length).toFixed(1)} ms each, ${scriptMs.toFixed(1)} ms of it in script`);
      writeFileSync(join(phone.shots, 'every pixel.png'), await page.screenshot());
    });
    assert.deepEqual(size, [DESIGN_WIDTH, Math.round(SCREEN.height * DESIGN_WIDTH / SCREEN.width)]);
    phone.assertNoConsoleError();
  });
}

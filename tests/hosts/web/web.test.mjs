// Plays the built site as a phone's browser would. scripts/test-web runs it; screenshots go to build/web/shots/.
import assert from 'node:assert/strict';
import {readdirSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import test from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';
import {gzipSync} from 'node:zlib';

import {eventually, shrink} from '../../support/hand.mjs';
import {Phone, SITE} from './phone.mjs';

const MEGABYTE = 1e6;
const AUDIBLE = 0.05;
const SHOT_VIBRATION_MS = 75;
const MAGAZINE = 30;
const TRIGGER = 'UiGameplayGun/mobileInput';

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
const FAILURES = {
  'no script': [/could not be downloaded/, withhold('speaker.js')],
  'no program': [/could not be downloaded/, withhold('halcyra.wasm')],
  'no main pack': [/could not be downloaded/, withhold('main.pack')],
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

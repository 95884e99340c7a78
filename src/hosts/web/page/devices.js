// Everything that the game's C++ side calls. None of it may throw, since C++ cannot catch what JavaScript throws.
import {Assets} from './assets.js';
import {Camera} from './camera.js';
import {Transfer} from './http.js';
import {SavedFiles} from './storage.js';

const NOTICE_MS = 6000;

export class Devices {
  assets = new Assets();
  camera = new Camera();
  savedFiles = new SavedFiles();
  #hasShownStorageTrouble = false;

  isOnline() {
    return navigator.onLine;
  }

  // 0 stops it. Before the first touch has ended the browser would refuse, and log an error.
  vibrate(milliseconds) {
    if (navigator.userActivation?.hasBeenActive !== false) navigator.vibrate?.(milliseconds);
  }

  send(url, form, timeoutSeconds, mostBytes) {
    return new Transfer(url, form, timeoutSeconds, mostBytes);
  }

  // A phone has no console to look at, so the player is told too, once.
  reportStorageTrouble(message) {
    console.warn(message);
    if (this.#hasShownStorageTrouble) return;
    this.#hasShownStorageTrouble = true;
    const notice = document.getElementById('notice');
    notice.hidden = false;
    setTimeout(() => (notice.hidden = true), NOTICE_MS);
  }
}

// The rear camera, which a browser lends as one track for both the live view and the torch. It is opened, and its
// permission asked for, only when one of the two first needs it.

const WISH = {video: {facingMode: 'environment', width: {ideal: 1280}, height: {ideal: 720}}};
// Opening takes a moment, so the camera is kept through the gaps between flashes.
const RELEASE_AFTER_MS = 10000;
const RETRY_AFTER_MS = 3000;
const LASTING_ERRORS = ['NotAllowedError', 'NotFoundError', 'SecurityError'];

export class Camera {
  // False once the player has refused, or there has proved to be no camera.
  isAvailable = Boolean(navigator.mediaDevices?.getUserMedia);

  #wantsView = false;
  #wantsTorch = false;
  #isInBackground = false;

  #track = null;
  #isTorchOn = false;
  #isBusy = false;
  #releaseTimer = 0;

  #video = Object.assign(document.createElement('video'), {muted: true, playsInline: true});
  #hasNewPicture = false;
  #surface = document.createElement('canvas').getContext('2d', {willReadFrequently: true});

  constructor() {
    const notePicture = () => {
      this.#hasNewPicture = true;
      this.#video.requestVideoFrameCallback?.(notePicture);
    };
    notePicture();
  }

  setView(on) {
    this.#wantsView = on;
    this.#follow();
  }

  setTorch(on) {
    this.#wantsTorch = on;
    this.#follow();
  }

  setInBackground(inBackground) {
    this.#isInBackground = inBackground;
    if (inBackground) this.#release();
    this.#follow();
  }

  // The RGBA pixels of a new picture, or null. It lies on its left side, as a phone's sensor gives it, and is cropped
  // to fill the size.
  takePicture(width, height) {
    const video = this.#video;
    if (!this.#hasNewPicture || video.readyState < video.HAVE_CURRENT_DATA) return null;
    this.#hasNewPicture = !video.requestVideoFrameCallback;

    const surface = this.#surface;
    const {canvas} = surface;
    if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, {width, height});
    const scale = Math.max(width / video.videoHeight, height / video.videoWidth);
    surface.setTransform(0, -scale, scale, 0, width / 2, height / 2);
    surface.drawImage(video, -video.videoWidth / 2, -video.videoHeight / 2);
    return surface.getImageData(0, 0, width, height).data;
  }

  #isNeeded() {
    return (this.#wantsView || this.#wantsTorch) && !this.#isInBackground;
  }

  // Brings the camera in line with what is wanted, one request at a time: flashes come faster than it answers.
  async #follow() {
    if (this.#isBusy) return;
    this.#isBusy = true;
    for (let step; (step = this.#nextStep());) await step;
    this.#isBusy = false;

    if (this.#track && !this.#isNeeded()) this.#releaseTimer ||= setTimeout(() => this.#release(), RELEASE_AFTER_MS);
  }

  #nextStep() {
    if (this.#isNeeded()) this.#keep();
    if (!this.#track) return this.#isNeeded() && this.isAvailable ? this.#open() : null;
    return this.#isTorchOn === this.#wantsTorch ? null : this.#switchTorch();
  }

  async #open() {
    try {
      const stream = await navigator.mediaDevices.getUserMedia(WISH);
      [this.#track] = stream.getVideoTracks();
      this.#track.onended = () => {
        this.#release();
        this.#follow();
      };
      this.#video.srcObject = stream;
      this.#video.play().catch(() => {});
      if (this.#isInBackground) this.#release();
    } catch (error) {
      if (LASTING_ERRORS.includes(error.name)) this.isAvailable = false;
      else await new Promise((resolve) => setTimeout(resolve, RETRY_AFTER_MS));
    }
  }

  // Phones report their torch late or not at all, so it is simply asked for; one without it ignores or rejects that.
  #switchTorch() {
    this.#isTorchOn = this.#wantsTorch;
    return this.#track.applyConstraints({advanced: [{torch: this.#isTorchOn}]}).catch(() => {});
  }

  #keep() {
    clearTimeout(this.#releaseTimer);
    this.#releaseTimer = 0;
  }

  #release() {
    this.#keep();
    this.#track?.stop();
    this.#track = this.#video.srcObject = null;
    this.#isTorchOn = false;
  }
}

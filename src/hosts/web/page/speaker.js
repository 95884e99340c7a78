// Plays the game's mix. The mixer shares the page's one thread with the frames, so short pieces are queued a little
// ahead of the sound card. The lead starts small, grows when the queue runs dry, and shrinks again while it does not.

const SAMPLE_RATE = 48000;
const CHANNELS = 2;
const PIECE_FRAMES = 512;
const MIN_LEAD_SECONDS = 0.03;
const MAX_LEAD_SECONDS = 0.2;
const LEAD_GROWTH = 1.5;
// About half of it in 15 seconds.
const LEAD_DECAY_PER_PIECE = 0.9995;
const FEED_INTERVAL_MS = 5;

export class Speaker {
  #renderMix;
  #context = null;
  #timer = 0;
  #nextFrame = 0;
  #leadSeconds = MIN_LEAD_SECONDS;

  // `renderMix(frames)` returns that many interleaved stereo samples.
  constructor(renderMix) {
    this.#renderMix = renderMix;
  }

  // Browsers refuse sound until the first touch has ended, so until then this does nothing.
  start() {
    if (navigator.userActivation?.hasBeenActive === false) return;
    try {
      this.#context ??= new AudioContext({sampleRate: SAMPLE_RATE, latencyHint: 'interactive'});
    } catch {
      return;  // Without a sound device the game plays silently.
    }
    this.#context.resume().catch(() => {});
    this.#timer ||= setInterval(() => this.feed(), FEED_INTERVAL_MS);
  }

  stop() {
    clearInterval(this.#timer);
    this.#timer = 0;
    this.#context?.suspend().catch(() => {});
  }

  feed() {
    if (!this.#timer || this.#context.state !== 'running') return;
    const now = Math.round(this.#context.currentTime * SAMPLE_RATE);
    if (this.#nextFrame <= now) this.#restartAfter(now);
    while (this.#nextFrame < now + this.#leadSeconds * SAMPLE_RATE) this.#queuePiece();
  }

  #restartAfter(now) {
    const hasRunDry = this.#nextFrame > 0;
    if (hasRunDry) this.#leadSeconds = Math.min(this.#leadSeconds * LEAD_GROWTH, MAX_LEAD_SECONDS);
    this.#nextFrame = now + PIECE_FRAMES;
  }

  #queuePiece() {
    const mix = this.#renderMix(PIECE_FRAMES);
    const buffer = this.#context.createBuffer(CHANNELS, PIECE_FRAMES, SAMPLE_RATE);
    for (let channel = 0; channel < CHANNELS; ++channel) {
      const samples = buffer.getChannelData(channel);
      for (let frame = 0; frame < PIECE_FRAMES; ++frame) samples[frame] = mix[frame * CHANNELS + channel];
    }
    const piece = new AudioBufferSourceNode(this.#context, {buffer});
    piece.connect(this.#context.destination);
    piece.start(this.#nextFrame / SAMPLE_RATE);
    this.#nextFrame += PIECE_FRAMES;
    this.#leadSeconds = Math.max(this.#leadSeconds * LEAD_DECAY_PER_PIECE, MIN_LEAD_SECONDS);
  }
}

// Passes fingers, the mouse, the Space key and the accelerometer on to the game.

const STANDARD_GRAVITY = 9.80665;
const MAIN_BUTTON = 0;

function connectPointers(canvas, game, phases) {
  const fingersDown = new Set();
  const push = (event, phase) => {
    const scale = canvas.width / canvas.clientWidth;
    game.touch(event.pointerId, phase, event.clientX * scale, canvas.height - event.clientY * scale);
  };
  canvas.onpointerdown = (event) => {
    if (event.button !== MAIN_BUTTON) return;
    fingersDown.add(event.pointerId);
    canvas.setPointerCapture(event.pointerId);
    push(event, phases.Began);
  };
  canvas.onpointermove = (event) => {
    if (fingersDown.has(event.pointerId)) push(event, phases.Moved);
  };
  canvas.onpointerup = (event) => {
    if (fingersDown.delete(event.pointerId)) push(event, phases.Ended);
  };
  canvas.onpointercancel = canvas.onlostpointercapture = (event) => {
    if (fingersDown.delete(event.pointerId)) push(event, phases.Cancelled);
  };
}

function connectShakeKey(game) {
  const onKey = (isHeld) => (event) => {
    if (event.code === 'Space') game.holdShakeKey(isHeld);
  };
  addEventListener('keydown', onKey(true));
  addEventListener('keyup', onKey(false));
  addEventListener('blur', () => game.holdShakeKey(false));
}

function connectAccelerometer(game) {
  addEventListener('devicemotion', ({accelerationIncludingGravity: reading}) => {
    // A device without the sensor sends one empty reading.
    if (typeof reading?.x !== 'number') return;
    // The browser gives the force that holds the phone up; the game expects gravity, which points the other way.
    game.setAcceleration(...[reading.x, reading.y, reading.z].map((value) => -value / STANDARD_GRAVITY));
  });
}

export function connectControls(canvas, game, touchPhases) {
  connectPointers(canvas, game, touchPhases);
  connectShakeKey(game);
  connectAccelerometer(game);
}

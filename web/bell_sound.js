// The bell, heard: a short square-wave tone, as a PC's speaker gives it,
// through Web Audio. A switch on the page turns it off and on; the choice
// is kept in the browser for the next visit, where the browser lets the
// page keep anything.

const TONE_HZ = 800;
const TONE_S = 0.12;
const VOLUME = 0.06;
const EDGE_S = 0.004; // the tone fades in and out this fast, without a click
const SETTING = "trelomat-bell-sound"; // "on" or "off", in localStorage

function remembered() {
  try {
    return localStorage.getItem(SETTING);
  } catch {
    return null; // storage refused
  }
}

function remember(value) {
  try {
    localStorage.setItem(SETTING, value);
  } catch {}
}

export class BellSound {
  constructor(toggle) {
    this.toggle = toggle;
    this.context = null;
    toggle.checked = remembered() !== "off";
    toggle.addEventListener("change", () => remember(toggle.checked ? "on" : "off"));
  }

  ring() {
    if (!this.toggle.checked || typeof AudioContext === "undefined") return;
    // Made at the first bell, which follows a key: browsers let a page
    // sound once the user has pressed one.
    this.context ??= new AudioContext();
    const audio = this.context;
    if (audio.state === "suspended") audio.resume();
    const tone = audio.createOscillator();
    tone.type = "square";
    tone.frequency.value = TONE_HZ;
    const level = audio.createGain();
    const t = audio.currentTime;
    level.gain.setValueAtTime(0, t);
    level.gain.linearRampToValueAtTime(VOLUME, t + EDGE_S);
    level.gain.setValueAtTime(VOLUME, t + TONE_S - EDGE_S);
    level.gain.linearRampToValueAtTime(0, t + TONE_S);
    tone.connect(level).connect(audio.destination);
    tone.start(t);
    tone.stop(t + TONE_S);
  }
}

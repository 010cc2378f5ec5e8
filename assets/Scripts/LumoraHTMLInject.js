// What the game lays over a house ad's page: the countdown buttons, the info button and the touch reports.
// The game calls the functions at the end once the page has loaded. It may be run twice in one page.
(() => {
  'use strict';
  if (window.initHeatMap) {
    return;
  }

  const send = (message) => window.webkit.messageHandlers.host.postMessage(`message://${message}`);

  const ICONS = {
    close: 'M32 32L96 96M96 32L32 96',
    skip: 'M26 32L72 64L26 96ZM102 30V98',
    info: 'M64 28v1M64 60V102',
    download: 'M64 20V78M38 56L64 82L90 56M26 108H102',
  };

  // --u is one unit of the game's 1080 x 1920 canvas, so that these match Prefabs/HouseAds.
  const STYLE = `
    :host { all: initial; --u: min(100vw / 1080, 100vh / 1920); }
    div { position: fixed; z-index: 2147483647; -webkit-user-select: none; }
    .round { width: calc(116 * var(--u)); height: calc(116 * var(--u)); margin: calc(36 * var(--u));
             border-radius: 50%; background: #1B1145C4; }
    .round:active { transform: scale(0.92); }
    .close { top: 0; right: 0; }
    .skip { top: 0; left: 0; }
    .info { bottom: 0; right: 0; }
    .download { bottom: 0; left: calc(50% - 94 * var(--u)); background: #27BE69; }
    .ids { top: 8%; width: 100%; color: #0F0; font: calc(32 * var(--u)) sans-serif; text-align: center;
           white-space: pre; pointer-events: none; }
    svg { display: block; fill: none; stroke-linecap: round; stroke-linejoin: round; }
    text { fill: #FFF; font: bold 48px Comfortaa, sans-serif; text-anchor: middle; }`;

  let overlay = null;

  /** The overlay's element of that name. The overlay is a shadow tree, out of reach of the page's styles. */
  function part(name) {
    if (!overlay) {
      overlay = document.documentElement.appendChild(document.createElement('div')).attachShadow({mode: 'closed'});
      overlay.innerHTML = `<style>${STYLE}</style>`;
    }
    let element = overlay.querySelector(`.${name}`);
    if (!element) {
      element = overlay.appendChild(document.createElement('div'));
      element.className = name;
      for (const event of ['pointerdown', 'mousedown', 'click']) {
        element.addEventListener(event, (press) => press.stopPropagation());
      }
    }
    return element;
  }

  function drawRound(name, picture) {
    const element = part(name);
    element.classList.add('round');
    element.innerHTML = `<svg viewBox="0 0 128 128">${picture}</svg>`;
    return element;
  }

  function showButton(name, message) {
    const icon = `<path d="${ICONS[name]}" transform="translate(33 33) scale(0.484)" stroke="#FFF" stroke-width="19"/>`;
    drawRound(name, icon).onclick = () => send(message);
  }

  /** Counts the seconds down inside a ring, and then turns into a button that sends `message`. */
  class Countdown {
    constructor(name, message) {
      Object.assign(this, {name, message, total: 0, remaining: 0, ticker: null, isShown: false});
    }

    show() {
      this.isShown = true;
      this.draw();
    }

    start() {
      if (this.ticker !== null || this.remaining <= 0) {
        return;
      }
      let last = performance.now();
      this.ticker = setInterval(() => {
        const now = performance.now();
        this.remaining -= (now - last) / 1000;
        last = now;
        if (this.remaining <= 0) {
          this.stop();
        }
        this.draw();
      }, 50);
    }

    stop() {
      clearInterval(this.ticker);
      this.ticker = null;
    }

    draw() {
      if (!this.isShown) {
        return;
      }
      if (this.remaining <= 0) {
        showButton(this.name, this.message);
        return;
      }
      drawRound(this.name, `
        <circle cx="64" cy="64" r="53" stroke="#FFC933" stroke-width="9" transform="rotate(-90 64 64)"
                stroke-dasharray="${333 * this.remaining / this.total} 333"/>
        <text x="64" y="82">${Math.ceil(this.remaining)}</text>`).onclick = null;
    }
  }

  const close = new Countdown('close', 'close_ad');
  const skip = new Countdown('skip', 'skip_ad');
  const ids = {campaign: '', creative: ''};
  const reportTouch = (press) =>
    send(`mouse_down?key=${Math.floor(press.clientX)}&anotherKey=${Math.floor(press.clientY)}`);

  window.app ??= {};
  Object.assign(window, {
    setTimeInitial: (seconds) => void (close.total = seconds),
    setCloseTimeRemaining: (seconds) => void (close.remaining = seconds),
    startCloseTimer: () => close.start(),
    initCloseTimer: () => close.show(),
    stopTimer: () => close.stop(),

    setSkipTimeInitial: (seconds) => void (skip.total = seconds),
    setSkipTimeRemaining: (seconds) => void (skip.remaining = seconds),
    startSkipTimer: () => skip.start(),
    initSkipTimer: () => skip.show(),
    stopSkipTimer: () => skip.stop(),

    initCTAButoon: () => showButton('download', 'cta_clicked'),
    initInfoButton: () => showButton('info', 'info_clicked'),
    initHeatMap: () => addEventListener(window.PointerEvent ? 'pointerdown' : 'mousedown', reportTouch, true),

    setCampaignID: (text) => void (ids.campaign = text),
    setCreativeID: (text) => void (ids.creative = text),
    initDebugIDs: () => void (part('ids').textContent = `${ids.creative}\n${ids.campaign}`),
  });
})();

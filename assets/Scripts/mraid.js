// The MRAID 2 interface for a house ad's page. `mraid` is for the page, `mraidbridge` for the game.
// It may be run twice in one page.
(() => {
  'use strict';
  if (window.mraidbridge) {
    return;
  }

  const post = (address) => window.webkit.messageHandlers.host.postMessage(address);
  const listeners = new Map();
  const screenSize = () => ({width: innerWidth, height: innerHeight});
  const screenRect = () => ({x: 0, y: 0, ...screenSize()});

  let state = 'loading';
  let placementType = 'unknown';
  let isViewable = false;
  let orientationProperties = {allowOrientationChange: false, forceOrientation: 'portrait'};

  /** A listener that throws does not keep the event from the others. */
  function fire(event, ...values) {
    for (const listener of [...(listeners.get(event) ?? [])]) {
      try {
        listener(...values);
      } catch (error) {
        console.error(error);
      }
    }
  }

  const unsupported = (action) => () => fire('error', 'An interstitial cannot do this', action);

  window.mraid = {
    STATES: {LOADING: 'loading', DEFAULT: 'default', EXPANDED: 'expanded', RESIZED: 'resized', HIDDEN: 'hidden'},
    INLINE: 'inline',
    INTERSTITIAL: 'interstitial',

    addEventListener(event, listener) {
      listeners.set(event, (listeners.get(event) ?? new Set()).add(listener));
    },
    removeEventListener(event, listener) {
      if (listener) {
        listeners.get(event)?.delete(listener);
      } else {
        listeners.delete(event);
      }
    },

    getVersion: () => '2.0',
    getState: () => state,
    getPlacementType: () => placementType,
    isViewable: () => isViewable,
    supports: (feature) => feature === 'inlineVideo',
    getScreenSize: screenSize,
    getMaxSize: screenSize,
    getCurrentPosition: screenRect,
    getDefaultPosition: screenRect,
    getOrientationProperties: () => ({...orientationProperties}),
    setOrientationProperties(properties) {
      orientationProperties = {...orientationProperties, ...properties};
    },

    open: (url) => post(`mraid://open?url=${encodeURIComponent(url ?? '')}`),
    close: () => post('message://close_ad'),

    // The game's own close button always shows, so that no page can keep the player.
    useCustomClose() {},
    expand: unsupported('expand'),
    resize: unsupported('resize'),
    playVideo: unsupported('playVideo'),
    storePicture: unsupported('storePicture'),
    createCalendarEvent: unsupported('createCalendarEvent'),
  };

  window.mraidbridge = {
    setState: (value) => void (state = value),
    setPlacementType: (value) => void (placementType = value),
    setIsViewable: (value) => void (isViewable = value),
    notifyStateChangeEvent: () => fire('stateChange', state),
    notifyViewableChangeEvent: () => fire('viewableChange', isViewable),
    fireReadyEvent: () => fire('ready'),
  };

  addEventListener('resize', () => fire('sizeChange', innerWidth, innerHeight));
})();

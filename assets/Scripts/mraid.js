// The MRAID 2 interface for a house ad's page. `mraid` is for the page, `mraidbridge` for the game.
// It may be run twice in one page.
//
// A house ad is always an interstitial that fills the web view, so the ad's sizes are the page's own. Every call a
// creative may make answers; what an interstitial cannot do raises the "error" event, since a call that throws would
// end the creative's ready handler and leave the player an empty page.
(() => {
  'use strict';
  if (window.mraidbridge) {
    return;
  }

  const EVENTS = new Set(['ready', 'error', 'stateChange', 'viewableChange', 'sizeChange']);
  const CLOSE_POSITIONS = new Set(['top-left', 'top-right', 'center', 'bottom-left', 'bottom-right', 'top-center',
                                   'bottom-center']);
  const ORIENTATIONS = new Set(['portrait', 'landscape', 'none']);
  const RESIZE_NAMES = ['width', 'height', 'offsetX', 'offsetY', 'customClosePosition', 'allowOffscreen'];

  const post = (address) => window.webkit.messageHandlers.host.postMessage(address);
  const listeners = new Map();
  const viewSize = () => ({width: innerWidth, height: innerHeight});
  const viewRect = () => ({x: 0, y: 0, ...viewSize()});
  // A resize that keeps to the whole view, and what one keeps when the creative does not say.
  const wholeView = () =>
      ({...viewSize(), offsetX: 0, offsetY: 0, customClosePosition: 'top-right', allowOffscreen: true});
  const screenSize = () => ({width: screen.width, height: screen.height});

  let state = 'loading';
  let placementType = 'unknown';
  let isViewable = false;
  let orientationProperties = {allowOrientationChange: false, forceOrientation: 'portrait'};
  // Width and height follow the view until the creative names its own.
  let expandProperties = {useCustomClose: false};
  let resizeProperties = null;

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

  const report = (message, action) => fire('error', message, action);
  const refuse = (action, message) => () => report(message, action);
  const inapplicable = (action) => refuse(action, 'An interstitial cannot do this');
  const unsupported = (action) => refuse(action, 'The game does not offer this');

  const isSize = (value) => Number.isFinite(value) && value >= 0;
  const isOptional = (value, test) => value === undefined || test(value);
  const isBoolean = (value) => typeof value === 'boolean';

  /**
   * The named properties that the creative gave, when they are all `valid`. Otherwise the creative hears of it, and
   * gets none.
   */
  function accept(properties, names, valid, action) {
    if (typeof properties !== 'object' || properties === null || !valid(properties)) {
      report('These properties are not valid', action);
      return null;
    }
    return Object.fromEntries(names.filter((name) => properties[name] !== undefined)
                                  .map((name) => [name, properties[name]]));
  }

  function setExpandProperties(properties) {
    const valid = (given) => isOptional(given.width, isSize) && isOptional(given.height, isSize) &&
                             isOptional(given.useCustomClose, isBoolean);
    const given = accept(properties, ['width', 'height', 'useCustomClose'], valid, 'setExpandProperties');
    expandProperties = {...expandProperties, ...given};
  }

  window.mraid = {
    STATES: {LOADING: 'loading', DEFAULT: 'default', EXPANDED: 'expanded', RESIZED: 'resized', HIDDEN: 'hidden'},
    INLINE: 'inline',
    INTERSTITIAL: 'interstitial',

    addEventListener(event, listener) {
      if (!EVENTS.has(event) || typeof listener !== 'function') {
        report(`Cannot listen to "${event}"`, 'addEventListener');
        return;
      }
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
    getMaxSize: viewSize,
    getCurrentPosition: viewRect,
    getDefaultPosition: viewRect,

    getOrientationProperties: () => ({...orientationProperties}),
    setOrientationProperties(properties) {
      const valid = (given) => isOptional(given.allowOrientationChange, isBoolean) &&
                               isOptional(given.forceOrientation, (value) => ORIENTATIONS.has(value));
      const given = accept(properties, ['allowOrientationChange', 'forceOrientation'], valid,
                           'setOrientationProperties');
      orientationProperties = {...orientationProperties, ...given};
    },

    // An expanded ad is modal by definition, and an interstitial cannot expand.
    getExpandProperties: () => ({...viewSize(), ...expandProperties, isModal: true}),
    setExpandProperties,
    // The game's own close button always shows, so that no page can keep the player. The wish is only kept.
    useCustomClose: (custom) => setExpandProperties({useCustomClose: Boolean(custom)}),
    expand: inapplicable('expand'),

    getResizeProperties: () => ({...(resizeProperties ?? wholeView())}),
    setResizeProperties(properties) {
      // A resized ad is at least 50 by 50, the room of its close region.
      const valid = (given) => ['width', 'height'].every((name) => isSize(given[name]) && given[name] >= 50) &&
                               ['offsetX', 'offsetY'].every((name) => Number.isFinite(given[name])) &&
                               isOptional(given.customClosePosition, (value) => CLOSE_POSITIONS.has(value)) &&
                               isOptional(given.allowOffscreen, isBoolean);
      const given = accept(properties, RESIZE_NAMES, valid, 'setResizeProperties');
      if (given) {
        resizeProperties = {...wholeView(), ...given};
      }
    },
    resize: inapplicable('resize'),

    open: (url) => post(`mraid://open?url=${encodeURIComponent(url ?? '')}`),
    close: () => post('message://close_ad'),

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

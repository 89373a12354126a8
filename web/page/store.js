// What the page keeps in the browser: each record in the local storage, for
// the next visit, and in this tab's session storage, which a reload of the tab
// reads first. Chromium can give a page reloaded from the disk (file://) a
// local storage without what the page wrote there just before; the tab's
// session storage has it.
window.hydroStore = (function () {
  'use strict';

  /// The storage areas the browser lets the page use: the tab's, then every visit's.
  function areas() {
    const out = [];
    for (const name of ['sessionStorage', 'localStorage']) {
      try {
        if (window[name]) out.push(window[name]);
      } catch {
        // A storage the browser refuses holds nothing.
      }
    }
    return out;
  }

  /// The record's text: this tab's latest, else the one kept for every visit; null when none.
  function get(key) {
    for (const area of areas()) {
      try {
        const text = area.getItem(key);
        if (text !== null) return text;
      } catch {
        // An area that cannot be read is passed over.
      }
    }
    return null;
  }

  /// Keeps the text in both areas; an area that refuses it (full, say) keeps what it had.
  function set(key, text) {
    for (const area of areas()) {
      try {
        area.setItem(key, text);
      } catch {
        // The page still holds the text; the next change tries again.
      }
    }
  }

  /// Forgets the record in both areas.
  function remove(key) {
    for (const area of areas()) {
      try {
        area.removeItem(key);
      } catch {
        // A storage the browser refuses holds nothing to forget.
      }
    }
  }

  return { get, set, remove, usable: () => areas().length > 0 };
})();

// The page's language, Russian or English: chosen by the switch and kept in
// this browser's storage (store.js), taken the first time from the browser's
// languages (the first of them the page has; Russian, the program's own, when
// none is).
// Every text the page shows of its own goes through here: from the words
// table (words.js) with its values filled in, numbers in the language's style
// (0,736 in Russian, 0.736 in English); the module's sentences by their `ru`
// or `en`. A text node or attribute made here follows the switch by itself;
// the views that build more than a text are told by `on`.
window.hydroLang = (function () {
  'use strict';

  const words = window.hydroWords;
  const kLanguages = ['ru', 'en'];
  /// The storage's key and the version of its record, { v, lang }.
  const kStorageKey = 'hydrodrive.language';
  const kVersion = 1;

  let current = 'ru';
  let dropped = false; // a stored record that did not read
  const listeners = [];
  const bound = new Set(); // WeakRefs of the nodes that follow the switch

  /// The stored choice, read as far as it is valid: a record of any version
  /// whose `lang` is one of the page's, or the bare name; else null.
  function stored() {
    const text = window.hydroStore.get(kStorageKey);
    if (text === null) return null;
    let parsed = text;
    try {
      parsed = JSON.parse(text);
    } catch {
      // A bare name, as an older page or a hand might have written it.
    }
    const lang = typeof parsed === 'string' ? parsed : parsed && typeof parsed === 'object' ? parsed.lang : null;
    if (kLanguages.includes(lang)) return lang;
    dropped = true;
    return null;
  }

  /// The first of the browser's languages that the page has, else Russian.
  function fromBrowser() {
    const list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    for (const tag of list) {
      const primary = String(tag).toLowerCase().split('-')[0];
      if (kLanguages.includes(primary)) return primary;
    }
    return 'ru';
  }

  /// A number in the language's style: a decimal comma in Russian; an
  /// exponent with the program's letter, 1.5E-7. A string is a number already written.
  function num(value) {
    const text = typeof value === 'number' ? String(value).replace(/e\+?/, 'E') : String(value);
    return current === 'ru' ? text.replace(/(\d)\.(\d)/g, '$1,$2') : text;
  }

  /// The Russian word for a count: one, few or many.
  function pluralRu(n, forms) {
    const [one, few, many] = forms;
    const m10 = n % 10, m100 = n % 100;
    if (!Number.isInteger(n)) return few;
    if (m10 === 1 && m100 !== 11) return one;
    if (m10 >= 2 && m10 <= 4 && (m100 < 12 || m100 > 14)) return few;
    return many;
  }

  /// A value of a text's argument as the language shows it: a number in its
  /// style, a pair { ru, en } by the language, a function by what it gives.
  function shown(value) {
    if (typeof value === 'function') return shown(value());
    if (typeof value === 'number') return num(value);
    if (value && typeof value === 'object' && 'ru' in value) return String(value[current] ?? '');
    return String(value ?? '');
  }

  /// The text of a key with its arguments filled in. A key missing from the
  /// language's table gives the other language's text (which a reader can
  /// still use, and a test finds), else the key itself.
  function t(key, args = {}) {
    const other = kLanguages.find((l) => l !== current);
    const text = typeof words[current][key] === 'string' ? words[current][key] : words[other][key];
    if (typeof text !== 'string') return `[${key}]`;
    return text.replace(/\{(\w+)(?::([^}]*))?\}/g, (whole, name, forms) => {
      const value = typeof args[name] === 'function' ? args[name]() : args[name];
      if (forms === undefined) return shown(value);
      const list = forms.split('|');
      const n = Number(value);
      if (list.length === 3) return pluralRu(n, list);
      return n === 1 ? list[0] : list[list.length - 1];
    });
  }

  /// Bound nodes, above which the refs of those collected are dropped.
  const kPruneAt = 4096;
  let pruneAt = kPruneAt;

  function follow(node, render) {
    node.hydroRender = render;
    render();
    bound.add(new WeakRef(node));
    // The views are built anew at every run: the refs of the nodes gone are dropped now and then.
    if (bound.size > pruneAt) {
      for (const ref of bound) if (!ref.deref()) bound.delete(ref);
      pruneAt = Math.max(kPruneAt, 2 * bound.size);
    }
    return node;
  }

  /// A text node of a key that follows the switch.
  function text(key, args) {
    const node = document.createTextNode('');
    return follow(node, () => { node.data = t(key, args); });
  }

  /// A text node of the module's sentences, { ru, en }, that follows the switch.
  function pair(sentences) {
    const node = document.createTextNode('');
    return follow(node, () => { node.data = shown(sentences || ''); });
  }

  /// A text node of a number in the language's style.
  function number(value) {
    const node = document.createTextNode('');
    return follow(node, () => { node.data = num(value); });
  }

  /// An element's text: a key's, following the switch.
  function set(element, key, args) {
    element.replaceChildren(text(key, args));
    return element;
  }

  const attributes = new Set(); // WeakRefs of the elements whose attributes follow the switch

  /// An element's attribute: a key's (or the module's sentences), following the switch.
  function attribute(element, name, key, args) {
    const render = () => element.setAttribute(name, typeof key === 'string' ? t(key, args) : shown(key));
    render();
    if (!element.hydroAttributes) attributes.add(new WeakRef(element));
    element.hydroAttributes = { ...(element.hydroAttributes || {}), [name]: render };
    return element;
  }

  /// The page's static texts: data-w names an element's key, data-w-<attribute> an attribute's.
  function applyStatic(root = document) {
    for (const e of root.querySelectorAll('[data-w]')) e.textContent = t(e.dataset.w);
    for (const e of root.querySelectorAll('*')) {
      for (const a of e.getAttributeNames()) {
        if (a.startsWith('data-w-')) e.setAttribute(a.slice(7), t(e.getAttribute(a)));
      }
    }
  }

  /// The texts of the style sheets: the page numbers of a print and the stale marks.
  function applyStyle() {
    let style = document.getElementById('language-style');
    if (!style) {
      style = document.createElement('style');
      style.id = 'language-style';
      document.head.append(style);
    }
    const quoted = (s) => JSON.stringify(s);
    const [before, between, after] = t('print.page', { page: '\u0001', pages: '\u0002' }).split(/[\u0001\u0002]/);
    style.textContent = `:root { --stale-badge: ${quoted(t('stale.badge'))}; --stale-print: ${quoted(t('stale.print'))}; }\n` +
      `@media print { @page { @bottom-right { content: ${quoted(before)} counter(page) ${quoted(between)} counter(pages) ` +
      `${quoted(after)}; } } }\n`;
  }

  function renderAll() {
    document.documentElement.lang = current;
    document.title = t('page.title');
    applyStatic();
    applyStyle();
    for (const ref of [...bound]) {
      const node = ref.deref();
      if (!node) bound.delete(ref);
      else if (node.hydroRender) node.hydroRender();
    }
    for (const ref of [...attributes]) {
      const element = ref.deref();
      if (!element) attributes.delete(ref);
      else for (const render of Object.values(element.hydroAttributes || {})) render();
    }
    for (const radio of document.querySelectorAll('input[name="language"]')) radio.checked = radio.value === current;
  }

  /// Switches the page to a language and keeps the choice.
  function use(lang, keep = true) {
    if (!kLanguages.includes(lang)) return;
    current = lang;
    // A storage the browser refuses: the choice holds for this page only.
    if (keep) window.hydroStore.set(kStorageKey, JSON.stringify({ v: kVersion, lang }));
    renderAll();
    for (const fn of listeners) fn(lang);
    document.dispatchEvent(new CustomEvent('hydro-language', { detail: { lang } }));
  }

  /// Calls fn with the language at each switch.
  function on(fn) {
    listeners.push(fn);
  }

  current = stored() || fromBrowser();

  /// The switch's controls and the first texts, once the page's elements are there.
  function start() {
    for (const radio of document.querySelectorAll('input[name="language"]')) {
      radio.addEventListener('change', () => { if (radio.checked) use(radio.value); });
    }
    renderAll();
  }

  start();
  return { t, num, text, pair, number, set, attribute, on, droppedStored: () => dropped };
})();

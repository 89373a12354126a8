// The design kept: the form (as its answers file), the pasted text, the input
// mode and the project's fields, saved in this browser's storage (store.js) as
// they change and read back on the next load; a link that carries the same
// record after its # (which a browser never sends anywhere); and a control that
// clears it all. A record of another version of the page, or edited by hand,
// gives what is valid in it, and the page says what it dropped.
(function () {
  'use strict';

  const form = window.hydroForm;
  const files = window.hydroOpenFile;
  const { $, element } = window.hydroDom;
  const L = window.hydroLang;

  const kStorageKey = 'hydrodrive.design';
  const kLinkPrefix = '#design=';
  /// The record's version: a record of another still gives the members it shares.
  const kVersion = 1;
  /// The largest answers text kept or carried by a link, in characters.
  const kLongestKept = 100000;
  const kLongestLink = 8000;

  /// The members of a record: what each must be to be read.
  const kMembers = {
    v: (x) => Number.isInteger(x),
    mode: (x) => x === 'form' || x === 'paste',
    answers: (x) => typeof x === 'string' && x.length <= kLongestKept,
    paste: (x) => typeof x === 'string' && x.length <= kLongestKept,
    project: (x) => typeof x === 'string' && x.length <= 200,
    designer: (x) => typeof x === 'string' && x.length <= 200,
    note: (x) => typeof x === 'string' && x.length <= 2000,
  };

  /// A member's name in words (keep.member.<member>), or the member as it was written.
  const memberName = (member) => (Object.hasOwn(kMembers, member) ? () => L.t(`keep.member.${member}`) : String(member).slice(0, 40));

  const kProjectFields = { project: 'project-name', designer: 'project-designer', note: 'project-note' };

  function mode() {
    return document.querySelector('input[name="input-mode"]:checked').value;
  }

  /// The record of the design as the page holds it now.
  function record() {
    const out = { v: kVersion, mode: mode(), answers: form.answers() };
    if (window.hydroPasteView.held() === null) out.paste = $('answers').value;
    for (const [member, id] of Object.entries(kProjectFields)) out[member] = $(id).value;
    return out;
  }

  /// The valid members of a parsed record, and those dropped, each as the
  /// function that names it in the page's language.
  function validated(parsed) {
    const dropped = [];
    const good = {};
    if (parsed === null || typeof parsed !== 'object' || Array.isArray(parsed)) return { good, dropped: [() => L.t('keep.not-a-record')] };
    for (const [member, value] of Object.entries(parsed)) {
      if (Object.hasOwn(kMembers, member) && kMembers[member](value)) good[member] = value;
      else dropped.push(() => L.t('keep.quoted', { name: memberName(member) }));
    }
    return { good, dropped };
  }

  /// The note's sentences: each [key, args].
  function tell(lines) {
    $('keep-note').replaceChildren(...lines.map(([key, args]) => element('p', {}, L.text(key, args))));
  }

  /// Puts a record's valid members into the page; returns the sentences that
  /// say what was read. `source`: the key of the record's source.
  function apply(good, dropped, source) {
    const said = [];
    const from = () => L.t(source);
    if (good.v !== undefined && good.v !== kVersion) said.push(['keep.other-version', { source: from, version: good.v }]);
    if (good.answers !== undefined) {
      if (files.fitsForm(good.answers)) form.fillFrom(good.answers);
      else {
        dropped.push(() => L.t('keep.answers-not-form'));
        if (good.paste === undefined) good.paste = good.answers;
      }
    }
    if (good.paste !== undefined) window.hydroPasteView.setText(good.paste);
    for (const [member, id] of Object.entries(kProjectFields)) if (good[member] !== undefined) $(id).value = good[member];
    files.chooseMode(good.mode || 'form');
    // Stored again as the page now holds it: what was dropped is gone from the storage too.
    save();
    if (dropped.length) said.push(['keep.dropped', { source: from, list: () => dropped.map((d) => d()).join(', ') }]);
    return said;
  }

  /// The text of a link's record: UTF-8 in base64url.
  function toLink(text) {
    const bytes = new TextEncoder().encode(text);
    let binary = '';
    for (const b of bytes) binary += String.fromCharCode(b);
    return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  function fromLink(code) {
    const binary = atob(code.replace(/-/g, '+').replace(/_/g, '/'));
    return new TextDecoder('utf-8', { fatal: true }).decode(Uint8Array.from(binary, (c) => c.charCodeAt(0)));
  }

  /// Reads a record's text from its source; a text that is not one is said and left.
  function readText(text, source) {
    let parsed;
    try {
      parsed = JSON.parse(text);
    } catch {
      return [['keep.unparsed', { source: () => L.t(source) }]];
    }
    const { good, dropped } = validated(parsed);
    return apply(good, dropped, source);
  }

  const store = window.hydroStore;

  /// Saves the design as it is now; a text too long to keep is said once.
  function save() {
    if (!store.usable()) return;
    const r = record();
    // A held file says itself that it is not kept; a long text in the text box (typed, or pasted
    // a piece at a time, each short of what the paste view holds apart) is said here, once.
    if (r.paste?.length > kLongestKept) {
      delete r.paste;
      if (!$('keep-note').dataset.toldLong) {
        $('keep-note').dataset.toldLong = 'true';
        $('keep-note').append(element('p', {}, L.text('keep.long-paste')));
      }
    }
    // The browser's storage is full or refused: the design stays on the page only.
    store.set(kStorageKey, JSON.stringify(r));
  }

  let pending = 0;
  /// Saves once the change at hand (an example filled in by a click) has taken effect.
  function saveSoon() {
    clearTimeout(pending);
    pending = setTimeout(save, 0);
  }

  function makeLink() {
    const r = record();
    if (r.mode === 'form') delete r.paste;
    else delete r.answers;
    const text = JSON.stringify(r);
    const box = $('link-box');
    // A held file is too long for a link, but only the paste mode's link would carry it.
    if ((r.mode === 'paste' && window.hydroPasteView.held() !== null) || text.length > kLongestLink) {
      box.hidden = true;
      tell([['keep.link-too-long', { longest: kLongestLink }]]);
      return;
    }
    const link = `${location.href.split('#')[0]}${kLinkPrefix}${toLink(text)}`;
    $('design-link').value = link;
    box.hidden = false;
    $('design-link').focus();
    $('design-link').select();
    tell([['keep.link-made']]);
  }

  /// Empties every field, the pasted text and the project, and forgets the kept design.
  function clear() {
    for (const input of document.querySelectorAll('#questions input[type="text"]')) {
      input.value = '';
      input.dispatchEvent(new Event('input', { bubbles: true }));
    }
    window.hydroPasteView.setText('');
    for (const id of Object.values(kProjectFields)) $(id).value = '';
    $('link-box').hidden = true;
    store.remove(kStorageKey);
    // A save still to come would keep the design again.
    clearTimeout(pending);
    tell([['keep.cleared']]);
  }

  /// The design at load: the link's, else the stored one, else the example.
  function restore() {
    let said = [];
    try {
      const hash = location.hash;
      if (hash.startsWith(kLinkPrefix)) {
        let text = null;
        try {
          text = fromLink(hash.slice(kLinkPrefix.length));
        } catch {
          said.push(['keep.link-broken']);
        }
        if (text !== null) said = said.concat(readText(text, 'keep.source.link'), [['keep.link-opened']]);
        // The design is in the form now; a reload keeps what is edited, not the link's.
        history.replaceState(null, '', location.href.split('#')[0]);
        save();
      } else {
        const text = store.get(kStorageKey);
        if (text != null) said = said.concat(readText(text, 'keep.source.stored'));
      }
    } catch (e) {
      said.push(['keep.stored-failed', { reason: String(e.message) }]);
    }
    // The language is kept beside the design (see lang.js): a stored choice that did not read is said too.
    if (L.droppedStored()) said.push(['keep.language-dropped']);
    if (said.length) tell(said);
    document.body.dataset.restored = 'true';
  }

  // A change is saved as it is made: a reload right after a keystroke keeps it.
  for (const kind of ['input', 'change']) $('keep').parentElement.addEventListener(kind, () => save());
  $('fill').addEventListener('click', saveSoon);
  document.addEventListener('hydro-design-changed', saveSoon);
  document.addEventListener('hydro-run-shown', saveSoon);
  $('make-link').addEventListener('click', makeLink);
  $('clear-design').addEventListener('click', clear);

  restore();
})();

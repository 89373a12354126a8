// Opening an answers file, by the file picker or dropped on the page: its
// bytes read in the encoding they are in (UTF-8 with or without its mark,
// UTF-16 with or without its mark, else code page 866, the program's own),
// a file that is not text refused in words. A file the form can hold fills
// the form; any other is handed to the paste view, which holds a large one
// apart from the page's elements and checks it in its worker.
window.hydroOpenFile = (function () {
  'use strict';

  const form = window.hydroForm;
  const questions = window.hydroQuestions;
  const choices = window.hydroChoices;
  const { $, element } = window.hydroDom;
  const L = window.hydroLang;

  /// Larger files are not read at all: an answers file is a dozen short lines.
  const kLargestFile = 64 * 1024 * 1024;

  /// The share of zero bytes at even and at odd offsets of the first bytes:
  /// UTF-16 text of Latin and digits has one of them near a half.
  function zeroShares(bytes) {
    const n = Math.min(bytes.length, 4096);
    let even = 0;
    let odd = 0;
    for (let i = 0; i < n; i++) if (bytes[i] === 0) (i % 2 ? odd++ : even++);
    const half = Math.max(1, Math.floor(n / 2));
    return { even: even / half, odd: odd / half };
  }

  /// A text's characters other than those of text (tabs, line ends, form feeds).
  const kControl = /[\u0000-\u0008\u000b\u000e-\u001f\u007f]/;

  /// Reads the bytes of a file as text: { text, encoding } or { fault }, the
  /// fault's words as { key, args }.
  function decode(bytes) {
    let encoding;
    let start = 0;
    if (bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf) [encoding, start] = ['utf-8', 3];
    else if (bytes[0] === 0xff && bytes[1] === 0xfe) [encoding, start] = ['utf-16le', 2];
    else if (bytes[0] === 0xfe && bytes[1] === 0xff) [encoding, start] = ['utf-16be', 2];
    else {
      const zeros = zeroShares(bytes);
      if (zeros.odd > 0.3 && zeros.even < 0.05) encoding = 'utf-16le';
      else if (zeros.even > 0.3 && zeros.odd < 0.05) encoding = 'utf-16be';
    }
    const body = bytes.subarray(start);
    let text = null;
    if (encoding) {
      try {
        text = new TextDecoder(encoding, { fatal: true }).decode(body);
      } catch {
        return { fault: { key: 'open.bad-bytes', args: { encoding: encoding.toUpperCase() } } };
      }
    } else {
      try {
        text = new TextDecoder('utf-8', { fatal: true }).decode(body);
        encoding = 'utf-8';
      } catch {
        // Not UTF-8: the program's own code page, in which every byte is a character.
        text = new TextDecoder('ibm866').decode(body);
        encoding = 'ibm866';
      }
    }
    if (kControl.test(text)) return { fault: { key: 'open.not-text', args: {} } };
    return { text, encoding };
  }

  const kEncodingNames = { 'utf-8': 'UTF-8', 'utf-16le': 'UTF-16LE', 'utf-16be': 'UTF-16BE', ibm866: 'CP866' };

  /// Whether the form, filled from the text, gives back that very text: each
  /// line what its question takes, in the form's own writing of it.
  function fitsForm(text) {
    if (!text.endsWith('\n')) return false;
    // More lines than the longest dialogue asks: not split at all (a large
    // file is counted to that many lines, not through its whole length).
    const most = questions.length;
    for (let at = text.indexOf('\n'), count = 1; at !== -1; at = text.indexOf('\n', at + 1), count++)
      if (count > most) return false;
    const lines = text.slice(0, -1).split('\n');
    const kind = lines[1] === '2' ? 'motor' : 'cylinder';
    const asked = questions.filter((q) => !q.actuator || q.actuator === kind);
    if (lines.length !== asked.length) return false;
    return asked.every((q, i) => {
      const line = lines[i];
      if (q.choice) return choices[q.choice].some((c) => c.answer === line);
      const words = line.trim() === '' ? [] : line.trim().split(/\s+/);
      if (words.length > q.fields.length) return false;
      return q.fields.map((f, k) => (words[k] || '').replace(/,/g, '.').trim()).join(' ') === line;
    });
  }

  /// Chooses the input mode, 'form' or 'paste', and tells the page when it changes.
  function chooseMode(mode) {
    const radio = document.querySelector(`input[name="input-mode"][value="${mode}"]`);
    if (!radio.checked) {
      radio.checked = true;
      radio.dispatchEvent(new Event('change', { bubbles: true }));
    }
  }

  function note(key, args) {
    $('keep-note').replaceChildren(element('p', {}, L.text(key, args)));
  }

  /// Puts a read text where it fits: the form, else the paste view.
  function place(name, text, encoding) {
    const read = encoding === 'utf-8' ? '' : () => L.t('open.read-as', { encoding: kEncodingNames[encoding] });
    const lf = text.replace(/\r\n/g, '\n');
    if (fitsForm(lf)) {
      form.fillFrom(lf);
      chooseMode('form');
      note('open.in-form', { name, read });
    } else {
      // The text first, then the mode: the paste mode starts from the form's answers only when it has none.
      window.hydroPasteView.setText(text, name);
      chooseMode('paste');
      note('open.as-paste', { name, read });
    }
    document.dispatchEvent(new CustomEvent('hydro-design-changed'));
  }

  /// Opens a file: read, decoded and placed, or refused in words.
  async function open(file) {
    if (file.size > kLargestFile) {
      note('open.too-large', { name: file.name, size: file.size, largest: kLargestFile });
      return;
    }
    document.body.dataset.opening = 'true';
    try {
      const read = decode(new Uint8Array(await file.arrayBuffer()));
      if (read.fault) note('open.refused', { name: file.name, fault: () => L.t(read.fault.key, read.fault.args) });
      else place(file.name, read.text, read.encoding);
    } catch (e) {
      note('open.failed', { name: file.name, reason: String(e.message) });
    } finally {
      document.body.dataset.opening = 'false';
      document.body.dataset.opened = String(Number(document.body.dataset.opened || 0) + 1);
    }
  }

  $('open-file').addEventListener('change', (event) => {
    const file = event.target.files[0];
    event.target.value = '';
    if (file) open(file);
  });
  // A file dropped anywhere on the page is opened, never followed as a link.
  const carriesFile = (event) => [...(event.dataTransfer?.types || [])].includes('Files');
  document.addEventListener('dragover', (event) => {
    if (!carriesFile(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
    document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', (event) => {
    if (!event.relatedTarget) document.body.classList.remove('dropping');
  });
  document.addEventListener('drop', (event) => {
    if (!carriesFile(event)) return;
    event.preventDefault();
    document.body.classList.remove('dropping');
    const file = event.dataTransfer.files[0];
    if (file) open(file);
  });

  return { fitsForm, chooseMode };
})();

// The page's small helpers for building its elements.
'use strict';

window.hydroDom = {
  /// The element of that id.
  $: (id) => document.getElementById(id),
  /// A new element with its attributes ("text" sets its text) and children.
  element(tag, attributes, ...children) {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(attributes || {})) {
      if (k === 'text') e.textContent = v;
      else e.setAttribute(k, v);
    }
    for (const c of children) e.append(c);
    return e;
  },
};

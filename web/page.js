// The page's side of the calculator: texts and events to and from the wasm, which holds
// the record and does all the reading, computing and writing of results; the link in the
// address that carries the calculation; and, served, the installable site.
'use strict';
(() => {
  const byId = (id) => document.getElementById(id);
  // The controls, found once the document is read; an event before that needs only its own.
  const control = {};  // the window's control ids (and the page's own) to elements
  let compute, rejected, edits, lists, planning, original, print, fit, target, lab, scanner, steps,
    pixels, address;
  function find() {
    for (const element of document.querySelectorAll('[data-id]'))
      control[element.dataset.id] = element;
    compute = byId('compute');
    rejected = byId('rejected');
    edits = [...byId('calculator').querySelectorAll('input')];
    lists = [...byId('calculator').querySelectorAll('select')];
    planning = ['original', 'print', 'fit', 'target', 'lab', 'scanner', 'steps', 'pixels']
      .map(byId);
    [original, print, fit, target, lab, scanner, steps, pixels] = planning;
    address = byId('address');
  }
  const idOf = (element) => Number(element.dataset.id);
  const FIELD_MAX = 254;  // characters a field hands over, as the window's do

  // Field texts reach the core as the window's ANSI fields hold them: Windows-1252 bytes.
  // A character outside it becomes '?', as in the window, and no number contains that.
  const ansi = new Map();
  const upper = Uint8Array.from({ length: 128 }, (_, i) => 128 + i);
  [...new TextDecoder('windows-1252').decode(upper)].forEach((c, i) => ansi.set(c, 128 + i));
  const decoder = new TextDecoder('windows-1252');
  let wasm;

  function bytes(pointer, size) {
    return new Uint8Array(wasm.memory.buffer, pointer, size);
  }

  // Writes at most size - 1 characters of the control's text and the terminator.
  function text(id, pointer, size) {
    const out = bytes(pointer, size);
    let n = 0;
    for (const c of control[id] ? control[id].value : '') {
      if (n >= size - 1) break;
      const code = c.codePointAt(0);
      out[n++] = code < 128 ? code : ansi.get(c) ?? 63;
    }
    out[n] = 0;
  }

  function cText(pointer) {
    const all = bytes(pointer, wasm.memory.buffer.byteLength - pointer);
    return decoder.decode(all.subarray(0, all.indexOf(0)));
  }

  function setText(id, pointer) {
    const value = cText(pointer);
    const element = control[id];
    if (element.localName === 'input') element.value = value;
    else element.textContent = value;
  }

  function clearMark() {
    for (const element of document.querySelectorAll('[aria-invalid]')) {
      element.removeAttribute('aria-invalid');
      element.removeAttribute('aria-describedby');
    }
    rejected.hidden = true;
    rejected.textContent = '';
  }

  // The window's message, next to the field, which takes the focus; no text changes.
  function reject(id) {
    clearMark();
    const field = control[id];
    field.closest('.row').after(rejected);
    field.setAttribute('aria-invalid', 'true');
    field.setAttribute('aria-describedby', 'rejected');
    rejected.textContent = field.dataset.message ?? rejected.dataset.message;
    rejected.hidden = false;
    field.focus();
  }

  function disableCompute() {
    compute.disabled = true;
  }

  function select(id, index) {
    control[id].selectedIndex = index;
  }

  // The link: what the results shown were made from. The texts are kept as the step that
  // made them read them (Compute rewrites them rounded), the planning as last applied.
  const fieldText = (value) => [...value].slice(0, FIELD_MAX).join('');
  // The five texts as the core reads them now.
  const texts = () => edits.map((e) => fieldText(e.value));
  const link = { texts: [], planning: ['', '', 'inside', '', ''], planned: false };
  // The planning's lists as last applied, and their places in the core's tables after each
  // list's own first item (fit has none).
  const chosenLists = () => [original, print, fit, target, lab];
  const places = () => chosenLists().map((list) => list.selectedIndex - (list === fit ? 0 : 1));
  let pending = 0;

  function fragment() {
    const pairs = edits.map((edit, i) => [edit.id, link.texts[i]]);
    for (const list of lists) pairs.push([list.id, list.value]);
    const chosen = chosenLists().map((list, i) => [list.id, link.planning[i]])
      .filter(([key, value]) => key !== 'fit' || value !== 'inside')
      .concat([scanner, steps, pixels].map((field) => [field.id, fieldText(field.value)]))
      .filter(([, value]) => value);
    pairs.push(...chosen);
    // A link of our own after a Compute holds the planning shown, not planning to redo.
    if (chosen.length && !link.planned) pairs.push(['step', 'compute']);
    return pairs.map(([key, value]) => key + '=' + encodeURIComponent(value)).join('&');
  }

  // Browsers throttle address changes made in quick succession: one write per moment
  // keeps the address holding the latest calculation.
  function writeLink() {
    clearTimeout(pending);
    pending = 0;
    try {
      history.replaceState(history.state, '', '#' + fragment());
    } catch {
      // An address that cannot change keeps the last one.
    }
    address.textContent = location.href;
    byId('shared').textContent = '';
  }

  function remember(read, planned) {
    link.texts = read;
    link.planned = planned;
    if (planned) link.planning = chosenLists().map((list) => list.value);
    if (!pending) pending = setTimeout(writeLink, 250);
  }

  function run(action, ...args) {
    if (wasm[action](...args) !== 0) return 1;
    clearMark();
    return 0;
  }

  function computeNow() {
    const read = texts();
    if (run('PageCompute') === 0) remember(read, false);
  }

  function choose(list) {
    wasm.PageChoose(idOf(list), list.selectedIndex);
    compute.disabled = false;
    remember(texts(), false);
  }

  function plan() {
    const read = texts();
    if (run('PagePlan', ...places()) === 0) remember(read, true);
  }

  // An image's file, opened or dropped: only the bytes its header's reader asks for are
  // read, here, and its size goes into the pixels field, then into planning. A file opened
  // while another is still being read takes over.
  let opening = 0;
  async function openImage(file) {
    const turn = ++opening;
    const problem = byId('image_problem');
    problem.textContent = '';
    wasm.PageImageStart();
    let status = 0;
    try {
      while (status === 0) {
        const at = wasm.PageImageAt();
        const got = new Uint8Array(await file.slice(at, at + wasm.PageImageWant()).arrayBuffer());
        if (turn !== opening) return;
        bytes(wasm.PageImageBuffer(), got.length).set(got);
        status = wasm.PageImageRead(got.length);
      }
    } catch (error) {
      if (turn === opening) problem.textContent = `${file.name}: ${error.message}`;
      return;
    }
    if (status === 1) plan();
    else problem.textContent = `${file.name}: ${cText(wasm.PageImageProblem())}`;
  }

  // A link's keys, each decoded on its own: one that cannot be is left out, and of a key
  // given twice the last counts.
  function readLink() {
    const keys = new Map();
    for (const part of location.hash.slice(1).split('&')) {
      const at = part.indexOf('=');
      try {
        if (at > 0)
          keys.set(decodeURIComponent(part.slice(0, at)), decodeURIComponent(part.slice(at + 1)));
      } catch {
        // Not percent-encoding: ignored, as an unknown key is.
      }
    }
    return keys;
  }

  // A list takes a link's value only when one of its items has it.
  function take(list, value) {
    const index = [...list.options].findIndex((option) => option.value === value);
    if (index >= 0) list.selectedIndex = index;
    return index >= 0;
  }

  // Opens the page on a link: its texts and choices in place of the start-up ones, then its
  // planning as choosing it does, or after a Compute of ours the print it had laid out.
  function openLink(keys) {
    wasm.PageStart();
    for (const edit of edits)
      if (keys.has(edit.id)) edit.value = fieldText(keys.get(edit.id));
    for (const list of lists)
      if (keys.has(list.id) && take(list, keys.get(list.id)))
        wasm.PageStore(idOf(list), list.selectedIndex);
    let planned = false;
    for (const element of planning) {
      if (!keys.has(element.id)) continue;
      if (element.localName === 'input') element.value = fieldText(keys.get(element.id));
      else if (!take(element, keys.get(element.id))) continue;
      planned = true;
    }
    link.texts = texts();
    link.planning = chosenLists().map((list) => list.value);
    link.planned = planned && keys.get('step') !== 'compute';
    // The markup's start-up results are not the link's: a link the calculator refuses
    // shows none.
    for (const shown of document.querySelectorAll('output, #plan_warning')) shown.textContent = '';
    const [, printAt, fitAt, targetAt] = places();
    if (link.planned) {
      run('PagePlan', ...places());
    } else {
      wasm.PageLayPrint(printAt, fitAt, targetAt);
      run('PageCompute');
    }
  }

  async function share() {
    writeLink();
    const url = location.href;
    if (navigator.share) {
      try {
        await navigator.share({ url });
        return;
      } catch (error) {
        if (error.name === 'AbortError') return;
      }
    }
    try {
      await navigator.clipboard.writeText(url);
    } catch {
      // Without the clipboard's API, or its permission: the old way, through a selection.
      const copy = document.createElement('textarea');
      copy.value = url;
      document.body.append(copy);
      copy.select();
      document.execCommand('copy');
      copy.remove();
    }
    byId('shared').textContent = 'Link copied';
  }

  // Served, the site's copy installs as an app and keeps working offline; from disk, or
  // as the lone page, it asks for nothing. A file: address counts as secure, so the test
  // is the protocol's.
  function joinSite() {
    if (!document.documentElement.hasAttribute('data-site') ||
        !/^https?:$/.test(location.protocol))
      return;
    for (const [rel, href] of [['manifest', 'velortin.webmanifest'], ['icon', 'icon-192.png'],
                               ['apple-touch-icon', 'apple-touch-icon.png']]) {
      const tag = document.createElement('link');
      tag.rel = rel;
      tag.href = href;
      document.head.append(tag);
    }
    const workers = navigator.serviceWorker;
    if (!workers) return;
    // A new version takes over at once: the page it served is reloaded from it.
    if (workers.controller) workers.addEventListener('controllerchange', () => location.reload());
    const register = () => workers.register('sw.js').catch(() => {});
    if (document.readyState === 'complete') register();
    else addEventListener('load', register);
  }

  // Everything a person does counts from the first paint on, which comes before the wasm
  // is running, and on a slow network before the page has all arrived: the events are
  // taken on the document from the start, before any control's own. Until the calculator
  // is live each is kept with the value its control had then, and once it is they are
  // played in order, as if it had been live all along.
  const waiting = [];
  function whenLive(element, action) {
    if (wasm) return action();
    const value = element.localName === 'select' ? element.selectedIndex : element.value;
    waiting.push(() => {
      if (element.localName === 'select') element.selectedIndex = value;
      // The same text is left alone, and with it the caret; a file's is none to put back.
      else if (element.value !== value && element.type !== 'file') element.value = value;
      action();
    });
  }

  // Typing, or a new item in one of the window's lists, enables Compute at once, so that a
  // press on it counts even before the calculator is live.
  document.addEventListener('input', (event) => {
    const field = event.target;
    if (field.closest('#calculator')) byId('compute').disabled = false;
    // The text as typed, put back in its turn among what was done before the page was live.
    whenLive(field, () => {});
  }, true);
  document.addEventListener('change', (event) => {
    const element = event.target;
    const list = element.localName === 'select';
    if (list && element.closest('#calculator')) {
      byId('compute').disabled = false;
      whenLive(element, () => choose(element));
    } else if (element.id === 'image_file') {
      const file = element.files[0];
      element.value = '';
      if (file) whenLive(element, () => openImage(file));
    } else if ((list || element.localName === 'input') && element.closest('section')) {
      whenLive(element, plan);
    }
  }, true);
  document.addEventListener('click', (event) => {
    const button = event.target.closest('button');
    if (!button) return;
    if (button.id === 'compute') whenLive(button, computeNow);
    else if (button.id === 'open_image') byId('image_file').click();
    else if (button.id === 'help') byId('guide').showModal();
    else if (button.id === 'share') whenLive(button, share);
  }, true);
  // An image dropped anywhere on the page is opened.
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    const file = event.dataTransfer.files[0];
    if (file) whenLive(document.body, () => openImage(file));
  });
  // Enter computes wherever the focus is, as the window's keyboard filter makes it; only a
  // button keeps Enter to press it, and the planning section and the guide keep theirs.
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.isComposing ||
        event.target.closest?.('button, section, dialog')) return;
    event.preventDefault();
    whenLive(event.target, computeNow);
  }, true);

  // The calculator, live: its wasm holding the record as the window's first Compute left it,
  // or a link's calculation; then what was done before, in order.
  function start() {
    find();
    // Shown again first: a hidden field cannot take the focus that a rejection gives it.
    document.documentElement.classList.remove('opening');
    const module = new WebAssembly.Module(Uint8Array.from(atob(byId('wasm').textContent.trim()),
                                                          (c) => c.charCodeAt(0)));
    const imports = {
      page: { text, set_text: setText, reject, disable_compute: disableCompute, select },
      wasi_snapshot_preview1: { proc_exit: () => {} },
    };
    wasm = new WebAssembly.Instance(module, imports).exports;
    wasm._initialize();
    const keys = readLink();
    if (keys.size) {
      openLink(keys);
    } else {
      wasm.PageOpen();
      link.texts = texts();
    }
    address.textContent = location.href;
    for (const act of waiting.splice(0)) act();
    performance.mark('ready');
  }

  // After the first paint: a keypad with a decimal point where the locale writes one; where
  // it writes a comma, the full keyboard, since the calculator skips commas as the window
  // does. The locale's data takes a while to load, long before a finger gets there.
  function keypad() {
    const decimal = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
    if (decimal && decimal.value === '.')
      for (const input of document.querySelectorAll('main input')) input.inputMode = 'decimal';
  }

  // The markup already shows what start-up shows, worked out by the same wasm as the page
  // was built: the first paint need not wait for it (a second frame's callback comes after
  // the first frame is painted). A link's calculation is worked out as soon as the page is
  // read, which is before the first paint unless the network is slow; the markup's results
  // are not the link's, so until then the calculator is not shown.
  const painted = (then) =>
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(then)));
  const linked = location.hash.length > 1;
  if (linked) document.documentElement.classList.add('opening');
  const read = () => {
    if (linked) start();
    else painted(start);
    painted(keypad);
    joinSite();
  };
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', read);
  else read();
})();

// velortin.html in the engine VELORTIN_ENGINE names (Debian's chromium by default,
// firefox-esr, or WebKitGTK): launching, the page's state read back, and every request and
// console message watched.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';
import * as webkit from './webkit.mjs';

export const PAGE = process.env.VELORTIN_PAGE || path.resolve('build/web/velortin.html');
export const SEVEN = ['input_width', 'input_height', 'output_width', 'output_height',
                      'viewing_distance', 'scan_resolution', 'scan_pixels'];

export const ENGINE = process.env.VELORTIN_ENGINE || 'chromium';

// Chromium over the DevTools protocol and Firefox over WebDriver BiDi, each headless with a
// fresh profile; WebKit through its WebDriver (see webkit.mjs). Without the network flags
// this machine's closed network refuses Chromium's own calls.
export async function launch(engine = ENGINE) {
  if (engine === 'webkit') return webkit.launch();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `velortin-${engine}-`));
  const browser = await puppeteer.launch(engine === 'firefox' ? {
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', userDataDir: profile,
  } : {
    executablePath: '/usr/bin/chromium', userDataDir: profile,
    // As a user's browser does, it throttles a page that changes its address too often.
    ignoreDefaultArgs: ['--disable-ipc-flooding-protection'],
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  // The profile goes once the browser has ended, whatever it still wrote while closing.
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 50 });
  };
  return browser;
}

// A fresh page at url, handed over once its document is read; problems collects every
// request that leaves the page and every console error or uncaught exception.
export function open(browser, url = 'file://' + PAGE, problems = []) {
  return browser.open ? browser.open(url, problems) : opened(browser, url, problems);
}

// The page as a slow network brings it to a quick person: from 127.0.0.1, everything up to
// its wasm at once and the rest only when the page's release() is called, which reading
// its state does. Until then the page shows its results and takes input, but its
// calculator cannot be live, so whatever the test does first is done before it is.
let server;
const held = [];
export async function openEarly(browser, problems = []) {
  if (!server) {
    const whole = fs.readFileSync(PAGE);
    const cut = whole.indexOf('<script type="application/wasm"');
    server = http.createServer((request, response) => {
      response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
      response.write(whole.subarray(0, cut));
      held.push(() => response.end(whole.subarray(cut)));
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    server.unref();
  }
  const url = `http://127.0.0.1:${server.address().port}/velortin.html`;
  const shows = () => location.protocol === 'http:' && !!document.getElementById('scan_pixels');
  const page = browser.open ? await browser.open(url, problems, shows)
                            : await opened(browser, url, problems, shows);
  page.release = () => held.splice(0).forEach((rest) => rest());
  return page;
}

async function opened(browser, url, problems, shows) {
  const page = await browser.newPage();
  const address = new URL(url);
  address.hash = '';
  page.on('request', (r) => {
    const to = r.url();
    if (to.split('#')[0] !== address.href && !to.startsWith('data:'))
      problems.push('request ' + to);
  });
  page.on('console', (m) => { if (m.type() === 'error') problems.push('console ' + m.text()); });
  page.on('pageerror', (e) => problems.push('exception ' + e.message));
  if (!shows) {
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    return page;
  }
  // A page that has not all arrived: handed over as soon as it shows its results.
  page.goto(url).catch(() => {});
  for (;;) {
    try {
      if (await page.evaluate(shows)) return page;
    } catch {
      // The document is being replaced.
    }
    await new Promise((done) => setTimeout(done, 2));
  }
}

// One browser for a file of tests, and the problems of all the pages it opens, which must
// be none when the tests are done.
export function sharedBrowser(engine) {
  const shared = {
    problems: [],
    open: (url) => open(shared.browser, url, shared.problems),
  };
  before(async () => { shared.browser = await launch(engine); });
  after(async () => {
    await shared.browser.close();
    assert.deepEqual(shared.problems, [], 'requests that left the page, or console errors');
  });
  return shared;
}

// What a step did shows once the calculator is live, a moment after the first paint: the
// readers below look then, as a person sees a result when it shows. A page held back by
// the slow network gets the rest of itself first.
async function live(page) {
  page.release?.();
  await page.evaluate(() => new Promise((done) => {
    const wait = () => (!document.querySelector('script') ||
                        performance.getEntriesByName('ready').length
      ? done() : setTimeout(wait, 2));
    wait();
  }));
}

// Everything a page shows of the calculation, and its choices, by id; only picks the ids.
export async function shown(page, only = /./) {
  await live(page);
  const all = await page.evaluate(() => [...document.querySelectorAll(
    'input, select, output, #plan_warning')].map((e) => [e.id, e.value ?? e.textContent]));
  return Object.fromEntries(all.filter(([id]) => only.test(id)));
}

// The seven texts, Compute's state, the marked field and the one with the focus.
export async function state(page) {
  await live(page);
  return page.evaluate((seven) => {
    const byId = (id) => document.getElementById(id);
    const marked = document.querySelector('[aria-invalid="true"]');
    return {
      texts: seven.map((id) => byId(id).value ?? byId(id).textContent).join('|'),
      compute: byId('compute').disabled ? 'off' : 'on',
      marked: marked && !byId('rejected').hidden ? Number(marked.dataset.id) : 0,
      message: byId('rejected').hidden ? '' : byId('rejected').textContent,
      focus: Number(document.activeElement?.dataset.id ?? 0),
    };
  }, SEVEN);
}

// Chooses item index of a list with the keyboard, one arrow press per item on the way.
export async function choose(page, selector, index) {
  await page.focus(selector);
  const now = await page.evaluate((s) => document.querySelector(s).selectedIndex, selector);
  for (let i = now; i !== index; i += index > now ? 1 : -1)
    await page.keyboard.press(index > now ? 'ArrowDown' : 'ArrowUp');
}

// Replaces a field's text as a user does: a click, Ctrl+A to select all of it, then typing.
// Keys, unlike a triple click's selection, mean the same in every engine.
export async function retype(page, selector, text) {
  await page.click(selector);
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
  await page.keyboard.type(text);
}

// Opens a file in a file input, as choosing it in the system's dialog does.
export async function openFile(page, selector, file) {
  if (page.uploadFile) await page.uploadFile(selector, file);
  else await (await page.$(selector)).uploadFile(file);
}

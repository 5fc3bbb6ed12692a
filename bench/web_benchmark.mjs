// SPDX-License-Identifier: MIT

// The browser edition's figures, in Debian's Chromium headless: what the page
// transfers on a first visit (every file the page and its service worker
// load, each gzipped), start-up against a bare page with the same three
// controls and no WebAssembly (bench/bare_web/), alternated, and one
// activation of the button in the page. Needs NEXTYEAR_DIST and
// NEXTYEAR_SERVE (see forms/web/tests/browser.mjs).
//
// Usage: node bench/web_benchmark.mjs transfer|startup RUNS|activation
import {mkdtempSync, readFileSync, readdirSync, rmSync, symlinkSync} from "node:fs";
import {tmpdir} from "node:os";
import {dirname, join, resolve} from "node:path";
import {fileURLToPath} from "node:url";
import {gzipSync} from "node:zlib";

import {
  dist, launchBrowser, startServer, waitUntilReady,
} from "../forms/web/tests/browser.mjs";

const here = dirname(fileURLToPath(import.meta.url));
// At most 60 kB for everything the page loads.
const budget = 60 * 1000;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

async function transfer(browser, server) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const files = new Set();
  page.on("request", (request) => files.add(new URL(request.url()).pathname));
  await page.goto(`${server.url}Nextyear.html`, {waitUntil: "load"});
  await waitUntilReady(page);
  // The service worker's own fetches are what it keeps.
  const kept = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const names = await caches.keys();
    const cache = await caches.open(names[0]);
    return (await cache.keys()).map((request) => new URL(request.url).pathname);
  });
  kept.forEach((file) => files.add(file));
  files.add("/service_worker.js");
  await context.close();
  let total = 0;
  console.log("file                      bytes    gzip");
  for (const file of [...files].sort()) {
    const bytes = readFileSync(join(dist, file));
    const packed = gzipSync(bytes, {level: 9}).length;
    total += packed;
    console.log(`${file.slice(1).padEnd(22)} ${String(bytes.length).padStart(8)} ${String(packed).padStart(7)}`);
  }
  console.log(`web transfer (gzip)    ${(total / 1000).toFixed(1)} kB ` +
    `(${(total / 1024).toFixed(1)} KiB), ${(100 * total / budget).toFixed(0)}% of the 60 kB budget`);
}

// The processor time, in clock ticks, that the process `root` and each
// process under it have used so far, by process id.
function processorTicks(root) {
  const children = new Map();
  const ticks = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^[0-9]+$/.test(name)) continue;
    let stat;
    try {
      stat = readFileSync(`/proc/${name}/stat`, "utf8");
    } catch {
      continue;  // Ended meanwhile.
    }
    // After the command's name: state, parent, ..., user time, system time.
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    const pid = Number(name);
    const parent = Number(fields[1]);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(pid);
    ticks.set(pid, Number(fields[11]) + Number(fields[12]));
  }
  const tree = new Map();
  const pending = [root];
  while (pending.length) {
    const pid = pending.pop();
    if (ticks.has(pid)) tree.set(pid, ticks.get(pid));
    pending.push(...(children.get(pid) ?? []));
  }
  return tree;
}

// The ticks used between two readings of processorTicks: a process that
// has ended since the first counts nothing, one that has started counts
// all it has used.
function ticksBetween(before, after) {
  let used = 0;
  for (const [pid, ticks] of after) used += ticks - (before.get(pid) ?? 0);
  return used;
}

// Waits until the browser has finished its own start, at most 10 seconds:
// until its processes have used at most one clock tick in a quarter of a
// second. A user opens the page in a browser that is already running, but
// one just launched goes on starting after its first tab is open (Chromium
// 156 then loads its address bar's own page, some 0.5 s of processor time),
// and on two cores that work would be timed as the page's.
async function untilSettled(browser) {
  const root = browser.process().pid;
  const deadline = Date.now() + 10000;
  let before = processorTicks(root);
  while (Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 250));
    const now = processorTicks(root);
    if (ticksBetween(before, now) <= 1) return;
    before = now;
  }
}

// In the page, from its first script on: a promise of the time when the
// first control took the focus and the frame that shows it was drawn (the
// task posted from the frame's callback runs once the frame is done), and
// of which control that was.
function readyProbe() {
  window.nextyearReady = new Promise((resolve) => {
    document.addEventListener("focusin", () => {
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve({
          milliseconds: performance.now(),
          focused: document.activeElement?.id,
        });
        channel.port2.postMessage(null);
      });
    }, {capture: true, once: true});
  });
}

// Milliseconds from the start of navigation until the upper box has the
// focus and that frame is drawn, in a browser of its own that has finished
// starting, with nothing cached. The browser's first tab is driven through
// a bare DevTools session that asks for one answer: a puppeteer page would
// have the browser report every request, every console message and every
// frame to this process while the page starts, which costs the page with
// more files more, and which no user's browser does.
async function startOnce(address) {
  const browser = await launchBrowser();
  try {
    const tab = await browser.waitForTarget((target) => target.type() === "page");
    const session = await tab.createCDPSession();
    await session.send("Page.enable");
    await session.send("Page.addScriptToEvaluateOnNewDocument", {source: `(${readyProbe})()`});
    // A tab in the background would take no focus.
    await session.send("Page.bringToFront");
    await untilSettled(browser);
    return await within(10, `${address}: not ready in 10 s`, async () => {
      const parsed = new Promise((resolve) => session.once("Page.domContentEventFired", resolve));
      const {errorText} = await session.send("Page.navigate", {url: address});
      if (errorText) throw new Error(`${address}: ${errorText}`);
      await parsed;
      const {result, exceptionDetails} = await session.send("Runtime.evaluate", {
        expression: "window.nextyearReady", awaitPromise: true, returnByValue: true,
      });
      if (exceptionDetails) throw new Error(`${address}: ${exceptionDetails.text}`);
      if (result.value.focused !== "EditThisYear") {
        throw new Error(`${address}: the focus went first to ${result.value.focused}`);
      }
      return result.value.milliseconds;
    });
  } finally {
    await browser.close();
  }
}

// What `work` resolves to, unless it takes longer than `seconds`: then an
// error saying `message`, and whatever `work` does later is ignored.
function within(seconds, message, work) {
  const working = work();
  working.catch(() => {});
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(message)), seconds * 1000);
  });
  return Promise.race([working, late]).finally(() => clearTimeout(timer));
}

function quartiles(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (fraction) => sorted[Math.round(fraction * (sorted.length - 1))];
  return `${at(0.25).toFixed(2)}-${at(0.75).toFixed(2)}`;
}

// Both pages from one server, the program's page folder under /program/
// and the bare page's under /bare/, each in a browser of its own with an
// empty cache, in alternating order after an untimed round of each. The
// ratio is that of each run's pair, taken one after the other, which a
// change in the machine's load between runs touches least.
async function startup(runs) {
  const root = mkdtempSync(join(tmpdir(), "nextyear-startup-"));
  symlinkSync(resolve(dist), join(root, "program"));
  symlinkSync(join(here, "bare_web"), join(root, "bare"));
  const server = await startServer(root);
  try {
    const pages = [
      {name: "program", address: `${server.url}program/Nextyear.html`, times: []},
      {name: "bare-html", address: `${server.url}bare/controls.html`, times: []},
    ];
    for (const page of pages) await startOnce(page.address);
    for (let run = 0; run < runs; ++run) {
      const order = run % 2 ? [...pages].reverse() : pages;
      for (const page of order) page.times.push(await startOnce(page.address));
    }
    for (const page of pages) {
      console.log(`${page.name.padEnd(10)} ready for typing, drawn: median ${median(page.times).toFixed(1)} ms over ${runs}`);
    }
    const ratios = pages[0].times.map((time, run) => time / pages[1].times[run]);
    console.log(`ratios:\nprogram / bare-html ready ${median(ratios).toFixed(2)}x ` +
      `(median of ${runs} pairs; middle half ${quartiles(ratios)})`);
  } finally {
    await server.stop();
    rmSync(root, {recursive: true});
  }
}

// Return on the button, from the keydown to the lower box replaced, timed
// in the page over batches of activations with a new year each time.
async function activation(browser, server) {
  const page = await browser.newPage();
  await page.goto(`${server.url}Nextyear.html`, {waitUntil: "load"});
  await waitUntilReady(page);
  const perActivation = await page.evaluate(() => {
    const upper = document.getElementById("EditThisYear");
    const lower = document.getElementById("EditNextYear");
    const button = document.getElementById("ButtonNext");
    button.focus();
    const batch = 1000;
    const results = [];
    for (let repetition = 0; repetition < 9; ++repetition) {
      const start = performance.now();
      for (let i = 0; i < batch; ++i) {
        upper.value = String(repetition * batch + i);
        button.dispatchEvent(new KeyboardEvent("keydown", {key: "Enter", bubbles: true}));
      }
      results.push((performance.now() - start) / batch);
      if (lower.value !== `来年は${repetition * batch + batch}年です。`) {
        throw new Error(`the lower box shows ${lower.value}`);
      }
    }
    return results;
  });
  await page.close();
  console.log(`one activation in the page: median ${(median(perActivation) * 1000).toFixed(1)} µs ` +
    `(9 batches of 1000)`);
}

const [what, runs] = process.argv.slice(2);
if (what === "startup") {
  await startup(Number(runs ?? 21));
} else if (what === "transfer" || what === "activation") {
  const browser = await launchBrowser();
  const server = await startServer();
  try {
    await (what === "transfer" ? transfer : activation)(browser, server);
  } finally {
    await browser.close();
    await server.stop();
  }
} else {
  console.error("usage: web_benchmark.mjs transfer|startup RUNS|activation");
  process.exitCode = 2;
}

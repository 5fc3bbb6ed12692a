// SPDX-License-Identifier: MIT

// What the page's tests share: Debian's Chromium started headless through
// puppeteer-core, the page's folder served on 127.0.0.1, and the page opened
// until its form is ready for typing. The tests take their paths from the
// environment that CTest sets:
//   NEXTYEAR_DIST         the page's folder (build/<preset>/dist)
//   NEXTYEAR_SERVE        web/serve.mjs
//   NEXTYEAR_SCREENSHOTS  where screenshots go
//   NEXTYEAR_FORM         the form description (ui/form_next_year.json)
import {execFileSync} from "node:child_process";
import {mkdirSync} from "node:fs";
import {join} from "node:path";
import {after, before} from "node:test";
import {pathToFileURL} from "node:url";
import puppeteer from "puppeteer-core";

export const dist = required("NEXTYEAR_DIST");
export const screenshots = required("NEXTYEAR_SCREENSHOTS");

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set`);
  return value;
}

// The browser on PATH; puppeteer-core brings none of its own.
function chromiumPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("which", [name], {encoding: "utf8"}).trim();
    } catch {
      // Not this name; try the next.
    }
  }
  throw new Error("no chromium on PATH (Debian's package chromium)");
}

export async function launchBrowser() {
  // A container's small /dev/shm would make the browser's renderers crash.
  const args = ["--lang=ja", "--window-size=800,600", "--disable-dev-shm-usage"];
  // Chromium's sandbox refuses to start as root, as CI runs.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    args,
    defaultViewport: {width: 800, height: 600},
  });
}

// Serves `root` (the page's folder unless given) until `stop` is called.
export async function startServer(root = dist) {
  const {serve} = await import(pathToFileURL(required("NEXTYEAR_SERVE")));
  const {server, url} = await serve(root);
  return {
    url,
    stop: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}

// For a file of tests: a browser and the page's server, started before its
// tests and ended after them, as `shared.browser` and `shared.server`;
// `started`, if given, is called with `shared` once both run.
export function sharedBrowser(started) {
  const shared = {};
  before(async () => {
    shared.browser = await launchBrowser();
    shared.server = await startServer();
    await started?.(shared);
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.stop();
  });
  return shared;
}

// Opens `address` in a new tab and waits until the form's first control
// has the focus. Every console error and uncaught exception of the page is
// collected in `problems`.
export async function openPage(browser, address) {
  const page = await browser.newPage();
  const problems = [];
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(message.text());
  });
  page.on("pageerror", (error) => problems.push(error.message));
  await page.goto(address, {waitUntil: "load"});
  await waitUntilReady(page);
  return {page, problems};
}

export async function waitUntilReady(page) {
  await page.waitForFunction(
    () => document.activeElement?.id === "EditThisYear", {timeout: 10000});
}

export async function screenshot(page, name) {
  mkdirSync(screenshots, {recursive: true});
  const path = join(screenshots, `${name}.png`);
  await page.screenshot({path});
  return path;
}

// What the window and its error box show. The button is framed when its
// border, as drawn, is wider than a plain button's single pixel; the lower
// box's caret is the end of its selection that moves.
export function windowState(page) {
  return page.evaluate(() => {
    const box = document.querySelector("dialog[open]");
    const focused = document.activeElement;
    const button = document.getElementById("ButtonNext");
    const lower = document.getElementById("EditNextYear");
    const selection = focused instanceof HTMLInputElement
      ? (focused.value.length > 0 && focused.selectionStart === 0 &&
         focused.selectionEnd === focused.value.length ? "all" : "none")
      : null;
    return {
      focus: focused?.id ?? "",
      selection,
      frame: parseFloat(getComputedStyle(button).borderTopWidth) > 1 ? "framed" : "plain",
      upper: document.getElementById("EditThisYear").value,
      lower: lower.value,
      lowerCaret: lower.selectionDirection === "backward"
        ? lower.selectionStart : lower.selectionEnd,
      lowerView: lower.scrollLeft > 0 ? "later" : "start",
      box: box ? box.querySelector("[id$=message]").textContent : null,
      boxFocus: box ? box.contains(focused) : false,
    };
  });
}

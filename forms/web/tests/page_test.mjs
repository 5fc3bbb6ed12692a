// SPDX-License-Identifier: MIT

// The page in Chromium beyond the shared table: its window as designed, the
// error box, the title from the page's file name, input methods, offline
// use, its policy and accessibility. Screenshots of the page and of the box
// go to NEXTYEAR_SCREENSHOTS; NEXTYEAR_FORM is the form description.
import assert from "node:assert/strict";
import {cpSync, mkdtempSync, readFileSync, rmSync} from "node:fs";
import {createServer} from "node:http";
import {createRequire} from "node:module";
import {tmpdir} from "node:os";
import {basename, extname, join} from "node:path";
import {after, before, describe, test} from "node:test";

import {
  dist, openPage, screenshot, sharedBrowser, startServer, waitUntilReady,
  windowState,
} from "./browser.mjs";

const form = JSON.parse(readFileSync(process.env.NEXTYEAR_FORM, "utf8"));
const axeSource = readFileSync(
  createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const shared = sharedBrowser();

// A page just opened, with `upper` typed into the upper box and the button
// activated by Return, so that the focus is on the button.
async function activated(upper) {
  const opened = await openPage(shared.browser, `${shared.server.url}Nextyear.html`);
  await opened.page.keyboard.type(upper);
  await opened.page.keyboard.down("Shift");
  await opened.page.keyboard.press("Tab");
  await opened.page.keyboard.up("Shift");
  await opened.page.keyboard.press("Enter");
  return opened;
}

function axeViolations(page) {
  return page.evaluate(async (source) => {
    // The policy forbids inline scripts; evaluating through DevTools is not
    // one, and leaves the page's policy as it is.
    (0, eval)(source);
    const results = await window.axe.run(document);
    return results.violations.map((violation) =>
      `${violation.id}: ${violation.nodes.map((node) => node.target).join(", ")}`);
  }, axeSource);
}

describe("the window", () => {
  test("shows the form at its designed size and places, in CSS pixels", async () => {
    const {page} = await activated("2026");
    const placed = await page.evaluate(() => {
      const main = document.querySelector(".forms-client");
      const origin = main.getBoundingClientRect();
      const bounds = (element) => {
        const box = element.getBoundingClientRect();
        return [box.left - origin.left, box.top - origin.top, box.width, box.height];
      };
      return {
        form: [main.clientWidth, main.clientHeight],
        controls: [...main.children].map((element) => [element.id, ...bounds(element)]),
      };
    });
    assert.deepEqual(placed.form, [form.properties.Width, form.properties.Height]);
    const designed = form.components.map(({name, properties: p}) =>
      [name, p.Left, p.Top, p.Width, p.Height]);
    assert.deepEqual(placed.controls, designed, "in tab order, at their places");
    console.log(`screenshot: ${await screenshot(page, "page")}`);
    await page.close();
  });

  test("is in Japanese, captioned from the form, with a Japanese gothic face", async () => {
    const {page} = await openPage(shared.browser, `${shared.server.url}Nextyear.html`);
    const shown = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      title: document.title,
      font: getComputedStyle(document.querySelector(".forms-client")).fontFamily,
      captionFont: getComputedStyle(document.querySelector(".forms-caption")).fontFamily,
      size: getComputedStyle(document.getElementById("EditThisYear")).fontSize,
    }));
    assert.equal(shown.lang, "ja");
    assert.equal(shown.title, form.properties.Caption);
    assert.equal(shown.size, `${-form.properties.Font.Height}px`);
    const faces = shown.font.split(",").map((face) => face.trim().replace(/"/g, ""));
    const {Name, Fallbacks} = form.properties.Font;
    assert.deepEqual(faces, [Name, ...Fallbacks, "sans-serif"]);
    assert.equal(shown.captionFont, shown.font, "the caption bar in the form's faces");
    // A face for each common system: Windows, macOS, Android, Debian.
    for (const face of ["MS PGothic", "Hiragino Sans", "Noto Sans CJK JP", "VL PGothic"]) {
      assert.ok(faces.includes(face), face);
    }
    await page.close();
  });

  test("takes the system's face colour, in light and in dark mode", async () => {
    const {page} = await openPage(shared.browser, `${shared.server.url}Nextyear.html`);
    const colours = () => page.evaluate(() => {
      const probe = document.createElement("div");
      probe.style.background = "ButtonFace";
      document.body.append(probe);
      const face = getComputedStyle(probe).backgroundColor;
      probe.remove();
      return {face, form: getComputedStyle(document.querySelector(".forms-client")).backgroundColor};
    });
    const light = await colours();
    assert.equal(light.form, light.face);
    await page.emulateMediaFeatures([{name: "prefers-color-scheme", value: "dark"}]);
    const dark = await colours();
    assert.equal(dark.form, dark.face);
    assert.notEqual(dark.form, light.form, "dark mode has its own face colour");
    console.log(`screenshot: ${await screenshot(page, "page_dark")}`);
    await page.close();
  });
});

describe("the controls", () => {
  test("have the accessible names of the description", async () => {
    const {page} = await openPage(shared.browser, `${shared.server.url}Nextyear.html`);
    const tree = await page.accessibility.snapshot({interestingOnly: true});
    const named = [];
    const walk = (node) => {
      if (["textbox", "button"].includes(node.role)) named.push([node.role, node.name]);
      (node.children ?? []).forEach(walk);
    };
    walk(tree);
    const described = form.components.map(({class: kind, properties: p}) =>
      [kind === "TButton" ? "button" : "textbox", p.AccessibleName ?? p.Caption]);
    assert.deepEqual(named, described);
    await page.close();
  });

  test("frame the button as the default one while it has the focus", async () => {
    const {page} = await openPage(shared.browser, `${shared.server.url}Nextyear.html`);
    const frame = () => page.$eval("#ButtonNext", (button) => getComputedStyle(button).borderTopWidth);
    const plain = await frame();
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    const framed = await frame();
    await page.keyboard.press("Tab");
    assert.deepEqual([plain, framed, await frame()], ["1px", "2px", "1px"]);
    await page.close();
  });

  test("leave the lower box alone for the same text and show a new one from its start", async () => {
    const {page} = await activated("2026");
    const lower = () => page.$eval("#EditNextYear", (box) =>
      [box.value, box.selectionStart, box.selectionEnd, box.scrollLeft]);
    await page.$eval("#EditNextYear", (box) => box.setSelectionRange(2, 4));
    await page.keyboard.press("Enter");
    assert.deepEqual(await lower(), ["来年は2027年です。", 2, 4, 0], "the same text");
    await page.$eval("#EditThisYear", (box) => { box.value = "-2147483647"; });
    await page.keyboard.press("Enter");
    assert.deepEqual(await lower(), ["来年は-2147483646年です。", 0, 0, 0], "a new text");
    await page.close();
  });
});

describe("the error box", () => {
  test("is a modal alert dialog captioned with the title, OK focused", async () => {
    const {page, problems} = await activated("abc");
    const box = await page.evaluate(() => {
      const dialog = document.querySelector("dialog");
      const icon = dialog.querySelector(".forms-stop-icon");
      return {
        modal: dialog.matches(":modal"),
        role: dialog.getAttribute("role"),
        focused: document.activeElement.textContent,
        icon: [icon.offsetWidth, icon.offsetHeight,
               getComputedStyle(icon).backgroundColor],
      };
    });
    assert.ok(box.modal, "shown modal");
    assert.equal(box.role, "alertdialog");
    assert.equal(box.focused, "OK");
    assert.deepEqual(box.icon, [32, 32, "rgb(212, 32, 32)"], "the stop icon");
    const tree = await page.accessibility.snapshot({interestingOnly: true});
    const dialog = tree.children.find((node) => node.role === "alertdialog");
    assert.equal(dialog?.name, "Nextyear", "named by its caption, the title");
    assert.equal(dialog?.description, "'abc' は整数ではありません.");
    console.log(`screenshot: ${await screenshot(page, "error_box")}`);

    // The page behind is inert: a click on the upper box does not reach it.
    await page.click("#EditThisYear").catch(() => {});
    assert.equal(await page.evaluate(() => document.activeElement.textContent), "OK");
    assert.equal((await windowState(page)).lower, "");
    assert.deepEqual(await axeViolations(page), [], "axe on the open box");
    assert.deepEqual(problems, []);
    await page.close();
  });

  for (const key of ["Enter", "Space", "Escape"]) {
    test(`${key} dismisses it and the focus goes back to the button`, async () => {
      const {page} = await activated("abc");
      assert.notEqual((await windowState(page)).box, null);
      await page.keyboard.press(key);
      const state = await windowState(page);
      assert.equal(state.box, null);
      assert.equal(state.focus, "ButtonNext");
      await page.close();
    });
  }

  test("shows markup as text", async () => {
    const typed = "<b>x</b>&amp;<img src=x>";
    const {page} = await activated(typed);
    assert.equal((await windowState(page)).box, `'${typed}' は整数ではありません.`);
    assert.equal(await page.$$eval("dialog b, dialog img", (found) => found.length), 0);
    await page.close();
  });

  test("wraps a long text and keeps it whole", async () => {
    const typed = "あ".repeat(60) + "x".repeat(200);
    const {page} = await activated(typed);
    const shown = await page.evaluate(() => {
      const message = document.querySelector("dialog [id$=message]");
      const dialog = document.querySelector("dialog").getBoundingClientRect();
      return {
        text: message.textContent,
        overflows: message.scrollWidth > message.clientWidth,
        lines: Math.round(message.offsetHeight / parseFloat(getComputedStyle(message).lineHeight || "12")),
        inside: dialog.left >= 0 && dialog.right <= innerWidth,
      };
    });
    assert.equal(shown.text, `'${typed}' は整数ではありません.`);
    assert.equal(shown.overflows, false, "nothing runs past the box");
    assert.ok(shown.inside, "the box fits the page");
    const height = await page.$eval("dialog [id$=message]", (message) => message.offsetHeight);
    assert.ok(height >= 3 * 12, `several lines (${height} pixels high)`);
    console.log(`screenshot: ${await screenshot(page, "error_box_long")}`);
    await page.close();
  });

  test("quotes a text of millions of characters, and the window stays usable", async () => {
    // More than the program's first memory holds, in the text and its quote.
    const length = 8_000_000;
    const {page, problems} = await openPage(shared.browser, `${shared.server.url}Nextyear.html`);
    await page.$eval("#EditThisYear", (upper, length) => {
      upper.value = "x".repeat(length);
    }, length);
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    await page.keyboard.press("Enter");
    const quoted = await page.$eval("dialog[open] [id$=message]", (message) => message.textContent.length);
    assert.equal(quoted, `'' は整数ではありません.`.length + length);
    await page.keyboard.press("Escape");
    await page.$eval("#EditThisYear", (upper) => {
      upper.value = "1999";
    });
    await page.keyboard.press("Space");
    assert.equal((await windowState(page)).lower, "来年は2000年です。");
    assert.deepEqual(problems, []);
    await page.close();
  });
});

describe("the title", () => {
  let copies;
  let copyServer;
  before(async () => {
    copies = mkdtempSync(join(tmpdir(), "nextyear-page-"));
    cpSync(dist, copies, {recursive: true});
    for (const name of ["Kakeibo.html", "MY.TOOL.HTML", "ÉTÉ.html", "来年計算.html"]) {
      cpSync(join(dist, "Nextyear.html"), join(copies, name));
    }
    copyServer = await startServer(copies);
  });
  after(async () => {
    await copyServer?.stop();
    rmSync(copies, {recursive: true, force: true});
  });

  const cases = [
    {rule: "comes from the page's file name", file: "Nextyear.html", title: "Nextyear"},
    {rule: "follows a renamed copy", file: "Kakeibo.html", title: "Kakeibo"},
    {rule: "is cut at the first dot and lower-cased after its first letter",
     file: "MY.TOOL.HTML", title: "My"},
    {rule: "lower-cases by the Unicode rules", file: "ÉTÉ.html", title: "Été"},
    {rule: "keeps a Japanese name whole", file: "来年計算.html", title: "来年計算"},
  ];
  for (const {rule, file, title} of cases) {
    test(rule, async () => {
      const {page} = await openPage(shared.browser, `${copyServer.url}${encodeURIComponent(file)}`);
      await page.keyboard.press("Tab");
      await page.keyboard.press("Tab");
      await page.keyboard.press("Enter");
      const caption = await page.$eval("dialog[open] [id$=caption]", (element) => element.textContent);
      assert.equal(caption, title);
      assert.equal(await page.title(), form.properties.Caption, "the window keeps its caption");
      await page.close();
    });
  }
});

describe("input methods", () => {
  test("composition goes into the box and activates nothing", async () => {
    const {page} = await openPage(shared.browser, `${shared.server.url}Nextyear.html`);
    const session = await page.createCDPSession();
    // The commit ends the composition in an event of its own, after which
    // keys are the page's again.
    await page.evaluate(() => {
      window.compositionsEnded = 0;
      document.addEventListener("compositionend", () => ++window.compositionsEnded);
    });
    await session.send("Input.imeSetComposition",
      {text: "にせん", selectionStart: 3, selectionEnd: 3});
    assert.equal((await windowState(page)).upper, "にせん", "shown while composing");
    await session.send("Input.insertText", {text: "二千"});
    await page.waitForFunction(() => window.compositionsEnded === 1);
    let state = await windowState(page);
    assert.equal(state.upper, "二千", "committed, not swallowed");
    assert.equal(state.lower, "");
    assert.equal(state.box, null);
    assert.equal(state.focus, "EditThisYear");

    // The committed text is what the button computes from.
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    await page.keyboard.press("Enter");
    assert.equal((await windowState(page)).box, "'二千' は整数ではありません.");
    await page.close();
  });
});

describe("the page's files", () => {
  test("allow only the page's own scripts and WebAssembly, none inline", () => {
    const html = readFileSync(join(dist, "Nextyear.html"), "utf8");
    const policy = html.match(/http-equiv="Content-Security-Policy" content="([^"]*)"/)?.[1];
    assert.ok(policy, "a Content-Security-Policy");
    const directives = Object.fromEntries(policy.split(";").map((directive) => {
      const [name, ...values] = directive.trim().split(/\s+/);
      return [name, values];
    }));
    assert.deepEqual(directives["default-src"], ["'none'"]);
    assert.deepEqual(directives["script-src"], ["'self'", "'wasm-unsafe-eval'"]);
    assert.deepEqual(directives["style-src"], ["'self'"]);
    for (const script of html.matchAll(/<script([^>]*)>([^<]*)<\/script>/g)) {
      assert.match(script[1], /\ssrc="[^"/:]+"/, "a script of the page's own");
      assert.equal(script[2].trim(), "", "no inline script");
    }
  });

  test("compile the WebAssembly as it streams in, from its one early download", async () => {
    // Served as anything but application/wasm, the WebAssembly could not be
    // compiled while it arrives: the program's JavaScript would warn, fetch
    // it a second time and compile it only once it is all there.
    const context = await shared.browser.createBrowserContext();
    const page = await context.newPage();
    const downloads = [];
    const messages = [];
    page.on("response", (response) => {
      if (new URL(response.url()).pathname.endsWith(".wasm")) {
        downloads.push(response.headers()["content-type"]);
      }
    });
    page.on("console", (message) => messages.push(`${message.type()}: ${message.text()}`));
    try {
      await page.goto(`${shared.server.url}Nextyear.html`, {waitUntil: "load"});
      await waitUntilReady(page);
      assert.deepEqual(downloads, ["application/wasm"]);
      assert.deepEqual(messages, []);
    } finally {
      await context.close();
    }
  });

  test("start from a server that does not call the WebAssembly application/wasm", async () => {
    // Such a server's page compiles the WebAssembly once it is all there,
    // from a second download, and warns of it on the console, where there
    // is no error.
    const types = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css"};
    const server = createServer((request, response) => {
      const name = basename(new URL(request.url, "http://localhost").pathname);
      let body;
      try {
        body = readFileSync(join(dist, name));
      } catch {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {"Content-Type": types[extname(name)] ?? "application/octet-stream"});
      response.end(body);
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    const context = await shared.browser.createBrowserContext();
    const page = await context.newPage();
    const downloads = [];
    const messages = [];
    page.on("response", (response) => {
      if (new URL(response.url()).pathname.endsWith(".wasm")) downloads.push(response.status());
    });
    page.on("console", (message) => messages.push(`${message.type()}: ${message.text()}`));
    try {
      await page.goto(`http://127.0.0.1:${server.address().port}/Nextyear.html`, {waitUntil: "load"});
      await waitUntilReady(page);
      await page.keyboard.type("1999");
      await page.keyboard.press("Tab");
      await page.keyboard.press("Tab");
      await page.keyboard.press("Enter");
      assert.equal((await windowState(page)).lower, "来年は2000年です。");
      assert.deepEqual(downloads, [200, 200]);
      assert.ok(messages.length > 0, "a warning");
      assert.deepEqual(messages.filter((message) => !message.startsWith("warn: ")), []);
    } finally {
      await context.close();
      server.closeAllConnections();
      await new Promise((resolve) => server.close(resolve));
    }
  });

  test("make the page installable, with no axe violation", async () => {
    const {page, problems} = await openPage(shared.browser, `${shared.server.url}Nextyear.html`);
    const session = await page.createCDPSession();
    const {installabilityErrors} = await session.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    assert.deepEqual(await axeViolations(page), []);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("load it offline after one visit, and nothing is asked for after load", async () => {
    const context = await shared.browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(`${shared.server.url}Nextyear.html`, {waitUntil: "load"});
    await waitUntilReady(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForNetworkIdle({idleTime: 300});

    const requests = [];
    page.on("request", (request) => requests.push(request.url()));
    await page.keyboard.type("abc");
    await page.keyboard.press("Tab");
    await page.keyboard.press("Tab");
    await page.keyboard.press("Enter");
    await page.keyboard.press("Escape");
    await page.keyboard.press("Tab");
    await page.keyboard.type("1999");
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    await page.keyboard.press("Space");
    assert.equal((await windowState(page)).lower, "来年は2000年です。");
    assert.deepEqual(requests, [], "no request after load");

    await shared.server.stop();
    await page.setOfflineMode(true);
    try {
      await page.reload({waitUntil: "load"});
      await waitUntilReady(page);
      await page.keyboard.type("2026");
      await page.keyboard.press("Tab");
      await page.keyboard.press("Tab");
      await page.keyboard.press("Enter");
      assert.equal((await windowState(page)).lower, "来年は2027年です。");
    } finally {
      await context.close();
      shared.server = await startServer();
    }
  });
});

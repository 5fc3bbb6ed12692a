// SPDX-License-Identifier: MIT

// The rows of window_rows.txt on the browser edition's page in Chromium, in
// order from a page just opened, as every toolkit runs them on its real
// window. Keys and mouse buttons go through the DevTools protocol as a
// keyboard's and a mouse's do; the page's elements tell what it shows.
import assert from "node:assert/strict";
import {readFileSync} from "node:fs";
import {test} from "node:test";

import {
  openPage, sharedBrowser, windowState,
} from "../../forms/web/tests/browser.mjs";

// The table's key names (xdotool's) as the page's keyboard names them.
const keys = {
  Return: "Enter", KP_Enter: "NumpadEnter", space: "Space", BackSpace:
  "Backspace", Left: "ArrowLeft", Right: "ArrowRight", Up: "ArrowUp", Down:
  "ArrowDown", Home: "Home", End: "End", Tab: "Tab", Escape: "Escape", F1: "F1",
};
const modifiers = {shift: "Shift", ctrl: "Control", alt: "Alt"};
const mouseButtons = {click: "left", rightclick: "right", middleclick: "middle"};

function readRows(path) {
  const rows = [];
  readFileSync(path, "utf8").split("\n").forEach((line, index) => {
    if (!line.trim() || line.startsWith("#")) return;
    const fields = line.split("|").map((field) => field.trim());
    assert.equal(fields.length, 10, `${path}:${index + 1}: ten columns`);
    const [rule, input, focus, selection, frame, upper, lower, lowerCaret, lowerView, box] =
      fields;
    rows.push({
      line: index + 1, rule, input, focus, selection, frame, upper, lower, lowerCaret,
      lowerView, box,
    });
  });
  return rows;
}

async function press(page, name) {
  const parts = name.split("+");
  const key = parts.pop();
  const held = parts.map((modifier) => modifiers[modifier]);
  assert.ok(!held.includes(undefined), `modifier in ${name}`);
  assert.ok(keys[key], `no page key for ${key}`);
  for (const modifier of held) await page.keyboard.down(modifier);
  await page.keyboard.press(keys[key]);
  for (const modifier of held.reverse()) await page.keyboard.up(modifier);
}

async function perform(page, step) {
  const colon = step.indexOf(":");
  const kind = colon < 0 ? step : step.slice(0, colon);
  const argument = step.slice(colon + 1);
  if (kind === "type") {
    await page.keyboard.type(argument);
  } else if (mouseButtons[kind]) {
    await page.click(`#${argument}`, {button: mouseButtons[kind]});
  } else if (kind === "dismiss") {
    await page.keyboard.press("Enter");
  } else {
    await press(page, step);
  }
}

function expected(value) {
  return value === "(empty)" ? "" : value;
}

let page;
let problems;
sharedBrowser(async ({browser, server}) => {
  ({page, problems} = await openPage(browser, `${server.url}Nextyear.html`));
});

for (const row of readRows(new URL("window_rows.txt", import.meta.url))) {
  test(`${row.line}: ${row.rule}`, async () => {
    for (const step of row.input.split(/\s+/).filter(Boolean)) {
      await perform(page, step);
    }
    const state = await windowState(page);
    const where = `after "${row.input}"`;
    if (row.focus !== "-") assert.equal(state.focus, row.focus, `focus ${where}`);
    if (row.selection !== "-") {
      assert.equal(state.selection, row.selection, `selection ${where}`);
    }
    if (row.frame !== "-") assert.equal(state.frame, row.frame, `frame ${where}`);
    if (row.upper !== "-") assert.equal(state.upper, expected(row.upper), where);
    if (row.lower !== "-") assert.equal(state.lower, expected(row.lower), where);
    if (row.lowerCaret !== "-") {
      assert.equal(String(state.lowerCaret), row.lowerCaret, `lower caret ${where}`);
    }
    if (row.lowerView !== "-") {
      assert.equal(state.lowerView, row.lowerView, `lower view ${where}`);
    }
    if (row.box !== "-") {
      assert.equal(state.box, row.box === "none" ? null : row.box, `box ${where}`);
      if (state.box !== null) assert.ok(state.boxFocus, "the box has the focus");
    }
    assert.deepEqual(problems, [], "no error on the page's console");
  });
}

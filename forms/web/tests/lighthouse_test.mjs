// SPDX-License-Identifier: MIT

// Lighthouse on the page served on 127.0.0.1: accessibility and best
// practices must both score 100. The scores are printed as Lighthouse gives
// them, with any audit that fell short.
import assert from "node:assert/strict";
import {test} from "node:test";
import lighthouse from "lighthouse";

import {sharedBrowser} from "./browser.mjs";

const shared = sharedBrowser();

test("accessibility and best practices score 100", async () => {
  const page = await shared.browser.newPage();
  const result = await lighthouse(`${shared.server.url}Nextyear.html`, {
    onlyCategories: ["accessibility", "best-practices"],
    logLevel: "error",
    output: "json",
  }, undefined, page);
  const {categories, audits} = result.lhr;
  for (const category of Object.values(categories)) {
    const missed = category.auditRefs
      .filter((ref) => ref.weight > 0 && audits[ref.id].score !== 1)
      .map((ref) => `${ref.id} (${audits[ref.id].score})`);
    console.log(`lighthouse ${result.lhr.lighthouseVersion}: ` +
      `${category.title} ${Math.round(category.score * 100)}` +
      (missed.length ? `, short of: ${missed.join(", ")}` : ""));
    assert.equal(category.score, 1, `${category.title}: ${missed.join(", ")}`);
  }
});

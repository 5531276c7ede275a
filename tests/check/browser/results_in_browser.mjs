// okom-check's results page in a real browser (Debian's chromium, driven by
// playwright-core): it renders without a console error (its script runs
// under the page's content security policy) or a request for anything, the
// first table shows every entrant in rank order, and a click on a heading
// sorts the table by that column, a second click the other way.
//
//   node results_in_browser.mjs RESULTS.html RESULTS.json
import { readFileSync } from 'node:fs';
import { launchChromium, openPage } from './chromium.mjs';

const [htmlPath, jsonPath] = process.argv.slice(2);
const doc = JSON.parse(readFileSync(jsonPath, 'utf8'));
const faults = [];
const check = (ok, what) => { if (!ok) faults.push(what); };

const browser = await launchChromium();
try {
  const { page, errors, requests } = await openPage(browser, htmlPath);

  const table = page.locator('table.results').first();
  const column = async (name) => {
    const index = await table.locator('th').evaluateAll((ths, n) => ths.findIndex((th) => th.textContent === n), name);
    return table.locator('tbody tr').evaluateAll((rows, i) => rows.map((r) => r.cells[i].textContent), index);
  };
  const ranked = doc.entrants.map((e) => e.call);
  check(JSON.stringify(await column('Call')) === JSON.stringify(ranked), 'the first table is not in rank order');

  await table.locator('th', { hasText: /^Call$/ }).click();
  const byCall = [...ranked].sort((a, b) => a.localeCompare(b));
  check(JSON.stringify(await column('Call')) === JSON.stringify(byCall), 'a click on Call does not sort by call');
  await table.locator('th', { hasText: /^Claimed$/ }).click();
  const claimed = (await column('Claimed')).map(Number);
  check(claimed.every((v, i) => i === 0 || claimed[i - 1] <= v), 'a click on Claimed does not sort upwards');
  await table.locator('th', { hasText: /^Claimed$/ }).click();
  const down = (await column('Claimed')).map(Number);
  check(down.every((v, i) => i === 0 || down[i - 1] >= v), 'a second click on Claimed does not sort downwards');

  check(errors.length === 0, `console errors: ${errors.join(' | ')}`);
  check(requests.length === 0, `requests for ${requests.join(', ')}`);
} finally {
  await browser.close();
}
if (faults.length) {
  console.log(`results page faults:\n  ${faults.join('\n  ')}`);
  process.exit(1);
}
console.log(`results page renders: ${doc.entrants.length} entrants, sorts by a click`);

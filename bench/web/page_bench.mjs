// The browser page's speed (a benchmark: nothing fails on time): a log
// picked in the page, from the pick to its result page, notes, report and
// QSO table on the screen, best and median of RUNS, with the worker's own
// share (okom-score in WebAssembly, kept on the page's status); and how long
// the page takes to be ready.
//
//   node page_bench.mjs SITE-DIR LOG RUNS
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium } from './chromium.mjs';

const [siteDir, log, runs = '5'] = process.argv.slice(2);
const browser = await launchChromium();
const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
// Ready: the module started in its worker and the country file read.
const opened = Date.now();
await page.goto(pathToFileURL(path.resolve(siteDir, 'index.html')).href);
await page.waitForFunction(() => /version of|without a version/.test(document.getElementById('country-name').textContent),
  null, { polling: 'raf' });
const ready = Date.now() - opened;

const shown = [], worked = [];
let rows = 0;
for (let i = 0; i < Number(runs); i++) {
  // The page's status names the run's file and ends with the worker's time.
  await page.evaluate(() => { document.getElementById('status').textContent = ''; });
  const start = Date.now();
  if (i === 0) await page.setInputFiles('#log-file', log);
  else await page.click('#score-button');
  await page.waitForFunction(() => /\(\d+\.\d\d s\)$/.test(document.getElementById('status').textContent), null,
    { polling: 'raf', timeout: 120000 });
  // And painted: the frame after the one that showed it.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  shown.push(Date.now() - start);
  worked.push(Number(await page.getAttribute('#status', 'data-scoring-ms')));
  rows = await page.textContent('#qso-count');
}
await browser.close();

const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];
console.log(`page: ${rows} in the table; on the screen in best ${Math.min(...shown)} ms, median ${median(shown)} ms` +
  ` (okom-score in the worker: best ${Math.min(...worked)} ms, median ${median(worked)} ms) over ${runs} runs;` +
  ` the page ready to score ${ready} ms after it was opened`);

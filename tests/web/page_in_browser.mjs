// The browser page (build/web) in Debian's chromium, driven by
// playwright-core, against okom-score itself: for every case the page is
// given a log and options as a user gives them, and what it shows (the
// result page, the notes) and what it downloads must be what okom-score
// prints and writes, byte for byte, when the command line the page shows
// is run in a folder that holds the same log and country file. Beside
// that: the QSO table's filters, the report's charts, a log dropped on the
// page, the page answering while a big log is scored, a newer country file, the page opened from the disk and from a
// loopback HTTP server, no request but the page's own files and no
// connection allowed at all, no console
// error, nothing wider than a 360 px phone, every control labelled and
// reached with Tab, and what the page loads under 1.5 MB gzipped (the
// country file apart).
//
//   node page_in_browser.mjs SITE-DIR CASE-DIR OKOM-SCORE-DIR
//
// CASE-DIR holds the logs and country files the cases name (run.sh).
import { spawnSync } from 'node:child_process';
import { readFileSync, mkdirSync, copyFileSync, readdirSync, unlinkSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launchChromium } from './chromium.mjs';

const [siteDir, caseDir, toolDir] = process.argv.slice(2).map((p) => path.resolve(p));
const faults = [];
const check = (ok, what) => { if (!ok) faults.push(what); return ok; };

// The page decodes what okom-score prints the same way.
function decode(bytes) {
  try {
    return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    return new TextDecoder('windows-1252').decode(bytes);
  }
}

// The cases: a log, the form's fields as a user fills them, the country
// file to pick (none: the bundled one), the page's address.
const cases = [
  { log: 'ok-station.cbr', via: 'file',
    fields: { 'opt-start': '2024-12-14 13:00', 'opt-end': '2024-12-15 11:00', 'opt-name': 'Jan Novák',
              'opt-category-power': 'LOW', 'opt-soapbox': 'first line\nsecond line' } },
  { log: 'dx-station.adi', via: 'http', fields: { 'opt-wae': true } },
  { log: 'generated-10000.cbr', via: 'http', answersWhileScoring: true },
  { log: 'cut-short.cbr', via: 'file', fields: { 'opt-start': '2024-12-14 12:00', 'opt-call': 'ok1web' } },
  { log: "Jiří's log.cbr", via: 'http', fields: { 'opt-club': "it's $HOME" } },
  { log: 'cut-short.csv', via: 'file' },
  { log: 'ok-station.cbr', via: 'file', country: 'cty-newer.dat', named: 'version of 2099-12-31',
    fields: { 'opt-own-continent': 'EU' } },
  { log: 'dx-station.adi', via: 'http', country: 'cty-damaged.dat', named: 'without a version date' },
  { log: 'ok-station.cbr', via: 'file', fields: { 'opt-start': 'Saturday noon' } },
  { log: 'dx-station.adi', via: 'file', fields: { 'opt-call': 'XX9XX' } },
  { log: 'over-the-limit.cbr', via: 'http' },
  ...readdirSync(path.join(caseDir, 'cli-logs')).map((log) => ({ log: `cli-logs/${log}`, via: 'file' })),
];

// The site over loopback HTTP on a port of the system's choosing: its own
// files, nothing else.
const served = [];
const server = http.createServer((req, res) => {
  served.push(req.url);
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
  if (name.includes('..') || name.includes('/')) {
    res.writeHead(404).end();
    return;
  }
  try {
    const body = readFileSync(path.join(siteDir, name));
    const type = { html: 'text/html', css: 'text/css', js: 'text/javascript' }[name.split('.').pop()] || 'application/octet-stream';
    res.writeHead(200, { 'Content-Type': `${type}; charset=utf-8` }).end(body);
  } catch {
    res.writeHead(404).end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origins = {
  file: pathToFileURL(siteDir).href + '/',
  http: `http://127.0.0.1:${server.address().port}/`,
};

const browser = await launchChromium();
const context = await browser.newContext({ viewport: { width: 1100, height: 900 }, acceptDownloads: true });
const foreign = [];
context.on('request', (r) => {
  const url = r.url();
  if (!Object.values(origins).some((o) => url.startsWith(o)) && !url.startsWith('blob:') && !url.startsWith('data:')) {
    foreign.push(url);
  }
});
const errors = [];

async function openPage(via) {
  const page = await context.newPage();
  page.on('console', (m) => { if (m.type() === 'error') errors.push(`${via}: ${m.text()}`); });
  page.on('pageerror', (e) => errors.push(`${via}: ${e.message}`));
  await page.goto(`${origins[via]}index.html`, { waitUntil: 'load' });
  await page.waitForFunction(() => /version of|without a version/.test(document.getElementById('country-name').textContent));
  return page;
}

// Until the status tells the run's end (its time, or okom-score stopped).
async function awaitResult(page) {
  await page.waitForFunction(() => /\(\d+\.\d\d s\)$|stopped/.test(document.getElementById('status').textContent),
    null, { timeout: 60000 });
}

async function downloads(page) {
  const got = {};
  for (const link of await page.locator('#downloads a').all()) {
    const [download] = await Promise.all([page.waitForEvent('download'), link.click()]);
    got[download.suggestedFilename()] = readFileSync(await download.path());
  }
  return got;
}

// Nothing of the page wider than a 360 px phone, but inside the boxes
// that scroll on their own (the result page, the QSO table); the report's
// own page no wider than its frame.
async function phoneFits(page, label) {
  await page.setViewportSize({ width: 360, height: 740 });
  const fit = await page.evaluate(() => {
    const scrolls = (e) => ['auto', 'scroll'].includes(getComputedStyle(e).overflowX);
    let widest = 0;
    for (const e of document.querySelectorAll('body *')) {
      let inBox = false;
      for (let a = e.parentElement; a && a !== document.body; a = a.parentElement) if (scrolls(a)) inBox = true;
      if (!inBox && e.getClientRects().length) widest = Math.max(widest, e.getBoundingClientRect().right);
    }
    const frame = document.getElementById('report');
    const inner = frame.hidden ? 0 : frame.contentDocument.documentElement.scrollWidth;
    return { scroll: document.documentElement.scrollWidth, widest, inner, frame: frame.clientWidth };
  });
  check(fit.scroll <= 360 && fit.widest <= 360.5 && fit.inner <= fit.frame,
    `${label}: wider than 360 px: page ${fit.scroll}, widest element to ${fit.widest}, report ${fit.inner} in ${fit.frame}`);
  await page.setViewportSize({ width: 1100, height: 900 });
}

async function fillFields(page, fields) {
  for (const [id, value] of Object.entries(fields || {})) {
    if (!(await page.isVisible(`#${id}`))) await page.click('#header-values summary');
    if (value === true) await page.check(`#${id}`);
    else await page.fill(`#${id}`, value);
  }
}

// What okom-score prints and writes for the command the page shows, run by
// the shell as a user who pastes it would, in a folder of the case's own
// with the same log and country file.
function runOkomScore(folder, command) {
  check(command.startsWith('okom-score '), `the page's command is not okom-score's: ${command}`);
  const run = spawnSync('sh', ['-c', command], { cwd: folder, env: { ...process.env, PATH: `${toolDir}:${process.env.PATH}` } });
  return { status: run.status, stdout: run.stdout, stderr: run.stderr };
}

async function scoreCase(c, n) {
  const label = `${c.log}${c.country ? ` with ${c.country}` : ''} (${c.via}) ${JSON.stringify(c.fields || {})}`;
  const folder = path.join(caseDir, `run-${n}`);
  mkdirSync(folder, { recursive: true });
  const logName = path.basename(c.log);
  copyFileSync(path.join(caseDir, c.log), path.join(folder, logName));
  const country = c.country || 'cty.dat';
  copyFileSync(path.join(caseDir, country), path.join(folder, country));

  const page = await openPage(c.via);
  await page.waitForSelector('#header-fields input', { state: 'attached' });
  if (c.country) {
    await page.setInputFiles('#country-file', path.join(caseDir, c.country));
    await page.waitForFunction((name) => document.getElementById('country-name').textContent.includes(name), c.country);
    const named = await page.textContent('#country-name');
    check(named === `Country file: ${c.country} from your disk, ${c.named}`, `${label}: the picked country file is named as "${named}"`);
  } else {
    const named = await page.textContent('#country-name');
    check(/cty\.dat from Debian's hamradio-files, version of \d{4}-\d\d-\d\d/.test(named),
      `${label}: the bundled country file is named as "${named}"`);
  }
  await fillFields(page, c.fields);
  await page.setInputFiles('#log-file', path.join(folder, logName));
  if (c.answersWhileScoring) {
    // The page answers while a big log is scored, before any of its result
    // is shown: the work is not on the page's thread.
    const meanwhile = await page.evaluate(() => [document.getElementById('status').textContent,
      document.getElementById('qso-count').textContent]);
    check(meanwhile[0] === `Scoring ${logName}…` && meanwhile[1] === '',
      `${label}: while scoring the page answered with "${meanwhile.join('", "')}"`);
  }
  await awaitResult(page);

  const command = await page.textContent('#command');
  const shown = {
    page: await page.$eval('#result-page', (e) => e.textContent),
    messages: await page.$$eval('#messages li:not(.none)', (items) => items.map((i) => i.textContent)),
    status: await page.textContent('#status'),
  };
  const got = await downloads(page);
  const cli = runOkomScore(folder, command);
  // The page is the same without the output files: okom-score with the
  // options and the log alone, in a folder of its own.
  const word = String.raw`(?:'[^']*(?:'\''[^']*)*'|\S+)`;
  const bare = command.replace(new RegExp(String.raw` --(?:cabrillo|csv|json|report-html) ${word}`, 'g'), '');
  const plainFolder = path.join(caseDir, `run-${n}-plain`);
  mkdirSync(plainFolder, { recursive: true });
  for (const f of [logName, country]) copyFileSync(path.join(folder, f), path.join(plainFolder, f));
  const plain = runOkomScore(plainFolder, bare);

  check(shown.page === decode(cli.stdout) && cli.stdout.equals(plain.stdout),
    `${label}: the result page differs from okom-score's (${bare})`);
  const cliLines = decode(cli.stderr).split('\n').filter((l, i, all) => i < all.length - 1 || l !== '');
  check(JSON.stringify(shown.messages) === JSON.stringify(cliLines),
    `${label}: the notes differ from okom-score's:\n  page: ${shown.messages.join('\n        ')}\n  cli:  ${cliLines.join('\n        ')}`);
  const statusWords = { 0: 'all of the log was read', 1: 'some lines or records were left out', 2: 'could not be scored' };
  check(shown.status.includes(statusWords[cli.status]), `${label}: status "${shown.status}" for okom-score's exit ${cli.status}`);

  // The downloads: the result page as printed, each file as written.
  const written = readdirSync(folder).filter((f) => f !== logName && f !== country);
  const offered = Object.keys(got);
  const pageFile = offered.find((f) => f.endsWith('-result.txt'));
  check(cli.stdout.length === 0 ? !pageFile : pageFile && got[pageFile].equals(cli.stdout),
    `${label}: the result page's download differs from okom-score's standard output`);
  check(JSON.stringify(offered.filter((f) => f !== pageFile).sort()) === JSON.stringify(written.sort()),
    `${label}: downloads ${offered.join(', ')} for okom-score's files ${written.join(', ')}`);
  for (const f of written) {
    check(got[f] && got[f].equals(readFileSync(path.join(folder, f))), `${label}: the download ${f} differs from okom-score's`);
  }

  const json = written.find((f) => f.endsWith('.json'));
  if (json) await qsoTable(page, label, JSON.parse(readFileSync(path.join(folder, json), 'utf8')));
  await phoneFits(page, label);
  await page.close();
}

// The table shows every QSO; each filter shows exactly the QSOs it names.
async function qsoTable(page, label, doc) {
  // Every row the filters leave, page after page of the table.
  const rows = async () => {
    const all = [];
    for (;;) {
      all.push(...await page.$$eval('#qsos tbody tr', (trs) => trs.map((tr) => [...tr.cells].map((td) => td.textContent))));
      if (!(await page.isVisible('#rows-after')) || (await page.isDisabled('#rows-after'))) return all;
      await page.click('#rows-after');
    }
  };
  const all = await rows();
  check(all.length === doc.qsos.length && all.every((r, i) => r[0] === String(doc.qsos[i].number) &&
    r[1] === String(doc.qsos[i].line) && r[3] === doc.qsos[i].call),
  `${label}: the QSO table has ${all.length} rows for ${doc.qsos.length} QSOs, or other QSOs`);
  const verdicts = [...new Set(doc.qsos.map((q) => q.verdict))];
  const bands = [...new Set(doc.qsos.map((q) => q.band))];
  const call = doc.qsos.length ? doc.qsos[doc.qsos.length >> 1].call.slice(0, 3) : 'OK';
  const filters = [
    ...verdicts.map((v) => [{ '#filter-verdict': v }, (q) => q.verdict === v]),
    [{ '#filter-band': bands[0] || '' }, (q) => q.band === bands[0]],
    [{ '#filter-verdict': 'dupe', '#filter-band': bands[0] || '' }, (q) => q.verdict === 'dupe' && q.band === bands[0]],
    [{ '#filter-call': call.toLowerCase() }, (q) => q.call.toUpperCase().includes(call.toUpperCase())],
  ];
  if (doc.qsos.length > 5000) filters.splice(1);  // a big log: one filter shows the table is filtered at all
  for (const [set, keep] of filters) {
    for (const [selector, value] of Object.entries(set)) {
      if (selector === '#filter-call') await page.fill(selector, value);
      else await page.selectOption(selector, { value });
    }
    const shown = (await rows()).map((r) => r[0]);
    const want = doc.qsos.filter(keep).map((q) => String(q.number));
    check(JSON.stringify(shown) === JSON.stringify(want), `${label}: filter ${JSON.stringify(set)} shows ${shown.length} QSOs for ${want.length}`);
    await page.selectOption('#filter-verdict', { value: '' });
    await page.selectOption('#filter-band', { value: '' });
    await page.fill('#filter-call', '');
  }
  // The report's charts: a bar group per hour with counted QSOs, a wall per
  // district window and band.
  const frame = page.frameLocator('#report');
  const hours = new Set(doc.qsos.filter((q) => q.verdict === 'counted').map((q) => q.time.slice(0, 13))).size;
  const groups = await frame.locator('svg.hourly g.hour').count();
  const walls = await frame.locator('svg.wall').count();
  check(groups === hours && walls === 2 * doc.bands.length,
    `${label}: the report shows ${groups} hour bars for ${hours} hours, ${walls} walls for ${doc.bands.length} bands`);
}

// Keyboard alone: Tab reaches the log's picker, every option, the button,
// the downloads and the filters; every control has a name a screen reader
// reads. A log dropped on the page is scored like a picked one.
async function keyboardAndDrop() {
  const page = await openPage('file');
  await page.waitForSelector('#header-fields input', { state: 'attached' });
  const sample = readFileSync(path.join(caseDir, 'ok-station.cbr'));
  await page.evaluate((bytes) => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(bytes)], 'ok-station.cbr'));
    document.getElementById('drop-zone').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true }));
  }, [...sample]);
  await awaitResult(page);
  const status = await page.textContent('#status');
  check(status.startsWith('ok-station.cbr: all of the log was read'), `a dropped log: status "${status}"`);
  const unnamed = await page.$$eval('input, select, textarea, button, a, [tabindex]', (els) => els
    .filter((e) => !(e.labels && e.labels.length) && !e.getAttribute('aria-label') && !e.getAttribute('aria-labelledby') &&
      !e.textContent.trim())
    .map((e) => e.id || e.outerHTML.slice(0, 60)));
  check(unnamed.length === 0, `controls without a name: ${unnamed.join(', ')}`);
  await page.focus('body');
  const reached = new Set();
  for (let i = 0; i < 60; i++) {
    await page.keyboard.press('Tab');
    reached.add(await page.evaluate(() => document.activeElement.id || document.activeElement.textContent.trim()));
  }
  for (const want of ['log-file', 'opt-call', 'opt-wae', 'country-file', 'score-button', 'Cabrillo file', 'CSV', 'JSON',
    'result-page', 'filter-verdict', 'filter-band', 'filter-call']) {
    check(reached.has(want), `Tab does not reach ${want}`);
  }
  // The header values are folded away: open, Tab reaches them too.
  await page.click('#header-values summary');
  await page.focus('#opt-wae');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  const next = await page.evaluate(() => document.activeElement.id);
  check(next === 'opt-name', `after the header values' heading Tab goes to ${next}, not the name`);
  await page.close();
}

const loaded = ['index.html', 'okom-web.css', 'okom-web.js', 'okom-score.js']
  .reduce((sum, f) => sum + gzipSync(readFileSync(path.join(siteDir, f)), { level: 9 }).length, 0);
check(loaded < 1.5e6, `the page, its module and scripts are ${loaded} bytes gzipped, more than 1.5 MB`);

// A log removed from the disk after it was picked, then scored again: the
// read fails as a failing disk's would, and the next log is scored.
async function vanishedLog() {
  const page = await openPage('file');
  const vanishing = path.join(caseDir, 'vanishing.cbr');
  copyFileSync(path.join(caseDir, 'ok-station.cbr'), vanishing);
  await page.setInputFiles('#log-file', vanishing);
  await awaitResult(page);
  unlinkSync(vanishing);
  await page.evaluate(() => { document.getElementById('status').textContent = ''; });
  await page.click('#score-button');
  await awaitResult(page);
  const messages = await page.$$eval('#messages li', (items) => items.map((i) => i.textContent));
  const status = await page.textContent('#status');
  check(status.startsWith('vanishing.cbr: the log could not be scored') &&
    JSON.stringify(messages) === JSON.stringify(['okom-score: cannot read the log vanishing.cbr: I/O error']),
  `a log gone from the disk: "${status}", ${messages.join(' | ')}`);
  await page.setInputFiles('#log-file', path.join(caseDir, 'dx-station.adi'));
  await awaitResult(page);
  const next = await page.textContent('#status');
  check(next.startsWith('dx-station.adi: all of the log was read'), `the log after one gone from the disk: "${next}"`);
  await page.close();
}

// The page, its worker and the report's frame may connect nowhere, not
// even to the page's own server (the errors the refusals log are theirs,
// not the page's).
async function refusesConnections() {
  const page = await context.newPage();
  const workers = [];
  page.on('worker', (w) => workers.push(w));
  await page.goto(`${origins.http}index.html`);
  await page.setInputFiles('#log-file', path.join(caseDir, 'ok-station.cbr'));
  await awaitResult(page);
  const probe = `${origins.http}probe`;
  const tryFetch = (url) => fetch(url).then(() => 'sent', () => 'refused');
  const tries = {
    page: await page.evaluate(tryFetch, probe),
    worker: await workers[0].evaluate(tryFetch, probe),
    report: await page.frame({ url: 'about:srcdoc' }).evaluate(tryFetch, probe),
  };
  check(Object.values(tries).every((t) => t === 'refused') && !served.some((u) => u.startsWith('/probe')),
    `connections not refused: ${JSON.stringify(tries)}, the server got ${served.filter((u) => u.startsWith('/probe')).length}`);
  await page.close();
}

try {
  for (let n = 0; n < cases.length; n++) await scoreCase(cases[n], n);
  await refusesConnections();
  await keyboardAndDrop();
  await vanishedLog();
} finally {
  await browser.close();
  server.close();
}
check(errors.length === 0, `console errors: ${errors.join(' | ')}`);
check(foreign.length === 0, `requests beside the page's own files: ${foreign.join(', ')}`);

if (faults.length) {
  for (const f of faults) console.log(`FAIL: ${f}`);
  process.exit(1);
}
console.log(`page agrees with okom-score: ${cases.length} cases`);

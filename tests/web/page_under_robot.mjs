// The browser page as okom-robot serves it under /check/, in Debian's
// chromium: opened by the upload form's link with a log chosen on the form,
// it scores that log under
// the site's own Content-Security-Policy (which allows 'wasm-unsafe-eval'
// but no 'unsafe-eval': a module that makes code from text stops there),
// shows what okom-score prints for the command it shows and its report
// styled, and logs no error.
//
//   node page_under_robot.mjs URL LOG OKOM-SCORE-DIR
import { spawnSync } from 'node:child_process';
import { copyFileSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { launchChromium } from './chromium.mjs';

const [url, log, toolDir] = process.argv.slice(2);
const faults = [];
const check = (ok, what) => { if (!ok) faults.push(what); };

const browser = await launchChromium();
try {
  const errors = [], policies = [];
  const watch = (page) => {
    page.on('console', (m) => { if (m.type() === 'error') errors.push(`${m.location().url}:${m.location().lineNumber}: ${m.text()}`); });
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('worker', (w) => w.on('console', (m) => { if (m.type() === 'error') errors.push(`worker: ${m.text()}`); }));
    page.on('response', (r) => { if (new URL(r.url()).pathname.startsWith('/check/')) policies.push(r.headers()['content-security-policy'] || ''); });
  };

  // The log chosen on the upload form, then its link to the check: the
  // page opens beside the form and scores that log.
  const form = await browser.newPage();
  watch(form);
  await form.goto(url);
  await form.setInputFiles('#log', log);
  const [page] = await Promise.all([form.waitForEvent('popup'), form.click('#browser-check')]);
  watch(page);
  await page.waitForLoadState();
  check(new URL(page.url()).pathname === '/check/', `the form's link leads to ${page.url()}`);
  check(policies.length > 0 && policies.every((p) => p.includes("'wasm-unsafe-eval'") && !p.includes("'unsafe-eval'")),
    `the page was not served under the site's policy: ${policies.join(' | ')}`);

  await page.waitForFunction(() => /\(\d+\.\d\d s\)$|stopped/.test(document.getElementById('status').textContent),
    null, { timeout: 60000 }).catch(() => {});
  const status = await page.textContent('#status');
  const shown = await page.$eval('#result-page', (e) => e.textContent);
  const command = await page.textContent('#command');
  // The report's frame styled as okom-score's report is: its sheet's
  // colours, and the band swatches' own.
  const frame = page.frame({ url: 'about:srcdoc' });
  const look = frame && await frame.evaluate(() => ({
    ink: getComputedStyle(document.documentElement).getPropertyValue('--ink').trim(),
    swatches: [...document.querySelectorAll('[data-okom-style*="background"]')]
      .map((e) => getComputedStyle(e).backgroundColor),
  }));
  check(look && look.ink !== '' && look.swatches.length > 0 && look.swatches.every((c) => c !== 'rgba(0, 0, 0, 0)'),
    `the report is shown without its style: ${JSON.stringify(look)}`);

  // okom-score itself, run as the command the page shows, on the same log
  // with the country file the page brings.
  const folder = mkdtempSync(path.join(tmpdir(), 'okom-robot-check-'));
  copyFileSync(log, path.join(folder, path.basename(log)));
  copyFileSync('/usr/share/hamradio-files/cty.dat', path.join(folder, 'cty.dat'));
  const cli = spawnSync('sh', ['-c', command], { cwd: folder, env: { ...process.env, PATH: `${toolDir}:${process.env.PATH}` } });
  check(/all of the log was read/.test(status), `the page under the site's policy ends with "${status}"`);
  check(cli.stdout.length > 0 && shown === cli.stdout.toString('utf8'), `the result page differs from okom-score's (${command})`);
  check(errors.length === 0, `console errors: ${errors.join(' | ')}`);
} finally {
  await browser.close();
}
if (faults.length) {
  console.log(`the page under okom-robot:\n  ${faults.join('\n  ')}`);
  process.exit(1);
}
console.log('the page under okom-robot: scored the log as okom-score does, under the site\'s policy');

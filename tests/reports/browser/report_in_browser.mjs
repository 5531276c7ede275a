// okom-score's HTML report in a real browser (Debian's chromium, driven by
// playwright-core): rendered without a console error or a request for
// anything, one bar group per hour with QSOs, labels inside the charts,
// breaks and best windows marked, the head-to-head's bars, one wall per district window
// and band with the worked districts marked, no sideways scroll on a
// 360 px phone, and a print-media rendering that is not blank.
//
//   node report_in_browser.mjs REPORT.html REPORT.json [SCREENSHOT-DIR]
//
// REPORT.json is okom-score's --json of the same log: what the page must
// show. With a screenshot folder, the pictures for the docs are taken too.
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { launchChromium, openPage } from './chromium.mjs';

const [htmlPath, jsonPath, shotDir] = process.argv.slice(2);
const doc = JSON.parse(readFileSync(jsonPath, 'utf8'));
const faults = [];
const check = (ok, what) => { if (!ok) faults.push(what); };

const browser = await launchChromium();
try {
  const { page, errors, requests } = await openPage(browser, htmlPath);

  // Hours that have counted QSOs, from the JSON: one bar group each, drawn.
  const hours = new Set(doc.qsos.filter((q) => q.verdict === 'counted' && q.time).map((q) => q.time.slice(0, 13).replace('T', ' ')));
  const bars = await page.$$eval('svg.hourly g.hour', (gs) => gs.map((g) => ({
    hour: g.dataset.hour,
    height: [...g.querySelectorAll('rect')].reduce((h, r) => h + r.getBoundingClientRect().height, 0),
  })));
  check(bars.length === hours.size, `${bars.length} bar groups for ${hours.size} hours with QSOs`);
  check(bars.every((b) => hours.has(b.hour) && b.height > 0), 'a bar group for an hour without QSOs, or not drawn');
  const line = await page.$eval('svg.score polyline', (p) => p.getBoundingClientRect().width).catch(() => 0);
  check(line > 100, 'the score line is not drawn');

  // Every label of the time charts inside its chart: none cut at an edge
  // (the last one under the axis's end is a date when the log ends at midnight).
  const cut = await page.$$eval('svg.chart', (svgs) => svgs.flatMap((svg) => {
    const box = svg.getBoundingClientRect();
    return [...svg.querySelectorAll('text')].filter((t) => {
      const r = t.getBoundingClientRect();
      return r.left < box.left - 0.5 || r.right > box.right + 0.5;
    }).map((t) => t.textContent);
  }));
  check(cut.length === 0, `chart labels cut at the edge: ${cut.join(' ')}`);

  // The breaks shaded and the best 60 and 10 minutes marked on both time
  // charts, each where the JSON says, drawn over the plot's full height.
  const a = doc.analysis;
  const marks = await page.$$eval('svg.hourly, svg.score', (svgs) => svgs.map((svg) => [...svg.querySelectorAll('rect.break, rect.best-window')].map((r) => ({
    kind: r.getAttribute('class'),
    title: r.querySelector('title')?.textContent ?? '',
    width: r.getBoundingClientRect().width,
    height: r.getBoundingClientRect().height,
  }))));
  const hhmm = (iso) => iso.slice(0, 16).replace('T', ' ');
  check(marks.length === 2, `${marks.length} time charts, not 2`);
  for (const [k, chart] of marks.entries()) {
    const breaks = chart.filter((m) => m.kind === 'break');
    check(breaks.length === a.operatingTime.breaks.length &&
      a.operatingTime.breaks.every((b, i) => breaks[i].title.includes(`Break ${hhmm(b.from)} to ${hhmm(b.to)}`) && breaks[i].width > 0),
    `chart ${k}: the breaks shaded are not the ${a.operatingTime.breaks.length} of the report`);
    const best = chart.filter((m) => m.kind === 'best-window');
    check(best.length === 2 && [a.rates.best60, a.rates.best10].every((w, i) =>
      best[i].title.startsWith(`Best ${w.minutes} minutes from ${hhmm(w.start)} UTC: ${w.qsos} QSOs`) && best[i].width > 0),
    `chart ${k}: the best 60 and 10 minutes are not marked as the report has them`);
    check(chart.every((m) => m.height > 50), `chart ${k}: a mark not drawn over the plot`);
  }

  // The head-to-head: one pair of bars per hour either station has QSOs in,
  // each bar as tall as its QSOs say (LOG's on the left, OTHER's on the right).
  if (doc.comparison) {
    const pairs = await page.$$eval('svg.paired g.hour-pair', (gs) => gs.map((g) => ({
      hour: g.dataset.hour,
      left: g.querySelector('rect.left')?.getBoundingClientRect().height ?? 0,
      right: g.querySelector('rect.right')?.getBoundingClientRect().height ?? 0,
    })));
    const hours = doc.comparison.hours;
    check(pairs.length === hours.length && pairs.every((p, i) => p.hour === hours[i].hour.slice(0, 13).replace('T', ' ')),
      `${pairs.length} hour pairs drawn for the ${hours.length} hours of the comparison`);
    const scale = Math.max(...pairs.map((p, i) => (hours[i].mine ? p.left / hours[i].mine : p.right / hours[i].other)));
    check(pairs.every((p, i) => Math.abs(p.left - hours[i].mine * scale) < 1.5 && Math.abs(p.right - hours[i].other * scale) < 1.5),
      'the head-to-head bars are not as tall as the QSOs of each station');
    const names = await page.$eval('#head-to-head h2', (h) => h.textContent).catch(() => '');
    check(names.includes(doc.log.ownCall) && names.includes(doc.comparison.other.ownCall),
      `the head-to-head heading "${names}" does not name both stations`);
  }

  // One wall per district window and band, its worked boxes the band's districts.
  const walls = await page.$$eval('svg.wall', (ws) => ws.map((w) => ({
    band: w.dataset.band,
    window: w.dataset.window,
    boxes: w.querySelectorAll('g.district').length,
    worked: [...w.querySelectorAll('g.district.worked')].map((g) => g.dataset.code),
    shown: w.getBoundingClientRect().width > 0,
  })));
  check(walls.length === 2 * doc.bands.length, `${walls.length} walls for ${doc.bands.length} bands`);
  for (const band of doc.bands) {
    const mine = walls.filter((w) => w.band === band.band);
    check(mine.length === 2 && mine[0].window === 'OK/OL Districts' && mine[1].window === 'OM Districts',
      `${band.band}: not the OK/OL and the OM wall`);
    check(mine.length === 2 && mine[0].boxes === 86 && mine[1].boxes === 79 && mine.every((w) => w.shown),
      `${band.band}: walls without their 86 and 79 boxes`);
    const worked = mine.flatMap((w) => w.worked).sort();
    check(JSON.stringify(worked) === JSON.stringify([...band.districtsWorked].sort()),
      `${band.band}: the walls mark other districts than were worked`);
  }

  check(errors.length === 0, `console errors: ${errors.join(' | ')}`);
  check(requests.length === 0, `the page asked for ${requests.join(', ')}`);

  // A phone: nothing wider than the screen.
  await page.setViewportSize({ width: 360, height: 740 });
  const phone = await page.evaluate(() => ({
    scroll: document.documentElement.scrollWidth,
    widest: Math.max(...[...document.querySelectorAll('body *')].map((e) => e.getBoundingClientRect().right)),
  }));
  check(phone.scroll <= 360 && phone.widest <= 360.5, `sideways scroll at 360 px: page ${phone.scroll} px, widest element ends at ${phone.widest} px`);
  if (shotDir) await page.screenshot({ path: path.join(shotDir, 'okom_score_report_phone.png') });

  // Paper: the print rendering, not blank.
  await page.setViewportSize({ width: 800, height: 1100 });
  await page.emulateMedia({ media: 'print' });
  const printed = await page.screenshot({ fullPage: true });
  writeFileSync('print.png', printed);  // beside the report, to look at after a failure
  const blank = await browser.newPage();
  const inked = await blank.evaluate(async (png) => {
    const img = new Image();
    img.src = `data:image/png;base64,${png}`;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    let dark = 0, coloured = 0;
    for (let i = 0; i < px.length; i += 4) {
      const [r, gr, b] = [px[i], px[i + 1], px[i + 2]];
      if (r + gr + b < 300) dark++;
      if (Math.max(r, gr, b) - Math.min(r, gr, b) > 80) coloured++;
    }
    return { dark: dark / (px.length / 4), coloured: coloured / (px.length / 4) };
  }, printed.toString('base64'));
  check(inked.dark > 0.003 && inked.coloured > 0.003, `print rendering nearly blank: ${JSON.stringify(inked)}`);

  if (shotDir) {
    await page.emulateMedia({ media: 'screen' });
    await page.setViewportSize({ width: 1000, height: 1500 });
    await page.screenshot({ path: path.join(shotDir, 'okom_score_report.png') });
    await page.locator('section.band').nth(1).screenshot({ path: path.join(shotDir, 'okom_score_report_band.png') });
  }
} finally {
  await browser.close();
}

if (faults.length) {
  for (const f of faults) console.log(`FAIL: ${f}`);
  process.exit(1);
}
console.log(`report renders: ${doc.bands.length} bands, ${doc.qsos.length} QSOs`);

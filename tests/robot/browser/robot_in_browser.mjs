// okom-robot as an entrant and an organiser meet it in a real browser
// (Debian's chromium, driven by playwright-core): a Cabrillo and an ADIF log
// sent through the form give receipts, the logs received list and search
// them, the organiser logs in, checks and publishes, and the results page
// sorts by a click. No page logs an error (a script or style the site's
// Content-Security-Policy blocked would) or asks for anything elsewhere.
//
//   node robot_in_browser.mjs URL PASSWORD CABRILLO-LOG ADIF-LOG
import { launchChromium } from './chromium.mjs';

const [url, password, cabrillo, adif] = process.argv.slice(2);
const origin = new URL(url).origin;
const faults = [];
const check = (ok, what) => { if (!ok) faults.push(what); };

const browser = await launchChromium();
try {
  const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
  const errors = [], elsewhere = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(`${page.url()}: ${m.text()}`); });
  page.on('pageerror', (e) => errors.push(`${page.url()}: ${e.message}`));
  page.on('request', (r) => { if (!r.url().startsWith(origin)) elsewhere.push(r.url()); });

  // An entrant sends a Cabrillo log, another an ADIF log with its category.
  const send = async (file, category) => {
    await page.goto(url);
    await page.setInputFiles('#log', file);
    await page.fill('#email', 'op@example.org');
    if (category) {
      await page.selectOption('#operator', category[0]);
      await page.selectOption('#band', category[1]);
      await page.selectOption('#power', category[2]);
    }
    await Promise.all([page.waitForNavigation(), page.click('button[type=submit]')]);
    return { title: await page.textContent('h1'), receipt: await page.textContent('#receipt').catch(() => '') };
  };
  const first = await send(cabrillo);
  check(first.title === 'Receipt' && /^[0-9A-Z]{12}$/.test(first.receipt), `the Cabrillo log got no receipt: ${first.title}`);
  const second = await send(adif, ['SINGLE-OP', 'ALL', 'HIGH']);
  check(second.title === 'Receipt', `the ADIF log got no receipt: ${second.title}`);
  check((await page.textContent('table.facts')).includes('SINGLE-OP ALL HIGH'), 'the receipt does not show the category chosen');

  // The logs received, searched by call.
  await page.click('nav >> text=Logs received');
  const calls = async () => page.locator('#logs tbody tr td:first-child').allTextContents();
  check((await calls()).length === 2, `the list holds ${(await calls()).length} logs, not 2`);
  await page.fill('#q', 'ok1');
  await Promise.all([page.waitForNavigation(), page.click('form[role=search] button')]);
  check(JSON.stringify(await calls()) === JSON.stringify(['OK1RU']), `the search for ok1 shows ${await calls()}`);

  // The organiser logs in, checks and publishes.
  await page.goto(`${url}organisers/login`);
  await page.fill('#password', password);
  await Promise.all([page.waitForNavigation(), page.click('button[type=submit]')]);
  check(new URL(page.url()).pathname === '/organisers', `the login ends on ${page.url()}`);
  check((await page.textContent('main')).includes('2 logs sent'), 'the organisers\' page does not list both logs');
  await Promise.all([page.waitForNavigation(), page.click('text=Check and publish >> nth=-1')]);
  await page.waitForSelector('text=The results', { timeout: 60000 });
  check((await page.getAttribute('#progress', 'value')) === (await page.getAttribute('#progress', 'max')), 'the progress bar is not full');
  await Promise.all([page.waitForNavigation(), page.click('text=The results')]);

  // The published results sort by a click, under the served policy.
  const table = page.locator('table.results').first();
  const column = async (name) => {
    const index = await table.locator('th').evaluateAll((ths, n) => ths.findIndex((th) => th.textContent === n), name);
    return table.locator('tbody tr').evaluateAll((rows, i) => rows.map((r) => r.cells[i].textContent), index);
  };
  const ranked = await column('Call');
  check(ranked.length === 2, `the results list ${ranked.length} entrants`);
  await table.locator('th', { hasText: /^Call$/ }).click();
  check(JSON.stringify(await column('Call')) === JSON.stringify([...ranked].sort((a, b) => a.localeCompare(b))),
        'a click on Call does not sort the results by call');

  check(errors.length === 0, `console errors: ${errors.join(' | ')}`);
  check(elsewhere.length === 0, `requests elsewhere: ${elsewhere.join(', ')}`);
} finally {
  await browser.close();
}
if (faults.length) {
  console.log(`okom-robot in the browser:\n  ${faults.join('\n  ')}`);
  process.exit(1);
}
console.log('okom-robot in the browser: two logs sent and received, listed, searched, checked and published');

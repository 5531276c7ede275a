// What the browser tests share: the user's chromium (Debian's package),
// launched by playwright-core on a closed network, and a page opened on an
// HTML file that records its console errors and any request off the disk.
import { execFileSync } from 'node:child_process';
import { pathToFileURL } from 'node:url';
import path from 'node:path';
import { chromium } from 'playwright-core';

// The user's chromium: a setting, else the one on PATH.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    return '';
  }
}

// The browser; without a chromium the test is skipped (exit 77).
export async function launchChromium() {
  const executablePath = chromiumPath();
  if (!executablePath) {
    console.log('SKIP: no chromium on PATH (install Debian\'s chromium or set CHROMIUM)');
    process.exit(77);
  }
  // Closed network: no background connections. Root cannot run the sandbox.
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath, args });
}

// A 1100 x 900 page loaded from the HTML file, with the errors it logs or
// throws and the URLs it asks for that are not files.
export async function openPage(browser, htmlPath) {
  const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
  const errors = [], requests = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('request', (r) => { if (!r.url().startsWith('file:')) requests.push(r.url()); });
  await page.goto(pathToFileURL(path.resolve(htmlPath)).href, { waitUntil: 'load' });
  return { page, errors, requests };
}

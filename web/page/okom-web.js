// The page: hands the user's log to okom-score, run in a worker
// (okom-score.js), with the options of the form as okom-score's own, and
// shows what it printed and wrote. Nothing leaves the page.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);

  // --- The worker: started from a Blob URL, since a page opened from a
  // disk may start no worker from a file; started again when it breaks.
  let worker = null;
  let nextId = 0;
  const waiting = new Map();
  let ready = null;
  let started = false;  // a worker has answered once

  function startWorker() {
    const url = URL.createObjectURL(new Blob([`(${okomScoreWorker.toString()})();`], { type: 'text/javascript' }));
    worker = new Worker(url);
    worker.onmessage = ({ data }) => {
      const asked = waiting.get(data.id);
      waiting.delete(data.id);
      if (data.broken) restartWorker();
      if (!asked) return;
      if (data.failed) asked.reject(new Error(data.failed));
      else asked.resolve(data);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      restartWorker(event.message || 'the worker stopped');
    };
    ready = ask({ kind: 'hello' }).then((hello) => {
      started = true;
      URL.revokeObjectURL(url);
      return hello;
    });
    return ready;
  }

  function restartWorker(reason) {
    for (const asked of waiting.values()) asked.reject(new Error(reason || 'the worker stopped'));
    waiting.clear();
    worker.terminate();
    // One that never started would not start again either.
    if (!started) return;
    startWorker();
    ready.then(() => sendCountry(country)).catch(() => {});
  }

  function ask(message, transfer) {
    return new Promise((resolve, reject) => {
      const id = ++nextId;
      waiting.set(id, { resolve, reject });
      worker.postMessage({ ...message, id }, transfer || []);
    });
  }

  // --- The country file: the bundled one (cty-dat.js) or one the user picks.
  const bundled = {
    name: okomCountryFile.name,
    bytes: Uint8Array.from(atob(okomCountryFile.base64), (c) => c.charCodeAt(0)),
    origin: "Debian's hamradio-files",
  };
  let country = bundled;

  function dateText(yyyymmdd) {
    return /^\d{8}$/.test(yyyymmdd) ? `${yyyymmdd.slice(0, 4)}-${yyyymmdd.slice(4, 6)}-${yyyymmdd.slice(6)}` : '';
  }

  async function sendCountry(file) {
    const { date } = await ask({ kind: 'country', name: file.name, bytes: file.bytes });
    const when = dateText(date);
    $('country-name').textContent = `Country file: ${file.name} from ${file.origin}, ` +
      (when ? `version of ${when}` : 'without a version date');
  }

  // --- The options: okom-score's own, as it would be given them.
  let headerTags = [];

  function buildHeaderFields(tags) {
    headerTags = tags.split('\n').filter((t) => t);
    const box = $('header-fields');
    for (const tag of headerTags) {
      const label = document.createElement('label');
      label.textContent = tag.charAt(0) + tag.slice(1).toLowerCase().replace(/-/g, ' ') + ' ';
      const field = document.createElement(tag === 'SOAPBOX' ? 'textarea' : 'input');
      field.id = `opt-${tag.toLowerCase()}`;
      field.name = tag.toLowerCase();
      field.autocomplete = 'off';
      label.appendChild(field);
      box.appendChild(label);
    }
  }

  function optionArgs() {
    const args = ['--cty', country.name];
    for (const name of ['call', 'own-prefix', 'own-continent', 'start', 'end']) {
      const value = $(`opt-${name}`).value;
      if (value.trim() !== '') args.push(`--${name}`, value);
    }
    if ($('opt-wae').checked) args.push('--wae');
    for (const tag of headerTags) {
      const value = $(`opt-${tag.toLowerCase()}`).value;
      if (value !== '') args.push(`--${tag.toLowerCase()}`, value);
    }
    return args;
  }

  // What okom-score writes for the page, by the names a download gets.
  // None is the log's own name: the command line the page shows must not
  // write over the log (x.json gives x.json.json).
  function outputNames(logName) {
    const named = (stem) => ({
      cabrillo: `${stem}-export.cbr`,
      csv: `${stem}.csv`,
      json: `${stem}.json`,
      report: `${stem}-report.html`,
    });
    const names = named(logName.replace(/\.[^.]*$/, '') || logName);
    return Object.values(names).includes(logName) ? named(logName) : names;
  }

  function shellWord(word) {
    return /^[A-Za-z0-9_@%+=:,./-]+$/.test(word) ? word : `'${word.replace(/'/g, `'\\''`)}'`;
  }

  // --- Decoding what okom-score printed: UTF-8, else Windows-1252 as the
  // reports read a log's texts.
  function decode(bytes) {
    try {
      return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    } catch {
      return new TextDecoder('windows-1252').decode(bytes);
    }
  }

  // --- Scoring.
  let log = null;
  let latest = 0;
  const blobUrls = [];

  async function scoreLog() {
    if (!log) return;
    const run = ++latest;
    const names = outputNames(log.name);
    const logArg = log.name.startsWith('-') ? `./${log.name}` : log.name;
    const options = optionArgs();
    const outputs = [['--cabrillo', names.cabrillo], ['--csv', names.csv], ['--json', names.json],
      ['--report-html', names.report]];
    $('result').hidden = false;
    $('status').textContent = `Scoring ${log.name}…`;
    $('command').textContent = ['okom-score', ...options, ...outputs.flat(), logArg].map(shellWord).join(' ');
    const began = performance.now();
    let answer;
    try {
      await ready;
      answer = await ask({ kind: 'score', log, country: country.name, options, outputs, logArg });
    } catch (e) {
      if (run !== latest) return;
      // Nothing of an earlier log stays beside the news.
      show({ status: null, stdout: new Uint8Array(), stderr: new Uint8Array(), files: {}, millis: 0 }, names, () => false);
      $('status').textContent = `okom-score stopped: ${e.message}`;
      return;
    }
    if (run !== latest) return;
    show(answer, names, () => run === latest && performance.now() - began);
  }

  const statusTexts = {
    0: 'all of the log was read',
    1: 'some lines or records were left out, or the log looks cut short',
    2: 'the log could not be scored',
  };

  // Everything on the screen, the report's frame last: then the status
  // tells how it went and how long it took (elapsed() is false when a
  // later run has begun).
  function show(answer, names, elapsed) {
    for (const url of blobUrls.splice(0)) URL.revokeObjectURL(url);
    const page = decode(answer.stdout);
    const messages = decode(answer.stderr);
    const logName = log.name;
    $('status').dataset.scoringMs = answer.millis.toFixed(0);
    const finish = () => {
      const millis = elapsed();
      if (millis === false) return;
      $('status').textContent = `${logName}: ${statusTexts[answer.status] || `okom-score ended with ${answer.status}`}` +
        ` (${(millis / 1000).toFixed(2)} s)`;
    };

    const list = $('messages');
    list.textContent = '';
    const lines = messages.split('\n');
    if (lines[lines.length - 1] === '') lines.pop();
    for (const line of lines) {
      const item = document.createElement('li');
      item.textContent = line;
      // okom-score's own lines are its summary, or why it could not score.
      if (/^okom-score: warning: /.test(line)) item.className = 'warning';
      else if (/: note: /.test(line)) item.className = 'note';
      else if (/^okom-score: /.test(line) && answer.status !== 2) item.className = 'summary';
      else item.className = 'problem';
      list.appendChild(item);
    }
    if (!lines.length) {
      const item = document.createElement('li');
      item.className = 'none';
      item.textContent = 'none';
      list.appendChild(item);
    }
    $('result-page').textContent = page;

    const downloads = $('downloads');
    downloads.textContent = '';
    const offer = (label, name, bytes, type) => {
      const url = URL.createObjectURL(new Blob([bytes], { type }));
      blobUrls.push(url);
      const link = document.createElement('a');
      link.href = url;
      link.download = name;
      link.textContent = label;
      downloads.appendChild(link);
    };
    if (answer.stdout.length) offer('Result page', `${names.json.replace(/\.json$/, '')}-result.txt`, answer.stdout, 'text/plain');
    const file = answer.files;
    if (file[names.cabrillo]) offer('Cabrillo file', names.cabrillo, file[names.cabrillo], 'text/plain');
    if (file[names.csv]) offer('CSV', names.csv, file[names.csv], 'text/csv');
    if (file[names.json]) offer('JSON', names.json, file[names.json], 'application/json');
    if (file[names.report]) offer('HTML report', names.report, file[names.report], 'text/html');

    qsos = file[names.json] ? JSON.parse(decode(file[names.json])).qsos : [];
    fillBandFilter();
    showQsos();

    const report = $('report');
    report.hidden = !file[names.report];
    if (file[names.report]) {
      report.addEventListener('load', finish, { once: true });
      report.srcdoc = withoutInlineStyle(decode(file[names.report]));
    } else {
      report.removeAttribute('srcdoc');
      finish();
    }
  }

  // The report in its frame with its style given through the CSSOM, not
  // as <style> and style attributes: the frame keeps the page's policy, and
  // a site may serve the page under one that allows no inline style
  // (okom-robot's style-src 'self'). The download is the report as
  // okom-score wrote it. The markup is okom-score's own, every text in it
  // escaped, so a '<style>' or ' style="' in it is its own; it is not
  // parsed here, since a parse would apply the style under the page's
  // policy.
  let reportSheets = [];
  function withoutInlineStyle(html) {
    reportSheets = [];
    return html
      .replace(/<style>([\s\S]*?)<\/style>/g, (all, text) => {
        reportSheets.push(text);
        return '';
      })
      .replace(/\sstyle="([^"]*)"/g, ' data-okom-style="$1"');
  }

  function restyle(frame) {
    const doc = frame.contentDocument;
    doc.adoptedStyleSheets = reportSheets.map((text) => {
      const sheet = new frame.contentWindow.CSSStyleSheet();
      sheet.replaceSync(text);
      return sheet;
    });
    for (const e of doc.querySelectorAll('[data-okom-style]')) e.style.cssText = e.getAttribute('data-okom-style');
  }

  // --- The QSO table.
  let qsos = [];
  const escapes = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };
  const escape = (text) => String(text).replace(/[&<>"]/g, (c) => escapes[c]);

  function fillBandFilter() {
    const select = $('filter-band');
    const chosen = select.value;
    const bands = [...new Set(qsos.map((q) => q.band))];
    select.textContent = '';
    for (const band of ['', ...bands]) {
      const option = document.createElement('option');
      option.value = band;
      option.textContent = band || 'all';
      select.appendChild(option);
    }
    select.value = bands.includes(chosen) ? chosen : '';
  }

  // The filtered QSOs, shown a page of rows at a time: a table of a whole
  // big log takes the browser seconds to lay out.
  const rowsPerPage = 500;
  let filtered = [];
  let firstRow = 0;

  function showQsos() {
    const verdict = $('filter-verdict').value;
    const band = $('filter-band').value;
    const call = $('filter-call').value.trim().toUpperCase();
    filtered = qsos.filter((q) => (!verdict || q.verdict === verdict) && (!band || q.band === band) &&
      (!call || q.call.toUpperCase().includes(call)));
    showRows(0);
  }

  function showRows(first) {
    firstRow = first;
    const last = Math.min(filtered.length, first + rowsPerPage);
    const of = filtered.length === qsos.length ? `${qsos.length} QSOs` : `${filtered.length} QSOs (of ${qsos.length})`;
    $('qso-count').textContent = filtered.length > rowsPerPage ? `${first + 1} to ${last} of ${of}` : of;
    $('rows-before').disabled = first === 0;
    $('rows-after').disabled = last >= filtered.length;
    $('qso-pages').hidden = filtered.length <= rowsPerPage;
    const rows = filtered.slice(first, last).map((q) => {
      const verdictText = q.verdict + (q.defects.length ? ` (${q.defects.join(', ')})` : '');
      return `<tr class="${q.verdict}"><td>${q.number}</td><td>${q.line}</td><td>${escape((q.time || '').replace('T', ' ').replace(/:00Z$/, ''))}</td>` +
        `<td>${escape(q.call)}</td><td>${escape(q.band)}</td><td>${escape(q.country.prefix)}</td>` +
        `<td>${escape(q.district)}</td><td>${q.points}</td><td>${escape(verdictText)}</td></tr>`;
    });
    document.querySelector('#qsos tbody').innerHTML = rows.join('');
  }

  // --- Wiring.
  function takeLog(file) {
    if (!file) return;
    log = file;
    $('score-button').disabled = false;
    scoreLog();
  }

  $('log-file').addEventListener('change', (e) => takeLog(e.target.files[0]));
  // A page of the same site that opened this one (okom-robot's upload
  // form) hands over the log its user chose there: scored as if picked.
  window.addEventListener('message', (e) => {
    if (e.source !== window.opener || e.origin !== location.origin || !e.data || e.data.kind !== 'log') return;
    if (e.data.file instanceof File) takeLog(e.data.file);
  });
  const zone = $('drop-zone');
  // A file dropped beside the zone is not opened in the page's place.
  for (const kind of ['dragover', 'drop']) document.addEventListener(kind, (e) => e.preventDefault());
  zone.addEventListener('dragover', () => zone.classList.add('over'));
  zone.addEventListener('dragleave', () => zone.classList.remove('over'));
  zone.addEventListener('drop', (e) => {
    zone.classList.remove('over');
    takeLog(e.dataTransfer.files[0]);
  });
  $('options').addEventListener('submit', (e) => {
    e.preventDefault();
    scoreLog();
  });
  $('country-file').addEventListener('change', async (e) => {
    const file = e.target.files[0];
    if (!file) return;
    try {
      const picked = { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()), origin: 'your disk' };
      await sendCountry(picked);
      country = picked;
    } catch (failure) {
      $('country-name').textContent = `The country file ${file.name} could not be read (${failure.message}): ` +
        `the page scores with ${country.name} from ${country.origin}`;
      return;
    }
    scoreLog();
  });
  for (const id of ['filter-verdict', 'filter-band']) $(id).addEventListener('change', showQsos);
  $('filter-call').addEventListener('input', showQsos);
  $('rows-before').addEventListener('click', () => showRows(Math.max(0, firstRow - rowsPerPage)));
  $('rows-after').addEventListener('click', () => showRows(firstRow + rowsPerPage));
  $('report').addEventListener('load', (e) => {
    const frame = e.target;
    const inner = frame.contentDocument && frame.contentDocument.documentElement;
    if (inner) restyle(frame);
    if (inner) frame.style.height = `${inner.scrollHeight + 2}px`;
  });

  startWorker().then((hello) => {
    $('version').textContent = hello.version.trim();
    buildHeaderFields(hello.headerTags);
    return sendCountry(country);
  }).then(() => {
    // Ready for a log: the page that opened this one may give one.
    if (window.opener) window.opener.postMessage({ kind: 'check-ready' }, '/');
  }).catch((e) => {
    $('country-name').textContent = `The scoring module did not start: ${e.message}`;
  });
})();

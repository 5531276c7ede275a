// The worker's side of the page: okom-score's own main, compiled to
// WebAssembly (OkomScore, the module above this text in okom-score.js), run
// once for every log the page hands over, with what it writes on standard
// output, standard error and into its files collected byte for byte.
//
// Messages from the page:
//   {kind: 'country', id, name, bytes}  keep a country file; answers its version date
//   {kind: 'hello', id}  answers okom-score's version and the header tags
//   {kind: 'score', id, log: File, country, options, outputs, logArg}
//     runs okom-score OPTIONS OUTPUTS LOGARG in a folder that holds the log
//     under its own name and the country file named COUNTRY; OUTPUTS are
//     [option, file name] pairs, whose files are written in a folder of
//     their own and sent back, with the exit status and what it printed.
// Every answer carries the message's id.
'use strict';

let standardOutput = [];
let standardError = [];
const started = OkomScore({
  noInitialRun: true,
  preRun: [(module) => module.FS.init(null,
    (byte) => { if (byte !== null) standardOutput.push(byte); },
    (byte) => { if (byte !== null) standardError.push(byte); })],
}).then((module) => {
  module.setShellFileMask();
  // The user's file read in place can fail (it was removed or changed on
  // the disk since it was picked): okom-score is told of an I/O error, as
  // a read from a failing disk tells it, instead of the worker breaking.
  const { FS, WORKERFS } = module;
  const read = WORKERFS.stream_ops.read;
  WORKERFS.stream_ops.read = function (...args) {
    try {
      return read.apply(this, args);
    } catch (e) {
      if (e instanceof FS.ErrnoError) throw e;
      throw new FS.ErrnoError(29);  // EIO in emscripten's numbering
    }
  };
  return module;
});

// The country files the page gave, by name, in folders of their own.
const countryFolder = '/countries';
let countries = 0;
const countryPaths = new Map();

function keepCountry(module, { name, bytes }) {
  const folder = `${countryFolder}/${++countries}`;
  module.FS.mkdirTree(folder);
  module.FS.writeFile(`${folder}/${name}`, bytes);
  countryPaths.set(name, `${folder}/${name}`);
  return module.countryFileDate(`${folder}/${name}`);
}

function removeTree(FS, path) {
  for (const entry of FS.readdir(path)) {
    if (entry === '.' || entry === '..') continue;
    const inner = `${path}/${entry}`;
    if (FS.isDir(FS.lstat(inner).mode)) removeTree(FS, inner);
    else FS.unlink(inner);
  }
  FS.rmdir(path);
}

// One run of okom-score in a folder of its own: the log (read in place
// from the user's file) and the country file under their names, the
// outputs in another folder that the arguments name.
function score(module, { id, log, country, options, outputs, logArg }) {
  const FS = module.FS;
  const mount = `/logs/${id}`, work = `/work/${id}`, out = `/out/${id}`;
  FS.mkdirTree(mount);
  FS.mkdirTree(work);
  FS.mkdirTree(out);
  FS.mount(module.WORKERFS, { files: [log] }, mount);
  const files = {};
  try {
    FS.symlink(`${mount}/${log.name}`, `${work}/${log.name}`);
    if (country !== log.name) FS.symlink(countryPaths.get(country), `${work}/${country}`);
    standardOutput = [];
    standardError = [];
    FS.chdir(work);
    let status;
    try {
      status = module.callMain([...options, ...outputs.flatMap(([flag, name]) => [flag, `${out}/${name}`]), logArg]);
      module.flushOutput();
    } finally {
      FS.chdir('/');
    }
    for (const [, name] of outputs) {
      const path = `${out}/${name}`;
      if (FS.analyzePath(path).exists) files[name] = FS.readFile(path);
    }
    return {
      id, status, files,
      stdout: Uint8Array.from(standardOutput),
      stderr: Uint8Array.from(standardError),
    };
  } finally {
    standardOutput = [];
    standardError = [];
    FS.unmount(mount);
    FS.rmdir(mount);
    removeTree(FS, work);
    removeTree(FS, out);
  }
}

self.onmessage = async ({ data }) => {
  let module;
  try {
    module = await started;
  } catch (e) {
    self.postMessage({ id: data.id, failed: `the scoring module did not start: ${e}` });
    return;
  }
  try {
    if (data.kind === 'hello') {
      self.postMessage({ id: data.id, version: module.versionText(), headerTags: module.headerTags() });
    } else if (data.kind === 'country') {
      self.postMessage({ id: data.id, date: keepCountry(module, data) });
    } else if (data.kind === 'score') {
      const began = performance.now();
      const answer = score(module, data);
      answer.millis = performance.now() - began;
      const transfer = [answer.stdout.buffer, answer.stderr.buffer, ...Object.values(answer.files).map((f) => f.buffer)];
      self.postMessage(answer, transfer);
    }
  } catch (e) {
    // The module may be left in any state: the page starts a new worker.
    self.postMessage({ id: data.id, failed: String(e && e.message || e), broken: true });
  }
};

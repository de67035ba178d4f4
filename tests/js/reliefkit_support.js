'use strict';
// A scratch folder for one test file, removed when the file's tests are done, and a new empty
// folder inside it for each call of freshDir().
const test = require('node:test');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

function scratchFolder(prefix) {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  test.after(() => fs.rmSync(tmp, { recursive: true, force: true }));
  let dirCount = 0;
  function freshDir() {
    dirCount += 1;
    const dir = path.join(tmp, `d${dirCount}`);
    fs.mkdirSync(dir);
    return dir;
  }
  return { tmp, freshDir };
}

module.exports = { scratchFolder };

'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const native = require('../../js/native');

test('every module loads and registers under its own name', () => {
  for (const name of native.modules) {
    const exports = native.load(name);
    assert.strictEqual(typeof exports, 'object', name);
    assert.strictEqual(native.load(name), exports, `${name} is loaded once per process`);
  }
});

test('a missing file names the file and the command that builds it', () => {
  const script = `
    process.env.NATIVE_LIB_DIR = '/nonexistent-lib-dir';
    try { require(${JSON.stringify(path.join(native.repoRoot, 'js/native'))}).load('gracelens'); }
    catch (e) { console.log(e.message); }`;
  const message = execFileSync(process.execPath, ['-e', script], { encoding: 'utf8' });
  assert.match(message, /\/nonexistent-lib-dir\/libgracelens\.so does not exist/);
  assert.match(message, /cmake --build build/);
});

test('a file that is not a library says which file and why it failed', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'native-'));
  fs.writeFileSync(path.join(dir, 'image.node'), 'not an ELF file');
  const script = `
    process.env.NATIVE_LIB_DIR = ${JSON.stringify(dir)};
    try { require(${JSON.stringify(path.join(native.repoRoot, 'js/native'))}).load('image'); }
    catch (e) { console.log(e.message); }`;
  const message = execFileSync(process.execPath, ['-e', script], { encoding: 'utf8' });
  fs.rmSync(dir, { recursive: true });
  assert.match(message, /cannot load image from .*image\.node: .*(invalid ELF header|file too short)/);
});

test('an unknown name is a TypeError', () => {
  assert.throws(() => native.load('nothing'), TypeError);
});

test('DEVICE_ROOT defaults to the repository device folder', () => {
  assert.strictEqual(process.env.DEVICE_ROOT, path.join(native.repoRoot, 'device'));
});

'use strict';
// The outfill module: its function table, the registration lines, the argument rule and the answers
// before any editor exists.
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');

const native = require('../../js/native');

const TAG = 'LOG_899211';
const INFO = 4;
const TABLE = [
  'aiEditorContextInitEditor', 'aiEditorContextDeinitEditor', 'AIEditorContext_GetInitExpandImageInfo',
  'AIEditorContext_CancelInitExpandImageInfo', 'AIEditorContext_DoOutfill', 'AIEditorContext_CancelOutfill',
];

// Loading happens once per process, so the registration lines are read in a fresh one.
function inChild(script) {
  const output = execFileSync(process.execPath, ['-e', script], {
    cwd: native.repoRoot, env: process.env, encoding: 'utf8', timeout: 10000,
  });
  return JSON.parse(output);
}

test('the module defines its six functions in table order and logs its registration', () => {
  const result = inChild(`
    const native = require('./js/native');
    const o = native.load('outfill');
    const t = native.load('testkit');
    console.log(JSON.stringify({ names: Object.getOwnPropertyNames(o), logs: t.logs() }));`);
  assert.deepStrictEqual(result.names, TABLE);
  const lines = result.logs.filter((l) => l.tag === TAG);
  assert.ok(lines.every((l) => l.domain === 0));
  assert.match(lines[0].text, /^\[index\.cpp:\d+\] imageEditor init start, env = 0x[0-9a-f]+\n$/);
  assert.strictEqual(lines[0].level, INFO);
  assert.match(lines[1].text, /^\[index\.cpp:\d+\] init completed, \d+\n$/);
  assert.strictEqual(lines[1].level, INFO);
});

const o = native.load('outfill');
const testkit = native.load('testkit');

test.beforeEach(() => testkit.reset());

function outfillLines() {
  return testkit.logs().filter((l) => l.tag === TAG);
}

test('before any editor the functions answer undefined, -1 or false and never call back', async () => {
  let called = 0;
  const cb = () => { called += 1; };
  const cases = [
    ['aiEditorContextInitEditor', [{}, true, false], undefined],
    ['aiEditorContextDeinitEditor', [], undefined],
    ['AIEditorContext_GetInitExpandImageInfo', [true, cb], -1],
    ['AIEditorContext_CancelInitExpandImageInfo', ['x'], false],
    ['AIEditorContext_CancelInitExpandImageInfo', [12], false],
    ['AIEditorContext_DoOutfill', [10, 20, 200, 100, 0, false, cb], undefined],
    ['AIEditorContext_CancelOutfill', [], false],
  ];
  for (const [name, args, expected] of cases) {
    assert.strictEqual(o[name](...args), expected, `${name}(${args.length} arguments)`);
    assert.strictEqual(o[name](), expected, `${name}()`);
  }
  await new Promise((resolve) => setTimeout(resolve, 50));
  assert.strictEqual(called, 0);
});

test('every call logs its environment at info level, unless the tag is silenced', () => {
  o.AIEditorContext_CancelOutfill();
  const entered = outfillLines().filter((l) => /\] Init g_env = 0x[0-9a-f]+\n$/.test(l.text));
  assert.strictEqual(entered.length, 1);
  assert.strictEqual(entered[0].level, INFO);

  testkit.clearLogs();
  testkit.setLoggable(TAG, 6);
  for (const name of TABLE) o[name]();
  assert.deepStrictEqual(outfillLines().filter((l) => l.text.includes('Init g_env')), []);
});

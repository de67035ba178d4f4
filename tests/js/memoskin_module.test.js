'use strict';
// The memoskin module: its one function, the texts it passes through byte for byte, its log and call
// order, every failure path, and many calls without growth.
const test = require('node:test');
const assert = require('node:assert');

const native = require('../../js/native');

const m = native.load('memoskin');
const testkit = native.load('testkit');

const TAG = 'Memoskin';
const INFO = 4;
const ERROR = 6;
const FILTER = 'AdaptiveLayoutEFilter';
const P = JSON.stringify({
  metaData: [{ uri: 'a.jpg', width: 4000, height: 3000 }, { uri: 'Grüße/😀 "q".png', width: 640, height: 480 }],
  frameWidth: 1080,
  frameHeight: 1920,
});
const DEFAULT = '{"finalScore":0,"frameStruct":[],"imagePointVector":[{"isAberration":0,"lines":[],"ori_h":3000,'
  + '"ori_w":4000,"photo_idx":0,"scale":1,"uri":"a.jpg"},{"isAberration":0,"lines":[],"ori_h":480,"ori_w":640,'
  + '"photo_idx":1,"scale":1,"uri":"Grüße/😀 \\"q\\".png"}],"images":2}';
const points = (...args) => m.getGenerationAdaptiveLayoutPointsByEditFrame(...args);

test.beforeEach(() => testkit.reset());

function lines() {
  return testkit.logs().filter((l) => l.tag === TAG);
}

function texts(level) {
  return lines().filter((l) => level === undefined || l.level === level).map((l) => l.text);
}

function effectCalls() {
  return testkit.calls().filter((c) => /^OH_(ImageEffect|EffectFilter)_/.test(c.fn)).map((c) => [c.fn, c.args]);
}

test('the module defines only its one function', () => {
  assert.deepStrictEqual(Object.getOwnPropertyNames(m), ['getGenerationAdaptiveLayoutPointsByEditFrame']);
});

test('the default points come back exactly, with every line in order', () => {
  assert.strictEqual(Buffer.byteLength(DEFAULT), 268);
  assert.strictEqual(points(P), DEFAULT);
  assert.ok(lines().every((l) => l.domain === 0xff00 && l.level === INFO));
  const got = texts();
  const cost = got[8];
  assert.match(cost, /^AdaptiveLayout pf, edit by frame total cost: \d+$/);
  assert.deepStrictEqual(got, [
    'GetAdaptiveLayoutPointsByEditFrame start',
    `GetAdaptiveLayoutPointsByEditFrame adaptiveLayoutParamsJsonStr: ${P}`,
    'EffectAdaptiveLayout construct',
    'EffectAdaptiveLayout Create',
    'EffectAdaptiveLayout AddFilter',
    'EffectAdaptiveLayout OH_EffectFilter_SetValue, key: SET_ADAPTIVE_LAYOUT_PARAMS.',
    'EffectAdaptiveLayout OH_EffectFilter_SetValue, key: START.',
    `EffectAdaptiveLayout OH_EffectFilter_GetValue, Get Points: ${DEFAULT}`,
    cost,
    `GetAdaptiveLayoutPointsByEditFrame pointsStr: ${DEFAULT}`,
    'EffectAdaptiveLayout release',
  ]);
});

test('the call log shows the filter steps in order, and every effect is released', () => {
  testkit.recordCalls(true);
  points(P);
  assert.deepStrictEqual(effectCalls(), [
    ['OH_ImageEffect_Create', `name=${FILTER}`],
    ['OH_ImageEffect_AddFilter', `filter=${FILTER}`],
    ['OH_EffectFilter_SetValue', `filter=${FILTER} key=SET_ADAPTIVE_LAYOUT_PARAMS type=7 value=${P}`],
    ['OH_EffectFilter_SetValue', `filter=${FILTER} key=START type=7 value=go`],
    ['OH_EffectFilter_GetValue', `filter=${FILTER} key=GET_ABERRATION_POINTS type=7 value=ptr`],
    ['OH_ImageEffect_Release', `effect=${FILTER}`],
  ]);
  testkit.clearCalls();
  for (let i = 0; i < 100; i += 1) points(P);
  const count = (fn) => testkit.calls().filter((c) => c.fn === fn && c.result === 0).length;
  assert.strictEqual(count('OH_ImageEffect_Create'), 100);
  assert.strictEqual(count('OH_ImageEffect_Release'), 100);
});

test('without an argument the answer is undefined and no effect is created', () => {
  testkit.recordCalls(true);
  assert.strictEqual(points(), undefined);
  assert.deepStrictEqual(texts(), ['GetAdaptiveLayoutPointsByEditFrame start',
    'GetAdaptiveLayoutPointsByEditFrame invalid args']);
  assert.deepStrictEqual(effectCalls(), []);
});

const SET_FAIL = 'EffectAdaptiveLayout OH_EffectFilter_SetValue fail!';
const GET_FAIL = 'EffectAdaptiveLayout OH_EffectFilter_GetValue fail!';
const failures = [
  { name: 'the effect cannot be created', fault: 'OH_ImageEffect_Create', releases: 0,
    errors: ['EffectAdaptiveLayout OH_ImageEffect_Create fail!', SET_FAIL, SET_FAIL, GET_FAIL] },
  { name: 'the filter cannot be added', fault: 'OH_ImageEffect_AddFilter', releases: 1,
    errors: ['EffectAdaptiveLayout OH_ImageEffect_AddFilter: AdaptiveLayout fail!', SET_FAIL, SET_FAIL, GET_FAIL] },
  { name: 'the parameters are refused: START still goes, with no parameters',
    fault: 'OH_EffectFilter_SetValue:SET_ADAPTIVE_LAYOUT_PARAMS', releases: 1, errors: [SET_FAIL] },
  { name: 'the points cannot be read', fault: 'OH_EffectFilter_GetValue:GET_ABERRATION_POINTS', releases: 1,
    errors: [GET_FAIL] },
  { name: 'the script yields an empty text', script: { points: '' }, releases: 1, errors: [] },
  { name: 'the argument is not JSON', arg: '{', releases: 1, errors: [] },
  { name: 'the argument is not a string', arg: 42, releases: 1, errors: [], sent: '' },
];

for (const row of failures) {
  test(`failure: ${row.name}`, () => {
    testkit.recordCalls(true);
    if (row.fault) testkit.injectFault(row.fault, {});
    if (row.script) testkit.scriptFilter(FILTER, row.script);
    const arg = 'arg' in row ? row.arg : P;
    assert.strictEqual(points(arg), undefined);
    assert.deepStrictEqual(texts(ERROR), row.errors);
    const info = texts(INFO);
    assert.strictEqual(info.filter((t) => t === 'GetAdaptiveLayoutPointsByEditFrame get points fail').length, 1);
    assert.ok(!info.some((t) => t.startsWith('AdaptiveLayout pf')), 'no elapsed-time line');
    assert.ok(!info.some((t) => t.startsWith('GetAdaptiveLayoutPointsByEditFrame pointsStr')));
    assert.strictEqual(info[info.length - 1], 'EffectAdaptiveLayout release');
    const releases = testkit.calls().filter((c) => c.fn === 'OH_ImageEffect_Release' && c.result === 0).length;
    assert.strictEqual(releases, row.releases);
    if ('sent' in row) {
      const set = testkit.calls().find((c) => c.fn === 'OH_EffectFilter_SetValue');
      assert.strictEqual(set.args, `filter=${FILTER} key=SET_ADAPTIVE_LAYOUT_PARAMS type=7 value=${row.sent}`);
    }
  });
}

// UTF-8 of several widths, quotes, backslashes, a line feed and 100 KB of padding.
const TRICKY = `Grüße 😀 "q" \\ back\\slash \n next line ${'x'.repeat(100 * 1024)} ☃ end`;

test('a scripted points text comes back byte for byte', () => {
  testkit.scriptFilter(FILTER, { points: TRICKY });
  const result = points(P);
  assert.strictEqual(result, TRICKY);
  assert.strictEqual(Buffer.byteLength(result), Buffer.byteLength(TRICKY));
});

test('a long parameter text reaches the filter intact', () => {
  const params = JSON.stringify({ metaData: [{ uri: TRICKY, width: 1, height: 2 }] });
  const result = JSON.parse(points(params));
  assert.strictEqual(result.imagePointVector[0].uri, TRICKY);
  assert.strictEqual(result.images, 1);
});

// Under the sanitizer build any bad access or double release in these calls aborts the run.
test('ten thousand calls give the same text each time', () => {
  for (let i = 0; i < 10000; i += 1) {
    if (points(P) !== DEFAULT) assert.fail(`call ${i} differs`);
    if (i % 500 === 0) testkit.clearLogs();
  }
});

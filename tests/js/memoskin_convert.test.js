'use strict';
// libmemoskin's exported conversions, run through the test-only probe addon on plain JavaScript values.
const test = require('node:test');
const assert = require('node:assert');
const os = require('node:os');
const path = require('node:path');

const native = require('../../js/native');

const testkit = native.load('testkit');
const probe = { exports: {} };
process.dlopen(probe, path.join(native.libDir(), '..', 'test', 'memoskin_probe.node'), os.constants.dlopen.RTLD_NOW);
const { getAdaptiveLayoutParams, transformParams, createAberrationPointsValue } = probe.exports;

test.beforeEach(() => testkit.reset());

function memoskin(level) {
  return testkit.logs().filter((l) => l.tag === 'Memoskin' && l.domain === 0xff00 && l.level === level)
    .map((l) => l.text);
}
const errors = () => memoskin(6);

const EMPTY_ENTRY = {
  uri: '', width: 0, height: 0, orientation: 0, saliencyInfos: '', mediaPoseInfos: '', mediaSegInfos: '',
  mediaLabelInfos: '', mediaDetectInfos: '', mediaFaceInfos: '', mediaHeadInfos: '',
};

test('an empty object keeps none of the record defaults', () => {
  assert.deepStrictEqual(getAdaptiveLayoutParams({}), {
    metaData: [], frameWidth: 0, frameHeight: 0, controlEdgeByRatio: false, edgeRatio: 0, edgePixel: 0,
    breakRatio: 0, maxDegree: 0, imgOrder: [], frames: [], textAreaInfos: [],
  });
  assert.deepStrictEqual(memoskin(4).slice(0, 2), [
    'GetAdaptiveLayoutGenerationParams controlEdgeByRatio: 0',
    'GetAdaptiveLayoutGenerationParams edge_ratio: 0.000000,edge_pixel:0.000000,breakRatio:0.000000',
  ]);
});

test('a full object is read field by field', () => {
  const entry = { ...EMPTY_ENTRY, uri: 'x/ü.png', width: 12.5, height: 7, orientation: 90, mediaFaceInfos: '{"f":1}' };
  const record = getAdaptiveLayoutParams({
    metaData: [entry], frameWidth: 1080, frameHeight: 1920, controlEdgeByRatio: true, edgeRatio: 0.25,
    edgePixel: 12, breakRatio: 0.5, maxDegree: 30, imgOrder: [2, 0, 1], frames: ['f1', 'f2'], textAreaInfos: [1, 2.5],
  });
  assert.deepStrictEqual(record, {
    metaData: [entry], frameWidth: 1080, frameHeight: 1920, controlEdgeByRatio: true, edgeRatio: 0.25, edgePixel: 12,
    breakRatio: 0.5, maxDegree: 30, imgOrder: [2, 0, 1], frames: ['f1', 'f2'], textAreaInfos: [1, 2.5],
  });
  assert.deepStrictEqual(errors(), []);
});

const rows = [
  { name: 'imgOrder reads 32-bit integers', input: { imgOrder: [3.7, 'x', 5] }, field: 'imgOrder', value: [3, 0, 5],
    errors: ['GetValue2Int napi_get_value_int32 failed'] },
  { name: 'a flag that is not a boolean is false', input: { controlEdgeByRatio: 'yes' }, field: 'controlEdgeByRatio',
    value: false, errors: ['GetValue2BoolByKey napi_get_value_bool failed, key: controlEdgeByRatio'] },
  { name: 'undefined entries are skipped, missing strings are empty', input: { metaData: [undefined, { uri: 'u', width: 2 }] },
    field: 'metaData', value: [{ ...EMPTY_ENTRY, uri: 'u', width: 2 }],
    errors: Array(7).fill('GetValue2StringByKey napi_get_value_string_utf8 get length failed') },
  { name: 'null text areas are skipped, others read as numbers', input: { textAreaInfos: [1.5, null, 'a'] },
    field: 'textAreaInfos', value: [1.5, 0],
    errors: ['GetTextAreaInfos get element failed, index: 1', 'GetValue2Double napi_get_value_double failed'] },
  { name: 'frames keep their order', input: { frames: ['f1', 'f2'] }, field: 'frames', value: ['f1', 'f2'], errors: [] },
  { name: 'a number of the wrong type is 0', input: { edgeRatio: 'wide' }, field: 'edgeRatio', value: 0,
    errors: ['GetValue2DoubleByKey napi_get_value_double failed, key: edgeRatio'] },
  { name: 'a list that is not an array gives no entries', input: { metaData: 'a', imgOrder: 7, frames: {} },
    field: 'imgOrder', value: [], errors: [] },
];

for (const row of rows) {
  test(`conversion: ${row.name}`, () => {
    const record = getAdaptiveLayoutParams(row.input);
    assert.deepStrictEqual(record[row.field], row.value);
    const missing = ['GetValue2BoolByKey napi_get_value_bool failed, key: controlEdgeByRatio'];
    const expected = 'controlEdgeByRatio' in row.input ? row.errors : [...row.errors, ...missing];
    assert.deepStrictEqual([...errors()].sort(), [...expected].sort());
  });
}

test('transformParams appends imgOrder and replaces frames and text areas', () => {
  const source = { frameWidth: 5, imgOrder: [1, 2], frames: ['new'], textAreaInfos: [4], metaData: [{ uri: 's' }] };
  const result = transformParams(source, { imgOrder: [9], frames: ['old'], textAreaInfos: [8, 8] });
  assert.deepStrictEqual(result.imgOrder, [9, 1, 2]);
  assert.deepStrictEqual(result.frames, ['new']);
  assert.deepStrictEqual(result.textAreaInfos, [4]);
  assert.strictEqual(result.frameWidth, 5);
  assert.deepStrictEqual(result.metaData.map((e) => e.uri), ['s']);
  assert.deepStrictEqual(transformParams(source, {}), getAdaptiveLayoutParams(source), 'a fresh destination is a copy');
  const same = { imgOrder: [3, 4], frames: ['a'] };
  assert.deepStrictEqual(transformParams(same, same).imgOrder, [3, 4], 'one record keeps its list');
});

test('createAberrationPointsValue builds the points object in the fixed key order', () => {
  const empty = createAberrationPointsValue({ images: 3, finalScore: 0.5, frameStruct: [5, 1, 3] });
  assert.deepStrictEqual(Object.keys(empty), ['images', 'imagePointVector', 'frameStruct']);
  assert.deepStrictEqual(empty, { images: 3, imagePointVector: [], frameStruct: [5, 1, 3] });

  const line = (a) => ({ factorA: a, factorB: a + 1, factorC: a + 2 });
  const point = (i) => ({ uri: `p${i}`, photo_idx: i, ori_h: 30 + i, ori_w: 40 + i, scale: 0.5, isAberration: i,
    lines: [line(i), line(10 + i)] });
  testkit.clearLogs();
  const two = createAberrationPointsValue({ images: 2, finalScore: 1.25, imagePointVector: [point(0), point(1)],
    frameStruct: [2] });
  assert.deepStrictEqual(two.imagePointVector, [point(0), point(1)]);
  for (const p of two.imagePointVector) {
    assert.deepStrictEqual(Object.keys(p), ['uri', 'photo_idx', 'ori_h', 'ori_w', 'scale', 'isAberration', 'lines']);
    for (const l of p.lines) assert.deepStrictEqual(Object.keys(l), ['factorA', 'factorB', 'factorC']);
  }
  assert.ok(memoskin(4).includes(
    'CreateAberrationPointsValue imagePointVector size: 2, finalScore: 1.250000, images: 2'));
});

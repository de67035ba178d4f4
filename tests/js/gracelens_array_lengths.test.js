'use strict';
// JavaScript array lengths are not trusted: a list longer than its field allows is refused before any
// element is read (a sparse array of 2^32 - 1 holes costs nothing to make), with the function's own
// failure answer and one error line naming the field and the length.
const test = require('node:test');
const assert = require('node:assert');

const native = require('../../js/native');
const g = native.load('gracelens');
const image = native.load('image');
const testkit = native.load('testkit');

test.beforeEach(() => testkit.reset());

const HUGE = 2 ** 32 - 1;
const ERROR = 6;

function refusals(field) {
  return testkit.logs().filter((l) => l.level === ERROR && l.text.startsWith(`${field} refused: array length `));
}

function solidMap(width, height) {
  const bytes = new Uint8Array(width * height * 4).fill(200);
  return image.createPixelMap(bytes.buffer, { size: { width, height } });
}

const picture = solidMap(16, 16);

const cases = [
  {
    name: 'cropRect of getImageComplexitySync',
    field: 'cropRect',
    most: 65536,
    call: (list) => g.getImageComplexitySync({ cropRect: list, pixelMap: picture }),
    failure: [],
  },
  {
    name: 'deviceInfos of getAestheticNetworkResultSync',
    field: 'deviceInfos',
    most: 64,
    call: (list) => g.getAestheticNetworkResultSync({ pixelMap: picture }, { deviceInfos: list }).status,
    failure: -1,
  },
  {
    name: 'deviceInfos of the multi-layout request',
    field: 'deviceInfos',
    most: 64,
    call: (list) => g.getAestheticCompositionResultSyncForMulti({
      deviceInfo: { x: 1080, y: 2340 }, pixelMapInfo: { x: 4000, y: 3000 }, metaData: { imageType: 0 },
      deviceInfos: list, timeInfos: [],
    }),
    failure: [],
  },
];

for (const c of cases) {
  test(`${c.name}: a sparse array of 2^32 - 1 is refused at once`, () => {
    assert.deepStrictEqual(c.call(new Array(HUGE)), c.failure);
    const lines = refusals(c.field);
    assert.strictEqual(lines.length, 1, JSON.stringify(testkit.logs().filter((l) => l.level === ERROR)));
    assert.strictEqual(lines[0].text, `${c.field} refused: array length ${HUGE} is more than ${c.most}`);
  });

  test(`${c.name}: one element past the bound is refused, the bound itself is read`, () => {
    c.call(new Array(c.most + 1));
    assert.strictEqual(refusals(c.field).length, 1);
    testkit.reset();
    c.call(new Array(c.most));
    assert.strictEqual(refusals(c.field).length, 0);
  });
}

test('the depth-of-field lists: a sparse layer or area list fails the request', async () => {
  const base = [picture, null, new Float32Array(256).fill(0.5), [[0, 1], [1, 2]], [], [], 0, [0, 0, 1],
    [0.3, 0.1, 0.2], 0.5];
  for (const [index, field] of [[3, 'depthRange'], [4, 'clockAreas'], [5, 'keyAreas']]) {
    testkit.reset();
    const args = [...base];
    args[index] = new Array(HUGE);
    assert.strictEqual(await g.cal3DSceneDof(...args), undefined, field);
    assert.strictEqual(refusals(field).length, 1, field);
  }
});

test('subject lists of the composition metadata are refused as unreadable', () => {
  const answer = g.getAestheticCompositionResultSync({
    deviceInfo: { x: 1080, y: 2340 }, pixelMapInfo: { x: 4000, y: 3000 },
    metaData: { imageType: 1, humanMetadata: { humanRects: new Array(HUGE) } },
  });
  assert.ok(answer !== undefined);
  assert.strictEqual(refusals('rectangles').length, 1);
});

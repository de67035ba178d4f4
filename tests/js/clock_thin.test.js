'use strict';
// The plain clock of a thin screen, chosen by the human, animal and scene strategies of a composition
// request that brings its own crop.
const test = require('node:test');
const assert = require('node:assert');

const native = require('../../js/native');
const g = native.load('gracelens');
const testkit = native.load('testkit');

test.beforeEach(() => testkit.reset());

const WIDTH = 1260;
const HEIGHT = 2720;
// Grid spans of the nine plain styles (columns, rows).
const SPANS = { 10: [2, 4], 11: [4, 2], 12: [4, 2], 13: [4, 2], 14: [4, 3], 15: [4, 3], 16: [4, 4], 17: [2, 4], 18: [4, 2] };

function request(imageType, overrides = {}) {
  return {
    deviceInfo: { x: WIDTH, y: HEIGHT },
    pixelMapInfo: { x: WIDTH, y: HEIGHT },
    cropRect: { left: 0, top: 0, width: WIDTH, height: HEIGHT },
    timeInfo: {
      unitWidth: 105,
      unitHeight: 105,
      areaRect: { x: 0, y: 0, width: WIDTH, height: 1050 },
      hasComponents: false,
      timeDesignType: 0,
      currentLockInfo: { coordinate: { x: -1, y: -1 } },
      allClockLayout: Object.entries(SPANS).map(([style, [x, y]]) => ({
        clockType: { clockType: Number(style), sizeInfo: { x, y } },
      })),
    },
    metaData: {
      imageType,
      hashValue: 7,
      segInfo: { status: 0, segRect: { x: 0, y: 0, width: 0, height: 0 }, smallMask: new Array(512 * 512).fill(0) },
    },
    ...overrides,
  };
}

// An empty picture: a centred balance, no face and no head.
const table = [
  ['human', 0, { status: 0, coordinate: { x: 4, y: 3, score: 0 }, meshType: 16, fontType: 5, isDof: 0 }],
  ['animal', 1, { status: 0, coordinate: { x: 4, y: 6, score: 0 }, meshType: 16, fontType: 5, isDof: 0 }],
  ['scene', 3, { status: 0, coordinate: { x: 4, y: 0, score: 0 }, meshType: 14, fontType: 4, isDof: 0 }],
];

for (const [name, imageType, expected] of table) {
  test(`the ${name} strategy places the clock of an empty picture`, async () => {
    const first = g.getAestheticCompositionResultSync(request(imageType));
    assert.strictEqual(first.status, 0);
    assert.deepStrictEqual(first.timeResult, expected);
    assert.deepStrictEqual(g.getAestheticCompositionResultSync(request(imageType)).timeResult, expected);
    assert.deepStrictEqual((await g.getAestheticCompositionResult(request(imageType))).timeResult, expected);
  });
}

test('the answer comes from the strategy, not a placeholder', () => {
  g.getAestheticCompositionResultSync(request(0));
  const texts = testkit.logs().map((line) => line.text);
  assert.ok(texts.includes('AestheticTimeHumanThin, dealThinLinkageTime: 0'));
  assert.ok(!texts.some((text) => text.startsWith('placeholder AestheticTime')));
});

test('a segmented animal in a scene gets the animal answer', () => {
  const scene = request(3);
  scene.metaData.segInfo.imageType = { x: 2, score: 0.9 };
  assert.deepStrictEqual(g.getAestheticCompositionResultSync(scene).timeResult, table[1][2]);
});

test('a time area left of and above the crop is scored without reading outside the mask', () => {
  const shifted = request(1);
  shifted.timeInfo.areaRect = { x: -200, y: -200, width: WIDTH, height: 1050 };
  for (const clock of shifted.timeInfo.allClockLayout) {
    clock.hourConf0 = { offset: { x: 0, y: 0 }, size: { width: 105, height: 105 }, isShow: true };
  }
  const result = g.getAestheticCompositionResultSync(shifted);
  assert.strictEqual(result.timeResult.status, 0);
  // Cells of column 0 and row 0 leave the mask and count as covered.
  assert.ok(result.timeResult.coordinate.x > 0 && result.timeResult.coordinate.y > 0);
});

// Grids far beyond any screen's: each is refused before the walk, so the call answers at once.
const hugeGrids = [
  ['an area of 1e9 with unit 1', (r) => Object.assign(r.timeInfo, { unitWidth: 1, unitHeight: 1, areaRect: { x: 0, y: 0, width: 1e9, height: 1e9 } })],
  ['an area of 2^53', (r) => Object.assign(r.timeInfo, { areaRect: { x: 0, y: 0, width: 2 ** 53, height: 2 ** 53 } })],
  ['an area of 1000 x 1000 with unit 1', (r) => Object.assign(r.timeInfo, { unitWidth: 1, unitHeight: 1, areaRect: { x: 0, y: 0, width: 1000, height: 1000 } })],
  ['a clock size of 2^31', (r) => { r.timeInfo.allClockLayout[0].clockType.sizeInfo = { x: 2 ** 31, y: 2 }; }],
  ['a unit of 0', (r) => { r.timeInfo.unitWidth = 0; }],
  ['a negative area', (r) => { r.timeInfo.areaRect.height = -1050; }],
];

for (const [name, change] of hugeGrids) {
  test(`${name} leaves the clock at its default with one error line`, async () => {
    // The default clock result has no status of success, so the answer carries no timeResult.
    const expected = undefined;
    const huge = request(0);
    change(huge);
    testkit.reset();
    const answer = g.getAestheticCompositionResultSync(huge);
    assert.strictEqual(answer.status, 0);
    assert.deepStrictEqual(answer.timeResult, expected);
    const refusals = testkit.logs().filter((line) => line.text.includes('clock walk refused'));
    assert.strictEqual(refusals.length, 1);
    // Four at once would hold all four workers of the pool if any of them walked.
    const answers = await Promise.all([0, 1, 2, 3].map(() => g.getAestheticCompositionResult(huge)));
    for (const each of answers) assert.deepStrictEqual(each.timeResult, expected);
  });
}

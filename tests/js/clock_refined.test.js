'use strict';
// The refined clocks seen from JavaScript: the default clock of a picture without a salient region, and
// the clock of composition requests that bring their own crop on square, small-square and wide screens.
const test = require('node:test');
const assert = require('node:assert');

const native = require('../../js/native');
const g = native.load('gracelens');
const testkit = native.load('testkit');

test.beforeEach(() => testkit.reset());

const TAG = 'AestheticComposition';
const SPANS = { 10: [2, 4], 11: [4, 2], 12: [4, 2], 13: [4, 2], 14: [4, 3], 15: [4, 3], 16: [4, 4], 17: [2, 4] };

function texts() {
  return testkit.logs().filter((l) => l.tag === TAG).map((l) => l.text);
}
function clock(style, x, y, fontType) {
  return { status: 0, coordinate: { x, y, score: 0 }, meshType: style, fontType, isDof: 0 };
}
function clocks(hourConf0) {
  return Object.entries(SPANS).map(([style, [x, y]]) => {
    const entry = { clockType: { clockType: Number(style), sizeInfo: { x, y } } };
    if (hourConf0) entry.hourConf0 = hourConf0;
    return entry;
  });
}

// The caller's crop of a picture of the screen's size, no subjects.
function request(screen, { hash = 7, imageType = 0, segStatus = 1, fill = 0, smallFold = false, hourConf0 } = {}) {
  const req = {
    deviceInfo: screen,
    pixelMapInfo: screen,
    cropRect: { left: 0, top: 0, width: screen.x, height: screen.y },
    timeInfo: {
      unitWidth: 100,
      unitHeight: 100,
      areaRect: { x: 0, y: 0, width: screen.x, height: 1000 },
      hasComponents: false,
      timeDesignType: 0,
      allClockLayout: clocks(hourConf0),
    },
    metaData: {
      imageType,
      hashValue: hash,
      segInfo: {
        status: segStatus,
        segRect: { x: 0, y: 0, width: 0, height: 0 },
        smallMask: new Array(512 * 512).fill(fill),
      },
    },
  };
  if (smallFold) req.isSmallFold = true;
  return req;
}

async function bothForms(req) {
  const sync = g.getAestheticCompositionResultSync(req);
  assert.deepStrictEqual(await g.getAestheticCompositionResult(req), sync);
  return sync.timeResult;
}

test('default clock: the hash picks style, grid position and font', () => {
  const timeInfo = { unitWidth: 105, unitHeight: 105, areaRect: { x: 0, y: 0, width: 1260, height: 1050 }, hasComponents: false };
  const table = [
    [1, clock(10, 5, 0, 0)],
    [2, clock(11, 4, 0, 2)],
    [4, clock(14, 4, 0, 3)],
    [7, clock(17, 5, 2, 6)],
    // Slot and font index are taken of 2^64 - 1.
    [-1, clock(17, 5, 2, 5)],
  ];
  for (const [hash, expected] of table) {
    assert.deepStrictEqual(g.getAestheticDefaultTimeResultSync({ timeInfo, hash }), expected, `hash ${hash}`);
  }
  assert.strictEqual(g.getAestheticDefaultTimeResultSync({ timeInfo, hash: 0 }), undefined);
  assert.ok(texts().includes('AestheticTimeScene dealAestheticTimeWithNoSalientForTimeType17: hashValue: 7'));
});

test('square screen, people without faces or heads: the face fallback picks by hash', async () => {
  const table = [
    [7, clock(13, 0, 5, 5)],
    [6, clock(12, 0, 5, 6)],
    [8, clock(11, 2, 5, 6)],
  ];
  for (const [hash, expected] of table) {
    testkit.clearLogs();
    assert.deepStrictEqual(await bothForms(request({ x: 1600, y: 1600 }, { hash })), expected, `hash ${hash}`);
    assert.ok(texts().includes('AestheticTimeHumanReFinedSquare, face'));
  }
  testkit.clearLogs();
  await bothForms(request({ x: 1600, y: 1600 }));
  assert.ok(texts().includes('AestheticTimeHumanReFinedSquare::dealAestheticTimeForFace default 13'));
});

test('small square screen: with nothing to score the style-15 default', async () => {
  const timeResult = await bothForms(request({ x: 1600, y: 1600 }, { smallFold: true }));
  assert.deepStrictEqual(timeResult, clock(15, 1, 2, 5));
  assert.ok(texts().includes('AestheticTimeHumanReFinedSmallSquare, default clock'));
});

test('wide scene: the least-covering style, or the style-12 cover', async () => {
  const wide = { x: 2720, y: 1260 };
  // No part shown: every clock rectangle is empty, every overlap 0, and the tie goes to style 14.
  assert.deepStrictEqual(await bothForms(request(wide, { imageType: 2, segStatus: 0, fill: 255 })), clock(14, 12, 0, 4));
  // A shown part over a full mask: every overlap 1.0, so the style-12 clock covers the lower left.
  const shown = { offset: { x: 0, y: 0 }, size: { width: 100, height: 100 }, isShow: true };
  assert.deepStrictEqual(
    await bothForms(request(wide, { imageType: 2, segStatus: 0, fill: 255, hourConf0: shown })),
    clock(12, 0, 8, 6));
  assert.ok(texts().includes('AestheticTimeSceneReFined dealAestheticTimeForTimeType12: hashValue: 7'));
});

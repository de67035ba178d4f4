'use strict';
// The refined clocks of people on wide screens and of animals on wide and square screens, seen from
// JavaScript: requests with the caller's crop and no segmentation, so only the fallbacks decide.
const test = require('node:test');
const assert = require('node:assert');

const native = require('../../js/native');
const g = native.load('gracelens');
const testkit = native.load('testkit');

test.beforeEach(() => testkit.reset());

function texts() {
  return testkit.logs().filter((l) => l.tag === 'AestheticComposition').map((l) => l.text);
}
function clock(style, x, y, fontType) {
  return { status: 0, coordinate: { x, y, score: 0 }, meshType: style, fontType, isDof: 0 };
}
function clocks(...styles) {
  return styles.map((s) => {
    const [style, x, y] = Array.isArray(s) ? s : [s, 4, 2];
    return { clockType: { clockType: style, sizeInfo: { x, y } } };
  });
}

function request(size, area, { imageType = 0, hash = 0, hasComponents = false, layout }) {
  return {
    deviceInfo: size,
    pixelMapInfo: size,
    cropRect: { left: 0, top: 0, width: size.x, height: size.y },
    metaData: { imageType, hashValue: hash, humanMetadata: { headRects: [] } },
    timeInfo: {
      unitWidth: 100,
      unitHeight: 100,
      areaRect: { x: 0, y: 0, width: area.x, height: area.y },
      hasComponents,
      timeDesignType: 0,
      allClockLayout: layout,
      currentLockInfo: { coordinate: { x: -1, y: -1 } },
    },
  };
}
const WIDE = { x: 2000, y: 1000 };
const WIDE_AREA = { x: 2000, y: 600 };
const SQUARE = { x: 1000, y: 1000 };
const SQUARE_AREA = { x: 1000, y: 600 };

async function bothForms(req) {
  const sync = g.getAestheticCompositionResultSync(req);
  assert.deepStrictEqual(await g.getAestheticCompositionResult(req), sync);
  return sync;
}

test('people on a wide screen without subjects: the face fallback default by hash', async () => {
  const rows = [
    { hash: 0, want: clock(12, 0, 5, 2) },
    { hash: 2, want: clock(12, 0, 5, 3) },
    { hash: 7, want: clock(13, 4, 5, 5) },
    { hash: -1, want: clock(13, 4, 5, 3) },
    { hash: 0, hasComponents: true, want: clock(12, 0, 4, 2) },
  ];
  for (const row of rows) {
    testkit.reset();
    const req = request(WIDE, WIDE_AREA, { hash: row.hash, hasComponents: row.hasComponents, layout: clocks(11, 12, 13) });
    const answer = await bothForms(req);
    assert.deepStrictEqual(answer.timeResult, row.want, `hash ${row.hash}`);
    const log = texts();
    for (const line of ['Metadata: heads: 0', 'AestheticTimeHumanReFinedWide, overlap: 0, iou: 0, combine: 0',
      'AestheticTimeHumanReFinedWide, face']) {
      assert.ok(log.includes(line), line);
    }
  }
});

test('animals on a square screen: style 12 in the bottom corner by the last style-12 clock', async () => {
  const rows = [
    { hash: 0, layout: clocks(11, 12), want: clock(12, 6, 4, 2) },
    { hash: 3, layout: clocks(11, 12), want: clock(12, 6, 4, 3) },
    { hash: 9, layout: clocks(11, 12), want: clock(12, 6, 4, 6) },
    { hash: 0, layout: clocks(12, [12, 2, 2]), want: clock(12, 8, 4, 2) },
    { hash: 0, hasComponents: true, layout: clocks(11, 12), want: clock(12, 6, 3, 2) },
    { hash: 0, hasComponents: true, layout: clocks(12, [12, 2, 2]), want: clock(12, 8, 2, 2) },
  ];
  for (const row of rows) {
    const req = request(SQUARE, SQUARE_AREA, { imageType: 1, hash: row.hash, hasComponents: row.hasComponents,
      layout: row.layout });
    const answer = await bothForms(req);
    assert.deepStrictEqual(answer.timeResult, row.want, JSON.stringify(row.layout));
  }
});

test('animals on a wide screen with nothing scored: no clock in the answer', async () => {
  const req = request(WIDE, WIDE_AREA, { imageType: 1, layout: clocks(11, 12, 13) });
  const answer = await bothForms(req);
  assert.strictEqual(answer.timeResult, undefined);
  assert.ok(texts().includes('AestheticTimeAnimalReFinedWide, overlap: 0, iou: 0, combine: 0'));
});

'use strict';
// The poster clock of a composition request that brings its own crop, on thin, wide and square screens:
// the poster strategies of people, animals and scenes with the forced and smallest-coverage choices.
const test = require('node:test');
const assert = require('node:assert');

const native = require('../../js/native');
const g = native.load('gracelens');
const testkit = native.load('testkit');

test.beforeEach(() => testkit.reset());

const TAG = 'AestheticComposition';
const THIN = { x: 1260, y: 2720 };
const WIDE = { x: 2720, y: 1260 };
const SQUARE = { x: 1600, y: 1600 };
const PLAIN_SPANS = { 10: [2, 4], 11: [4, 2], 12: [4, 2], 13: [4, 2], 14: [4, 3], 15: [4, 3], 16: [4, 4], 17: [2, 4], 18: [4, 2] };

function posters() {
  return [201, 221, 241, 261].map((style) => ({ clockType: { clockType: style, sizeInfo: { x: 12, y: 6 } } }));
}
function plainClocks() {
  return Object.entries(PLAIN_SPANS).map(([style, [x, y]]) => ({
    clockType: { clockType: Number(style), sizeInfo: { x, y } },
  }));
}

// An empty picture of the screen's size, cropped whole: no subject, a centred balance.
function request(screen, { hash = 7, imageType = 0, clocks = posters(), backup, forced, lock } = {}) {
  const req = {
    deviceInfo: screen,
    pixelMapInfo: screen,
    cropRect: { left: 0, top: 0, width: screen.x, height: screen.y },
    timeInfo: {
      unitWidth: 105,
      unitHeight: 105,
      areaRect: { x: 0, y: 0, width: screen.x, height: screen === THIN ? 1050 : 1260 },
      hasComponents: false,
      timeDesignType: 1,
      currentLockInfo: { coordinate: lock || { x: -1, y: -1 } },
      allClockLayout: clocks,
    },
    metaData: {
      imageType,
      hashValue: hash,
      segInfo: { status: 0, segRect: { x: 0, y: 0, width: 0, height: 0 }, smallMask: new Array(512 * 512).fill(0) },
    },
  };
  if (backup) req.backupAllClockLayout = backup;
  if (forced) req.forceChoose = true;
  return req;
}

function clock(style, x, y, fontType) {
  return { status: 0, coordinate: { x, y, score: 0 }, meshType: style, fontType, isDof: 0 };
}
function texts() {
  return testkit.logs().filter((l) => l.tag === TAG).map((l) => l.text);
}
async function bothForms(req) {
  const sync = g.getAestheticCompositionResultSync(req);
  const async = await g.getAestheticCompositionResult(req);
  assert.deepStrictEqual(async, sync);
  return sync.timeResult;
}

test('thin screen: the hash draws the poster group, then the cell', async () => {
  // No heads: weights 200, 220, 240, 260 drawn by hash mod 4; group 200 stands at (0,0), (0,1), (0,2).
  const table = [
    [4, clock(201, 0, 1, 4)],
    [6, clock(241, 0, 0, 6)],
    [7, clock(261, 0, 0, 7)],
  ];
  for (const [hash, expected] of table) {
    testkit.clearLogs();
    assert.deepStrictEqual(await bothForms(request(THIN, { hash })), expected, `hash ${hash}`);
    assert.ok(texts().includes('AestheticTimeHumanThin, filterAestheticMeshPosterForClockType NO HUMAN'));
  }
});

test('thin screen: a forced cell keeps its place and takes the style by location', async () => {
  assert.deepStrictEqual(await bothForms(request(THIN, { forced: true, lock: { x: 2, y: 3 } })), clock(201, 2, 3, 0));
});

test('thin screen: a poster request of plain styles ends in the plain human clock', async () => {
  const plainHuman = clock(16, 4, 3, 5);
  const offered = { clocks: plainClocks(), backup: plainClocks() };
  assert.deepStrictEqual(await bothForms(request(THIN, offered)), plainHuman);
  const lines = texts();
  const removed = lines.indexOf('AestheticTimeUtils updateAestheticMeshPosterType removed 9 invalid clocks');
  const switched = lines.indexOf('dealAestheticMeshPoster human switch to dealAestheticTime');
  assert.ok(removed >= 0 && switched > removed);
  // Forced without a cell, or at a cell: with no poster left to force the plain clock still answers.
  for (const lock of [{ x: -1, y: 0 }, { x: 2, y: 3 }]) {
    const forced = request(THIN, { ...offered, forced: true, lock });
    assert.deepStrictEqual(g.getAestheticCompositionResultSync(forced).timeResult, plainHuman, JSON.stringify(lock));
  }
});

test('thin screen: animals and scenes have poster strategies of their own', () => {
  // Animal: the human twin. Scene: the protected cell moved to column (1260 / 105 - 4) / 2 = 4.
  assert.deepStrictEqual(g.getAestheticCompositionResultSync(request(THIN, { imageType: 1, hash: 6 })).timeResult,
    clock(241, 0, 0, 6));
  assert.deepStrictEqual(g.getAestheticCompositionResultSync(request(THIN, { imageType: 3, hash: 6 })).timeResult,
    clock(201, 4, 0, 6));
  assert.ok(texts().includes('AestheticTimeSceneThin, dealAestheticMeshPoster'));
});

for (const [name, screen] of [['wide', WIDE], ['square', SQUARE]]) {
  test(`${name} screen: the best overlap cell of group 201 whatever the hash, the font by hash`, async () => {
    // Column 0 holds no balance-preferred middle cell, so every measure step ends on the table's best cell.
    for (let hash = 0; hash < 10; hash++) {
      assert.deepStrictEqual(await bothForms(request(screen, { hash })), clock(201, 0, 0, hash % 8), `hash ${hash}`);
    }
    assert.ok(texts().some((t) => t.includes('dealMeshPosterSmallestOverlap, clockType: 201')));
  });

  test(`${name} screen: a forced cell takes the first style not on the subject's side`, async () => {
    const forced = request(screen, { forced: true, lock: { x: 2, y: 3 } });
    assert.deepStrictEqual(await bothForms(forced), clock(201, 2, 3, 0));
    assert.ok(texts().some((t) => t.startsWith('AestheticTimePosterForceChose, forceChooseClockTypeWithLocation')));
  });
}

test('wide scene: a forced cell with only plain styles ends in the smallest-coverage choice', () => {
  const req = request(WIDE, { imageType: 3, clocks: plainClocks(), backup: plainClocks(), forced: true, lock: { x: 2, y: 3 } });
  assert.deepStrictEqual(g.getAestheticCompositionResultSync(req).timeResult, clock(11, 0, 0, 0));
  assert.ok(texts().includes('AestheticTimePosterUtils tryChoseSmallestCoverageRatioClock, chose fail'));
});

test('every poster style is drawn in front of the subject', () => {
  for (const screen of [THIN, WIDE, SQUARE]) {
    for (const imageType of [0, 1, 3]) {
      const result = g.getAestheticCompositionResultSync(request(screen, { imageType, hash: 5 })).timeResult;
      assert.strictEqual(result.status, 0);
      assert.ok(result.meshType >= 200 && result.meshType <= 272, `${screen.x} x ${screen.y}, ${imageType}`);
      assert.strictEqual(result.isDof, 0);
    }
  }
});

'use strict';
// Scene photos through the composition request: the salient regions of the segmentation mask, the scene
// front-end of each screen shape and the salient crop rules, seen from JavaScript.
const test = require('node:test');
const assert = require('node:assert');

const native = require('../../js/native');
const g = native.load('gracelens');
const testkit = native.load('testkit');

test.beforeEach(() => testkit.reset());

const TAG = 'AestheticComposition';
const ERROR = 6;
const phone = { x: 1080, y: 2340 };
const photo = { x: 4000, y: 3000 };
const SIDE = 512;

function lines() {
  return testkit.logs().filter((l) => l.tag === TAG && l.domain === 0xff00);
}
function logged(text, level) {
  return lines().some((l) => l.text === text && (level === undefined || l.level === level));
}
function rect(x, y, width, height) {
  return { x, y, width, height };
}
// A 512 x 512 mask with 255 in the given cell rectangles.
function mask(...cells) {
  const m = new Array(SIDE * SIDE).fill(0);
  for (const c of cells) {
    for (let y = c.y; y < c.y + c.height; ++y) {
      for (let x = c.x; x < c.x + c.width; ++x) {
        m[y * SIDE + x] = 255;
      }
    }
  }
  return m;
}
const oneRegion = mask(rect(204, 170, 103, 136));
function scene(segRect, smallMask = oneRegion, extra = {}) {
  return { deviceInfo: phone, pixelMapInfo: photo, metaData: { imageType: 2, segInfo: { status: 0, segRect, smallMask } },
    ...extra };
}
function inside(crop, image) {
  return crop.x >= 0 && crop.y >= 0 && crop.x + crop.width <= image.x && crop.y + crop.height <= image.y;
}
function similarAspect(crop, screen) {
  return Math.abs(crop.height / crop.width - screen.y / screen.x) <= 0.02;
}
function contains(outer, inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
    inner.y + inner.height <= outer.y + outer.height;
}

test('one region on the thin screen: the enlarged complete rule or the cover scale', () => {
  const table = [
    [rect(1600, 1000, 800, 800), rect(1758, 756, 481, 1043), 'AestheticRuleSingleSalient::dealCompleteRuleForDof'],
    [rect(1500, 600, 900, 1200), rect(1588, 234, 721, 1563), 'AestheticRuleSingleSalient::dealCompleteRuleForDof'],
    [rect(1700, 1400, 600, 700), rect(1306, 0, 1384, 3000), 'AestheticRuleScene maxlength < device * 1 / 3'],
  ];
  for (const [segRect, cropRect, line] of table) {
    testkit.clearLogs();
    const result = g.getAestheticCompositionResultSync(scene(segRect));
    assert.strictEqual(result.status, 0);
    assert.deepStrictEqual(result.cropRect, cropRect, JSON.stringify(segRect));
    assert.ok(logged(line), line);
    assert.ok(logged('AestheticSceneComposition dealAesthetic'));
    assert.ok(logged('AestheticRuleScene calSalientDetails: labelSet.size: 2'));
    assert.ok(logged('AestheticSceneComposition salient: num 1'));
  }
});

test('no subject to frame', () => {
  // A photo of the screen's aspect is centred even with objects in the mask.
  let result = g.getAestheticCompositionResultSync({ ...scene(rect(100, 100, 500, 500)), pixelMapInfo: phone });
  assert.deepStrictEqual(result.cropRect, rect(0, 0, 1080, 2340));
  assert.ok(logged('AestheticSceneComposition isSimilarAspectRatio', ERROR));
  // An empty mask leaves the crop alone; the thin road then makes it safe.
  testkit.clearLogs();
  result = g.getAestheticCompositionResultSync(scene(rect(1600, 1000, 800, 800), mask()));
  assert.ok(logged('AestheticSceneComposition salient: num 0'));
  assert.deepStrictEqual(result.cropRect, rect(1308, 0, 1384, 3000));
});

test('the labelling keeps a re-pointed neighbour apart', () => {
  const rows = ['#..#..', '#.###.', '###...', '#.....'];
  const cells = [];
  rows.forEach((row, y) => [...row].forEach((c, x) => { if (c === '#') cells.push(rect(x, y, 1, 1)); }));
  g.getAestheticCompositionResultSync(scene(rect(1600, 1000, 800, 800), mask(...cells)));
  assert.ok(logged('AestheticSceneComposition salient: num 2'));
  assert.ok(logged('AestheticRuleScene calSalientDetails: labelSet.size: 3'));
});

test('wide and square scene crops frame the subject inside the photo', () => {
  const segRect = rect(1600, 1000, 800, 800);
  for (const screen of [{ x: 2720, y: 1260 }, { x: 1600, y: 1600 }]) {
    const result = g.getAestheticCompositionResultSync(scene(segRect, oneRegion, { deviceInfo: screen }));
    assert.strictEqual(result.status, 0);
    assert.ok(inside(result.cropRect, photo), JSON.stringify(result.cropRect));
    assert.ok(similarAspect(result.cropRect, screen), JSON.stringify(result.cropRect));
    assert.ok(contains(result.cropRect, segRect), JSON.stringify(result.cropRect));
  }
});

test('a checkerboard mask is analysed without a hang', () => {
  const board = new Array(SIDE * SIDE);
  for (let i = 0; i < board.length; ++i) {
    board[i] = ((i % SIDE) + Math.floor(i / SIDE)) % 2 === 0 ? 255 : 0;
  }
  testkit.setLoggable(TAG, ERROR);
  const result = g.getAestheticCompositionResultSync(scene(rect(1600, 1000, 800, 800), board));
  assert.strictEqual(result.status, 0);
  assert.ok(inside(result.cropRect, photo));
});

'use strict';
// The variable clock of a thin screen: its digits grow, shrink and spread until the clock overlaps the
// subject just enough to be drawn partly behind it; the fixed clock answers when none fits.
const test = require('node:test');
const assert = require('node:assert');

const native = require('../../js/native');
const g = native.load('gracelens');
const testkit = native.load('testkit');

test.beforeEach(() => testkit.reset());

const SIDE = 512;

// Subject cells in columns 60-219 from row `fromRow` to row 399; a plain Array, as the caller sends it.
function mask(fromRow) {
  const cells = new Array(SIDE * SIDE).fill(0);
  if (fromRow === null) {
    return cells;
  }
  for (let y = fromRow; y <= 399; y += 1) {
    for (let x = 60; x <= 219; x += 1) {
      cells[y * SIDE + x] = 255;
    }
  }
  return cells;
}

function layout(x, y) {
  return { offset: { x, y }, size: { width: 150, height: 100 }, isShow: true };
}

function clock({ heightRule = true, zIndex = [1] } = {}) {
  const rules = { spaceRule: { defaultVal: 20, step: 4, min: 10, max: 40 }, zIndex };
  if (heightRule) {
    rules.heightRule = { defaultVal: 100, step: 10, min: 50, max: 200 };
  }
  return {
    clockType: 450,
    hourConf0: layout(100, 200),
    hourConf1: layout(260, 200),
    minuteConf0: layout(100, 320),
    minuteConf1: layout(260, 320),
    rules,
  };
}

function request(fromRow, { clocks = [clock()], forceChoose, heads } = {}) {
  const r = {
    deviceInfo: { x: 1000, y: 2000 },
    pixelMapInfo: { x: 1100, y: 2200 },
    cropRect: { left: 0, top: 0, width: 1100, height: 2200 },
    metaData: {
      imageType: 0,
      hashValue: 3,
      segInfo: {
        status: 0,
        segRect: { left: 0, top: 0, width: 1, height: 1 },
        imageType: { x: 0, y: 0 },
        smallMask: mask(fromRow),
      },
    },
    variableTimeInfo: { areaRect: { x: 0, y: 0, width: 1000, height: 1000 }, allVariableClockLayout: clocks },
    timeInfo: {
      unitWidth: 100,
      unitHeight: 100,
      areaRect: { x: 0, y: 0, width: 1000, height: 1000 },
      hasComponents: false,
      timeDesignType: 0,
      allClockLayout: [{ clockType: { clockType: 12, sizeInfo: { x: 4, y: 2 } } }],
      currentLockInfo: { coordinate: { x: -1, y: -1 } },
    },
  };
  if (forceChoose !== undefined) {
    r.forceChoose = forceChoose;
  }
  if (heads) {
    r.metaData.humanMetadata = { headRects: heads };
  }
  return r;
}

function rect(x, y, width, height) {
  return { x, y, width, height };
}

function variableResult(height, minuteY, zIndex) {
  return {
    status: 0,
    hourConf0: rect(100, 200, 150, height),
    hourConf1: rect(260, 200, 150, height),
    minConf0: rect(100, minuteY, 150, height),
    minConf1: rect(260, minuteY, 150, height),
    meshType: 450,
    fontName: 'QuillonClock_RoundRectVF',
    zIndex,
  };
}

function texts() {
  return testkit.logs().map((line) => line.text);
}

// Only the fields the variable clock decides; the packer may add others.
function picked(result) {
  const out = {};
  for (const key of Object.keys(variableResult(100, 320, 1))) {
    out[key] = result[key];
  }
  return out;
}

const table = [
  ['a clock overlapping the subject by 5/23 is taken as requested', request(115), variableResult(100, 320, 1)],
  ['three height steps bring the clock onto the subject', request(130), variableResult(130, 350, 1),
    '---------- CURRENT COMPUTE ITER = 3 SUCC ----------'],
  ['three steps down take the clock off most of the subject', request(100), variableResult(70, 290, 1),
    'tryAdjustHeightToAdaptOverlap: overlap=0.870 > 0.400, compressing height'],
  ['the layered clock keeps its minutes over the subject and its hours off the head',
    request(115, { clocks: [clock({ zIndex: [2, 3] })], heads: [{ left: 700, top: 1200, width: 200, height: 200 }] }),
    variableResult(100, 320, 2)],
  ['a forced single clock without height rule is scored once', request(115, {
    clocks: [clock({ heightRule: false })], forceChoose: true }), variableResult(100, 320, 1),
  'AestheticVariableClock, Dof scene'],
  ['a forced single clock off the subject stays unlayered', request(null, {
    clocks: [clock({ heightRule: false })], forceChoose: true }), variableResult(100, 320, 0)],
  ['a forced clock that fits nowhere is the current clock', request(null, { forceChoose: true }),
    variableResult(100, 320, 0), 'Thin forceChoose using current clock clockType=450'],
];

for (const [name, r, expected, line] of table) {
  test(name, async () => {
    const sync = g.getAestheticCompositionResultSync(r);
    assert.deepStrictEqual(picked(sync.variableTimeResult), expected);
    assert.strictEqual(sync.variableTimeResult.separatorConf, undefined);
    assert.strictEqual(sync.timeResult, undefined);
    if (line) {
      assert.ok(texts().includes(line), line);
    }
    testkit.reset();
    const asynchronous = await g.getAestheticCompositionResult(r);
    assert.deepStrictEqual(asynchronous.variableTimeResult, sync.variableTimeResult);
    const logged = texts();
    assert.ok(logged.includes('found variable time info'));
    assert.ok(logged.some((text) => /^dealAestheticVariableClock cost \d+ ms$/.test(text)));
    assert.ok(!logged.some((text) => text.startsWith('placeholder AestheticVariableClock')));
  });
}

test('without any subject no variable clock fits and the fixed clock answers', () => {
  const r = request(null);
  const answer = g.getAestheticCompositionResultSync(r);
  assert.strictEqual(answer.variableTimeResult, undefined);
  const logged = texts();
  for (const line of ['Text height is above the maximum allowed limit.',
    '---------- CURRENT COMPUTE ITER = 10 FINISH  ----------',
    'Top align failed and no bottom align needed for clock type=450']) {
    assert.ok(logged.includes(line), line);
  }
  const fixed = request(null);
  delete fixed.variableTimeInfo;
  assert.deepStrictEqual(answer.timeResult, g.getAestheticCompositionResultSync(fixed).timeResult);
});

test('a crop without width gives no variable clock', () => {
  const r = request(115);
  r.cropRect = { left: 0, top: 0, width: 0, height: 2200 };
  const answer = g.getAestheticCompositionResultSync(r);
  assert.strictEqual(answer.variableTimeResult, undefined);
});

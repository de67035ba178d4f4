'use strict';
// Depth-of-field status of the current clock, judged against the small subject mask.
const test = require('node:test');
const assert = require('node:assert');

const native = require('../../js/native');
const g = native.load('gracelens');
const testkit = native.load('testkit');

test.beforeEach(() => testkit.reset());

const SIDE = 512;
const PARTS = ['hourConf0', 'hourConf1', 'minuteConf0', 'minuteConf1', 'dateConf', 'weekConf', 'lunarConf', 'signConf'];
// Distinct offsets of the eight 10 x 10 parts. Picture, crop and screen are all 512 x 512 and the clock
// sits at cell (0, 0), so a part's mask rectangle is its own offset and size.
const OFFSETS = [[0, 0], [20, 0], [40, 0], [60, 0], [0, 20], [20, 20], [40, 20], [60, 20]];

function timeInfo(style) {
  const clock = { clockType: { clockType: style, sizeInfo: { x: 4, y: 2 } } };
  PARTS.forEach((name, i) => {
    clock[name] = { offset: { x: OFFSETS[i][0], y: OFFSETS[i][1] }, size: { width: 10, height: 10 }, isShow: true };
  });
  return {
    areaRect: { x: 0, y: 0, width: SIDE, height: SIDE },
    unitWidth: 32,
    unitHeight: 32,
    currentLockInfo: { coordinate: { x: 0, y: 0 }, clock },
  };
}

// shares: the covered share of each part in hundredths, in the order of PARTS; k cells of 100 give k/100.
function smallMask(shares) {
  const mask = new Array(SIDE * SIDE).fill(0);
  shares.forEach((share, i) => {
    const [x0, y0] = OFFSETS[i];
    for (let k = 0; k < share; k++) mask[(y0 + Math.floor(k / 10)) * SIDE + x0 + (k % 10)] = 255;
  });
  return mask;
}

function request(style, shares, overrides = {}) {
  return {
    timeInfo: timeInfo(style),
    cropRect: { x: 0, y: 0, width: SIDE, height: SIDE },
    deviceInfo: { x: SIDE, y: SIDE },
    pixelMapInfo: { x: SIDE, y: SIDE },
    smallMask: smallMask(shares),
    ...overrides,
  };
}

function texts() {
  return testkit.logs().map((line) => line.text);
}

// style, then h0, h1, m0, m1, date, week, lunar, sign (hundredths), then the answer.
const table = [
  [13, [50, 30, 60, 40, 0, 0, 0, 0], 1],
  [13, [50, 30, 60, 41, 0, 0, 0, 0], 0],
  [13, [61, 0, 0, 0, 0, 0, 0, 0], 0],
  [13, [0, 0, 0, 0, 0, 0, 0, 0], 0],
  [13, [0, 0, 0, 0, 15, 0, 0, 0], 1],
  [11, [0, 0, 0, 0, 15, 0, 0, 0], 0],
  [13, [50, 0, 0, 0, 0, 2, 0, 0], 0],
  [13, [50, 0, 0, 0, 0, 0, 2, 0], 0],
  [13, [50, 0, 0, 0, 0, 0, 0, 2], 0],
];

for (const [style, shares, answer] of table) {
  test(`style ${style} with shares ${shares.join(', ')} answers ${answer}`, () => {
    const result = g.getDofStatusSync(request(style, shares));
    assert.strictEqual(result, answer);
    const lines = texts();
    const measures = lines.findIndex((text) => text.startsWith('dofWithSmallMask h: '));
    const end = lines.indexOf(`isDOfWithSmallMask end isDof:${answer} `);
    assert.ok(measures >= 0, 'the measures are logged');
    assert.ok(end > measures, 'the answer is logged after the measures');
    const expected = shares.slice(0, 4).map((share) => (share / 100).toFixed(6));
    assert.ok(lines[measures].startsWith(`dofWithSmallMask h: ${expected[0]}, ${expected[1]}; m: ${expected[2]}, ` +
      `${expected[3]}; date: ${(shares[4] / 100).toFixed(6)}`), lines[measures]);
  });
}

test('a style outside 10 to 17 answers 0 before measuring anything', () => {
  for (const shares of [[0, 0, 0, 0, 15, 0, 0, 0], [50, 30, 60, 40, 0, 0, 0, 0]]) {
    testkit.clearLogs();
    assert.strictEqual(g.getDofStatusSync(request(18, shares)), 0);
    const lines = testkit.logs();
    assert.ok(lines.some((line) => line.text === 'isDOfWithSmallMask timeInfo.clockType: 18' && line.level === 6));
    assert.ok(!lines.some((line) => line.text.startsWith('dofWithSmallMask')));
  }
});

test('zero screen or picture sizes answer 0 with an error line instead of dividing by zero', () => {
  const cases = [{ deviceInfo: { x: 0, y: 2720 } }, { pixelMapInfo: { x: 512, y: 0 } }];
  for (const overrides of cases) {
    testkit.clearLogs();
    assert.strictEqual(g.getDofStatusSync(request(13, [50, 30, 60, 40, 0, 0, 0, 0], overrides)), 0);
    const lines = testkit.logs();
    assert.ok(lines.some((line) => line.text.startsWith('isDOfWithSmallMask invalid input') && line.level === 6));
    assert.ok(!lines.some((line) => line.text.startsWith('dofWithSmallMask')));
  }
});

test('the crop maps the clock into the mask: a crop beyond the picture rules the layout out', () => {
  const shifted = request(13, [50, 30, 60, 40, 0, 0, 0, 0], { cropRect: { x: 600, y: 0, width: SIDE, height: SIDE } });
  assert.strictEqual(g.getDofStatusSync(shifted), 0);
  assert.ok(texts().some((text) => text.startsWith('dofWithSmallMask h: 1.000000')));
});

'use strict';
// Variable clocks of linked devices: the wide device decides, the thin one shows the same clock style
// through the linkage clock; devices of one size share a variable clock style.
const test = require('node:test');
const assert = require('node:assert');

const native = require('../../js/native');
const g = native.load('gracelens');
const testkit = native.load('testkit');

test.beforeEach(() => testkit.reset());

const m = (request) => g.getAestheticCompositionResultSyncForMulti(request);
const SIDE = 512;

function clocks(...styles) {
  return styles.map((style) => ({ clockType: { clockType: style, sizeInfo: { x: 4, y: 2 } } }));
}

function layout(x, y) {
  return { offset: { x, y }, size: { width: 150, height: 100 }, isShow: true };
}

// The single-screen variable clock: four 150 x 100 digits.
function variableClock(clockType = 450, { heightRule = true } = {}) {
  const rules = { spaceRule: { defaultVal: 20, step: 4, min: 10, max: 40 }, zIndex: [1] };
  if (heightRule) {
    rules.heightRule = { defaultVal: 100, step: 10, min: 50, max: 200 };
  }
  return {
    clockType,
    hourConf0: layout(100, 200),
    hourConf1: layout(260, 200),
    minuteConf0: layout(100, 320),
    minuteConf1: layout(260, 320),
    rules,
  };
}

function variableInfo(...list) {
  return { areaRect: { x: 0, y: 0, width: 1000, height: 1000 }, allVariableClockLayout: list };
}

function mask(fromRow) {
  const cells = new Array(SIDE * SIDE).fill(0);
  if (fromRow !== null) {
    for (let y = fromRow; y <= 399; y += 1) {
      for (let x = 60; x <= 219; x += 1) {
        cells[y * SIDE + x] = 255;
      }
    }
  }
  return cells;
}

function linkageRequest(hash) {
  const time = (unit, areaRect) => ({
    unitWidth: unit,
    unitHeight: unit,
    areaRect,
    allClockLayout: clocks(12, 13),
    timeDesignType: 0,
    currentLockInfo: { coordinate: { x: -1, y: -1 } },
  });
  return {
    deviceType: 6,
    deviceInfo: { x: 2400, y: 1080 },
    pixelMapInfo: { x: 2400, y: 2400 },
    metaData: { imageType: 0, hashValue: hash },
    deviceInfos: [{ x: 2400, y: 1080 }, { x: 1080, y: 2400 }],
    cropRects: [{ left: 0, top: 660, width: 2400, height: 1080 }, { left: 660, top: 0, width: 1080, height: 2400 }],
    timeInfos: [time(100, { x: 0, y: 0, width: 2400, height: 600 }), time(90, { x: 0, y: 0, width: 1080, height: 900 })],
    variableTimeInfos: [variableInfo(variableClock()), variableInfo(variableClock())],
  };
}

function plain(meshType, x, y, fontType) {
  return { status: 0, coordinate: { x, y, score: 0 }, meshType, fontType, isDof: 0 };
}

const linkageTable = [
  [2, plain(12, 0, 5, 3), plain(12, 8, 0, 3)],
  [7, plain(13, 4, 5, 5), plain(13, 8, 8, 5)],
  [0, plain(12, 0, 5, 2), plain(12, 0, 0, 2)],
];

function texts() {
  return testkit.logs().map((line) => line.text);
}

for (const [hash, wide, thin] of linkageTable) {
  test(`the thin device shows the wide device's clock style (hash ${hash})`, () => {
    const request = linkageRequest(hash);
    const results = m(request);
    assert.strictEqual(results.length, 2);
    assert.deepStrictEqual(results.map((r) => r.timeResult), [wide, thin]);
    results.forEach((r, i) => {
      assert.strictEqual(r.status, 0);
      assert.deepStrictEqual(r.cropRect, { x: request.cropRects[i].left, y: request.cropRects[i].top,
        width: request.cropRects[i].width, height: request.cropRects[i].height });
      assert.strictEqual(r.variableTimeResult, undefined);
    });
    if (hash === 2) {
      assert.ok(texts().includes('dealThinLinkageTime, dealLinkageTime clockType: 12'));
    }
    assert.ok(!texts().some((text) => text.startsWith('placeholder ')), texts().filter((t) => t.startsWith('placeholder')).join());
  });
}

function sharedRequest(second) {
  const time = {
    unitWidth: 100,
    unitHeight: 100,
    areaRect: { x: 0, y: 0, width: 1000, height: 1000 },
    hasComponents: false,
    timeDesignType: 0,
    allClockLayout: [{ clockType: { clockType: 12, sizeInfo: { x: 4, y: 2 } } }],
    currentLockInfo: { coordinate: { x: -1, y: -1 } },
  };
  const crop = { left: 0, top: 0, width: 1100, height: 2200 };
  return {
    deviceType: 6,
    deviceInfo: { x: 1000, y: 2000 },
    pixelMapInfo: { x: 1100, y: 2200 },
    cropRect: crop,
    metaData: {
      imageType: 0,
      hashValue: 3,
      segInfo: { status: 0, segRect: { left: 0, top: 0, width: 1, height: 1 }, imageType: { x: 0, y: 0 },
        smallMask: mask(115) },
    },
    deviceInfos: [{ x: 1000, y: 2000 }, { x: 1000, y: 2000 }],
    cropRects: [crop, crop],
    timeInfos: [time, time],
    variableTimeInfos: [variableInfo(variableClock()), second],
  };
}

const inputRects = {
  hourConf0: { x: 100, y: 200, width: 150, height: 100 },
  hourConf1: { x: 260, y: 200, width: 150, height: 100 },
  minConf0: { x: 100, y: 320, width: 150, height: 100 },
  minConf1: { x: 260, y: 320, width: 150, height: 100 },
};

function expectInputClock(found, zIndex) {
  assert.ok(found, 'a variable clock');
  assert.strictEqual(found.status, 0);
  assert.strictEqual(found.meshType, 450);
  assert.strictEqual(found.zIndex, zIndex);
  for (const [key, value] of Object.entries(inputRects)) {
    assert.deepStrictEqual(found[key], value, key);
  }
}

test('devices of one size share the variable clock style', () => {
  const results = m(sharedRequest(variableInfo(variableClock(460), variableClock())));
  assert.strictEqual(results.length, 2);
  results.forEach((r) => expectInputClock(r.variableTimeResult, 1));
});

test('a device without the shared style gets the default clock', () => {
  const results = m(sharedRequest(variableInfo(variableClock(460))));
  expectInputClock(results[0].variableTimeResult, 1);
  assert.strictEqual(results[1].variableTimeResult, undefined);
  assert.deepStrictEqual(results[1].timeResult, plain(12, 0, 0, 0));
});

for (const [fromRow, zIndex] of [[115, 1], [null, 0]]) {
  test(`a forced single device is scored once (${fromRow === null ? 'no subject' : 'subject'})`, () => {
    const request = sharedRequest(variableInfo(variableClock()));
    request.metaData.segInfo.smallMask = mask(fromRow);
    request.deviceInfos = [{ x: 1000, y: 2000 }];
    request.cropRects = [request.cropRect];
    request.variableTimeInfos = [variableInfo(variableClock(450, { heightRule: false }))];
    delete request.timeInfos;
    request.forceChoose = true;
    const results = m(request);
    assert.strictEqual(results.length, 1);
    expectInputClock(results[0].variableTimeResult, zIndex);
  });
}

test('a device type that is not a multi-device type answers the default clocks', () => {
  const request = linkageRequest(2);
  request.deviceType = 3;
  const results = m(request);
  assert.deepStrictEqual(results.map((r) => r.timeResult), [plain(12, 0, 0, 0), plain(12, 0, 0, 0)]);
  assert.ok(texts().some((text) => text.endsWith('dealAestheticVariableClockMulti device type is not multi-devices!')));

  testkit.reset();
  request.metaData.deviceType = 1;
  assert.deepStrictEqual(m(request).map((r) => r.timeResult), [linkageTable[0][1], linkageTable[0][2]]);
});

test('a device without size fails alone', () => {
  const request = linkageRequest(2);
  request.deviceInfos.push({ x: 0, y: 0 });
  request.cropRects.push({ left: 0, top: 0, width: 10, height: 10 });
  request.timeInfos.push(request.timeInfos[1]);
  request.variableTimeInfos.push(request.variableTimeInfos[1]);
  const results = m(request);
  assert.strictEqual(results.length, 3);
  assert.deepStrictEqual(results.slice(0, 2).map((r) => r.timeResult), [linkageTable[0][1], linkageTable[0][2]]);
  assert.deepStrictEqual(results[2], { status: -1 });
});

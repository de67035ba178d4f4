'use strict';
// Photos with people through the composition request: the person records, the human front-end of each
// screen shape and the single-person crop rules, seen from JavaScript.
const test = require('node:test');
const assert = require('node:assert');

const native = require('../../js/native');
const g = native.load('gracelens');
const testkit = native.load('testkit');

test.beforeEach(() => testkit.reset());

const TAG = 'AestheticComposition';
const ERROR = 6;
const photo = { x: 4000, y: 3000 };
const screens = {
  thin: { deviceInfo: { x: 1080, y: 2340 } },
  square: { deviceInfo: { x: 1000, y: 1000 } },
  wide: { deviceInfo: { x: 2000, y: 1000 } },
  smallSquare: { deviceInfo: { x: 1000, y: 1000 }, isSmallFold: true },
};

function lines() {
  return testkit.logs().filter((l) => l.tag === TAG && l.domain === 0xff00);
}
function logged(text, level) {
  return lines().some((l) => l.text === text && (level === undefined || l.level === level));
}
function loggedMatching(pattern) {
  return lines().some((l) => pattern.test(l.text));
}
function rect(x, y, width, height) {
  return { x, y, width, height };
}

const portrait = {
  imageType: 0,
  humanMetadata: {
    faces: [{
      rect: rect(1800, 1000, 125, 125),
      points: [{ x: 1830, y: 1040 }, { x: 1895, y: 1040 }],
      pose: { yaw: 0, pitch: 0, roll: 0 },
    }],
    headRects: [rect(1750, 950, 300, 300)],
  },
};

function compose(screen, metaData) {
  return g.getAestheticCompositionResultSync({ ...screen, pixelMapInfo: photo, metaData });
}

function assertInside(crop, what) {
  assert.ok(crop.x >= 0 && crop.y >= 0 && crop.x + crop.width <= photo.x && crop.y + crop.height <= photo.y,
    `${what}: ${JSON.stringify(crop)}`);
}

function assertInsideWithScreenAspect(crop, deviceInfo) {
  assertInside(crop, JSON.stringify(deviceInfo));
  const difference = Math.abs(deviceInfo.y / deviceInfo.x - crop.height / crop.width);
  assert.ok(difference <= 0.02, `${JSON.stringify(crop)} against ${JSON.stringify(deviceInfo)}`);
}

test('one portrait on each screen shape', async (t) => {
  await t.test('square: the face rule, eye line a third down', () => {
    const result = compose(screens.square, portrait);
    assert.deepStrictEqual(result, { status: 0, cropRect: rect(1612, 873, 500, 500) });
    assert.ok(logged('HumanMetadataInfo: name: AestheticHumanCompositionSquare singleHuman, hasFace: 1, hasHead: 1, '
      + 'hasBones: 0, hasBody: 0, bonesType: 2'));
    assert.ok(logged('AestheticRuleSingleHumanSquare dealAestheticBigsquare FACE location 1'));
  });
  await t.test('wide: the cover scale kept, eye line at a third of the crop', () => {
    const result = compose(screens.wide, portrait);
    assert.deepStrictEqual(result, { status: 0, cropRect: rect(0, 372, 4000, 2000) });
  });
  await t.test('thin: the close-up rule', () => {
    const { cropRect } = compose(screens.thin, portrait);
    assert.ok(loggedMatching(/^AestheticRuleSingleHuman dealCloseUpRule scaleSecond [0-9.]+, midFace: 0$/));
    assertInsideWithScreenAspect(cropRect, screens.thin.deviceInfo);
  });
  await t.test('small square: its own front-end and rule', () => {
    const { cropRect } = compose(screens.smallSquare, portrait);
    assert.ok(logged('HumanMetadataInfo: name: AestheticHumanCompositionSmallSquare singleHuman, hasFace: 1, '
      + 'hasHead: 1, hasBones: 0, hasBody: 0, bonesType: 2'));
    assertInsideWithScreenAspect(cropRect, screens.smallSquare.deviceInfo);
  });
  await t.test('the asynchronous form gives the same crop', async () => {
    for (const screen of Object.values(screens)) {
      const req = { ...screen, pixelMapInfo: photo, metaData: portrait };
      assert.deepStrictEqual(await g.getAestheticCompositionResult(req), g.getAestheticCompositionResultSync(req));
    }
  });
});

test('a human request without a person gets the centred crop and its front-end error', () => {
  const table = [
    [screens.thin, 'AestheticHumanCompositionThin dealAestheticComposition no human', rect(1308, 0, 1384, 3000)],
    [screens.square, 'AestheticHumanCompositionSquare dealAestheticComposition no human', rect(500, 0, 3000, 3000)],
    [screens.wide, 'AestheticHumanCompositionWide dealAestheticComposition no human', rect(0, 500, 4000, 2000)],
    [screens.smallSquare, 'AestheticHumanCompositionSmallSquare dealAestheticComposition no human or too much human',
      rect(500, 0, 3000, 3000)],
  ];
  const nobody = { imageType: 0, humanMetadata: { faces: [] } };
  for (const [screen, error, crop] of table) {
    testkit.clearLogs();
    assert.deepStrictEqual(compose(screen, nobody), { status: 0, cropRect: crop }, error);
    assert.ok(logged(error, ERROR), error);
  }
});

test('incomplete subjects leave a crop inside the photo on every screen', () => {
  const sixteen = Array.from({ length: 16 }, (_, i) => ({ x: 1800 + i, y: 1000 + 50 * i, score: 0.9 }));
  const people = [
    // A face without key points.
    { faces: [{ rect: rect(1800, 1000, 125, 125), pose: { yaw: 30, pitch: 0, roll: 0 } }] },
    // A body of zero size with a face and head on it.
    { ...portrait.humanMetadata, humanRects: [rect(1850, 1050, 0, 0)] },
    // A skeleton of 16 points.
    { humanRects: [rect(1500, 500, 800, 2400)], bones: [{ rect: rect(1500, 500, 800, 2400), points: sixteen }] },
  ];
  for (const humanMetadata of people) {
    for (const [name, screen] of Object.entries(screens)) {
      testkit.clearLogs();
      const result = compose(screen, { imageType: 0, humanMetadata });
      assert.strictEqual(result.status, 0, name);
      assertInside(result.cropRect, name);
      if (humanMetadata.bones) {
        assert.ok(lines().some((l) => l.level === ERROR && l.text.endsWith(' bones.points.size() != 17')), name);
      }
    }
  }
});

test('the small-square layout keeps its crop and subjects on the lock screen', async () => {
  // The small square never moves the request into the lock screen's visible part, so nothing is put back.
  const mask = new Array(512 * 512).fill(0);
  for (let y = 150; y < 260; y += 1) mask.fill(255, y * 512 + 200, y * 512 + 300);
  const metaData = { ...portrait, segInfo: { status: 0, segRect: rect(0, 0, 0, 0), smallMask: mask } };
  const timeInfo = {
    unitWidth: 100, unitHeight: 100, areaRect: rect(0, 0, 1000, 1000), hasComponents: false, timeDesignType: 0,
    currentLockInfo: { coordinate: { x: -1, y: -1 } },
    allClockLayout: [{
      clockType: { clockType: 12, sizeInfo: { x: 4, y: 2 } },
      hourConf0: { offset: { x: 0, y: 0 }, size: { width: 400, height: 200 }, isShow: true },
    }],
  };
  // The depth-of-field check measures the mask under the clock's hour: the subjects are still there.
  const dofLine = 'dofWithSmallMask h: 0.882353, 0.000000; m: 0.000000, 0.000000; date: 0.000000; week: '
    + '0.000000luna: 0.000000; sign : 0.000000; com : 0.000000, signShow: 0';
  const base = { ...screens.smallSquare, pixelMapInfo: photo, metaData, timeInfo };
  const plain = g.getAestheticCompositionResultSync(base);
  assert.deepStrictEqual(plain.cropRect, rect(1612, 873, 500, 500));
  assert.ok(logged(dofLine));
  const locked = { ...base, isLockScreen: true, lockScreenRatio: 1.25 };
  testkit.clearLogs();
  assert.deepStrictEqual(g.getAestheticCompositionResultSync(locked), plain);
  assert.ok(!lines().some((l) => l.text.startsWith('Rect name: covertToOriginPixelMap')));
  assert.ok(logged(dofLine));
  assert.deepStrictEqual(await g.getAestheticCompositionResult(locked), await g.getAestheticCompositionResult(base));
});

test('a wide close-up whose crop overflows the right edge is placed at the edge', () => {
  // The cover scale 1000/1080 in single precision leaves the scaled photo 1999 px wide for a 2000 px screen.
  const metaData = {
    imageType: 0,
    humanMetadata: {
      faces: [{
        rect: rect(1338, 135, 168, 32),
        points: [{ x: 1420, y: 140 }, { x: 1485, y: 136 }],
        pose: { yaw: 30, pitch: 0, roll: 0 },
      }],
      headRects: [rect(1295, 117, 248, 32)],
    },
  };
  const request = { deviceInfo: { x: 2000, y: 1000 }, pixelMapInfo: { x: 1920, y: 1080 }, metaData };
  const result = g.getAestheticCompositionResultSync(request);
  assert.deepStrictEqual(result, { status: 0, cropRect: rect(0, 0, 1920, 960) });
  assert.ok(logged('AestheticRuleSingleHumanWide calOutRect Center fix right image'));
  assert.ok(!logged('AestheticRuleSingleHumanWide calOutRect Center unknown'));
});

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

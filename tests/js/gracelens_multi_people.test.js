'use strict';
// Photos with several people through the composition request: the multi-person rule of each screen
// shape, crowds on the small square, people given only as bodies and incomplete subjects.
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
const ruleLines = {
  thin: 'AestheticRuleMultiHumanThin dealAesthetic, humanInfos size: ',
  square: 'AestheticRuleMultiHumanSquare dealAesthetic, size: ',
  wide: 'AestheticRuleMultiHumanWide dealAesthetic, size: ',
  smallSquare: 'AestheticRuleMultiHumanSmallSquare dealAesthetic, size: ',
};

function lines() {
  return testkit.logs().filter((l) => l.tag === TAG && l.domain === 0xff00);
}
function logged(text, level) {
  return lines().some((l) => l.text === text && (level === undefined || l.level === level));
}
function rect(x, y, width, height) {
  return { x, y, width, height };
}

// A standing person whose head starts at `left`: face with landmarks, head, skeleton and body.
function person(left, { points = 17, headSide = 300 } = {}) {
  const top = 500;
  const cx = left + headSide / 2;
  const keyPoints = Array.from({ length: points }, () => ({ x: 0, y: 0, score: 0 }));
  const place = (i, x, y) => { if (i < points) keyPoints[i] = { x, y, score: 0.9 }; };
  place(0, cx, top + 170);
  place(1, cx - 50, top + 120);
  place(2, cx + 50, top + 120);
  place(5, cx - 150, top + 450);
  place(6, cx + 150, top + 450);
  place(11, cx - 100, top + 1300);
  place(12, cx + 100, top + 1300);
  place(15, cx - 100, top + 2300);
  place(16, cx + 100, top + 2300);
  const body = rect(left - 100, top, headSide + 200, 2400);
  return {
    head: rect(left, top, headSide, headSide),
    face: {
      rect: rect(left + 50, top + 60, 200, 200),
      points: [{ x: cx - 50, y: top + 120 }, { x: cx + 50, y: top + 120 }, { x: cx, y: top + 170 }],
      pose: { yaw: 0, pitch: 0, roll: 0 },
    },
    body,
    bones: { rect: body, points: keyPoints },
  };
}

function humanMetadataOf(people) {
  return {
    headRects: people.map((p) => p.head),
    faces: people.map((p) => p.face),
    humanRects: people.map((p) => p.body),
    bones: people.map((p) => p.bones),
  };
}

function request(screen, metaData) {
  return { ...screen, pixelMapInfo: photo, metaData };
}

function assertInsideWithScreenAspect(crop, deviceInfo) {
  assert.ok(crop.x >= 0 && crop.y >= 0 && crop.x + crop.width <= photo.x && crop.y + crop.height <= photo.y,
    JSON.stringify(crop));
  const difference = Math.abs(deviceInfo.y / deviceInfo.x - crop.height / crop.width);
  assert.ok(difference <= 0.02, `${JSON.stringify(crop)} against ${JSON.stringify(deviceInfo)}`);
}

test('two and three people who fit together are cropped whole on every screen shape', () => {
  for (const count of [2, 3]) {
    const people = Array.from({ length: count }, (_, i) => person(1500 + 350 * i));
    for (const [name, screen] of Object.entries(screens)) {
      testkit.clearLogs();
      const result = g.getAestheticCompositionResultSync(request(screen,
        { imageType: 0, humanMetadata: humanMetadataOf(people) }));
      assert.strictEqual(result.status, 0, name);
      assert.ok(logged(ruleLines[name] + count), `${name}: ${ruleLines[name]}${count}`);
      const crop = result.cropRect;
      assertInsideWithScreenAspect(crop, screen.deviceInfo);
      for (const { head } of people) {
        assert.ok(crop.x <= head.x && crop.y <= head.y && crop.x + crop.width >= head.x + head.width
          && crop.y + crop.height >= head.y + head.height, `${name}: ${JSON.stringify(crop)} misses ${JSON.stringify(head)}`);
      }
    }
  }
});

test('the small square takes up to ten people into its rule, more get the centred crop and the face fix', () => {
  for (const count of [10, 11]) {
    testkit.clearLogs();
    const people = Array.from({ length: count }, (_, i) => person(100 + 350 * i, { headSide: 200 }));
    const result = g.getAestheticCompositionResultSync(request(screens.smallSquare,
      { imageType: 0, humanMetadata: humanMetadataOf(people) }));
    assert.strictEqual(result.status, 0);
    const byRule = count <= 10;
    assert.strictEqual(logged(ruleLines.smallSquare + count), byRule, `${count}`);
    assert.strictEqual(logged('AestheticHumanCompositionSmallSquare dealAestheticComposition no human or too much human',
      ERROR), !byRule, `${count}`);
    assert.ok(lines().some((l) => l.text === `fixHumanFaceCrop, faces.size: ${count}`), `${count}`);
    assertInsideWithScreenAspect(result.cropRect, screens.smallSquare.deviceInfo);
  }
});

test('two people given only as bodies on a square screen', async (t) => {
  const bodies = { imageType: 0, humanMetadata: { humanRects: [rect(500, 500, 800, 2400), rect(2000, 500, 800, 2400)] } };
  await t.test('take the scene rule after a segmentation', () => {
    // The segmentation mask shows the two bodies (image pixels / 4000 x 512 across, / 3000 x 512 down).
    const smallMask = new Array(512 * 512).fill(0);
    for (const [left, right] of [[64, 166], [256, 358]]) {
      for (let y = 86; y < 494; ++y) {
        smallMask.fill(255, y * 512 + left, y * 512 + right);
      }
    }
    const result = g.getAestheticCompositionResultSync(request(screens.square,
      { ...bodies, segInfo: { status: 0, segRect: rect(500, 500, 2300, 2400), smallMask } }));
    assert.strictEqual(result.status, 0);
    assert.ok(logged('AestheticRuleMultiHumanSquare dealAesthetic, size: 2'));
    assert.ok(logged('AestheticSceneCompositionSquare salient: num 2'));
    assertInsideWithScreenAspect(result.cropRect, screens.square.deviceInfo);
  });
  await t.test('with an empty segmentation mask the scene rule leaves no crop: status -1', () => {
    const result = g.getAestheticCompositionResultSync(request(screens.square,
      { ...bodies, segInfo: { status: 0, segRect: rect(500, 500, 2300, 2400) } }));
    assert.deepStrictEqual(result, { status: -1 });
    assert.ok(logged('AestheticSceneCompositionSquare salient: num 0'));
  });
  await t.test('without one the crop stays empty and the final clamp centres it', async () => {
    const result = await g.getAestheticCompositionResult(request(screens.square, bodies));
    assert.deepStrictEqual(result, { status: 0, cropRect: rect(500, 0, 3000, 3000) });
    assert.ok(logged('AestheticRuleMultiHumanSquare dealAesthetic, size: 2'));
    assert.ok(!lines().some((l) => l.text.includes('AestheticSceneCompositionSquare')));
  });
});

test('incomplete people leave a crop inside the photo on every screen', () => {
  const variants = [
    ['skeletons of 3 points', { points: 3 }],
    ['skeletons of 16 points', { points: 16 }],
    ['heads of zero size', { headSide: 0 }],
  ];
  for (const [what, options] of variants) {
    const people = [person(1500, options), person(2200, options)];
    for (const [name, screen] of Object.entries(screens)) {
      const result = g.getAestheticCompositionResultSync(request(screen,
        { imageType: 0, humanMetadata: humanMetadataOf(people) }));
      assert.strictEqual(result.status, 0, `${what} on ${name}`);
      const crop = result.cropRect;
      assert.ok(crop.x >= 0 && crop.y >= 0 && crop.x + crop.width <= photo.x && crop.y + crop.height <= photo.y,
        `${what} on ${name}: ${JSON.stringify(crop)}`);
    }
  }
});

test('the asynchronous form gives the same crop as the synchronous one', async () => {
  const metaData = { imageType: 0, humanMetadata: humanMetadataOf([person(1500), person(1850), person(2200)]) };
  for (const screen of Object.values(screens)) {
    const req = request(screen, metaData);
    assert.deepStrictEqual(await g.getAestheticCompositionResult(req), g.getAestheticCompositionResultSync(req));
  }
});

'use strict';
// Photos with one dog or cat through the composition request: the animal front-end of each screen shape
// and the single-animal crop rules, seen from JavaScript.
const test = require('node:test');
const assert = require('node:assert');

const native = require('../../js/native');
const g = native.load('gracelens');
const testkit = native.load('testkit');

test.beforeEach(() => testkit.reset());

const TAG = 'AestheticComposition';
const ERROR = 6;
const photo = { x: 4000, y: 3000 };
const square = { x: 1000, y: 1000 };
const phone = { x: 1080, y: 2340 };
const wide = { x: 2720, y: 1260 };

function lines() {
  return testkit.logs().filter((l) => l.tag === TAG && l.domain === 0xff00);
}
function logged(text, level) {
  return lines().some((l) => l.text === text && (level === undefined || l.level === level));
}
function rect(x, y, width, height) {
  return { x, y, width, height };
}
function request(deviceInfo, animalMetadata, extra = {}) {
  return { deviceInfo, pixelMapInfo: photo, metaData: { imageType: 1, segInfo: { status: 1 }, animalMetadata },
    ...extra };
}
const body = rect(1500, 900, 1500, 1200);
const head = rect(1700, 1000, 400, 400);
const oneDog = { dogRects: [body], dogHeadRects: [head] };

function assertInsideWithScreenAspect(crop, image, screen) {
  assert.ok(crop.x >= 0 && crop.y >= 0 && crop.x + crop.width <= image.x && crop.y + crop.height <= image.y,
    JSON.stringify(crop));
  assert.ok(Math.abs(crop.height / crop.width - screen.y / screen.x) <= 0.02, JSON.stringify(crop));
}
function holds(crop, r) {
  return crop.x <= r.x && crop.y <= r.y && crop.x + crop.width >= r.x + r.width && crop.y + crop.height >= r.y + r.height;
}

test('one animal on the square and the thin screen', () => {
  const table = [
    [square, { dogHeadRects: [rect(1800, 1200, 300, 300)] }, rect(450, 0, 3000, 3000),
      'AestheticRuleSingleAnimalSquare dealAestheticBigsquare HEAD location 1'],
    [square, oneDog, rect(1349, 601, 1799, 1799), 'AestheticRuleSingleAnimalSquare dealAestheticBigsquare ALL location 1'],
    [phone, oneDog, rect(1207, 0, 1384, 3000), 'AestheticRuleSingleAnimal scaleFirst: 0.780000, scale: 0.780000'],
    [square, {}, rect(500, 0, 3000, 3000), 'AestheticAnimalCompositionSquare dealAesthetic no animal'],
  ];
  for (const [deviceInfo, animals, crop, line] of table) {
    testkit.clearLogs();
    const result = g.getAestheticCompositionResultSync(request(deviceInfo, animals));
    assert.deepStrictEqual(result, { status: 0, cropRect: crop }, line);
    assert.ok(logged(line), line);
  }
  // The whole animal is centred: fixMidToLR looks at the (empty) mask and keeps MID.
  testkit.clearLogs();
  g.getAestheticCompositionResultSync(request(square, oneDog));
  assert.ok(logged('AestheticRuleSingleAnimalSquare getPostionForAll getLocationDistributionMiddle'));
  assert.ok(logged('AestheticRuleSingleAnimalSquare fixMidToLR fix countLeft 1, countRight 1'));
});

test('a photo of the square screen\'s aspect is shown whole after the rule', () => {
  const result = g.getAestheticCompositionResultSync({ ...request(square, oneDog), pixelMapInfo: { x: 3000, y: 3000 } });
  assert.deepStrictEqual(result, { status: 0, cropRect: rect(0, 0, 3000, 3000) });
  // The body reaches the photo's right border here: a half animal.
  assert.ok(logged('AestheticRuleSingleAnimalSquare dealAestheticWithHead start type: 1'));
  assert.ok(logged('AestheticAnimalCompositionSquare isSimilarAspectRatio', ERROR));
});

test('two cats on the thin screen: both heads centred', () => {
  const twoCats = { catHeadRects: [rect(1200, 1000, 300, 300), rect(2300, 1100, 250, 250)],
    catRects: [rect(1100, 1000, 600, 900), rect(2200, 1100, 500, 800)] };
  const result = g.getAestheticCompositionResultSync(request(phone, twoCats));
  assert.deepStrictEqual(result, { status: 0, cropRect: rect(1182, 0, 1384, 3000) });
  assert.ok(logged('AestheticRuleMultiAnimal selectHeads left 0 right 1 max 0'));
  assert.ok(!logged('AestheticRuleMultiAnimal crop head & begin fix it', ERROR));
});

test('several animals on the wide, square and small-square screens', () => {
  const timeInfo = { unitWidth: 90, unitHeight: 90, areaRect: rect(0, 0, 900, 450), hasComponents: false,
    timeDesignType: 0, allClockLayout: [{ clockType: { clockType: 12, sizeInfo: { x: 4, y: 2 } } }] };
  const three = { catRects: [rect(500, 900, 1000, 1200)], catHeadRects: [rect(600, 1000, 300, 300)],
    dogRects: [body, rect(3000, 1500, 800, 1000)], dogHeadRects: [head, rect(3100, 1500, 250, 250)] };
  const table = [
    [wide, {}, ' doAestheticForWideRect ANIMAL aestheticData->location ', 'AestheticAnimalCompositionWide combineHeads size: '],
    [square, {}, 'doAestheticForSquareRect ANIMAL location ', 'AestheticRuleMultiAnimalSquare::calAnimalPositon'],
    [square, { isSmallFold: true }, ' getAestheticForSmallSquareRect ANIMAL location ',
      'AestheticRuleMultiAnimalSmallSquare::dealAesthetic'],
  ];
  for (const [deviceInfo, extra, summary, ruleLine] of table) {
    testkit.clearLogs();
    const result = g.getAestheticCompositionResultSync(request(deviceInfo, three, { ...extra, timeInfo }));
    assert.strictEqual(result.status, 0);
    assertInsideWithScreenAspect(result.cropRect, photo, deviceInfo);
    assert.ok(lines().some((l) => l.text.startsWith(summary)), summary);
    assert.ok(lines().some((l) => l.text.startsWith(ruleLine)), ruleLine);
    // (The refined animal clock of the small square is another part's placeholder.)
    assert.ok(!lines().some((l) => l.text.startsWith('placeholder AestheticRule')), ruleLine);
  }
  // The wide rule writes no line of its own for the location.
  assert.ok(!lines().some((l) => l.text.startsWith('AestheticRuleMultiAnimalWide::calAnimalPositon')));
});

test('one animal on the wide and the small-square screen: a crop holding the head', () => {
  const timeInfo = { unitWidth: 90, unitHeight: 90, areaRect: rect(0, 0, 900, 450), hasComponents: false,
    timeDesignType: 0, allClockLayout: [{ clockType: { clockType: 12, sizeInfo: { x: 4, y: 2 } } }] };
  for (const [deviceInfo, extra, summary] of [
    [wide, {}, ' doAestheticForWideRect ANIMAL aestheticData->location '],
    [square, { isSmallFold: true }, ' getAestheticForSmallSquareRect ANIMAL location ']]) {
    for (const animals of [oneDog, { catHeadRects: [head] }, { dogRects: [body] }]) {
      testkit.clearLogs();
      const result = g.getAestheticCompositionResultSync(request(deviceInfo, animals, { ...extra, timeInfo }));
      assert.strictEqual(result.status, 0);
      assertInsideWithScreenAspect(result.cropRect, photo, deviceInfo);
      assert.ok(holds(result.cropRect, animals.dogRects ? rect(1700, 1000, 400, 400) : head), JSON.stringify(result));
      assert.ok(lines().some((l) => l.text.startsWith(summary)), summary);
    }
  }
});

test('people with animals', () => {
  const face = { rect: rect(1500, 1000, 200, 200), pose: { yaw: 0, pitch: 0, roll: 0 },
    points: [{ x: 1540, y: 1060 }, { x: 1660, y: 1060 }, { x: 1600, y: 1120 }, { x: 1550, y: 1160 }, { x: 1650, y: 1160 }] };
  const withCat = (deviceInfo, humanMetadata, animalMetadata, extra = {}) => ({ deviceInfo, pixelMapInfo: photo,
    metaData: { imageType: 4, segInfo: { status: 1 }, humanMetadata, animalMetadata }, ...extra });
  testkit.clearLogs();
  const thin = g.getAestheticCompositionResultSync(withCat(phone, { faces: [face] },
    { catHeadRects: [rect(1900, 1100, 200, 200)], catRects: [rect(1850, 1100, 400, 600)] }));
  assert.deepStrictEqual(thin, { status: 0, cropRect: rect(1183, 0, 1384, 3000) });
  assert.ok(logged('AestheticRuleHybridHumanAnimal::mainBody complete show'));

  // The largest human head against a third of the largest animal head.
  for (const [human, frontEnd] of [[rect(2000, 1000, 9, 11), 'AestheticAnimalCompositionSquare animals size: 1'],
    [rect(2000, 1000, 10, 10), 'HumanMetadataInfo: name: AestheticHumanCompositionSquare']]) {
    testkit.clearLogs();
    const result = g.getAestheticCompositionResultSync(withCat(square, { headRects: [human] },
      { catHeadRects: [rect(1000, 1000, 15, 20)] }));
    assert.strictEqual(result.status, 0);
    assert.ok(lines().some((l) => l.text.startsWith(frontEnd)), frontEnd);
  }

  // Every screen shape gives a crop of the screen's aspect inside the photo.
  const people = { faces: [face], headRects: [rect(1500, 950, 250, 250)] };
  const cats = { catHeadRects: [rect(2300, 1100, 300, 300)], catRects: [rect(2200, 1100, 700, 900)] };
  for (const [deviceInfo, extra] of [[phone, {}], [wide, {}], [square, {}], [square, { isSmallFold: true }]]) {
    const result = g.getAestheticCompositionResultSync(withCat(deviceInfo, people, cats, extra));
    assert.strictEqual(result.status, 0);
    assertInsideWithScreenAspect(result.cropRect, photo, deviceInfo);
  }
});

'use strict';
// The composition road from JavaScript: getAestheticCompositionResult(Sync) and
// getAestheticCompositionResultSyncForMulti. Only what no placeholder of a composition class or clock
// strategy decides is asserted here: the layout, the kind table, the caller's crop, the safe and default
// crops, the lock-screen coordinates, the reading order and the rejected inputs.
const test = require('node:test');
const assert = require('node:assert');

const native = require('../../js/native');
const g = native.load('gracelens');
const image = native.load('image');
const testkit = native.load('testkit');

test.beforeEach(() => testkit.reset());

const TAG = 'AestheticComposition';
const INFO = 4;
const ERROR = 6;

// A kind whose result no placeholder touches: a scene without a usable segmentation.
const unknown = { imageType: 2, segInfo: { status: 1 } };
// The same kind in a form the metadata parser accepts (it needs a sub-record with a value), so that the
// clock request and the pixel map behind it are read too.
const readableUnknown = { imageType: 2, segInfo: { status: 1, segRect: { x: 0, y: 0, width: 1, height: 1 } } };
const phone = { x: 1080, y: 2340 };
const photo = { x: 4000, y: 3000 };

function lines() {
  return testkit.logs().filter((l) => l.tag === TAG && l.domain === 0xff00);
}
function texts() {
  return lines().map((l) => l.text);
}
function logged(text, level) {
  return lines().some((l) => l.text === text && (level === undefined || l.level === level));
}
function loggedStart(prefix, level) {
  return lines().some((l) => l.text.startsWith(prefix) && (level === undefined || l.level === level));
}
function settle() {
  return new Promise((resolve) => setTimeout(resolve, 30));
}
function rect(x, y, width, height) {
  return { x, y, width, height };
}
function request(overrides = {}) {
  return { deviceInfo: phone, pixelMapInfo: photo, metaData: unknown, ...overrides };
}
// Both forms of the single-screen request on the same object.
async function both(req) {
  return { sync: g.getAestheticCompositionResultSync(req), async: await g.getAestheticCompositionResult(req) };
}

test('the documented crops of the road', async (t) => {
  await t.test('thin screen: the default centred crop, no clock, the layout logged', async () => {
    const result = await g.getAestheticCompositionResult(request());
    assert.deepStrictEqual(result, { status: 0, cropRect: rect(1308, 0, 1384, 3000) });
    assert.ok(logged('getAestheticCompositionResultExecuteCB doAestheticForThinRect', INFO));
    assert.ok(logged('getAestheticCompositionResultCompleteCB', INFO));
  });

  await t.test('lock screen: composed in the visible 800 x 1600 part and mapped back', async () => {
    const small = { x: 1000, y: 2000 };
    const locked = await g.getAestheticCompositionResult(
      request({ pixelMapInfo: small, isLockScreen: true, lockScreenRatio: 1.25 }));
    assert.deepStrictEqual(locked, { status: 0, cropRect: rect(39, 0, 922, 2000) });
    assert.ok(logged('Rect name: covertToOriginPixelMap before, x: 131, y: 200, width: 738, height: 1600 '));
    const open = await g.getAestheticCompositionResult(
      request({ pixelMapInfo: small, isLockScreen: false, lockScreenRatio: 1.25 }));
    assert.deepStrictEqual(open, { status: 0, cropRect: rect(38, 0, 923, 2000) });
  });

  await t.test('caller crop on a square screen: only the asynchronous form clamps it', async () => {
    const req = { deviceInfo: { x: 1000, y: 1000 }, pixelMapInfo: photo, cropRect: { left: -5, top: 0, width: 3000, height: 3000 } };
    const { sync, async } = await both(req);
    assert.deepStrictEqual(sync.cropRect, rect(-5, 0, 3000, 3000));
    assert.deepStrictEqual(async.cropRect, rect(0, 0, 3000, 3000));
    assert.ok(logged('doAestheticCompositionSquare , use input cropRect', INFO));
  });

  await t.test('callback form: undefined, then one call with the result', async () => {
    const calls = [];
    const returned = g.getAestheticCompositionResult(request(), (...args) => calls.push(args));
    assert.strictEqual(returned, undefined);
    for (let i = 0; i < 100 && calls.length === 0; i++) await settle();
    assert.deepStrictEqual(calls, [[{ status: 0, cropRect: rect(1308, 0, 1384, 3000) }]]);
  });
});

test('layout by its log line', async () => {
  const table = [
    [{ x: 709, y: 1000 }, false, 'Thin'],
    [{ x: 710, y: 1000 }, false, 'Square'],
    [{ x: 1200, y: 1000 }, false, 'Square'],
    [{ x: 1201, y: 1000 }, false, 'Wide'],
    [{ x: 1080, y: 2400 }, true, 'SmallSquare'],
  ];
  for (const [deviceInfo, isSmallFold, layout] of table) {
    testkit.clearLogs();
    const result = g.getAestheticCompositionResultSync(request({ deviceInfo, isSmallFold }));
    assert.strictEqual(result.status, 0);
    const chosen = texts().filter((text) => text.startsWith('getAestheticCompositionResultExecuteCB doAestheticFor'));
    assert.deepStrictEqual(chosen, [`getAestheticCompositionResultExecuteCB doAestheticFor${layout}Rect`],
      `${deviceInfo.x} x ${deviceInfo.y}`);
  }
  // The small-square layout runs no lock-screen conversion.
  testkit.clearLogs();
  g.getAestheticCompositionResultSync(request({ deviceInfo: { x: 1080, y: 2400 }, isSmallFold: true,
    isLockScreen: true, lockScreenRatio: 1.25 }));
  assert.ok(!logged(' InterfaceUtils::changeMetaDataWithOffset start'));
});

test('subject kinds reach their composition class', () => {
  // The hybrid front-ends are built: each logs its own entry.
  const hybrids = [
    [phone, false, 'AestheticRuleHybridHumanAnimal::dealAesthetic'],
    [{ x: 2560, y: 1600 }, false, 'AestheticRuleHybridHumanAnimal::dealAesthetic'],
    [{ x: 1000, y: 1000 }, false, 'AestheticRuleHybridHumanAnimalSquare dealAesthetic'],
    [{ x: 1000, y: 1000 }, true, 'AestheticRuleHybridHumanAnimalSmallSquare::dealAesthetic'],
  ];
  for (const [deviceInfo, isSmallFold, line] of hybrids) {
    testkit.clearLogs();
    g.getAestheticCompositionResultSync(request({ deviceInfo, isSmallFold, metaData: { imageType: 4 } }));
    assert.ok(logged(line), line);
    assert.ok(!loggedStart('placeholder '), line);
  }
  // The scene front-ends are built: each logs its own entry.
  const scenes = [
    [phone, { imageType: 2, segInfo: { status: 0 } }, 'AestheticSceneComposition'],
    [{ x: 2560, y: 1600 }, { imageType: 7, segInfo: { status: 0 } }, 'AestheticSceneCompositionWide'],
    [{ x: 1000, y: 1000 }, { imageType: 7, segInfo: { status: 0 } }, 'AestheticSceneCompositionSquare'],
  ];
  for (const [deviceInfo, metaData, owner] of scenes) {
    testkit.clearLogs();
    g.getAestheticCompositionResultSync(request({ deviceInfo, metaData }));
    assert.deepStrictEqual(texts().filter((text) => text.endsWith(' dealAesthetic')), [`${owner} dealAesthetic`], owner);
    assert.ok(!loggedStart('placeholder '), owner);
  }
  // The animal front-ends are built: without animals each takes the centred crop and says so.
  const animals = [
    [phone, false, 'AestheticAnimalComposition'],
    [{ x: 1000, y: 1000 }, false, 'AestheticAnimalCompositionSquare'],
    [{ x: 1000, y: 1000 }, true, 'AestheticAnimalCompositionSmallSquare'],
    [{ x: 2560, y: 1600 }, false, 'AestheticAnimalCompositionWide'],
  ];
  for (const [deviceInfo, isSmallFold, owner] of animals) {
    testkit.clearLogs();
    g.getAestheticCompositionResultSync(request({ deviceInfo, isSmallFold, metaData: { imageType: 1 } }));
    assert.ok(logged(`${owner} dealAesthetic no animal`, ERROR), owner);
    assert.ok(!loggedStart('placeholder '), owner);
  }
  // The human front-ends are built: the thin one reads the request's people.
  testkit.clearLogs();
  g.getAestheticCompositionResultSync(request({ deviceInfo: phone, metaData: { imageType: 0 } }));
  assert.ok(logged('AestheticHumanCompositionThin humanMetadatas size: 0'));
  // Without a usable segmentation no class runs and no clock is chosen.
  testkit.clearLogs();
  const timeInfo = { unitWidth: 90 };
  for (const deviceInfo of [phone, { x: 1000, y: 1000 }, { x: 2560, y: 1600 }]) {
    const result = g.getAestheticCompositionResultSync(request({ deviceInfo, timeInfo, metaData: readableUnknown }));
    assert.strictEqual(result.status, 0);
    assert.ok(!('timeResult' in result));
  }
  assert.ok(!loggedStart('placeholder '));
  assert.ok(logged('parseTimeInfo start'));
  assert.ok(logged('doAestheticWideRect imageType=UNKNOWN, quit doAestheticTime!', ERROR));
});

test("the caller's crop", async (t) => {
  await t.test('width 100 and height 0 is used on thin screens, not on square ones', async () => {
    const cropRect = { left: 10, top: 20, width: 100, height: 0 };
    // Taken as it is, a crop without height cannot fill the screen: the answer fails. Made safe before
    // packing, it becomes the default crop.
    assert.deepStrictEqual(g.getAestheticCompositionResultSync(request({ cropRect })), { status: -1 });
    assert.ok(logged('getAestheticCompositionResultNativeSync crop 100 x 0 is below 1 pixel in a side: status -1'));
    assert.deepStrictEqual(await g.getAestheticCompositionResult(request({ cropRect })),
      { status: 0, cropRect: rect(1308, 0, 1384, 3000) });
    const square = g.getAestheticCompositionResultSync(request({ deviceInfo: { x: 1000, y: 1000 }, cropRect }));
    assert.deepStrictEqual(square.cropRect, rect(500, 0, 3000, 3000));
    assert.ok(!logged('doAestheticCompositionSquare , use input cropRect'));
  });

  await t.test('a crop one pixel past the right edge is replaced by the default crop', () => {
    const result = g.getAestheticCompositionResultSync(
      request({ cropRect: { left: 2617, top: 0, width: 1384, height: 3000 } }));
    assert.deepStrictEqual(result.cropRect, rect(1308, 0, 1384, 3000));
    assert.ok(logged('Rect name: Abnormal composition size!, x: 2617, y: 0, width: 1384, height: 3000 ', INFO));
  });

  await t.test('fractional crops are rounded down', () => {
    const result = g.getAestheticCompositionResultSync(
      request({ cropRect: { left: 10.9, top: -0.5, width: 1384.7, height: 3000.2 } }));
    assert.deepStrictEqual(result.cropRect, rect(10, -1, 1384, 3000));
  });
});

test('reading order: "deviceInfo" gates the metadata and the clock request', () => {
  const read = [];
  const tracked = (names, values) => {
    const object = {};
    for (const name of names) {
      Object.defineProperty(object, name, { enumerable: true, get() { read.push(name); return values[name]; } });
    }
    return object;
  };
  const gated = ['metaData', 'timeInfo', 'variableTimeInfo', 'backupAllClockLayout', 'pixelMap'];
  const values = { metaData: readableUnknown, timeInfo: { unitWidth: 90 }, variableTimeInfo: {}, backupAllClockLayout: [],
    pixelMap: {}, isSmallFold: false };
  const withoutDevice = tracked([...gated, 'isSmallFold'], values);
  assert.deepStrictEqual(g.getAestheticCompositionResultSync(withoutDevice), { status: -1 });
  assert.deepStrictEqual(read, ['isSmallFold']);
  assert.ok(!logged('parseTimeInfo start'));

  read.length = 0;
  const withDevice = tracked([...gated, 'isSmallFold'], values);
  Object.defineProperty(withDevice, 'deviceInfo', { value: phone, enumerable: true });
  Object.defineProperty(withDevice, 'pixelMapInfo', { value: photo, enumerable: true });
  g.getAestheticCompositionResultSync(withDevice);
  assert.deepStrictEqual(read, [...gated, 'isSmallFold']);
  assert.ok(logged('parseTimeInfo start'));
});

test('the pixel map gives the image size', async () => {
  const bytes = new Uint8Array(400 * 300 * 4).fill(128);
  const pixelMap = image.createPixelMap(bytes.buffer, { size: { width: 400, height: 300 } });
  const req = request({ metaData: readableUnknown, pixelMapInfo: { x: 1, y: 1 }, timeInfo: { unitWidth: 90 }, pixelMap });
  const { sync, async } = await both(req);
  assert.deepStrictEqual(sync.cropRect, rect(131, 0, 138, 300));
  assert.deepStrictEqual(async.cropRect, rect(131, 0, 138, 300));
  pixelMap.release();
});

test('rejected inputs answer {status: -1}', async (t) => {
  await t.test('a zero screen or image size', async () => {
    const table = [
      [{ x: 0, y: 2340 }, photo, 'screen 0 x 2340 with image 4000 x 3000'],
      [{ x: 1080, y: 0 }, photo, 'screen 1080 x 0 with image 4000 x 3000'],
      [phone, { x: 4000, y: 0 }, 'screen 1080 x 2340 with image 4000 x 0'],
    ];
    for (const [deviceInfo, pixelMapInfo, sizes] of table) {
      testkit.clearLogs();
      const { sync, async } = await both(request({ deviceInfo, pixelMapInfo, timeInfo: { unitWidth: 90 } }));
      assert.deepStrictEqual(sync, { status: -1 });
      assert.deepStrictEqual(async, { status: -1 });
      assert.ok(logged('getAestheticCompositionResultExecuteCB deviceInfo null', INFO));
      assert.ok(logged(`getAestheticCompositionResultExecuteCB rejects ${sizes}: both need a size of at least 1 x 1`,
        ERROR));
    }
    assert.deepStrictEqual(g.getAestheticCompositionResultSync({ pixelMapInfo: photo }), { status: -1 });
  });

  await t.test('a lock-screen ratio that is not a positive number', async () => {
    for (const lockScreenRatio of [0, -1.25, NaN, Infinity, 1e300]) {
      testkit.clearLogs();
      const { sync, async } = await both(request({ isLockScreen: true, lockScreenRatio }));
      assert.deepStrictEqual(sync, { status: -1 }, String(lockScreenRatio));
      assert.deepStrictEqual(async, { status: -1 }, String(lockScreenRatio));
      assert.ok(loggedStart('lockScreenRatio ', ERROR));
    }
    // Without the lock screen the ratio is not used.
    assert.strictEqual(g.getAestheticCompositionResultSync(request({ isLockScreen: false, lockScreenRatio: 0 })).status, 0);
  });

  await t.test('a ratio below 1 is taken as 1, one that is not a number as well', () => {
    const small = { x: 1000, y: 2000 };
    const below = g.getAestheticCompositionResultSync(
      request({ pixelMapInfo: small, isLockScreen: true, lockScreenRatio: 0.5 }));
    assert.deepStrictEqual(below.cropRect, rect(38, 0, 923, 2000));
    assert.ok(loggedStart('lockScreenRatio 0.500000 below 1', INFO));
    testkit.clearLogs();
    const word = g.getAestheticCompositionResultSync(
      request({ pixelMapInfo: small, isLockScreen: true, lockScreenRatio: 'large' }));
    assert.deepStrictEqual(word.cropRect, rect(38, 0, 923, 2000));
    assert.ok(logged(' InterfaceUtils::changeMetaDataWithOffset error : offset < origin', ERROR));
  });

  await t.test('no argument: undefined and the parser error', async () => {
    assert.strictEqual(g.getAestheticCompositionResult(), undefined);
    assert.strictEqual(g.getAestheticCompositionResultSync(), undefined);
    assert.strictEqual(g.getAestheticCompositionResultSyncForMulti(), undefined);
    await settle();
    assert.ok(logged('parseAestheticCompositionJSDataInfo: error', ERROR));
    assert.ok(!logged('getAestheticCompositionResultExecuteCB'));
  });

  await t.test('argument 0 that is not an object runs with the defaults', async () => {
    assert.deepStrictEqual(await g.getAestheticCompositionResult(5), { status: -1 });
    assert.ok(logged('parseAestheticCompositionJSDataInfo: ARGS_ONE is not napi_object', INFO));
  });

  await t.test('a throwing getter fails the request without throwing at the caller', async () => {
    const req = request();
    Object.defineProperty(req, 'metaData', { get() { throw new Error('getter'); } });
    assert.deepStrictEqual(await g.getAestheticCompositionResult(req), { status: -1 });
    assert.deepStrictEqual(g.getAestheticCompositionResultSync(req), { status: -1 });
    assert.ok(logged(' parse Data error unknown exception', ERROR));
  });
});

test('multi-layout request', async (t) => {
  const t90 = { unitWidth: 90 };
  const devices = [{ x: 1080, y: 2340 }, { x: 2224, y: 2496 }, { x: 2560, y: 1600 }];

  await t.test('one object per device; the previous crop is made safe for the next device', () => {
    const results = g.getAestheticCompositionResultSyncForMulti(
      request({ deviceInfos: devices, timeInfos: [t90, t90, t90] }));
    assert.ok(Array.isArray(results));
    assert.deepStrictEqual(results.map((r) => r.cropRect),
      [rect(1308, 0, 1384, 3000), rect(1308, 0, 2673, 3000), rect(0, 250, 4000, 2500)]);
    assert.ok(results.every((r) => r.status === 0));
    assert.ok(logged('deviceSize 3 timeInfoSize: 3 deviceType 0', INFO));
  });

  await t.test('without "deviceInfo" the metadata is not read', () => {
    const req = request({ deviceInfos: devices, timeInfos: [t90, t90, t90] });
    delete req.deviceInfo;
    let metadataRead = false;
    Object.defineProperty(req, 'metaData', { get() { metadataRead = true; return unknown; } });
    const results = g.getAestheticCompositionResultSyncForMulti(req);
    assert.strictEqual(results.length, 3);
    assert.strictEqual(metadataRead, false);
  });

  await t.test('list errors still answer one object per device', () => {
    const table = [
      [{ deviceInfos: [] }, 0, 'deviceList size is less than 1'],
      [{ deviceInfos: devices, timeInfos: [t90] }, 3, 'device list size is not equal to timeInfolist'],
      [{ deviceInfos: devices, cropRects: devices.map(() => ({ x: 0, y: 0, width: 10, height: 10 })),
        variableTimeInfos: [{}, {}] }, 3,
        'variableTimeInfo size mismatch, deviceSize: 3 cropRectsSize: 3 variableTimeInfoSize: 2'],
    ];
    for (const [extra, count, line] of table) {
      testkit.clearLogs();
      const results = g.getAestheticCompositionResultSyncForMulti(request(extra));
      assert.strictEqual(results.length, count, line);
      assert.ok(logged(line, ERROR), line);
      assert.ok(results.every((r) => r.status === 0 && r.cropRect.width > 0), line);
    }
  });

  await t.test('a zero-sized device answers {status: -1}, the others their crops', () => {
    const results = g.getAestheticCompositionResultSyncForMulti(
      request({ deviceInfos: [devices[0], { x: 0, y: 1600 }, devices[2]], timeInfos: [t90, t90, t90] }));
    assert.strictEqual(results.length, 3);
    assert.deepStrictEqual(results[1], { status: -1 });
    assert.deepStrictEqual(results[0].cropRect, rect(1308, 0, 1384, 3000));
    assert.deepStrictEqual(results[2].cropRect, rect(0, 250, 4000, 2500));
    assert.ok(logged('getAestheticCompositionResultForMultiExecuteCB deviceInfo null', INFO));
  });

  await t.test('a rejected lock-screen ratio answers {status: -1} for every device', () => {
    const results = g.getAestheticCompositionResultSyncForMulti(
      request({ deviceInfos: devices, timeInfos: [t90, t90, t90], isLockScreen: true, lockScreenRatio: -1 }));
    assert.deepStrictEqual(results, [{ status: -1 }, { status: -1 }, { status: -1 }]);
  });

  await t.test("the caller's crop serves every device, made safe for each", () => {
    const results = g.getAestheticCompositionResultSyncForMulti(
      request({ deviceInfos: devices, timeInfos: [t90, t90, t90], cropRect: { left: 1308, top: 0, width: 1384, height: 3000 } }));
    assert.deepStrictEqual(results[0].cropRect, rect(1308, 0, 1384, 3000));
    assert.deepStrictEqual(results[1].cropRect, rect(1308, 0, 2673, 3000));
  });
});

test('a screen so extreme that the crop has no pixel in a side fails in every form', async () => {
  const table = [
    [{ x: 1e9, y: 1 }, photo],
    [{ x: 1080, y: 1e9 }, photo],
  ];
  for (const [deviceInfo, pixelMapInfo] of table) {
    const { sync, async } = await both(request({ deviceInfo, pixelMapInfo }));
    assert.deepStrictEqual(sync, { status: -1 }, JSON.stringify(deviceInfo));
    assert.deepStrictEqual(async, { status: -1 }, JSON.stringify(deviceInfo));
    assert.ok(loggedStart('getAestheticCompositionResultNativeSync crop ', ERROR));
  }
  const multi = g.getAestheticCompositionResultSyncForMulti(
    request({ deviceInfos: [phone, { x: 1080, y: 2340 }], timeInfos: [{ unitWidth: 90 }, { unitWidth: 90 }],
      pixelMapInfo: { x: 4000, y: 1 } }));
  assert.deepStrictEqual(multi.map((r) => r.status), [-1, -1]);
  assert.ok(loggedStart('getAestheticCompositionResultNativeSyncForMulti crop ', ERROR));
});

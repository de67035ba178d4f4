'use strict';
// The image-effect functions of gracelens: detection, segmentation, depth-of-field image, aesthetic
// network crops and saliency, run on the platform's stand-in filters.
const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const native = require('../../js/native');
const g = native.load('gracelens');
const image = native.load('image');
const testkit = native.load('testkit');

test.beforeEach(() => testkit.reset());

const MASK_BYTES = 512 * 512;

// An RGBA pixel map whose pixel (x, y) is colour(x, y) = [r, g, b, a].
function makeMap(width, height, colour) {
  const bytes = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) bytes.set(colour(x, y), (y * width + x) * 4);
  }
  return image.createPixelMap(bytes.buffer, { size: { width, height } });
}

function solidMap(width, height, rgba) {
  const bytes = new Uint8Array(width * height * 4);
  for (let i = 0; i < bytes.length; i += 4) bytes.set(rgba, i);
  return image.createPixelMap(bytes.buffer, { size: { width, height } });
}

function pixelsOf(pixelMap) {
  const { size } = pixelMap.getImageInfo();
  const bytes = new Uint8Array(size.width * size.height * 4);
  pixelMap.readPixelsToBuffer(bytes.buffer);
  return { size, at: (x, y) => Array.from(bytes.subarray((y * size.width + x) * 4, (y * size.width + x) * 4 + 4)) };
}

// The image-effect calls of the call log in short form: "set KEY TYPE VALUE", "get KEY", "render same", ...
function effectCalls() {
  const lines = [];
  for (const { fn, args, result } of testkit.calls()) {
    let line;
    if (fn === 'OH_ImageEffect_Create') line = `create ${args.replace(/^name=/, '')}`;
    else if (fn === 'OH_ImageEffect_AddFilter') line = `add ${args.replace(/^filter=/, '')}`;
    else if (fn === 'OH_EffectFilter_SetValue') {
      const [, key, type, value] = /key=(\S+) type=(-?\d+) value=(.*)$/.exec(args);
      line = `set ${key} ${type} ${value}`;
    } else if (fn === 'OH_EffectFilter_GetValue') line = `get ${/key=(\S+)/.exec(args)[1]}`;
    else if (fn === 'OH_EffectFilter_Render') line = `render ${/out=in$/.test(args) ? 'same' : 'other'}`;
    else if (fn === 'OH_ImageEffect_SetInputPixelmap') line = 'input';
    else if (fn === 'OH_ImageEffect_Start') line = 'start';
    else if (fn === 'OH_ImageEffect_Release') line = 'release';
    else continue;
    lines.push(result === 0 ? line : `${line} !${result}`);
  }
  return lines;
}

function logTexts() {
  return testkit.logs().filter((l) => l.tag === 'AestheticComposition').map((l) => l.text);
}

function assertLogged(text) {
  assert.ok(logTexts().includes(text), `expected the log line "${text}"`);
}

// A callback that records its calls; `done` settles after the first one.
function callback() {
  const calls = [];
  let settle;
  const done = new Promise((resolve) => {
    settle = resolve;
  });
  const fn = (...args) => {
    calls.push(args);
    setImmediate(settle);
  };
  return { fn, calls, done };
}

const detection = (label, left, top, right, bottom) => ({ label, left, top, right, bottom, score: 0.75 });

test.describe('detection', () => {
  const picture = () => solidMap(64, 48, [1, 2, 3, 255]);

  test('finds nothing by default', async () => {
    assert.deepStrictEqual(await g.getDetectEffectResult({ pixelMap: picture() }), {
      status: 0,
      humanRect: [],
      dogRect: [],
      catRect: [],
    });
  });

  test('sorts people, dogs and cats and skips other labels', async () => {
    testkit.scriptFilter('InstanceDetector', {
      detections: [0, 16, 15, 1, 2].map((label) => detection(label, 10, 20, 110, 220)),
    });
    const box = { x: 10, y: 20, width: 100, height: 200 };
    const expected = { status: 0, humanRect: [box], dogRect: [box], catRect: [box] };
    assert.deepStrictEqual(await g.getDetectEffectResult({ pixelMap: picture() }), expected);
    assert.deepStrictEqual(g.getDetectEffectResultSync({ pixelMap: picture() }), expected);
    const { fn, calls, done } = callback();
    assert.strictEqual(g.getDetectEffectResult({ pixelMap: picture() }, fn), undefined);
    await done;
    assert.deepStrictEqual(calls, [[expected]]);
  });

  test('without a picture fails without running the filter', async () => {
    testkit.recordCalls(true);
    assert.deepStrictEqual(await g.getDetectEffectResult({}), { status: -1 });
    assert.deepStrictEqual(g.getDetectEffectResultSync({ pixelMap: { not: 'a map' } }), { status: -1 });
    assert.deepStrictEqual(effectCalls(), []);
  });

  test('sends its values in order and renders the picture onto itself', () => {
    testkit.recordCalls(true);
    g.getDetectEffectResultSync({ pixelMap: picture(), effectName: 'detector', cachePath: '/data/models' });
    assert.deepStrictEqual(effectCalls(), [
      'create detector',
      'add InstanceDetector',
      'set FILTER_CACHE_PATH 7 /data/models',
      'set FILTER_LOADMODEL 7 instance',
      'set FILTER_ROTATE 1 1',
      'set FILTER_LABEL 7 person',
      'set FILTER_LABEL 7 dog',
      'set FILTER_LABEL 7 cat',
      'render same',
      'get FILTER_RECTARRAY',
      'release',
    ]);
  });

  const failures = [
    { point: 'OH_ImageEffect_Create', message: 'OH_ImageEffect_Create fail!', calls: ['create detector !-1'] },
    {
      point: 'OH_ImageEffect_AddFilter',
      message: 'OH_ImageEffect_AddFilter: InstanceDetector fail!',
      calls: ['create detector', 'add InstanceDetector !-1', 'release'],
    },
    {
      point: 'OH_EffectFilter_SetValue:FILTER_LOADMODEL',
      message: 'DetectSingleInstance setEffectValue  not loadModel 0',
      also: 'OH_EffectFilter_SetValue LoadModel fail!',
      calls: [
        'create detector',
        'add InstanceDetector',
        'set FILTER_CACHE_PATH 7 ',
        'set FILTER_LOADMODEL 7 instance !29999',
        'release',
      ],
    },
    {
      point: 'OH_EffectFilter_SetValue:FILTER_LABEL',
      fault: { skip: 1 },
      message: 'OH_EffectFilter_SetValue output-label fail!',
      also: 'setEffectValue fail!',
      callsAfterLoad: [
        'set FILTER_ROTATE 1 1',
        'set FILTER_LABEL 7 person',
        'set FILTER_LABEL 7 dog !29999',
        'release',
      ],
    },
    { point: 'OH_EffectFilter_Render', message: 'OH_EffectFilter_Render fail!' },
  ];
  for (const row of failures) {
    test(`fails when ${row.point} fails`, async () => {
      testkit.recordCalls(true);
      testkit.injectFault(row.point, row.fault || {});
      assert.deepStrictEqual(await g.getDetectEffectResult({ pixelMap: picture(), effectName: 'detector' }), {
        status: -1,
      });
      assertLogged(row.message);
      if (row.also) assertLogged(row.also);
      if (row.calls) assert.deepStrictEqual(effectCalls(), row.calls);
      if (row.callsAfterLoad) assert.deepStrictEqual(effectCalls().slice(4), row.callsAfterLoad);
    });
  }

  test('a block of the wrong type means no boxes', () => {
    testkit.scriptFilter('InstanceDetector', {
      detections: [detection(0, 1, 2, 3, 4)],
      outputTypes: { FILTER_RECTARRAY: 1 },
    });
    assert.deepStrictEqual(g.getDetectEffectResultSync({ pixelMap: picture() }), {
      status: 0,
      humanRect: [],
      dogRect: [],
      catRect: [],
    });
  });
});

test.describe('segmentation', () => {
  // Transparent but for pixel (512, 128): only small-mask cell (256, 128) samples it.
  const onePixel = () => makeMap(1024, 512, (x, y) => (x === 512 && y === 128 ? [9, 8, 7, 255] : [0, 0, 0, 0]));
  // Opaque, distinct colours on the left half, transparent on the right.
  const halfOpaque = () => makeMap(8, 4, (x, y) => (x < 4 ? [10 * x + 1, 10 * y + 2, 3, 255] : [50, 60, 70, 0]));
  const request = (pixelMap, extra = {}) => ({ pixelMap, effectName: 'AestheticSeg', cachePath: '/models', ...extra });

  test('gives the small mask, its bounding box and the subject class', () => {
    const result = g.getSegEffectResultSync(request(onePixel()));
    assert.strictEqual(result.status, 0);
    assert.deepStrictEqual(result.segRect, { x: 512, y: 128, width: 0, height: 0 });
    assert.deepStrictEqual(result.imageType, { x: 0, y: 0, score: 0.8999999761581421 });
    assert.strictEqual(result.smallMask.length, MASK_BYTES);
    const set = result.smallMask.flatMap((v, i) => (v === 0 ? [] : [[i, v]]));
    assert.deepStrictEqual(set, [[128 * 512 + 256, 255]]);
    assert.strictEqual('foregroundImage' in result, false);
  });

  test('adds the foreground image only for a boolean true second argument', async () => {
    const withImage = await g.getSegEffectResult(request(halfOpaque()), true);
    assert.strictEqual(withImage.status, 0);
    assert.deepStrictEqual(withImage.segRect, { x: 0, y: 0, width: 4, height: 4 });
    const foreground = pixelsOf(withImage.foregroundImage);
    assert.deepStrictEqual(foreground.size, { width: 8, height: 4 });
    for (let y = 0; y < 4; y++) {
      for (let x = 0; x < 8; x++) {
        const expected = x < 4 ? [10 * x + 1, 10 * y + 2, 3, 255] : [0, 0, 0, 0];
        assert.deepStrictEqual(foreground.at(x, y), expected, `${x},${y}`);
      }
    }
    assert.strictEqual('foregroundImage' in g.getSegEffectResultSync(request(halfOpaque()), true), true);

    const { fn, calls, done } = callback();
    assert.strictEqual(g.getSegEffectResult(request(halfOpaque()), fn), undefined);
    await done;
    assert.strictEqual(calls.length, 1);
    assert.strictEqual(calls[0][0].status, 0);
    assert.strictEqual('foregroundImage' in calls[0][0], false);
    for (const second of ['yes', 1, { isDof: true }]) {
      const result = await g.getSegEffectResult(request(halfOpaque()), second);
      assert.strictEqual(result.status, 0);
      assert.strictEqual('foregroundImage' in result, false, String(second));
    }
  });

  test('sends the cache path, then each step in order, never the version', () => {
    testkit.recordCalls(true);
    g.getSegEffectResultSync(request(halfOpaque()));
    const firstStep = [
      'create AestheticSeg',
      'add MattingEFilter',
      'set FILTER_CACHE_PATH 7 /models',
      'set FILTER_INIT 7 0',
      'set FILTER_FUNCTION_NO 1 0',
      'set FILTER_MASK 7 ptr',
      'input',
      'start',
      'get FILTER_PROCESS_FLAG',
      'get FILTER_CLASSIFICATION',
      'get FILTER_ACCURACY',
    ];
    assert.deepStrictEqual(effectCalls(), [...firstStep, 'release']);
    testkit.clearCalls();
    g.getSegEffectResultSync(request(halfOpaque()), true);
    assert.deepStrictEqual(effectCalls(), [
      ...firstStep,
      'set FILTER_FUNCTION_NO 1 1',
      'set FILTER_THUMB_MASK 7 ptr',
      'set FILTER_MASK 7 ptr',
      'set FILTER_RESULT_IMAGE 7 ptr',
      'set FILTER_REGION 7 ptr',
      'input',
      'start',
      'release',
    ]);
  });

  test('an effect name without "Seg" loads no model, so the first step refuses to run', () => {
    for (const extra of [{ effectName: 'dofAesthetic' }, { effectName: 'segment' }, {}]) {
      for (const isDof of [false, true]) {
        testkit.reset();
        testkit.recordCalls(true);
        const args = { pixelMap: halfOpaque(), cachePath: '/models', ...extra };
        assert.deepStrictEqual(g.getSegEffectResultSync(args, isDof), { status: -1 }, JSON.stringify(extra));
        assertLogged('EffectSeg imageEffectSetValueByFirstStep not loadModel 0');
        assert.ok(!effectCalls().some((c) => c.startsWith('set ')), 'nothing is sent');
      }
    }
  });

  test('a picture without a subject fails instead of giving a box of negative size', () => {
    const result = g.getSegEffectResultSync(request(solidMap(64, 32, [5, 5, 5, 0])));
    assert.deepStrictEqual(result, { status: -1 });
    assertLogged('getSegRectWithSmallMask: no subject in the small mask');
  });

  const failures = [
    { point: 'OH_ImageEffect_Create', message: 'EffectSeg OH_ImageEffect_Create fail!' },
    { point: 'OH_ImageEffect_AddFilter', message: 'EffectSeg OH_ImageEffect_AddFilter: MattingEFilter fail!' },
    {
      point: 'OH_ImageEffect_SetInputPixelmap',
      fault: { code: 123 },
      message: 'EffectSeg OH_ImageEffect_SetInputPixelmap fail! errorCode=123',
    },
    {
      point: 'OH_ImageEffect_Start',
      fault: { code: 77 },
      message: 'EffectSeg OH_ImageEffect_Start fail! errorCode=77',
    },
    { script: { processFlag: 1 }, message: 'EffectSeg getModelInferenceFlag:  processFlag=1' },
    { script: { processFlag: 0, classification: -1 }, message: 'EffectSeg getClassIdx:  clsIdx=-1' },
    { point: 'OH_EffectFilter_SetValue:FILTER_MASK', message: 'EffectSeg OH_EffectFilter_SetValue fail!' },
    { point: 'OH_EffectFilter_GetValue:FILTER_PROCESS_FLAG' },
    {
      point: 'OH_PixelmapNative_GetImageInfo',
      message: 'getSegEffectResultExecuteCB getOHPixelMapNativeSize ERROR',
    },
  ];
  for (const row of failures) {
    for (const isDof of [false, true]) {
      test(`fails when ${row.point || JSON.stringify(row.script)}${isDof ? ' with the foreground' : ''}`, async () => {
        if (row.point) testkit.injectFault(row.point, row.fault || {});
        if (row.script) testkit.scriptFilter('MattingEFilter', row.script);
        assert.deepStrictEqual(await g.getSegEffectResult(request(halfOpaque()), isDof), { status: -1 });
        if (row.message) assertLogged(row.message);
      });
    }
  }

  test('a refused second step fails and gives no foreground', () => {
    testkit.injectFault('OH_EffectFilter_SetValue:FILTER_THUMB_MASK', {});
    assert.deepStrictEqual(g.getSegEffectResultSync(request(halfOpaque()), true), { status: -1 });
    assertLogged('OH_EffectFilter_SetValue fail!');
  });

  test('a foreground that cannot become a pixel map fails the request', () => {
    testkit.injectFault('OH_PixelMap_CreatePixelMapWithStride', {});
    assert.deepStrictEqual(g.getSegEffectResultSync(request(halfOpaque()), true), { status: -1 });
    assertLogged('packJsPixelMapProperty OH_PixelMap_CreatePixelMapWithStride fail.');
  });

  test('an unreadable accuracy keeps the score and succeeds', () => {
    testkit.injectFault('OH_EffectFilter_GetValue:FILTER_ACCURACY', {});
    testkit.scriptFilter('MattingEFilter', { classification: 3 });
    const result = g.getSegEffectResultSync(request(halfOpaque()));
    assert.strictEqual(result.status, 0);
    assert.deepStrictEqual(result.imageType, { x: 3, y: 0, score: 0 });
  });
});

test.describe('depth-of-field image', () => {
  const opaque = () => makeMap(300, 400, (x, y) => [x & 0xff, y & 0xff, 7, 255]);
  const fullMask = () => new Array(MASK_BYTES).fill(255);

  test('places the foreground at the crop on a canvas of the uncropped size', async () => {
    const args = {
      pixelMap: opaque(),
      smallMask: fullMask(),
      originSize: { x: 1000, y: 2000 },
      cropRect: { left: 100, top: 200, width: 300, height: 400 },
    };
    for (const result of [g.getDOFImageResultSync(args), await g.getDOFImageResult({ ...args, pixelMap: opaque() })]) {
      assert.deepStrictEqual(Object.keys(result), ['status', 'foregroundImage']);
      assert.strictEqual(result.status, 0);
      const canvas = pixelsOf(result.foregroundImage);
      assert.deepStrictEqual(canvas.size, { width: 1000, height: 2000 });
      assert.deepStrictEqual(canvas.at(100, 200), [0, 0, 7, 255]);
      assert.deepStrictEqual(canvas.at(399, 599), [299 & 0xff, 399 & 0xff, 7, 255]);
      for (const [x, y] of [[99, 200], [100, 199], [400, 200], [100, 600], [0, 0], [999, 1999]]) {
        assert.deepStrictEqual(canvas.at(x, y), [0, 0, 0, 0], `${x},${y}`);
      }
    }
  });

  test('without a crop the foreground keeps the picture size', () => {
    for (const cropRect of [undefined, { left: 5, top: 5, width: 0, height: 10 }]) {
      const args = { pixelMap: opaque(), smallMask: fullMask(), ...(cropRect && { cropRect }) };
      const result = g.getDOFImageResultSync(args);
      assert.strictEqual(result.status, 0);
      const foreground = pixelsOf(result.foregroundImage);
      assert.deepStrictEqual(foreground.size, { width: 300, height: 400 });
      assert.deepStrictEqual(foreground.at(12, 34), [12, 34, 7, 255]);
    }
  });

  test('a short small mask leaves the rest of the mask background', () => {
    // The top half of the cells: rows 0..199 of the 400-row picture.
    const result = g.getDOFImageResultSync({ pixelMap: opaque(), smallMask: new Array(MASK_BYTES / 2).fill(255) });
    const foreground = pixelsOf(result.foregroundImage);
    assert.deepStrictEqual(foreground.at(5, 199), [5, 199, 7, 255]);
    assert.deepStrictEqual(foreground.at(5, 200), [0, 0, 0, 0]);
  });

  test('the mask is sharpened before the cut: 192 stays subject, 191 does not', () => {
    for (const [level, subject] of [[191, false], [192, true], [128, false], [255, true]]) {
      const result = g.getDOFImageResultSync({ pixelMap: opaque(), smallMask: new Array(MASK_BYTES).fill(level) });
      const expected = subject ? [1, 1, 7, 255] : [0, 0, 0, 0];
      assert.deepStrictEqual(pixelsOf(result.foregroundImage).at(1, 1), expected, `${level}`);
    }
  });

  test('a crop needs an uncropped size that can be a picture', () => {
    const cropRect = { left: 1, top: 1, width: 10, height: 10 };
    for (const originSize of [undefined, { x: 0, y: 100 }, { x: 100, y: -1 }, { x: 40000, y: 40000 }]) {
      const args = { pixelMap: opaque(), smallMask: fullMask(), cropRect, ...(originSize && { originSize }) };
      const result = g.getDOFImageResultSync(args);
      assert.deepStrictEqual(result, { status: -1 }, JSON.stringify(originSize));
    }
  });

  test('a foreground that cannot become a pixel map fails the request', () => {
    const cropRect = { left: 1, top: 1, width: 10, height: 10 };
    for (const extra of [{}, { cropRect, originSize: { x: 500, y: 500 } }]) {
      testkit.injectFault('OH_PixelMap_CreatePixelMapWithStride', {});
      const result = g.getDOFImageResultSync({ pixelMap: opaque(), smallMask: fullMask(), ...extra });
      assert.deepStrictEqual(result, { status: -1 }, JSON.stringify(extra));
    }
  });

  test('runs only the second step, on an effect that loads no model', () => {
    testkit.recordCalls(true);
    g.getDOFImageResultSync({ pixelMap: opaque(), smallMask: fullMask() });
    assert.deepStrictEqual(effectCalls(), [
      'create dofAesthetic',
      'add MattingEFilter',
      'set FILTER_FUNCTION_NO 1 1',
      'set FILTER_THUMB_MASK 7 ptr',
      'set FILTER_MASK 7 ptr',
      'set FILTER_RESULT_IMAGE 7 ptr',
      'set FILTER_REGION 7 ptr',
      'input',
      'start',
      'release',
    ]);
  });

  test('fails without a picture or when the filter fails', async () => {
    assert.deepStrictEqual(await g.getDOFImageResult({ smallMask: fullMask() }), { status: -1 });
    testkit.injectFault('OH_ImageEffect_Start', {});
    const { fn, calls, done } = callback();
    assert.strictEqual(g.getDOFImageResult({ pixelMap: opaque(), smallMask: fullMask() }, fn), undefined);
    await done;
    assert.deepStrictEqual(calls, [[{ status: -1 }]]);
    assertLogged('EffectSeg OH_ImageEffect_Start fail! errorCode=29999');
  });
});

test.describe('aesthetic network crops', () => {
  const stored = (width, height, devices, rects) =>
    g.getAestheticNetworkResultSync(
      { pixelMap: solidMap(width, height, [0, 0, 0, 255]) },
      { deviceInfos: devices, isDBData: true, aestheticInputRects: rects },
    );
  const rect = (left, top, width, height) => ({ left, top, width, height });

  const storedCases = [
    { what: 'centre box', size: [1000, 1000], devices: [{ x: 1080, y: 2340 }], rects: [rect(0, 0, 1000, 1000)],
      crop: { x: 266, y: 0, width: 463, height: 1000 } },
    { what: 'H box', size: [2000, 1000], devices: [{ x: 1080, y: 2340 }], rects: [rect(800, 200, 400, 600)],
      crop: { x: 789, y: 47, width: 417, height: 901 } },
    { what: 'W box from candidate 2', size: [1000, 2000], devices: [{ x: 2560, y: 1600 }],
      rects: [rect(200, 800, 600, 400), rect(200, 800, 600, 400), rect(200, 800, 600, 400), rect(200, 800, 600, 400)],
      crop: { x: 48, y: 716, width: 901, height: 563 } },
    { what: 'no candidate for the class', size: [1000, 2000], devices: [{ x: 2560, y: 1600 }],
      rects: [rect(200, 800, 600, 400)], crop: { x: 0, y: 687, width: 1000, height: 625 } },
    { what: 'candidate clamped to the picture', size: [1000, 1000], devices: [{ x: 1080, y: 2340 }],
      rects: [rect(-200, -100, 1400, 1300)], crop: { x: 266, y: 0, width: 463, height: 1000 } },
  ];
  for (const c of storedCases) {
    test(`stored candidates: ${c.what}`, () => {
      assert.deepStrictEqual(stored(...c.size, c.devices, c.rects), { status: 0, allDevices: false, rects: [c.crop] });
    });
  }

  test('each device takes the stored candidate of its aspect class', () => {
    const rects = [rect(0, 0, 400, 864), rect(0, 0, 10, 10), rect(0, 100, 1000, 625), rect(0, 0, 20, 20)];
    const both = stored(1000, 1000, [{ x: 1000, y: 2160 }, { x: 1600, y: 1000 }], rects);
    assert.strictEqual(both.status, 0);
    assert.deepStrictEqual(both.rects, [
      stored(1000, 1000, [{ x: 1000, y: 2160 }], [rects[0]]).rects[0],
      stored(1000, 1000, [{ x: 1600, y: 1000 }], [rects[2], rects[2], rects[2]]).rects[0],
    ]);
  });

  test('a device the picture cannot be cropped for fails the answer', async () => {
    const pixelMap = solidMap(1000, 1000, [0, 0, 0, 255]);
    for (const device of [{ x: 0, y: 2340 }, { x: 1080, y: 0 }]) {
      testkit.reset();
      const devices = [{ x: 1080, y: 2340 }, device];
      const sync = g.getAestheticNetworkResultSync({ pixelMap }, { deviceInfos: devices });
      assert.strictEqual(sync.status, -1, JSON.stringify(device));
      assert.deepStrictEqual(sync.rects[1], { x: 0, y: 0, width: 0, height: 0 });
      assert.ok(testkit.logs().some((l) => l.text.startsWith('getAestheticEffectResult crop 0 x 0 is below 1 pixel')));
      assert.strictEqual((await g.getAestheticNetworkResult({ pixelMap }, { deviceInfos: devices })).status, -1);
    }
  });

  test('no devices give no crops', () => {
    assert.deepStrictEqual(stored(500, 500, [], [rect(0, 0, 10, 10)]), { status: 0, allDevices: false, rects: [] });
  });

  test('sends the output size for one device only', () => {
    testkit.recordCalls(true);
    const pixelMap = solidMap(1000, 1000, [0, 0, 0, 255]);
    g.getAestheticNetworkResultSync(
      { pixelMap, effectName: 'aesthetic', cachePath: '/c' },
      { deviceInfos: [{ x: 1080, y: 2340 }] },
    );
    assert.deepStrictEqual(effectCalls(), [
      'create aesthetic',
      'add SaliencyDetector',
      'set FILTER_CACHE_PATH 7 /c',
      'set FILTER_LOADMODEL 7 aesthetic',
      'set FILTER_LOADMODEL 7 aesthetic',
      'set FILTER_OUTPUT_WIDTH 1 1080',
      'set FILTER_OUTPUT_HEIGHT 1 2340',
      'input',
      'start',
      'get FILTER_CENTERPOS',
      'release',
    ]);
    testkit.clearCalls();
    g.getAestheticNetworkResultSync({ pixelMap }, { deviceInfos: [{ x: 1080, y: 2340 }, { x: 2560, y: 1600 }] });
    assert.ok(!effectCalls().some((c) => c.includes('FILTER_OUTPUT')));
  });

  test('the network crops fit each device like stored candidates do', async () => {
    const devices = [{ x: 1080, y: 2340 }, { x: 2560, y: 1600 }];
    const pixelMap = solidMap(1000, 1000, [0, 0, 0, 255]);
    const network = await g.getAestheticNetworkResult({ pixelMap }, { deviceInfos: devices });
    // The stand-in's four boxes: the largest centred boxes of height / width 2.16, 1.12, 0.625, 1.6.
    const f = Math.fround;
    const corner = (fraction, side) => Math.trunc(f(f(fraction) * side));
    const centred = (aspect) => {
      const w = Math.min(1000, 1000 / aspect);
      const h = Math.min(1000, 1000 * aspect);
      const [left, top] = [corner((1000 - w) / 2 / 1000, 1000), corner((1000 - h) / 2 / 1000, 1000)];
      const [right, bottom] = [corner((1000 + w) / 2 / 1000, 1000), corner((1000 + h) / 2 / 1000, 1000)];
      return rect(left, top, right - left, bottom - top);
    };
    assert.deepStrictEqual(network, stored(1000, 1000, devices, [2.16, 1.12, 0.625, 1.6].map(centred)));
  });

  test('a block of one box gives that box scaled to the picture, whatever the devices', () => {
    testkit.scriptFilter('SaliencyDetector', { boxes: [[0.1, 0.2, 0.5, 0.9]] });
    const pixelMap = solidMap(1000, 1000, [0, 0, 0, 255]);
    const one = g.getAestheticNetworkResultSync({ pixelMap }, { deviceInfos: [{ x: 400, y: 700 }] });
    assert.deepStrictEqual(one.rects, [{ x: 100, y: 200, width: 400, height: 700 }]);
    const devices = [{ x: 400, y: 700 }, { x: 400, y: 700 }];
    const two = g.getAestheticNetworkResultSync({ pixelMap }, { deviceInfos: devices });
    assert.deepStrictEqual(two.rects[0], { x: 100, y: 200, width: 400, height: 700 });
    assertLogged('Rect name: getAestheticEffectResultNativeSync center, x: 214, y: 0, width: 571, height: 1000 ');
  });

  test('an implausible block is rejected and every device gets its default crop', () => {
    const scripts = [
      { count: 2, floats: [-1.5, 0, 1, 1] },
      { count: 1, floats: [0, 0, 1, 1] },
      { count: 8, floats: [0, 0, 1, 1.5] },
    ];
    for (const script of scripts) {
      testkit.reset();
      testkit.scriptFilter('SaliencyDetector', script);
      const result = g.getAestheticNetworkResultSync({ pixelMap: solidMap(1000, 2000, [0, 0, 0, 255]) },
        { deviceInfos: [{ x: 2560, y: 1600 }] });
      assertLogged('getAestheticNetWorkResultWithModelInference error');
      const centred = { x: 0, y: 687, width: 1000, height: 625 };
      assert.deepStrictEqual(result, { status: 0, allDevices: false, rects: [centred] }, JSON.stringify(script));
    }
  });

  test('concurrent requests on pictures of different sizes get their own crops', async () => {
    const device = { deviceInfos: [{ x: 1080, y: 2340 }], isDBData: true };
    const request = (width, height, candidate) =>
      g.getAestheticNetworkResult(
        { pixelMap: solidMap(width, height, [0, 0, 0, 255]) },
        { ...device, aestheticInputRects: [candidate] },
      );
    const [wide, square] = await Promise.all([
      request(2000, 1000, rect(800, 200, 400, 600)),
      request(1000, 1000, rect(0, 0, 1000, 1000)),
    ]);
    assert.deepStrictEqual(wide.rects, [{ x: 789, y: 47, width: 417, height: 901 }]);
    assert.deepStrictEqual(square.rects, [{ x: 266, y: 0, width: 463, height: 1000 }]);
  });

  test('without a picture the status is -1', async () => {
    const failed = { status: -1, allDevices: false, rects: [] };
    assert.deepStrictEqual(await g.getAestheticNetworkResult({}, { deviceInfos: [] }), failed);
    assert.deepStrictEqual(g.getAestheticNetworkResultSync(7, { deviceInfos: [] }), failed);
    assertLogged('parseAestheticEffectJSDataInfo: ARGS_ZERO is not napi_object');
  });
});

test.describe('saliency', () => {
  test('gives the salient point of the picture; a second argument changes nothing', () => {
    const pixelMap = solidMap(400, 300, [1, 1, 1, 255]);
    const expected = { status: 0, imgSaliencyX: 200, imgSaliencyY: 150 };
    assert.deepStrictEqual(g.getSaliencyEffectResultSync({ pixelMap }), expected);
    assert.deepStrictEqual(g.getSaliencyEffectResultSync({ pixelMap }, { x: 1, y: 2, score: 0.5 }), expected);
  });

  test('without a picture the status is -1 at (0, 0)', () => {
    assert.deepStrictEqual(g.getSaliencyEffectResultSync({}), { status: -1, imgSaliencyX: 0, imgSaliencyY: 0 });
  });

  test('a failed run is a failure, not the point (0, 0)', () => {
    testkit.injectFault('OH_ImageEffect_Start', { code: 5 });
    const pixelMap = solidMap(40, 30, [1, 1, 1, 255]);
    const failed = { status: -1, imgSaliencyX: 0, imgSaliencyY: 0 };
    assert.deepStrictEqual(g.getSaliencyEffectResultSync({ pixelMap }), failed);
    assertLogged('OH_ImageEffect_Start fail! errorCode=5');
    const found = { status: 0, imgSaliencyX: 20, imgSaliencyY: 15 };
    assert.deepStrictEqual(g.getSaliencyEffectResultSync({ pixelMap }), found);
  });

  // The filter is created once per process, so its creation is watched in a fresh one.
  test('is created once, without a cache path, and retries refused model loads', () => {
    const script = `
      const native = require(${JSON.stringify(path.join(native.repoRoot, 'js/native'))});
      const g = native.load('gracelens'), image = native.load('image'), testkit = native.load('testkit');
      const bytes = new Uint8Array(16 * 8 * 4).fill(255);
      const pixelMap = image.createPixelMap(bytes.buffer, { size: { width: 16, height: 8 } });
      testkit.recordCalls(true);
      testkit.injectFault('OH_EffectFilter_SetValue:FILTER_LOADMODEL', { count: 2 });
      const results = [1, 2, 3].map(() => g.getSaliencyEffectResultSync({ pixelMap }));
      const texts = testkit.logs().map((l) => l.text);
      const calls = testkit.calls()
        .filter((c) => /ImageEffect|EffectFilter/.test(c.fn))
        .map((c) => c.fn + ' ' + c.args + ' ' + c.result);
      console.log(JSON.stringify({ results, texts, calls }));`;
    const out = JSON.parse(execFileSync(process.execPath, ['-e', script], { encoding: 'utf8' }));
    assert.deepStrictEqual(out.results, [
      { status: -1, imgSaliencyX: 0, imgSaliencyY: 0 },
      { status: 0, imgSaliencyX: 8, imgSaliencyY: 4 },
      { status: 0, imgSaliencyX: 8, imgSaliencyY: 4 },
    ]);
    assert.strictEqual(out.texts.filter((t) => t === 'SaliencySingleInstance init success').length, 1);
    assert.ok(out.texts.includes('SaliencySingleInstance LoadModel fail!'));
    // Created with the instance, again by the first request, and by the second, which loads the model.
    assert.strictEqual(out.texts.filter((t) => t === 'SaliencySingleInstance initImageEffect').length, 3);
    assert.strictEqual(out.texts.filter((t) => t === 'imageEffect fail!').length, 1);
    const creates = out.calls.filter((c) => c.startsWith('OH_ImageEffect_Create'));
    assert.deepStrictEqual(creates, new Array(3).fill('OH_ImageEffect_Create name=Saliency 0'));
    assert.ok(out.calls.includes('OH_ImageEffect_Release effect=Saliency 0'), 'the refused effect is released');
    assert.ok(!out.calls.some((c) => c.includes('FILTER_CACHE_PATH')));
    const load = 'OH_EffectFilter_SetValue filter=SaliencyDetector key=FILTER_LOADMODEL type=7 value=saliency 0';
    assert.ok(out.calls.includes(load));
  });
});

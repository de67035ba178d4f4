'use strict';
// The direct image measures of gracelens: image complexity, 3D scene depth of field, inpainting and blending.
const test = require('node:test');
const assert = require('node:assert');
const v8 = require('node:v8');
const vm = require('node:vm');

const native = require('../../js/native');
const g = native.load('gracelens');
const image = native.load('image');
const testkit = native.load('testkit');

v8.setFlagsFromString('--expose-gc');
const collectGarbage = vm.runInNewContext('gc');

test.beforeEach(() => testkit.reset());

const TAG = 'AestheticComposition';
const INFO = 4;
const WARN = 5;
const ERROR = 6;
const { RGB_565, RGBA_8888, BGRA_8888, ALPHA_8 } = image.PixelMapFormat;

function lines() {
  return testkit.logs().filter((l) => l.tag === TAG && l.domain === 0xff00);
}
function logged(text, level) {
  return lines().some((l) => l.text === text && (level === undefined || l.level === level));
}
function loggedStart(prefix, level) {
  return lines().some((l) => l.text.startsWith(prefix) && (level === undefined || l.level === level));
}

// A pixel map of `format` whose pixel (x, y) stores the bytes colour(x, y) (as many as the format holds).
function makeMap(width, height, colour, pixelFormat = RGBA_8888) {
  const bytesPerPixel = { [RGB_565]: 2, [RGBA_8888]: 4, [BGRA_8888]: 4, [ALPHA_8]: 1 }[pixelFormat];
  const bytes = new Uint8Array(width * height * bytesPerPixel);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) bytes.set(colour(x, y).slice(0, bytesPerPixel), (y * width + x) * bytesPerPixel);
  }
  return image.createPixelMap(bytes.buffer, { size: { width, height }, pixelFormat });
}
function solidMap(width, height, rgba, pixelFormat = RGBA_8888) {
  return makeMap(width, height, () => rgba, pixelFormat);
}
// A large RGBA map of one colour, filled without a per-pixel callback.
function largeSolidMap(width, height, rgba) {
  const bytes = new Uint8Array(width * height * 4);
  new Uint32Array(bytes.buffer).fill(new Uint32Array(Uint8Array.from(rgba).buffer)[0]);
  return image.createPixelMap(bytes.buffer, { size: { width, height } });
}
// Runs start() and collects garbage while its work is pending: work that reads JavaScript objects it
// did not pin reads freed memory.
async function collectWhilePending(start) {
  const promise = start();
  for (let i = 0; i < 20; i++) {
    collectGarbage();
    await new Promise((resolve) => setImmediate(resolve));
  }
  return promise;
}
function pixelsOf(pixelMap) {
  const { size } = pixelMap.getImageInfo();
  const bytes = new Uint8Array(size.width * size.height * 4);
  pixelMap.readPixelsToBuffer(bytes.buffer);
  return { size, at: (x, y) => Array.from(bytes.subarray((y * size.width + x) * 4, (y * size.width + x) * 4 + 4)) };
}

test('image complexity', async (t) => {
  const red = solidMap(64, 64, [255, 0, 0, 255]);
  const whole = [{ left: 0, top: 0, width: 64, height: 64 }];

  await t.test('no rectangles give an empty array, whatever the picture', () => {
    const released = solidMap(4, 4, [1, 2, 3, 255]);
    released.release();
    const pictures = [red, undefined, released, {}, solidMap(4, 4, [1, 2, 0, 0], RGB_565)];
    for (const pixelMap of pictures) {
      assert.deepStrictEqual(g.getImageComplexitySync({ cropRect: [], pixelMap }), []);
    }
    assert.deepStrictEqual(g.getImageComplexitySync({ pixelMap: red }), []);
  });

  await t.test('without a readable picture every rectangle scores Infinity', async () => {
    const rects = [{ left: 0, top: 0, width: 100, height: 100 }, { x: 1, y: 1, width: 2, height: 2 }];
    assert.deepStrictEqual(g.getImageComplexitySync({ cropRect: rects.slice(0, 1) }), [Infinity]);
    assert.ok(logged('getCropComplexity OH_PixelmapNative_Scale error', ERROR));
    for (const pixelMap of [solidMap(8, 8, [9, 9, 9, 255], BGRA_8888), solidMap(8, 8, [1, 2], RGB_565)]) {
      assert.deepStrictEqual(g.getImageComplexitySync({ cropRect: rects, pixelMap }), [Infinity, Infinity]);
      assert.deepStrictEqual(await g.getImageComplexity({ cropRect: rects, pixelMap }), [Infinity, Infinity]);
    }
  });

  await t.test('an opaque red picture scores 510.703, synchronously and as a promise', async () => {
    const [score] = g.getImageComplexitySync({ cropRect: whole, pixelMap: red });
    assert.ok(Math.abs(score - 510.703) < 0.001, String(score));
    const promise = g.getImageComplexity({ cropRect: whole, pixelMap: red });
    assert.ok(promise instanceof Promise);
    assert.deepStrictEqual(await promise, [score]);
    assert.ok(logged('getImageComplexitySync getCropComplexity', INFO));
    assert.ok(logged('getImageComplexityExecuteCB', INFO));
    assert.ok(logged('getImageComplexityCompleteCB', INFO));
    // The caller's picture is measured on a copy and stays as it was.
    assert.deepStrictEqual(red.getImageInfo().size, { width: 64, height: 64 });
  });

  await t.test('rectangles are read as x or left, y or top; unreadable ones are skipped', () => {
    const halves = makeMap(128, 64, (x, y) => (x < 64 ? [255, 0, 0, 255] : [x, y * 3, 9, 255]));
    const [left, right] = g.getImageComplexitySync({
      cropRect: [{ left: 0, top: 0, width: 64, height: 64 }, 'no rect', { x: 64, y: 0, width: 64, height: 64 }],
      pixelMap: halves,
    });
    assert.ok(Math.abs(left - 510.703) < 0.001);
    assert.ok(right < left);
  });

  await t.test('rectangles reaching outside the picture and one-pixel pictures run clean', () => {
    const rects = [{ left: -50, top: -50, width: 400, height: 400 }, { left: 60, top: 60, width: 100, height: 100 },
      { left: 2147483000, top: 2147483000, width: 2000, height: 2000 }, { left: 0, top: 0, width: -64, height: 64 }];
    assert.strictEqual(g.getImageComplexitySync({ cropRect: rects, pixelMap: red }).length, 4);
    const column = solidMap(1, 100, [0, 0, 255, 255]);
    const scores = g.getImageComplexitySync({ cropRect: [{ left: 0, top: 0, width: 1, height: 2000 }], pixelMap: column });
    assert.strictEqual(scores.length, 1);
    assert.ok(!Number.isFinite(scores[0]));
  });

  await t.test('the call pattern: no argument, argument 0 not an object, a throwing key, a function argument', async () => {
    assert.strictEqual(g.getImageComplexitySync(), undefined);
    assert.ok(logged('AestheticImageComplexity parseAestheticCompositionJSDataInfo: error', ERROR));
    assert.ok(logged('getImageComplexitySync getComplexitySourceInfo failed', ERROR));
    assert.strictEqual(g.getImageComplexity(), undefined);
    assert.ok(logged('AestheticImageComplexity getComplexitySourceInfo failed', ERROR));

    assert.deepStrictEqual(g.getImageComplexitySync(42), []);
    assert.ok(logged('AestheticImageComplexity getComplexitySourceInfo: ARGS_ONE is not napi_object', INFO));

    const throwing = { cropRect: whole, get pixelMap() { throw new Error('no picture'); } };
    assert.deepStrictEqual(g.getImageComplexitySync(throwing), [Infinity]);
    assert.ok(logged('AestheticImageComplexity getComplexitySourceInfoData parse Data error unknown exception', ERROR));

    let called = 0;
    const promise = g.getImageComplexity({ cropRect: whole, pixelMap: red }, () => called++);
    assert.ok(promise instanceof Promise);
    assert.strictEqual((await promise).length, 1);
    assert.strictEqual(called, 0);
  });

  await t.test('the picture stays alive while the worker measures it', async () => {
    const [score] = await collectWhilePending(() => g.getImageComplexity({
      cropRect: [{ left: 0, top: 0, width: 64, height: 64 }],
      pixelMap: largeSolidMap(3000, 3000, [255, 0, 0, 255]),
    }));
    assert.ok(Math.abs(score - 510.703) < 0.001, String(score));
  });
});

// cal3DSceneDof's ten arguments on a 100 x 100 picture with depth 0.5 everywhere.
function sceneArgs(overrides = {}) {
  const base = {
    picture: solidMap(100, 100, [1, 2, 3, 255]),
    mask: null,
    depth: new Float32Array(10000).fill(0.5),
    layers: [[0, 1], [1, 2]],
    clockAreas: [],
    keyAreas: [],
    salientType: 0,
    imageTrans: [0, 0, 1],
    thresholds: [0.3, 0.1, 0.2],
    centerPercentage: 0.5,
    ...overrides,
  };
  return [base.picture, base.mask, base.depth, base.layers, base.clockAreas, base.keyAreas, base.salientType,
    base.imageTrans, base.thresholds, base.centerPercentage];
}

test('3D scene depth of field', async (t) => {
  await t.test('without a mask the centre is the screen region depth', async () => {
    const promise = g.cal3DSceneDof(...sceneArgs());
    assert.ok(promise instanceof Promise);
    assert.deepStrictEqual(await promise, { fgMask: null, depth: 0, center: 0.5, occlusionRate: 0 });
    assert.ok(loggedStart('CalSceneDofLogic res.hasOcl:0, clockThreshold:0.500000, dateThreshold:0.150000.', INFO));
    assert.ok(logged('calSceneDofNative: finish successfully', INFO));
    assert.ok(logged('calSceneDofNative: get clockAreas failed', WARN));
  });

  await t.test('a mask of another size ends the decision with centre 2', async () => {
    const mask = solidMap(50, 50, [0, 0, 0, 255]);
    assert.deepStrictEqual(await g.cal3DSceneDof(...sceneArgs({ mask })),
      { fgMask: null, depth: 0, center: 2, occlusionRate: 0 });
    assert.ok(logged('CalSceneDofLogic: ori image[100 100] and mask[50 50] get different size', ERROR));
  });

  await t.test('anything but ten arguments answers undefined', () => {
    const args = sceneArgs();
    assert.strictEqual(g.cal3DSceneDof(...args.slice(0, 9)), undefined);
    assert.ok(logged('calSceneDofNative: Argument check failed (argc=9, status=0)', ERROR));
    assert.strictEqual(g.cal3DSceneDof(...args, 1), undefined);
    assert.ok(logged('calSceneDofNative: Argument check failed (argc=11, status=0)', ERROR));
    assert.strictEqual(g.cal3DSceneDof(), undefined);
  });

  await t.test('each wrong required argument answers undefined with its own line', () => {
    const released = solidMap(100, 100, [1, 2, 3, 255]);
    released.release();
    const cases = [
      ['no picture', { picture: null }, 'calSceneDofNative: oriPixelMap is null'],
      ['a released picture', { picture: released }, 'calSceneDofNative: oriPixelMap is null'],
      ['an empty depth', { depth: new Float32Array(0) }, 'calSceneDofNative: get typeArray failed'],
      ['a plain array depth', { depth: new Array(10000).fill(0.5) }, 'calSceneDofNative: get typeArray failed'],
      ['a Float64Array depth', { depth: new Float64Array(10000) }, 'calSceneDofNative: get typeArray failed'],
      ['a depth shorter than the picture', { depth: new Float32Array(9999) }, 'calSceneDofNative: get typeArray failed'],
      ['a layer of one number', { layers: [[0, 1], [1]] }, 'calSceneDofNative: get depthRange failed'],
      ['a layer that is no array', { layers: [[0, 1], 2] }, 'calSceneDofNative: get depthRange failed'],
      ['salientType "1"', { salientType: '1' }, 'calSceneDofNative: get salientType failed'],
      ['imageTrans []', { imageTrans: [] }, 'calSceneDofNative: get imageTrans failed'],
      ['imageTrans of one number', { imageTrans: [1] }, 'calSceneDofNative: get imageTrans failed'],
      ['imageTrans null', { imageTrans: null }, 'calSceneDofNative: get imageTrans failed'],
      ['two thresholds', { thresholds: [0.3, 0.1] }, 'calSceneDofNative: get clockOcclusionThreshold failed'],
      ['four thresholds', { thresholds: [0.3, 0.1, 0.2, 0.4] }, 'calSceneDofNative: get clockOcclusionThreshold failed'],
      ['a threshold that is no number', { thresholds: [0.3, 'x', 0.2] },
        'calSceneDofNative: get clockOcclusionThreshold failed'],
      ['centerPercentage null', { centerPercentage: null }, 'calSceneDofNative: get centerPercentage failed'],
    ];
    for (const [name, override, line] of cases) {
      testkit.clearLogs();
      assert.strictEqual(g.cal3DSceneDof(...sceneArgs(override)), undefined, name);
      assert.ok(logged(line, ERROR), `${name}: ${line}`);
      assert.ok(!logged('calSceneDofNative: finish successfully'), name);
    }
  });

  await t.test('limits that are clamped: centre percentages, an empty layer list, odd masks', async () => {
    const ramp = new Float32Array(10000);
    for (let i = 0; i < ramp.length; i++) ramp[i] = i / 10000;
    // The screen covers columns and rows 0..98; the largest sample is row 98, column 98.
    const largest = Math.fround(9898 / 10000);
    for (const centerPercentage of [1, 1.5]) {
      const result = await g.cal3DSceneDof(...sceneArgs({ depth: ramp, centerPercentage }));
      assert.strictEqual(result.center, largest, String(centerPercentage));
    }
    assert.strictEqual((await g.cal3DSceneDof(...sceneArgs({ depth: ramp, centerPercentage: -1 }))).center, 0);
    const noLayers = await g.cal3DSceneDof(...sceneArgs({ layers: [], clockAreas: [[10, 10, 30, 30]] }));
    assert.deepStrictEqual(noLayers, { fgMask: null, depth: 0, center: 0.5, occlusionRate: 0 });

    for (const pixelFormat of [ALPHA_8, RGB_565]) {
      testkit.clearLogs();
      const mask = solidMap(100, 100, [255, 255, 255, 255], pixelFormat);
      const result = await g.cal3DSceneDof(...sceneArgs({ mask, clockAreas: [[0, 0, 99, 99]] }));
      assert.ok(logged('CalSceneDofLogic: Accessing mask pixels failed or data is null', ERROR));
      assert.ok(loggedStart('CalSceneDofLogic res.hasOcl:0,'));
      assert.strictEqual(result.center, 50);
    }
    // Regions of fewer than four numbers are dropped; layers may carry more than two.
    const loose = await g.cal3DSceneDof(...sceneArgs({ clockAreas: [[1, 2, 3], null, [5, 5, 'x', 9]],
      layers: [[0, 1, 7], [1, 2, 8]], keyAreas: 'none' }));
    assert.strictEqual(loose.occlusionRate, 0);
    assert.ok(logged('calSceneDofNative: get keyAreas failed', WARN));
  });

  await t.test('a subject in the clock area uses the request thresholds', async () => {
    const mask = makeMap(100, 100, (x, y) => [0, 0, 0, x >= 20 && x < 60 && y >= 20 && y < 60 ? 255 : 0]);
    const result = await g.cal3DSceneDof(...sceneArgs({ mask, clockAreas: [[0, 0, 40, 40]] }));
    assert.ok(loggedStart('CalSceneDofLogic res.hasOcl:1, clockThreshold:0.300000, dateThreshold:0.100000.'));
    assert.strictEqual(result.center, 0.5);
  });

  await t.test('a target beyond the last layer: layer n - 1 at depth 0 and an error line', async () => {
    const depth = new Float32Array(10000).fill(0.5);
    for (let y = 10; y <= 30; y++) for (let x = 10; x <= 30; x++) depth[y * 100 + x] = y < 20 ? 5 : 10;
    const result = await g.cal3DSceneDof(...sceneArgs({ depth, clockAreas: [[10, 10, 30, 30]] }));
    assert.strictEqual(result.depth, 0);
    assert.ok(logged('CalSceneDofLogic targetDepth:5.000 is larger than highest depth:2.000', ERROR));
  });

  await t.test('the occlusion rate is measured at the chosen depth', async () => {
    // Clock samples 0.1 (near), 0.5 and 0.9: the split falls between 0.5 and 0.9 in layer 2.
    const depth = new Float32Array(10000).fill(0.9);
    for (let y = 10; y <= 20; y++) for (let x = 10; x <= 30; x++) depth[y * 100 + x] = y < 12 ? 0.1 : 0.5;
    const layers = [[0, 0.3], [0.3, 0.45], [0.45, 1]];
    const result = await g.cal3DSceneDof(...sceneArgs({ depth, layers, clockAreas: [[10, 10, 30, 30]] }));
    assert.ok(Math.abs(result.depth - (0.1 + (127 / 255) * 0.8)) < 1e-6, String(result.depth));
    assert.ok(Math.abs(result.occlusionRate - 0.1) < 1e-6, String(result.occlusionRate));
  });

  await t.test('the picture, the mask and the depth stay alive while the worker decides', async () => {
    const side = 2000;
    const result = await collectWhilePending(() => {
      const mask = largeSolidMap(side, side, [0, 0, 0, 255]);
      return g.cal3DSceneDof(...sceneArgs({
        picture: largeSolidMap(side, side, [1, 2, 3, 255]),
        mask,
        depth: new Float32Array(side * side).fill(0.5),
        clockAreas: [[0, 0, 300, 300]],
      }));
    });
    assert.strictEqual(result.center, 0.5);
    assert.ok(loggedStart('CalSceneDofLogic res.hasOcl:1,'));
  });
});

// A 3 x 3 picture of (100, 100, 100, 255) whose centre's four neighbours have red 10, 20, 30, 41.
function crossPicture(pixelFormat = RGBA_8888) {
  const reds = { '1,0': 10, '0,1': 20, '2,1': 30, '1,2': 41 };
  return makeMap(3, 3, (x, y) => {
    const r = reds[`${x},${y}`] ?? 100;
    return pixelFormat === BGRA_8888 ? [100, 100, r, 255] : [r, 100, 100, 255];
  }, pixelFormat);
}
const CENTRE_MASK = Uint8Array.from([0, 0, 0, 0, 1, 0, 0, 0, 0]);

test('inpainting', async (t) => {
  await t.test('the masked centre takes its neighbours mean; a new opaque map of the same size', () => {
    const picture = crossPicture();
    const result = g.nativeInpaintWithMask(picture, CENTRE_MASK, 3, 3, 1.0, 0);
    assert.notStrictEqual(result, picture);
    assert.strictEqual(result.getImageInfo().pixelFormat, RGBA_8888);
    const out = pixelsOf(result);
    const source = pixelsOf(picture);
    assert.deepStrictEqual(out.size, { width: 3, height: 3 });
    assert.deepStrictEqual(out.at(1, 1), [25, 100, 100, 255]);
    for (let y = 0; y < 3; y++) {
      for (let x = 0; x < 3; x++) if (x !== 1 || y !== 1) assert.deepStrictEqual(out.at(x, y), source.at(x, y));
    }
  });

  await t.test('a BGRA picture keeps its colours', () => {
    const out = pixelsOf(g.nativeInpaintWithMask(crossPicture(BGRA_8888), CENTRE_MASK, 3, 3, 1.0, 0));
    assert.deepStrictEqual(out.at(1, 1), [25, 100, 100, 255]);
    assert.deepStrictEqual(out.at(1, 0), [10, 100, 100, 255]);
  });

  await t.test('a half-size mask covers 2 x 2 pixels per value', () => {
    const picture = makeMap(4, 4, (x, y) => [10 + 10 * (y * 4 + x), 0, 0, 255]);
    const out = pixelsOf(g.nativeInpaintWithMask(picture, Uint8Array.from([1, 0, 0, 0]), 2, 2, 1.0, 7));
    // Filled from the known pixels right of and below the masked 2 x 2 corner, ring by ring.
    assert.deepStrictEqual([out.at(1, 0)[0], out.at(0, 1)[0], out.at(1, 1)[0], out.at(0, 0)[0]], [30, 90, 85, 60]);
    assert.strictEqual(out.at(2, 0)[0], 30);
    assert.strictEqual(out.at(3, 3)[0], 160);
  });

  await t.test('ratio 0 returns the picture unchanged', () => {
    const picture = crossPicture();
    assert.deepStrictEqual(pixelsOf(g.nativeInpaintWithMask(picture, CENTRE_MASK, 3, 3, 0, 0)).at(1, 1),
      [100, 100, 100, 255]);
  });

  await t.test('bad arguments answer undefined with their line', () => {
    const picture = crossPicture();
    const cases = [
      ['ratio 1.5', [picture, CENTRE_MASK, 3, 3, 1.5, 0], '[ExtendNapi] Process failed err=1'],
      ['five arguments', [picture, CENTRE_MASK, 3, 3, 1.0], '[ExtendNapi] NativeInpaintWithMask need 6 args, got 5'],
      ['an Int8Array mask', [picture, new Int8Array(9), 3, 3, 1, 0], '[ExtendNapi] mask must be Uint8Array, status=0 type=0'],
      ['a plain array mask', [picture, [0, 0, 0, 0, 1, 0, 0, 0, 0], 3, 3, 1, 0],
        '[ExtendNapi] mask must be Uint8Array, status=0 type=-1'],
      ['mask width 0', [picture, CENTRE_MASK, 0, 3, 1, 0], '[ExtendNapi] mask size invalid w=0 h=3'],
      ['a short mask', [picture, CENTRE_MASK.subarray(1), 3, 3, 1, 0],
        '[ExtendNapi] mask len mismatch expected=9 got=8'],
      ['no picture', [{}, CENTRE_MASK, 3, 3, 1, 0], '[ExtendNapi] OH_PixelMap_InitNativePixelMap failed'],
      ['an RGB_565 picture', [solidMap(3, 3, [1, 2], RGB_565), CENTRE_MASK, 3, 3, 1, 0],
        '[ExtendNapi] unsupported pixel format=2 rowSize=6 width=3'],
      ['an ALPHA_8 picture', [solidMap(3, 3, [1], ALPHA_8), CENTRE_MASK, 3, 3, 1, 0],
        '[ExtendNapi] unsupported pixel format=6 rowSize=3 width=3'],
    ];
    for (const [name, args, line] of cases) {
      testkit.clearLogs();
      assert.strictEqual(g.nativeInpaintWithMask(...args), undefined, name);
      assert.ok(logged(line, ERROR), `${name}: ${line} in ${JSON.stringify(lines().map((l) => l.text))}`);
    }
  });
});

test('blending', async (t) => {
  await t.test('half a foreground over the background', () => {
    const bg = solidMap(1, 1, [200, 200, 200, 255]);
    const fg = solidMap(1, 1, [100, 100, 100, 128]);
    const result = g.nativeBlendImages(bg, fg, 1, 1, 1, 1, 0, 0);
    assert.deepStrictEqual(pixelsOf(result).at(0, 0), [199, 199, 199, 255]);
  });

  await t.test('offsets are arguments 6 (x) and 7 (y)', () => {
    const bg = solidMap(3, 4, [0, 0, 0, 255]);
    const fg = makeMap(3, 4, (x, y) => [10 * x, 10 * y, 5, 255]);
    const out = pixelsOf(g.nativeBlendImages(bg, fg, 3, 4, 3, 4, 1, 2));
    assert.deepStrictEqual(out.at(1, 2), [0, 0, 5, 255]);
    assert.deepStrictEqual(out.at(2, 3), [10, 10, 5, 255]);
    assert.deepStrictEqual(out.at(0, 3), [0, 0, 0, 255]);
    assert.deepStrictEqual(out.at(2, 1), [0, 0, 0, 255]);
  });

  await t.test('BGRA pictures keep their colours', () => {
    const bg = solidMap(2, 1, [10, 20, 30, 255], BGRA_8888);
    const fg = makeMap(2, 1, (x) => (x === 0 ? [0, 0, 0, 0] : [1, 2, 3, 255]), BGRA_8888);
    const out = pixelsOf(g.nativeBlendImages(bg, fg, 2, 1, 2, 1, 0, 0));
    assert.deepStrictEqual(out.at(0, 0), [30, 20, 10, 255]);
    assert.deepStrictEqual(out.at(1, 0), [3, 2, 1, 255]);
  });

  await t.test('bad arguments answer undefined with their line', () => {
    const bg = solidMap(3, 3, [1, 2, 3, 255]);
    const fg = solidMap(3, 3, [4, 5, 6, 128]);
    const small = solidMap(2, 2, [4, 5, 6, 128]);
    const cases = [
      ['seven arguments', [bg, fg, 3, 3, 3, 3, 0], '[ExtendNapi] NativeBlendImages need 8 args, got 7'],
      ['a zero size', [bg, fg, 3, 0, 3, 3, 0, 0], '[ExtendNapi] Blend invalid size bg=3x0 fg=3x3'],
      ['too large', [bg, fg, 32768, 16384, 3, 3, 0, 0], '[ExtendNapi] Blend image too large bg=2147483648 fg=36'],
      ['a smaller foreground', [bg, small, 3, 3, 2, 2, 0, 0],
        '[ExtendNapi] Blend fg size differs from bg fg=2x2 bg=3x3'],
      ['a background of another size', [bg, small, 2, 2, 2, 2, 0, 0],
        '[ExtendNapi] Blend bg size mismatch expected=2x2 actual=3x3'],
      ['a foreground of another size', [small, bg, 2, 2, 2, 2, 0, 0],
        '[ExtendNapi] Blend fg size mismatch expected=2x2 actual=3x3'],
      ['no background', [null, fg, 3, 3, 3, 3, 0, 0], '[ExtendNapi] Blend OH_PixelMap_InitNativePixelMap failed'],
      ['an RGB_565 foreground', [bg, solidMap(3, 3, [1, 2], RGB_565), 3, 3, 3, 3, 0, 0],
        '[ExtendNapi] Blend unsupported pixel format=2 rowSize=6 width=3'],
    ];
    for (const [name, args, line] of cases) {
      testkit.clearLogs();
      assert.strictEqual(g.nativeBlendImages(...args), undefined, name);
      assert.ok(logged(line, ERROR), `${name}: ${line} in ${JSON.stringify(lines().map((l) => l.text))}`);
    }
  });
});

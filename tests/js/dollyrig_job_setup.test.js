'use strict';
// Setting up a camera-motion job as the application does: cameraMoverInit builds the networks and
// renderers once, cameraMoverLoad prepares the photo and makes the camera mover with the render sizes of
// every layout, cameraMoverUnInit releases all but the RGB inpainter. Each case runs in a fresh node
// (the job lives in module globals and the render scale is fixed by the first device), on a copy of
// device/ as DEVICE_ROOT.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const native = require('../../js/native');

const repoDevice = path.join(native.repoRoot, 'device');
const DEPTH_MODEL = 'system/resource/media/photos/story/edit/depth_detector_model.ms';
const INPAINT_MODEL = 'system/resource/media/effect/EffectResources/AIRemove/RemoveModel3';
const CACHE = '/data/storage/el2/base/cache';

// Runs `body`, the text of a function of (d, testkit, h) where h holds the helpers below, in a fresh
// node on a scratch device root; returns what it returns with the logs and the model calls.
function inJob(t, body) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'dollyrig-job-'));
  t.after(() => fs.rmSync(root, { recursive: true, force: true }));
  fs.cpSync(repoDevice, root, {
    recursive: true,
    verbatimSymlinks: true,
    filter: (from) => !/(depthPredictorCache|rgbInpaintCache)$/.test(from),
  });
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dollyrig-job-dir-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const script = `
    const fs = require('node:fs');
    const path = require('node:path');
    const native = require(${JSON.stringify(require.resolve('../../js/native'))});
    const testkit = native.load('testkit');
    const image = native.load('image');
    const d = native.load('dollyrig');
    const root = ${JSON.stringify(root)};
    const h = {
      root, dir: ${JSON.stringify(dir)},
      // 320 x 240 RGBA (or another format) of (200, 100, 50) with a centred 100 x 100 square of (20, 220, 120).
      photo(format = 3, width = 320, height = 240) {
        const bytes = new Uint8Array(width * height * 4);
        for (let r = 0; r < height; ++r) for (let c = 0; c < width; ++c) {
          const inSquare = Math.abs(r + 0.5 - height / 2) < 50 && Math.abs(c + 0.5 - width / 2) < 50;
          bytes.set(inSquare ? [20, 220, 120, 255] : [200, 100, 50, 255], (r * width + c) * 4);
        }
        return image.createPixelMap(bytes.buffer, { size: { width, height }, pixelFormat: format });
      },
      layoutA: { baseX: 0, baseY: 0, baseWidth: 320, baseHeight: 240, windowWidth: 96, windowHeight: 160, dollyX: 160, dollyY: 120 },
      move(from, to) { fs.renameSync(path.join(root, from), path.join(root, to)); },
      builds() {
        return testkit.calls().filter((c) => c.fn === 'OH_AI_ModelBuildFromFile').map((c) => path.basename(c.args));
      },
      predictions() { return testkit.calls().filter((c) => c.fn === 'OH_AI_ModelPredict').length; },
    };
    testkit.recordCalls(true);
    const result = (${body})(d, testkit, h);
    const logs = testkit.logs().map((l) => ({ tag: l.tag, level: l.level, text: l.text }));
    process.stdout.write(JSON.stringify({ result, logs }));`;
  const env = { ...process.env, DEVICE_ROOT: root };
  return JSON.parse(execFileSync(process.execPath, ['-e', script], { encoding: 'utf8', env, maxBuffer: 64 << 20 }));
}

const recorder = (logs) => logs.filter((l) => l.tag === 'Recorder').map((l) => l.text);
const has = (logs, pattern) => recorder(logs).some((t) => (typeof pattern === 'string' ? t === pattern : pattern.test(t)));

test('a tablet job: networks built once, the photo grown by its margin, the window of the base layout', (t) => {
  const { result, logs } = inJob(t, `(d, testkit, h) => {
    const out = { device: d.cameraMoverSetDeviceInfo(1, false, 2, false), init: d.cameraMoverInit({}, '${CACHE}') };
    out.rects = d.cameraMoverLoadRects([{ x: 100, y: 80, width: 120, height: 90, label: 1 }]);
    out.load = d.cameraMoverLoad(undefined, h.photo(), h.dir, h.layoutA, 3);
    out.builds = h.builds();
    out.predictions = h.predictions();
    const id = testkit.createSurface();
    out.window = d.cameraMoverWindow(id);
    const surface = testkit.surface(id);
    out.surface = { width: surface.width, height: surface.height, flushes: surface.flushes };
    return out;
  }`);
  assert.deepStrictEqual([result.device, result.init, result.rects, result.load, result.window], [0, 0, 0, 0, 0]);
  assert.deepStrictEqual(result.builds.sort(), ['RemoveModel3', 'depth_detector_model.ms']);
  assert.ok(result.predictions >= 1);
  assert.deepStrictEqual(result.surface, { width: 112, height: 176, flushes: 0 });
  assert.ok(has(logs, 'init begin'));
  assert.ok(has(logs, /^\[E\] CameraMoverInit : \d+   Recorder CameraMoverInit cost:\d+ ms\.\.\.$/));
  assert.ok(has(logs, 'width = 320, height = 240, rowStride = 1280'));
  assert.ok(has(logs, '====realWindowWidth = 112, realWindowHeight = 176'));
  assert.ok(has(logs, /^Recorder CameraMover_LoadImg cost: \d+ ms\.\.\.$/));
  assert.ok(has(logs, /^\[E\] RenderFirstFrame : \d+   start to render first frame$/));
  assert.ok(!has(logs, /resize rectW/));  // a small photo is never reduced
});

test('a phone job: both layouts get their render sizes and move types, the window follows the turn', (t) => {
  const { result, logs } = inJob(t, `(d, testkit, h) => {
    const out = { device: d.cameraMoverSetDeviceInfo(0, false, 2, false), init: d.cameraMoverInit({}, '${CACHE}') };
    const layout = { ...h.layoutA, windowWidth: 96, windowHeight: 200,
      portraitComp: { rectX: 0, rectY: 0, rectW: 200, rectH: 240, windowWidth: 96, windowHeight: 200, dollyX: 100, dollyY: 120, dollyrigType: 0 },
      landComp: { rectX: 0, rectY: 40, rectW: 320, rectH: 160, windowWidth: 200, windowHeight: 96, dollyX: 160, dollyY: 120, dollyrigType: 0 } };
    out.load = d.cameraMoverLoad(undefined, h.photo(), h.dir, layout, 0x23);
    const id = testkit.createSurface();
    out.window = d.cameraMoverWindow(id);
    out.upright = [testkit.surface(id).width, testkit.surface(id).height];
    d.cameraMoverSetDeviceInfo(0, false, 2, true);
    out.turned = [testkit.surface(id).width, testkit.surface(id).height];
    return out;
  }`);
  assert.deepStrictEqual([result.device, result.init, result.load, result.window], [0, 0, 0, 0]);
  assert.deepStrictEqual(result.upright, [100, 188]);
  assert.deepStrictEqual(result.turned, [188, 100]);
  assert.ok(has(logs, '====realWindowWidth = 100, realWindowHeight = 188'));
  assert.ok(has(logs, '=pad=realWindowWidth = 100, realWindowHeight = 188,landw = 188, landh = 100'));
  assert.ok(logs.some((l) => l.level === 3 && l.text === 'land type: 2; unfold type: 3.'));
});

test('uninit releases the job but keeps the RGB inpainter for the next init', (t) => {
  const { result, logs } = inJob(t, `(d, testkit, h) => {
    d.cameraMoverSetDeviceInfo(1, false, 2, false);
    const out = { init: d.cameraMoverInit({}, '${CACHE}') };
    out.load = d.cameraMoverLoad(undefined, h.photo(), h.dir, h.layoutA, 3);
    const id = testkit.createSurface();
    d.cameraMoverWindow(id);
    testkit.clearCalls();
    out.uninit = d.cameraMoverUnInit();
    out.windowDestroyed = testkit.calls().some((c) => c.fn === 'OH_NativeWindow_DestroyNativeWindow');
    out.destroyed = testkit.surface(id).width;  // the surface stays readable
    out.loadAfter = d.cameraMoverLoad(undefined, h.photo(), h.dir, h.layoutA, 3);
    out.again = d.cameraMoverInit({}, '${CACHE}');
    out.rebuilt = h.builds();
    out.loadAgain = d.cameraMoverLoad(undefined, h.photo(), h.dir, h.layoutA, 3);
    out.windowLess = d.cameraMoverSetDeviceInfo(1, false, 3, false);
    return out;
  }`);
  assert.deepStrictEqual(result, {
    init: 0, load: 0, uninit: 0, windowDestroyed: true, destroyed: 112, loadAfter: -1, again: 0, rebuilt: ['depth_detector_model.ms'], loadAgain: 0, windowLess: 0,
  });
  assert.ok(has(logs, 'release camera mover source begin'));
  assert.ok(logs.some((l) => l.text === 'Destroy DepthPredictor'));
});

test('status of init and load: uninit and load first, a missing depth model, a repeated init', (t) => {
  const { result, logs } = inJob(t, `(d, testkit, h) => {
    const out = {};
    out.uninitFirst = d.cameraMoverUnInit();
    testkit.clearLogs();
    out.loadFirst = d.cameraMoverLoad(undefined, h.photo(), h.dir, h.layoutA, 3);
    out.loadFirstLogs = testkit.logs().length;

    // The depth model removed: -1 after its failed build, no inpainting build; restored: 0.
    h.move('${DEPTH_MODEL}', 'depth.away');
    out.noDepth = d.cameraMoverInit({}, '${CACHE}');
    out.noDepthBuilds = h.builds();
    h.move('depth.away', '${DEPTH_MODEL}');
    testkit.clearCalls();
    out.restored = d.cameraMoverInit({}, '${CACHE}');
    out.restoredBuilds = h.builds().sort();
    testkit.clearCalls();
    out.twice = d.cameraMoverInit({}, '${CACHE}');
    out.twiceBuilds = h.builds();
    return out;
  }`);
  assert.deepStrictEqual(result, {
    uninitFirst: 0, loadFirst: -1, loadFirstLogs: 0, noDepth: -1, noDepthBuilds: ['depth_detector_model.ms'], restored: 0,
    restoredBuilds: ['RemoveModel3', 'depth_detector_model.ms'], twice: 0, twiceBuilds: [],
  });
});

test('a missing inpainting model keeps the depth predictor, and the next init builds only the inpainter', (t) => {
  const { result } = inJob(t, `(d, testkit, h) => {
    h.move('${INPAINT_MODEL}', 'inpaint.away');
    const out = { first: d.cameraMoverInit({}, '${CACHE}'), firstBuilds: h.builds().sort() };
    out.load = d.cameraMoverLoad(undefined, h.photo(), h.dir, h.layoutA, 3);
    h.move('inpaint.away', '${INPAINT_MODEL}');
    testkit.clearCalls();
    out.second = d.cameraMoverInit({}, '${CACHE}');
    out.secondBuilds = h.builds();
    return out;
  }`);
  assert.deepStrictEqual(result, {
    first: -1, firstBuilds: ['RemoveModel3', 'depth_detector_model.ms'], load: -1, second: 0, secondBuilds: ['RemoveModel3'],
  });
});

test('photos and layouts that cannot be prepared are refused with their lines', (t) => {
  const { result, logs } = inJob(t, `(d, testkit, h) => {
    d.cameraMoverSetDeviceInfo(1, false, 2, false);
    d.cameraMoverInit({}, '${CACHE}');
    return {
      bgra: d.cameraMoverLoad(undefined, h.photo(4), h.dir, h.layoutA, 3),
      notAMap: d.cameraMoverLoad(undefined, {}, h.dir, h.layoutA, 3),
      zeroBase: d.cameraMoverLoad(undefined, h.photo(), h.dir, { ...h.layoutA, baseWidth: 0 }, 3),
      zeroWindow: d.cameraMoverLoad(undefined, h.photo(), h.dir, { ...h.layoutA, windowHeight: 0 }, 3),
      outside: d.cameraMoverLoad(undefined, h.photo(), h.dir, { ...h.layoutA, baseX: 900, baseWidth: 50, baseHeight: 50 }, 3),
    };
  }`);
  assert.deepStrictEqual(result, { bgra: -1, notAMap: -1, zeroBase: -1, zeroWindow: -1, outside: -1 });
  assert.ok(has(logs, /^\[E\] PixelMapToMat : (\d+)   \[Dollyrig::PixelMapToMat::\1\] Pixelmap is not RGBA_8888$/));
  assert.ok(has(logs, /^\[E\] PixelMapToMat : (\d+)   \[Dollyrig::PixelMapToMat::\1\] QuillonPixelmap_getInfo failed$/));
  assert.ok(has(logs, /^\[E\] LoadEachImage : \d+   pixelmap to mat error!$/));
  assert.ok(has(logs, /^\[E\] CameraMover_LoadImg : \d+   ERROR:loadeach image ret-1$/));
  assert.ok(has(logs, /^\[E\] LoadEachImage : \d+   baseWidth is 0: layout sizes must be above 0$/));
  assert.ok(has(logs, /^\[E\] LoadEachImage : \d+   windowHeight is 0: layout sizes must be above 0$/));
  assert.ok(has(logs, /^\[E\] LoadEachImage : \d+   get input image fail!$/));
});

test('a phone declared after init has no second-layout renderers: load refuses until init runs again', (t) => {
  const { result, logs } = inJob(t, `(d, testkit, h) => {
    const out = { init: d.cameraMoverInit({}, '${CACHE}') };
    d.cameraMoverSetDeviceInfo(0, false, 2, false);
    const layout = { ...h.layoutA,
      portraitComp: { rectX: 0, rectY: 0, rectW: 200, rectH: 240, windowWidth: 96, windowHeight: 200, dollyX: 100, dollyY: 120, dollyrigType: 0 },
      landComp: { rectX: 0, rectY: 40, rectW: 320, rectH: 160, windowWidth: 200, windowHeight: 96, dollyX: 160, dollyY: 120, dollyrigType: 0 } };
    out.load = d.cameraMoverLoad(undefined, h.photo(), h.dir, layout, 0x23);
    out.again = d.cameraMoverInit({}, '${CACHE}');
    out.loadAgain = d.cameraMoverLoad(undefined, h.photo(), h.dir, layout, 0x23);
    return out;
  }`);
  assert.deepStrictEqual(result, { init: 0, load: -1, again: 0, loadAgain: 0 });
  assert.ok(has(logs, /^\[E\] CameraMover_LoadImg : \d+   no renderers of the second layout for device type 0: call cameraMoverInit after cameraMoverSetDeviceInfo$/));
});

test('a photo whose grown canvas is the photo itself loads without an inpainting run', (t) => {
  // Base 1570 x 1570 at (215, 215) on 2000 x 2000: margin 215, canvas 2000 x 2000; 4,000,000 pixels are never reduced.
  const { result, logs } = inJob(t, `(d, testkit, h) => {
    d.cameraMoverSetDeviceInfo(1, false, 2, false);
    d.cameraMoverInit({}, '${CACHE}');
    testkit.clearCalls();
    const layout = { baseX: 215, baseY: 215, baseWidth: 1570, baseHeight: 1570, windowWidth: 96, windowHeight: 160, dollyX: 1000, dollyY: 1000 };
    const load = d.cameraMoverLoad(undefined, h.photo(3, 2000, 2000), h.dir, layout, 3);
    return { load, predictions: h.predictions() };
  }`);
  assert.deepStrictEqual(result, { load: 0, predictions: 0 });
  assert.ok(has(logs, 'width = 2000, height = 2000, rowStride = 8000'));
  assert.ok(!has(logs, /resize rectW/));
});

'use strict';
// dollyrig's 3D core through the test-only probe addon: area resizing, the OpenCV binding, colour
// conversion, the depth network and the RGB inpainter on the inference stand-in.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const native = require('../../js/native');
const testkit = native.load('testkit');

const probe = { exports: {} };
process.dlopen(probe, path.join(native.libDir(), '..', 'test', 'dollyrig_core_probe.node'), os.constants.dlopen.RTLD_NOW);
const p = probe.exports;

const repoDevice = path.join(native.repoRoot, 'device');
const INPAINT_MODEL = 'system/resource/media/effect/EffectResources/AIRemove/RemoveModel3';

test.beforeEach(() => {
  testkit.reset();
  p.unloadOpencv();
  process.env.DEVICE_ROOT = repoDevice;
});
test.after(() => {
  p.unloadOpencv();
  process.env.DEVICE_ROOT = repoDevice;
});

function logged(tag, pattern) {
  return testkit.logs().some((l) => l.tag === tag && (typeof pattern === 'string' ? l.text === pattern : pattern.test(l.text)));
}

// A copy of device/ as DEVICE_ROOT, changed by `edit(root)`; removed after the test.
function scratchRoot(t, edit = () => {}) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'dollyrig-core-'));
  fs.cpSync(repoDevice, root, {
    recursive: true,
    filter: (from) => !/(depthPredictorCache|rgbInpaintCache)$/.test(from),
  });
  // OpenCV under its own names again (hard links), so the loader sees the library it already holds.
  const opencv = path.join(repoDevice, 'system', 'lib64', 'chipset-sdk');
  if (fs.existsSync(opencv)) {
    for (const name of fs.readdirSync(opencv)) {
      const placed = path.join(root, 'system', 'lib64', 'chipset-sdk', name);
      fs.rmSync(placed, { force: true });
      try {
        fs.linkSync(path.join(opencv, name), placed);
      } catch {
        fs.copyFileSync(path.join(opencv, name), placed); // another file system: a copy, as configure makes
      }
    }
  }
  edit(root);
  process.env.DEVICE_ROOT = root;
  t.after(() => fs.rmSync(root, { recursive: true, force: true }));
  return root;
}
const withoutOpencv = (root) => fs.rmSync(path.join(root, 'system', 'lib64'), { recursive: true, force: true });

const ramp4 = Uint8Array.from({ length: 16 }, (_, i) => 10 * i);
const ramp3 = Uint8Array.from([0, 60, 120, 30, 90, 150, 60, 120, 180]);
const firstRow = (data, cols) => Array.from(data.slice(0, cols));
const lastColumn = (data, rows, cols) => Array.from({ length: rows }, (_, r) => data[r * cols + cols - 1]);

test('integral shrink copies source pixels; OpenCV averages areas', () => {
  assert.deepStrictEqual(Array.from(p.resizeArea(ramp4, 4, 4, 1, 2, 2).data), [0, 20, 80, 100]);
  assert.strictEqual(p.loadOpencv(), 1);
  assert.strictEqual(p.opencvFlag(), 1);
  assert.ok(logged('Recorder', '#dlsysm Load OpencvLib Success...'));
  const viaOpencv = p.resizeHW(ramp4, 4, 4, 2, 2);
  assert.strictEqual(viaOpencv.ok, true);
  assert.deepStrictEqual(Array.from(viaOpencv.data), [25, 45, 105, 125]);
});

test('without OpenCV under the root the view resizers fall back to the area resize', (t) => {
  scratchRoot(t, withoutOpencv);
  assert.strictEqual(p.loadOpencv(), 0);
  assert.ok(logged('Recorder', /^dlopen chipset-pub-sdk failure -?\d+\.\.\.$/));
  const out = p.resizeHW(ramp4, 4, 4, 2, 2);
  assert.strictEqual(out.ok, true);
  assert.deepStrictEqual(Array.from(out.data), [0, 20, 80, 100]);
  assert.ok(testkit.logs().some((l) => l.text === 'CvLibResize failed, use Mat area resize' && l.level === 5));
});

test('the 3 x 3 ramp shrunk and enlarged by the area resize', () => {
  assert.deepStrictEqual(Array.from(p.resizeArea(ramp3, 3, 3, 1, 2, 2).data), [30, 110, 70, 150]);
  assert.deepStrictEqual(Array.from(p.resizeHW(ramp3, 3, 3, 2, 2).data), [30, 110, 70, 150]);
  for (const out of [p.resizeArea(ramp3, 3, 3, 1, 5, 5).data, p.resizeHW(ramp3, 3, 3, 5, 5).data]) {
    assert.deepStrictEqual(firstRow(out, 5), [0, 20, 60, 99, 120]);
    assert.deepStrictEqual(lastColumn(out, 5, 5), [120, 130, 150, 169, 180]);
  }
});

test('with OpenCV loaded, enlarging is bilinear', () => {
  assert.strictEqual(p.loadOpencv(), 1);
  const out = p.resizeHW(ramp3, 3, 3, 5, 5).data;
  assert.deepStrictEqual(firstRow(out, 5), [0, 24, 60, 96, 120]);
  assert.deepStrictEqual(lastColumn(out, 5, 5), [120, 132, 150, 168, 180]);
});

test('float three-channel views and their checks', () => {
  const src = Float32Array.from({ length: 4 * 4 * 3 }, (_, i) => i / 48);
  const out = p.resizeHWC3(src, 4, 4, 2, 2);
  assert.strictEqual(out.ok, true);
  assert.deepStrictEqual(Array.from(out.data.slice(0, 3)), Array.from(src.slice(0, 3)));  // integral scale
  assert.strictEqual(p.resizeHWC3(src, 4, 4, 0, 2).ok, false);
  assert.deepStrictEqual(Array.from(p.resizeHWC3(src, 4, 4, 4, 4).data), Array.from(src));
  assert.strictEqual(p.resizeArea(src, 4, 4, 3, 2, 2).code, 0);
  assert.throws(() => p.resizeHWC3(src, 5, 4, 2, 2), TypeError);
});

test('cvtColor codes 5, 83, 41 and an unknown code', () => {
  const convert = (code, pixel, dstChannels, initial = 0) => {
    const dst = new Uint8Array(dstChannels).fill(initial);
    p.cvtColor(Uint8Array.from(pixel), 1, 1, pixel.length, dst, dstChannels, code, 0);
    return Array.from(dst);
  };
  assert.deepStrictEqual(convert(5, [10, 20, 30, 40], 4), [30, 20, 10, 40]);
  assert.deepStrictEqual(convert(83, [255, 255, 255], 3), [255, 128, 128]);
  assert.deepStrictEqual(convert(83, [255, 0, 0], 3), [76, 91, 255]);
  assert.deepStrictEqual(convert(41, [255, 0, 0], 3), [0, 255, 255]);
  assert.strictEqual(convert(41, [0, 255, 0], 3)[0], 60);
  assert.strictEqual(convert(41, [0, 0, 255], 3)[0], 120);
  assert.deepStrictEqual(convert(7, [1, 2, 3], 3, 77), [77, 77, 77]);
});

function photo(rows, cols, value) {
  return new Uint8Array(rows * cols * 3).fill(value);
}

test('depth: set-up order, keep-ratio prediction and the destroyed predictor', (t) => {
  const root = scratchRoot(t);
  testkit.recordCalls(true);
  assert.strictEqual(p.depthInit(), 0);
  const cache = path.join(root, 'data/storage/el2/base/depthPredictorCache');
  assert.ok(fs.statSync(cache).isDirectory());
  const steps = testkit.calls()
    .filter((c) => ['OH_AI_DeviceInfoSetDeviceId', 'OH_AI_ContextAddDeviceInfo', 'OH_AI_DeviceInfoAddExtension'].includes(c.fn))
    .map((c) => `${c.fn} ${c.args}`);
  assert.deepStrictEqual(steps, [
    'OH_AI_DeviceInfoSetDeviceId 1',
    'OH_AI_ContextAddDeviceInfo ',
    `OH_AI_DeviceInfoAddExtension CachePath=${cache}`,
    'OH_AI_DeviceInfoAddExtension CacheVersion=1.0',
    'OH_AI_DeviceInfoAddExtension ModelName=depth_detector_model',
  ]);

  const tall = p.depthProcess(photo(2048, 1024, 51), 2048, 1024, 3);
  assert.strictEqual(tall.code, 0);
  assert.deepStrictEqual([tall.rows, tall.cols], [1024, 512]);
  assert.strictEqual(tall.data.length, 1024 * 512);
  assert.ok(tall.data.every((v) => v === Math.fround(0.2)), 'every value the luminance 51 / 255');
  const square = p.depthProcess(photo(1000, 1000, 51), 1000, 1000, 3);
  assert.deepStrictEqual([square.code, square.rows, square.cols], [0, 1024, 1024]);

  p.depthDestroy();
  testkit.clearLogs();
  assert.strictEqual(p.depthProcess(photo(8, 8, 1), 8, 8, 3).code, -1);
  assert.ok(logged('Dollyrig', /^\[E\] Process : \d+ {3}Depth Predictor not Initialize$/));
});

test('the inference device list of the test kit', (t) => {
  scratchRoot(t);
  assert.throws(() => testkit.setInferenceDevices('NPU_x'), TypeError);
  assert.throws(() => testkit.setInferenceDevices([{ name: 'NPU_x' }]), TypeError);
  assert.throws(() => testkit.setInferenceDevices([{ name: 'NPU_x', id: -1 }]), TypeError);
  testkit.setInferenceDevices([{ name: 'NPU', id: 3 }, { name: 'NPU_z', id: 5 }]);
  testkit.recordCalls(true);
  assert.strictEqual(p.depthInit(), 0);
  assert.ok(logged('Dollyrig', 'name length too short, name:NPU, num:0.\n'));
  assert.deepStrictEqual(testkit.calls().filter((c) => c.fn === 'OH_AI_DeviceInfoSetDeviceId').map((c) => c.args), ['5']);
  testkit.reset();
  testkit.recordCalls(true);
  assert.strictEqual(p.depthInit(), 0, 'reset brings back the default device');
  assert.deepStrictEqual(testkit.calls().filter((c) => c.fn === 'OH_AI_DeviceInfoSetDeviceId').map((c) => c.args), ['1']);
});

test('inpainter set-up codes', (t) => {
  const cases = [
    // [name, prepare, code]
    ['shipped model', () => {}, 0],
    ['empty device list', () => testkit.setInferenceDevices([]), 1],
    ['no NPU_ device', () => testkit.setInferenceDevices([{ name: 'GPU_x', id: 2 }]), 1],
    ['device information', () => testkit.injectFault('OH_AI_DeviceInfoCreate', {}), 8],
    ['device list', () => testkit.injectFault('OH_AI_GetAllNNRTDeviceDescs', {}), 9],
    ['cache version', () => testkit.injectFault('OH_AI_DeviceInfoAddExtension:CacheVersion', {}), 11],
    ['model removed', (root) => fs.rmSync(path.join(root, INPAINT_MODEL)), 1],
    ['three inputs', (root) => fs.writeFileSync(path.join(root, INPAINT_MODEL),
      'model 1\ninput a float32 544 544 4\ninput b float32 544 544\ninput c float32 1\n' +
      'output o float32 544 544 3\nop fill 0\n'), 4],
  ];
  for (const [name, prepare, code] of cases) {
    testkit.reset();
    const root = scratchRoot(t);
    prepare(root);
    assert.strictEqual(p.inpainterInit(), code, name);
  }
  testkit.reset();
  scratchRoot(t);
  assert.strictEqual(p.inpainterInit(), 0);
  assert.strictEqual(p.inpainterInit(false), 6, 'again on the same inpainter');
});

// 300 x 700 picture, masked over columns 400-649: both 544-wide tiles of the grid.
function scene() {
  const height = 300, width = 700;
  const picture = Float32Array.from({ length: height * width * 3 }, (_, i) => (i % 251) / 250);
  const mask = new Uint8Array(height * width);
  for (let r = 0; r < height; r++) mask.fill(255, r * width + 400, r * width + 650);
  return { height, width, picture, mask };
}

function predictions() {
  return testkit.calls().filter((c) => c.fn === 'OH_AI_ModelPredict').length;
}

// Unmasked values unchanged, all in [0, 1], masked values at least `margin` columns inside the mask
// within `tolerance` of 0.5.
function checkBlend(s, data, margin, tolerance) {
  let changed = 0, outside = 0, notGrey = 0;
  for (let r = 0; r < s.height; r++) {
    for (let c = 0; c < s.width; c++) {
      for (let k = 0; k < 3; k++) {
        const i = (r * s.width + c) * 3 + k;
        if (data[i] < 0 || data[i] > 1) outside++;
        if (!s.mask[r * s.width + c]) {
          if (data[i] !== s.picture[i]) changed++;
        } else if (c >= 400 + margin && c < 650 - margin && Math.abs(data[i] - 0.5) > tolerance) {
          notGrey++;
        }
      }
    }
  }
  assert.deepStrictEqual({ changed, outside, notGrey }, { changed: 0, outside: 0, notGrey: 0 });
}

test('inpainting: whole picture, tile budget and terminate', (t) => {
  scratchRoot(t);
  assert.strictEqual(p.inpainterInit(), 0);
  const s = scene();
  const run = (mode, budget, terminate = false) => {
    testkit.clearCalls();
    testkit.recordCalls(true);
    const result = p.inpaint(s.picture, s.mask, s.height, s.width, mode, budget, terminate);
    return { ...result, predictions: predictions() };
  };

  const whole = run('whole', 0);
  assert.deepStrictEqual([whole.code, whole.predictions], [0, 1]);
  checkBlend(s, whole.data, 3, 1e-6);

  const one = run('fine', 1);
  assert.deepStrictEqual([one.code, one.predictions, one.budget], [0, 1, 1]);
  checkBlend(s, one.data, 3, 1e-6);

  const tiles = run('fine', 9);
  assert.deepStrictEqual([tiles.code, tiles.predictions, tiles.budget], [0, 2, 7]);
  checkBlend(s, tiles.data, 0, 0);

  const stopped = run('fine', 9, true);
  assert.deepStrictEqual([stopped.code, stopped.predictions], [12, 0]);
});

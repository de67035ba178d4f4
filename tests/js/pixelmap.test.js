'use strict';
const test = require('node:test');
const assert = require('node:assert');
const v8 = require('node:v8');
const vm = require('node:vm');

const native = require('../../js/native');
const image = native.load('image');
const testkit = native.load('testkit');

v8.setFlagsFromString('--expose-gc');
const gc = vm.runInNewContext('gc');

test.beforeEach(() => testkit.reset());

// Bytes whose neighbours all differ, so a swapped or shifted byte shows.
function pattern(length, seed = 1) {
  const bytes = new Uint8Array(length);
  for (let i = 0; i < length; i++) bytes[i] = (seed + i * 13) & 0xff;
  return bytes;
}

function tightRows(stored, rowBytes, rows, stride) {
  const tight = new Uint8Array(rowBytes * rows);
  for (let y = 0; y < rows; y++) tight.set(stored.subarray(y * stride, y * stride + rowBytes), y * rowBytes);
  return tight;
}

const F = image.PixelMapFormat;
const shapes = [
  // [format, width, height, rowStride, bytes per pixel or 0 for YUV]
  [F.RGBA_8888, 1, 1, undefined, 4],
  [F.RGBA_8888, 7, 3, undefined, 4],
  [F.RGBA_8888, 5, 2, 24, 4],
  [F.BGRA_8888, 3, 3, undefined, 4],
  [F.RGB_565, 3, 2, 8, 2],
  [F.RGB_888, 5, 3, 16, 3],
  [F.ALPHA_8, 9, 1, undefined, 1],
  [F.NV21, 4, 2, undefined, 0],
  [F.NV12, 6, 4, undefined, 0],
];

test('createPixelMap stores the bytes as given and reads them back in tight rows', () => {
  for (const [format, width, height, rowStride, bpp] of shapes) {
    const name = `format ${format} ${width}x${height} stride ${rowStride}`;
    const tight = bpp ? width * bpp : width;
    const stride = rowStride ?? tight;
    const rows = bpp ? height : height * 3 / 2;
    const stored = pattern(stride * rows, format);
    const options = { size: { width, height }, pixelFormat: format, alphaType: image.AlphaType.PREMUL };
    if (rowStride !== undefined) options.rowStride = rowStride;
    const pm = image.createPixelMap(stored.buffer, options);

    assert.deepStrictEqual(pm.getImageInfo(),
      { size: { width, height }, pixelFormat: format, alphaType: 2, stride }, name);
    const out = new ArrayBuffer(tight * rows);
    assert.strictEqual(pm.readPixelsToBuffer(out), undefined);
    assert.deepStrictEqual(new Uint8Array(out), tightRows(stored, tight, rows, stride), name);
    assert.deepStrictEqual(new Uint8Array(testkit.inspectPixelMap(pm).pixels), stored, name);
    pm.release();
  }
});

test('RGBA bytes round-trip unchanged and the default format is RGBA_8888', () => {
  const rgba = pattern(4 * 5 * 3);
  const pm = image.createPixelMap(Buffer.from(rgba), { size: { width: 5, height: 3 } });
  assert.strictEqual(pm.getImageInfo().pixelFormat, F.RGBA_8888);
  assert.strictEqual(pm.getImageInfo().alphaType, image.AlphaType.UNKNOWN);
  const out = new Uint8Array(rgba.length);
  pm.readPixelsToBuffer(out);
  assert.deepStrictEqual(out, rgba);
  // A view with an offset is filled from its own first byte.
  const backing = new Uint8Array(rgba.length + 8).fill(0xee);
  pm.readPixelsToBuffer(new Uint8Array(backing.buffer, 4, rgba.length));
  assert.deepStrictEqual(backing.subarray(4, 4 + rgba.length), rgba);
  assert.deepStrictEqual([...backing.subarray(0, 4), ...backing.subarray(4 + rgba.length)], Array(8).fill(0xee));
});

test('both native interfaces report the same shape', () => {
  for (const [format, width, height, rowStride] of shapes) {
    const options = { size: { width, height }, pixelFormat: format, alphaType: image.AlphaType.OPAQUE };
    if (rowStride !== undefined) options.rowStride = rowStride;
    const pm = image.createPixelMap(new ArrayBuffer(1 << 10), options);
    const info = pm.getImageInfo();
    const seen = testkit.inspectPixelMap(pm);
    assert.deepStrictEqual(seen.old, { width, height, rowSize: info.stride, pixelFormat: format });
    assert.deepStrictEqual(seen.native, { width, height, rowStride: info.stride, pixelFormat: format, alphaType: 1 });
    assert.strictEqual(seen.locks, 0);
  }
});

// Collects garbage and lets Node run the native finalisers it defers to the event loop.
async function collect() {
  for (let i = 0; i < 3; i++) {
    gc();
    await new Promise((resolve) => setImmediate(resolve));
  }
}

test('a pixel map held by native code outlives its release from JavaScript', async () => {
  const rgba = pattern(4 * 3 * 3, 5);
  let pm = image.createPixelMap(rgba, { size: { width: 3, height: 3 } });
  assert.strictEqual(testkit.inspectPixelMap(pm).refs, 2);  // the object and its old handle
  const id = testkit.holdPixelMap(pm);
  assert.strictEqual(testkit.inspectPixelMap(pm).refs, 3);
  pm.release();
  assert.throws(() => testkit.inspectPixelMap(pm), TypeError);
  pm = null;
  await collect();  // the object's finaliser frees its wrap and old handle
  assert.deepStrictEqual(new Uint8Array(testkit.readHeld(id)), rgba);
  testkit.releaseHeld(id);
  assert.throws(() => testkit.readHeld(id), {
    name: 'TypeError',
    message: `Expected the id of a held pixel map for id but received ${id} of type number`,
  });
  assert.throws(() => testkit.releaseHeld(id), TypeError);
});

test('releasing a held handle drops only its own reference', () => {
  const pm = image.createPixelMap(pattern(4), { size: { width: 1, height: 1 } });
  const first = testkit.holdPixelMap(pm);
  const second = testkit.holdPixelMap(pm);
  assert.notStrictEqual(first, second);
  assert.strictEqual(testkit.inspectPixelMap(pm).refs, 4);
  testkit.releaseHeld(first);
  assert.strictEqual(testkit.inspectPixelMap(pm).refs, 3);
  assert.deepStrictEqual(new Uint8Array(testkit.readHeld(second)), pattern(4));
  assert.deepStrictEqual(pm.getImageInfo().size, { width: 1, height: 1 });
});

test('reset releases the handles the kit holds', () => {
  const pm = image.createPixelMap(pattern(8), { size: { width: 2, height: 1 } });
  const id = testkit.holdPixelMap(pm);
  testkit.reset();
  assert.throws(() => testkit.readHeld(id), TypeError);
  assert.strictEqual(testkit.inspectPixelMap(pm).refs, 2);
});

test('releasing twice is an error, and a released map refuses every use', () => {
  const pm = image.createPixelMap(pattern(4), { size: { width: 1, height: 1 } });
  assert.strictEqual(pm.release(), undefined);
  assert.throws(() => pm.release(), { name: 'Error', message: 'release: the pixel map was already released' });
  assert.throws(() => pm.getImageInfo(), { name: 'Error', message: 'getImageInfo: the pixel map was released' });
  assert.throws(() => pm.readPixelsToBuffer(new ArrayBuffer(4)),
    { name: 'Error', message: 'readPixelsToBuffer: the pixel map was released' });
  assert.throws(() => testkit.holdPixelMap(pm), TypeError);
});

test('values that are not pixel maps are refused', () => {
  const pm = image.createPixelMap(pattern(4), { size: { width: 1, height: 1 } });
  assert.strictEqual(pm.constructor.name, 'PixelMap');
  const untagged = new pm.constructor();
  const lookalike = { getImageInfo: pm.getImageInfo };
  for (const value of [untagged, lookalike, {}, null, 3]) {
    assert.throws(() => testkit.inspectPixelMap(value), { name: 'TypeError', message: /^Expected a live pixel map for pixelMap/ });
    assert.throws(() => testkit.holdPixelMap(value), TypeError);
  }
  assert.throws(() => lookalike.getImageInfo(), TypeError);
  assert.throws(() => untagged.getImageInfo(), {
    name: 'TypeError', message: 'Expected a PixelMap for this but received [object Object] of type object',
  });
  assert.throws(() => untagged.release(), TypeError);
  assert.deepStrictEqual(pm.getImageInfo().size, { width: 1, height: 1 });
});

test('bad arguments throw the TypeError form', () => {
  const size = { width: 2, height: 2 };
  const buffer = new ArrayBuffer(64);
  const cases = [
    [[], 'Expected an ArrayBuffer or typed array for buffer but received undefined of type undefined'],
    [['abc', { size }], 'Expected an ArrayBuffer or typed array for buffer but received abc of type string'],
    [[buffer], 'Expected an object for options but received undefined of type undefined'],
    [[buffer, {}], 'Expected an object for options.size but received undefined of type undefined'],
    [[buffer, { size: { width: 2 } }], 'Expected an integer for options.size.height but received undefined of type undefined'],
    [[buffer, { size: { width: 1.5, height: 2 } }], 'Expected an integer for options.size.width but received 1.5 of type number'],
    [[buffer, { size: { width: 0, height: 2 } }], 'Expected an integer from 1 to 32767 for options.size.width but received 0 of type number'],
    [[buffer, { size: { width: 2, height: 32768 } }], 'Expected an integer from 1 to 32767 for options.size.height but received 32768 of type number'],
    [[buffer, { size, pixelFormat: 7 }], 'Expected a PixelMapFormat value (2, 3, 4, 5, 6, 8 or 9) for options.pixelFormat but received 7 of type number'],
    [[buffer, { size, pixelFormat: '3' }], 'Expected an integer for options.pixelFormat but received 3 of type string'],
    [[buffer, { size, alphaType: 4 }], 'Expected an AlphaType value (0 to 3) for options.alphaType but received 4 of type number'],
    [[buffer, { size: { width: 3, height: 2 }, pixelFormat: F.NV21 }], 'Expected an even side for NV21 and NV12 for options.size.width but received 3 of type number'],
    [[buffer, { size: { width: 2, height: 1 }, pixelFormat: F.NV12 }], 'Expected an even side for NV21 and NV12 for options.size.height but received 1 of type number'],
    [[buffer, { size, pixelFormat: F.NV12, rowStride: 4 }], 'Expected no row padding for NV21 and NV12 for options.rowStride but received 4 of type number'],
    [[buffer, { size, rowStride: 7 }], 'Expected a row stride of at least 8 bytes for options.rowStride but received 7 of type number'],
    [[buffer, { size, rowStride: -1 }], 'Expected a row stride of at least 8 bytes for options.rowStride but received -1 of type number'],
  ];
  for (const [args, message] of cases) {
    assert.throws(() => image.createPixelMap(...args), { name: 'TypeError', message });
  }
  const pm = image.createPixelMap(buffer, { size });
  assert.throws(() => pm.readPixelsToBuffer([1, 2]), {
    name: 'TypeError', message: 'Expected an ArrayBuffer or typed array for buffer but received 1,2 of type object',
  });
  assert.throws(() => testkit.readHeld('1'), TypeError);
});

test('a short buffer is a RangeError', () => {
  const pm = image.createPixelMap(new ArrayBuffer(4 * 3 * 2), { size: { width: 3, height: 2 }, rowStride: 12 });
  assert.throws(() => pm.readPixelsToBuffer(new ArrayBuffer(23)), {
    name: 'RangeError', message: 'readPixelsToBuffer: the buffer holds 23 bytes but the pixel map needs 24',
  });
  const yuv = image.createPixelMap(new ArrayBuffer(12), { size: { width: 4, height: 2 }, pixelFormat: F.NV21 });
  assert.throws(() => yuv.readPixelsToBuffer(new Uint16Array(5)), RangeError);
  yuv.readPixelsToBuffer(new Uint16Array(6));
  assert.throws(() => image.createPixelMap(new ArrayBuffer(31), { size: { width: 2, height: 2 }, rowStride: 16 }), {
    name: 'RangeError', message: 'createPixelMap: the buffer holds 31 bytes but the pixel map needs 32',
  });
});

test('an allocation fault fails creation with an Error', () => {
  testkit.injectFault('alloc', {});
  assert.throws(() => image.createPixelMap(new ArrayBuffer(4), { size: { width: 1, height: 1 } }),
    { name: 'Error', message: 'createPixelMap: allocating the pixel store failed' });
  assert.ok(image.createPixelMap(new ArrayBuffer(4), { size: { width: 1, height: 1 } }));
  assert.throws(() => image.createPixelMap(new ArrayBuffer(4), { size: { width: 32767, height: 32767 } }),
    { name: 'Error', message: 'createPixelMap: the pixel map would exceed 1 GiB' });
});

test('a fault in a native conversion reaches the testkit as a failed step', () => {
  const pm = image.createPixelMap(new ArrayBuffer(4), { size: { width: 1, height: 1 } });
  testkit.injectFault('OH_PixelmapNative_ConvertPixelmapNativeFromNapi', {});
  assert.throws(() => testkit.inspectPixelMap(pm), /OH_PixelmapNative_ConvertPixelmapNativeFromNapi failed with 401/);
  testkit.injectFault('OH_PixelMap_InitNativePixelMap', {});
  assert.throws(() => testkit.inspectPixelMap(pm), TypeError);
});

test('constants', () => {
  assert.deepStrictEqual({ ...image.PixelMapFormat },
    { RGB_565: 2, RGBA_8888: 3, BGRA_8888: 4, RGB_888: 5, ALPHA_8: 6, NV21: 8, NV12: 9 });
  assert.deepStrictEqual({ ...image.AlphaType }, { UNKNOWN: 0, OPAQUE: 1, PREMUL: 2, UNPREMUL: 3 });
});

'use strict';
// The gracelens module: its function table, the call pattern (through the time functions), the picture
// hash, the default time result and the depth-of-field status.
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

const TABLE = [
  'getSegEffectResult', 'getSegEffectResultSync', 'getDetectEffectResult', 'getDetectEffectResultSync',
  'getAestheticNetworkResult', 'getAestheticNetworkResultSync', 'getAestheticCompositionResult',
  'getAestheticCompositionResultSync', 'getAestheticTimeResult', 'getAestheticTimeResultSync',
  'getPixelMapHashSync', 'getAestheticDefaultTimeResultSync', 'getDOFImageResultSync', 'getDOFImageResult',
  'getDofStatusSync', 'cal3DSceneDof', 'getImageComplexity', 'getImageComplexitySync',
  'getAestheticCompositionResultSyncForMulti', 'getSaliencyEffectResultSync', 'nativeInpaintWithMask',
  'nativeBlendImages',
];

function lines() {
  return testkit.logs().filter((l) => l.tag === TAG);
}
function texts() {
  return lines().map((l) => l.text);
}
function logged(text, level) {
  return lines().some((l) => l.text === text && (level === undefined || l.level === level) && l.domain === 0xff00);
}
// Lets queued work and its completion run.
function settle() {
  return new Promise((resolve) => setTimeout(resolve, 30));
}
// Calls fn with a callback, resolving with the list of calls once the work has settled.
async function callbackCalls(call) {
  const calls = [];
  const returned = call((...args) => calls.push(args));
  for (let i = 0; i < 100 && calls.length === 0; i++) await settle();
  await settle();
  return { returned, calls };
}

function pixelMap(bytes, width, height, options = {}) {
  return image.createPixelMap(Uint8Array.from(bytes).buffer, { size: { width, height }, ...options });
}
// The documented hash over bytes as they lie in memory.
function hashOf(bytes) {
  let h = 0n;
  for (const b of bytes.slice(0, 262144)) h = (h * 31n + BigInt(b)) % 1000000007n;
  return Number(h);
}
function pattern(length, seed = 1) {
  const bytes = new Uint8Array(length);
  for (let i = 0; i < length; i++) bytes[i] = (seed + i * 13) & 0xff;
  return bytes;
}

test('the module defines its 22 functions in table order, non-enumerable', () => {
  assert.deepStrictEqual(Object.getOwnPropertyNames(g), TABLE);
  for (const name of TABLE) assert.strictEqual(typeof g[name], 'function', name);
  assert.deepStrictEqual(Object.keys(g), []);
});

test('the time result is unavailable: a promise of {status: -1}', async () => {
  const promise = g.getAestheticTimeResult({});
  assert.ok(promise instanceof Promise);
  assert.deepStrictEqual(await promise, { status: -1 });
  assert.ok(logged('getAestheticTimeResultExecuteCB', INFO));
  assert.ok(logged('getAestheticTimeResultExecuteCB ,this interface Not available', ERROR));
  assert.deepStrictEqual(g.getAestheticTimeResultSync({ timeInfo: { unitWidth: 3 } }), { status: -1 });
});

test('call pattern', async (t) => {
  await t.test('object and callback: undefined, one call with one argument', async () => {
    const { returned, calls } = await callbackCalls((cb) => g.getAestheticTimeResult({}, cb));
    assert.strictEqual(returned, undefined);
    assert.deepStrictEqual(calls, [[{ status: -1 }]]);
  });

  await t.test('a function as argument 0 is not the callback', async () => {
    let called = false;
    const promise = g.getAestheticTimeResult(() => { called = true; });
    assert.ok(promise instanceof Promise);
    assert.deepStrictEqual(await promise, { status: -1 });
    assert.strictEqual(called, false);
    assert.ok(logged('parseAestheticTimeJSDataInfo: ARGS_ONE is not napi_object', INFO));
  });

  await t.test('two callbacks: only the last is called', async () => {
    let first = 0;
    const { returned, calls } = await callbackCalls((cb) => g.getAestheticTimeResult({}, () => { first++; }, 5, cb));
    assert.strictEqual(returned, undefined);
    assert.strictEqual(calls.length, 1);
    assert.strictEqual(first, 0);
  });

  await t.test('a throwing getter fails the request without throwing at the caller', async () => {
    const request = { get timeInfo() { throw new Error('getter'); } };
    assert.deepStrictEqual(await g.getAestheticTimeResult(request), { status: -1 });
    assert.ok(logged(' parse Data error unknown exception', ERROR));
    assert.deepStrictEqual(g.getAestheticTimeResultSync(request), { status: -1 });
    const { calls } = await callbackCalls((cb) => g.getAestheticTimeResult(request, cb));
    assert.deepStrictEqual(calls, [[{ status: -1 }]]);
  });

  await t.test('a synchronous function never calls a function argument', async () => {
    let called = 0;
    assert.deepStrictEqual(g.getAestheticTimeResultSync({}, () => { called++; }), { status: -1 });
    await settle();
    assert.strictEqual(called, 0);
  });

  await t.test('no argument: undefined, the parser error and no work', async () => {
    testkit.clearLogs();
    assert.strictEqual(g.getAestheticTimeResult(), undefined);
    assert.strictEqual(g.getAestheticTimeResultSync(), undefined);
    await settle();
    assert.ok(logged('parseAestheticTimeJSDataInfo: error', ERROR));
    assert.ok(!texts().includes('getAestheticTimeResultExecuteCB'));
  });

  await t.test('many calls in flight each settle once', async () => {
    const results = await Promise.all(Array.from({ length: 20 }, () => g.getAestheticTimeResult({})));
    assert.deepStrictEqual(results, Array(20).fill({ status: -1 }));
  });
});

test('picture hash', async (t) => {
  await t.test('documented values', () => {
    const pm = pixelMap([1, 2, 3, 4], 1, 1);
    const back = new ArrayBuffer(4);
    pm.readPixelsToBuffer(back);
    assert.deepStrictEqual([...new Uint8Array(back)], [1, 2, 3, 4]);
    assert.strictEqual(g.getPixelMapHashSync({ pixelMap: pm }), 31810);
    assert.strictEqual(g.getPixelMapHashSync({ pixelMap: pixelMap([0, 0, 0, 0], 1, 1) }), 0);
    assert.ok(logged('hashValue: 31810', INFO));
  });

  await t.test('no picture gives 0, no argument undefined', () => {
    assert.strictEqual(g.getPixelMapHashSync({}), 0);
    assert.strictEqual(g.getPixelMapHashSync({ pixelMap: { width: 1 } }), 0);
    assert.strictEqual(g.getPixelMapHashSync(5), 0);
    assert.strictEqual(g.getPixelMapHashSync(), undefined);
    assert.ok(logged('getPixelMapHashNativeSync error', ERROR));
    assert.strictEqual(g.getPixelMapHashSync({ get pixelMap() { throw new Error('x'); } }), 0);
    assert.ok(logged(' parse Data error unknown exception', ERROR));
  });

  await t.test('only the first 262144 bytes count', () => {
    const width = 300;
    const height = 300;  // 360000 bytes
    const a = pattern(width * height * 4);
    const b = a.slice();
    b[262144] ^= 0xff;
    b[359999] ^= 0xff;
    const c = a.slice();
    c[262143] ^= 0xff;
    const ha = g.getPixelMapHashSync({ pixelMap: pixelMap(a, width, height) });
    assert.strictEqual(ha, hashOf(a));
    assert.strictEqual(g.getPixelMapHashSync({ pixelMap: pixelMap(b, width, height) }), ha);
    assert.notStrictEqual(g.getPixelMapHashSync({ pixelMap: pixelMap(c, width, height) }), ha);
  });

  await t.test('the buffer is read as it lies in memory and never past its end', () => {
    const F = image.PixelMapFormat;
    const cases = [
      { name: 'NV21 10 x 10', width: 10, height: 10, bytes: 150, options: { pixelFormat: F.NV21 } },
      { name: 'NV12 2 x 2', width: 2, height: 2, bytes: 6, options: { pixelFormat: F.NV12 } },
      { name: 'RGB_565 3 x 2', width: 3, height: 2, bytes: 12, options: { pixelFormat: F.RGB_565 } },
      { name: 'padded RGBA rows', width: 5, height: 2, bytes: 48, options: { rowStride: 24 } },
    ];
    for (const c of cases) {
      const bytes = pattern(c.bytes, 7);
      const pm = pixelMap(bytes, c.width, c.height, c.options);
      assert.strictEqual(g.getPixelMapHashSync({ pixelMap: pm }), hashOf(bytes), c.name);
    }
  });

  await t.test('the pixel access is released', () => {
    const pm = pixelMap([1, 2, 3, 4], 1, 1);
    g.getPixelMapHashSync({ pixelMap: pm });
    g.getPixelMapHashSync({ pixelMap: pm });
    assert.strictEqual(testkit.inspectPixelMap(pm).locks, 0);
  });

  await t.test('a released picture hashes to 0', () => {
    const pm = pixelMap([1, 2, 3, 4], 1, 1);
    pm.release();
    assert.strictEqual(g.getPixelMapHashSync({ pixelMap: pm }), 0);
  });
});

test('default time result', async (t) => {
  const timeInfo = { unitWidth: 16 };
  await t.test('needs a grid unit and a hash', () => {
    for (const request of [{ timeInfo, hash: 0 }, { timeInfo }, { timeInfo: { unitWidth: 0 }, hash: 7 },
      { hash: 7 }, {}, 'text']) {
      assert.strictEqual(g.getAestheticDefaultTimeResultSync(request), undefined, JSON.stringify(request));
    }
    assert.strictEqual(g.getAestheticDefaultTimeResultSync(), undefined);
  });

  await t.test('the hash picks the style, the same each time', () => {
    // No area: the style-17 clock's column (-1 positions - 1) / 2 = -1, its row 0.
    const expected = { status: 0, coordinate: { x: -1, y: 0, score: 0 }, meshType: 17, fontType: 6, isDof: 0 };
    assert.deepStrictEqual(g.getAestheticDefaultTimeResultSync({ timeInfo, hash: 7 }), expected);
    assert.deepStrictEqual(g.getAestheticDefaultTimeResultSync({ timeInfo, hash: 7 }), expected);
    // The hash is widened with its sign: 2^64 - 2 is 5 modulo 9 (slot 5, style 17) and 4 modulo 10.
    const negative = g.getAestheticDefaultTimeResultSync({ timeInfo, hash: -2 });
    assert.strictEqual(negative.meshType, 17);
    assert.strictEqual(negative.fontType, 5);
    assert.ok(logged('AestheticTimeScene dealAestheticTimeWithNoSalient: hashValue: 7', INFO));
  });

  await t.test('a throwing getter answers undefined', () => {
    const request = { timeInfo, get hash() { throw new Error('x'); } };
    assert.strictEqual(g.getAestheticDefaultTimeResultSync(request), undefined);
  });
});

test('depth-of-field status is a number', () => {
  assert.strictEqual(g.getDofStatusSync({}), 0);
  assert.strictEqual(g.getDofStatusSync(), 0);
  assert.strictEqual(g.getDofStatusSync('x'), 0);
  assert.ok(logged('getDOfStatusNativeSync: ARGS_ONE is not napi_object', INFO));
  assert.strictEqual(g.getDofStatusSync({ get timeInfo() { throw new Error('x'); } }), undefined);
});

test('platform failures give the failure forms and the process lives', async () => {
  const cases = [
    // [fault point, hash, locks left: a failed release leaves its lock]
    ['alloc', 31810, 0],
    ['OH_PixelMap_InitNativePixelMap', 0, 0],
    ['OH_PixelMap_GetImageInfo', 0, 0],
    ['OH_PixelMap_AccessPixels', 0, 0],
    ['OH_PixelMap_UnAccessPixels', 31810, 1],
  ];
  for (const [point, hash, locks] of cases) {
    testkit.reset();
    const pm = pixelMap([1, 2, 3, 4], 1, 1);
    testkit.injectFault(point, { count: 0 });
    assert.strictEqual(g.getPixelMapHashSync({ pixelMap: pm }), hash, point);
    testkit.clearFaults();
    assert.strictEqual(testkit.inspectPixelMap(pm).locks, locks, point);
  }
  testkit.reset();
  testkit.injectFault('alloc', { count: 0 });
  assert.deepStrictEqual(await g.getAestheticTimeResult({}), { status: -1 });
  assert.strictEqual(g.getAestheticDefaultTimeResultSync({ timeInfo: { unitWidth: 16 }, hash: 1 }).status, 0);
  assert.strictEqual(g.getDofStatusSync({}), 0);
});

'use strict';
// The "dollyrig" module as the application calls it: its function table, the device report and surface
// rectangles, the preview window, the subject rectangles and the XComponent plug-in. The render scale is
// fixed for the life of a process, so cases that depend on the first device run in child processes.
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');

const native = require('../../js/native');
const testkit = native.load('testkit');

const FUNCTIONS = [
  'cameraMoverInit', 'cameraMoverUnInit', 'cameraMoverLoadRects', 'cameraMoverLoad', 'cameraMoverWindow',
  'cameraMoverUpdateRect', 'cameraMoverMesh', 'cameraMoverProcess', 'cameraMoverGetImage', 'cameraMoverCacheVideo',
  'cameraMoverCachePadVideo', 'cameraMoverCacheTvVideo', 'cameraMoverCacheBigFoldVideo', 'cameraMoverSetDeviceInfo',
];

// Runs `body` (the text of a function of (d, testkit)) in a fresh node and returns what it returns, with
// the log lines it produced.
function inChild(body, loadOptions = '{}') {
  const script = `
    const native = require(${JSON.stringify(require.resolve('../../js/native'))});
    const testkit = native.load('testkit');
    const d = native.load('dollyrig', ${loadOptions});
    const result = (${body})(d, testkit);
    const logs = testkit.logs().map((l) => ({ tag: l.tag, level: l.level, text: l.text }));
    process.stdout.write(JSON.stringify({ result, logs }));`;
  return JSON.parse(execFileSync(process.execPath, ['-e', script], { encoding: 'utf8', env: process.env }));
}

const texts = (logs, tag) => logs.filter((l) => tag === undefined || l.tag === tag).map((l) => l.text);

test('the exports are the fourteen functions in their order, and a load without XComponent says so once', () => {
  const { result, logs } = inChild(`(d) => Object.getOwnPropertyNames(d)`);
  assert.deepStrictEqual(result, FUNCTIONS);
  assert.deepStrictEqual(texts(logs, 'PluginManager'), ['Export: napi_unwrap fail']);
});

test('a phone rectangle is scaled, aligned and stored by orientation', () => {
  const { result, logs } = inChild(`(d) => {
    const out = [d.cameraMoverSetDeviceInfo(0, false, 3, false)];
    const r = { x: 10, y: 10, width: 96, height: 200, label: 7 };
    out.push(d.cameraMoverUpdateRect(r, false), { ...r });
    const hidden = { x: 10, y: 10, width: 96, height: 200, label: 7 };
    out.push(d.cameraMoverUpdateRect(hidden, true));
    d.cameraMoverSetDeviceInfo(1, false, 3, false);
    const later = { x: 10, y: 10, width: 96, height: 200, label: 7 };
    d.cameraMoverUpdateRect(later, 'not a flag');
    out.push(later);
    return out;
  }`);
  const [device, status, rect, hiddenStatus, later] = result;
  assert.strictEqual(device, 0);
  assert.strictEqual(status, 0);
  assert.strictEqual(hiddenStatus, 0);
  assert.deepStrictEqual(rect, { x: 10, y: 10, width: 80, height: 168, label: 0 });
  // A later device report keeps the first scale (0.85): the same rectangle comes back.
  assert.deepStrictEqual(later, { x: 10, y: 10, width: 80, height: 168, label: 0 });
  const recorder = texts(logs, 'Recorder');
  assert.ok(recorder.includes('device info:{g_deviceType:0, isFolded:0, g_screenState:3, g_isLand=0}'));
  assert.ok(recorder.includes('==get surface rect:{x:9, y:9, w:82, h:170}'));
  assert.ok(recorder.includes('==get hidden surface rect:{x:9, y:9, w:82, h:170}'));
  assert.ok(recorder.includes('==update react(id=0): {x:10, y:10, w:80, h:168}'));
  assert.ok(recorder.includes('==update react(id=2): {x:10, y:10, w:80, h:168}'));
});

test('an unfolded large foldable gets the square of its rectangle and the pad back', () => {
  const { result } = inChild(`(d) => {
    d.cameraMoverSetDeviceInfo(2, false, 2, false);
    const r = { x: 8, y: 8, width: 160, height: 176, label: 3 };
    d.cameraMoverUpdateRect(r, false);
    return r;
  }`);
  assert.deepStrictEqual(result, { x: 6, y: 0, width: 136, height: 150, label: 0 });
});

test('a device argument of the wrong type counts as undeclared and a single layout', () => {
  const { result, logs } = inChild(`(d) => {
    const out = [d.cameraMoverSetDeviceInfo('phone', 'no', 'lock', 1)];
    const r = { x: 10, y: 10, width: 96, height: 200, label: 7 };
    d.cameraMoverUpdateRect(r, false);
    out.push(r);
    return out;
  }`);
  assert.strictEqual(result[0], 0);
  // Scale 1.0 for an undeclared device: 96 x 200 aligns to 96 x 200.
  assert.deepStrictEqual(result[1], { x: 10, y: 10, width: 96, height: 200, label: 0 });
  assert.ok(texts(logs, 'Recorder').includes('device info:{g_deviceType:-1, isFolded:0, g_screenState:-1, g_isLand=0}'));
});

test('the preview window is made from the surface id and configured before any photo', () => {
  const { result, logs } = inChild(`(d, testkit) => {
    const id = testkit.createSurface();
    const status = d.cameraMoverWindow(id);
    const ops = testkit.surface(id).ops.map((op) => [op.op, ...op.values]);
    return { status, ops, again: d.cameraMoverWindow(id + 'xyz') };
  }`);
  assert.strictEqual(result.status, 0);
  assert.strictEqual(result.again, 0);  // decimal digits first, as atoll reads them
  assert.deepStrictEqual(result.ops, [['SET_BUFFER_GEOMETRY', 0, 0], ['SET_USAGE', 11], ['SET_FORMAT', 12]]);
  assert.ok(texts(logs, 'Recorder').some((t) => /^\[E\] RenderFirstFrame : \d+   g_mover or g_window is nullptr$/.test(t)));
});

test('an empty or unknown surface id is refused with its line', () => {
  const { result, logs } = inChild(`(d, testkit) => {
    testkit.recordCalls(true);
    const empty = d.cameraMoverWindow('');
    const emptyCalls = testkit.calls().filter((c) => c.fn.startsWith('OH_NativeWindow')).length;
    testkit.reset();
    return { empty, emptyCalls, unknown: d.cameraMoverWindow('12ab'), notText: d.cameraMoverWindow(5) };
  }`);
  assert.deepStrictEqual(result, { empty: -1, emptyCalls: 0, unknown: -1, notText: -1 });
  const errors = logs.filter((l) => l.level === 6).map((l) => l.text);
  assert.ok(errors.some((t) => /^\[E\] CameraMoverSetWindow : \d+   OH_NativeWindow_CreateNativeWindowFromSurfaceId failed, surface id 12$/.test(t)));
  assert.ok(errors.some((t) => /^\[E\] NapiChar2String : \d+   napi char is empty string$/.test(t)));
});

test('subject rectangles: incomplete elements are skipped, a non-array keeps the list', () => {
  const { result, logs } = inChild(`(d) => {
    const a = { x: 1, y: 2, width: 3, height: 4, label: 5 };
    const first = d.cameraMoverLoadRects([a, { x: 1, y: 2, width: 3, height: 4 }, a]);
    const second = d.cameraMoverLoadRects('x');
    const empty = d.cameraMoverLoadRects([]);
    return [first, second, empty];
  }`);
  assert.deepStrictEqual(result, [0, 0, 0]);
  const recorder = texts(logs, 'Recorder');
  assert.ok(recorder.some((t) => /^\[E\] GetRectProperty : \d+   Failed to get label property$/.test(t)));
  assert.ok(recorder.some((t) => /^\[E\] ValidateInputArray : \d+   Argument is not an array$/.test(t)));
  const counts = recorder.filter((t) => t.startsWith('Received') || t.startsWith('Send'));
  assert.deepStrictEqual(counts, [
    'Send 2 body rects to cpp', 'Received 2 rects from eTS', 'Received 2 rects from eTS',
    'Send 0 body rects to cpp', 'Received 0 rects from eTS',
  ]);
});

test('the functions not built yet answer -1', () => {
  const d = native.load('dollyrig');
  for (const name of ['cameraMoverMesh', 'cameraMoverProcess', 'cameraMoverGetImage', 'cameraMoverCacheVideo']) {
    assert.strictEqual(d[name](), -1, name);
  }
});

test('an XComponent handed in the exports gets the plug-in callbacks', () => {
  const { logs } = inChild(`(d, testkit) => {
    for (const event of ['created', 'changed', 'touch', 'destroyed']) testkit.fireXComponent('xc1', event);
    return null;
  }`, `{ exports: testkit.xcomponentExports({ id: 'xc1', width: 64, height: 48 }) }`);
  const lines = logs.map((l) => `${l.tag}: ${l.text}`);
  assert.ok(!lines.includes('PluginManager: Export: napi_unwrap fail'));
  const expected = [
    'Callback: OnSurfaceCreatedCB', 'EGLCore: EglContextInit execute', 'EGLCore: eglChooseConfig: unable to choose configs',
    'Callback: OnSurfaceChangedCB', 'Callback: surface changed', 'Callback: DispatchTouchEventCB',
    'Callback: OnSurfaceDestroyedCB', 'EGLCore: Release eglDestroySurface failed', 'EGLCore: Release eglDestroyContext failed',
  ];
  for (const line of expected) assert.ok(lines.includes(line), line);
  assert.ok(lines.some((l) => /^OH_NativeXComponent_GetXComponentOffset: offsetX = [-\d.]+, offsetY = [-\d.]+$/.test(l)));
  assert.ok(lines.some((l) => /^OnTouchEvent: touch info: toolType = \d+, tiltX = [-\d.]+, tiltY = [-\d.]+$/.test(l)));
  assert.ok(lines.indexOf('Callback: OnSurfaceCreatedCB') < lines.indexOf('Callback: OnSurfaceDestroyedCB'));
});

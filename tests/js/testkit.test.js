'use strict';
// The test kit's own controls: logs, display size, faults, scripts, device paths and reset.
const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');

const native = require('../../js/native');
const testkit = native.load('testkit');

test.beforeEach(() => testkit.reset());

test('a refused device path is thrown with its reason and logged by the platform', () => {
  assert.throws(() => testkit.resolveDevicePath('/data/../../etc/passwd'), /may not contain \.\./);
  const line = testkit.logs().at(-1);
  assert.strictEqual(line.tag, 'platform');
  assert.strictEqual(line.domain, 0xD000);
  assert.match(line.text, /device path refused: \/data\/\.\.\/\.\.\/etc\/passwd/);
  assert.strictEqual(line.seq, 1);
});

test('fixed paths resolve under the device root', () => {
  assert.strictEqual(testkit.deviceRoot(), path.join(native.repoRoot, 'device'));
  assert.strictEqual(testkit.resolveDevicePath('/system//lib64/./x.so'),
    path.join(native.repoRoot, 'device', 'system/lib64/x.so'));
});

test('reset restores the display size and clears logs', () => {
  testkit.setDisplaySize(800, 600);
  assert.deepStrictEqual(testkit.displaySize(), { width: 800, height: 600 });
  assert.throws(() => testkit.resolveDevicePath('relative'));
  assert.ok(testkit.logs().length > 0);
  testkit.reset();
  assert.deepStrictEqual(testkit.displaySize(), { width: 1260, height: 2720 });
  assert.deepStrictEqual(testkit.logs(), []);
});

test('bad arguments are TypeErrors naming the argument', () => {
  const cases = [
    [() => testkit.injectFault('p', { skip: -1 }), /Expected a count of 0 or more for options.skip but received -1 of type number/],
    [() => testkit.injectFault('p', { count: 1.5 }), /Expected an integer for options.count but received 1.5 of type number/],
    [() => testkit.injectFault(7), /Expected a string for point but received 7 of type number/],
    [() => testkit.setDisplaySize('wide', 1), /for width but received wide of type string/],
    [() => testkit.scriptFilter('InstanceDetector', 3), /Expected an object or null for script/],
    [() => testkit.recordCalls('yes'), /Expected a boolean for on/],
    [() => testkit.encoderOptions({ strideAlign: 0 }), /Expected an alignment from 1 to 4096 for options.strideAlign/],
    [() => testkit.encoderOptions({ capture: 1 }), /Expected a boolean for options.capture/],
  ];
  for (const [call, message] of cases) assert.throws(call, { name: 'TypeError', message });
});

test('a script that cannot become JSON throws and leaves nothing set', () => {
  const cyclic = {};
  cyclic.self = cyclic;
  assert.throws(() => testkit.scriptFilter('InstanceDetector', cyclic), TypeError);
  testkit.scriptFilter('InstanceDetector', null);
});

test('encoder captures start empty after a reset', () => {
  testkit.encoderOptions({ strideAlign: 64, sliceAlign: 64, capture: true });
  assert.deepStrictEqual(testkit.encoderCapture(), []);
});

test('surfaces and XComponent exports for a module', () => {
  const id = testkit.createSurface();
  assert.strictEqual(id, '1001');
  const fresh = testkit.surface(id);
  assert.deepStrictEqual([fresh.width, fresh.height, fresh.flushes, fresh.frame.length, fresh.ops], [0, 0, 0, 0, []]);
  assert.throws(() => testkit.surface('77'), /no surface 77/);
  const exports = testkit.xcomponentExports({ id: 'preview', width: 112, height: 176 });
  assert.strictEqual(typeof exports.__NATIVE_XCOMPONENT_OBJ__, 'object');
  assert.throws(() => testkit.fireXComponent('preview', 'created'), /no component preview with a callback for created/);
  assert.throws(() => testkit.xcomponentExports({ id: '' }), TypeError);
});

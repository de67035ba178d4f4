'use strict';
// dollyrig's mesh inpainter through the test-only probe addon: depth edges, edge groups, layers and the
// driver's codes on the step scene (depth 1.0 in columns 0-31, 4.0 in columns 32-63).
const test = require('node:test');
const assert = require('node:assert');
const os = require('node:os');
const path = require('node:path');

const native = require('../../js/native');
const testkit = native.load('testkit');

const probe = { exports: {} };
process.dlopen(probe, path.join(native.libDir(), '..', 'test', 'dollyrig_core_probe.node'), os.constants.dlopen.RTLD_NOW);
const p = probe.exports;

test.beforeEach(() => testkit.reset());

function scene(rows, cols, depthAt, { depthRows = rows, depthCols = cols } = {}) {
  const depth = new Float32Array(depthRows * depthCols);
  for (let r = 0; r < depthRows; r++) {
    for (let c = 0; c < depthCols; c++) depth[r * depthCols + c] = depthAt(r, c);
  }
  return { image: new Uint8Array(rows * cols * 3).fill(200), rows, cols, depth, depthRows, depthCols };
}
const step = (rows) => scene(rows, 64, (r, c) => (c < 32 ? 1.0 : 4.0));

test('the step scene grows one layer over the whole image', () => {
  const result = p.meshLayers(step(64));
  assert.strictEqual(result.code, 0);
  assert.strictEqual(result.edges, 64);
  assert.deepStrictEqual(result.groups, [64]);
  assert.deepStrictEqual(result.layers, [{ box: [0, 0, 64, 64], inpaint: 2048, context: 2048, maxGrowIdx: 31 }]);
});

test('edges shorter than minEdgeLength and flat maps make no layer', () => {
  const short = p.meshLayers(step(19));
  assert.deepStrictEqual([short.code, short.groups, short.layers], [0, [], []]);
  const twenty = p.meshLayers(step(20));
  assert.deepStrictEqual(twenty.groups, [20]);
  assert.strictEqual(twenty.layers.length, 1);
  const flat = p.meshLayers(scene(64, 64, () => 2.0));
  assert.deepStrictEqual([flat.edges, flat.groups, flat.layers], [0, [], []]);
  const lowered = p.meshLayers({ ...step(19), config: { minEdgeLength: 19 } });
  assert.deepStrictEqual(lowered.groups, [19]);
});

test('meshProcess runs the stages in order and stops when terminated', () => {
  assert.strictEqual(p.meshProcess(step(64)), 0);
  const stages = testkit.logs().map((l) => l.text).filter((t) => t.startsWith('placeholder MeshInpainter::'));
  assert.deepStrictEqual(stages, ['DepthInpaint', 'GrowthLimit', 'RgbInpaint', 'LayersToMesh']
    .map((s) => `placeholder MeshInpainter::${s}`));
  assert.strictEqual(p.meshProcess({ ...step(64), terminateBefore: true }), 7);
  assert.strictEqual(p.meshProcess(step(64)), 0);
  assert.strictEqual(p.meshProcess(scene(2, 64, () => 1.0)), 2);
});

test('the working image is at most 4096 on its longer side', () => {
  const big = p.meshLayers(scene(5000, 3000, () => 2.0, { depthRows: 1024, depthCols: 614 }));
  assert.deepStrictEqual([big.code, big.workingRows, big.workingCols], [0, 4096, 2458]);
  const square = p.meshLayers(scene(4096, 4096, () => 2.0, { depthRows: 16, depthCols: 16 }));
  assert.deepStrictEqual([square.workingRows, square.workingCols], [4096, 4096]);
});

'use strict';
// dollyrig's mesh inpainter through the test-only probe addon: depth edges, edge groups, layers and the
// driver's codes on the step scene (depth 1.0 in columns 0-31, 4.0 in columns 32-63).
const test = require('node:test');
const assert = require('node:assert');
const os = require('node:os');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync, spawnSync } = require('node:child_process');

const native = require('../../js/native');
const testkit = native.load('testkit');
const image = native.load('image');
const { validateGltf } = require('./mesh_file_checks');
const { writeLayeredMeshGltf } = require('./layered_mesh_gltf');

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

test('meshProcess builds the textured mesh and stops when terminated', () => {
  const mesh = p.meshProcess(step(64));
  assert.strictEqual(mesh.code, 0);
  assert.strictEqual(mesh.vertices.length, 6276 * 3);
  assert.strictEqual(mesh.texCoords.length, 6276 * 2);
  assert.strictEqual(mesh.triangles.length, 11846 * 3);
  assert.ok(mesh.triangles instanceof Uint32Array);
  assert.deepStrictEqual([mesh.textureWidth, mesh.textureHeight, mesh.texture.length], [128, 64, 128 * 64 * 4]);
  assert.strictEqual(p.meshProcess({ ...step(64), terminateBefore: true }).code, 7);
  assert.strictEqual(p.meshProcess(step(64)).code, 0);
  assert.strictEqual(p.meshProcess(scene(2, 64, () => 1.0)).code, 2);
});

test('the step scene mesh is valid glTF with a PNG atlas', async (t) => {
  const mesh = p.meshProcess(step(64));
  assert.strictEqual(mesh.code, 0);
  for (const index of mesh.triangles) assert.ok(index < 6276);
  for (const uv of mesh.texCoords) assert.ok(uv >= 0 && uv <= 1);
  // Blends at columns 32-36, the layer patch at (0, 64): the network's 127.5 rounds to 128.
  const row = (r) => Array.from({ length: 128 }, (_, c) => mesh.texture[(r * 128 + c) * 4]);
  const want = Array.from({ length: 128 }, (_, c) => {
    if (c >= 32 && c <= 36) return [128, 128, 146, 164, 182][c - 32];
    return c >= 64 && c <= 100 ? 128 : 200;
  });
  for (const r of [0, 31, 63]) assert.deepStrictEqual(row(r), want, `row ${r}`);
  const background = Array.from(mesh.vertices.slice(-12)).map((v) => Math.round(v * 1e5) / 1e5);
  assert.deepStrictEqual(background, [
    -1.97367, -1.97367, 4.01, 1.97367, -1.97367, 4.01, -1.97367, 1.97367, 4.01, 1.97367, 1.97367, 4.01]);

  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dollyrig-mesh-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const file = writeLayeredMeshGltf(dir, 'step', mesh, image);
  const { errors, loaded } = await validateGltf(file);
  assert.deepStrictEqual(errors, []);
  assert.strictEqual(loaded.length, 2);
  if (spawnSync('pngcheck', ['-h']).error === undefined) {
    assert.match(execFileSync('pngcheck', ['-v', path.join(dir, 'step.png')], { encoding: 'utf8' }),
      /128 x 64 image, 32-bit RGB\+alpha, non-interlaced/);
  }
});

test('the atlas holds the photo in red, green, blue order', () => {
  const photo = scene(8, 8, () => 2.0);
  for (let i = 0; i < photo.image.length; i += 3) photo.image.set([10, 100, 200], i);  // blue, green, red
  const mesh = p.meshProcess(photo);
  assert.strictEqual(mesh.code, 0);
  assert.deepStrictEqual(Array.from(mesh.texture.slice(0, 4)), [200, 100, 10, 255]);
});

test('the layer depth after depth inpainting lies behind the near side', () => {
  const result = p.meshLayers({ ...step(64), throughDepthInpaint: true });
  assert.strictEqual(result.code, 0);
  assert.strictEqual(result.layers.length, 1);
  const [top, left, bottom, right] = result.layers[0].depthBox;
  const width = right - left;
  assert.strictEqual(result.layers[0].depth.length, (bottom - top) * width);
  result.layers[0].depth.forEach((d, i) => {
    assert.ok(d > 1 && d <= 4, `depth ${d}`);
    if (left + (i % width) < 16) assert.ok(Math.abs(d - 2) <= 0.02, `depth ${d} at ${i}`);
  });
  assert.strictEqual(result.layers[0].inpaint, 2048);  // no inpaint node is released
  assert.strictEqual(p.meshLayers(step(64)).layers[0].depth, undefined);
});

test('sparseFilter fills a hole with the median and the outer ring with its inner neighbour', () => {
  const depth = new Float32Array(81);
  for (let i = 0; i < 81; i++) depth[i] = 10 + (i % 9);
  depth[4 * 9 + 4] = 0;
  const result = p.sparseFilter(depth, 9, 9, 0.12, [3]);
  assert.strictEqual(result.code, 0);
  const rows = Array.from({ length: 9 }, (_, r) => Array.from(result.depth.slice(r * 9, r * 9 + 9)));
  const other = [11, 11, 12, 13, 14, 15, 16, 17, 17];
  const beside = [11, 11, 12, 13, 14, 16, 16, 17, 17];
  assert.deepStrictEqual(rows, [other, other, other, beside, [11, 11, 12, 12, 15, 16, 16, 17, 17], beside, other,
    other, other]);
  const untouched = p.sparseFilter(depth, 9, 9, 0.12, []);
  assert.deepStrictEqual([untouched.code, untouched.depth], [0, depth]);
  const flat = new Float32Array(81).fill(3);
  assert.deepStrictEqual(p.sparseFilter(flat, 9, 9, 0.12, [7, 7, 5, 5, 5]).depth, flat);
});

test('the working image is at most 4096 on its longer side', () => {
  const big = p.meshLayers(scene(5000, 3000, () => 2.0, { depthRows: 1024, depthCols: 614 }));
  assert.deepStrictEqual([big.code, big.workingRows, big.workingCols], [0, 4096, 2458]);
  const square = p.meshLayers(scene(4096, 4096, () => 2.0, { depthRows: 16, depthCols: 16 }));
  assert.deepStrictEqual([square.workingRows, square.workingCols], [4096, 4096]);
});

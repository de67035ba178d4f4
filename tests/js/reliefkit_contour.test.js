'use strict';
// imageTo3dMesh on pictures with a clear foreground: a prism, a disc and a ring, read back from the
// written glTF buffer and checked as closed, outward-facing solids of the requested size.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');

const native = require('../../js/native');
const { validateGltf, checkObj } = require('./mesh_file_checks');
const { scratchFolder } = require('./reliefkit_support');

const image = native.load('image');
const testkit = native.load('testkit');
const reliefkit = native.load('reliefkit');

test.beforeEach(() => testkit.reset());

const { freshDir } = scratchFolder('reliefkit-contour-');

// A PNG of w x h pixels, black where `inside(x, y)`, white elsewhere (or the other way round).
function writeShape(file, w, h, inside, inverted = false) {
  const bytes = new Uint8Array(w * h * 4);
  for (let y = 0; y < h; y += 1) {
    for (let x = 0; x < w; x += 1) {
      const v = inside(x, y) !== inverted ? 0 : 255;
      bytes.set([v, v, v, 255], (y * w + x) * 4);
    }
  }
  const pm = image.createPixelMap(bytes.buffer, { size: { width: w, height: h } });
  const packer = image.createImagePacker();
  fs.writeFileSync(file, Buffer.from(packer.packing(pm, { format: 'image/png' })));
  packer.release();
  pm.release();
  return file;
}

const rectangle = (x, y) => x >= 12 && x < 52 && y >= 12 && y < 36;
const disc = (x, y) => Math.hypot(x - 64, y - 64) < 40;
const ring = (x, y) => x >= 16 && x <= 79 && y >= 16 && y <= 79 && !(x >= 32 && x <= 63 && y >= 32 && y <= 63);

function config(imagePath, dir, over = {}) {
  return {
    imagePath, meshSaveDir: dir, meshFileName: 'c', xyStep: 4, zStep: 1, thickness: 2, expand2d: 0,
    expand3dFace: 0, expand3dSide: 0, smoothStep: 0, meshSize: 1, ...over,
  };
}

function logLines() {
  return testkit.logs().map((line) => line.text);
}

// Positions, normals and triangles as the glTF buffer holds them (float32 and uint32, exact).
function readMesh(gltfFile) {
  const json = JSON.parse(fs.readFileSync(gltfFile, 'utf8'));
  const bin = fs.readFileSync(path.join(path.dirname(gltfFile), decodeURIComponent(json.buffers[0].uri)));
  const view = (i, Type) => {
    const v = json.bufferViews[i];
    return new Type(bin.buffer.slice(bin.byteOffset + v.byteOffset, bin.byteOffset + v.byteOffset + v.byteLength));
  };
  const flat = view(0, Float32Array);
  const n = view(1, Float32Array);
  const idx = view(3, Uint32Array);
  const positions = [];
  const normals = [];
  for (let i = 0; i < flat.length; i += 3) {
    positions.push([flat[i], flat[i + 1], flat[i + 2]]);
    normals.push([n[i], n[i + 1], n[i + 2]]);
  }
  const triangles = [];
  for (let i = 0; i < idx.length; i += 3) triangles.push([idx[i], idx[i + 1], idx[i + 2]]);
  return { positions, normals, triangles };
}

const sub = (a, b) => [a[0] - b[0], a[1] - b[1], a[2] - b[2]];
const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];

// Closed: every undirected edge in exactly two triangles, every directed edge once. Returns V - E + F
// over the vertices the triangles use, and the signed volume.
function solid(mesh, label) {
  const directed = new Map();
  const undirected = new Map();
  const used = new Set();
  let volume = 0;
  for (const t of mesh.triangles) {
    for (let k = 0; k < 3; k += 1) {
      const a = t[k];
      const b = t[(k + 1) % 3];
      used.add(a);
      const d = `${a},${b}`;
      const u = a < b ? `${a},${b}` : `${b},${a}`;
      directed.set(d, (directed.get(d) || 0) + 1);
      undirected.set(u, (undirected.get(u) || 0) + 1);
    }
    const [p, q, r] = t.map((i) => mesh.positions[i]);
    volume += dot(p, cross(q, r)) / 6;
  }
  for (const [edge, count] of undirected) assert.strictEqual(count, 2, `${label}: edge ${edge} in ${count} triangles`);
  for (const [edge, count] of directed) assert.strictEqual(count, 1, `${label}: directed edge ${edge} ${count} times`);
  return { euler: used.size - undirected.size + mesh.triangles.length, volume };
}

function largestExtent(mesh) {
  const extent = [0, 1, 2].map((axis) => {
    const values = mesh.positions.map((p) => p[axis]);
    return Math.max(...values) - Math.min(...values);
  });
  return Math.max(...extent);
}

const FIXTURES = [
  { name: 'prism', w: 64, h: 48, inside: rectangle, over: {}, euler: 2 },
  {
    name: 'disc', w: 128, h: 128, inside: disc, euler: 2,
    over: { xyStep: 2, thickness: 4, expand2d: 1, expand3dFace: 1, expand3dSide: 1, smoothStep: 1 },
  },
  { name: 'ring, hole kept', w: 96, h: 96, inside: ring, over: { expand2d: 0 }, euler: 0 },
  { name: 'ring, hole filled', w: 96, h: 96, inside: ring, over: { expand2d: 1 }, euler: 2 },
];

for (const f of FIXTURES) {
  test(`${f.name}: a valid, closed, outward solid whose largest extent is the mesh size`, async () => {
    const dir = freshDir();
    const picture = writeShape(path.join(dir, 'in.png'), f.w, f.h, f.inside);
    const answer = reliefkit.imageTo3dMesh(config(picture, dir, f.over));
    assert.ok(answer, logLines().join('\n'));
    assert.strictEqual(answer.result, true);
    const { errors } = await validateGltf(answer.gltfSavePath);
    assert.deepStrictEqual(errors, []);
    const counts = checkObj(answer.objSavePath, { normals: true });
    const mesh = readMesh(answer.gltfSavePath);
    assert.strictEqual(counts.v, mesh.positions.length);
    assert.strictEqual(counts.f, mesh.triangles.length);
    const { euler, volume } = solid(mesh, f.name);
    assert.strictEqual(euler, f.euler);
    assert.ok(volume > 0, `signed volume ${volume}`);
    assert.ok(Math.abs(largestExtent(mesh) - 1) <= 1e-6, String(largestExtent(mesh)));
  });
}

test('prism: sizes of 39 x 23 x 2 pixels scaled by 1 / 39, or in pixels at mesh size 0', () => {
  const dir = freshDir();
  const picture = writeShape(path.join(dir, 'in.png'), 64, 48, rectangle);
  const scaled = reliefkit.imageTo3dMesh(config(picture, dir));
  assert.deepStrictEqual([scaled.modelSizeX, scaled.modelSizeY, scaled.modelSizeZ],
    [1, 0.5897436141967773, 0.05128205195069313]);
  const pixels = reliefkit.imageTo3dMesh(config(picture, dir, { meshSize: 0 }));
  assert.deepStrictEqual([pixels.modelSizeX, pixels.modelSizeY, pixels.modelSizeZ], [39, 23, 2]);
});

test('prism: each triangle\'s written normals lean the way of its right-hand face normal', () => {
  const dir = freshDir();
  const answer = reliefkit.imageTo3dMesh(config(writeShape(path.join(dir, 'in.png'), 64, 48, rectangle), dir));
  const mesh = readMesh(answer.gltfSavePath);
  for (const t of mesh.triangles) {
    const [a, b, c] = t.map((i) => mesh.positions[i]);
    const face = cross(sub(b, a), sub(c, a));
    const sum = t.map((i) => mesh.normals[i]).reduce((s, n) => [s[0] + n[0], s[1] + n[1], s[2] + n[2]]);
    assert.ok(dot(face, sum) > 0, `triangle ${t}`);
  }
});

test('a light object on a dark ground gives the same files as the dark object on a light ground', () => {
  const files = [false, true].map((inverted) => {
    const dir = freshDir();
    const answer = reliefkit.imageTo3dMesh(config(writeShape(path.join(dir, 'in.png'), 64, 48, rectangle, inverted), dir));
    return ['c.obj', 'c.gltf', 'c.bin'].map((name) => fs.readFileSync(path.join(dir, name)));
  });
  files[0].forEach((bytes, i) => assert.ok(bytes.equals(files[1][i]), `file ${i}`));
});

test('a step of 0 is taken as 1', () => {
  const files = [0, 1].map((step) => {
    const dir = freshDir();
    const picture = writeShape(path.join(dir, 'in.png'), 64, 48, rectangle);
    assert.ok(reliefkit.imageTo3dMesh(config(picture, dir, { xyStep: step, zStep: step })), String(step));
    return ['c.obj', 'c.bin'].map((name) => fs.readFileSync(path.join(dir, name)));
  });
  files[0].forEach((bytes, i) => assert.ok(bytes.equals(files[1][i]), `file ${i}`));
});

test('a picture of one colour has no foreground: undefined and no file', () => {
  const dir = freshDir();
  const picture = writeShape(path.join(dir, 'in.png'), 32, 32, () => false);
  assert.strictEqual(reliefkit.imageTo3dMesh(config(picture, dir)), undefined);
  assert.ok(logLines().includes('image2MeshImpl Failed! Export3dMesh return empty data'));
  assert.deepStrictEqual(fs.readdirSync(dir), ['in.png']);
});

test('an allocation failure in the mesher answers undefined, not a throw', () => {
  const dir = freshDir();
  const picture = writeShape(path.join(dir, 'in.png'), 64, 48, rectangle);
  testkit.injectFault('alloc', { skip: 1 });
  let answer;
  assert.doesNotThrow(() => { answer = reliefkit.imageTo3dMesh(config(picture, dir)); });
  assert.strictEqual(answer, undefined);
  assert.ok(logLines().includes('reliefkit call fail! exception: std::bad_alloc.'), logLines().join('\n'));
  assert.deepStrictEqual(fs.readdirSync(dir), ['in.png']);
});

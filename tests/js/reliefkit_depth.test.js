'use strict';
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

const { tmp, freshDir } = scratchFolder('reliefkit-depth-');

const ENDINGS = ['_mesh.obj', '.gltf', '.bin', ...[0, 1, 2, 3, 4, 5].map((i) => `_box${i}.obj`)];
const BOX_FACES = ['f 1 2 3', 'f 1 3 4', 'f 1 4 8', 'f 1 8 5', 'f 1 5 6', 'f 1 6 2',
  'f 2 6 7', 'f 2 7 3', 'f 3 7 8', 'f 3 8 4', 'f 5 7 6', 'f 5 8 7'];

// R = G = B = depth(x, y), A = 255, so the byte order of the source plays no part.
function depthMap(width, height, depth = (x) => Math.round((x * 255) / Math.max(1, width - 1)), pixelFormat = 3) {
  const bytesPerPixel = { 2: 2, 3: 4, 4: 4, 5: 3, 6: 1 }[pixelFormat];
  const bytes = new Uint8Array(width * height * bytesPerPixel);
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      const at = (y * width + x) * bytesPerPixel;
      bytes.fill(depth(x, y), at, at + bytesPerPixel);
      if (bytesPerPixel === 4) bytes[at + 3] = 255;
    }
  }
  return image.createPixelMap(bytes.buffer, { size: { width, height }, pixelFormat });
}

const CAMERA = { zNear: 4.6, zFar: 11.4, zPos: 10, verticalFov: 1.0 };

function entry(dir, name, rect, extra = {}) {
  return {
    depthImageRect: rect,
    cameraInfo: CAMERA,
    meshSaveDir: dir,
    meshFileName: name,
    meshTriangleNum: 5000,
    ...extra,
  };
}

function errorLines() {
  return testkit.logs().filter((l) => l.level === 6 && l.tag === 'IMAGE3D_ALGO').map((l) => l.text);
}

function logTexts() {
  return testkit.logs().filter((l) => l.tag === 'IMAGE3D_ALGO').map((l) => l.text);
}

function objVertices(file) {
  return fs.readFileSync(file, 'utf8').split('\n').filter((l) => l.startsWith('v ')).map((l) => l.split(' ').slice(1).map(Number));
}

test('the module defines its four functions in order, none enumerable', () => {
  const names = ['depthImageTo3dMesh', 'imageTo3dThickenedModel', 'imageTo3dMesh', 'fontToImage'];
  assert.deepStrictEqual(Object.getOwnPropertyNames(reliefkit), names);
  assert.deepStrictEqual(Object.keys(reliefkit), []);
  for (const name of names) assert.strictEqual(typeof reliefkit[name], 'function', name);
});

test('two rectangles of a gradient become two reliefs with their boxes and back planes', async () => {
  const dir = freshDir();
  const pm = depthMap(300, 200);
  const rectA = { x: 0, y: 0, width: 300, height: 200 };
  const rectB = { x: 150, y: 60, width: 100, height: 80 };
  const answer = reliefkit.depthImageTo3dMesh(pm, { configInfos: [entry(dir, 'a', rectA), entry(dir, 'b', rectB)] });
  assert.ok(answer, JSON.stringify(errorLines()));
  assert.deepStrictEqual(Object.keys(answer), ['result', 'resultInfos']);
  assert.strictEqual(answer.result, true);
  const real = fs.realpathSync(dir);
  const expected = [['a', rectA], ['b', rectB]];
  assert.strictEqual(answer.resultInfos.length, 2);
  for (const [index, [name, rect]] of expected.entries()) {
    const info = answer.resultInfos[index];
    assert.deepStrictEqual(Object.keys(info), ['depthImageRect', 'meshSavePath', 'boxObjPaths', 'bgModelPath']);
    assert.deepStrictEqual(info.depthImageRect, rect);
    assert.strictEqual(info.meshSavePath, `${real}/${name}_mesh.obj`);
    assert.deepStrictEqual(info.boxObjPaths, [0, 1, 2, 3, 4, 5].map((i) => `${real}/${name}_box${i}.obj`));
    assert.strictEqual(info.bgModelPath, `${real}/${name}.gltf`);
    for (const ending of ENDINGS) assert.ok(fs.existsSync(`${real}/${name}${ending}`), `${name}${ending}`);
    assert.strictEqual(fs.statSync(`${real}/${name}.bin`).size, 120);

    const { errors, loaded } = await validateGltf(info.bgModelPath);
    assert.deepStrictEqual(errors, [], `${name}.gltf`);
    assert.deepStrictEqual(loaded, [`${real}/${name}.bin`]);

    const relief = checkObj(info.meshSavePath);
    assert.ok(relief.v > 100 && relief.f > 100 && relief.f <= 5000 + 2 * relief.v, JSON.stringify(relief));
    for (const box of info.boxObjPaths) {
      assert.deepStrictEqual(checkObj(box), { v: 8, vn: 0, f: 12 }, box);
      const faces = fs.readFileSync(box, 'utf8').split('\n').filter((l) => l.startsWith('f '));
      assert.deepStrictEqual(faces, BOX_FACES, box);
    }
    // zPos 10, fov 1: the back plane at z = -1.4, the near plate from z = 5.4 to 6.0.
    const gltf = JSON.parse(fs.readFileSync(info.bgModelPath, 'utf8'));
    assert.ok(Math.abs(gltf.accessors[0].max[2] + 1.4) < 1e-5 && Math.abs(gltf.accessors[0].min[2] + 1.4) < 1e-5);
    const near = objVertices(info.boxObjPaths[0]);
    for (let i = 0; i < 4; i += 1) {
      assert.ok(Math.abs(near[i][2] - 5.4) < 1e-5, String(near[i]));
      assert.ok(Math.abs(near[i + 4][2] - 6.0) < 1e-5, String(near[i + 4]));
    }
  }
});

test('a depth image up to 1280 on its longer side is used as it is; a larger one is scaled as a copy', () => {
  const cases = [
    { width: 1280, height: 720, rect: { x: 0, y: 0, width: 1280, height: 720 }, scaled: null },
    { width: 2560, height: 1440, rect: { x: 100, y: 50, width: 1001, height: 600 }, scaled: [1280, 720] },
    { width: 1281, height: 400, rect: { x: 0, y: 0, width: 1281, height: 400 }, scaled: [1280, 400] },
  ];
  for (const c of cases) {
    testkit.reset();
    const dir = freshDir();
    const pm = depthMap(c.width, c.height, (x, y) => (x + y) % 256);
    const before = testkit.inspectPixelMap(pm);
    const answer = reliefkit.depthImageTo3dMesh(pm, { configInfos: [entry(dir, 'r', c.rect)] });
    assert.ok(answer, `${c.width}x${c.height}: ${errorLines()}`);
    assert.deepStrictEqual(answer.resultInfos[0].depthImageRect, c.rect);
    const logs = logTexts();
    assert.ok(logs.includes(`depth width: ${c.width}, height: ${c.height}, stride: ${4 * c.width}.`), logs.join('\n'));
    const scaleLine = logs.find((t) => t.startsWith('scale depth width'));
    if (c.scaled) {
      assert.strictEqual(scaleLine, `scale depth width: ${c.scaled[0]}, height: ${c.scaled[1]}, stride: ${4 * c.scaled[0]}.`);
    } else {
      assert.strictEqual(scaleLine, undefined);
    }
    // The caller's picture keeps its size, and every handle and lock the call took is returned.
    const after = testkit.inspectPixelMap(pm);
    assert.deepStrictEqual(after.native, before.native);
    assert.strictEqual(after.refs, before.refs);
    assert.strictEqual(after.locks, 0);
    assert.deepStrictEqual(pm.getImageInfo().size, { width: c.width, height: c.height });
  }
});

test('rectangles outside the picture or too small for a grid fail the call', () => {
  const cases = [
    { name: 'x + width one beyond the width', width: 300, height: 200, rect: { x: 1, y: 0, width: 300, height: 200 } },
    { name: 'y + height one beyond the height', width: 300, height: 200, rect: { x: 0, y: 101, width: 10, height: 100 } },
    { name: 'negative x', width: 300, height: 200, rect: { x: -1, y: 0, width: 10, height: 10 } },
    { name: 'zero width', width: 300, height: 200, rect: { x: 0, y: 0, width: 0, height: 10 } },
    { name: 'one row', width: 300, height: 200, rect: { x: 0, y: 0, width: 10, height: 1 } },
    { name: 'negative width inside the picture', width: 300, height: 200, rect: { x: 50, y: 0, width: -10, height: 10 } },
    { name: 'sums past the 32-bit range', width: 300, height: 200, rect: { x: 2147483600, y: 0, width: 2147483600, height: 10 } },
    { name: 'a grid of one row after the cap', width: 1280, height: 720, rect: { x: 0, y: 0, width: 1280, height: 2 } },
    { name: 'three columns scaled by one half', width: 2560, height: 1440, rect: { x: 0, y: 0, width: 3, height: 100 } },
  ];
  for (const c of cases) {
    testkit.reset();
    const dir = freshDir();
    const pm = depthMap(c.width, c.height, () => 9);
    const answer = reliefkit.depthImageTo3dMesh(pm, { configInfos: [entry(dir, 'r', c.rect)] });
    assert.strictEqual(answer, undefined, c.name);
    const errors = errorLines();
    assert.ok(errors.includes('the rect of depth is illegal.'), `${c.name}: ${errors}`);
    assert.ok(errors.includes('ProcessInner fail!'), c.name);
    assert.deepStrictEqual(fs.readdirSync(dir), [], c.name);
  }
});

test('a failing last entry fails the call and keeps the files of the entries before it', () => {
  const dir = freshDir();
  const pm = depthMap(300, 200);
  const answer = reliefkit.depthImageTo3dMesh(pm, {
    configInfos: [entry(dir, 'good', { x: 0, y: 0, width: 50, height: 50 }), entry(dir, 'bad', { x: 290, y: 0, width: 11, height: 5 })],
  });
  assert.strictEqual(answer, undefined);
  assert.ok(errorLines().includes('the rect of depth is illegal.'));
  assert.deepStrictEqual(fs.readdirSync(dir).sort(), ENDINGS.map((e) => `good${e}`).sort());
});

test('arguments the function cannot use give undefined and the matching error line', () => {
  const dir = freshDir();
  const pm = depthMap(40, 30);
  const good = { configInfos: [entry(dir, 'x', { x: 0, y: 0, width: 40, height: 30 })] };
  const throwing = {
    get configInfos() {
      throw new Error('getter failed');
    },
  };
  const throwingName = {
    configInfos: [{
      ...entry(dir, 'x', { x: 0, y: 0, width: 40, height: 30 }),
      get meshFileName() {
        throw new Error('getter failed');
      },
    }],
  };
  const cases = [
    { name: 'one argument', args: [pm], line: 'napi_get_cb_info input error! argc: 1.' },
    { name: 'no argument', args: [], line: 'napi_get_cb_info input error! argc: 0.' },
    { name: 'a plain object as pixel map', args: [{}, good], line: 'ConvertPixelmapNativeFromNapi depth fail! errorCode: 401.' },
    { name: 'empty configInfos', args: [pm, { configInfos: [] }], line: 'ParseDepthImageTo3dConfig infoNum is null.' },
    { name: 'configInfos not an array', args: [pm, { configInfos: 3 }], line: 'napi_get_array_length fail! status: 8.' },
    { name: 'no rectangle', args: [pm, { configInfos: [{ cameraInfo: CAMERA, meshSaveDir: dir }] }], line: 'ParseDepthImageRect fail!' },
    { name: 'a width that is no number', args: [pm, { configInfos: [entry(dir, 'x', { x: 0, y: 0, width: 'w', height: 3 })] }], line: 'napi_get_value_int32 fail! status: 6.' },
    { name: 'no camera', args: [pm, { configInfos: [{ depthImageRect: { x: 0, y: 0, width: 4, height: 4 } }] }], line: 'ParseCameraInfo fail!' },
    { name: 'a throwing getter', args: [pm, throwing], line: 'napi_get_named_property fail! status: 9.' },
    { name: 'a throwing name getter', args: [pm, throwingName], line: 'napi_get_named_property fail! status: 9.' },
  ];
  for (const c of cases) {
    testkit.reset();
    let answer;
    assert.doesNotThrow(() => {
      answer = reliefkit.depthImageTo3dMesh(...c.args);
    }, c.name);
    assert.strictEqual(answer, undefined, c.name);
    assert.ok(errorLines().includes(c.line), `${c.name}: ${errorLines()}`);
  }
  assert.deepStrictEqual(fs.readdirSync(dir), []);
});

test('only RGBA_8888 depth images are read', () => {
  for (const pixelFormat of [2, 4, 5, 6]) {
    testkit.reset();
    const dir = freshDir();
    const pm = depthMap(40, 30, () => 100, pixelFormat);
    const answer = reliefkit.depthImageTo3dMesh(pm, { configInfos: [entry(dir, 'f', { x: 0, y: 0, width: 40, height: 30 })] });
    assert.strictEqual(answer, undefined, `format ${pixelFormat}`);
    const line = errorLines().find((t) => t.startsWith('the depth must be RGBA_8888'));
    assert.ok(line && line.includes(`format: ${pixelFormat},`), `format ${pixelFormat}: ${errorLines()}`);
    assert.deepStrictEqual(fs.readdirSync(dir), []);
  }
});

test('a padded row stride is followed when the depth is read', () => {
  const dir = freshDir();
  const width = 40;
  const height = 30;
  const stride = width * 4 + 24;
  const bytes = new Uint8Array(stride * height).fill(255);
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) bytes.fill(100, y * stride + x * 4, y * stride + x * 4 + 3);
  }
  const pm = image.createPixelMap(bytes.buffer, { size: { width, height }, pixelFormat: 3, rowStride: stride });
  const answer = reliefkit.depthImageTo3dMesh(pm, { configInfos: [entry(dir, 's', { x: 0, y: 0, width, height })] });
  assert.ok(answer, String(errorLines()));
  assert.ok(logTexts().includes(`depth width: ${width}, height: ${height}, stride: ${stride}.`));
  // A uniform depth: the padding's 255 never reaches the relief, which stays flat.
  const depths = new Set(objVertices(answer.resultInfos[0].meshSavePath).map((v) => v[2]));
  assert.strictEqual(depths.size, 1, [...depths].join(' '));
});

test('the camera must frame the model with finite values', () => {
  const cases = [
    { camera: { zNear: 4.6, zFar: 11.4, zPos: 10, verticalFov: 1 }, legal: true },
    { camera: { zNear: 4.61, zFar: 11.4, zPos: 10, verticalFov: 1 }, legal: false },
    { camera: { zNear: 4.6, zFar: 11.39, zPos: 10, verticalFov: 1 }, legal: false },
    { camera: { zNear: 4.6, zFar: 11.4, zPos: 10, verticalFov: 0 }, legal: false },
    { camera: { zNear: NaN, zFar: 11.4, zPos: 10, verticalFov: 1 }, legal: false },
    { camera: { zNear: 4.6, zFar: Infinity, zPos: 10, verticalFov: 1 }, legal: false },
    { camera: { zNear: 4.6, zFar: 11.4, zPos: -Infinity, verticalFov: 1 }, legal: false },
    { camera: { zNear: 4.6, zFar: 11.4, zPos: 10, verticalFov: NaN }, legal: false },
    { camera: { zNear: 4.6, zFar: 11.4, zPos: 10, verticalFov: Math.PI }, legal: false },
    { camera: { zNear: 4.6, zFar: 11.4, zPos: 10, verticalFov: 4 }, legal: false },
  ];
  for (const c of cases) {
    testkit.reset();
    const dir = freshDir();
    const pm = depthMap(40, 30);
    const answer = reliefkit.depthImageTo3dMesh(pm, {
      configInfos: [entry(dir, 'c', { x: 0, y: 0, width: 40, height: 30 }, { cameraInfo: c.camera })],
    });
    const label = JSON.stringify(c.camera, (k, v) => (typeof v === 'number' && !Number.isFinite(v) ? String(v) : v));
    assert.strictEqual(answer !== undefined, c.legal, label);
    const errors = errorLines();
    assert.strictEqual(errors.includes('DepthToMeshImpl CameraInfo is illegal.'), !c.legal, label);
    assert.strictEqual(errors.includes('SetCameraInfo fail!'), !c.legal, label);
    if (c.legal) {
      for (const file of fs.readdirSync(dir).filter((f) => f.endsWith('.obj'))) checkObj(path.join(dir, file));
    }
  }
});

test('a quarter-turn view is 18.8 high at the model, whose centre lies 9.4 before the camera', async () => {
  const dir = freshDir();
  const pm = depthMap(40, 30);
  const camera = { zNear: 4.6, zFar: 11.4, zPos: 3, verticalFov: Math.PI / 2 };
  const answer = reliefkit.depthImageTo3dMesh(pm, {
    configInfos: [entry(dir, 'q', { x: 0, y: 0, width: 40, height: 30 }, { cameraInfo: camera })],
  });
  assert.ok(answer);
  const line = logTexts().find((t) => t.startsWith('DepthToMeshImpl ModelHeight:'));
  const [height, depth, cameraPos, modelPos] = line.match(/-?\d+\.\d+/g).map(Number);
  assert.ok(Math.abs(height - 18.8) < 1e-4, line);
  assert.strictEqual(depth, 4);
  assert.strictEqual(cameraPos, 3);
  assert.ok(Math.abs(modelPos - (3 - 9.4)) < 1e-4, line);
  // The back plane at 11.4 from the camera is 11.4 / 9.4 times the model's height.
  const gltf = JSON.parse(fs.readFileSync(answer.resultInfos[0].bgModelPath, 'utf8'));
  assert.ok(Math.abs(gltf.accessors[0].max[1] - 11.4) < 1e-4, String(gltf.accessors[0].max));
  assert.deepStrictEqual((await validateGltf(answer.resultInfos[0].bgModelPath)).errors, []);
});

test('output names: the resolved directory, the caller\'s name and a fixed ending', async () => {
  const dir = freshDir();
  const pm = depthMap(40, 30);
  const rect = { x: 0, y: 0, width: 40, height: 30 };
  const unnamed = entry(dir, 'x', rect);
  delete unnamed.meshFileName;
  const viaDots = entry(`${dir}/../${path.basename(dir)}/.`, 'dots', rect);
  let answer = reliefkit.depthImageTo3dMesh(pm, { configInfos: [unnamed, viaDots] });
  assert.ok(answer, String(errorLines()));
  const real = fs.realpathSync(dir);
  assert.strictEqual(answer.resultInfos[0].meshSavePath, `${real}/_mesh.obj`);
  assert.strictEqual(answer.resultInfos[1].meshSavePath, `${real}/dots_mesh.obj`);
  for (const ending of ENDINGS) {
    assert.ok(fs.existsSync(`${real}/${ending}`), ending);
    assert.ok(fs.existsSync(`${real}/dots${ending}`), ending);
  }

  // Any name the caller may give stays a valid glTF reference to its buffer.
  const odd = 'my relief "#1" 100%';
  answer = reliefkit.depthImageTo3dMesh(pm, { configInfos: [entry(dir, odd, rect)] });
  assert.ok(answer, String(errorLines()));
  assert.strictEqual(answer.resultInfos[0].bgModelPath, `${real}/${odd}.gltf`);
  const { errors, loaded } = await validateGltf(answer.resultInfos[0].bgModelPath);
  assert.deepStrictEqual(errors, []);
  assert.deepStrictEqual(loaded, [`${real}/${odd}.bin`]);
});

test('a directory that is not one, or a name that leaves it, fails the parse', () => {
  const dir = freshDir();
  const pm = depthMap(40, 30);
  const rect = { x: 0, y: 0, width: 40, height: 30 };
  let answer;
  const file = path.join(dir, 'plain-file');
  fs.writeFileSync(file, '');
  const refused = [
    { name: 'a name with "/"', info: entry(dir, '../escape', rect), line: 'meshFileName must not contain "/" or NUL: ../escape.' },
    { name: 'a name with NUL', info: entry(dir, 'a\0b', rect), line: 'meshFileName must not contain "/" or NUL: a.' },
    { name: 'a missing directory', info: entry(path.join(dir, 'missing'), 'm', rect), line: `filepath: ${path.join(dir, 'missing')} does not exist` },
    { name: 'no directory given', info: { ...entry('', 'm', rect), meshSaveDir: undefined }, line: 'filepath:  does not exist' },
    { name: 'a file as directory', info: entry(file, 'm', rect), line: `filepath: ${fs.realpathSync(file)} is not a directory` },
  ];
  for (const c of refused) {
    testkit.reset();
    answer = reliefkit.depthImageTo3dMesh(pm, { configInfos: [c.info] });
    assert.strictEqual(answer, undefined, c.name);
    const errors = errorLines();
    assert.ok(errors.includes(c.line), `${c.name}: ${errors}`);
    assert.ok(errors.includes('ParseDepthImageTo3dConfig fail!'), c.name);
  }
  assert.ok(!fs.existsSync(path.join(tmp, 'escape_mesh.obj')));
  assert.deepStrictEqual(fs.readdirSync(dir), ['plain-file']);
});

test('a file that cannot be opened fails the call; the files written before it stay', () => {
  const dir = freshDir();
  const pm = depthMap(60, 40);
  // Opened in order: the relief, the back plane's .gltf and .bin, then box0 to box5: box3 is the 7th.
  testkit.injectFault('open', { skip: 6 });
  const answer = reliefkit.depthImageTo3dMesh(pm, { configInfos: [entry(dir, 'a', { x: 0, y: 0, width: 60, height: 40 })] });
  assert.strictEqual(answer, undefined);
  const errors = errorLines();
  for (const line of ['DepthToMeshImpl open the file of the box failed!', 'SaveMesh2Obj fail!', 'ProcessMeshGeneration fail!', 'ProcessInner fail!']) {
    assert.ok(errors.includes(line), `${line}: ${errors}`);
  }
  assert.deepStrictEqual(fs.readdirSync(dir).sort(), ['a.bin', 'a.gltf', 'a_box0.obj', 'a_box1.obj', 'a_box2.obj', 'a_mesh.obj']);
  assert.strictEqual(fs.statSync(path.join(dir, 'a.bin')).size, 120);
});

test('a triangle target above the grid keeps the full grid without a skirt', () => {
  const dir = freshDir();
  const pm = depthMap(256, 256, (x, y) => Math.round(127 + 100 * Math.sin(x / 20) * Math.cos(y / 30)));
  const answer = reliefkit.depthImageTo3dMesh(pm, {
    configInfos: [entry(dir, 'full', { x: 0, y: 0, width: 256, height: 256 }, { meshTriangleNum: 200000 })],
  });
  assert.ok(answer, String(errorLines()));
  assert.ok(errorLines().includes('DepthToMeshImpl can not find the corner point'));
  assert.deepStrictEqual(checkObj(answer.resultInfos[0].meshSavePath), { v: 65536, vn: 0, f: 130050 });
});

// A target below 1 leaves no mesh to keep; one beyond int32 is still "more than the mesh has", not the
// wrapped-round negative int32 reading.
test('a triangle target below 1 is refused, one beyond int32 keeps every triangle', () => {
  const rect = { x: 0, y: 0, width: 40, height: 30 };
  const bump = (x, y) => Math.round(127 + 100 * Math.sin(x / 5) * Math.cos(y / 7));
  for (const meshTriangleNum of [0, -1, 0.5, NaN, -(2 ** 31), -Infinity]) {
    testkit.reset();
    const dir = freshDir();
    const pm = depthMap(40, 30, bump);
    const answer = reliefkit.depthImageTo3dMesh(pm, { configInfos: [entry(dir, 'a', rect, { meshTriangleNum })] });
    pm.release();
    assert.strictEqual(answer, undefined, String(meshTriangleNum));
    assert.ok(errorLines().some((line) => line.startsWith('meshTriangleNum must be 1 or more: ')), String(meshTriangleNum));
    assert.ok(errorLines().includes('ParseDepthImageTo3dConfig fail!'), String(meshTriangleNum));
    assert.deepStrictEqual(fs.readdirSync(dir), [], String(meshTriangleNum));
  }
  const meshOf = (meshTriangleNum) => {
    testkit.reset();
    const dir = freshDir();
    const pm = depthMap(40, 30, bump);
    const answer = reliefkit.depthImageTo3dMesh(pm, { configInfos: [entry(dir, 'a', rect, { meshTriangleNum })] });
    pm.release();
    assert.ok(answer, `${meshTriangleNum}: ${errorLines()}`);
    return fs.readFileSync(answer.resultInfos[0].meshSavePath, 'utf8');
  };
  const everyTriangle = meshOf(1e6);
  assert.notStrictEqual(meshOf(100), everyTriangle, 'a small target simplifies');
  for (const meshTriangleNum of [2 ** 31, 1e10, Infinity]) {
    assert.strictEqual(meshOf(meshTriangleNum), everyTriangle, String(meshTriangleNum));
  }
});

test('the other three functions parse their configuration and then fail as their work would', () => {
  const dir = freshDir();
  const pm = depthMap(8, 8);
  const object = { materialType: 1, modelSaveDir: dir, modelFileName: 'm', baseColor: [1, 0, 0], materialProps: { texture: 't.png' } };
  const contour = {
    imagePath: '/nonexistent.png', meshSaveDir: dir, meshFileName: 'c', xyStep: 1, zStep: 1, thickness: 1,
    expand2d: 1, expand3dFace: 1, expand3dSide: 1, smoothStep: 1, meshSize: 10,
  };
  const font = {
    imageSaveDir: dir, imageFileName: 'f', ttfPath: '/nonexistent.ttf', character: 'A', fontWidth: 64,
    fontHeight: 64, fontPosX: 4, fontPosY: 50, fontSize: 48,
  };
  const cases = [
    { call: () => reliefkit.imageTo3dThickenedModel(pm, object), answer: undefined, lines: ['ParseObjectImageTo3dConfig materialType: 1.', 'ParseObjectImageTo3dConfig ColorNum: 3, Color: [1.000000, 0.000000, 0.000000, 0.000000].', 'ParseObjectImageTo3dConfig keyStr: texture, valueStr: t.png.', 'ProcessInner fail!'] },
    { call: () => reliefkit.imageTo3dThickenedModel(pm, { ...object, materialType: 5 }), answer: undefined, lines: ['MaterialType invalid! type: 5.', 'ParseObjectImageTo3dConfig fail!'] },
    { call: () => reliefkit.imageTo3dThickenedModel(pm, { ...object, materialType: -1 }), answer: undefined, lines: ['MaterialType invalid! type: -1.'] },
    { call: () => reliefkit.imageTo3dThickenedModel(pm, { ...object, modelFileName: 'a/b' }), answer: undefined, lines: ['modelFileName must not contain "/" or NUL: a/b.'] },
    { call: () => reliefkit.imageTo3dThickenedModel(pm), answer: undefined, lines: ['napi_get_cb_info input error! argc: 1.'] },
    { call: () => reliefkit.imageTo3dMesh(contour), answer: undefined, lines: ['enter ParseImageToMeshConfig.', 'CreateOHPixelmapNative fail!'] },
    { call: () => reliefkit.imageTo3dMesh({ ...contour, xyStep: 'one' }), answer: undefined, lines: ['napi_get_value_uint32 fail! status: 6.', 'ParseImageToMeshConfig fail!'] },
    { call: () => reliefkit.imageTo3dMesh(), answer: undefined, lines: ['napi_get_cb_info input error! argc: 0.'] },
    { call: () => reliefkit.fontToImage(font), answer: { result: false, imageSavePath: '' }, lines: ['enter PackFontToImageResult.'] },
    { call: () => reliefkit.fontToImage({ ...font, fontSize: 'big' }), answer: undefined, lines: ['napi_get_value_double fail! status: 6.', 'ParseFontToImageConfig fail!'] },
    { call: () => reliefkit.fontToImage({ ...font, imageSaveDir: path.join(dir, 'none') }), answer: undefined, lines: [`filepath: ${path.join(dir, 'none')} does not exist`] },
    { call: () => reliefkit.fontToImage(), answer: undefined, lines: ['napi_get_cb_info input error! argc: 0.'] },
  ];
  for (const [index, c] of cases.entries()) {
    testkit.reset();
    let answer;
    assert.doesNotThrow(() => {
      answer = c.call();
    }, `case ${index}`);
    assert.deepStrictEqual(answer, c.answer, `case ${index}`);
    const logs = logTexts();
    for (const line of c.lines) assert.ok(logs.includes(line), `case ${index}: ${line}\n${logs.join('\n')}`);
  }
  assert.deepStrictEqual(fs.readdirSync(dir), []);
});

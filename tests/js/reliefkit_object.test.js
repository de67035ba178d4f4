'use strict';
// imageTo3dThickenedModel from Node: the model files of a cut-out with each material preset, checked by
// gltf-validator, the OBJ check and pngcheck, the answer's sizes, the presets' JSON, and bad input.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const native = require('../../js/native');
const { validateGltf, checkObj } = require('./mesh_file_checks');
const { scratchFolder } = require('./reliefkit_support');

const image = native.load('image');
const testkit = native.load('testkit');
const reliefkit = native.load('reliefkit');

test.beforeEach(() => testkit.reset());

const { freshDir } = scratchFolder('reliefkit-object-');

// A red disc of radius `outer` round the centre of a side x side picture, holed at `inner`, on transparent.
function discBytes(side, outer, inner = 0, colour = [255, 0, 0, 255]) {
  const bytes = new Uint8Array(side * side * 4);
  for (let row = 0; row < side; row += 1) {
    for (let column = 0; column < side; column += 1) {
      const r = Math.hypot(row + 0.5 - side / 2, column + 0.5 - side / 2);
      if (r < outer && r >= inner) bytes.set(colour, (row * side + column) * 4);
    }
  }
  return bytes;
}

function discMap(side, outer, inner = 0) {
  return image.createPixelMap(discBytes(side, outer, inner).buffer, { size: { width: side, height: side } });
}

function writePicture(file, format) {
  const bytes = new Uint8Array(8 * 8 * 4).map((_, i) => (i % 4 === 3 ? 255 : (i * 53) & 0xff));
  const pm = image.createPixelMap(bytes.buffer, { size: { width: 8, height: 8 } });
  const packer = image.createImagePacker();
  fs.writeFileSync(file, Buffer.from(packer.packing(pm, { format })));
  packer.release();
  pm.release();
}

// The three texture files of the Resin and Clay presets, in `dir`.
function materialFiles(dir) {
  const props = {
    texture: path.join(dir, 'stroke.png'), textureN: path.join(dir, 'normal.png'), textureR: path.join(dir, 'rough.jpg'),
  };
  writePicture(props.texture, 'image/png');
  writePicture(props.textureN, 'image/png');
  writePicture(props.textureR, 'image/jpeg');
  return props;
}

function config(dir, extra = {}) {
  return { materialType: 0, modelSaveDir: dir, modelFileName: 'm', baseColor: [0.5, 0.25, 1, 1], ...extra };
}

function logLines() {
  return testkit.logs().map((line) => line.text);
}

function readPng(file) {
  const source = image.createImageSource(file);
  const pm = source.createPixelMap();
  source.release();
  const { size } = pm.getImageInfo();
  const bytes = new Uint8Array(size.width * size.height * 4);
  pm.readPixelsToBuffer(bytes.buffer);
  pm.release();
  return { size, bytes };
}

const PRESETS = [
  { materialType: 0, used: ['KHR_materials_transmission'], required: undefined, colour: true, extra: [] },
  {
    materialType: 1, used: ['KHR_materials_transmission', 'KHR_texture_transform'],
    required: ['KHR_texture_transform'], colour: false, extra: [['stroke', 'texture', 'image/png']],
  },
  { materialType: 2, used: ['KHR_materials_clearcoat'], required: undefined, colour: true, extra: [] },
  {
    materialType: 3, used: ['KHR_materials_clearcoat'], required: undefined, colour: true,
    extra: [['N', 'textureN', 'image/png'], ['R', 'textureR', 'image/jpeg']],
  },
  { materialType: 4, used: undefined, required: undefined, colour: true, extra: [] },
];

for (const [shape, hole] of [['disc', 0], ['holed disc', 50]]) {
  for (const preset of PRESETS) {
    test(`a ${shape} with material ${preset.materialType}: valid files and the model's size`, async () => {
      const dir = freshDir();
      const materialProps = materialFiles(dir);
      const pm = discMap(400, 150, hole);
      const answer = reliefkit.imageTo3dThickenedModel(pm, config(dir, { materialType: preset.materialType, materialProps }));
      assert.ok(answer, logLines().join('\n'));
      assert.deepStrictEqual(Object.keys(answer), ['result', 'modelSavePath', 'modelXSize', 'modelYSize', 'modelZSize']);
      assert.strictEqual(answer.result, true);
      assert.strictEqual(answer.modelSavePath, `${fs.realpathSync(dir)}/m.gltf`);
      assert.strictEqual(answer.modelZSize, Math.fround(0.075));
      for (const size of [answer.modelXSize, answer.modelYSize]) {
        assert.ok(size > 0.0648 && size <= 0.8748, String(size));
      }
      assert.ok(Math.abs(answer.modelXSize - answer.modelYSize) <= 0.02 * answer.modelYSize);
      // The caller's picture is handed back as it was, unlocked.
      assert.strictEqual(testkit.inspectPixelMap(pm).locks, 0);
      assert.deepStrictEqual(pm.getImageInfo().size, { width: 400, height: 400 });
      pm.release();

      for (const ending of ['.png', '.gltf', '.bin', '.obj']) assert.ok(fs.existsSync(path.join(dir, `m${ending}`)), ending);
      const { errors, loaded } = await validateGltf(answer.modelSavePath);
      assert.deepStrictEqual(errors, []);
      const json = JSON.parse(fs.readFileSync(answer.modelSavePath, 'utf8'));
      assert.strictEqual(loaded.length, 1 + json.images.length, 'the buffer and every image were read');
      assert.deepStrictEqual(json.extensionsUsed, preset.used);
      assert.deepStrictEqual(json.extensionsRequired, preset.required);
      const material = json.materials[0].pbrMetallicRoughness;
      assert.deepStrictEqual(material.baseColorFactor, preset.colour ? [0.5, 0.25, 1, 1] : undefined);
      assert.deepStrictEqual(json.images.slice(1).map((i) => [i.name, i.uri, i.mimeType]),
        preset.extra.map(([name, key, type]) => [name, materialProps[key], type]));

      const counts = checkObj(path.join(dir, 'm.obj'));
      assert.strictEqual(counts.v, json.accessors[0].count + json.accessors[4].count);
      assert.strictEqual(3 * counts.f, json.accessors[3].count + json.accessors[7].count);

      execFileSync('pngcheck', ['-q', path.join(dir, 'm.png')]);
      const png = readPng(path.join(dir, 'm.png'));
      let opaque = 0;
      for (let i = 0; i < png.bytes.length; i += 4) {
        if (png.bytes[i + 3] !== 255) continue;
        opaque += 1;
        assert.deepStrictEqual([...png.bytes.subarray(i, i + 3)], [255, 0, 0], `pixel ${i / 4}`);
      }
      assert.ok(opaque > 0.6 * png.size.width * png.size.height);
    });
  }
}

// A smaller disc keeps the table quick.
function smallModel(extra, props = {}) {
  const dir = freshDir();
  const pm = discMap(120, 50);
  const answer = reliefkit.imageTo3dThickenedModel(pm, config(dir, extra));
  pm.release();
  const gltf = path.join(dir, 'm.gltf');
  return { dir, answer, json: fs.existsSync(gltf) ? JSON.parse(fs.readFileSync(gltf, 'utf8')) : undefined, ...props };
}

test('base colours: as given, padded with zeros, zeros when missing', () => {
  const cases = [
    { extra: { baseColor: [1, 0, 0] }, factor: [1, 0, 0, 0] },
    { extra: { baseColor: undefined }, factor: [0, 0, 0, 0] },
    { extra: { baseColor: 'red' }, factor: [0, 0, 0, 0] },
    { extra: { baseColor: [0.25, 0.5, 0.75, 1, 9] }, factor: [0.25, 0.5, 0.75, 1] },
  ];
  for (const c of cases) {
    const { answer, json } = smallModel({ materialType: 2, ...c.extra });
    assert.ok(answer, JSON.stringify(c.extra));
    assert.deepStrictEqual(json.materials[0].pbrMetallicRoughness.baseColorFactor, c.factor, JSON.stringify(c.extra));
  }
});

test('a Resin stroke image is typed by its ending', () => {
  const textures = freshDir();
  for (const [file, type] of [['s.PNG', 'image/png'], ['s.jpeg', 'image/jpeg'], ['s.ktx', 'image/ktx2'], ['s.webp', 'image/jpeg']]) {
    const texture = path.join(textures, file);
    fs.writeFileSync(texture, 'texture bytes');
    const { answer, json } = smallModel({ materialType: 1, materialProps: { texture } });
    assert.ok(answer, file);
    assert.deepStrictEqual(json.images[1], { mimeType: type, name: 'stroke', uri: texture });
  }
});

// A glTF whose image names no file cannot be loaded: the request fails and writes no model file.
test('Resin and Clay without a readable texture file are refused', () => {
  const textures = freshDir();
  const props = materialFiles(textures);
  const cases = [
    { materialType: 1, materialProps: {}, key: 'texture' },
    { materialType: 1, materialProps: { texture: '' }, key: 'texture' },
    { materialType: 1, materialProps: { texture: path.join(textures, 'missing.png') }, key: 'texture' },
    { materialType: 1, materialProps: { texture: textures }, key: 'texture' },
    { materialType: 1, materialProps: { texture: 'stroke.png' }, key: 'texture' },
    { materialType: 3, materialProps: { textureR: props.textureR }, key: 'textureN' },
    { materialType: 3, materialProps: { textureN: props.textureN, textureR: 'x\u0000.jpg' }, key: 'textureR' },
  ];
  for (const c of cases) {
    testkit.reset();
    const { dir, answer } = smallModel({ materialType: c.materialType, materialProps: c.materialProps });
    const label = JSON.stringify(c);
    assert.strictEqual(answer, undefined, label);
    assert.ok(logLines().some((line) => line.startsWith(`ObjectToMeshImpl the texture "${c.key}" names no readable file`)), label);
    assert.ok(logLines().includes('SaveMesh2Gltf is failed.'), label);
    assert.deepStrictEqual(fs.readdirSync(dir), [], label);
  }
});

// The uri of a relative path is resolved against the glTF's folder, so that is where the file must be.
test('a relative texture path names a file beside the model', async () => {
  const dir = freshDir();
  materialFiles(dir);
  const pm = discMap(120, 50);
  const answer = reliefkit.imageTo3dThickenedModel(pm, config(dir, { materialType: 1, materialProps: { texture: 'stroke.png' } }));
  pm.release();
  assert.ok(answer, logLines().join('\n'));
  const { errors } = await validateGltf(answer.modelSavePath);
  assert.deepStrictEqual(errors, []);
});

test('a material type outside 0 to 4 is refused before any work', () => {
  for (const materialType of [-1, 5]) {
    const { dir, answer } = smallModel({ materialType });
    assert.strictEqual(answer, undefined);
    assert.ok(logLines().includes(`MaterialType invalid! type: ${materialType}.`));
    assert.ok(logLines().includes('ParseObjectImageTo3dConfig fail!'));
    assert.deepStrictEqual(fs.readdirSync(dir), []);
  }
});

// NaN, infinities and numbers beyond float have no JSON text; the colour's parse never fails, so such a
// component stays 0 like a missing one and the model is written and loadable.
test('a base colour component that is not a finite float is read as 0', async () => {
  for (const bad of [NaN, Infinity, -Infinity, 1e39]) {
    testkit.reset();
    const { answer, json } = smallModel({ baseColor: [0.5, bad, 0, 1] });
    assert.ok(answer, String(bad));
    assert.ok(logLines().some((line) => line.startsWith('ParseBaseColor baseColor[1] is not a finite float: ')), String(bad));
    assert.ok(logLines().includes('ParseObjectImageTo3dConfig ColorNum: 4, Color: [0.500000, 0.000000, 0.000000, 1.000000].'));
    assert.deepStrictEqual(json.materials[0].pbrMetallicRoughness.baseColorFactor, [0.5, 0, 0, 1], String(bad));
    const { errors } = await validateGltf(answer.modelSavePath);
    assert.deepStrictEqual(errors, [], String(bad));
  }
  const { json } = smallModel({ baseColor: [3.4e38, -3.4e38, 0, 1] });
  assert.deepStrictEqual(json.materials[0].pbrMetallicRoughness.baseColorFactor, [3.4e38, -3.4e38, 0, 1], 'the largest floats pass');
});

test('an argument that is no pixel map is refused with the conversion code', () => {
  const dir = freshDir();
  for (const value of [{}, 'picture', null]) {
    testkit.reset();
    assert.strictEqual(reliefkit.imageTo3dThickenedModel(value, config(dir)), undefined);
    assert.ok(logLines().includes('ConvertPixelmapNativeFromNapi object fail! errorCode: 401.'), logLines().join('\n'));
  }
  const released = discMap(120, 50);
  released.release();
  assert.strictEqual(reliefkit.imageTo3dThickenedModel(released, config(dir)), undefined);
  assert.deepStrictEqual(fs.readdirSync(dir), []);
});

test('a transparent picture has no object', () => {
  const dir = freshDir();
  const pm = image.createPixelMap(new ArrayBuffer(64 * 64 * 4), { size: { width: 64, height: 64 } });
  assert.strictEqual(reliefkit.imageTo3dThickenedModel(pm, config(dir)), undefined);
  for (const line of ['ObjectToMeshImpl the foreground image does not contain an object.', 'GenerateMesh is failed.', 'ProcessInner fail!']) {
    assert.ok(logLines().includes(line), line);
  }
  assert.strictEqual(testkit.inspectPixelMap(pm).locks, 0);
  assert.deepStrictEqual(fs.readdirSync(dir), []);
});

test('pixel formats other than RGBA_8888 are refused, naming the format', () => {
  const F = image.PixelMapFormat;
  for (const [format, bytesPerPixel] of [[F.BGRA_8888, 4], [F.RGB_565, 2], [F.RGB_888, 3], [F.ALPHA_8, 1]]) {
    testkit.reset();
    const dir = freshDir();
    const pm = image.createPixelMap(new Uint8Array(40 * 40 * bytesPerPixel).fill(255).buffer,
      { size: { width: 40, height: 40 }, pixelFormat: format });
    assert.strictEqual(reliefkit.imageTo3dThickenedModel(pm, config(dir)), undefined, String(format));
    assert.ok(logLines().some((line) => line.includes(`format: ${format},`)), logLines().join('\n'));
    assert.deepStrictEqual(fs.readdirSync(dir), []);
  }
});

test('padded rows are read by their stride', () => {
  const side = 120;
  const tight = discBytes(side, 50);
  const stride = side * 4 + 36;
  const padded = new Uint8Array(stride * side).fill(255);
  for (let row = 0; row < side; row += 1) padded.set(tight.subarray(row * side * 4, (row + 1) * side * 4), row * stride);
  const answers = [];
  for (const [bytes, options] of [[tight, {}], [padded, { rowStride: stride }]]) {
    const pm = image.createPixelMap(bytes.buffer, { size: { width: side, height: side }, ...options });
    answers.push(reliefkit.imageTo3dThickenedModel(pm, config(freshDir())));
    pm.release();
  }
  assert.ok(answers[0] && answers[1]);
  assert.deepStrictEqual([answers[1].modelXSize, answers[1].modelYSize], [answers[0].modelXSize, answers[0].modelYSize]);
});

test('a picture wider than 3840 is worked on as a scaled copy', () => {
  const width = 4000;
  const height = 400;
  const bytes = new Uint8Array(width * height * 4);
  for (let row = 100; row < 300; row += 1) {
    for (let column = 1000; column < 1400; column += 1) bytes.set([255, 0, 0, 255], (row * width + column) * 4);
  }
  const pm = image.createPixelMap(bytes.buffer, { size: { width, height } });
  const answer = reliefkit.imageTo3dThickenedModel(pm, config(freshDir()));
  assert.ok(answer, logLines().join('\n'));
  // A 2:1 bar: the longer side twice the shorter, each with the stroke's allowance.
  assert.ok(Math.abs((answer.modelXSize - 0.0648) / (answer.modelYSize - 0.0648) - 2) < 0.1);
  assert.deepStrictEqual(pm.getImageInfo().size, { width, height });
  assert.strictEqual(testkit.inspectPixelMap(pm).locks, 0);
});

test('a file that cannot be written fails the request', () => {
  // Opened in this order: the texture, the .gltf, the .bin, the .obj.
  for (const [skip, ending, line] of [[0, 'png', 'ObjectToMeshImpl SaveImage fail!'], [1, 'gltf', 'ObjectToMeshImpl open the gltf file of the mesh failed!'],
    [2, 'bin', 'ObjectToMeshImpl open the binary file of the mesh failed!'], [3, 'obj', 'ObjectToMeshImpl open the obj file of the mesh failed!']]) {
    testkit.reset();
    testkit.injectFault('open', { skip });
    const { dir, answer } = smallModel({});
    assert.strictEqual(answer, undefined, ending);
    assert.ok(logLines().includes(line), ending);
    assert.ok(logLines().includes('SaveMesh2Gltf is failed.'), ending);
    assert.ok(logLines().includes('ProcessInner fail!'), ending);
    assert.ok(!fs.readdirSync(dir).includes(`m.${ending}`), ending);
  }
});

test('without a GPU context the model is still built, on the CPU passes', async () => {
  testkit.injectFault('eglInitialize', { count: 0 });
  const { answer } = smallModel({});
  assert.ok(answer, logLines().join('\n'));
  assert.ok(logLines().includes('ImageProcessor SetupEGLEnv fail!'));
  const { errors } = await validateGltf(answer.modelSavePath);
  assert.deepStrictEqual(errors, []);
});

test('the request logs its steps', () => {
  const { answer } = smallModel({});
  assert.ok(answer);
  const lines = logLines();
  const at = (text) => lines.indexOf(text);
  assert.ok(at('enter ProcessInner.') >= 0);
  assert.ok(lines.includes('image width: 120, height: 120, stride: 480.'));
  assert.ok(at('ObjectToMeshImpl enter GenerateMesh.') > at('enter ProcessInner.'));
  assert.ok(at('ObjectToMeshImpl enter SaveMesh2Gltf.') > at('ObjectToMeshImpl enter GenerateMesh.'));
  assert.ok(at('ObjectToMeshImpl destructor.') > at('ObjectToMeshImpl enter SaveMesh2Obj.'));
});

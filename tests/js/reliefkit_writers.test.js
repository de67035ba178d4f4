'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync, spawnSync } = require('node:child_process');

const native = require('../../js/native');
const { validateGltf, checkObj } = require('./mesh_file_checks');

const image = native.load('image');
const testkit = native.load('testkit');
const reliefkit = native.load('reliefkit');

test.beforeEach(() => testkit.reset());

const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'reliefkit-writers-'));
test.after(() => fs.rmSync(tmp, { recursive: true, force: true }));

const presetWriter = path.join(native.libDir(), '..', 'bin', 'relief_preset_writer');
const goldenDir = path.join(native.repoRoot, 'tests', 'fixtures', 'relief_presets');

function freshDir(name) {
  const dir = path.join(tmp, name);
  fs.mkdirSync(dir);
  return dir;
}

// A small picture packed by the image addon: 'image/png' or 'image/jpeg'.
function writePicture(file, format, width = 4, height = 4) {
  const bytes = new Uint8Array(width * height * 4).map((_, i) => (i % 4 === 3 ? 255 : (i * 37) & 0xff));
  const pm = image.createPixelMap(bytes.buffer, { size: { width, height }, pixelFormat: image.PixelMapFormat.RGBA_8888 });
  const packer = image.createImagePacker();
  fs.writeFileSync(file, Buffer.from(packer.packing(pm, { format, quality: 90 })));
  packer.release();
  pm.release();
}

function writePreset(dir, name, materialType, props = {}) {
  const args = [dir + '/', name, String(materialType), ...Object.entries(props).map(([k, v]) => `${k}=${v}`)];
  return spawnSync(presetWriter, args, { encoding: 'utf8' });
}

function pngcheck(file) {
  execFileSync('pngcheck', ['-q', file]);
}

const presets = [
  { name: 'sss', materialType: 0, props: {}, extensions: ['KHR_materials_transmission'] },
  {
    name: 'resin', materialType: 1, props: { texture: 'resin stroke.png' },
    extensions: ['KHR_materials_transmission', 'KHR_texture_transform'], required: ['KHR_texture_transform'],
  },
  { name: 'metal', materialType: 2, props: {}, extensions: ['KHR_materials_clearcoat'] },
  {
    name: 'clay', materialType: 3, props: { textureN: 'clay_n.PNG', textureR: 'clay_r.jpeg' },
    extensions: ['KHR_materials_clearcoat'],
  },
  { name: 'default', materialType: 4, props: {} },
];

for (const preset of presets) {
  test(`preset ${preset.name}: golden JSON, valid glTF, 552-byte buffer, checked PNG`, async () => {
    const dir = freshDir(`preset-${preset.name}`);
    writePicture(path.join(dir, 'resin stroke.png'), 'image/png');
    writePicture(path.join(dir, 'clay_n.PNG'), 'image/png');
    writePicture(path.join(dir, 'clay_r.jpeg'), 'image/jpeg');
    const run = writePreset(dir, preset.name, preset.materialType, preset.props);
    assert.strictEqual(run.status, 0, run.stderr);

    const gltfFile = path.join(dir, `${preset.name}.gltf`);
    const text = fs.readFileSync(gltfFile, 'utf8');
    assert.strictEqual(text, fs.readFileSync(path.join(goldenDir, `${preset.name}.gltf`), 'utf8'));

    const { errors, loaded } = await validateGltf(gltfFile);
    assert.deepStrictEqual(errors, []);
    const json = JSON.parse(text);
    assert.strictEqual(loaded.length, 1 + json.images.length, 'the buffer and every image were read');
    assert.deepStrictEqual(json.extensionsUsed, preset.extensions);
    assert.deepStrictEqual(json.extensionsRequired, preset.required);
    assert.deepStrictEqual(json.bufferViews.map((v) => v.byteOffset), [0, 48, 96, 128, 152, 248, 344, 408]);
    assert.strictEqual(fs.statSync(path.join(dir, `${preset.name}.bin`)).size, 552);
    pngcheck(path.join(dir, `${preset.name}.png`));
    checkObj(path.join(dir, `${preset.name}.obj`));
  });
}

test('material types outside 0..3 give the Default preset', () => {
  const dir = freshDir('default-types');
  for (const materialType of [4, 9]) {
    assert.strictEqual(writePreset(dir, `m${materialType}`, materialType).status, 0);
    const json = JSON.parse(fs.readFileSync(path.join(dir, `m${materialType}.gltf`), 'utf8'));
    assert.strictEqual(json.extensionsUsed, undefined);
    assert.deepStrictEqual(json.materials[0].pbrMetallicRoughness,
      { metallicFactor: 0, roughnessFactor: 0, baseColorFactor: [0.5, 0.25, 1, 1] });
  }
});

test('a texture path with a quote, a backslash, blanks, "#" and "%" stays one valid URI', async () => {
  const dir = freshDir('hostile');
  const texture = 'my "tex\\ture" #1 50%.png';
  writePicture(path.join(dir, texture), 'image/png');
  const run = writePreset(dir, 'm', 1, { texture });
  assert.strictEqual(run.status, 0, run.stderr);
  const gltfFile = path.join(dir, 'm.gltf');
  const json = JSON.parse(fs.readFileSync(gltfFile, 'utf8'));
  assert.strictEqual(json.images.length, 2, 'no member was injected');
  assert.strictEqual(decodeURIComponent(json.images[1].uri), texture);
  const { report, errors } = await validateGltf(gltfFile);
  assert.deepStrictEqual(errors, []);
  assert.ok(!report.issues.messages.some((m) => m.code === 'INVALID_URI'));
});

test('a model that cannot write its texture writes no other file', () => {
  const dir = freshDir('no-texture');
  const run = writePreset(path.join(dir, 'missing'), 'm', 0);
  assert.strictEqual(run.status, 1);
  assert.deepStrictEqual(fs.readdirSync(dir), []);
});

function contourConfig(dir, overrides = {}) {
  return {
    imagePath: path.join(dir, 'in.png'), meshSaveDir: dir, meshFileName: 'c', xyStep: 1, zStep: 1, thickness: 1,
    expand2d: 1, expand3dFace: 1, expand3dSide: 1, smoothStep: 1, meshSize: 1, ...overrides,
  };
}

function logLines() {
  return testkit.logs().map((line) => line.text);
}

// A black 40 x 24 rectangle at (12, 12) on white: the contour relief has a clear foreground.
function writeRectangle(file, format, width = 64, height = 48) {
  const bytes = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      const v = x >= 12 && x < 52 && y >= 12 && y < 36 ? 0 : 255;
      bytes.set([v, v, v, 255], (y * width + x) * 4);
    }
  }
  const pm = image.createPixelMap(bytes.buffer, { size: { width, height }, pixelFormat: image.PixelMapFormat.RGBA_8888 });
  const packer = image.createImagePacker();
  fs.writeFileSync(file, Buffer.from(packer.packing(pm, { format, quality: 90 })));
  packer.release();
  pm.release();
}

// The prism of that rectangle at a step of 4 and a thickness of 2, without bulge or smoothing: 39 x 23
// x 2 pixels between its outline points, scaled by 1 / 39.
const prism = { xyStep: 4, thickness: 2, expand2d: 0, expand3dFace: 0, expand3dSide: 0, smoothStep: 0 };

test('imageTo3dMesh writes a valid glTF pair and an OBJ with normals', async () => {
  const dir = freshDir('contour');
  writeRectangle(path.join(dir, 'in.png'), 'image/png');
  const answer = reliefkit.imageTo3dMesh(contourConfig(dir, prism));
  const real = fs.realpathSync(dir);
  assert.deepStrictEqual(Object.keys(answer),
    ['result', 'gltfSavePath', 'objSavePath', 'modelSizeX', 'modelSizeY', 'modelSizeZ']);
  assert.strictEqual(answer.result, true);
  assert.strictEqual(answer.gltfSavePath, path.join(real, 'c.gltf'));
  assert.strictEqual(answer.objSavePath, path.join(real, 'c.obj'));
  assert.deepStrictEqual([answer.modelSizeX, answer.modelSizeY, answer.modelSizeZ],
    [1, 0.5897436141967773, 0.05128205195069313]);

  const { errors, loaded } = await validateGltf(answer.gltfSavePath);
  assert.deepStrictEqual(errors, []);
  assert.deepStrictEqual(loaded, [path.join(real, 'c.bin')]);
  const json = JSON.parse(fs.readFileSync(answer.gltfSavePath, 'utf8'));
  const [sx, sy, sz] = [answer.modelSizeX, answer.modelSizeY, answer.modelSizeZ].map((v) => Math.fround(v / 2));
  assert.deepStrictEqual(json.accessors[0].min.map(Math.fround), [-sx, -sy, -sz]);
  assert.deepStrictEqual(json.accessors[0].max.map(Math.fround), [sx, sy, sz]);
  const counts = checkObj(answer.objSavePath, { normals: true });
  assert.strictEqual(counts.vn, counts.v);
  assert.strictEqual(counts.f, json.accessors[3].count / 3);
});

test('imageTo3dMesh reads JPEG files too', () => {
  const dir = freshDir('contour-jpeg');
  writeRectangle(path.join(dir, 'in.jpg'), 'image/jpeg');
  const answer = reliefkit.imageTo3dMesh(contourConfig(dir, { ...prism, imagePath: path.join(dir, 'in.jpg') }));
  assert.strictEqual(answer.result, true);
  assert.strictEqual(Math.max(answer.modelSizeX, answer.modelSizeY, answer.modelSizeZ), 1);
  assert.ok(answer.modelSizeX > answer.modelSizeY, 'wider than tall, like the rectangle');
});

test('imageTo3dMesh fails when any of its files cannot be written', () => {
  // Opened in this order: the image, the .gltf, the .bin, the .obj.
  for (const [skip, file] of [[1, 'gltf'], [2, 'bin'], [3, 'obj']]) {
    testkit.reset();
    const dir = freshDir(`contour-fault-${file}`);
    writeRectangle(path.join(dir, 'in.png'), 'image/png');
    testkit.injectFault('open', { skip });
    assert.strictEqual(reliefkit.imageTo3dMesh(contourConfig(dir)), undefined, file);
    assert.ok(logLines().includes('ImageToMeshProcessInner fail!'), file);
  }
});

test('imageTo3dMesh with an unreadable image answers undefined and says why', () => {
  const dir = freshDir('contour-bad-image');
  assert.strictEqual(reliefkit.imageTo3dMesh(contourConfig(dir)), undefined);
  assert.ok(logLines().some((text) => /^OH_ImageSourceNative_CreateFromUri fail! \d+$/.test(text)), logLines().join('\n'));
  assert.ok(logLines().includes('CreateOHPixelmapNative fail!'));

  testkit.clearLogs();
  fs.writeFileSync(path.join(dir, 'in.png'), 'not a picture');
  assert.strictEqual(reliefkit.imageTo3dMesh(contourConfig(dir)), undefined);
  assert.ok(logLines().some((text) => /^OH_ImageSourceNative_CreatePixelmap fail! \d+$/.test(text)), logLines().join('\n'));
  assert.deepStrictEqual(fs.readdirSync(dir), ['in.png']);
});

// The layer count is thickness over zStep taken as unsigned, a negative size turns the relief inside out,
// and NaN or an infinity (1e308 is one in float) has no text in the files: such a request writes nothing.
test('imageTo3dMesh refuses numbers the relief cannot be built or written from', () => {
  const cases = [
    ['thickness', NaN], ['thickness', -1], ['thickness', 0], ['thickness', Infinity],
    ['expand2d', NaN], ['expand3dFace', Infinity], ['expand3dSide', -Infinity],
    ['meshSize', NaN], ['meshSize', -1], ['meshSize', 1e308],
  ];
  for (const [field, value] of cases) {
    testkit.reset();
    const dir = freshDir(`contour-${field}-${value}`);
    writePicture(path.join(dir, 'in.png'), 'image/png', 8, 8);
    const label = `${field} ${value}`;
    assert.strictEqual(reliefkit.imageTo3dMesh(contourConfig(dir, { [field]: value })), undefined, label);
    assert.ok(logLines().some((text) => text.startsWith(`ImageToMeshImpl Export3dMesh refused ${field} `)), `${label}\n${logLines().join('\n')}`);
    assert.ok(logLines().includes('image2MeshImpl Failed! Export3dMesh return empty data'), label);
    assert.deepStrictEqual(fs.readdirSync(dir), ['in.png'], label);
  }
});

test('imageTo3dMesh takes 0 for the size, the steps and the expand factors', () => {
  const dir = freshDir('contour-zeros');
  writeRectangle(path.join(dir, 'in.png'), 'image/png');
  const answer = reliefkit.imageTo3dMesh(contourConfig(dir, {
    meshSize: 0, xyStep: 0, zStep: 0, expand2d: 0, expand3dFace: 0, expand3dSide: 0,
  }));
  assert.ok(answer, logLines().join('\n'));
  assert.strictEqual(answer.result, true);
});

test('imageTo3dMesh refuses an image path holding a NUL', () => {
  const dir = freshDir('contour-nul');
  writePicture(path.join(dir, 'in.png'), 'image/png', 8, 8);
  const imagePath = `${path.join(dir, 'in.png')}\u0000.jpg`;
  assert.strictEqual(reliefkit.imageTo3dMesh(contourConfig(dir, { imagePath })), undefined);
  assert.ok(logLines().includes(`imagePath must not contain NUL: ${path.join(dir, 'in.png')}.`), logLines().join('\n'));
  assert.ok(logLines().includes('ParseImageToMeshConfig fail!'));
  assert.deepStrictEqual(fs.readdirSync(dir), ['in.png']);
});

test('imageTo3dMesh keeps an odd file name inside its URI and on disk as given', async () => {
  const dir = freshDir('contour-name');
  writeRectangle(path.join(dir, 'in.png'), 'image/png');
  const name = 'relief "1" #a %b';
  const answer = reliefkit.imageTo3dMesh(contourConfig(dir, { meshFileName: name }));
  assert.strictEqual(answer.result, true);
  const json = JSON.parse(fs.readFileSync(answer.gltfSavePath, 'utf8'));
  assert.strictEqual(decodeURIComponent(json.buffers[0].uri), `${name}.bin`);
  const { report, errors } = await validateGltf(answer.gltfSavePath);
  assert.deepStrictEqual(errors, []);
  assert.ok(!report.issues.messages.some((m) => m.code === 'INVALID_URI'));
});

// A link already in the output folder is replaced by the new file: what it pointed at stays as it was.
function linkEach(dir, names) {
  const elsewhere = freshDir(`${path.basename(dir)}-elsewhere`);
  for (const name of names) {
    fs.writeFileSync(path.join(elsewhere, name), 'keep');
    fs.symlinkSync(path.join(elsewhere, name), path.join(dir, name));
  }
  return elsewhere;
}

function expectReplacedLinks(dir, elsewhere, names) {
  for (const name of names) {
    assert.strictEqual(fs.readFileSync(path.join(elsewhere, name), 'utf8'), 'keep', name);
    const stat = fs.lstatSync(path.join(dir, name));
    assert.ok(stat.isFile() && !stat.isSymbolicLink(), name);
    assert.strictEqual(stat.mode & 0o777, 0o644 & ~process.umask(), name);
  }
  // No temporary is left beside the files.
  assert.deepStrictEqual(fs.readdirSync(dir).filter((name) => name.startsWith('.')), []);
}

test('imageTo3dMesh replaces links at its file names and leaves their targets untouched', async () => {
  const dir = freshDir('contour-links');
  writePicture(path.join(dir, 'in.png'), 'image/png', 16, 16);
  const names = ['c.gltf', 'c.bin', 'c.obj'];
  const elsewhere = linkEach(dir, names);
  const answer = reliefkit.imageTo3dMesh(contourConfig(dir));
  assert.strictEqual(answer.result, true);
  expectReplacedLinks(dir, elsewhere, names);
  const { errors } = await validateGltf(answer.gltfSavePath);
  assert.deepStrictEqual(errors, []);
});

test('fontToImage replaces a link at its texture name and leaves its target untouched', () => {
  const dir = freshDir('font-links');
  const elsewhere = linkEach(dir, ['A.png']);
  const answer = reliefkit.fontToImage({
    imageSaveDir: dir, imageFileName: 'A', ttfPath: '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf', character: 'A',
    fontWidth: 32, fontHeight: 32, fontPosX: 4, fontPosY: 28, fontSize: 24,
  });
  assert.ok(answer && answer.result !== false, JSON.stringify(answer));
  expectReplacedLinks(dir, elsewhere, ['A.png']);
  pngcheck(path.join(dir, 'A.png'));
});

test('a file that cannot be written leaves neither itself nor a temporary behind', () => {
  const dir = freshDir('contour-fails');
  writePicture(path.join(dir, 'in.png'), 'image/png', 16, 16);
  // The image, then the .gltf, then the .bin: the .bin fails.
  testkit.injectFault('open', { skip: 2 });
  assert.strictEqual(reliefkit.imageTo3dMesh(contourConfig(dir)), undefined);
  assert.deepStrictEqual(fs.readdirSync(dir).sort(), ['c.gltf', 'in.png']);
});

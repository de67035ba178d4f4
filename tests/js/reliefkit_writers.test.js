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

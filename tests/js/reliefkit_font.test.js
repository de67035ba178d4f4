'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const native = require('../../js/native');

const image = native.load('image');
const testkit = native.load('testkit');
const reliefkit = native.load('reliefkit');

test.beforeEach(() => testkit.reset());

const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'reliefkit-font-'));
test.after(() => fs.rmSync(tmp, { recursive: true, force: true }));

const fontFile = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf';

function config(overrides = {}) {
  return {
    imageSaveDir: tmp, imageFileName: 'A', ttfPath: fontFile, character: 'A',
    fontWidth: 128, fontHeight: 128, fontPosX: 20, fontPosY: 100, fontSize: 96, ...overrides,
  };
}

function logged(text) {
  return testkit.logs().some((line) => line.text === text);
}

// The PNG decoded by the image addon: straight RGBA bytes.
function readTexture(file) {
  const source = image.createImageSource(file);
  const pm = source.createPixelMap({ desiredPixelFormat: image.PixelMapFormat.RGBA_8888 });
  const { size } = pm.getImageInfo();
  const buffer = new ArrayBuffer(size.width * size.height * 4);
  pm.readPixelsToBuffer(buffer);
  pm.release();
  source.release();
  return { width: size.width, height: size.height, rgba: new Uint8Array(buffer) };
}

function inkedBox({ width, height, rgba }) {
  const box = { left: width, top: height, right: -1, bottom: -1 };
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (rgba[(y * width + x) * 4 + 3] === 0) continue;
      box.left = Math.min(box.left, x);
      box.right = Math.max(box.right, x);
      box.top = Math.min(box.top, y);
      box.bottom = Math.max(box.bottom, y);
    }
  }
  return box;
}

test('a letter becomes a white, anti-aliased glyph on a transparent PNG', () => {
  const answer = reliefkit.fontToImage(config());
  assert.deepStrictEqual(answer, { result: true, imageSavePath: path.join(fs.realpathSync(tmp), 'A.png') });
  assert.deepStrictEqual(Object.keys(answer), ['result', 'imageSavePath']);
  execFileSync('pngcheck', ['-q', answer.imageSavePath]);

  const texture = readTexture(answer.imageSavePath);
  assert.strictEqual(texture.width, 128);
  assert.strictEqual(texture.height, 128);
  let partial = 0;
  for (let i = 0; i < texture.rgba.length; i += 4) {
    const [r, g, b, a] = texture.rgba.subarray(i, i + 4);
    if (a === 0) {
      assert.deepStrictEqual([r, g, b], [0, 0, 0], `pixel ${i / 4}`);
    } else {
      // Un-premultiplying may round white down by one.
      assert.ok(r >= 254 && g >= 254 && b >= 254, `pixel ${i / 4}: ${[r, g, b, a]}`);
      if (a < 255) partial += 1;
    }
  }
  assert.ok(partial > 0, 'edges are anti-aliased');
  const box = inkedBox(texture);
  assert.ok(box.left >= 18 && box.right <= 127 && box.top >= 0 && box.bottom <= 101, JSON.stringify(box));
  assert.ok(box.right - box.left + 1 >= 30 && box.bottom - box.top + 1 >= 40, JSON.stringify(box));
  assert.ok(logged('succeed to GetFontTexturePixels.'));
});

test('numbers that cannot make a texture answer result false with "Invalid arguments"', () => {
  const cases = [
    { fontWidth: 0 }, { fontHeight: 0 }, { fontWidth: 70000 }, { fontHeight: 8193 },
    { fontSize: 0 }, { fontSize: -4 }, { fontSize: NaN }, { fontPosX: Infinity }, { fontPosY: -Infinity },
    { character: '' }, { ttfPath: '' },
  ];
  for (const overrides of cases) {
    testkit.clearLogs();
    const answer = reliefkit.fontToImage(config({ imageFileName: 'bad', ...overrides }));
    assert.deepStrictEqual(answer, { result: false, imageSavePath: '' }, JSON.stringify(overrides));
    assert.ok(logged('Invalid arguments'), JSON.stringify(overrides));
  }
  assert.ok(!fs.existsSync(path.join(tmp, 'bad.png')));
});

test('a font file that does not exist fails the typeface', () => {
  const answer = reliefkit.fontToImage(config({ imageFileName: 'nofont', ttfPath: path.join(tmp, 'none.ttf') }));
  assert.deepStrictEqual(answer, { result: false, imageSavePath: '' });
  assert.ok(logged('Failed to create typeface'));
  assert.ok(logged('Failed to create typeface and font'));
});

test('text placed outside the texture gives a transparent texture and succeeds', () => {
  for (const [name, overrides] of [['right', { fontPosX: 500 }], ['above', { fontPosY: -200 }]]) {
    const answer = reliefkit.fontToImage(config({ imageFileName: name, ...overrides }));
    assert.strictEqual(answer.result, true, name);
    assert.ok(readTexture(answer.imageSavePath).rgba.every((byte) => byte === 0), name);
  }
});

test('several characters are drawn left to right from the origin', () => {
  const one = readTexture(reliefkit.fontToImage(config({ imageFileName: 'one', character: 'H', fontPosX: 2 })).imageSavePath);
  const two = readTexture(reliefkit.fontToImage(config({ imageFileName: 'two', character: 'HH', fontPosX: 2 })).imageSavePath);
  const a = inkedBox(one);
  const b = inkedBox(two);
  assert.strictEqual(b.left, a.left);
  assert.strictEqual(b.top, a.top);
  assert.ok(b.right > a.right + (a.right - a.left), `${JSON.stringify(a)} ${JSON.stringify(b)}`);
});

test('a texture file that cannot be opened answers result false', () => {
  // The font file is the first file opened, the texture the second.
  testkit.injectFault('open', { skip: 1 });
  const answer = reliefkit.fontToImage(config({ imageFileName: 'locked' }));
  assert.deepStrictEqual(answer, { result: false, imageSavePath: '' });
  assert.ok(logged('failed to open out texture'));
  assert.ok(logged('Failed to save texture'));
});

test('a directory that does not exist fails the parse', () => {
  assert.strictEqual(reliefkit.fontToImage(config({ imageSaveDir: path.join(tmp, 'missing') })), undefined);
  assert.ok(logged('ParseFontToImageConfig fail!'));
});

test('no argument or an unreadable number answers undefined', () => {
  assert.strictEqual(reliefkit.fontToImage(), undefined);
  const withoutSize = config();
  delete withoutSize.fontSize;
  assert.strictEqual(reliefkit.fontToImage(withoutSize), undefined);
  assert.ok(logged('ParseFontToImageConfig fail!'));
});

// The system would open only the text before a NUL, a font other than the one named.
test('a font path holding a NUL is refused by the parse', () => {
  const ttfPath = `${fontFile}\u0000.other`;
  assert.strictEqual(reliefkit.fontToImage(config({ ttfPath, imageFileName: 'nul' })), undefined);
  assert.ok(logged(`ttfPath must not contain NUL: ${fontFile}.`), testkit.logs().map((l) => l.text).join('\n'));
  assert.ok(logged('ParseFontToImageConfig fail!'));
  assert.ok(!fs.existsSync(path.join(tmp, 'nul.png')));
});

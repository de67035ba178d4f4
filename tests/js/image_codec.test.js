'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync, spawnSync } = require('node:child_process');

const native = require('../../js/native');
const image = native.load('image');
const testkit = native.load('testkit');

test.beforeEach(() => testkit.reset());

const F = image.PixelMapFormat;
const A = image.AlphaType;
const demoPhoto = '/usr/share/wallpapers/ColorfulCups/contents/images/2560x1600.jpg';
const hasPngcheck = spawnSync('pngcheck', ['-h']).error === undefined;
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'image-codec-'));
test.after(() => fs.rmSync(tmp, { recursive: true, force: true }));

// RGBA bytes whose neighbours all differ, alpha never 0 so straight colours survive as they are.
function pattern(width, height, seed = 3) {
  const bytes = new Uint8Array(width * height * 4);
  for (let i = 0; i < bytes.length; i++) bytes[i] = (seed + i * 29) & 0xff;
  for (let i = 3; i < bytes.length; i += 4) bytes[i] |= 1;
  return bytes;
}

function pixelMap(bytes, width, height, pixelFormat = F.RGBA_8888, alphaType = A.UNPREMUL) {
  return image.createPixelMap(bytes.buffer, { size: { width, height }, pixelFormat, alphaType });
}

function pixels(pm) {
  const info = pm.getImageInfo();
  const out = new ArrayBuffer(info.size.width * info.size.height * 4);
  pm.readPixelsToBuffer(out);
  return new Uint8Array(out);
}

function pack(source, options) {
  const packer = image.createImagePacker();
  try {
    return packer.packing(source, options);
  } finally {
    packer.release();
  }
}

function writeTemp(name, bytes) {
  const file = path.join(tmp, name);
  fs.writeFileSync(file, Buffer.from(bytes));
  return file;
}

function pngcheck(file) {
  return execFileSync('pngcheck', ['-v', file], { encoding: 'utf8' });
}

test('a packed PNG passes pngcheck and decodes back to the same pixels', (t) => {
  if (!hasPngcheck) return t.skip('pngcheck is not installed: run scripts/setup-debian.sh');
  const rgba = pattern(17, 9);
  const bgra = rgba.slice();
  for (let i = 0; i < bgra.length; i += 4) [bgra[i], bgra[i + 2]] = [rgba[i + 2], rgba[i]];
  const cases = [
    ['RGBA', pixelMap(rgba, 17, 9)],
    ['BGRA', pixelMap(bgra, 17, 9, F.BGRA_8888)],
  ];
  for (const [name, pm] of cases) {
    const file = writeTemp(`${name}.png`, new Uint8Array(pack(pm, { format: 'image/png' })));
    const report = pngcheck(file);
    assert.match(report, /17 x 9 image, 32-bit RGB\+alpha, non-interlaced/, name);
    assert.doesNotMatch(report, /chunk (tIME|tEXt|zTXt|iTXt)/, name);
    const source = image.createImageSource(file);
    assert.deepStrictEqual(source.getImageInfo(), { size: { width: 17, height: 9 }, mimeType: 'image/png' });
    const decoded = source.createPixelMap();
    assert.deepStrictEqual(decoded.getImageInfo(),
      { size: { width: 17, height: 9 }, pixelFormat: F.RGBA_8888, alphaType: A.UNPREMUL, stride: 68 }, name);
    assert.deepStrictEqual(pixels(decoded), rgba, name);
    decoded.release();
    source.release();
    pm.release();
  }
});

test('RGB_888 packs to an RGB PNG and premultiplied pixels are packed straight', (t) => {
  if (!hasPngcheck) return t.skip('pngcheck is not installed: run scripts/setup-debian.sh');
  const rgb = image.createPixelMap(new Uint8Array([10, 20, 30, 40, 50, 60]).buffer,
    { size: { width: 2, height: 1 }, pixelFormat: F.RGB_888 });
  const rgbFile = writeTemp('rgb.png', new Uint8Array(pack(rgb, { format: 'image/png' })));
  assert.match(pngcheck(rgbFile), /2 x 1 image, 24-bit RGB, non-interlaced/);
  const opaque = image.createImageSource(rgbFile).createPixelMap();
  assert.strictEqual(opaque.getImageInfo().alphaType, A.OPAQUE);
  assert.deepStrictEqual(pixels(opaque), new Uint8Array([10, 20, 30, 255, 40, 50, 60, 255]));

  const premultiplied = pixelMap(new Uint8Array([64, 32, 0, 128, 9, 9, 9, 0]), 2, 1, F.RGBA_8888, A.PREMUL);
  const straight = image.createImageSource(pack(premultiplied, { format: 'image/png' })).createPixelMap();
  assert.deepStrictEqual(pixels(straight), new Uint8Array([128, 64, 0, 128, 0, 0, 0, 0]));
});

test('packing the same pixels twice gives the same bytes', () => {
  const pm = pixelMap(pattern(64, 40), 64, 40);
  for (const format of ['image/png', 'image/jpeg']) {
    assert.deepStrictEqual(Buffer.from(pack(pm, { format })), Buffer.from(pack(pm, { format })), format);
  }
});

test('a packed JPEG decodes to the right size, opaque', () => {
  const pm = pixelMap(pattern(45, 23), 45, 23);
  const small = pack(pm, { format: 'image/jpeg', quality: 10 });
  const best = pack(pm, { format: 'image/jpeg' });
  assert.ok(small.byteLength < best.byteLength, 'quality 10 is smaller than the default 100');
  assert.deepStrictEqual(Buffer.from(pack(pm, { format: 'image/jpeg', quality: 500 })), Buffer.from(best));
  const source = image.createImageSource(new Uint8Array(best));
  assert.deepStrictEqual(source.getImageInfo(), { size: { width: 45, height: 23 }, mimeType: 'image/jpeg' });
  const decoded = source.createPixelMap({ desiredPixelFormat: F.BGRA_8888 });
  assert.deepStrictEqual(decoded.getImageInfo(),
    { size: { width: 45, height: 23 }, pixelFormat: F.BGRA_8888, alphaType: A.OPAQUE, stride: 180 });
  assert.ok(pixels(decoded).every((value, i) => i % 4 !== 3 || value === 255));
});

test('an image source can be packed directly, decoded as RGBA', () => {
  const rgba = pattern(5, 4);
  const source = image.createImageSource(pack(pixelMap(rgba, 5, 4), { format: 'image/png' }));
  const again = image.createImageSource(pack(source, { format: 'image/png' }));
  assert.deepStrictEqual(pixels(again.createPixelMap()), rgba);
});

test('desiredSize resizes with nearest sampling at pixel centres', () => {
  // 4 x 2 pixels, each a different colour: pixel k is (k, 10k, 20k, 255).
  const rgba = new Uint8Array(32);
  for (let k = 0; k < 8; k++) rgba.set([k, 10 * k, 20 * k, 255], k * 4);
  const source = image.createImageSource(pack(pixelMap(rgba, 4, 2), { format: 'image/png' }));
  const cases = [
    // [width, height, source pixel index of each output pixel]
    [8, 4, [0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 4, 4, 5, 5, 6, 6, 7, 7]],
    [2, 1, [5, 7]],
    [3, 2, [0, 2, 3, 4, 6, 7]],
    [1, 1, [6]],
  ];
  for (const [width, height, picks] of cases) {
    const pm = source.createPixelMap({ desiredSize: { width, height } });
    assert.deepStrictEqual(pm.getImageInfo().size, { width, height });
    const expected = new Uint8Array(picks.length * 4);
    picks.forEach((k, i) => expected.set(rgba.subarray(k * 4, k * 4 + 4), i * 4));
    assert.deepStrictEqual(pixels(pm), expected, `${width}x${height}`);
  }
});

test('bad arguments throw TypeErrors that name what was expected', () => {
  const pm = pixelMap(pattern(2, 2), 2, 2);
  const source = image.createImageSource(pack(pm, { format: 'image/png' }));
  const packer = image.createImagePacker();
  const cases = [
    [() => image.createImageSource(5),
      'Expected a path or an ArrayBuffer or typed array for pathOrBuffer but received 5 of type number'],
    [() => image.createImageSource(),
      'Expected a path or an ArrayBuffer or typed array for pathOrBuffer but received undefined of type undefined'],
    [() => source.createPixelMap(7), 'Expected an object for options but received 7 of type number'],
    [() => source.createPixelMap({ desiredPixelFormat: 5 }),
      'Expected 3 (RGBA_8888) or 4 (BGRA_8888) for options.desiredPixelFormat but received 5 of type number'],
    [() => source.createPixelMap({ desiredPixelFormat: '3' }),
      'Expected an integer for options.desiredPixelFormat but received 3 of type string'],
    [() => source.createPixelMap({ desiredSize: 'big' }),
      'Expected an object for options.desiredSize but received big of type string'],
    [() => source.createPixelMap({ desiredSize: { width: 0, height: 2 } }),
      'Expected an integer from 1 to 32767 for options.desiredSize.width but received 0 of type number'],
    [() => source.createPixelMap({ desiredSize: { width: 2 } }),
      'Expected an integer for options.desiredSize.height but received undefined of type undefined'],
    [() => source.getImageInfo.call({}),
      'Expected an ImageSource for this but received [object Object] of type object'],
    [() => packer.packing({}, { format: 'image/png' }),
      'Expected a PixelMap or ImageSource for pixelMapOrSource but received [object Object] of type object'],
    [() => packer.packing(pm), 'Expected an object for options but received undefined of type undefined'],
    [() => packer.packing(pm, { format: 'image/gif' }),
      "Expected 'image/png' or 'image/jpeg' for options.format but received image/gif of type string"],
    [() => packer.packing(pm, {}),
      "Expected 'image/png' or 'image/jpeg' for options.format but received undefined of type undefined"],
    [() => packer.packing(pm, { format: 'image/jpeg', quality: -1 }),
      'Expected a non-negative integer for options.quality but received -1 of type number'],
    [() => packer.packing(pm, { format: 'image/jpeg', quality: 1.5 }),
      'Expected an integer for options.quality but received 1.5 of type number'],
    [() => packer.packing.call(source, pm, { format: 'image/png' }),
      'Expected an ImagePacker for this but received [object Object] of type object'],
  ];
  for (const [call, message] of cases) {
    assert.throws(call, (error) => error instanceof TypeError && error.message === message, message);
  }
});

test('failed work throws Errors naming the step and the reason', () => {
  const png = new Uint8Array(pack(pixelMap(pattern(32, 32), 32, 32), { format: 'image/png' }));
  const empty = writeTemp('empty.png', new Uint8Array(0));
  const text = new TextEncoder().encode('not a picture');
  const cases = [
    [() => image.createImageSource('/nonexistent/a.png'),
      /^createImageSource: cannot read \/nonexistent\/a\.png: No such file or directory$/],
    [() => image.createImageSource(empty), /^createImageSource: cannot read .*empty\.png: the file is empty$/],
    [() => image.createImageSource(new ArrayBuffer(0)), /^createImageSource: the buffer is empty$/],
    [() => image.createImageSource(`${empty}\0.jpg`),
      /^createImageSource: cannot read .*empty\.png\\0\.jpg: the path is empty or holds a NUL byte$/],
    [() => image.createImageSource(''), /^createImageSource: cannot read : the path is empty or holds a NUL byte$/],
    [() => image.createImageSource(text).getImageInfo(), /^ImageSource\.getImageInfo: the data is neither PNG nor JPEG$/],
    [() => image.createImageSource(text).createPixelMap(),
      /^ImageSource\.createPixelMap: the data is neither PNG nor JPEG$/],
    [() => image.createImageSource(png.subarray(0, png.length / 2)).createPixelMap(),
      /^ImageSource\.createPixelMap: image\/png: unexpected end of PNG data$/],
    [() => pack(image.createPixelMap(new ArrayBuffer(8), { size: { width: 2, height: 2 }, pixelFormat: F.RGB_565 }),
      { format: 'image/png' }), /^ImagePacker\.packing: pixel format 2 cannot be encoded$/],
  ];
  for (const [call, pattern] of cases) {
    assert.throws(call, (error) => !(error instanceof TypeError) && error instanceof Error && pattern.test(error.message),
      String(pattern));
  }
  const logged = testkit.logs().map((line) => line.text);
  assert.ok(logged.includes('image decode failed: image/png: unexpected end of PNG data'), logged.join('\n'));
});

test('injected faults fail the step that reads or encodes', () => {
  const pm = pixelMap(pattern(2, 2), 2, 2);
  const file = writeTemp('fault.png', new Uint8Array(pack(pm, { format: 'image/png' })));
  testkit.injectFault('open', {});
  assert.throws(() => image.createImageSource(file), /^Error: createImageSource: cannot read .*: injected open fault$/);
  assert.ok(image.createImageSource(file));
  testkit.injectFault('encode', {});
  assert.throws(() => pack(pm, { format: 'image/png' }), /^Error: ImagePacker\.packing: injected encode fault$/);
  assert.ok(pack(pm, { format: 'image/png' }).byteLength > 0);
  testkit.injectFault('alloc', {});
  assert.throws(() => image.createImageSource(file).createPixelMap(), /^Error: ImageSource\.createPixelMap: /);
});

test('released sources and packers refuse further calls', () => {
  const pm = pixelMap(pattern(2, 2), 2, 2);
  const source = image.createImageSource(pack(pm, { format: 'image/png' }));
  source.release();
  assert.throws(() => source.getImageInfo(), /^Error: ImageSource\.getImageInfo: the image source was released$/);
  assert.throws(() => source.createPixelMap(), /^Error: ImageSource\.createPixelMap: the image source was released$/);
  assert.throws(() => source.release(), /^Error: ImageSource\.release: the image source was already released$/);
  assert.throws(() => pack(source, { format: 'image/png' }), TypeError);
  const packer = image.createImagePacker();
  packer.release();
  assert.throws(() => packer.packing(pm, { format: 'image/png' }),
    /^Error: ImagePacker\.packing: the image packer was released$/);
  assert.throws(() => packer.release(), /^Error: ImagePacker\.release: the image packer was already released$/);
});

test('the demo photo decodes and resizes', (t) => {
  if (!fs.existsSync(demoPhoto)) {
    return t.skip(`${demoPhoto} is absent: install plasma-workspace-wallpapers (scripts/setup-debian.sh)`);
  }
  const source = image.createImageSource(demoPhoto);
  assert.deepStrictEqual(source.getImageInfo(), { size: { width: 2560, height: 1600 }, mimeType: 'image/jpeg' });
  const pm = source.createPixelMap({ desiredSize: { width: 640, height: 400 } });
  assert.deepStrictEqual(pm.getImageInfo(),
    { size: { width: 640, height: 400 }, pixelFormat: F.RGBA_8888, alphaType: A.OPAQUE, stride: 2560 });
});

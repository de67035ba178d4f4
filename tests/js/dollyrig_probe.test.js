'use strict';
// The module's layout readers, video result builders, string reader, context getter and model-file
// reader, through the test-only probe addon built from the same sources.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const native = require('../../js/native');
const testkit = native.load('testkit');

const probe = { exports: {} };
process.dlopen(probe, path.join(native.libDir(), '..', 'test', 'dollyrig_probe.node'), os.constants.dlopen.RTLD_NOW);
const p = probe.exports;

const repoDevice = path.join(native.repoRoot, 'device');
test.beforeEach(() => {
  testkit.reset();
  process.env.DEVICE_ROOT = repoDevice;
});
test.after(() => { process.env.DEVICE_ROOT = repoDevice; });

const errors = () => testkit.logs().filter((l) => l.level === 6).map((l) => l.text);
const infos = () => testkit.logs().filter((l) => l.level === 4).map((l) => l.text);

const LAYOUT = { rectX: 1, rectY: 2, rectW: 3, rectH: 4, windowWidth: 5, windowHeight: 6, dollyX: 7, dollyY: 8, dollyrigType: 9 };
const BASE = { baseX: 10, baseY: 20, baseWidth: 30, baseHeight: 40, windowWidth: 1080, windowHeight: 2340, dollyX: 50, dollyY: 60 };
const zeroInfo = { rectX: 0, rectY: 0, rectW: 0, rectH: 0, expandWidth: 0, expandHeight: 0, windowWidth: 0, windowHeight: 0, dollyX: 0, dollyY: 0, type: 0 };
const infoOf = (l) => ({ rectX: l.rectX, rectY: l.rectY, rectW: l.rectW, rectH: l.rectH, expandWidth: 0, expandHeight: 0,
  windowWidth: l.windowWidth, windowHeight: l.windowHeight, dollyX: l.dollyX, dollyY: l.dollyY, type: l.dollyrigType ?? 0 });

test('a phone layout without landComp keeps the landscape layout at zero and logs both layouts', () => {
  const config = p.readLayout({ ...BASE, portraitComp: LAYOUT }, 0);
  assert.strictEqual(config.windowHeight, 2340);
  assert.deepStrictEqual(config.primary, infoOf(LAYOUT));
  assert.deepStrictEqual(config.landscape, zeroInfo);
  assert.ok(errors().some((t) => /^\[E\] GetPortraitLandConfig : \d+   parse land space rect info failed$/.test(t)));
  assert.ok(!errors().some((t) => t.includes('parse portrait rect info failed')));
  assert.ok(infos().some((t) => t.startsWith('==portrait:x=1, y=2, w=3,h=4,winw=5,winh=6,==dollyX=7, dollyY=8, dollyrigType=9')));
  assert.ok(infos().some((t) => t.startsWith('==land:x=0, y=0, w=0,h=0,winw=0,winh=0,==dollyX=0, dollyY=0, dollyrigType=0')));
});

test('a layout property that is not a number is named, the others are read', () => {
  const { ok, info } = p.parseRectInfo({ ...LAYOUT, dollyY: 'a' });
  assert.strictEqual(ok, false);
  assert.deepStrictEqual(info, { ...infoOf(LAYOUT), dollyY: 0 });
  assert.ok(errors().some((t) => /^\[E\] GetBasicIntProperty : \d+   Failed to get dollyY property num$/.test(t)));
  testkit.reset();
  assert.deepStrictEqual(p.basicInt({}, 'rectX'), { ok: false, value: -12345 });
  assert.ok(errors().some((t) => /Failed to get rectX property key$/.test(t)));
});

test('which properties each device type reads', () => {
  const flat = {};
  for (const [prefix, offset] of [['unfold', 100], ['fold', 200]]) {
    ['X', 'Y', 'Width', 'Height', 'WindowWidth', 'WindowHeight', 'DollyX', 'DollyY'].forEach((name, i) => {
      flat[prefix + name] = offset + i;
    });
  }
  const object = { ...BASE, ...flat, portraitComp: LAYOUT, landComp: LAYOUT };
  for (const type of [1, -1]) {
    const config = p.readLayout(object, type);
    assert.strictEqual(config.baseWidth, 30, `type ${type}`);
    assert.deepStrictEqual([config.primary, config.folded, config.landscape], [zeroInfo, zeroInfo, zeroInfo], `type ${type}`);
  }
  const foldable = p.readLayout(object, 2);
  assert.deepStrictEqual(foldable.primary, { ...zeroInfo, rectX: 100, rectY: 101, rectW: 102, rectH: 103, windowWidth: 104, windowHeight: 105, dollyX: 106, dollyY: 107 });
  assert.deepStrictEqual(foldable.folded, { ...zeroInfo, rectX: 200, rectY: 201, rectW: 202, rectH: 203, windowWidth: 204, windowHeight: 205, dollyX: 206, dollyY: 207 });
  assert.deepStrictEqual(foldable.landscape, zeroInfo);
  // Missing base properties stay zero.
  assert.strictEqual(p.readLayout({}, 1).windowWidth, 0);
});

const AREAS = [{ x: 0, y: 0, width: 80, height: 168 }, { x: 0, y: 0, width: 1080, height: 2504 }, { x: 0, y: 0, width: 200, height: 100 }];
const PHASES = [
  ['Aod2Lock', 0, 59], ['Lock2Home', 60, 119], ['Home2Aod', 120, 167], ['Lock2Aod', 171, 203], ['Aod2Home', 204, 281],
  ['Aod', 0, 0], ['Lock', 59, 59], ['Home', 119, 119], ['Home2Lock', 59, 59],
].map(([type, start, end]) => ({ start, end, type }));

test('the long-take result object', () => {
  const target = {};
  p.cacheVideoSetValue(target, '/videos/outputVideo.mp4', AREAS);
  assert.deepStrictEqual(Object.keys(target), ['srcPath', 'timeMS', 'fps', 'width', 'height', 'phases']);
  assert.deepStrictEqual(target, { srcPath: '/videos/outputVideo.mp4', timeMS: 4700, fps: 60, width: 80, height: 168, phases: PHASES });
});

// id, staticFrame, startFrame, endFrame (null: a still), duration, isStaticUnfold
const STORY = [
  [1, 47, 119, 60, 1000, false], [2, 0, 120, 167, 800, false], [3, 0, 173, 203, 516, false], [4, 59, 204, 281, 1300, false],
  [5, 59, 60, 119, 1000, false], [6, 45, 0, 59, 1000, false], [7, 59, 0, 59, 1000, true], [8, 59, 119, 60, 1000, true],
  [9, 0, 120, 167, 800, true], [10, 0, 173, 203, 516, true], [11, 119, 119, 0, 1300, true], [12, 59, 60, 119, 1000, true],
  [13, 119, 119, null, null, false], [14, 59, 59, null, null, false], [15, 119, 119, null, null, false],
  [16, 59, 59, null, null, false], [17, 119, 204, 281, 1300, false], [18, 0, 204, 281, 1300, true],
  [19, 119, 119, null, null, false], [20, 59, 59, null, null, false], [21, 0, 0, null, null, false], [22, 0, 0, null, null, false],
].map(([id, staticFrame, startFrame, endFrame, duration, isStaticUnfold]) => (endFrame === null
  ? { id, startFrame, staticFrame, isStaticUnfold }
  : { id, startFrame, staticFrame, isStaticUnfold, endFrame, duration }));

test('the large-foldable build parameters with their groups and 23-segment story board', () => {
  const target = {};
  assert.strictEqual(p.bigFoldBuildParams(target, [{ width: 2224, height: 2224 }, { width: 1080, height: 2504 }], 4700, 59), 0);
  assert.deepStrictEqual(Object.keys(target), ['screenWidth', 'aodBeginFps', 'lockBeginFps', 'homeBeginFps', 'groupVideoInfos', 'storyBoardInfos']);
  assert.strictEqual(target.screenWidth, 1080);
  assert.deepStrictEqual([target.aodBeginFps, target.lockBeginFps, target.homeBeginFps], [0, 59, 119]);
  assert.deepStrictEqual(target.groupVideoInfos, [
    { height: '2224', width: '2224', videoTime: '4700', fps: '60', src: '/long_take/base/resources/outputVideo.mp4', foldStatusType: '1' },
    { height: '2504', width: '1080', videoTime: '4700', fps: '60', src: '/long_take/base/resources/outputVideo2.mp4', foldStatusType: '2' },
  ]);
  assert.deepStrictEqual(target.storyBoardInfos, [{ id: 0, staticFrame: 45, isStaticUnfold: false }, ...STORY]);
});

test('a story segment derives its duration from the frames unless one is given', () => {
  assert.strictEqual(p.storyData({ id: 3, staticFrame: 0, startFrame: 173, endFrame: 203, duration: -1 }).duration, 516);
  assert.strictEqual(p.storyData({ id: 11, staticFrame: 119, startFrame: 119, endFrame: 0, duration: 1300 }).duration, 1300);
  assert.deepStrictEqual(p.storyData({ id: 13, staticFrame: 119, startFrame: 119, endFrame: -1, duration: 5, isStaticUnfold: true }),
    { id: 13, startFrame: 119, staticFrame: 119, isStaticUnfold: true });
});

test('tablet scripts fill base and land with bare file names; a missing land throws nothing', () => {
  const first = { base: {}, land: {} };
  const second = { base: {}, land: {} };
  p.padJsonScript(first, second, AREAS, 60);
  assert.deepStrictEqual(first, {
    base: { width: 80, height: 168, frameRate: 60, srcPath: 'outputvideo_1.mp4' },
    land: { width: 200, height: 100, frameRate: 60, srcPath: 'outputvideo_3.mp4' },
  });
  assert.deepStrictEqual(second.base.srcPath, 'outputvideo_0.mp4');
  assert.deepStrictEqual(second.land.srcPath, 'outputvideo_2.mp4');
  const partial = { base: {} };
  const other = { base: {}, land: {} };
  p.padJsonScript(partial, other, AREAS, 30);
  assert.deepStrictEqual(partial, { base: { width: 80, height: 168, frameRate: 30, srcPath: 'outputvideo_1.mp4' } });
  assert.strictEqual(other.land.srcPath, 'outputvideo_2.mp4');
});

test('the string reader logs under its own tag and answers empty for an empty or non-string value', () => {
  assert.strictEqual(p.napiChar2String('1001'), '1001');
  assert.strictEqual(p.napiChar2String('é x'), 'é x');
  for (const value of ['', 42, undefined]) {
    testkit.reset();
    assert.strictEqual(p.napiChar2String(value), '', String(value));
    const line = testkit.logs().find((l) => l.level === 6);
    assert.strictEqual(line.tag, 'Dollyrig');
    assert.strictEqual(line.domain, 0);
    assert.match(line.text, /^\[E\] NapiChar2String : \d+   napi char is empty string$/);
  }
});

test('the context getter wants exactly one number', () => {
  assert.deepStrictEqual(p.getContext(1), {});
  assert.throws(() => p.getContext(), { name: 'TypeError', message: 'Wrong number of arguments' });
  assert.throws(() => p.getContext('1'), { name: 'TypeError', message: 'Wrong type of arguments' });
});

test('model files come from the raw file folder of the device', () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'dollyrig-raw-'));
  const folder = path.join(root, 'data/storage/el1/bundle/entry/resources/rawfile');
  fs.mkdirSync(folder, { recursive: true });
  fs.writeFileSync(path.join(folder, 'model.bin'), Buffer.from([1, 2, 3, 250]));
  fs.writeFileSync(path.join(folder, 'empty.bin'), Buffer.alloc(0));
  process.env.DEVICE_ROOT = root;
  assert.deepStrictEqual([...p.readModelFile({}, 'model.bin')], [1, 2, 3, 250]);
  for (const [name, line] of [['missing.bin', 'Open model file failed'], ['../rawfile/model.bin', 'Open model file failed'],
    ['/etc/passwd', 'Open model file failed'], ['empty.bin', 'Get model file size failed']]) {
    testkit.reset();
    assert.strictEqual(p.readModelFile({}, name), null, name);
    assert.ok(errors().some((t) => new RegExp(`^\\[E\\] ReadModelFile : \\d+   ${line}$`).test(t)), name);
  }
  testkit.reset();
  testkit.injectFault('OH_ResourceManager_ReadRawFile', {});
  assert.strictEqual(p.readModelFile({}, 'model.bin'), null);
  assert.ok(errors().some((t) => t.endsWith('Read model file failed')));
  // Only a JavaScript object stands for the application's manager.
  assert.strictEqual(p.readModelFile('manager', 'model.bin'), null);
  fs.rmSync(root, { recursive: true, force: true });
});

// A 4 x 2 RGBA image whose every byte differs.
const distinct = Uint8Array.from({ length: 32 }, (_, i) => 3 * i + 1);
const pixelOf = (bytes, cols, r, c) => Array.from(bytes.slice((r * cols + c) * 4, (r * cols + c) * 4 + 4));

test('an image goes out as a BGRA_8888 pixel map of its crop', () => {
  const { status, pixelMap } = p.matToPixelMap(distinct, 4, 2, 4, { x: 1, y: 0, width: 2, height: 2 });
  assert.strictEqual(status, 0);
  const seen = testkit.inspectPixelMap(pixelMap);
  assert.deepStrictEqual(seen.old, { width: 2, height: 2, rowSize: 8, pixelFormat: 4 });
  assert.strictEqual(seen.native.alphaType, 0);
  const expected = [];
  for (const [r, c] of [[0, 1], [0, 2], [1, 1], [1, 2]]) {
    const [red, green, blue, alpha] = pixelOf(distinct, 4, r, c);
    expected.push(blue, green, red, alpha);
  }
  assert.deepStrictEqual(Array.from(new Uint8Array(seen.pixels)), expected);
});

test('an image that is not four-channel or a crop past its edge gives no pixel map', () => {
  const cases = [
    { name: 'one pixel past the right edge', image: [distinct, 4, 2, 4], crop: { x: 1, y: 0, width: 4, height: 2 },
      line: /^\[E\] MatToPixelMap : \d+   x=1, y =0, width=4, height=2, img_c=4, img_r=2$/ },
    { name: 'one row past the bottom', image: [distinct, 4, 2, 4], crop: { x: 0, y: 1, width: 1, height: 2 },
      line: /^\[E\] MatToPixelMap : \d+   x=0, y =1, width=1, height=2, img_c=4, img_r=2$/ },
    { name: 'a negative origin', image: [distinct, 4, 2, 4], crop: { x: -1, y: 0, width: 1, height: 1 },
      line: /^\[E\] MatToPixelMap : \d+   x=-1, y =0/ },
    { name: 'a negative width', image: [distinct, 4, 2, 4], crop: { x: 2, y: 0, width: -1, height: 1 },
      line: /^\[E\] MatToPixelMap : \d+   x=2, y =0, width=-1/ },
    { name: 'three channels', image: [distinct, 2, 2, 3], crop: { x: 0, y: 0, width: 1, height: 1 },
      line: /^\[E\] MatToPixelMap : \d+   Input Image wrong!$/ },
    { name: 'an empty image', image: [distinct, 0, 0, 4], crop: { x: 0, y: 0, width: 0, height: 0 },
      line: /^\[E\] MatToPixelMap : \d+   Input Image wrong!$/ },
    { name: 'an empty crop', image: [distinct, 4, 2, 4], crop: { x: 0, y: 0, width: 0, height: 2 },
      line: /^\[E\] MatToPixelMap : \d+   create pixelmap error! res=-1$/ },
  ];
  for (const c of cases) {
    testkit.reset();
    const { status, pixelMap } = p.matToPixelMap(...c.image, c.crop);
    assert.strictEqual(status, -1, c.name);
    assert.strictEqual(pixelMap, undefined, c.name);
    assert.ok(errors().some((t) => c.line.test(t)), `${c.name}: ${errors()}`);
  }
});

test('pixel maps are set in key order and the first failure stops the rest', () => {
  const image = { data: distinct, width: 4, height: 2, channels: 4 };
  const crop = { x: 0, y: 0, width: 4, height: 2 };
  const target = {};
  const status = p.setRgbaDataToNapi(target, { lock: image, home: { data: new Uint8Array(0), width: 0, height: 0, channels: 4 }, aod: image }, crop);
  assert.strictEqual(status, -1);
  assert.deepStrictEqual(Object.keys(target), ['aod']);
  assert.strictEqual(testkit.inspectPixelMap(target.aod).old.pixelFormat, 4);
  assert.ok(errors().some((t) => /^\[E\] SetRgbaDataToNapi : \d+   Get img of home error!$/.test(t)));
  assert.ok(!errors().some((t) => t.includes('Get img of lock')));

  const all = {};
  assert.strictEqual(p.setRgbaDataToNapi(all, { lockFold: image, homeFold: image }, { x: 0, y: 0, width: 1, height: 1 }), 0);
  assert.deepStrictEqual(Object.keys(all).sort(), ['homeFold', 'lockFold']);
  assert.deepStrictEqual(testkit.inspectPixelMap(all.homeFold).old, { width: 1, height: 1, rowSize: 4, pixelFormat: 4 });
  assert.strictEqual(p.setRgbaDataToNapi({}, {}, crop), 0);
});

'use strict';
// JsDataConvert's parsers and packers, run through the test-only probe addon on plain JavaScript values.
const test = require('node:test');
const assert = require('node:assert');
const os = require('node:os');
const path = require('node:path');

const native = require('../../js/native');
const image = native.load('image');
const testkit = native.load('testkit');

const probe = { exports: {} };
process.dlopen(probe, path.join(native.libDir(), '..', 'test', 'gracelens_probe.node'), os.constants.dlopen.RTLD_NOW);
const { parse, pack } = probe.exports;

test.beforeEach(() => testkit.reset());

const TAG = 'AestheticComposition';
const INFO = 4;
const WARN = 5;
const ERROR = 6;

function logged(text, level) {
  return testkit.logs().some((l) => l.tag === TAG && l.text === text && (level === undefined || l.level === level));
}
function layout(x, y, width = 2, height = 1) {
  return { offset: { x, y }, size: { width, height }, isShow: true };
}
const rect = (x, y, width, height) => ({ x, y, width, height });

test('rect readers', () => {
  const cases = [
    // [kind, value, ok, record]
    ['rect', { left: 1, top: 2, width: 3, height: 4 }, true, rect(1, 2, 3, 4)],
    ['rect', { x: 1, left: 9, y: 2, top: 9, width: 3, height: 4 }, true, rect(1, 2, 3, 4)],
    ['rect', { x: 10.9, y: -0.5, width: 3, height: 4 }, true, rect(10, 0, 3, 4)],
    ['roundedRect', { x: 10.9, y: -0.5, width: 3.999, height: -3.5 }, true, rect(10, -1, 3, -4)],
    ['roundedRect', { left: 1e20, top: -1e20, width: NaN, height: 2 }, true, rect(2147483647, -2147483648, 0, 2)],
    ['rect', { x: 1, y: 2, width: 3 }, false, rect(1, 2, 3, 0)],
    ['rect', { top: 2, width: 3, height: 4 }, false, rect(0, 0, 0, 0)],
    ['rect', { x: '5', y: 2, width: 3, height: 4 }, true, rect(0, 2, 3, 4)],
  ];
  for (const [kind, value, ok, record] of cases) {
    assert.deepStrictEqual(parse(kind, value), { ok, threw: false, record }, JSON.stringify(value));
  }
});

test('point, size and pose readers', () => {
  assert.deepStrictEqual(parse('point', { x: 1, y: 2 }, { x: 0, y: 0, score: 0.5 }).record, { x: 1, y: 2, score: 0.5 });
  assert.deepStrictEqual(parse('point', { x: 1, y: 2, score: 0.25 }).record, { x: 1, y: 2, score: 0.25 });
  assert.strictEqual(parse('point', { x: 1 }).ok, false);
  assert.deepStrictEqual(parse('size', { width: 3 }), { ok: false, threw: false, record: { width: 3, height: 0 } });
  assert.strictEqual(parse('facePose', { yaw: 1, pitch: 2 }).ok, false);
  assert.deepStrictEqual(parse('facePose', { yaw: 1, pitch: 2, roll: 3 }).record, { yaw: 1, pitch: 2, roll: 3 });
});

test('primitive readers keep the target on a wrong type', () => {
  assert.deepStrictEqual(parse('int', 'text', 5), { ok: true, threw: false, record: 5 });
  assert.deepStrictEqual(parse('double', null, 2.5), { ok: true, threw: false, record: 2.5 });
  assert.deepStrictEqual(parse('bool', 1, true), { ok: true, threw: false, record: true });
  assert.deepStrictEqual(parse('string', 'abc'), { ok: true, threw: false, record: 'abc' });
  assert.deepStrictEqual(parse('string', '', 'kept'), { ok: false, threw: false, record: 'kept' });
  assert.strictEqual(parse('string', 12).ok, false);
});

test('arrays skip failed elements and still succeed', () => {
  const rects = parse('rects', [rect(1, 2, 3, 4), { x: 1 }, { left: 5, top: 6, width: 7, height: 8 }, 'x']);
  assert.deepStrictEqual(rects, { ok: true, threw: false, record: [rect(1, 2, 3, 4), rect(5, 6, 7, 8)] });
  assert.strictEqual(parse('rects', { length: 1, 0: rect(1, 2, 3, 4) }).ok, false);
  assert.deepStrictEqual(parse('points', []).record, []);
  // Skeletons are always kept, read as far as they go.
  const bones = parse('bonesArray', [{ rect: rect(1, 1, 1, 1) }, 7, { points: [{ x: 1, y: 2 }] }]).record;
  assert.strictEqual(bones.length, 3);
  assert.deepStrictEqual(bones[1], { rect: rect(0, 0, 0, 0), points: [] });
  assert.deepStrictEqual(bones[2].points, [{ x: 1, y: 2, score: 0 }]);
  // A face stops at its first failing part.
  assert.strictEqual(parse('face', { rect: rect(1, 1, 1, 1), points: 3 }).ok, false);
  assert.strictEqual(parse('face', {}).ok, true);
  assert.strictEqual(parse('faces', [{ rect: { x: 1 } }, {}]).record.length, 1);
});

test('subject metadata', async (t) => {
  await t.test('image types outside 0 to 4 become the scene type', () => {
    for (const [given, stored] of [[7, 3], [-1, 3], [2, 2], [4, 4], [0, 0]]) {
      assert.strictEqual(parse('metadata', { imageType: given }).record.imageType, stored, String(given));
    }
    assert.strictEqual(parse('metadata', {}).record.imageType, 0);
  });

  await t.test('an absent segmentation result is marked -1', () => {
    assert.strictEqual(parse('metadata', {}).record.segInfo.status, -1);
    assert.strictEqual(parse('metadata', { segInfo: {} }).record.segInfo.status, 0);
    assert.strictEqual(parse('metadata', { segInfo: { status: 3 } }).record.segInfo.status, 3);
  });

  await t.test('true only when a sub-record was read', () => {
    assert.strictEqual(parse('metadata', { hashValue: 5, deviceType: 2 }).ok, false);
    assert.strictEqual(parse('metadata', { humanMetadata: { headRects: [] } }).ok, true);
    assert.strictEqual(parse('metadata', { animalMetadata: {} }).ok, false);
    assert.strictEqual(parse('metadata', { segInfo: { segRect: rect(0, 0, 1, 1) } }).ok, true);
    assert.strictEqual(parse('human', { bones: 5 }).ok, true);
    const record = parse('metadata', { hashValue: 5, deviceType: 2 }).record;
    assert.strictEqual(record.hashValue, 5);
    assert.strictEqual(record.deviceType, 2);
  });

  await t.test('the small mask keeps the low 8 bits of at most 262144 elements', () => {
    const mask = new Array(262145).fill(0);
    mask[0] = 257;
    mask[1] = -1;
    mask[2] = 'x';
    mask[262143] = 9;
    mask[262144] = 7;
    const { ok, record } = parse('seg', { smallMask: mask });
    assert.strictEqual(ok, true);
    assert.strictEqual(record.smallMask.length, 262144);
    assert.deepStrictEqual([...record.smallMask.subarray(0, 3)], [1, 255, 0]);
    assert.strictEqual(record.smallMask[262143], 9);
    assert.strictEqual(parse('seg', { smallMask: new Uint8Array(4) }).ok, false);
  });
});

test('clock layouts and clocks', async (t) => {
  const CLOCK_MESSAGES = [
    ['clockType', 'parseTImeInfo parseTimeClockType error', ERROR],
    ['hourConf0', 'parseTImeInfo parseTimeClockLayout  hourConf0 error', ERROR],
    ['hourConf1', 'parseTImeInfo parseTimeClockLayout  hourConf1 error', ERROR],
    ['minuteConf0', 'parseTImeInfo parseTimeClockLayout  minuteConf0 error', ERROR],
    ['minuteConf1', 'parseTImeInfo parseTimeClockLayout  minuteConf1 error', ERROR],
    ['dateConf', 'parseTImeInfo parseTimeClockLayout  dateConf error', ERROR],
    ['weekConf', 'parseTImeInfo parseTimeClockLayout  weekConf error', ERROR],
    ['lunarConf', 'parseTImeInfo parseTimeClockLayout  lunarConf error', ERROR],
    ['signConf', 'parseTImeInfo parseTimeClockLayout  signConf error', WARN],
    ['posterSignConf', 'parseTImeInfo parseTimeClockLayout  posterSignConf error', WARN],
  ];
  const fullClock = () => {
    const clock = { clockType: { clockType: 13, sizeInfo: { x: 4, y: 2 } }, posterSignConf: [layout(0, 0)] };
    for (const [name] of CLOCK_MESSAGES.slice(1, 9)) clock[name] = layout(1, 2);
    return clock;
  };

  await t.test('a complete clock logs no item', () => {
    const { ok, record } = parse('clock', fullClock());
    assert.strictEqual(ok, true);
    assert.strictEqual(record.clockType.clockType, 13);
    assert.deepStrictEqual(record.dateConf, { offset: { x: 1, y: 2, score: 0 }, size: { width: 2, height: 1 }, isShow: true });
    for (const [, message] of CLOCK_MESSAGES) assert.ok(!logged(message), message);
  });

  await t.test('each missing or failing item logs its own line at its level', () => {
    for (const [name, message, level] of CLOCK_MESSAGES) {
      for (const broken of [undefined, name === 'posterSignConf' ? 5 : { offset: { x: 1 } }]) {
        testkit.clearLogs();
        const clock = fullClock();
        if (broken === undefined) delete clock[name];
        else clock[name] = name === 'clockType' ? { sizeInfo: {} } : broken;
        assert.strictEqual(parse('clock', clock).ok, true, name);
        assert.ok(logged(message, level), `${name}: ${message}`);
        const others = CLOCK_MESSAGES.filter(([other]) => other !== name).map(([, text]) => text);
        assert.ok(others.every((text) => !logged(text)), name);
      }
    }
  });

  await t.test('clock type and layout requirements', () => {
    assert.strictEqual(parse('clockType', { sizeInfo: { x: 1, y: 1 } }).ok, false);
    assert.strictEqual(parse('clockType', { clockType: 10 }).ok, true);
    assert.strictEqual(parse('clockType', { clockType: 10, sizeInfo: { x: 1 } }).ok, false);
    assert.strictEqual(parse('clockLayout', {}).ok, true);
    assert.strictEqual(parse('clockLayout', { size: { width: 1 } }).ok, false);
  });

  await t.test('poster sign layouts log each one', () => {
    const { record } = parse('clockLayouts', [layout(3, 4), { offset: { x: 1 } }, layout(5, 6)]);
    assert.strictEqual(record.length, 2);
    assert.ok(logged('parseTimeClockLayouts start size :3', INFO));
    assert.ok(logged('parseTimeClockLayouts x:3, y:4', INFO));
    assert.ok(logged('parseTimeClockLayouts x:5, y:6', INFO));
    assert.ok(logged('parseTimeClockLayouts end size :2', INFO));
  });

  await t.test('backup layouts: lists of clock lists', () => {
    const { ok, record } = parse('backupLayouts', [[fullClock()], 'x', [fullClock(), fullClock()]]);
    assert.strictEqual(ok, true);
    assert.deepStrictEqual(record.map((list) => list.length), [1, 2]);
    assert.ok(logged('parseTimeAllClock: jsResult is not an array or failed to get array length', ERROR));
    assert.ok(logged('parseTimeAllClock: composition array length: 3'));
  });
});

test('time info', () => {
  const value = {
    unitWidth: 16,
    unitHeight: 8,
    areaRect: { x: 1.7, y: -0.2, width: 100.9, height: 50 },
    hasComponents: true,
    timeDesignType: 1,
    allClockLayout: [{ clockType: { clockType: 11 } }, 4],
    currentLockInfo: { coordinate: { x: 2, y: 1 } },
    isSignAndVisible: true,
  };
  const { ok, record } = parse('timeInfo', value);
  assert.strictEqual(ok, true);
  assert.deepStrictEqual(record.areaRect, rect(1, -1, 100, 50));
  assert.strictEqual(record.clocks.length, 2);  // a clock is always kept, its failures logged
  assert.deepStrictEqual(record.currentLockInfo.coordinate, { x: 2, y: 1, score: 0 });
  assert.strictEqual(record.isSignAndVisible, true);
  assert.ok(logged('parseTimeInfo start', INFO));
  assert.ok(logged('parseTimeAllClock: array length: 2', INFO));
  assert.strictEqual(parse('timeInfo', { unitHeight: 8 }).ok, false);
  assert.strictEqual(parse('currentClock', { clock: {} }).ok, false);
  const infos = parse('timeInfos', [value, { unitHeight: 1 }]);
  assert.strictEqual(infos.record.length, 1);
  assert.ok(logged('parseTimeInfoArray: array length: 2', INFO));
});

test('variable clocks', async (t) => {
  const rule = { defaultVal: 1, step: 2, min: 0, max: 9 };
  const clock = (extra = {}) => ({
    clockType: 450,
    hourConf0: layout(0, 0),
    hourConf1: layout(1, 0),
    minuteConf0: layout(2, 0),
    minuteConf1: layout(3, 0),
    rules: { heightRule: rule, spaceRule: rule, zIndex: [1, 2] },
    ...extra,
  });

  await t.test('a z-index list longer than five is rejected and the slots keep their values', () => {
    const seed = [1, 2, 3, 4, 5];
    assert.deepStrictEqual(parse('zIndex', [9, 9, 9, 9, 9, 9], seed), { ok: false, threw: false, record: seed });
    assert.ok(logged('parse variable clock z-index error, zIndex length > 5', ERROR));
    assert.deepStrictEqual(parse('zIndex', [], seed).record, seed);
    assert.deepStrictEqual(parse('zIndex', [7, 8]).record, [7, 8, -1, -1, -1]);
    assert.strictEqual(parse('zIndex', 3).ok, false);
  });

  await t.test('rules', () => {
    const full = parse('variableRules', { heightRule: rule, spaceRule: rule, zIndex: [0] });
    assert.strictEqual(full.ok, true);
    assert.strictEqual(full.record.heightRuleValid, true);
    const noSpace = parse('variableRules', { heightRule: rule, zIndex: [0] });
    assert.strictEqual(noSpace.ok, false);
    assert.strictEqual(noSpace.record.heightRuleValid, true);
    assert.ok(logged('parseTimeInfo parseVariableClockSpaceRule  rule error', WARN));
    assert.strictEqual(parse('variableRules', { heightRule: rule, spaceRule: rule }).ok, false);
    assert.ok(logged('parseTImeInfo parseVariableClockRule  zIndex error', WARN));
    const partial = parse('variableClockRule', { step: 2, max: 4 });
    assert.deepStrictEqual(partial, { ok: false, threw: false, record: { defaultVal: 0, step: 2, min: 0, max: 4 } });
    assert.ok(logged('parseTImeInfo parseVariableClockRule  defaultVal error', WARN));
    assert.ok(logged('parseTImeInfo parseVariableClockRule  min error', WARN));
  });

  await t.test('the separator is asked for only from kind 460', () => {
    const text = 'parseTimeInfo parseTimeClockLayout  separatorConf error';
    parse('variableClock', clock());
    assert.ok(!logged(text));
    parse('variableClock', clock({ clockType: 460 }));
    assert.ok(logged(text, WARN));
    const withSeparator = parse('variableClock', clock({ clockType: 460, separatorConf: layout(4, 0) })).record;
    assert.deepStrictEqual(withSeparator.separatorConf.offset, { x: 4, y: 0, score: 0 });
  });

  await t.test('new elements start as kind 450 with unset layers', () => {
    const { record } = parse('variableClocks', [clock({ clockType: 470 }), clock({ rules: 1 })]);
    assert.strictEqual(record.length, 2);
    assert.strictEqual(record[0].clockType, 470);
    assert.strictEqual(record[0].type, 450);
    assert.deepStrictEqual(record[0].zIndex, [1, 2, -1, -1, -1]);
    assert.deepStrictEqual(record[1].zIndex, [-1, -1, -1, -1, -1]);
    assert.ok(logged('parseTImeInfo parseTimeClockLayout  rules error', WARN));
    assert.strictEqual(parse('variableClocks', 'x').ok, false);
    assert.ok(logged('parseVariableTimeAllClock fail', ERROR));
  });

  await t.test('variable time info always succeeds', () => {
    const { ok, record } = parse('variableTimeInfo', {
      areaRect: { x: 0.5, y: 0, width: 10, height: 10 }, step: 0.5, allVariableClockLayout: [clock()],
    });
    assert.strictEqual(ok, true);
    assert.strictEqual(record.step, 0.5);
    assert.strictEqual(record.allVariableClockLayout.length, 1);
    assert.strictEqual(parse('variableTimeInfo', 5).ok, true);
  });
});

test('composition result handed back', () => {
  assert.deepStrictEqual(parse('compositionResult', { status: 0, cropRect: { x: 1.5, y: 2, width: 3, height: 4 } }),
    { ok: true, threw: false, record: { status: 0, cropRect: rect(1, 2, 3, 4) } });
  assert.strictEqual(parse('compositionResult', { status: -1 }).ok, true);
  assert.strictEqual(parse('compositionResult', {}).ok, false);
});

test('a throwing getter fails every later read and is left for the caller to clear', () => {
  const value = { x: 1, get y() { throw new Error('y'); }, width: 3, height: 4 };
  assert.deepStrictEqual(parse('rect', value), { ok: false, threw: true, record: rect(1, 0, 0, 0) });
  assert.ok(logged('getJsProperty error', ERROR));
});

test('pixel-map reader', () => {
  const pm = image.createPixelMap(new ArrayBuffer(24), { size: { width: 3, height: 2 } });
  assert.deepStrictEqual(parse('pixelMap', pm).record, { size: { x: 3, y: 2, score: 0 }, hasHandle: true });
  // Not a pixel map: false, and the size read before stays.
  assert.deepStrictEqual(parse('pixelMap', {}, pm), { ok: false, threw: false, record: { size: { x: 3, y: 2, score: 0 }, hasHandle: true } });
  assert.deepStrictEqual(parse('pixelMap', 5).record, { size: { x: 0, y: 0, score: 0 }, hasHandle: false });
});

test('time result packers', async (t) => {
  await t.test('plain clock', () => {
    const packed = pack('timeResult', { status: 0, coordinate: { x: 3, y: 4, score: 0.5 }, timeType: 13, fontType: 2, isDof: 1 });
    assert.deepStrictEqual(packed, { status: 0, coordinate: { x: 3, y: 4, score: 0.5 }, meshType: 13, fontType: 2, isDof: 1 });
    assert.deepStrictEqual(Object.keys(packed), ['status', 'coordinate', 'meshType', 'fontType', 'isDof']);
    assert.deepStrictEqual(pack('timeResult', { status: 2 }), { status: 2 });
    assert.deepStrictEqual(pack('timeResult', {}), { status: -1 });
  });

  await t.test('variable clock', () => {
    const variableClock = { type: 450, hourConf0: layout(1, 2, 3, 4), hourConf1: layout(5, 6), minuteConf0: layout(7, 8),
      minuteConf1: layout(9, 10), separatorConf: layout(11, 12) };
    const packed = pack('varTimeResult', { status: 0, timeType: 450, zIndex: 2, variableClock });
    assert.deepStrictEqual(Object.keys(packed), ['status', 'hourConf0', 'hourConf1', 'minConf0', 'minConf1', 'meshType', 'fontName', 'zIndex']);
    assert.deepStrictEqual(packed.hourConf0, rect(1, 2, 3, 4));
    assert.deepStrictEqual(packed.minConf1, rect(9, 10, 2, 1));
    assert.strictEqual(packed.fontName, 'QuillonClock_RoundRectVF');
    assert.strictEqual(packed.zIndex, 2);
    assert.ok(logged('clock type is not support separatorConf, ignore pack separatorConf', INFO));
    const withSeparator = pack('varTimeResult', { status: 0, timeType: 460, variableClock: { ...variableClock, type: 460 } });
    assert.deepStrictEqual(withSeparator.separatorConf, rect(11, 12, 2, 1));
    assert.deepStrictEqual(pack('varTimeResult', { status: -1, variableClock }), { status: -1 });
  });

  await t.test('composition', () => {
    const plain = { status: 0, timeType: 12 };
    const cases = [
      // [composition, time result, expected keys]
      [{ status: -1 }, { status: -1 }, ['status']],
      [{ status: -1 }, plain, ['status', 'timeResult']],
      [{ status: 0, cropRect: rect(1, 2, 3, 4) }, { status: 2 }, ['status', 'cropRect', 'timeResult']],
      [{ status: 0 }, { status: -1 }, ['status', 'cropRect']],
      [{ status: 0 }, { status: 2, resultKind: 2 }, ['status', 'cropRect']],
      [{ status: 0 }, { status: 0, resultKind: 2 }, ['status', 'cropRect', 'variableTimeResult']],
    ];
    for (const [composition, timeResult, keys] of cases) {
      const packed = pack('composition', { ...composition, timeResult });
      assert.deepStrictEqual(Object.keys(packed), keys, JSON.stringify([composition, timeResult]));
    }
    assert.deepStrictEqual(pack('composition', { status: 0, cropRect: rect(1, 2, 3, 4), timeResult: plain }).cropRect, rect(1, 2, 3, 4));
    assert.ok(logged('pack timeResult', INFO));
    assert.ok(logged('pack variableTimeResult', INFO));
  });
});

test('segmentation and detection packers', () => {
  const smallMask = new Uint8Array(262144);
  smallMask[5] = 200;
  const seg = pack('seg', { status: 0, segRect: rect(1, 2, 3, 4), imageType: { x: 2, y: 0, score: 0.9 }, smallMask });
  assert.deepStrictEqual(Object.keys(seg), ['status', 'segRect', 'imageType', 'smallMask']);
  assert.strictEqual(seg.smallMask.length, 262144);
  assert.strictEqual(seg.smallMask[5], 200);
  assert.deepStrictEqual(pack('seg', { status: -1 }), { status: -1 });
  const detect = pack('detect', { status: 0, humanRects: [rect(1, 1, 2, 2)], catRects: [rect(3, 3, 1, 1), rect(4, 4, 1, 1)] });
  assert.deepStrictEqual(detect, { status: 0, humanRect: [rect(1, 1, 2, 2)], dogRect: [], catRect: [rect(3, 3, 1, 1), rect(4, 4, 1, 1)] });
  assert.deepStrictEqual(pack('detect', { status: -1, humanRects: [rect(1, 1, 2, 2)] }), { status: -1 });
});

test('pixel-map packers', async (t) => {
  const rgba = (pixels) => Uint8Array.from(pixels.flat());
  const read = (pm) => {
    const info = pm.getImageInfo();
    const out = new ArrayBuffer(info.size.width * info.size.height * 4);
    pm.readPixelsToBuffer(out);
    return [...new Uint8Array(out)];
  };

  await t.test('colours survive the BGRA source of the platform', () => {
    const pixels = [[10, 20, 30, 255], [40, 50, 60, 128]];
    const { made, value } = pack('pixelMap', { bytes: rgba(pixels), size: { x: 2, y: 1 } });
    assert.strictEqual(made, true);
    assert.deepStrictEqual(read(value), pixels.flat());
    const inspected = testkit.inspectPixelMap(value);
    assert.strictEqual(inspected.native.pixelFormat, 3);
    assert.strictEqual(inspected.native.alphaType, 2);
  });

  await t.test('the picture lands at the crop position of a zero canvas, clipped', () => {
    const a = [1, 2, 3, 4];
    const b = [5, 6, 7, 8];
    const c = [9, 10, 11, 12];
    const d = [13, 14, 15, 16];
    const z = [0, 0, 0, 0];
    const bytes = () => rgba([a, b, c, d]);  // 2 x 2
    const cases = [
      [rect(1, 1, 2, 2), { x: 3, y: 3 }, [z, z, z, z, a, b, z, c, d]],
      [rect(-1, 0, 2, 2), { x: 2, y: 2 }, [b, z, d, z]],
      [rect(1, 1, 2, 2), { x: 2, y: 1 }, [z, z]],
    ];
    for (const [crop, canvas, expected] of cases) {
      const { made, value } = pack('pixelMapWithCrop', { bytes: bytes(), size: { x: 2, y: 2 }, crop, canvas });
      assert.strictEqual(made, true);
      assert.deepStrictEqual(read(value), expected.flat(), JSON.stringify(crop));
    }
  });

  await t.test('sizes that are not pixel-map sizes make nothing', () => {
    const bytes = new Uint8Array(16);
    const cases = [
      ['pixelMap', { size: { x: 0, y: 4 } }],
      ['pixelMap', { size: { x: 2, y: -2 } }],
      ['pixelMapWithCrop', { size: { x: 2, y: 2 }, crop: rect(0, 0, 2, 2), canvas: { x: 0, y: 3 } }],
      // 65536 x 65536 x 4 wraps 32 bits: refused before anything is allocated.
      ['pixelMapWithCrop', { size: { x: 2, y: 2 }, crop: rect(0, 0, 2, 2), canvas: { x: 65536, y: 65536 } }],
    ];
    for (const [kind, input] of cases) {
      assert.deepStrictEqual(pack(kind, { bytes, ...input }), { made: false, value: null }, JSON.stringify(input));
    }
    assert.deepStrictEqual(pack('pixelMap', { size: { x: 1, y: 1 } }), { made: false });
  });

  await t.test('a refused creation gives null', () => {
    testkit.injectFault('OH_PixelMap_CreatePixelMapWithStride', { count: 0 });
    assert.deepStrictEqual(pack('pixelMap', { bytes: new Uint8Array(4), size: { x: 1, y: 1 } }), { made: false, value: null });
    assert.ok(logged('packJsPixelMapProperty OH_PixelMap_CreatePixelMapWithStride fail.', ERROR));
    assert.deepStrictEqual(pack('pixelMapWithCrop', { bytes: new Uint8Array(4), size: { x: 1, y: 1 }, crop: rect(0, 0, 1, 1), canvas: { x: 1, y: 1 } }),
      { made: false, value: null });
    assert.ok(logged('packJsPixelMapPropertyWithCrop OH_PixelMap_CreatePixelMapWithStride fail.', ERROR));
  });

  await t.test('depth-of-field image result', () => {
    const foreground = new Uint8Array([1, 2, 3, 4]);
    const plain = pack('dofImage', { status: 0, foreground, size: { x: 1, y: 1 } });
    assert.deepStrictEqual(Object.keys(plain), ['status', 'foregroundImage']);
    assert.deepStrictEqual(read(plain.foregroundImage), [1, 2, 3, 4]);
    assert.ok(logged('packDOFImageResult packJsPixelMapProperty', INFO));
    const placed = pack('dofImage', { status: 0, foreground, size: { x: 1, y: 1 }, crop: rect(1, 0, 1, 1), canvas: { x: 2, y: 1 } });
    assert.deepStrictEqual(read(placed.foregroundImage), [0, 0, 0, 0, 1, 2, 3, 4]);
    assert.ok(logged('packDOFImageResult packJsPixelMapPropertyWithCrop', INFO));
    assert.deepStrictEqual(pack('dofImage', { status: 0, foreground, size: { x: 2, y: 1 } }), { status: -1 });
    assert.deepStrictEqual(pack('dofImage', { status: -1, foreground, size: { x: 1, y: 1 } }), { status: -1 });
    testkit.injectFault('OH_PixelMap_CreatePixelMapWithStride', { count: 0 });
    assert.deepStrictEqual(pack('dofImage', { status: 0, foreground, size: { x: 1, y: 1 } }), { status: -1 });
  });

  await t.test('newer-interface handles are released by their owner', async () => {
    const pm = image.createPixelMap(new ArrayBuffer(4), { size: { width: 1, height: 1 } });
    assert.strictEqual(pack('nativePixelMap', pm), true);
    assert.ok(logged('OH_PixelmapNative_Release start.', INFO));
    assert.strictEqual(pack('nativePixelMap', {}), false);
    assert.ok(logged('convertPixelMapNapiToNativePixelMap ConvertPixelmapNativeFromNapi fail! errorCode=401', ERROR));
  });
});

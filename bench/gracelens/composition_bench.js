'use strict';
// The sync composition request on a 1080 x 2340 screen over a 4000 x 3000 photo with two people and a
// clock request of four styles, timed by Google Benchmark through the module's JavaScript function.
// Usage: node bench/gracelens/composition_bench.js [--benchmark_* flags]  (NATIVE_LIB_DIR picks the build)
const path = require('path');
const native = require('../../js/native');

const g = native.load('gracelens');
const addon = { exports: {} };
process.dlopen(addon, path.join(native.libDir(), '..', 'bench', 'gracelens_composition_bench.node'));

function clock(style) {
  const part = (x, y) => ({ offset: { x, y }, size: { width: 2, height: 2 }, isShow: true });
  return {
    clockType: { clockType: style, sizeInfo: { x: 4, y: 3 } },
    hourConf0: part(0, 0), hourConf1: part(2, 0), minuteConf0: part(0, 2), minuteConf1: part(2, 2),
    dateConf: part(0, 4), weekConf: part(2, 4),
  };
}

const person = (x) => ({ rect: { x, y: 900, width: 600, height: 1800 }, points: [] });
const request = {
  deviceInfo: { x: 1080, y: 2340 },
  pixelMapInfo: { x: 4000, y: 3000 },
  metaData: {
    imageType: 0,
    humanMetadata: {
      humanRects: [person(900).rect, person(2400).rect],
      headRects: [{ x: 1050, y: 900, width: 300, height: 320 }, { x: 2550, y: 900, width: 300, height: 320 }],
      faces: [{ rect: { x: 1080, y: 950, width: 240, height: 260 }, points: [] }],
      bones: [person(900), person(2400)],
    },
    segInfo: { status: 0, segRect: { x: 900, y: 900, width: 2100, height: 1800 } },
    hashValue: 123456,
  },
  timeInfo: {
    unitWidth: 90,
    unitHeight: 90,
    areaRect: { x: 0, y: 0, width: 1080, height: 2340 },
    allClockLayout: [10, 12, 13, 14].map(clock),
    currentLockInfo: { coordinate: { x: 0, y: 0 } },
  },
};

const check = g.getAestheticCompositionResultSync(request);
if (!check || check.status !== 0) {
  console.error(`composition request failed: ${JSON.stringify(check)}`);
  process.exit(1);
}
addon.exports.run(g.getAestheticCompositionResultSync, request, 'BM_CompositionRequestSync/1080x2340',
  process.argv.slice(2));

'use strict';
// gracelens on the photo: picture hash, saliency centre, a composition request with a clock, crops for
// phone and tablet screens, and the default clock.

const path = require('path');
const native = require('../../js/native');
const labels = require('./labels');
const pictures = require('./pictures');

const screens = [
  { name: 'phone', size: { x: 1080, y: 2340 } },
  { name: 'tablet', size: { x: 2560, y: 1600 } },
];

// A phone's clock grid: 90-pixel units over the upper part of the screen, three clock styles.
const UNIT = 90;
const clockSpans = { 12: [4, 2], 13: [4, 2], 16: [4, 4] };
const timeInfo = {
  unitWidth: UNIT,
  unitHeight: UNIT,
  areaRect: { x: 0, y: 0, width: 1080, height: 900 },
  hasComponents: false,
  timeDesignType: 0,
  currentLockInfo: { coordinate: { x: -1, y: -1 } },
  allClockLayout: Object.entries(clockSpans).map(([style, [x, y]]) => ({
    clockType: { clockType: Number(style), sizeInfo: { x, y } },
    hourConf0: { offset: { x: 0, y: 0 }, size: { width: x * UNIT, height: y * UNIT }, isShow: true },
  })),
};

function run(photo, outDir) {
  const g = native.load('gracelens');
  const hash = g.getPixelMapHashSync({ pixelMap: photo.pixelMap });
  console.log(`gracelens: picture hash ${hash}`);

  const saliency = g.getSaliencyEffectResultSync({ pixelMap: photo.pixelMap });
  console.log(`gracelens: saliency centre (${saliency.imgSaliencyX}, ${saliency.imgSaliencyY}), status `
    + `${saliency.status} [stand-in filter: a centred box, not a saliency network]`);

  labels.start();
  const composition = g.getAestheticCompositionResultSync({
    deviceInfo: screens[0].size,
    pixelMapInfo: { x: photo.width, y: photo.height },
    metaData: { imageType: 0, humanMetadata: { humanRects: [] } },
    timeInfo,
    pixelMap: photo.pixelMap,
  });
  console.log(`gracelens: ${screens[0].name} composition ${JSON.stringify(composition)} [no subjects given `
    + `(the platform's detector is a stand-in that finds none): the default centred crop; nothing for the clock `
    + `to keep clear of]${labels.placeholders()}`);

  variableClock(g, photo, hash);
  linkedClocks(g, photo, hash);

  const whole = { left: 0, top: 0, width: photo.width, height: photo.height };
  const network = g.getAestheticNetworkResultSync(
    { pixelMap: photo.pixelMap },
    { deviceInfos: screens.map((s) => s.size), isDBData: true, aestheticInputRects: [whole] });
  if (!network || network.status !== 0) {
    console.log(`gracelens: aesthetic crops failed: ${JSON.stringify(network)}`);
    return;
  }
  network.rects.forEach((rect, i) => {
    const file = pictures.savePng(pictures.crop(photo.rgba, rect), path.join(outDir, `crop-${screens[i].name}.png`));
    console.log(`gracelens: ${screens[i].name} crop ${JSON.stringify(rect)} -> ${file} [from a stored candidate `
      + 'box of the whole picture, not the aesthetic network]');
  });

  labels.start();
  const clock = g.getAestheticDefaultTimeResultSync({ timeInfo: { unitWidth: 16 }, hash });
  console.log(`gracelens: default clock for this picture ${JSON.stringify(clock)}${labels.placeholders()}`);

  // The refined clocks of people on square, small-square and wide screens and of an animal photo on
  // square and small-square screens, styles 10 to 17 on 100-unit cells.
  const spans = { 10: [2, 4], 11: [4, 2], 12: [4, 2], 13: [4, 2], 14: [4, 3], 15: [4, 3], 16: [4, 4], 17: [2, 4] };
  const allClockLayout = Object.entries(spans).map(([style, [x, y]]) => ({
    clockType: { clockType: Number(style), sizeInfo: { x, y } },
  }));
  const clockScreens = [
    { name: 'square', screen: { x: 1600, y: 1600 }, imageType: 0 },
    { name: 'small-square', screen: { x: 1600, y: 1600 }, imageType: 0, smallFold: true },
    { name: 'wide', screen: { x: 2560, y: 1600 }, imageType: 0 },
    { name: 'square animal', screen: { x: 1600, y: 1600 }, imageType: 1 },
    { name: 'small-square animal', screen: { x: 1600, y: 1600 }, imageType: 1, smallFold: true },
  ];
  for (const { name, screen, imageType, smallFold = false } of clockScreens) {
    labels.start();
    const answer = g.getAestheticCompositionResultSync({
      deviceInfo: screen,
      pixelMapInfo: { x: photo.width, y: photo.height },
      metaData: { imageType, hashValue: hash, humanMetadata: { headRects: [] } },
      timeInfo: {
        unitWidth: 100, unitHeight: 100, areaRect: { x: 0, y: 0, width: screen.x, height: 1000 },
        hasComponents: false, timeDesignType: 0, allClockLayout,
      },
      isSmallFold: smallFold,
    });
    console.log(`gracelens: ${name} clock ${JSON.stringify(answer.timeResult)} in crop ${JSON.stringify(answer.cropRect)}`
      + `${labels.placeholders()}`);
  }

  sceneCrop(g, photo, outDir);
  animalCrop(g, photo, outDir);
}

// Animal requests with boxes given as shares of the photo (the platform's detector is a stand-in that
// finds none), cropped for the phone: one dog at the centre, two cats side by side, a person with a cat.
const animalRequests = [
  ['animal-crop.png', 'one dog given at the photo\'s centre', {
    dogRects: [[0.35, 0.3, 0.35, 0.45]], dogHeadRects: [[0.42, 0.32, 0.12, 0.14]] }],
  ['animals-crop.png', 'two cats given side by side', {
    catRects: [[0.25, 0.35, 0.15, 0.3], [0.55, 0.37, 0.12, 0.27]],
    catHeadRects: [[0.28, 0.35, 0.08, 0.1], [0.57, 0.37, 0.07, 0.09]] }],
  ['person-with-animal-crop.png', 'a person\'s head beside a cat', {
    catRects: [[0.5, 0.4, 0.12, 0.25]], catHeadRects: [[0.52, 0.4, 0.06, 0.08]] }, [[0.38, 0.35, 0.07, 0.1]]],
];

function animalCrop(g, photo, outDir) {
  const box = ([x, y, width, height]) => ({ left: Math.round(x * photo.width), top: Math.round(y * photo.height),
    width: Math.round(width * photo.width), height: Math.round(height * photo.height) });
  for (const [name, what, shares, humanHeads] of animalRequests) {
    labels.start();
    const animalMetadata = Object.fromEntries(Object.entries(shares).map(([key, boxes]) => [key, boxes.map(box)]));
    const result = g.getAestheticCompositionResultSync({
      deviceInfo: screens[0].size,
      pixelMapInfo: { x: photo.width, y: photo.height },
      metaData: humanHeads
        ? { imageType: 4, segInfo: { status: 1 }, animalMetadata, humanMetadata: { headRects: humanHeads.map(box) } }
        : { imageType: 1, segInfo: { status: 1 }, animalMetadata },
    });
    if (!result || result.status !== 0) {
      console.log(`gracelens: animal crop failed: ${JSON.stringify(result)}`);
      continue;
    }
    const file = pictures.savePng(pictures.crop(photo.rgba, result.cropRect), path.join(outDir, name));
    console.log(`gracelens: animal crop (${what}) ${JSON.stringify(result.cropRect)} -> ${file}${labels.placeholders()}`);
  }
}

// A scene request: the salient regions of the segmentation mask decide the phone crop.
function sceneCrop(g, photo, outDir) {
  labels.start();
  const seg = g.getSegEffectResultSync({ pixelMap: photo.pixelMap, effectName: 'AestheticSeg', cachePath: '/models' });
  const result = g.getAestheticCompositionResultSync({
    deviceInfo: screens[0].size,
    pixelMapInfo: { x: photo.width, y: photo.height },
    metaData: { imageType: 2, segInfo: { status: seg.status, segRect: seg.segRect, smallMask: seg.smallMask } },
  });
  if (!result || result.status !== 0) {
    console.log(`gracelens: scene crop failed: ${JSON.stringify(result)}`);
    return;
  }
  const file = pictures.savePng(pictures.crop(photo.rgba, result.cropRect), path.join(outDir, 'scene-crop.png'));
  console.log(`gracelens: scene crop (segmentation from the stand-in matting filter) ` +
    `${JSON.stringify(result.cropRect)} -> ${file}${labels.placeholders()}`);
}

// A phone's variable clock over a block of subject cells in the middle of the picture: its digits grow,
// shrink and spread until they overlap the subject just enough to be drawn partly behind it.
function variableClock(g, photo, hash) {
  const side = 512;
  const smallMask = new Array(side * side).fill(0);
  for (let y = 200; y < side; y += 1) {
    for (let x = 200; x < 312; x += 1) {
      smallMask[y * side + x] = 255;
    }
  }
  const digit = (x, y) => ({ offset: { x, y }, size: { width: 180, height: 160 }, isShow: true });
  const cropWidth = Math.round((photo.height * 1080) / 2340);
  labels.start();
  const answer = g.getAestheticCompositionResultSync({
    deviceInfo: screens[0].size,
    pixelMapInfo: { x: photo.width, y: photo.height },
    cropRect: { left: Math.round((photo.width - cropWidth) / 2), top: 0, width: cropWidth, height: photo.height },
    metaData: { imageType: 0, hashValue: hash, segInfo: { status: 0, smallMask } },
    timeInfo,
    variableTimeInfo: {
      areaRect: { x: 0, y: 0, width: 1080, height: 1400 },
      allVariableClockLayout: [{
        clockType: 450,
        hourConf0: digit(340, 500),
        hourConf1: digit(540, 500),
        minuteConf0: digit(340, 690),
        minuteConf1: digit(540, 690),
        rules: {
          heightRule: { defaultVal: 160, step: 16, min: 80, max: 320 },
          spaceRule: { defaultVal: 30, step: 4, min: 10, max: 60 },
          zIndex: [1],
        },
      }],
    },
  });
  const found = answer.variableTimeResult;
  console.log(`gracelens: ${screens[0].name} variable clock ${JSON.stringify(found || answer.timeResult)} [over a `
    + `block of subject cells the demo draws into the mask; ${found ? 'digits as placed by the search'
      : 'no variable clock fits: the fixed clock'}]${labels.placeholders()}`);
}

// The phone's screen and the same screen turned sideways showing one picture: the wide screen's clock
// decides the style, the upright one shows that style where it fits best (the linkage clock).
function linkedClocks(g, photo, hash) {
  const phone = screens[0].size;
  const sideways = { x: phone.y, y: phone.x };
  const grid = (size, unit) => ({
    unitWidth: unit, unitHeight: unit, areaRect: { x: 0, y: 0, width: size.x, height: Math.round(size.y / 2) },
    hasComponents: false, timeDesignType: 0, currentLockInfo: { coordinate: { x: -1, y: -1 } },
    allClockLayout: Object.entries(clockSpans).map(([style, [x, y]]) => ({
      clockType: { clockType: Number(style), sizeInfo: { x, y } },
    })),
  });
  const cropOf = (size) => {
    const width = Math.min(photo.width, Math.round((photo.height * size.x) / size.y));
    const height = Math.min(photo.height, Math.round((width * size.y) / size.x));
    return { left: Math.round((photo.width - width) / 2), top: Math.round((photo.height - height) / 2), width, height };
  };
  labels.start();
  const results = g.getAestheticCompositionResultSyncForMulti({
    deviceType: 6,
    deviceInfo: sideways,
    pixelMapInfo: { x: photo.width, y: photo.height },
    metaData: { imageType: 0, hashValue: hash },
    deviceInfos: [sideways, phone],
    cropRects: [cropOf(sideways), cropOf(phone)],
    timeInfos: [grid(sideways, UNIT), grid(phone, UNIT)],
    variableTimeInfos: [{ areaRect: { x: 0, y: 0, width: 100, height: 100 }, allVariableClockLayout: [] }, {
      areaRect: { x: 0, y: 0, width: 100, height: 100 }, allVariableClockLayout: [] }],
  });
  console.log(`gracelens: linked phone screens' clocks ${JSON.stringify((results || []).map((r) => r.timeResult))} `
    + `[sideways and upright; no variable clock offered: the sideways screen's ordinary clock decides the `
    + `style]${labels.placeholders()}`);
}

module.exports = { run };

'use strict';
// gracelens on the photo: picture hash, saliency centre, a composition request, crops for phone and tablet
// screens.

const path = require('path');
const native = require('../../js/native');
const pictures = require('./pictures');

const screens = [
  { name: 'phone', size: { x: 1080, y: 2340 } },
  { name: 'tablet', size: { x: 2560, y: 1600 } },
];

function run(photo, outDir) {
  const g = native.load('gracelens');
  const hash = g.getPixelMapHashSync({ pixelMap: photo.pixelMap });
  console.log(`gracelens: picture hash ${hash}`);

  const saliency = g.getSaliencyEffectResultSync({ pixelMap: photo.pixelMap });
  console.log(`gracelens: saliency centre (${saliency.imgSaliencyX}, ${saliency.imgSaliencyY}), status ${saliency.status}`);

  const composition = g.getAestheticCompositionResultSync({
    deviceInfo: screens[0].size,
    pixelMapInfo: { x: photo.width, y: photo.height },
    metaData: { imageType: 0, humanMetadata: { humanRects: [] } },
    timeInfo: { unitWidth: 16 },
    pixelMap: photo.pixelMap,
  });
  console.log(`gracelens: ${screens[0].name} composition ${JSON.stringify(composition)}`);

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
    console.log(`gracelens: ${screens[i].name} crop ${JSON.stringify(rect)} -> ${file}`);
  });

  const clock = g.getAestheticDefaultTimeResultSync({ timeInfo: { unitWidth: 16 }, hash });
  console.log(`gracelens: default clock for this picture ${JSON.stringify(clock)}`);
}

module.exports = { run };

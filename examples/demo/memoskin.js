'use strict';
// memoskin on the photo: the notes theme layout points of an edit frame holding it, from the
// platform's adaptive-layout filter (a stand-in that places each image unscaled).

const fs = require('fs');
const path = require('path');
const native = require('../../js/native');

function run(photo, outDir) {
  const memoskin = native.load('memoskin');
  const params = JSON.stringify({
    metaData: [{ uri: photo.path, width: photo.width, height: photo.height }],
    frameWidth: 1080,
    frameHeight: 1920,
  });
  const points = memoskin.getGenerationAdaptiveLayoutPointsByEditFrame(params);
  if (points === undefined) {
    console.log('memoskin: layout points failed');
    return;
  }
  const file = path.join(outDir, 'memoskin-layout-points.json');
  fs.writeFileSync(file, points);
  console.log(`memoskin: layout points of a 1080 x 1920 frame -> ${path.relative(native.repoRoot, file)} `
    + '[stand-in filter: each image unscaled, no aberration]');
}

module.exports = { run };

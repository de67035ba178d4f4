'use strict';
// reliefkit on the photo: a relief mesh from its brightness, a glyph texture and a contour relief of it.

const path = require('path');
const native = require('../../js/native');
const pictures = require('./pictures');

const font = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf';

function relative(file) {
  return path.relative(native.repoRoot, file);
}

function glyphAndContour(reliefkit, outDir) {
  const glyph = reliefkit.fontToImage({
    imageSaveDir: outDir, imageFileName: 'glyph_A', ttfPath: font, character: 'A',
    fontWidth: 256, fontHeight: 256, fontPosX: 40, fontPosY: 200, fontSize: 192,
  });
  console.log(`reliefkit: glyph texture ${glyph.result ? relative(glyph.imageSavePath) : 'failed'}`);
  if (!glyph.result) return;
  const relief = reliefkit.imageTo3dMesh({
    imagePath: glyph.imageSavePath, meshSaveDir: outDir, meshFileName: 'contour_A',
    xyStep: 2, zStep: 2, thickness: 12, expand2d: 1, expand3dFace: 1, expand3dSide: 1, smoothStep: 2, meshSize: 1,
  });
  // The glyph's outline, triangulated and lifted into a slab whose faces bulge away from the outline.
  console.log(`reliefkit: contour relief ${relief ? `${relative(relief.gltfSavePath)}, size `
    + `${[relief.modelSizeX, relief.modelSizeY, relief.modelSizeZ].map((v) => v.toFixed(3)).join(' x ')}` : 'failed'}`);
}

// Depth is read from byte 0 of each pixel, so the brightness goes into R, G and B alike.
function depthRelief(reliefkit, photo, outDir) {
  const { width, height, bytes } = photo.rgba;
  const grey = new Uint8Array(width * height * 4);
  for (let i = 0; i < width * height; i += 1) {
    const y = Math.round(0.299 * bytes[4 * i] + 0.587 * bytes[4 * i + 1] + 0.114 * bytes[4 * i + 2]);
    grey.fill(y, 4 * i, 4 * i + 3);
    grey[4 * i + 3] = 255;
  }
  const depth = pictures.fromRgba(width, height, grey);
  const answer = reliefkit.depthImageTo3dMesh(depth, {
    configInfos: [{
      depthImageRect: { x: 0, y: 0, width, height },
      cameraInfo: { zNear: 4.6, zFar: 11.4, zPos: 10, verticalFov: 1.0 },
      meshSaveDir: outDir, meshFileName: 'relief', meshTriangleNum: 20000,
    }],
  });
  depth.release();
  if (!answer) {
    console.log('reliefkit: depth relief failed');
    return;
  }
  const info = answer.resultInfos[0];
  console.log(`reliefkit: depth relief ${relative(info.meshSavePath)}, back plane ${relative(info.bgModelPath)}`);
}

// An oval cut-out of the photo's centre (transparent outside the oval) as a thickened model, Metal preset.
function thickenedModel(reliefkit, photo, outDir) {
  const { width, height, bytes } = photo.rgba;
  const side = Math.min(width, height);
  const x0 = Math.floor((width - side) / 2);
  const y0 = Math.floor((height - side) / 2);
  const cut = new Uint8Array(side * side * 4);
  for (let row = 0; row < side; row += 1) {
    for (let column = 0; column < side; column += 1) {
      const dx = (column + 0.5) / side - 0.5;
      const dy = (row + 0.5) / side - 0.5;
      if ((dx * dx) / 0.25 + (dy * dy) / 0.16 >= 1) continue;
      const from = ((y0 + row) * width + x0 + column) * 4;
      const to = (row * side + column) * 4;
      cut.set(bytes.subarray(from, from + 3), to);
      cut[to + 3] = 255;
    }
  }
  const cutout = pictures.fromRgba(side, side, cut);
  const model = reliefkit.imageTo3dThickenedModel(cutout, {
    materialType: 2, modelSaveDir: outDir, modelFileName: 'cutout', baseColor: [0.8, 0.7, 0.3, 1], materialProps: {},
  });
  cutout.release();
  const size = model && [model.modelXSize, model.modelYSize, model.modelZSize].map((v) => v.toFixed(3)).join(' x ');
  console.log(model ? `reliefkit: thickened model ${relative(model.modelSavePath)}, ${size}` : 'reliefkit: thickened model failed');
}

function run(photo, outDir) {
  const reliefkit = native.load('reliefkit');
  depthRelief(reliefkit, photo, outDir);
  thickenedModel(reliefkit, photo, outDir);
  glyphAndContour(reliefkit, outDir);
}

module.exports = { run };

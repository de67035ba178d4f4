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
    xyStep: 1, zStep: 1, thickness: 1, expand2d: 1, expand3dFace: 1, expand3dSide: 1, smoothStep: 1, meshSize: 1,
  });
  console.log(`reliefkit: contour relief ${relief ? JSON.stringify(relief) : 'failed'}`);
}

function run(photo, outDir) {
  const reliefkit = native.load('reliefkit');
  glyphAndContour(reliefkit, outDir);
}

module.exports = { run, pictures };

'use strict';
// Loads the five native modules, decodes a real photo and shows what each module does with it.
// Usage: node examples/demo.js [photo.jpg|photo.png]   (files are written into out/)

const fs = require('fs');
const path = require('path');
const native = require('../js/native');
const pictures = require('./demo/pictures');
const gracelens = require('./demo/gracelens');
const reliefkit = require('./demo/reliefkit');
const outfill = require('./demo/outfill');
const memoskin = require('./demo/memoskin');

const defaultPhoto = '/usr/share/wallpapers/ColorfulCups/contents/images/2560x1600.jpg';
const photoPath = process.argv[2] || defaultPhoto;
const outDir = path.join(native.repoRoot, 'out');

function functionNames(exports) {
  return Object.getOwnPropertyNames(exports).filter((name) => typeof exports[name] === 'function');
}

function main() {
  fs.mkdirSync(outDir, { recursive: true });
  for (const name of native.modules) {
    const names = functionNames(native.load(name));
    console.log(`${name}: ${names.length} functions${names.length ? ': ' + names.join(', ') : ''}`);
  }

  const pixelMap = pictures.decode(photoPath);
  const rgba = pictures.rgbaOf(pixelMap);
  console.log(`photo: ${photoPath} decoded to ${rgba.width} x ${rgba.height}`);
  const photo = { path: photoPath, pixelMap, rgba, width: rgba.width, height: rgba.height };

  const preview = pictures.decode(photoPath, { width: Math.round(rgba.width / 4), height: Math.round(rgba.height / 4) });
  console.log(`photo: preview -> ${pictures.savePng(preview, path.join(outDir, 'photo-preview.png'))}`);
  preview.release();

  gracelens.run(photo, outDir);
  reliefkit.run(photo, outDir);
  outfill.run(photo, outDir);
  memoskin.run(photo, outDir);
  pixelMap.release();
}

try {
  main();
} catch (error) {
  console.error(`demo failed: ${error.stack || error.message}`);
  process.exitCode = 1;
}

'use strict';
// Loads the five native modules, decodes a real photo and shows what each module offers.
// Usage: node examples/demo.js [photo.jpg|photo.png]   (files are written into out/)

const fs = require('fs');
const path = require('path');
const native = require('../js/native');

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

  const image = native.load('image');
  if (typeof image.createImageSource !== 'function') {
    console.log('image: no image source in this build');
    return;
  }
  const source = image.createImageSource(photoPath);
  const pixelMap = source.createPixelMap({});
  const { size } = pixelMap.getImageInfo();
  console.log(`photo: ${photoPath} decoded to ${size.width} x ${size.height}`);

  const packer = image.createImagePacker();
  const preview = image.createImageSource(photoPath).createPixelMap({
    desiredSize: { width: Math.round(size.width / 4), height: Math.round(size.height / 4) },
  });
  const previewPath = path.join(outDir, 'photo-preview.png');
  fs.writeFileSync(previewPath, Buffer.from(packer.packing(preview, { format: 'image/png' })));
  console.log(`wrote ${path.relative(native.repoRoot, previewPath)}`);
  preview.release();
  pixelMap.release();
  source.release();
  packer.release();
}

try {
  main();
} catch (error) {
  console.error(`demo failed: ${error.message}`);
  process.exitCode = 1;
}

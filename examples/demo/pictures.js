'use strict';
// Picture helpers of the demo: decode, read, crop and save pixel maps with the image addon.

const fs = require('fs');
const path = require('path');
const native = require('../../js/native');

const image = native.load('image');

function decode(photoPath, desiredSize) {
  const source = image.createImageSource(photoPath);
  try {
    return source.createPixelMap(desiredSize ? { desiredSize } : {});
  } finally {
    source.release();
  }
}

function rgbaOf(pixelMap) {
  const { size } = pixelMap.getImageInfo();
  const bytes = new Uint8Array(size.width * size.height * 4);
  pixelMap.readPixelsToBuffer(bytes.buffer);
  return { width: size.width, height: size.height, bytes };
}

function fromRgba(width, height, bytes) {
  return image.createPixelMap(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength), {
    size: { width, height },
  });
}

// The part of `picture` inside `rect` ({x, y, width, height}, clamped to the picture) as a new pixel map.
function crop(picture, rect) {
  const x0 = Math.max(0, rect.x);
  const y0 = Math.max(0, rect.y);
  const width = Math.min(picture.width - x0, rect.width);
  const height = Math.min(picture.height - y0, rect.height);
  const out = new Uint8Array(width * height * 4);
  for (let row = 0; row < height; row++) {
    const start = ((y0 + row) * picture.width + x0) * 4;
    out.set(picture.bytes.subarray(start, start + width * 4), row * width * 4);
  }
  return fromRgba(width, height, out);
}

function savePng(pixelMap, file) {
  const packer = image.createImagePacker();
  try {
    fs.writeFileSync(file, Buffer.from(packer.packing(pixelMap, { format: 'image/png' })));
  } finally {
    packer.release();
  }
  return path.relative(native.repoRoot, file);
}

module.exports = { image, decode, rgbaOf, fromRgba, crop, savePng };

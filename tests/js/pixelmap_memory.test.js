'use strict';
// Pixel maps handed to JavaScript tell the engine how many bytes they hold, so dropped results are
// collected while a loop keeps making them (without release()).
const test = require('node:test');
const assert = require('node:assert');

const native = require('../../js/native');
const g = native.load('gracelens');
const image = native.load('image');

const WIDTH = 2560;
const HEIGHT = 1600;
const CALLS = 300;
// Each result holds 16 MB; unbounded, 300 of them would hold 4.8 GB.
const GROWTH_BOUND = 500 * 1024 * 1024;

function solidMap(rgba) {
  const bytes = new Uint8Array(WIDTH * HEIGHT * 4);
  new Uint32Array(bytes.buffer).fill(new Uint32Array(Uint8Array.from(rgba).buffer)[0]);
  return image.createPixelMap(bytes.buffer, { size: { width: WIDTH, height: HEIGHT } });
}

const turn = () => new Promise((resolve) => setImmediate(resolve));

test('blended results dropped in a loop are collected: the resident size stays bounded', async () => {
  const background = solidMap([200, 200, 200, 255]);
  const foreground = solidMap([100, 100, 100, 128]);
  // One call first, so the growth counts only what the loop keeps.
  assert.ok(g.nativeBlendImages(background, foreground, WIDTH, HEIGHT, WIDTH, HEIGHT, 0, 0));
  await turn();
  const before = process.memoryUsage().rss;
  let peak = before;
  for (let i = 0; i < CALLS; i++) {
    const result = g.nativeBlendImages(background, foreground, WIDTH, HEIGHT, WIDTH, HEIGHT, 0, 0);
    assert.ok(result, `call ${i}`);
    if (i % 10 === 0) {
      await turn();
      peak = Math.max(peak, process.memoryUsage().rss);
    }
  }
  peak = Math.max(peak, process.memoryUsage().rss);
  const growth = peak - before;
  assert.ok(growth < GROWTH_BOUND, `resident size grew by ${Math.round(growth / 1048576)} MB over ${CALLS} calls`);
});

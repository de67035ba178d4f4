'use strict';
// 1,000 aiEditorContextInitEditor round trips, each from the call to its callback(true): two queues
// ("AiEditorMgr", then "AiEditorMgrNfy"), three queued jobs and one delivery through the thread-safe
// function. Prints the median and the 90th percentile against the 2 ms target.
// Usage: node bench/outfill/outfill_roundtrip.js [rounds]  (NATIVE_LIB_DIR picks the build)
const native = require('../../js/native');

const outfill = native.load('outfill');
const image = native.load('image');

const rounds = Number(process.argv[2]) || 1000;
const TARGET_MS = 2;
const picture = image.createPixelMap(new ArrayBuffer(64 * 48 * 4), { size: { width: 64, height: 48 } });

function roundTrip() {
  return new Promise((resolve, reject) => {
    const start = process.hrtime.bigint();
    outfill.aiEditorContextInitEditor(picture, true, false, (ok) => {
      if (!ok) reject(new Error('the editor was not made'));
      else resolve(Number(process.hrtime.bigint() - start) / 1e6);
    });
  });
}

(async () => {
  for (let i = 0; i < 20; i += 1) await roundTrip();  // warm-up: threads started, caches filled
  const times = [];
  for (let i = 0; i < rounds; i += 1) times.push(await roundTrip());
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  const p90 = times[Math.floor(times.length * 0.9)];
  console.log(`BM_InitEditorRoundTrip/${rounds}: median ${median.toFixed(3)} ms, p90 ${p90.toFixed(3)} ms`
    + ` (target: median at most ${TARGET_MS} ms: ${median <= TARGET_MS ? 'met' : 'missed'})`);
  outfill.aiEditorContextDeinitEditor();
})().catch((error) => {
  console.error(`round trip failed: ${error.message}`);
  process.exitCode = 1;
});

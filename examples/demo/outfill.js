'use strict';
// outfill on the photo: an editor over it, its init info, and an expansion that widens it by a quarter
// on each side; the expanded picture (scaled to at most 2048 a side) is written to out/.

const path = require('path');
const native = require('../../js/native');
const pictures = require('./pictures');

const outfill = native.load('outfill');

// Starts the requests and returns; the answers arrive on later turns of the event loop, and Node stays
// alive until the last one.
function run(photo, outDir) {
  const picture = pictures.decode(photo.path);
  const { width, height } = picture.getImageInfo().size;
  outfill.aiEditorContextInitEditor(picture, true, false, (ready) => {
    console.log(`outfill: editor over ${width} x ${height}: ${ready ? 'ready' : 'failed'}`);
    if (!ready) return;
    outfill.AIEditorContext_GetInitExpandImageInfo(true, (ok, json) => {
      console.log(`outfill: init info ${ok ? json.trim() : 'failed'}`);
    });
    const left = Math.round(width / 4);
    const top = Math.round(height / 4);
    outfill.AIEditorContext_DoOutfill(left, top, width + 2 * left, height + 2 * top, 0, false, (json, expanded) => {
      const result = JSON.parse(json);
      if (!expanded) {
        console.log(`outfill: expansion failed: ${result.errorCode}`);
      } else {
        const size = expanded.getImageInfo().size;
        const file = pictures.savePng(expanded, path.join(outDir, 'outfill-expanded.png'));
        console.log(`outfill: expanded to ${width + 2 * left} x ${height + 2 * top}, delivered as ${size.width} x `
          + `${size.height} (${result.errorCode}) -> ${file} [stand-in filter: edge replication, not a generative model]`);
      }
      outfill.aiEditorContextDeinitEditor();
    });
  });
}

module.exports = { run };

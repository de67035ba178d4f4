'use strict';
// Checks of the mesh files the relief module writes: gltf-validator on a .gltf with its external
// resources read from disk, and the OBJ subset the writers produce.
const fs = require('node:fs');
const path = require('node:path');
const validator = require('gltf-validator');

// The validator's report of `file`; every resource a "uri" names is read from next to the file, so
// the report also says whether the .bin and the images are there and match what the JSON says.
async function validateGltf(file) {
  const loaded = [];
  const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
    uri: path.basename(file),
    format: 'gltf',
    externalResourceFunction: (uri) => {
      const resource = path.resolve(path.dirname(file), decodeURIComponent(uri));
      loaded.push(resource);
      return fs.promises.readFile(resource).then((data) => new Uint8Array(data));
    },
  });
  const errors = report.issues.messages.filter((m) => m.severity === 0);
  return { report, errors, loaded };
}

// Only "v x y z", optional "vn x y z" and "f a b c" lines, each kind in one block in that order,
// finite numbers, indices 1 .. vertex count. A trailing empty line is allowed.
function checkObj(file, { normals = false } = {}) {
  const lines = fs.readFileSync(file, 'utf8').split('\n');
  while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
  const counts = { v: 0, vn: 0, f: 0 };
  const order = ['v', 'vn', 'f'];
  let stage = 0;
  const faces = [];
  for (const line of lines) {
    const fields = line.split(' ');
    const kind = fields[0];
    if (!(kind in counts) || fields.length !== 4) throw new Error(`${file}: unexpected line "${line}"`);
    if (kind === 'vn' && !normals) throw new Error(`${file}: normal line "${line}"`);
    const at = order.indexOf(kind);
    if (at < stage) throw new Error(`${file}: "${line}" after the ${order[stage]} lines`);
    stage = at;
    counts[kind] += 1;
    if (kind === 'f') {
      const indices = fields.slice(1).map(Number);
      if (!indices.every(Number.isInteger)) throw new Error(`${file}: bad face "${line}"`);
      faces.push(indices);
    } else if (!fields.slice(1).every((x) => x !== '' && Number.isFinite(Number(x)))) {
      throw new Error(`${file}: bad numbers "${line}"`);
    }
  }
  for (const face of faces) {
    if (!face.every((i) => i >= 1 && i <= counts.v)) throw new Error(`${file}: face ${face} out of range`);
  }
  if (normals && counts.vn !== counts.v) throw new Error(`${file}: ${counts.vn} normals for ${counts.v} vertices`);
  return counts;
}

module.exports = { validateGltf, checkObj };

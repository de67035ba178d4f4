// The npm earcut package on the shared polygon fixtures, for earcut_bench: node earcut_peer.mjs DIR ROUNDS
// prints "fixtures <ms>" (every fixture once, median of ROUNDS rounds) and "water-huge3 <ms>".
import fs from 'node:fs';
import path from 'node:path';
import earcut from 'earcut';

const [dir, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 7);
const names = Object.keys(JSON.parse(fs.readFileSync(path.join(dir, 'expected.json'), 'utf8')).triangles).sort();

// earcut's flat form: all coordinates in one array, the start of each hole.
function flatten(rings) {
  const vertices = [];
  const holes = [];
  for (const [r, ring] of rings.entries()) {
    if (r > 0) holes.push(vertices.length / 2);
    for (const [x, y] of ring) vertices.push(x, y);
  }
  return { vertices, holes };
}

const polygons = new Map(names.map((name) => [name, flatten(JSON.parse(fs.readFileSync(path.join(dir, `${name}.json`), 'utf8')))]));

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function time(list) {
  const start = process.hrtime.bigint();
  let triangles = 0;
  for (const { vertices, holes } of list) triangles += earcut(vertices, holes).length;
  const ms = Number(process.hrtime.bigint() - start) / 1e6;
  if (triangles < 0) throw new Error('unreachable');
  return ms;
}

const all = [...polygons.values()];
const huge = [polygons.get('water-huge3')];
// Warm the JIT as a long-running application would be.
for (let i = 0; i < 3; i++) time(all);
const fixtures = [];
const water = [];
for (let i = 0; i < rounds; i++) {
  fixtures.push(time(all));
  water.push(time(huge));
}
console.log(`fixtures ${median(fixtures)}`);
console.log(`water-huge3 ${median(water)}`);

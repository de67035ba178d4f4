'use strict';
// Algorithm code knows nothing of Node-API: no source in a compute directory may reach a Node-API
// header, directly or through the project's own headers.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');

const root = path.resolve(__dirname, '..', '..');
const computeDirs = [
  'aesthetic/composition', 'aesthetic/composition_objects', 'aesthetic/clock_core', 'aesthetic/clock_strategies',
  'aesthetic/clock_refined', 'aesthetic/clock_variable', 'relief/triangulation', 'dollyrig/core',
  'outfill/expand', 'outfill/logging', 'outfill/pixels', 'outfill/tasks',
];
const nodeApiHeaders = new Set(['node_api.h', 'js_native_api.h', 'napi/native_api.h']);

function sourcesUnder(dir) {
  const full = path.join(root, dir);
  if (!fs.existsSync(full)) return [];
  return fs.readdirSync(full, { withFileTypes: true, recursive: true })
    .filter((entry) => entry.isFile() && /\.(h|hpp|cpp|cc)$/.test(entry.name))
    .map((entry) => path.join(entry.parentPath ?? entry.path, entry.name));
}

function includesOf(file) {
  const text = fs.readFileSync(file, 'utf8');
  return [...text.matchAll(/^\s*#\s*include\s*[<"]([^>"]+)[>"]/gm)].map((m) => m[1]);
}

// The project header an include names: relative to the including file, then to the repository root.
function resolveProjectHeader(from, name) {
  for (const candidate of [path.join(path.dirname(from), name), path.join(root, name)]) {
    if (fs.existsSync(candidate)) return candidate;
  }
  return null;
}

function nodeApiChain(file, seen = new Set()) {
  if (seen.has(file)) return null;
  seen.add(file);
  for (const name of includesOf(file)) {
    if (nodeApiHeaders.has(name)) return [name];
    const header = resolveProjectHeader(file, name);
    if (!header) continue;
    const chain = nodeApiChain(header, seen);
    if (chain) return [path.relative(root, header), ...chain];
  }
  return null;
}

test('compute directories do not reach Node-API', () => {
  const offenders = [];
  for (const dir of computeDirs) {
    for (const file of sourcesUnder(dir)) {
      const chain = nodeApiChain(file);
      if (chain) offenders.push(`${path.relative(root, file)} -> ${chain.join(' -> ')}`);
    }
  }
  assert.deepStrictEqual(offenders, []);
});

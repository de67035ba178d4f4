'use strict';
// Opens the native modules the way the application does: process.dlopen on the built files.
//   require('./js/native').load('gracelens')  -> exports of build/lib/libgracelens.so
//   require('./js/native').load('image')      -> exports of build/lib/image.node
// NATIVE_LIB_DIR overrides the folder; DEVICE_ROOT defaults to the repository's device/ folder.

const fs = require('fs');
const os = require('os');
const path = require('path');

const repoRoot = path.resolve(__dirname, '..');
const modules = ['gracelens', 'reliefkit', 'outfill', 'dollyrig', 'memoskin'];
const addons = ['image', 'testkit'];
const loaded = new Map();

if (!process.env.DEVICE_ROOT) {
  process.env.DEVICE_ROOT = path.join(repoRoot, 'device');
}

function libDir() {
  return path.resolve(process.env.NATIVE_LIB_DIR || path.join(repoRoot, 'build', 'lib'));
}

function fileFor(name) {
  if (modules.includes(name)) return path.join(libDir(), `lib${name}.so`);
  if (addons.includes(name)) return path.join(libDir(), `${name}.node`);
  throw new TypeError(
    `Expected one of ${[...modules, ...addons].join(', ')} for name but received ${String(name)} of type ${typeof name}`);
}

const buildHint = 'build it with: cmake -S . -B build && cmake --build build -j (or run scripts/test)';

// options.exports: an object to load into instead of a fresh one (used to hand a module prepared exports).
function load(name, options = {}) {
  const file = fileFor(name);
  if (loaded.has(file) && !options.exports) return loaded.get(file);
  if (!fs.existsSync(file)) {
    throw new Error(`cannot load ${name}: ${file} does not exist; ${buildHint}`);
  }
  const module = { exports: options.exports || {} };
  try {
    process.dlopen(module, file, os.constants.dlopen.RTLD_NOW);
  } catch (error) {
    throw new Error(`cannot load ${name} from ${file}: ${error.message}; ${buildHint}`);
  }
  if (!options.exports) loaded.set(file, module.exports);
  return module.exports;
}

module.exports = { load, libDir, modules, addons, repoRoot };

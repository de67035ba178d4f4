'use strict';
// The outfill module end to end: editors, init info, expansions, cancels and errors, each run in a child
// process with a timeout, so that a hang or a process that never exits fails instead of stalling the run.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const native = require('../../js/native');

// The child's prelude: the modules, a gradient picture whose pixel (x, y) is (x, y, x + y, 255) mod 256,
// and report(), which prints one JSON line the parent reads.
const PRELUDE = `
const native = require('./js/native');
const o = native.load('outfill');
const image = native.load('image');
const t = native.load('testkit');
function gradient(width, height) {
  const bytes = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      bytes.set([x & 255, y & 255, (x + y) & 255, 255], (y * width + x) * 4);
    }
  }
  return image.createPixelMap(bytes.buffer, { size: { width, height }, pixelFormat: 3 });
}
function report(value) { process.stdout.write(JSON.stringify(value) + '\\n'); }
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
function initEditor(pm) {
  return new Promise((resolve) => o.aiEditorContextInitEditor(pm, true, false, resolve));
}
function expand(x, y, width, height) {
  return new Promise((resolve) => o.AIEditorContext_DoOutfill(x, y, width, height, 0, false,
    (json, pixelMap) => resolve({ json, pixelMap })));
}
`;

// Runs `body` (an async function's body) in a fresh node; the child must end by itself within 10 s.
function inChild(body) {
  const script = `${PRELUDE}\n(async () => {\n${body}\n})().catch((e) => { console.error(e); process.exitCode = 1; });`;
  const output = execFileSync(process.execPath, ['--expose-gc', '-e', script], {
    cwd: native.repoRoot, env: process.env, encoding: 'utf8', timeout: 10000,
  });
  const lines = output.trim().split('\n').filter(Boolean);
  return JSON.parse(lines[lines.length - 1]);
}

const INIT_INFO = '{"errorCode":"SUCCESS","height":50.0,"mirror":false,"rotate":0.0,"width":100.0,"x":0.0,"y":0.0}\n';
const result = (name) => `{"errorCode":"${name}","type":"high"}\n`;

test('before any editor the init info answers -1 and nothing calls back', () => {
  const seen = inChild(`
    const calls = [];
    const id = o.AIEditorContext_GetInitExpandImageInfo(true, (...a) => calls.push(['info', ...a]));
    o.AIEditorContext_DoOutfill(10, 20, 200, 100, 0, false, (...a) => calls.push(['outfill', a[0]]));
    await sleep(300);
    report({ id, calls });`);
  assert.deepStrictEqual(seen, { id: -1, calls: [] });
});

test('an editor reports ready once, a bad picture reports false', () => {
  const seen = inChild(`
    const calls = [];
    o.aiEditorContextInitEditor(gradient(100, 50), true, false, (ok) => calls.push(ok));
    await sleep(300);
    o.aiEditorContextInitEditor({}, true, false, (ok) => calls.push(ok));
    await sleep(300);
    report(calls);`);
  assert.deepStrictEqual(seen, [true, false]);
});

test('the init info of the editor picture arrives with a fresh id', () => {
  const seen = inChild(`
    await initEditor(gradient(100, 50));
    const before = Math.floor(Date.now() / 1000);
    const info = await new Promise((resolve) => {
      const id = o.AIEditorContext_GetInitExpandImageInfo(true, (ok, json) => resolve({ id, ok, json }));
    });
    const calls = [];
    const quiet = o.AIEditorContext_GetInitExpandImageInfo(false, (...a) => calls.push(a));
    await sleep(300);
    report({ before, info, quiet, calls });`);
  assert.ok(seen.info.id >= seen.before, `${seen.info.id} < ${seen.before}`);
  assert.strictEqual(seen.info.ok, true);
  assert.strictEqual(seen.info.json, INIT_INFO);
  assert.ok(seen.quiet > seen.info.id);
  assert.deepStrictEqual(seen.calls, []);
});

test('an expansion delivers the picture placed on the canvas with replicated edges', (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'outfill-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const png = path.join(dir, 'expanded.png');
  const seen = inChild(`
    await initEditor(gradient(100, 50));
    const { json, pixelMap } = await expand(10, 20, 200, 100);
    gc();
    await sleep(50);
    gc();
    const info = pixelMap.getImageInfo();
    const pixels = new Uint8Array(info.size.width * info.size.height * 4);
    pixelMap.readPixelsToBuffer(pixels.buffer);
    let mismatches = 0;
    for (let y = 0; y < 100; y += 1) {
      for (let x = 0; x < 200; x += 1) {
        const sx = Math.min(Math.max(x - 10, 0), 99);
        const sy = Math.min(Math.max(y - 20, 0), 49);
        const want = [sx, sy, sx + sy, 255];
        for (let c = 0; c < 4; c += 1) if (pixels[(y * 200 + x) * 4 + c] !== want[c]) mismatches += 1;
      }
    }
    const packer = image.createImagePacker();
    require('fs').writeFileSync(${JSON.stringify(png)}, Buffer.from(packer.packing(pixelMap, { format: 'image/png' })));
    const large = await expand(0, 0, 5000, 1000);
    report({ json, width: info.size.width, height: info.size.height, format: info.pixelFormat, mismatches,
      large: [large.pixelMap.getImageInfo().size.width, large.pixelMap.getImageInfo().size.height] });`);
  assert.strictEqual(seen.json, result('SUCCESS'));
  assert.deepStrictEqual([seen.width, seen.height, seen.format], [200, 100, 3]);
  assert.strictEqual(seen.mismatches, 0);
  assert.deepStrictEqual(seen.large, [1667, 333]);
  execFileSync('pngcheck', [png]);
});

test('failures of the filter reach the callback as error names without a picture', () => {
  const rows = [
    { script: { initInfo: { errorCode: -11 } }, name: 'ERR_COMPOSE_TIMEOUT_ERROR' },
    { script: { initInfo: { errorCode: -12 } }, name: 'ERR_COMPOSE_DISCONNECT_ERROR' },
    { script: { initInfo: { errorCode: -10 } }, name: 'ERR_COMPOSE_RISK_ERROR' },
    { script: { initInfo: { errorCode: -3 } }, name: 'ERR_COMPOSE_SERVER_ERROR' },
    { script: { expandErrorCode: -19 }, name: 'ERR_REQUEST_TIMEOUT' },
    { script: { imageErrorCode: -11 }, name: 'ERR_RUN_TIMEOUT' },
    { fault: 'alloc', name: 'ERR_NATIVE_INNER_ERROR' },
  ];
  const seen = inChild(`
    await initEditor(gradient(100, 50));
    const answers = [];
    for (const row of ${JSON.stringify(rows)}) {
      t.reset();
      if (row.script) t.scriptFilter('Outfill', row.script);
      if (row.fault) t.injectFault(row.fault, {});
      const { json, pixelMap } = await expand(10, 20, 200, 100);
      answers.push({ json, pixelMap: pixelMap === undefined ? 'none' : 'some' });
    }
    report(answers);`);
  assert.deepStrictEqual(seen, rows.map((row) => ({ json: result(row.name), pixelMap: 'none' })));
});

test('a cancelled expansion never calls back and cancels once', () => {
  const seen = inChild(`
    await initEditor(gradient(100, 50));
    const idle = o.AIEditorContext_CancelOutfill();
    t.scriptFilter('Outfill', { delayMs: 500 });
    const calls = [];
    o.AIEditorContext_DoOutfill(10, 20, 200, 100, 0, false, (json) => calls.push(json));
    const first = o.AIEditorContext_CancelOutfill();
    const second = o.AIEditorContext_CancelOutfill();
    await sleep(2000);
    report({ idle, first, second, calls });`);
  assert.deepStrictEqual(seen, { idle: false, first: true, second: false, calls: [] });
});

test('a compose request cancels only by its own live id', () => {
  const seen = inChild(`
    await initEditor(gradient(3000, 2000));
    const none = o.AIEditorContext_CancelInitExpandImageInfo(12345);
    const calls = [];
    const id = o.AIEditorContext_GetInitExpandImageInfo(true, (...a) => calls.push(a));
    const other = o.AIEditorContext_CancelInitExpandImageInfo('x');
    const own = o.AIEditorContext_CancelInitExpandImageInfo(id);
    await sleep(1000);
    report({ none, other, own, calls });`);
  assert.deepStrictEqual(seen, { none: false, other: false, own: true, calls: [] });
});

test('deinit lets a running expansion report, then the process exits by itself', () => {
  const seen = inChild(`
    await initEditor(gradient(100, 50));
    t.scriptFilter('Outfill', { delayMs: 300 });
    o.AIEditorContext_DoOutfill(10, 20, 200, 100, 0, false, (json, pm) => {
      report({ json, width: pm.getImageInfo().size.width });
    });
    o.aiEditorContextDeinitEditor();`);
  assert.deepStrictEqual(seen, { json: result('SUCCESS'), width: 200 });
});

test('callbacks of successive requests arrive in submission order', () => {
  const seen = inChild(`
    const order = [];
    await new Promise((resolve) => {
      o.aiEditorContextInitEditor(gradient(100, 50), true, false, (ok) => order.push(['first', ok]));
      o.aiEditorContextInitEditor({}, true, false, (ok) => order.push(['bad', ok]));
      o.aiEditorContextInitEditor(gradient(60, 40), true, false, (ok) => { order.push(['third', ok]); resolve(); });
    });
    report(order);`);
  assert.deepStrictEqual(seen, [['first', true], ['bad', false], ['third', true]]);
});

test('the argument rule reuses the last argument and reads functions as false', () => {
  const seen = inChild(`
    await initEditor(gradient(100, 50));
    const calls = [];
    const cb = (...a) => calls.push(a);
    const id = o.AIEditorContext_GetInitExpandImageInfo(cb);
    o.aiEditorContextInitEditor(gradient(100, 50), true, false, 42);
    await sleep(300);
    report({ id, calls });`);
  assert.ok(seen.id > 0);
  assert.deepStrictEqual(seen.calls, []);
});

test('every callback function is collected once its request reported and the editor is gone', () => {
  const seen = inChild(`
    const collected = new Set();
    const registry = new FinalizationRegistry((name) => collected.add(name));
    const names = ['init', 'info', 'outfill', 'ignored'];
    await new Promise((resolve) => {
      const init = (ok) => {
        const info = () => {
          const outfill = () => { o.aiEditorContextDeinitEditor(); resolve(); };
          registry.register(outfill, 'outfill');
          o.AIEditorContext_DoOutfill(0, 0, 120, 60, 0, false, outfill);
        };
        registry.register(info, 'info');
        o.AIEditorContext_GetInitExpandImageInfo(true, info);
      };
      registry.register(init, 'init');
      o.aiEditorContextInitEditor(gradient(100, 50), true, false, init);
      const ignored = () => {};
      registry.register(ignored, 'ignored');
      o.AIEditorContext_CancelOutfill(ignored);
    });
    for (let i = 0; i < 60 && collected.size < names.length; i += 1) {
      await sleep(50);
      gc();
    }
    report([...collected].sort());`);
  assert.deepStrictEqual(seen, ['ignored', 'info', 'init', 'outfill']);
});

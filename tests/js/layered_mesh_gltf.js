'use strict';
// Writes a layered mesh from the dollyrig probe as glTF 2.0: one buffer file with positions, texture
// coordinates and indices, and the texture atlas packed as PNG by the image addon.
const fs = require('node:fs');
const path = require('node:path');

const ARRAY_BUFFER = 34962;
const ELEMENT_ARRAY_BUFFER = 34963;
const FLOAT = 5126;
const UNSIGNED_INT = 5125;

function bounds(vertices) {
  const min = [Infinity, Infinity, Infinity];
  const max = [-Infinity, -Infinity, -Infinity];
  for (let i = 0; i < vertices.length; i++) {
    min[i % 3] = Math.min(min[i % 3], vertices[i]);
    max[i % 3] = Math.max(max[i % 3], vertices[i]);
  }
  return { min, max };
}

// mesh: {vertices, texCoords, triangles, texture, textureWidth, textureHeight}; image: the image addon.
// Returns the path of the .gltf beside its .bin and .png.
function writeLayeredMeshGltf(dir, name, mesh, image) {
  const pixelMap = image.createPixelMap(mesh.texture.slice().buffer, {
    size: { width: mesh.textureWidth, height: mesh.textureHeight },
    pixelFormat: image.PixelMapFormat.RGBA_8888,
    alphaType: image.AlphaType.UNPREMUL,
  });
  const packer = image.createImagePacker();
  let png;
  try {
    png = new Uint8Array(packer.packing(pixelMap, { format: 'image/png' }));
  } finally {
    packer.release();
    pixelMap.release();
  }
  const parts = [mesh.vertices, mesh.texCoords, mesh.triangles].map((a) => Buffer.from(a.buffer, a.byteOffset, a.byteLength));
  const offsets = [0, parts[0].length, parts[0].length + parts[1].length];
  const vertexCount = mesh.vertices.length / 3;
  const gltf = {
    asset: { version: '2.0', generator: 'dollyrig layered mesh test' },
    scene: 0,
    scenes: [{ nodes: [0] }],
    nodes: [{ mesh: 0 }],
    meshes: [{ primitives: [{ attributes: { POSITION: 0, TEXCOORD_0: 1 }, indices: 2, material: 0 }] }],
    materials: [{ pbrMetallicRoughness: { baseColorTexture: { index: 0 }, metallicFactor: 0 } }],
    textures: [{ source: 0, sampler: 0 }],
    samplers: [{}],
    images: [{ uri: `${name}.png` }],
    buffers: [{ uri: `${name}.bin`, byteLength: offsets[2] + parts[2].length }],
    bufferViews: [
      { buffer: 0, byteOffset: offsets[0], byteLength: parts[0].length, target: ARRAY_BUFFER },
      { buffer: 0, byteOffset: offsets[1], byteLength: parts[1].length, target: ARRAY_BUFFER },
      { buffer: 0, byteOffset: offsets[2], byteLength: parts[2].length, target: ELEMENT_ARRAY_BUFFER },
    ],
    accessors: [
      { bufferView: 0, componentType: FLOAT, count: vertexCount, type: 'VEC3', ...bounds(mesh.vertices) },
      { bufferView: 1, componentType: FLOAT, count: vertexCount, type: 'VEC2' },
      { bufferView: 2, componentType: UNSIGNED_INT, count: mesh.triangles.length, type: 'SCALAR' },
    ],
  };
  fs.writeFileSync(path.join(dir, `${name}.bin`), Buffer.concat(parts));
  fs.writeFileSync(path.join(dir, `${name}.png`), png);
  const file = path.join(dir, `${name}.gltf`);
  fs.writeFileSync(file, JSON.stringify(gltf));
  return file;
}

module.exports = { writeLayeredMeshGltf };

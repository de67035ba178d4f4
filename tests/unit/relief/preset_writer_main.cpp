// Writes the hand-made object model with one material preset, for the JavaScript tests that check
// the files with gltf-validator and pngcheck.
//   relief_preset_writer DIR NAME MATERIAL_TYPE [KEY=VALUE ...]
// DIR ends with "/"; KEY=VALUE pairs become materialProps. Base colour (0.5, 0.25, 1, 1).
// Exit status 0 when SaveMesh2Gltf succeeded, 1 when it failed, 2 for bad arguments.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "object_model_fixture.h"

int main(int argc, char **argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s DIR NAME MATERIAL_TYPE [KEY=VALUE ...]\n", argv[0]);
        return 2;
    }
    std::unordered_map<std::string, std::string> materialProps;
    for (int i = 4; i < argc; ++i) {
        const std::string pair = argv[i];
        const size_t equals = pair.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "expected KEY=VALUE but received %s\n", argv[i]);
            return 2;
        }
        materialProps[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    ObjectToMeshImpl model;
    relief_test::FillObjectModel(model);
    const int materialType = std::atoi(argv[3]);
    return model.SaveMesh2Gltf(argv[1], argv[2], materialType, {0.5f, 0.25f, 1.0f, 1.0f}, materialProps) ? 0 : 1;
}

// The stand-in's model format: UTF-8 text that declares float32 tensors and one operation.
//
//   model 1
//   input  image float32 1024 1024 3
//   output depth float32 1024 1024
//   op affine_channels 0.299 0.587 0.114 0
//
// `#` starts a comment; fields are separated by white space. Operations:
//   affine_channels a b c d  one input of N x C (C >= 3), one output of N: a x0 + b x1 + c x2 + d
//   masked_fill r g b        input 0 of N x C0 (C0 >= 3), input 1 of N (mask), output of N x 3:
//                            (r, g, b) where mask > 0.5, else channels 0-2 of input 0
//   fill v                   every output value v
#ifndef PLATFORM_SRC_INFERENCE_MODEL_FILE_H
#define PLATFORM_SRC_INFERENCE_MODEL_FILE_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::inference {

struct TensorSpec {
    std::string name;
    std::vector<int64_t> dims;
    int64_t elements = 0;
};

enum class OpKind { AffineChannels, MaskedFill, Fill };

struct ModelSpec {
    std::vector<TensorSpec> inputs;
    std::vector<TensorSpec> outputs;
    OpKind op = OpKind::Fill;
    std::vector<float> params;
};

constexpr int64_t kMaxTensorElements = int64_t{1} << 28;

// The model described by `text`, or nullopt with the reason in *why.
std::optional<ModelSpec> ParseModel(const std::string &text, std::string *why);

// Runs the operation; tensors are in declaration order and sized as declared.
void RunModel(const ModelSpec &spec, const std::vector<const std::vector<float> *> &inputs,
              const std::vector<std::vector<float> *> &outputs);

}  // namespace platform::inference

#endif

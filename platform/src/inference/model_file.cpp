/*
 * Turns a text description into a ModelSpec and computes its operation on float vectors.
 * ParseModel splits each line into fields, collects tensors and one operation, and checks that
 * their shapes agree once all lines are read. RunModel relies on those checks and indexes without
 * repeating them, so it must be given a spec that ParseModel accepted.
 */
#include "model_file.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace platform::inference {
namespace {

std::vector<std::string> Fields(const std::string &line) {
    std::vector<std::string> fields;
    // Without a '#', find gives npos and substr keeps the whole line. A '#' inside a field cuts
    // it: "0.5#x" yields "0.5".
    std::istringstream stream(line.substr(0, line.find('#')));
    std::string field;
    while (stream >> field) fields.push_back(field);
    return fields;
}

// A decimal number in the "C" form whatever the process locale says.
bool ParseFloat(const std::string &text, float *out) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    double value = 0;
    stream >> value;
    // The eof test demands that the whole field was read, so "1.5x" is refused although 1.5 was
    // parsed.
    if (stream.fail() || !stream.eof() || !std::isfinite(value)) return false;
    *out = static_cast<float>(value);
    return true;
}

bool ParseDim(const std::string &text, int64_t *out) {
    // Twelve digits at most keep strtoll well inside int64_t. Signs are refused as non-digits, and
    // "0" fails the test below.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 12) return false;
    *out = std::strtoll(text.c_str(), nullptr, 10);
    return *out > 0;
}

// On failure the tensor may be partly filled; ParseModel then drops it.
bool ParseTensor(const std::vector<std::string> &fields, TensorSpec *tensor, std::string *why) {
    if (fields.size() < 4 || fields[2] != "float32") {
        *why = "a tensor line needs a name, float32 and at least one size";
        return false;
    }
    tensor->name = fields[1];
    tensor->elements = 1;
    for (size_t i = 3; i < fields.size(); ++i) {
        int64_t dim = 0;
        if (!ParseDim(fields[i], &dim)) {
            *why = "tensor " + tensor->name + " has a size that is not a positive integer: " + fields[i];
            return false;
        }
        // Dividing the limit avoids overflowing the product. For 1024 1024 3, the last step allows
        // 2^28 / 1048576 = 256, so 3 passes and 257 would be refused.
        if (dim > kMaxTensorElements / tensor->elements) {
            *why = "tensor " + tensor->name + " has more than 2^28 elements";
            return false;
        }
        tensor->dims.push_back(dim);
        tensor->elements *= dim;
    }
    return true;
}

int64_t LastDim(const TensorSpec &t) { return t.dims.back(); }

// A break leaves the switch for the shared error at the end; only a full match returns true.
bool CheckShapes(const ModelSpec &spec, std::string *why) {
    switch (spec.op) {
        case OpKind::AffineChannels: {
            if (spec.inputs.size() != 1 || spec.outputs.size() != 1) break;
            const int64_t c = LastDim(spec.inputs[0]);
            // Only element counts are compared, not the output's dimensions: 1024 x 1024 outputs
            // times 3 channels equal 3145728 inputs.
            if (c < 3 || spec.outputs[0].elements * c != spec.inputs[0].elements) break;
            return true;
        }
        case OpKind::MaskedFill: {
            if (spec.inputs.size() != 2 || spec.outputs.size() != 1) break;
            const int64_t c0 = LastDim(spec.inputs[0]);
            const int64_t n = spec.inputs[1].elements;
            // The mask needs one value per pixel, and the output has three channels even when the
            // image has more.
            if (c0 < 3 || n * c0 != spec.inputs[0].elements || spec.outputs[0].elements != n * 3) break;
            return true;
        }
        case OpKind::Fill:
            // Declared inputs are accepted and ignored by this operation.
            if (spec.outputs.empty()) break;
            return true;
    }
    *why = "the tensors do not fit the operation";
    return false;
}

}  // namespace

std::optional<ModelSpec> ParseModel(const std::string &text, std::string *why) {
    ModelSpec spec;
    bool sawHeader = false;
    bool sawOp = false;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::vector<std::string> fields = Fields(line);
        if (fields.empty()) continue;
        // The first line with any fields must be the header; blank and comment lines may precede
        // it. After it, tensors and the op may come in any order.
        if (!sawHeader) {
            if (fields.size() != 2 || fields[0] != "model" || fields[1] != "1") {
                *why = "the file does not start with \"model 1\"";
                return std::nullopt;
            }
            sawHeader = true;
            continue;
        }
        if (fields[0] == "input" || fields[0] == "output") {
            TensorSpec tensor;
            if (!ParseTensor(fields, &tensor, why)) return std::nullopt;
            (fields[0] == "input" ? spec.inputs : spec.outputs).push_back(tensor);
        } else if (fields[0] == "op") {
            if (sawOp) {
                *why = "more than one op";
                return std::nullopt;
            }
            sawOp = true;
            size_t wanted = 0;
            if (fields.size() >= 2 && fields[1] == "affine_channels") {
                spec.op = OpKind::AffineChannels;
                wanted = 4;
            } else if (fields.size() >= 2 && fields[1] == "masked_fill") {
                spec.op = OpKind::MaskedFill;
                wanted = 3;
            } else if (fields.size() >= 2 && fields[1] == "fill") {
                spec.op = OpKind::Fill;
                wanted = 1;
            } else {
                *why = "unknown op";
                return std::nullopt;
            }
            // The 2 stands for "op" and the operation's name: affine_channels takes 4 numbers, so
            // its line has 6 fields. This count is what lets RunModel index params directly.
            if (fields.size() != wanted + 2) {
                *why = "op " + fields[1] + " takes " + std::to_string(wanted) + " numbers";
                return std::nullopt;
            }
            for (size_t i = 2; i < fields.size(); ++i) {
                float value = 0;
                if (!ParseFloat(fields[i], &value)) {
                    *why = "op parameter is not a number: " + fields[i];
                    return std::nullopt;
                }
                spec.params.push_back(value);
            }
        } else {
            *why = "unknown line: " + fields[0];
            return std::nullopt;
        }
    }
    if (!sawHeader) {
        *why = "the file does not start with \"model 1\"";
        return std::nullopt;
    }
    if (!sawOp) {
        *why = "no op";
        return std::nullopt;
    }
    // Waits until all lines are read, as tensors may be declared after the op.
    if (!CheckShapes(spec, why)) return std::nullopt;
    return spec;
}

void RunModel(const ModelSpec &spec, const std::vector<const std::vector<float> *> &inputs,
              const std::vector<std::vector<float> *> &outputs) {
    switch (spec.op) {
        case OpKind::AffineChannels: {
            const std::vector<float> &x = *inputs[0];
            std::vector<float> &y = *outputs[0];
            const size_t c = static_cast<size_t>(LastDim(spec.inputs[0]));
            const float a = spec.params[0], b = spec.params[1], cc = spec.params[2], d = spec.params[3];
            for (size_t i = 0; i < y.size(); ++i) {
                // Steps by the full channel count but reads only the first three: with c = 4,
                // output 2 uses values 8 to 10 and skips 11.
                const float *p = x.data() + i * c;
                y[i] = a * p[0] + b * p[1] + cc * p[2] + d;
            }
            break;
        }
        case OpKind::MaskedFill: {
            const std::vector<float> &image = *inputs[0];
            const std::vector<float> &mask = *inputs[1];
            std::vector<float> &out = *outputs[0];
            const size_t c0 = static_cast<size_t>(LastDim(spec.inputs[0]));
            for (size_t i = 0; i < mask.size(); ++i) {
                for (size_t k = 0; k < 3; ++k) {
                    // The comparison is strict, so a mask of exactly 0.5 keeps the image. With c0
                    // = 4, pixel 1 copies image values 4 to 6 to output values 3 to 5.
                    out[i * 3 + k] = mask[i] > 0.5f ? spec.params[k] : image[i * c0 + k];
                }
            }
            break;
        }
        case OpKind::Fill:
            for (std::vector<float> *out : outputs) std::fill(out->begin(), out->end(), spec.params[0]);
            break;
    }
}

}  // namespace platform::inference

// Google Benchmark inside Node: the sync composition request (parse, execute, pack) goes through the
// module's own JavaScript function, so the figure holds the Node-API reading and packing as well.
// composition_bench.js loads this addon and hands it the function and the request object.
#include <benchmark/benchmark.h>
#include <node_api.h>

#include <string>
#include <vector>

namespace {

struct Subject {
    napi_env env = nullptr;
    napi_value function = nullptr;
    napi_value request = nullptr;
};

Subject g_subject;

void BM_CompositionRequestSync(benchmark::State &state) {
    napi_env env = g_subject.env;
    napi_value receiver = nullptr;
    napi_get_undefined(env, &receiver);
    for (auto _ : state) {
        napi_handle_scope scope = nullptr;
        napi_open_handle_scope(env, &scope);
        napi_value result = nullptr;
        if (napi_call_function(env, receiver, g_subject.function, 1, &g_subject.request, &result) != napi_ok ||
            result == nullptr) {
            napi_close_handle_scope(env, scope);
            state.SkipWithError("the composition request failed");
            return;
        }
        benchmark::DoNotOptimize(result);
        napi_close_handle_scope(env, scope);
    }
    state.SetItemsProcessed(state.iterations());
}

std::string readString(napi_env env, napi_value value) {
    size_t length = 0;
    if (napi_get_value_string_utf8(env, value, nullptr, 0, &length) != napi_ok) {
        return {};
    }
    std::string text(length + 1, '\0');
    napi_get_value_string_utf8(env, value, text.data(), text.size(), &length);
    text.resize(length);
    return text;
}

// run(function, request, name, argv): registers the benchmark under `name` and runs it with the Google
// Benchmark command-line flags in `argv`.
napi_value Run(napi_env env, napi_callback_info info) {
    size_t argc = 4;
    napi_value argv[4] = {nullptr, nullptr, nullptr, nullptr};
    napi_get_cb_info(env, info, &argc, argv, nullptr, nullptr);
    g_subject = Subject{env, argv[0], argv[1]};
    const std::string name = readString(env, argv[2]);

    std::vector<std::string> flags = {"composition_bench"};
    uint32_t count = 0;
    napi_get_array_length(env, argv[3], &count);
    for (uint32_t i = 0; i < count; ++i) {
        napi_value element = nullptr;
        napi_get_element(env, argv[3], i, &element);
        flags.push_back(readString(env, element));
    }
    std::vector<char *> pointers;
    for (std::string &flag : flags) {
        pointers.push_back(flag.data());
    }
    int flagCount = static_cast<int>(pointers.size());
    benchmark::Initialize(&flagCount, pointers.data());
    benchmark::RegisterBenchmark(name.c_str(), BM_CompositionRequestSync);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_subject = Subject{};
    napi_value undefined = nullptr;
    napi_get_undefined(env, &undefined);
    return undefined;
}

napi_value Init(napi_env env, napi_value exports) {
    napi_value run = nullptr;
    napi_create_function(env, "run", NAPI_AUTO_LENGTH, Run, nullptr, &run);
    napi_set_named_property(env, exports, "run", run);
    return exports;
}

}  // namespace

NAPI_MODULE(gracelens_composition_bench, Init)
